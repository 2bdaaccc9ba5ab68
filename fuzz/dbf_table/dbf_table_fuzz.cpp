// The dBASE table from any bytes: open, read every row two ways, write a row
// of each field's kind and read it back; a file cut short is repaired and
// reads the same rows afterwards.

#include "fuzz/fuzz_support.h"
#include "platform/dbf_format.h"
#include "platform/dbf_table.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace {

using platform::DbfTable;
namespace dbf = platform::dbf;

// A value each kind of field can hold, and what reading it back gives.
QString valueFor(const platform::DbfField& field)
{
    switch (field.type) {
    case dbf::kNumeric:
        return QStringLiteral("7");
    case dbf::kDate:
        return QStringLiteral("20240229");
    case dbf::kLogical:
        return QStringLiteral("T");
    default:
        return QStringLiteral("Zoë Müller").left(field.length).trimmed();
    }
}

QList<QStringList> liveRows(const DbfTable& table)
{
    QList<QStringList> rows;
    const platform::Status read = table.forEachRow([&rows](int, const QStringList& values) {
        rows.append(values);
        return true;
    });
    FUZZ_CHECK_MSG(read.ok(), read.error().message);
    return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = fuzz_support::writeInput(fuzz_support::freshFolder(), QStringLiteral("T.DBF"), data, size);
    auto opened = DbfTable::open(path, DbfTable::OpenMode::ReadWrite);
    if (!opened) {
        FUZZ_CHECK_MSG(opened.error().message.contains(QLatin1String("T.DBF")), opened.error().message);
        return 0;
    }
    DbfTable table = opened.value();
    const int fields = table.fieldCount();
    FUZZ_CHECK(fields > 0);

    // Row by row and all at once read the same values.
    const auto count = table.recordCount();
    FUZZ_CHECK(count.ok());
    QList<QStringList> byRow;
    for (int row = 0; row < count.value(); ++row) {
        const auto deleted = table.isDeleted(row);
        const auto values = table.row(row);
        FUZZ_CHECK(deleted.ok() && values.ok());
        FUZZ_CHECK(values.value().size() == fields);
        for (int field = 0; field < fields; ++field)
            FUZZ_CHECK(table.value(row, field).valueOr(QStringLiteral("?!")) == values.value().at(field));
        if (!deleted.value())
            byRow.append(values.value());
    }
    const QList<QStringList> before = liveRows(table);
    FUZZ_CHECK(before == byRow);

    // Every value read, checked against every field, is refused or fits.
    if (!before.isEmpty()) {
        for (int field = 0; field < fields; ++field) {
            for (const QString& value : before.first())
                static_cast<void>(table.checkValue(field, value));
        }
    }

    QStringList written;
    for (const platform::DbfField& field : table.fields())
        written.append(valueFor(field));

    if (table.damagedTail()) {
        FUZZ_CHECK(int(table.damagedTail()->present) == count.value());
        FUZZ_CHECK(!table.append(written).ok());
        const auto kept = table.repairDamagedTail();
        FUZZ_CHECK_MSG(kept.ok(), kept.error().message);
        FUZZ_CHECK(fuzz_support::readFile(kept.value()) == QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
        auto repaired = DbfTable::open(path, DbfTable::OpenMode::ReadWrite);
        FUZZ_CHECK_MSG(repaired.ok(), repaired.error().message);
        FUZZ_CHECK(!repaired.value().damagedTail());
        FUZZ_CHECK(liveRows(repaired.value()) == before);
        table = repaired.value();
    }

    // A row of each field's kind is added and reads back as written; the
    // earlier rows stay as they were.
    table.setUpdateDate(QDate(2024, 2, 29));
    const auto added = table.append(written);
    FUZZ_CHECK_MSG(added.ok(), added.error().message);
    FUZZ_CHECK(added.value() == count.value());
    FUZZ_CHECK(table.recordCount().valueOr(-1) == count.value() + 1);
    FUZZ_CHECK(table.row(added.value()).valueOr({}) == written);
    QList<QStringList> after = liveRows(table);
    FUZZ_CHECK(!after.isEmpty() && after.takeLast() == written);
    FUZZ_CHECK(after == before);

    // One field changed in place; the others keep what was written.
    FUZZ_CHECK(table.setValue(added.value(), 0, written.at(0)).ok());
    FUZZ_CHECK(table.row(added.value()).valueOr({}) == written);
    return 0;
}
