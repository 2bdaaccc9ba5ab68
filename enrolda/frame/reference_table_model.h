#pragma once
// ReferenceTableModel: what the parameters window's two grids share over a
// reference table of the system folder (the weight classes, the clubs), and
// the plain way to edit one without a window.
//
// The table is opened for writing with the fields the grid shows, in its
// column order; the blank new line ends the rows, for a row to be typed in.
// A row is stored by submitRow(), which the window calls when the operator
// leaves the row and when it closes; a view's submit() (Enter in a cell)
// stores nothing, so that a row half typed is not refused for what is still
// to come. Refusals say why in the operator's language (lastError()).
//
// Owns its table and rows (see DbfTableModel). One UI thread.

#include "platform/dbf_table_model.h"
#include "platform/result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace enrolda {

class ReferenceTableModel : public platform::DbfTableModel {
    Q_OBJECT
public:
    // The parameters window's texts (program "SAISIE", form "saisieparam"):
    // number and French default give the text in the operator's language.
    using TextLookup = std::function<QString(int number, const QString& design)>;

    // A column of the grid: its field, its design heading and the number of
    // its translated heading (0: not translated).
    struct Column {
        const char* field;
        const char* heading;
        int text;
    };

    // The heading of `column` in the operator's language.
    QString heading(int column) const;

    // Adds a row holding `values` (one per column, in column order), checked
    // as if typed into the new line, and stores it. Returns its model row.
    // A row pending with changes is stored first. Errors (nothing added, the
    // new line blank again): the refusal of a cell, of the row or of the
    // pending row, or the file's.
    platform::Result<int> addRow(const QStringList& values);

    // Stores nothing: rows are stored by submitRow() (see above).
    bool submit() override;

protected:
    // Precondition: `table` is openTable's, `fields` the positions it found.
    ReferenceTableModel(platform::DbfTable table, QList<int> fields, QList<Column> columns, TextLookup texts);

    // Opens `fileName` of `folder` (any letter case) for writing and finds
    // the fields of `columns` in it, in column order (`fields`). Errors name
    // the file: missing, malformed, a field it lacks.
    static platform::Result<platform::DbfTable> openTable(const QString& folder, const char* fileName,
                                                          const QList<Column>& columns, QList<int>& fields,
                                                          const TextLookup& texts);
    // The model of type Model over `fileName` of `folder`: openTable, then
    // Model(table, fields, texts), its rows read and the new line shown.
    // Errors: openTable's, or the file's.
    template <class Model>
    static platform::Result<std::unique_ptr<Model>> openModel(const QString& folder, const char* fileName,
                                                              const QList<Column>& columns, TextLookup texts)
    {
        QList<int> fields;
        auto table = openTable(folder, fileName, columns, fields, texts);
        if (!table)
            return table.error();
        std::unique_ptr<Model> model(new Model(std::move(table).value(), std::move(fields), std::move(texts)));
        if (platform::Status read = model->start(); !read)
            return read.error();
        return model;
    }

    // The text `number` in the operator's language, `design` without a lookup.
    QString text(int number, const char* design) const;
    // The value of `column` in a row's values (one per field of the table).
    const QString& cell(const QStringList& values, int column) const { return values[fieldOfColumn(column)]; }
    QString& cell(QStringList& values, int column) const { return values[fieldOfColumn(column)]; }
    // Refuses an edit: lastError() holds `message`.
    bool refuse(const QString& message);

private:
    // Reads the rows and shows the new line. Errors: the file's.
    platform::Status start();

    QList<Column> columns_;
    TextLookup texts_;
};

}  // namespace enrolda
