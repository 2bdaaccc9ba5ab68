/*
 * Exercises DbfTableModel, the item model over a DbfTable, against a three-field table whose
 * second record is marked deleted, so shown rows and record numbers differ. The tests cover how
 * rows and columns map to records and fields. They cover edits held as one pending row until
 * submitted or until another row is edited, rows inserted at the end, and the trailing new line.
 * They also cover the prepareStore, checkStore and checkDelete hooks, filters and orders applied
 * at refresh, the row signals a view counts, and follow, which reports whether the file's rows
 * changed or the file was replaced.
 */
#include "platform/dbf_table_model.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>

using platform::DbfField;
using platform::DbfTable;
using platform::DbfTableModel;

namespace {

// NOM holds 6 characters, CLUB 4 and PN a 2-digit number. For example, "CLARA LONGNAME" is stored
// cut to 6 and read back as "CLARA", and "123" is refused for PN.
const QList<DbfField> kFields = {{"NOM", 'C', 6, 0}, {"CLUB", 'C', 4, 0}, {"PN", 'N', 2, 0}};

class DbfTableModelTest : public ::testing::Test {
protected:
    // Appends records 0 to 2 and marks record 1 (BRUNO) deleted, so a model shows two rows: ANNE
    // as record 0 and CLAIRE as record 2.
    void SetUp() override
    {
        path = dir.filePath("T.DBF");
        ASSERT_TRUE(DbfTable::create(path, kFields, QDate(2024, 1, 1)).ok());
        DbfTable writer = table();
        ASSERT_TRUE(writer.append({"ANNE", "A", "1"}).ok());
        ASSERT_TRUE(writer.append({"BRUNO", "B", "2"}).ok());
        ASSERT_TRUE(writer.append({"CLAIRE", "C", "3"}).ok());
        ASSERT_TRUE(writer.markDeleted(1).ok());
    }

    // Each call opens its own ReadWrite handle, standing for another program reaching the file
    // apart from the model's handle.
    DbfTable table() const
    {
        auto opened = DbfTable::open(path, DbfTable::OpenMode::ReadWrite);
        EXPECT_TRUE(opened.ok());
        return std::move(opened).value();
    }

    // Reads the record as the file holds it now. A failed read gives an empty list.
    QStringList fileRow(int record) const { return table().row(record).valueOr({}); }

    QTemporaryDir dir;
    QString path;
};

TEST_F(DbfTableModelTest, ShowsLiveRowsAndChosenColumns)
{
    // With columns {2, 0}, column 0 shows PN and column 1 shows NOM. Row 1 is record 2 because
    // record 1 is deleted.
    DbfTableModel model(table(), {2, 0});
    ASSERT_TRUE(model.refresh().ok());
    ASSERT_EQ(model.rowCount(), 2);
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QString("PN"));
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), QString("CLAIRE"));
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), QString("3"));
    EXPECT_EQ(model.recordOfRow(1), 2);
    EXPECT_EQ(model.fieldOfColumn(0), 2);
}

TEST_F(DbfTableModelTest, EditReachesTheFileOnlyWhenTheRowIsCommitted)
{
    DbfTableModel model(table());
    ASSERT_TRUE(model.refresh().ok());
    // The edit stays in the model as pending row 1, and the file keeps CLAIRE until the submit.
    ASSERT_TRUE(model.setData(model.index(1, 0), "CLARA LONGNAME"));
    EXPECT_EQ(model.pendingRow(), 1);
    EXPECT_EQ(fileRow(2), QStringList({"CLAIRE", "C", "3"}));

    // Another program changes a field this row did not edit meanwhile.
    ASSERT_TRUE(table().setValue(2, 1, "X").ok());
    // Only the edited field is written: the CLUB value X set meanwhile by the other handle
    // survives, and NOM is cut to "CLARA".
    ASSERT_TRUE(model.submitRow().ok());
    EXPECT_FALSE(model.hasPendingRow());
    EXPECT_EQ(fileRow(2), QStringList({"CLARA", "X", "3"}));
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), QString("CLARA"));
}

