/*
 * Opens a reference table for writing and maps each grid column to the table field that backs it,
 * refusing a file that lacks one. The model then reads its rows and shows the blank new line.
 * addRow stores or drops a pending row first, then fills the new line cell by cell through
 * setData, so the subclass's checks apply as if the row were typed. It then stores the row with
 * submitRow and reverts it on any refusal. Every text goes through an optional lookup, and the
 * French design is used when there is none.
 */
#include "enrolda/frame/reference_table_model.h"

#include "platform/folder_lookup.h"

#include <QDir>

namespace enrolda {

namespace {

constexpr int kTexteChampManque = 51;
// %1 is the table's path and %2 the name of the missing field.
constexpr char kChampManque[] = "%1 : le champ %2 manque";

}  // namespace

ReferenceTableModel::ReferenceTableModel(platform::DbfTable table, QList<int> fields, QList<Column> columns,
                                         TextLookup texts)
    : DbfTableModel(std::move(table), std::move(fields)), columns_(std::move(columns)), texts_(std::move(texts))
{
}

platform::Result<platform::DbfTable> ReferenceTableModel::openTable(const QString& folder, const char* fileName,
                                                                    const QList<Column>& columns, QList<int>& fields,
                                                                    const TextLookup& texts)
{
    const QString name = QString::fromLatin1(fileName);
    // findInFolder gives the file's name as it stands in the folder, whatever its letter case;
    // when it finds none, the name as given is used.
    auto table = platform::DbfTable::open(QDir(folder).filePath(platform::findInFolder(folder, name).value_or(name)),
                                          platform::DbfTable::OpenMode::ReadWrite);
    if (!table)
        return table.error();
    // Rebuilt here: position i holds the table field of grid column i.
    fields.clear();
    for (const Column& column : columns) {
        const int index = table.value().fieldIndex(QString::fromLatin1(column.field));
        // One missing field refuses the whole table, naming the file and the field.
        if (index < 0) {
            const QString design = QString::fromUtf8(kChampManque);
            return platform::makeError(platform::ErrorKind::Malformed,
                                       (texts ? texts(kTexteChampManque, design) : design)
                                           .arg(table.value().path(), QString::fromLatin1(column.field)));
        }
        fields.append(index);
    }
    return table;
}

platform::Status ReferenceTableModel::start()
{
    // The new line is shown only after the rows were read without error.
    if (platform::Status read = refresh(); !read)
        return read;
    setNewLine(true);
    return {};
}

QString ReferenceTableModel::heading(int column) const
{
    const Column& c = columns_.at(column);
    // A text number of 0 keeps the design heading as it stands.
    return c.text ? text(c.text, c.heading) : QString::fromLatin1(c.heading);
}

platform::Result<int> ReferenceTableModel::addRow(const QStringList& values)
{
    // A pending row with changes is stored first, and its refusal ends the add. A pending row with
    // nothing typed is dropped.
    if (hasPendingChanges()) {
        if (platform::Status stored = submitRow(); !stored)
            return stored.error();
    } else if (hasPendingRow()) {
        revertRow();
    }
    // The blank new line is reused when it is shown; otherwise a row is appended at the end.
    int row = newLineRow();
    if (row < 0) {
        if (!insertRows(rowCount(), 1))
            return lastError();
        row = rowCount() - 1;
    }
    // The error is read before the row is reverted, so the refusal returned is the one that
    // stopped the add.
    auto giveUp = [this]() -> platform::Error {
        const platform::Error why = lastError();
        revertRow();
        return why;
    };
    // Values beyond the column count are ignored; with fewer values, the remaining cells keep what
    // the new line held.
    for (int column = 0; column < columnCount() && column < values.size(); ++column) {
        if (!setData(index(row, column), values[column], Qt::EditRole))
            return giveUp();
    }
    if (!submitRow())
        return giveUp();
    return row;
}

bool ReferenceTableModel::submit()
{
    // Returns true so the view sees no failure; the row stays pending until submitRow.
    return true;
}

QString ReferenceTableModel::text(int number, const char* design) const
{
    const QString french = QString::fromUtf8(design);
    return texts_ ? texts_(number, french) : french;
}

bool ReferenceTableModel::refuse(const QString& message)
{
    // Always returns false, so setData can end with return refuse(...).
    setLastError(platform::makeError(platform::ErrorKind::Invalid, message));
    return false;
}

}  // namespace enrolda
