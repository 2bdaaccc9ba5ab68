/*
 * Checks BulkStatement against a database created fresh for each test in a temporary folder: a
 * statement is prepared once, then run several times with a list of values bound in order. The
 * fixture reads the table back through SQL quote(), so each stored value shows its type: text
 * quoted with its inner quotes doubled, numbers and NULL bare. Failures must name the database
 * file, both at prepare and at run, and a refused run must leave the statement usable.
 */
#include "platform/bulk_statement.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using platform::BulkStatement;
using platform::Database;

namespace {

// Column c is NOT NULL so that a run can be refused by the database itself, while a and b accept
// NULL.
struct BulkStatementTest : ::testing::Test {
    void SetUp() override
    {
        auto opened = Database::open(dir.filePath(QStringLiteral("base.mdb")), Database::Mode::CreateIfMissing);
        ASSERT_TRUE(opened.ok());
        // Database is held in an optional because one only comes out of open; the later tests
        // dereference it once SetUp's asserts have passed.
        db.emplace(std::move(opened).value());
        ASSERT_TRUE(db->exec(QStringLiteral("CREATE TABLE t (a TEXT, b INTEGER, c TEXT NOT NULL)")).ok());
    }

    QStringList rows()
    {
        QStringList out;
        // Ordered by rowid, so the rows come back in insertion order and can be compared as a
        // list.
        auto q = db->query(QStringLiteral("SELECT rowid, quote(a), quote(b), quote(c) FROM t ORDER BY rowid"));
        while (q.ok() && q.value().next()) {
            out << QStringLiteral("%1 %2 %3 %4").arg(q.value().value(0).toString(), q.value().value(1).toString(),
                                                     q.value().value(2).toString(), q.value().value(3).toString());
        }
        return out;
    }

    QTemporaryDir dir;
    std::optional<Database> db;
};

}  // namespace

TEST_F(BulkStatementTest, BindsTextNumbersAndNullsRunAfterRun)
{
    auto insert = BulkStatement::prepare(*db, QStringLiteral("INSERT INTO t (a, b, c) VALUES (?, ?, ?)"));
    ASSERT_TRUE(insert.ok()) << insert.error().message.toStdString();
    // A quote and accents travel as values, never as SQL.
    ASSERT_TRUE(insert.value().run({QStringLiteral("D'ANNECY Éloïse"), 7, QStringLiteral("x")}).ok());
    // lastInsertId follows each run of the same statement: 1 after the first row, 2 after the
    // second.
    EXPECT_EQ(insert.value().lastInsertId(), 1);
    // A null QString variant binds as NULL rather than empty text, 1 << 40 = 1099511627776 needs
    // 64-bit binding, and the QDate is stored as ISO date text.
    ASSERT_TRUE(insert.value().run({QVariant(QMetaType::fromType<QString>()), qint64(1) << 40, QDate(2024, 6, 15)}).ok());
    EXPECT_EQ(insert.value().lastInsertId(), 2);
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("1 'D''ANNECY Éloïse' 7 'x'"),
                                   QStringLiteral("2 NULL 1099511627776 '2024-06-15'")}));
}

TEST_F(BulkStatementTest, FailuresNameTheFileAndLeaveTheStatementUsable)
{
    // A statement on a missing table already fails at prepare, before any run.
    auto wrong = BulkStatement::prepare(*db, QStringLiteral("INSERT INTO nowhere VALUES (?)"));
    ASSERT_FALSE(wrong.ok());
    EXPECT_TRUE(wrong.error().message.contains(QStringLiteral("base.mdb")));

    auto insert = BulkStatement::prepare(*db, QStringLiteral("INSERT INTO t (a, c) VALUES (?, ?)"));
    ASSERT_TRUE(insert.ok());
    // An invalid QVariant binds NULL into the NOT NULL column c, so the run fails.
    const platform::Status refused = insert.value().run({QStringLiteral("a"), QVariant()});
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error().message.contains(QStringLiteral("base.mdb")));
    // The refused run left nothing behind: the next run of the same statement stores the only row,
    // and it gets rowid 1.
    EXPECT_TRUE(insert.value().run({QStringLiteral("b"), QStringLiteral("c")}).ok());
    EXPECT_EQ(rows(), QStringList{QStringLiteral("1 'b' NULL 'c'")});
}
