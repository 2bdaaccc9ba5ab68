#pragma once
// The team encounter reports, written in code under the report files' names,
// each in its own file by what it prints: the encounters bout by bout and
// as a ruled table (encounter_reports.h), each club's fighters with their
// bouts (recap_report.h) and the class's places (team_places_report.h).
// Here: their names, their words, the settings a window prints them with
// (the title and the class every page is headed with), and the registry
// that holds them.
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
    // Under the places of a class not fought to its end, and of the members
    // of a pool whose places are not decided yet.
    QString unfinished = QStringLiteral("Pas encore combattue jusqu'au bout : d'autres places sont à venir");
    QString undecided = QStringLiteral("Places pas encore décidées :");
    // A pool's ranking under the places: its heading (%1 the pool), and each
    // team's counts in the order the pool ranks on them.
    QString poolHeading = QStringLiteral("Poule %1");
    QString poolCounts = QStringLiteral("Rencontres gagnées %1, combats gagnés %2, points %3");
    // The score of a fighter without an opponent: his win by default, or
    // the bout he did not fight.
    QString byDefault = QStringLiteral("Par défaut");
    QString notFought = QStringLiteral("Non combattu");
    // The heading of an encounter's deciding bout.
    QString decider = QStringLiteral("Combat décisif");
    // Before the class's name under the title, as a sheet names its class.
    QString category = QStringLiteral("Cat. ");
};

class TeamReports {
public:
    static inline const QString kRencontre = QStringLiteral("sortierencontre.rpt");
    static inline const QString kTable = QStringLiteral("sortierencontreTABLE.rpt");
    static inline const QString kRecap = QStringLiteral("sortierencontreRECAP.rpt");
    static inline const QString kPlaces = QStringLiteral("sortierencontreCLASSEMENT.rpt");

    // Adds the four reports, printing `texts`.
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

    // `settings` with the class named under the title of every page, as the
    // main window names it ("EQU 9": an age group's team classes share their
    // label); an empty name prints no such line.
    static platform::ReportSettings namingClass(platform::ReportSettings settings, const QString& className);
    // The class `settings` names; empty when none.
    static QString className(const platform::ReportSettings& settings);
};

}  // namespace tableau
