#pragma once
// The results of a competition as Imprevo's results window builds them when
// it opens: the places of every category of the two day orders (Saturday's
// boxes, then Sunday's), read from their draw files in the working folder;
// the three result text files of the month; resultat.mdb with Imprevo's
// `medaille` (8 columns, medals counted by the draw record's Code) and the
// medal tables; and the two columns of lines the window shows.
//
// A day's boxes are visited from the first to the last one that is not
// blank; a box's text, as typed, followed by ".tiv" names its draw file,
// found in the working folder in any letter case and never outside it. The
// R and F files and medaille list the classes day after day; the I file
// files each class under the heading of its own sex ("Résultats Féminins",
// "Résultats Masculins"), as Enrolda's does. Draw files are only read. Everything written is derived data,
// rebuilt whole at each loading; a category, file or database that fails is
// named in the outcome and the rest is built all the same.
//
// Plain functions; nothing stays open after a call. One UI thread.

#include "common/place_finder.h"
#include "common/resultat_database.h"
#include "common/results_pass.h"
#include "imprevo/frame/imprevo_settings.h"
#include "imprevo/results/results_texts.h"
#include "platform/result.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>

namespace imprevo {

class CompetitionResults {
public:
    static constexpr int kJours = 2;
    static constexpr int kCasesJour = ImprevoSettings::kCasesJour;
    using DayBoxes = std::array<QString, kCasesJour>;

    struct Input {
        // Text1(0..7), then Text1(8..15): the day orders of Saturday and Sunday.
        std::array<QString, kJours * kCasesJour> jours;
        bool masters = false;       // gMasters
        QString workingFolder;      // the draw files; the results go there too
        QString systemFolder;       // catpoids.dbf
    };

    struct Outcome {
        QList<common::ResultsPass> passes;  // Saturday's boxes, then Sunday's
        QList<platform::Error> problems;    // in the order met
    };

    // The boxes of day `jour` (0 Saturday, 1 Sunday).
    static DayBoxes dayBoxes(const std::array<QString, kJours * kCasesJour>& jours, int jour);

    // The categories that one day's boxes name, in order, each with its weight
    // label, its draw file and its pool database in the working folder: a
    // blank box inside the day's range names none
    // (nor does a box whose text is no file name of the working folder, which
    // goes into problems); a weight position that names no class of the weight
    // table gives an empty label. A weight table that cannot be read goes into
    // problems once and leaves every label empty.
    static QList<common::DrawCategory> categories(const DayBoxes& boxes, const QString& workingFolder,
                                                  const QString& systemFolder, QList<platform::Error>& problems);

    // Imprevo's table medaille: pds, place, nom, pays, code, poids, sexe, AGE.
    static const QList<common::ResultatDatabase::Column>& medailleColumns();

    // The medaille row of a placed competitor: the weight digit, the place,
    // Nom (20), Club (15), Code (3) at their stored widths, the class's
    // label in poids as Enrolda writes it and the result files carry it (its
    // weight label; where team classes share theirs, with the class's code:
    // "EQU 10"; NULL when the weight table names no class for the code), the
    // sex and age letters of the draw code.
    static QVariantList medailleRow(const common::ResultsCategory& category,
                                    const common::PlaceFinder::Placed& placed);

    // Reads both days, writes the three text files (named after `today`) and
    // the database. Errors go into the outcome.
    static Outcome load(const Input& input, QDate today);

    // The same from the categories of each day (at most two days), as
    // categories() gives them.
    static Outcome build(const QList<QList<common::DrawCategory>>& days, bool masters, const QString& workingFolder,
                         QDate today);

    // The texts beside the places, in the language of the window.
    using Texts = ResultsTexts;

    // A weight label as the results print it: "-60 kg"; a team class's label alone.
    static QString labelWithUnit(const QString& label);

    static constexpr char kDashes[] = "--------------------------";

    // A class's heading: seven blanks, then its sex and age group and its
    // label with " kg" ("       Juniors masculins -60 kg"), or its code
    // when it has no label.
    static QString heading(const QString& code, const QString& label, const Texts& texts);

    // A class's block, as the window shows it and the printout prints it:
    // its heading, one line per placed competitor, and once its fifths and
    // sevenths were read a dashed line.
    static QStringList categoryLines(const common::ResultsCategory& category, const Texts& texts);

    // The block of a class that gives no places: its heading, then why and
    // what is missing (SkipReasons::lines), indented by two blanks.
    static QStringList skippedLines(const common::SkippedClass& skipped, const Texts& texts);

    // The lines of one pass on the window: the blocks of its classes in their
    // order, the skipped ones where they stand.
    static QStringList windowLines(const common::ResultsPass& pass, const Texts& texts);

    // The window's columns (common::ResultsColumns): the first pass's day,
    // then its lines, at 0 cm; the second's at 9 cm. A day that lists no
    // class shows nothing, not even its name.
    static QList<QStringList> columns(const QList<common::ResultsPass>& passes, const Texts& texts);
};

}  // namespace imprevo