TEST_F(DbfTableModelTest, RevertForgetsTheEdit)
{
    DbfTableModel model(table());
    ASSERT_TRUE(model.refresh().ok());
    ASSERT_TRUE(model.setData(model.index(0, 2), "7"));
    EXPECT_EQ(model.data(model.index(0, 2)).toString(), QString("7"));
    // revert drops the pending value, so both the model and the file show 1 again.
    model.revert();
    EXPECT_EQ(model.data(model.index(0, 2)).toString(), QString("1"));
    EXPECT_EQ(fileRow(0), QStringList({"ANNE", "A", "1"}));
}

TEST_F(DbfTableModelTest, NewRowIsAppendedWhenCommitted)
{
    DbfTableModel model(table());
    ASSERT_TRUE(model.refresh().ok());
    // Rows can be inserted only at the end, here row 2 of 2, so row 0 is refused.
    ASSERT_FALSE(model.insertRows(0, 1));
    ASSERT_TRUE(model.insertRows(2, 1));
    EXPECT_EQ(model.rowCount(), 3);
    ASSERT_TRUE(model.setData(model.index(2, 0), "DAVID"));
    // The new row is not a record until submitted. It is then appended as record 3, with untyped
    // fields empty.
    EXPECT_EQ(table().recordCount().valueOr(-1), 3);
    ASSERT_TRUE(model.submit());
    EXPECT_EQ(table().recordCount().valueOr(-1), 4);
    EXPECT_EQ(fileRow(3), QStringList({"DAVID", "", ""}));
    EXPECT_EQ(model.recordOfRow(2), 3);
    EXPECT_EQ(model.rowCount(), 3);

    ASSERT_TRUE(model.insertRows(3, 1));
    // A second new row reverted before any typing goes away, and the file keeps 4 records.
    model.revertRow();
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(table().recordCount().valueOr(-1), 4);
}

TEST_F(DbfTableModelTest, EditingAnotherRowCommitsThePendingOne)
{
    DbfTableModel model(table());
    ASSERT_TRUE(model.refresh().ok());
    ASSERT_TRUE(model.setData(model.index(0, 1), "Z"));
    // Editing row 1 while row 0 is pending writes row 0 first, and leaves row 1 as the pending
    // one.
    ASSERT_TRUE(model.setData(model.index(1, 1), "Y"));
    EXPECT_EQ(fileRow(0)[1], QString("Z"));
    EXPECT_EQ(model.pendingRow(), 1);
}

TEST_F(DbfTableModelTest, RefusesValuesTheFieldCannotHold)
{
    DbfTableModel model(table());
    ASSERT_TRUE(model.refresh().ok());
    // "Ωmega" cannot be written in the file's character set, and the error names Windows-1252.
    // "123" is too wide for PN. Neither refusal leaves a pending row.
    EXPECT_FALSE(model.setData(model.index(0, 0), "Ωmega"));
    EXPECT_TRUE(model.lastError().message.contains("Windows-1252"));
    EXPECT_FALSE(model.setData(model.index(0, 2), "123"));
    EXPECT_FALSE(model.hasPendingRow());
}

TEST_F(DbfTableModelTest, RefreshSeesAnotherProgramsRows)
{
    DbfTableModel model(table());
    ASSERT_TRUE(model.refresh().ok());
    ASSERT_TRUE(table().append({"EVE", "E", "5"}).ok());
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // refresh rereads the file, emits modelReset once, and shows the row EVE appended by the other
    // handle.
    ASSERT_TRUE(model.refresh().ok());
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(model.index(2, 0)).toString(), QString("EVE"));
}

TEST_F(DbfTableModelTest, RowOrderAppliesAtRefresh)
{
    DbfTableModel model(table());
    // The order sorts by CLUB descending, so CLAIRE (C, record 2) comes before ANNE (A, record 0).
    model.setRowOrder([](const QStringList& a, const QStringList& b) { return a[1] > b[1]; });
    ASSERT_TRUE(model.refresh().ok());
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.rowValues(0)[0], QString("CLAIRE"));
    EXPECT_EQ(model.recordOfRow(0), 2);
    EXPECT_EQ(model.rowValues(1)[0], QString("ANNE"));
}

