#pragma once
// What the two competitor lists of Enrolda share: they read the category file
// (data file 0, a dBASE table the formulas call `fsen`), keep and order its
// rows as the run's settings say, and draw them as a table on A4 portrait
// pages: the competition title with the date and place of the category's
// title file (or the settings' subtitle where one is given, for a file that
// has no title file), the column headings (again on each page), one header
// per group with the number its formula counts, and the page number at
// the foot.
//
// Captions: each column has a French caption of its own, which a numbered
// formula of the form  Name='Caption'  replaces for the run (the weigh-in
// list is given its English captions that way). A formula
// totalPDS= count({fsen.x},{fsen.y}) asks for the number of rows of each
// group, totalPDS= distinctcount({fsen.x},{fsen.y}) for the number of
// distinct values of x in it.
//
// A group selection keeps a group when one of its rows passes it: a weight
// class is left out only when none of its competitors passes, never because
// the row that sorts first does not.
//
// Each list is one instance, named after its report file, with its columns.
// Holds its name and column definitions only; no state between runs. One UI
// thread.

#include "platform/print/report.h"

#include <QList>
#include <QString>

#include <utility>

namespace enrolda {

class CompetitorListReport : public platform::Report {
public:
    struct Column {
        const char* field;       // the category file's field, in capitals
        const char* captionKey;  // the name a caption formula gives it, in capitals
        const char* caption;     // French caption of the report
        double width;            // millimetres
    };

    CompetitorListReport(QString name, QList<Column> columns) : name_(std::move(name)), columns_(std::move(columns)) {}

    QString name() const override { return name_; }
    platform::Status draw(const platform::ReportSettings& settings, platform::PageCanvas& canvas) override;

    // Rows of the category file at `path`, one record per live row, fields
    // named in capitals with their text values.
    static platform::Result<QList<platform::ReportRecord>> readCategory(const QString& path);

    // The date and place of the category file at `categoryPath`: the second
    // line of its title file; empty when it has none.
    static QString dateEtLieu(const QString& categoryPath);

private:
    QString name_;
    QList<Column> columns_;
};

}  // namespace enrolda
