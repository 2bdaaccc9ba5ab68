#pragma once
// The UI texts of one window of Enrolda: Texte_Langue under the window's
// form key, in the language the settings chose, the design text standing in
// when there is no lookup or it fails.
//
// Holds a pointer to the lookup, which must outlive it. One UI thread.

#include <QString>

namespace common {
class Texte_Langue;
}

namespace enrolda {

class FormTexts {
public:
    // texts: null for the design texts.
    FormTexts(const common::Texte_Langue* texts, const char* formKey) : texts_(texts), formKey_(formKey) {}

    // The text `number`, or `design` when it cannot be looked up.
    QString text(int number, const char* design) const;

private:
    const common::Texte_Langue* texts_;
    const char* formKey_;
};

}  // namespace enrolda
