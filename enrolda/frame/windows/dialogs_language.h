#pragma once
// Every box Enrolda shows, its buttons and Qt's own dialogs, in the language
// the settings chose: the main window's load and the parameters window, the
// moment a language is chosen in it, both call it.
//
// Process-wide, like the language itself; one UI thread.

#include "enrolda/frame/enrolda_texts.h"

namespace enrolda {

// `texts` was built from `settings`.
void useLanguageInDialogs(const EnroldaSettings& settings, EnroldaTexts& texts);

}  // namespace enrolda
