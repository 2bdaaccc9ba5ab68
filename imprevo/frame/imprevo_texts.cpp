/*
 * Binds the caption lookup to Imprevo's text policy and builds the language list for the system
 * panel. Charge_Langue lists every language row and keeps the first 11. It fails when there are
 * more, or when the stored column names none of the kept entries. It then turns the stored column
 * into a list position.
 */
#include "imprevo/frame/imprevo_texts.h"

#include "imprevo/frame/imprevo_messages.h"

namespace imprevo {

ImprevoTexts::ImprevoTexts(const QString& systemFolder, int colonne)
    : CaptionTexts(common::kTextesImprevo, systemFolder, colonne)
{
}

LanguageLoad Charge_Langue(const QString& systemFolder, int gLangue)
{
    // Every language row is listed, so that one too many is seen.
    common::TexteLanguePolicy toutes = common::kTextesImprevo;
    // No cap on the lookup, so a twelfth language still appears in the count.
    toutes.maxLanguages = 0;
    const common::Texte_Langue lookup(toutes, systemFolder);

    LanguageLoad load;
    auto names = lookup.languages();
    // A missing database or table leaves the names empty.
    if (!names) {
        load.status = names.error();
        return load;
    }
    // The first 11 names are kept before the count check, so the panel still shows them when there
    // are too many.
    load.names = names.value().mid(0, LanguageLoad::kMaxLanguages);
    if (names.value().size() > LanguageLoad::kMaxLanguages) {
        load.status = platform::makeError(
            platform::ErrorKind::Invalid,
            platform::wording(messages::kTooManyLanguages)
                .arg(lookup.databasePath())
                .arg(names.value().size())
                .arg(LanguageLoad::kMaxLanguages));
        return load;
    }
    if (gLangue == LanguageLoad::kAucuneLangue)
        return load;
    // Column 5 gives position 2. Column 0, the value when nothing was stored, gives -3 and asks
    // for a choice.
    const int position = gLangue - ImprevoTexts::kColonneFrancais;
    if (position < 0 || position >= load.names.size()) {
        load.status = platform::makeError(
            platform::ErrorKind::Invalid,
            platform::wording(messages::kStoredLanguageUnknown).arg(gLangue));
        load.choiceNeeded = true;
        return load;
    }
    load.selection = position;
    return load;
}

}  // namespace imprevo