TEST_F(DbfTableModelTest, FilteredRowsKeepTheirRecordsAndAreStillSeenStored)
{
    ASSERT_TRUE(table().append({"DAVID", "C", "4"}).ok());
    DbfTableModel model(table());
    // The filter keeps rows whose CLUB is C: CLAIRE as record 2 and DAVID as record 3.
    model.setRowFilter([](const QStringList& values) { return values[1] == "C"; });
    ASSERT_TRUE(model.refresh().ok());
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.recordOfRow(1), 3);

    // The second shown row is the file's fourth record: the edit lands there.
    ASSERT_TRUE(model.setData(model.index(1, 0), "DAVE"));
    // Shown row 1 maps to record 3, so only that record changes, and the neighbouring records keep
    // their values.
    ASSERT_TRUE(model.submitRow().ok());
    EXPECT_EQ(fileRow(3), QStringList({"DAVE", "C", "4"}));
    EXPECT_EQ(fileRow(0), QStringList({"ANNE", "A", "1"}));
    EXPECT_EQ(fileRow(2), QStringList({"CLAIRE", "C", "3"}));

    QStringList names;
    // forEachStoredRow also reaches ANNE, whom the filter hides, and gives DAVE as stored. The
    // order checked is CLAIRE, DAVE, ANNE.
    model.forEachStoredRow([&names](const QStringList& values) { names << values[0]; });
    EXPECT_EQ(names, QStringList({"CLAIRE", "DAVE", "ANNE"}));

    // An empty filter, applied at the next refresh, shows all three live records again.
    model.setRowFilter({});
    ASSERT_TRUE(model.refresh().ok());
    EXPECT_EQ(model.rowCount(), 3);
}

// Fills the third field of every stored row, as a grid fills its defaults.
class DefaultingModel : public DbfTableModel {
public:
    using DbfTableModel::DbfTableModel;

protected:
    // Runs on the values about to be written. Here it fills the third field with 9 when empty,
    // before the row reaches the file.
    void prepareStore(int, QStringList& values) override
    {
        if (values[2].isEmpty())
            values[2] = "9";
    }
};

TEST_F(DbfTableModelTest, PrepareStoreCompletesTheWrittenRowAndUntouchedNewRowsAreNotAppended)
{
    DefaultingModel model(table());
    ASSERT_TRUE(model.refresh().ok());
    ASSERT_TRUE(model.insertRows(2, 1));
    // Submitting an untouched new row succeeds without appending: it stays pending at row 2 with
    // no changes, and a second insert is refused while it remains.
    ASSERT_TRUE(model.submitRow().ok());
    EXPECT_EQ(model.pendingRow(), 2);
    EXPECT_FALSE(model.hasPendingChanges());
    EXPECT_EQ(table().recordCount().valueOr(-1), 3);
    EXPECT_FALSE(model.insertRows(3, 1));
    EXPECT_EQ(model.rowCount(), 3);

    ASSERT_TRUE(model.setData(model.index(2, 0), "DAVID"));
    // storedValues stays empty until the row is written. After the submit it matches the file, 9
    // included.
    EXPECT_TRUE(model.storedValues(2).isEmpty());
    ASSERT_TRUE(model.submitRow().ok());
    EXPECT_EQ(fileRow(3), QStringList({"DAVID", "", "9"}));
    EXPECT_EQ(model.storedValues(2), QStringList({"DAVID", "", "9"}));
}

