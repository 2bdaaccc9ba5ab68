#pragma once
// The team encounter reports, written in code under the report files' names:
// "sortierencontre.rpt" (the bout rows of one or every encounter, encounter
// by encounter), "sortierencontreTABLE.rpt" (one encounter as a ruled table),
// "sortierencontreRECAP.rpt" (each club's fighters with the opponents,
// bouts, scores and victories of their saved encounters) and
// "sortierencontreCLASSEMENT.rpt" (the class's places, as a two-pool sheet
// prints its final block's ranking: "1 - NAME CODE"). The first three read
// the team database given as data file 0 with one statement, so a save
// running meanwhile on another PC shows wholly or not at all; the places
// read the class's own file, as the results of Imprevo and Enrolda do: its
// pool database, whose final block gives them for two pools and whose
// ranking gives them for one (a pool not fought or not ranked yet is named
// so, with its bouts left), or its draw file, through the results' place
// reader. A bout with an empty side prints its present fighter's score in
// words (won by default, or not fought); an encounter's deciding bout
// prints under its heading after the bouts, its winner marked won, and
// never counts among the bouts won.
//
// Plain functions; one UI thread.

#include "platform/print/report_registry.h"

#include <QString>

namespace tableau {

// The reports' own words in the chosen language; the French design texts
// until the language's are looked up.
struct TeamReportTexts {
    // A team's totals in an encounter's heading: bouts won, then points.
    QString totals = QStringLiteral("Combats gagnés %1, points %2");
    QString won = QStringLiteral("V");          // beside a bout won
    QString places = QStringLiteral("Classement");  // the heading of the class's places
    QString noPlaces = QStringLiteral("Aucune place n'est encore décidée.");
    // A class of one pool not placed yet, as the results say it: the bouts
    // not fought follow the first.
    QString poolUnfought = QStringLiteral("Une poule, combats pas encore combattus :");
    QString poolUnranked = QStringLiteral("Une poule, pas encore classée");
    // The score of a fighter without an opponent: his win by default, or
    // the bout he did not fight.
    QString byDefault = QStringLiteral("Par défaut");
    QString notFought = QStringLiteral("Non combattu");
    // The heading of an encounter's deciding bout.
    QString decider = QStringLiteral("Combat décisif");
};

class TeamReports {
public:
    static inline const QString kRencontre = QStringLiteral("sortierencontre.rpt");
    static inline const QString kTable = QStringLiteral("sortierencontreTABLE.rpt");
    static inline const QString kRecap = QStringLiteral("sortierencontreRECAP.rpt");
    static inline const QString kPlaces = QStringLiteral("sortierencontreCLASSEMENT.rpt");

    // Adds the three reports, printing `texts`.
    static void addReports(platform::ReportRegistry& registry, const TeamReportTexts& texts = {});

    // The title: the main window's caption without the weight caption
    // `poidsCategorie` and the blank that open it (the class's titles),
    // whole; each page prints it in the size that fits. A caption that does
    // not open with them is the title whole: a weight of other than three
    // letters, or none, never takes letters of the titles away.
    static QString title(const QString& mainCaption, const QString& poidsCategorie);

    // One encounter, from the sheet: the rows whose Reference is `key`.
    static platform::ReportSettings encounterSettings(const QString& database, const QString& key,
                                                      const QString& title);

    // Every row of the report's table.
    static platform::ReportSettings wholeSettings(const QString& database, const QString& title);

    // The class's places, from its pool database (`pools`) or its draw file
    // read with the play-off system when `playOff`.
    static platform::ReportSettings placesSettings(const QString& file, bool pools, bool playOff,
                                                   const QString& title);
};

}  // namespace tableau
