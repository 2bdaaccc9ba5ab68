/*
 * Maps the upper-cased edition name to the visibility of the five main-window pictures. It
 * searches a table in order and takes the first row that matches.
 */
#include "enrolda/frame/edition_pictures.h"

namespace enrolda {

namespace {

using V = EditionPictures::Visibility;

struct Edition {
    const char* image;  // nullptr: any other edition
    std::array<V, EditionPictures::kPictureCount> visibility;
};

// Columns: Image1, Image2, Image3, Image4, Image7.
constexpr Edition kEditions[] = {
    {"LZO", {V::Shown, V::Hidden, V::Hidden, V::Shown, V::Shown}},
    {"FRANCE", {V::Hidden, V::Hidden, V::Shown, V::Unchanged, V::Shown}},
    {"KAV", {V::Hidden, V::Shown, V::Hidden, V::Hidden, V::Hidden}},
    {nullptr, {V::Hidden, V::Hidden, V::Hidden, V::Unchanged, V::Unchanged}},
};

}  // namespace

EditionPictures EditionPictures::forImage(const QString& image)
{
    EditionPictures pictures;
    for (const Edition& edition : kEditions) {
        // The comparison is exact, so "lzo" falls through to the nameless last row. That row
        // matches any name and must stay last, or it would hide the rows after it.
        if (!edition.image || image == QLatin1String(edition.image)) {
            pictures.visibility_ = edition.visibility;
            break;
        }
    }
    return pictures;
}

}  // namespace enrolda