// The rows a view counts from the model's signals, as a grid does: a model
// that changes its row count without saying so leaves the view showing rows
// that are gone, or none.
class ViewMirror {
public:
    // Starts from the model's count and then follows only inserts, removals and resets. If the
    // model changes rowCount without these signals, rows() drifts from rowCount(). For example,
    // rowsInserted for first 2, last 2 adds 2 − 2 + 1 = 1.
    explicit ViewMirror(const QAbstractItemModel& model) : model_(model), rows_(model.rowCount())
    {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model,
                         [this](const QModelIndex&, int first, int last) { rows_ += last - first + 1; });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &model,
                         [this](const QModelIndex&, int first, int last) { rows_ -= last - first + 1; });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &model, [this] { rows_ = model_.rowCount(); });
    }
    int rows() const { return rows_; }

private:
    const QAbstractItemModel& model_;
    int rows_;
};

TEST_F(DbfTableModelTest, TheNewLineEndsTheRowsAndIsWrittenOnlyOnceTypedInto)
{
    DbfTableModel model(table());
    ASSERT_TRUE(model.refresh().ok());
    const ViewMirror view(model);
    // Turning the new line on must be signalled, so the mirror's count reaches 3 along with
    // rowCount.
    model.setNewLine(true);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(view.rows(), 3);
    EXPECT_EQ(model.newLineRow(), 2);
    // The new line's vertical header is "*", while other rows are numbered from 1, so row 1 reads
    // "2".
    EXPECT_EQ(model.headerData(2, Qt::Vertical).toString(), QStringLiteral("*"));
    EXPECT_EQ(model.headerData(1, Qt::Vertical).toString(), QStringLiteral("2"));
    EXPECT_FALSE(model.insertRows(3, 1));
    EXPECT_TRUE(model.data(model.index(2, 0)).toString().isEmpty());
    EXPECT_TRUE(model.storedValues(2).isEmpty());

    // Untouched, it is never written; reverted, it is blank again.
    ASSERT_TRUE(model.submitRow().ok());
    ASSERT_TRUE(model.setData(model.index(2, 0), "DAVID"));
    EXPECT_EQ(model.pendingRow(), 2);
    model.revertRow();
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_TRUE(model.data(model.index(2, 0)).toString().isEmpty());
    EXPECT_EQ(table().recordCount().valueOr(-1), 3);

    // Stored, it becomes a row and a new line follows it.
    ASSERT_TRUE(model.setData(model.index(2, 0), "DAVID"));
    // The typed new line becomes record 3, and a fresh new line follows it as row 3.
    ASSERT_TRUE(model.submitRow().ok());
    EXPECT_EQ(fileRow(3), QStringList({"DAVID", "", ""}));
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(view.rows(), 4);
    EXPECT_EQ(model.newLineRow(), 3);
    EXPECT_EQ(model.data(model.index(2, 0)).toString(), QStringLiteral("DAVID"));

    // Typed into, then left for another row: stored first.
    ASSERT_TRUE(model.setData(model.index(3, 0), "EMMA"));
    // Moving to row 0 stores the typed new line first, as record 4, and adds another new line,
    // signalled to the view.
    ASSERT_TRUE(model.setData(model.index(0, 1), "Z"));
    EXPECT_EQ(fileRow(4), QStringList({"EMMA", "", ""}));
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(view.rows(), 5);

    ASSERT_TRUE(model.refresh().ok());
    EXPECT_EQ(model.rowCount(), 5);
    // Turning the new line off removes its row and signals it, so the mirror drops to 4 too.
    model.setNewLine(false);
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(view.rows(), 4);
}

TEST_F(DbfTableModelTest, AReadOnlyTableTakesNoNewLine)
{
    auto readOnly = DbfTable::open(path, DbfTable::OpenMode::ReadOnly);
    ASSERT_TRUE(readOnly.ok());
    DbfTableModel model(readOnly.value());
    ASSERT_TRUE(model.refresh().ok());
    // A read-only table gets no new line: the row count stays 2 and newLineRow is −1.
    model.setNewLine(true);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.newLineRow(), -1);
}

