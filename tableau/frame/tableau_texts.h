#pragma once
// Tableau's UI texts: the language choice (Charge_Langue) and the lookup of a
// caption (Texte_Langue under program key "TABLEAU") in the chosen column.
//
// A text that cannot be looked up keeps the caller's design caption
// (common::CaptionTexts). Build one per translation pass, after the language
// is loaded. One UI thread.

#include "common/caption_texts.h"
#include "platform/result.h"
#include "tableau/frame/tableau_state.h"

#include <QString>

namespace tableau {

class TableauTexts : public common::CaptionTexts {
public:
    // gProgramme of every lookup.
    static constexpr char kProgramme[] = "TABLEAU";
    // Form keys of the windows built here.
    static constexpr char kFormeFeuille[] = "feuille";
    static constexpr char kFormeFinalePoule[] = "FINALE_POULE";
    static constexpr char kFormeCodeAcces[] = "codeacces";
    static constexpr char kFormeParametres[] = "frmparametre";
    static constexpr char kFormeVictoires[] = "Form4";
    static constexpr char kFormePoints[] = "Form5";

    // Charge_Langue: the names of the languages into gListeLangues (at most
    // 11), the Langue setting as a position among them (a position that names
    // none counts as French), gLangue and gLangueListe, gNomLangue and
    // gColLangue. Error: the text database cannot be read; the state is then
    // left as it was.
    static platform::Status Charge_Langue(TableauState& state);

    // The lookup in the column that Charge_Langue chose (French before it ran).
    explicit TableauTexts(const TableauState& state);
    // The lookup in the text column `textColumn` (3 + a language position):
    // the parameters window's, in the language chosen in its list.
    TableauTexts(const TableauState& state, int textColumn);
};

}  // namespace tableau
