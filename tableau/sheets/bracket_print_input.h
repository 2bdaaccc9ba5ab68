#pragma once
// What a bracket-sheet print job takes: its own copies of the draw records,
// the settings that choose the lower blocks, the title lines and the texts it
// prints. Filled by the print menu before the first line is drawn.
//
// Value types; one UI thread.

#include "common/zone_repechage.h"
#include "tableau/sheets/sheet_records.h"

#include <QString>
#include <QStringList>

namespace tableau {

// The repechage tables the repechage fill writes (tablesInForce).
using RepechageTables = common::Zone_Repechage::Tables;

struct BracketPrintSettings {
    bool master = false;            // gMaster
    bool afficheRepechage = false;  // gAfficheRepechage
    bool simpleRep = false;         // gSimpleRep
    bool doubleRep = false;         // gDoubleRep
    RepechageTables tables = RepechageTables::None;
};

// Texts of the sheet that the UI-text table translates; the French design
// texts until it has.
struct BracketSheetTexts {
    QString tapis = QStringLiteral("Tapis N°");
    QString piedDePage;
    // Header lines 3 and 4: "Cat. -73      N° 1/2 ", "Nb. de Judokas: 70".
    QString categorie = QStringLiteral("Cat. ");
    QString feuille = QStringLiteral("N° ");
    QString judokas = QStringLiteral("Nb. de Judokas:");
    QString equipes = QStringLiteral("Nombre d'Equipes:");
    // The ranking block's selection lines.
    QString selection3 = QStringLiteral("Sel.3ème: ");
    QString selection5 = QStringLiteral("Sel. 5ème: ");
    // Under the ranking block's places when a fight that gives a place is
    // still to be fought.
    QString unfinished = QStringLiteral("Pas encore combattue jusqu'au bout : d'autres places sont à venir");
};

struct BracketSheetInput {
    SheetRecords records;
    BracketPrintSettings settings;
    QString titre1;          // gTitre1
    QString titre2;          // gTitre2
    QString poidsCategorie;  // OpenClass::shownWeight: line 3 names the class by it
    bool teamClass = false;  // OpenClass::isTeamClass
    BracketSheetTexts texts;
};

// How a job went: the document is always ended; the steps that could not be
// printed are listed (each message names the file and record or the
// printer's fault), once each.
struct PrintOutcome {
    int count = 0;           // gNbCombattants as read from record 193
    QStringList failures;
    platform::Status document;  // the end of the document

    bool complete() const { return failures.isEmpty() && document.ok(); }
    void fail(const platform::Error& error)
    {
        if (!failures.contains(error.message))
            failures.append(error.message);
    }
};

}  // namespace tableau