TEST_F(DbfTableModelTest, AnUntouchedNewRowLeftForAnotherRowGoesAwayAndSaysSo)
{
    DbfTableModel model(table());
    ASSERT_TRUE(model.refresh().ok());
    const ViewMirror view(model);
    ASSERT_TRUE(model.insertRows(2, 1));
    EXPECT_EQ(view.rows(), 3);
    // Leaving the inserted, untouched row for row 0 removes it with a rowsRemoved signal and
    // writes no record.
    ASSERT_TRUE(model.setData(model.index(0, 1), "Z"));
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(view.rows(), 2);
    EXPECT_EQ(model.pendingRow(), 0);
    EXPECT_EQ(table().recordCount().valueOr(-1), 3);
}

// A table's own rules: a row named NON is not stored (its club is filled in
// as it is stored), the first row is not deleted.
class RuledModel : public DbfTableModel {
public:
    using DbfTableModel::DbfTableModel;

protected:
    // Sets CLUB to P on every row about to be stored.
    void prepareStore(int, QStringList& values) override { values[1] = QStringLiteral("P"); }
    // Refuses to store a row named NON, before anything is written.
    platform::Status checkStore(int, const QStringList& values) const override
    {
        if (values[0] == QLatin1String("NON"))
            return platform::makeError(platform::ErrorKind::Invalid, QStringLiteral("no NON"));
        return {};
    }
    // Refuses to delete shown row 0.
    platform::Status checkDelete(int row) const override
    {
        if (row == 0)
            return platform::makeError(platform::ErrorKind::Invalid, QStringLiteral("keep the first"));
        return {};
    }
};

TEST_F(DbfTableModelTest, ARefusedStoreLeavesTheRowPendingAsTyped)
{
    RuledModel model(table());
    ASSERT_TRUE(model.refresh().ok());
    ASSERT_TRUE(model.setData(model.index(1, 0), "NON"));
    // The refusal comes back from submitRow and is also kept in lastError, and the row stays
    // pending.
    const platform::Status refused = model.submitRow();
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().message, QString("no NON"));
    EXPECT_EQ(model.lastError().message, QString("no NON"));
    EXPECT_EQ(model.pendingRow(), 1);
    // What the store would have filled in is not kept with the refusal.
    EXPECT_EQ(model.rowValues(1), (QStringList{"NON", "C", "3"}));
    EXPECT_EQ(fileRow(2), (QStringList{"CLAIRE", "C", "3"}));
    ASSERT_TRUE(model.setData(model.index(1, 0), "OUI"));
    ASSERT_TRUE(model.submitRow().ok());
    // Once the name is changed, the store passes and prepareStore's P is written.
    EXPECT_EQ(fileRow(2), (QStringList{"OUI", "P", "3"}));
}

TEST_F(DbfTableModelTest, DeletingARowMarksItsRecordAndKeepsAnotherRowsEdits)
{
    DbfTableModel model(table());
    ASSERT_TRUE(model.refresh().ok());
    model.setNewLine(true);
    ASSERT_TRUE(model.setData(model.index(2, 0), "DAVID"));
    ASSERT_EQ(model.pendingRow(), 2);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // Deleting row 0 marks record 0 deleted, emits one rowsRemoved, and shows CLAIRE as row 0.
    ASSERT_TRUE(model.deleteRow(0).ok());
    EXPECT_EQ(removed.count(), 1);
    EXPECT_TRUE(table().isDeleted(0).valueOr(false));
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QString("CLAIRE"));
    // The row being typed moved up with the others, and is stored as typed.
    EXPECT_EQ(model.pendingRow(), 1);
    ASSERT_TRUE(model.submitRow().ok());
    EXPECT_EQ(fileRow(3), (QStringList{"DAVID", "", ""}));
    // The new line is no record: deleting it forgets what was typed into it.
    const int records = table().recordCount().valueOr(-1);
    ASSERT_TRUE(model.setData(model.index(model.newLineRow(), 0), "EMMA"));
    // Deleting the new line clears what was typed into it and appends no record.
    ASSERT_TRUE(model.deleteRow(model.newLineRow()).ok());
    EXPECT_FALSE(model.hasPendingRow());
    EXPECT_EQ(model.data(model.index(model.newLineRow(), 0)).toString(), QString());
    EXPECT_EQ(table().recordCount().valueOr(-1), records);
}

