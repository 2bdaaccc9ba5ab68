#include "enrolda/frame/enrolda_texts.h"

#include "enrolda/frame/enrolda_ini_format.h"

namespace enrolda {

EnroldaTexts::EnroldaTexts(const EnroldaSettings& settings)
    : CaptionTexts(common::Texte_Langue(common::kTextesEnrolda, settings.systemFolderPath()))
{
    const int position = settings.gColLangue - ini_format::kPremiereColonneTexte;
    if (position > 0)
        noteFailure(mutableLookup().selectLanguage(position));
}

}  // namespace enrolda
