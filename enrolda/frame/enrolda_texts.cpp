/*
 * Builds the window captions from the Enrolda text set, read from the system folder in the
 * language column the settings chose.
 */
#include "enrolda/frame/enrolda_texts.h"


namespace enrolda {

EnroldaTexts::EnroldaTexts(const EnroldaSettings& settings)
    : CaptionTexts(common::kTextesEnrolda, settings.systemFolderPath(), settings.gColLangue)
{
}

}  // namespace enrolda
