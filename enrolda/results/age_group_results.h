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

#include "common/class_headings.h"
#include "common/place_finder.h"
#include "common/resultat_database.h"
#include "common/results_pass.h"
#include "enrolda/results/registered_codes.h"
#include "platform/clock.h"
#include "platform/print/page_canvas.h"
#include "platform/result.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace enrolda {

// What the results window says besides the places, in its language (French
// unless given): the heading of the women's and of the men's column, each
// class's sex, age group and weight, why a class gives no places.
struct AgeGroupResultsTexts {
    QString women = QStringLiteral("Résultats féminins");
    QString men = QStringLiteral("Résultats masculins");
    common::ClassHeadings headings;
    common::SkipReasons skip;
};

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
        // The open category's age code ("SEN"): its category files FSEN and
        // MSEN tell where each competitor is registered, for the groupings
        // by IR and by Département.
        QString ageCode = {};
    };

    struct Outcome {
        QList<common::ResultsPass> passes;  // women, then men
        QList<platform::Error> problems;    // in the order met
        QList<QVariantList> medaille;       // the rows stored, which the reports count
    };

    // One line of a window column: a heading or a placed competitor.
    struct ColumnLine {
        bool label = false;
        QString text;
    };

    using Texts = AgeGroupResultsTexts;

    // Enrolda's table medaille.
    static const QList<common::ResultatDatabase::Column>& medailleColumns();

    // The medaille row of a placed competitor: the weight digit, the place,
    // Nom, Club, Code and Ligue at their full widths, DEP " ", the grouping
    // code, the class's label as the result files carry it (its weight
    // label; where team classes share theirs, with the class's code: "EQU
    // 10"), the sex and the age letter. The grouping code
    // is the competitor's Ligue or Club for those groupings; for IR and
    // Département his own code as registered (`registered`, as wide as the
    // category file's field), NULL when he cannot be found (RegisteredCodes)
    // or for any other grouping: such a row counts no medal.
    static QVariantList medailleRow(const common::ResultsCategory& category, const common::PlaceFinder::Placed& placed,
                                    int grouping, const RegisteredCodes& registered = {});

    // The draw code of the class each row of medailleRows places, in the
    // rows' order, and the name each class of the passes goes by in the
    // lists, by its draw code (common::Catpoids::shownLabel): the medal
    // reports name a medallist's class by its draw code, as the digit and
    // the label of a row may be another class's too.
    static QStringList medailleClasses(const QList<common::ResultsPass>& passes);
    static QHash<QString, QString> classNames(const QList<common::ResultsPass>& passes);

    // The medaille rows of every place of the passes, in their order.
    static QList<QVariantList> medailleRows(const QList<common::ResultsPass>& passes, int grouping,
                                            const RegisteredCodes& registered = {});

    // A pass as the window shows it: the heading of its sex, then for each
    // class its heading (sex, age group and weight) before its places and
    // the notes on what it still lacks; a drawn class that gives no places,
    // its heading and why (what is missing).
    static QList<ColumnLine> column(const common::ResultsPass& pass, const Texts& texts = {});

    // Reads the classes, and for the groupings by IR and by Département
    // where each competitor is registered, and writes the text files (named
    // after the clock's date) and the database. Errors go into the outcome.
    static Outcome run(const Input& input, const platform::Clock& clock);

    // The window's columns: the lines of each pass, women then men.
    static QList<QStringList> columns(const QList<common::ResultsPass>& passes, const Texts& texts = {});

    // The window's text (common::ResultsColumns): the title, then the women's
    // column at 0 cm and the men's at 9 cm. The canvas is left in
    // centimetres; the caller ends it.
    static void draw(platform::PageCanvas& canvas, const QString& title, const QList<common::ResultsPass>& passes,
                     const Texts& texts = {});
};

}  // namespace enrolda
