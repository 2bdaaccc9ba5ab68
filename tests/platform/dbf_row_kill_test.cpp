// A correction of two fields of a row (a competitor moved to another class,
// with the presence mark that goes with it), written by a program killed at
// random moments: the row is always as it was or as it was to be, never the
// new class with the old mark; the other rows keep every byte.

#include "platform/dbf_table.h"
#include "platform/dbf_table_model.h"
#include "tests/common/category_bytes.h"
#include "tests/support/killed_writer.h"
#include "tests/support/test_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace dbf_row_kill {

using test_category::CategoryRow;

constexpr char kFileVariable[] = "JUDO_CORRECTED_FILE";
constexpr int kCorrectedRow = 1;

struct Correction {
    const char* pds;
    const char* xtype;
};

// The two corrections the writer makes in turn.
constexpr Correction kCorrections[] = {{" 4", "R"}, {" 3", "Q"}};

QList<CategoryRow> rows(const Correction& corrected)
{
    return {
        {{"PDS", " 3"}, {"DEP", "75"}, {"NOM", "DUPONT Jean"}, {"PI", "1"}, {"PN", "0"}, {"XTYPE", "Q"}},
        {{"PDS", corrected.pds}, {"DEP", "13"}, {"NOM", "MARTIN Paul"}, {"PI", "2"}, {"PN", "1"}, {"XTYPE", corrected.xtype}},
        {{"PDS", " 4"}, {"DEP", "33"}, {"NOM", "PETIT Marc"}, {"PI", "3"}, {"PN", "0"}, {"XTYPE", "R"}},
    };
}

// The file's records without its header, whose date every write sets.
QByteArray records(const QByteArray& file)
{
    return file.mid(test_dbf::header(test_category::kCategoryFields, 0, 0, 0, 0).size());
}

TEST(DbfRowKillChild, DISABLED_CorrectsTwoFieldsOverAndOver)
{
    auto table = platform::DbfTable::open(qEnvironmentVariable(kFileVariable), platform::DbfTable::OpenMode::ReadWrite);
    ASSERT_TRUE(table.ok()) << table.error().message.toStdString();
    const int pds = table.value().fieldIndex(QStringLiteral("PDS"));
    const int xtype = table.value().fieldIndex(QStringLiteral("XTYPE"));
    platform::DbfTableModel model(table.value());
    ASSERT_TRUE(model.refresh().ok());
    const auto start = std::chrono::steady_clock::now();
    test_support::announceWriting();
    for (int round = 0; test_support::stillWriting(start); ++round) {
        const Correction& next = kCorrections[round % 2];
        ASSERT_TRUE(model.setData(model.index(kCorrectedRow, pds), QString::fromLatin1(next.pds)));
        ASSERT_TRUE(model.setData(model.index(kCorrectedRow, xtype), QString::fromLatin1(next.xtype)));
        ASSERT_TRUE(model.submitRow().ok()) << model.lastError().message.toStdString();
        test_support::roundWritten();
    }
}

TEST(DbfRowKillTest, ARowCorrectedByAWriterKilledAtRandomIsWholeEveryTime)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("MSEN.DBF"));
    test_category::writeCategory(path, rows(kCorrections[1]));
    const QByteArray before = records(test_category::categoryBytes(rows(kCorrections[1])));
    const QByteArray after = records(test_category::categoryBytes(rows(kCorrections[0])));

    test_support::killWriterAtRandom(
        QStringLiteral("DbfRowKillChild.DISABLED_CorrectsTwoFieldsOverAndOver"),
        {{QString::fromLatin1(kFileVariable), path}}, 100, std::chrono::milliseconds(20), [&](int) {
            const QByteArray now = records(test_files::read(path));
            EXPECT_TRUE(now == before || now == after)
                << "the row is half of one correction and half of the other:\n"
                << now.toStdString() << "\nwhere it was\n"
                << before.toStdString() << "\nor\n"
                << after.toStdString();
        });
}

}  // namespace dbf_row_kill
