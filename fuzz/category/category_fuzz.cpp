// The category file from any bytes, as Enrolda opens it for the entry grid:
// the opener accepts only the category file's structure; the grid then shows
// one row per record not marked deleted, as the file's bytes hold it, counts
// every present competitor, and an edited name reaches the file. The same
// bytes written by another PC into a file a grid shows: the grid following
// the file shows them, or says why it cannot read them.

#include "common/catpoids.h"
#include "common/fichier_categorie.h"
#include "enrolda/registration/entry_grid_columns.h"
#include "enrolda/registration/entry_grid_model.h"
#include "fuzz/fuzz_support.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace {

namespace fc = common::Fichier_Categorie;
namespace eg = enrolda::entry_grid;

const QString kName = QStringLiteral("ZOË MÜLLER");

QString storedName(const QString& path, int record)
{
    auto table = fc::openTable(path, platform::DbfTable::OpenMode::ReadOnly);
    FUZZ_CHECK_MSG(table.ok(), table.error().message);
    auto row = table.value().row(record);
    FUZZ_CHECK_MSG(row.ok(), row.error().message);
    return row.value().at(fc::NOM);
}

// A grid open on an empty category file (in a folder inside `inputFolder`)
// that another PC then writes with
// `data` in place: the grid following it shows the file's live records, in
// file order, or the reading fails naming the file and the grid stays as it
// was; the file is never taken for a copy put in its place.
void followAnotherPc(const QString& inputFolder, const std::uint8_t* data, std::size_t size)
{
    const QString folder = inputFolder + QStringLiteral("/other");
    FUZZ_CHECK(QDir().mkpath(folder));
    const auto path = fc::OuvreFichierDBF(folder, QStringLiteral("MSEN"), QDate(2024, 3, 9));
    FUZZ_CHECK_MSG(path.ok(), path.error().message);
    auto table = fc::openTable(path.value(), platform::DbfTable::OpenMode::ReadWrite);
    FUZZ_CHECK_MSG(table.ok(), table.error().message);
    enrolda::EntryGridModel grid(table.value());
    FUZZ_CHECK(grid.refresh().ok());
    FUZZ_CHECK(grid.rowCount() == 0);
    {
        QFile file(path.value());
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }
    const auto followed = grid.follow();
    if (!followed) {
        FUZZ_CHECK_MSG(followed.error().message.contains(QLatin1String("MSEN")), followed.error().message);
        FUZZ_CHECK(grid.rowCount() == 0);
        return;
    }
    FUZZ_CHECK(followed.value() != platform::DbfTableModel::FileChange::Replaced);
    const std::optional<fuzz_support::RawTable> raw = fuzz_support::rawTable(fuzz_support::readFile(path.value()));
    FUZZ_CHECK(raw.has_value());
    const QList<QStringList> live = raw->liveRows();
    FUZZ_CHECK_MSG(grid.rowCount() == live.size(),
                   QStringLiteral("%1 rows followed, %2 live records").arg(grid.rowCount()).arg(live.size()));
    for (int row = 0; row < grid.rowCount(); ++row)
        FUZZ_CHECK_MSG(grid.rowValues(row) == live[row], grid.rowValues(row).join(QLatin1Char('|')));
    FUZZ_CHECK((followed.value() == platform::DbfTableModel::FileChange::Rows) == !live.isEmpty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz_support::ensureApplication();
    const QString folder = fuzz_support::freshFolder();
    fuzz_support::writeInput(folder, QStringLiteral("MSEN.DBF"), data, size);
    const auto path = fc::OuvreFichierDBF(folder, QStringLiteral("MSEN"), QDate(2024, 3, 9));
    if (!path) {
        FUZZ_CHECK_MSG(path.error().message.contains(QLatin1String("MSEN.DBF")), path.error().message);
        return 0;
    }
    auto table = fc::openTable(path.value(), platform::DbfTable::OpenMode::ReadWrite);
    FUZZ_CHECK_MSG(table.ok(), table.error().message);
    FUZZ_CHECK(table.value().fieldCount() == fc::kNombreChamps);
    const bool damaged = table.value().damagedTail().has_value();

    enrolda::EntryGridModel grid(table.value());
    grid.setContext({QStringLiteral("M"), QStringLiteral("SEN"), QStringLiteral("0")});
    grid.setWeightClasses({{1, QStringLiteral("-60"), 4, 0}, {2, QStringLiteral("-66"), 4, 0}});
    grid.setSelectedWeight(2);
    const platform::Status read = grid.refresh();
    FUZZ_CHECK_MSG(read.ok(), read.error().message);

    // What the grid shows, against the file's bytes read on their own.
    const std::optional<fuzz_support::RawTable> raw = fuzz_support::rawTable(fuzz_support::readFile(path.value()));
    FUZZ_CHECK(raw.has_value());
    QList<fuzz_support::RawRecord> live;
    for (const fuzz_support::RawRecord& record : raw->records) {
        if (!record.deleted)
            live << record;
    }
    FUZZ_CHECK_MSG(grid.rowCount() == live.size(),
                   QStringLiteral("%1 rows shown, %2 live records").arg(grid.rowCount()).arg(live.size()));
    int present = 0;
    for (int row = 0; row < grid.rowCount(); ++row) {
        FUZZ_CHECK(grid.recordOfRow(row) == live[row].number);
        FUZZ_CHECK_MSG(grid.rowValues(row) == live[row].values, grid.rowValues(row).join(QLatin1Char('|')));
        if (live[row].values[fc::XTYPE].compare(QLatin1String(fc::kAbsent), Qt::CaseInsensitive) != 0)
            ++present;
    }
    if (grid.rowCount() > 0)
        FUZZ_CHECK(grid.counters(0, eg::Nom).total == present);
    followAnotherPc(folder, data, size);

    // Read again as the grid follows its file, the file unchanged: nothing moves.
    const auto again = grid.follow();
    FUZZ_CHECK_MSG(again.ok(), again.error().message);
    FUZZ_CHECK(again.value() == platform::DbfTableModel::FileChange::None);

    for (int row = 0; row < grid.rowCount(); ++row) {
        FUZZ_CHECK(grid.rowValues(row).size() == fc::kNombreChamps);
        for (int column = eg::kAucuneColonne; column < grid.columnCount(); ++column) {
            if (column >= 0) {
                static_cast<void>(grid.cell(row, column));
                static_cast<void>(grid.data(grid.index(row, column), Qt::EditRole));
                static_cast<void>(grid.flags(grid.index(row, column)));
            }
            static_cast<void>(grid.counters(row, column));
        }
    }
    for (int column = 0; column < grid.columnCount(); ++column)
        static_cast<void>(grid.headerData(column, Qt::Horizontal));
    for (int column = 0; column < grid.columnCount(); ++column)
        FUZZ_CHECK(grid.sortByColumn(column).ok());

    // One name typed: on the first row, or on a new line of an empty file.
    const bool empty = grid.rowCount() == 0;
    if (empty && !grid.insertRows(0, 1)) {
        FUZZ_CHECK(damaged);
        return 0;
    }
    const bool typed = grid.setData(grid.index(0, eg::Nom), kName);
    if (damaged) {
        // Read-only until repaired: nothing typed, nothing written.
        FUZZ_CHECK(!typed);
        FUZZ_CHECK(fuzz_support::readFile(path.value()) == QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
        return 0;
    }
    FUZZ_CHECK(typed);
    const platform::Status stored = grid.submitRow();
    FUZZ_CHECK_MSG(stored.ok(), stored.error().message);
    // A new line goes after every record, deleted ones and leftovers included.
    FUZZ_CHECK(grid.recordOfRow(0) >= 0);
    FUZZ_CHECK(storedName(path.value(), grid.recordOfRow(0)) == kName);
    FUZZ_CHECK(grid.rowValues(0).at(fc::NOM) == kName);
    return 0;
}
