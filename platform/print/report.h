#pragma once
// Reports that take the place of the report files (*.rpt) the programs run:
// each is written in code under the file's name ("listepesee.rpt") and draws
// on a page canvas. A run gets its own settings, built afresh by the caller,
// so nothing one list set (sort fields, captions) carries into the next.
//
// A report reads its data files itself and may use select() to apply the
// run's selection, grouping and sort. Reports hold no state between runs.
// One UI thread.

#include "platform/print/page_canvas.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// One record of a report's data: field name in capitals -> text value.
using ReportRecord = QHash<QString, QString>;
using ReportPredicate = std::function<bool(const ReportRecord&)>;

struct SortField {
    QString field;  // in capitals
    bool ascending = true;
};

struct ReportSettings {
    QStringList dataFiles;            // data file 0, 1, ...
    ReportPredicate recordSelection;  // empty: every record
    QString groupField;               // the field whose change starts a group; empty: no groups
    ReportPredicate groupSelection;   // tried on the first record of each group; empty: every group
    QList<SortField> sortFields;      // within a group, in order
    QMap<int, QString> formulas;      // numbered formulas, as the programs set them
    QString title;
    // The line under the title (a competition's date and place), where the
    // report cannot take it from its data files; empty: the report's own.
    QString subtitle = {};
    // A group's name in its heading by its group field's value, blanks
    // aside (a weight class by its code); a value missing: the report's own.
    QHash<QString, QString> groupNames = {};
};

class Report {
public:
    virtual ~Report() = default;

    // The report file name the programs run it by, as "ListeCbt.rpt".
    virtual QString name() const = 0;
    // Draws the whole report on the canvas; the caller ends the document.
    virtual Status draw(const ReportSettings& settings, PageCanvas& canvas) = 0;

    // The records a run shows, in order: those the record selection keeps,
    // sorted by group field then by the sort fields (text order, stable),
    // without the groups the group selection refuses.
    static QList<ReportRecord> select(const QList<ReportRecord>& records, const ReportSettings& settings);
};

}  // namespace platform
