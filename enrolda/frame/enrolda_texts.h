#pragma once
// The captions of Enrolda's windows: Texte_Langue under program key "SAISIE"
// in the language that the settings chose (gColLangue), each falling back on
// the caller's design caption (common::CaptionTexts).
//
// Build one per translation pass, after the settings are read. One UI thread.

#include "common/caption_texts.h"
#include "enrolda/frame/enrolda_settings.h"

namespace enrolda {

class EnroldaTexts : public common::CaptionTexts {
public:
    // Form keys of Enrolda's windows.
    static constexpr char kFormeSaisie[] = "SAISIE";
    static constexpr char kFormeParametres[] = "saisieparam";

    explicit EnroldaTexts(const EnroldaSettings& settings);
};

}  // namespace enrolda
