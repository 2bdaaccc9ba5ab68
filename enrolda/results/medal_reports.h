#pragma once
// The three medal reports of the results window, run by their report file
// names (the settings name resultat.mdb as data file 0; the crossed list also
// as data file 1) under the title the window gives ("Text1", three blanks,
// "Text2"). They count the places the window shows, handed to them as
// Enrolda's medaille rows, as resultat.mdb counts them after the window's
// loading, worked out at the moment of printing: what another program
// (Imprevo's results, whose codes are the draw's) or an earlier loading left
// in resultat.mdb since plays no part.
//
// - "ListeMEDAILLES.rpt": the women's and the men's medal tables (sortieF,
//   sortieM), codes in rank order with gold, silver, bronze and total;
// - "TOTALMEDAILLES.rpt": the medal table of both sexes (sortieT);
// - "ListeMEDAILLEScroisees.rpt": each code of sortieT in rank order with the
//   medallists behind its medals (the rows of places 1 to 3, in their order).
//
// A medallist whose code could not be found (a NULL code: grouped by IR or
// Département, his own code as registered is unknown) counts under no code:
// each report names him under its table (the women's and men's tables,
// each those of its sex), with his place, club and weight.
//
// A4 portrait pages; a table that goes past the foot goes on at the top of the
// next page under its column headings again. A count the table holds as NULL
// prints blank. The captions come from the caller, in the language in use.
//
// Each report is one instance; no state between runs. One UI thread.

#include "platform/print/report.h"
#include "platform/print/report_registry.h"

#include <QList>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace enrolda {

class MedalReports {
public:
    static inline const QString kListeMedailles = QStringLiteral("ListeMEDAILLES.rpt");
    static inline const QString kTotalMedailles = QStringLiteral("TOTALMEDAILLES.rpt");
    static inline const QString kListeCroisee = QStringLiteral("ListeMEDAILLEScroisees.rpt");

    struct Texts {
        QString women = QStringLiteral("Médailles féminines");
        QString men = QStringLiteral("Médailles masculines");
        QString all = QStringLiteral("Total des médailles");
        QString crossed = QStringLiteral("Médaillés par groupe");
        QString code = QStringLiteral("Code");
        QString gold = QStringLiteral("Or");
        QString silver = QStringLiteral("Argent");
        QString bronze = QStringLiteral("Bronze");
        QString total = QStringLiteral("Total");
        QString place = QStringLiteral("Place");
        QString name = QStringLiteral("Nom");
        QString club = QStringLiteral("Club");
        QString weight = QStringLiteral("Poids");
        QString notCounted = QStringLiteral("Non comptés, département ou IR introuvable :");
    };

    // The report title: text1, three blanks, text2.
    static QString title(const QString& text1, const QString& text2);

    // The settings of one run: the database as data file 0 (and 1 for the
    // crossed list) and the title.
    static platform::ReportSettings settings(const QString& reportFile, const QString& database,
                                             const QString& title);

    // The three reports, in the order the window prints them.
    static QStringList reportFiles();

    // The class of each medaille row: its draw code, in the rows' order
    // (AgeGroupResults::medailleClasses), and the name each draw code goes
    // by in the lists (AgeGroupResults::classNames). A row without a class
    // here is named by its poids.
    struct Classes {
        QStringList ofRows;
        QHash<QString, QString> names;
    };

    // The reports, counting `medaille`: the rows AgeGroupResults::medailleRows
    // gives for the places shown, each medallist's weight named by the
    // draw code of his class.
    static void addReports(platform::ReportRegistry& registry, const Texts& texts, QList<QVariantList> medaille,
                           Classes classes = {});
};

}  // namespace enrolda
