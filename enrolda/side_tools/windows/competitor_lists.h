#pragma once
// The three printed lists of the open category, as the lists dialog
// (PrintedListsDialog) runs them: which report, which rows, which order and
// grouping, which formulas. Every run builds its settings afresh, so nothing
// one list set (sort fields, English captions, grouping) carries into the next.
//
// Plain functions; one UI thread.

#include "common/catpoids.h"
#include "platform/print/page_canvas.h"
#include "platform/print/report.h"
#include "platform/print/report_registry.h"

#include <QHash>
#include <QString>

#include <functional>

namespace enrolda {

class CompetitorLists {
public:
    // Entries of List1, by index.
    enum class Liste { Pesee = 0, TetesDeSerie = 1, Participants = 2 };
    // The sort options Option1(0) to Option1(5), by index.
    enum class Tri { Nom = 0, Club = 1, Ligue = 2, Interregion = 3, Poids = 4, Departement = 5 };

    struct Context {
        QString gCheminFichier;  // the open category file
        QString gDossierReport;  // the report folder, used as a prefix
        QString title;           // the competition title (the main window's Text1)
        double gLangue = 0;      // 0: the reports' French captions; else English ones
        // Column and group captions by field key (NOM, CLUB, ...) in the
        // window's language; the reports' own where a key is missing, and
        // the English weigh-in list's own captions stand over these.
        QHash<QString, QString> captions = {};
        // The open category's weight classes, each group of the lists named
        // as every list names it (common::Catpoids::shownLabel).
        QList<common::Catpoids::WeightClass> weightClasses = {};
    };

    // The report files of the lists.
    static inline const QString kListePesee = QStringLiteral("listepesee.rpt");
    static inline const QString kListeCbt = QStringLiteral("ListeCbt.rpt");

    // gDossierReport + "listepesee.rpt" or + "ListeCbt.rpt".
    static QString reportFile(Liste liste, const QString& gDossierReport);

    // The settings of one run of `liste`; `tri` counts for the weigh-in and
    // participants lists only.
    static platform::ReportSettings settings(Liste liste, Tri tri, const Context& context);

    // The settings of the list of an export of the selected competitors
    // ("ListeCbt.rpt" on the export file): its rows with a weight class, in
    // league order, under the competition title and the date and place of
    // the category exported from (`categoryPath`'s title file, as every
    // list of the category), headed by `captions` (as Context::captions).
    static platform::ReportSettings exportSettings(const QString& exportPath, const QString& title,
                                                   const QHash<QString, QString>& captions,
                                                   const QString& categoryPath = QString());

    // The form key of the lists' texts in the UI-text table.
    static constexpr char kFormeTextes[] = "FORM10";
    // The lists' column and group captions by field key, in the language of
    // `text`, which gives the text of a number of form kFormeTextes or the
    // French default it is given.
    static QHash<QString, QString> captions(const std::function<QString(int number, const QString& design)>& text);

    // Adds the two reports to `registry`: the weigh-in list (name, club,
    // league, code, grade, birth date, licence number, weight class, placing,
    // seed; its captions replaceable by the English formulas) and the
    // competitor list of the seeds and participants lists (seed, name, club,
    // département, league, code, grade, birth date, weight class).
    static void addReports(platform::ReportRegistry& registry);

    // Draws the list on `canvas` and ends its document. Errors name the file
    // (the category file unreadable, the printer or PDF failing).
    static platform::Status run(const platform::ReportRegistry& registry, Liste liste, Tri tri,
                                const Context& context, platform::PageCanvas& canvas);
};

}  // namespace enrolda
