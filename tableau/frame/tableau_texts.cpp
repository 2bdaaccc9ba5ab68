/*
 * Loads the list of languages and the chosen language's column, and builds caption lookups over
 * the same text database in the system folder.
 */
#include "tableau/frame/tableau_texts.h"

#include "platform/profile_file.h"
#include "platform/vb_conversions.h"
#include "tableau/frame/tableau_settings.h"

namespace tableau {

namespace f = ini_format;

platform::Status TableauTexts::Charge_Langue(TableauState& state)
{
    const common::Texte_Langue lookup(common::kTextesTableau, state.settings.systemFolderPath());
    platform::Result<QStringList> names = lookup.languages();
    // Returns before any field is changed, so a failed read leaves the previous language in place.
    if (!names)
        return names.error();
    LanguageState& l = state.langue;
    l.gListeLangues = names.value().mid(0, LanguageState::kMaxLangues);
    // Langue is read again from the file rather than taken from gLangue, because Charge_Parametres
    // may have clamped it against the two design entries. A stored "4" that became 0 there becomes
    // 4 here when five names are listed.
    const QString stored = platform::ProfileFile::readString(state.location.iniPath, QLatin1String(f::kParam),
                                                             QLatin1String(f::kLangue),
                                                             QLatin1String(f::kLangueDefaut));
    state.settings.gLangue = clampLanguage(stored, int(l.gListeLangues.size()));
    state.settings.gLangueListe = state.settings.gLangue;
    l.gNomLangue = state.settings.gLangue == 0 ? QStringLiteral("FRA") : QStringLiteral("GBR");
    l.gColLangue = LanguageState::kColonneFrancais + state.settings.gLangueListe;
    return {};
}

TableauTexts::TableauTexts(const TableauState& state) : TableauTexts(state, state.langue.gColLangue)
{
}

TableauTexts::TableauTexts(const TableauState& state, int textColumn)
    : CaptionTexts(common::kTextesTableau, state.settings.systemFolderPath(), textColumn)
{
}

}  // namespace tableau