TEST_F(DbfTableModelTest, ARefusedDeletionChangesNothing)
{
    struct Row {
        const char* name;
        DbfTable::OpenMode mode;
        const char* why;
    };
    const Row rows[] = {
        {"the table's rule", DbfTable::OpenMode::ReadWrite, "keep the first"},
        {"a table opened read-only", DbfTable::OpenMode::ReadOnly, "read-only"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // RuledModel serves both cases: checkDelete refuses shown row 0, and a read-only handle
        // refuses any deletion.
        RuledModel model(DbfTable::open(path, row.mode).value());
        ASSERT_TRUE(model.refresh().ok());
        const platform::Status refused = model.deleteRow(0);
        ASSERT_FALSE(refused.ok());
        EXPECT_TRUE(refused.error().message.contains(QLatin1String(row.why))) << refused.error().message.toStdString();
        EXPECT_EQ(model.rowCount(), 2);
        // A failed isDeleted read counts as deleted here, so only a confirmed live record 0
        // passes.
        EXPECT_FALSE(table().isDeleted(0).valueOr(true));
    }
}

}  // namespace

namespace {

// What another program does to the table while a model shows it, and what
// the model following the file then holds, in its own order.
TEST_F(DbfTableModelTest, FollowTakesTheRowsAnotherProgramWroteInTheModelsOrder)
{
    DbfTableModel model(table());
    // CLUB descending, so CLAIRE (C) comes before ANNE (A).
    model.setRowOrder([](const QStringList& a, const QStringList& b) { return a[1] > b[1]; });
    ASSERT_TRUE(model.refresh().ok());
    auto names = [&model] {
        QStringList out;
        for (int row = 0; row < model.rowCount(); ++row)
            out << model.rowValues(row).at(0);
        return out.join(QLatin1Char('|')).toStdString();
    };
    ASSERT_EQ(names(), "CLAIRE|ANNE");

    auto followed = model.follow();
    ASSERT_TRUE(followed.ok());
    // follow on an unchanged file reports None.
    EXPECT_EQ(followed.value(), DbfTableModel::FileChange::None);

    // DAVID's club B sorts between C and A. ANNE's club changed to Z moves her first. Marking
    // record 2 deleted removes CLAIRE.
    const struct {
        const char* name;
        std::function<void(DbfTable&)> write;
        const char* shown;
    } cases[] = {
        {"a row appended", [](DbfTable& t) { ASSERT_TRUE(t.append({"DAVID", "B", "4"}).ok()); }, "CLAIRE|DAVID|ANNE"},
        {"a field changed", [](DbfTable& t) { ASSERT_TRUE(t.setValue(0, 1, "Z").ok()); }, "ANNE|CLAIRE|DAVID"},
        {"a row deleted", [](DbfTable& t) { ASSERT_TRUE(t.markDeleted(2).ok()); }, "ANNE|DAVID"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DbfTable other = table();
        c.write(other);
        // Each write by another handle makes follow report Rows and reapply the model's order. The
        // next follow, with nothing new, reports None.
        followed = model.follow();
        ASSERT_TRUE(followed.ok());
        EXPECT_EQ(followed.value(), DbfTableModel::FileChange::Rows);
        EXPECT_EQ(names(), c.shown);
        followed = model.follow();
        ASSERT_TRUE(followed.ok());
        EXPECT_EQ(followed.value(), DbfTableModel::FileChange::None);
    }

    // A copy put in the file's place is not read: it is another file.
    const QString aside = dir.filePath("COPY.DBF");
    // Copy, remove and rename leave the same path but another file. follow reports Replaced and
    // does not reread it, so the shown rows stay as they were.
    ASSERT_TRUE(QFile::copy(path, aside));
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(aside, path));
    followed = model.follow();
    ASSERT_TRUE(followed.ok());
    EXPECT_EQ(followed.value(), DbfTableModel::FileChange::Replaced);
    EXPECT_EQ(names(), "ANNE|DAVID");
}

}  // namespace
