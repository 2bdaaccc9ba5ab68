#pragma once
// Tableau's UI texts: the language choice (Charge_Langue) and the lookup of a
// caption (Texte_Langue under program key "TABLEAU") in the chosen column.
//
// A text that cannot be looked up (text database missing or unreadable)
// keeps the caller's design caption; the first such failure is kept so that
// the window can say why its captions are not translated.
//
// Holds the lookup only; the database is opened within each call. Build one
// per translation pass, after the language is loaded. One UI thread.

#include "common/texte_langue.h"
#include "platform/result.h"
#include "tableau/logic/tableau_state.h"

#include <QString>

namespace tableau {

class TableauTexts {
public:
    // gProgramme of every lookup.
    static constexpr char kProgramme[] = "TABLEAU";
    // Form keys of the windows built here.
    static constexpr char kFormeFeuille[] = "feuille";
    static constexpr char kFormeFinalePoule[] = "FINALE_POULE";
    static constexpr char kFormeCodeAcces[] = "codeacces";
    static constexpr char kFormeParametres[] = "frmparametre";

    // Charge_Langue: the names of the languages into gListeLangues (at most
    // 11), the Langue setting as a position among them (a position that names
    // none counts as French), gLangue and gLangueListe, gNomLangue and
    // gColLangue. Error: the text database cannot be read; the state is then
    // left as it was.
    static platform::Status Charge_Langue(TableauState& state);

    // The lookup in the column that Charge_Langue chose (French before it ran).
    explicit TableauTexts(const TableauState& state);

    // The text `number` of form `formKey`, or `designCaption` when the lookup fails.
    QString text(const char* formKey, int number, const QString& designCaption);

    // The first failure since construction; ok when none.
    const platform::Status& failure() const { return failure_; }

private:
    common::Texte_Langue lookup_;
    platform::Status failure_;
};

}  // namespace tableau
