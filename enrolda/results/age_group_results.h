#pragma once
// The results of the open age group, as the results window builds them at
// each "Suite": the places of every weight class, women then men, read from
// the draw files in the competition folder; the three result text files of
// the month; resultat.mdb with Enrolda's `medaille` (11 columns, `code` after
// the grouping chosen) and the medal tables; and the two columns of text the
// window shows.
//
// The draw files and pool databases are found by the class's sex, age
// letter and weight number (MS1.TIV, MS1.mdb, any case) and only read. Everything written is derived data,
// rebuilt whole at every run. A class, file or database that fails is named
// in the outcome and the rest is built all the same: a database another
// program holds open keeps its previous contents while the lists and text
// files are complete.
//
// Plain functions; nothing stays open after a call. One UI thread.

#include "common/place_finder.h"
#include "common/resultat_database.h"
#include "common/results_pass.h"
#include "platform/clock.h"
#include "platform/print/page_canvas.h"
#include "platform/result.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace enrolda {

class AgeGroupResults {
public:
    // gRegroupementMedailles: what the medals are counted by.
    enum Grouping { IR = 1, Ligue = 2, Departement = 3, Club = 4 };

    struct Input {
        QString competitionFolder;  // where the draw files lie and the results go
        QString systemFolder;       // catpoids.dbf
        QString ageLetter;          // the first letter of the open category's age code
        int grouping = IR;
        // gMaster: the classes ran the play-off system, which gives one third
        // place (see common::PlaceFinder), as Tableau's ranking block prints.
        bool master = false;
    };

    struct Outcome {
        QList<common::ResultsPass> passes;  // women, then men
        QList<platform::Error> problems;    // in the order met
    };

    // One line of a window column: a weight label or a placed competitor.
    struct ColumnLine {
        bool label = false;
        QString text;
    };

    // Enrolda's table medaille.
    static const QList<common::ResultatDatabase::Column>& medailleColumns();

    // The medaille row of a placed competitor: the weight digit, the place,
    // Nom, Club, Code and Ligue at their full widths, DEP " ", the grouping
    // code (Code for IR and Département, Ligue, Club; NULL for any other
    // grouping), the weight label, the sex and the age letter.
    static QVariantList medailleRow(const common::ResultsCategory& category, const common::PlaceFinder::Placed& placed,
                                    int grouping);

    // The medaille rows of every place of the passes, in their order.
    static QList<QVariantList> medailleRows(const QList<common::ResultsPass>& passes, int grouping);

    // A pass as the window shows it: for each class, its label before its
    // first place, then its places; a class run in pools that gives no
    // places, its label and why (what is missing).
    static QList<ColumnLine> column(const common::ResultsPass& pass, const common::SkipReasons& reasons = {});

    // Reads the classes and writes the text files (named after the clock's
    // date) and the database. Errors go into the outcome.
    static Outcome run(const Input& input, const platform::Clock& clock);

    // The window's columns: the lines of each pass, women then men.
    static QList<QStringList> columns(const QList<common::ResultsPass>& passes,
                                      const common::SkipReasons& reasons = {});

    // The window's text (common::ResultsColumns): the title, then the women's
    // column at 0 cm and the men's at 9 cm. The canvas is left in
    // centimetres; the caller ends it.
    static void draw(platform::PageCanvas& canvas, const QString& title, const QList<common::ResultsPass>& passes,
                     const common::SkipReasons& reasons = {});
};

}  // namespace enrolda
