#pragma once
// The printed results of a competition, one document of two parts:
//
// - the results page, in centimetres: the two title lines, then Sunday's
//   categories in a column at x 5 and Saturday's at x 11, each column headed
//   by its day (bold) and each category the block the window shows
//   (CompetitionResults::categoryLines: headed by its sex and age group
//   beside its weight). The places are read again from the draw files and
//   pool databases by the shared place finder, as the results window reads
//   them.
// - on a new page, the medal page: the title lines and the three medal tables
//   side by side, overall, women's and men's, each with its heading and
//   column heads when it has rows, framed from the top of the tables to its
//   last line. The tables count the places printed on the results page, as
//   resultat.mdb counts them after the window's loading, worked out at the
//   moment of printing: what another program (Enrolda's results, whose codes
//   are club names) or an earlier loading left in resultat.mdb plays no
//   part.
//
// Each page's first line is its title, then the competition's: "Résultats -
// Open de Ligue", "Tableau des médailles - Open de Ligue".
//
// A block that does not fit above the foot of the printable area goes on at
// the top of the next page in its own column; a medal table that runs past
// the foot goes on likewise, framed on each page.
//
// Plain functions; draw files and the database are opened and closed within
// print(). One UI thread.

#include "imprevo/results/competition_results.h"
#include "platform/print/page_canvas.h"
#include "platform/result.h"

#include <QList>
#include <QString>

namespace imprevo {

// The column heads of the women's and men's medal tables as designed: gold,
// silver and bronze in both languages.
inline constexpr char kMedalHeadsDesign[] = "O/G    A/S     B";

struct ResultsPrintRequest {
    // Text1(0..7), then Text1(8..15): the day orders of Saturday and Sunday.
    std::array<QString, CompetitionResults::kJours * CompetitionResults::kCasesJour> jours;
    QString titre;  // Text5(0), printed trimmed after each page's title
    QString lieu;   // Text5(1), printed trimmed
    bool masters = false;
    QString workingFolder;  // the draw files
    QString systemFolder;   // catpoids.dbf
    // The titles of the two pages and the headings of the overall, women's
    // and men's medal tables, as the text table gives them.
    QString resultsTitle = QStringLiteral("Résultats");
    QString medalsTitle = QStringLiteral("Tableau des médailles");
    QString ensemble;
    QString feminines;
    QString masculins;
    // The column heads of the women's and men's tables, in both languages.
    QString medalHeads = QString::fromLatin1(kMedalHeadsDesign);
    // The days, the classes' sex and age groups and why a class gives no
    // places, as the text table gives them.
    CompetitionResults::Texts texts;
};

class ResultsPrintout {
public:
    // Centimetres.
    static constexpr double kSundayX = 5;
    static constexpr double kSaturdayX = 11;
    static constexpr double kFirstLineY = 0.5;
    static constexpr const char* kDashes = CompetitionResults::kDashes;
    static constexpr const char* kMedalHeads = kMedalHeadsDesign;

    // Prints both parts on `canvas` and ends the document. Returns what went
    // wrong, in the order met: a draw file or weight table that could not be
    // read (its category prints nothing, or with an empty label), medal
    // tables that could not be worked out (they print empty), and last a
    // printer failure, which ends the drawing where it happened.
    static QList<platform::Error> print(platform::PageCanvas& canvas, const ResultsPrintRequest& request);

    // A page's title line: its heading, then " - " and the competition title
    // when there is one.
    static QString pageTitle(const QString& heading, const QString& titre);
};

}  // namespace imprevo
