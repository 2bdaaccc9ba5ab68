#pragma once
// Which pictures of the main window an edition shows: the three large
// pictures (1 to 3) and the two small logos (4 and 7), chosen by the setting
// [FICHIER] Image.
//
// A plain value; one UI thread.

#include <QString>

#include <array>

namespace enrolda {

class EditionPictures {
public:
    enum class Visibility { Shown, Hidden, Unchanged };
    enum Picture { Image1, Image2, Image3, Image4, Image7, kPictureCount };

    // `image`: gImage, already upper-cased ("LZO", "FRANCE", "KAV" or other).
    static EditionPictures forImage(const QString& image);

    Visibility visibility(Picture picture) const { return visibility_[picture]; }

private:
    std::array<Visibility, kPictureCount> visibility_{};
};

}  // namespace enrolda
