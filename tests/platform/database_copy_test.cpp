/*
 * Checks that copyDatabase turns the target into a separate copy of the source. The target's own
 * table is dropped, and the source's table and index are copied in. Rows can be read back through
 * the copied index, and later writes to the target leave the source's rows as they were inserted.
 */
#include "platform/database_copy.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using platform::Database;

namespace {

// Creates or opens name inside dir. A failed open is only a non-fatal expectation, so the value is
// moved out even then.
Database openAt(const QTemporaryDir& dir, const char* name)
{
    auto opened = Database::open(dir.filePath(QString::fromLatin1(name)), Database::Mode::CreateIfMissing);
    EXPECT_TRUE(opened.ok());
    return std::move(opened).value();
}

// Returns the first column of every row as text. A failed query yields an empty list, so the
// comparison that follows fails instead of the test stopping here.
QStringList column(Database& db, const QString& sql)
{
    QStringList out;
    auto q = db.query(sql);
    while (q.ok() && q.value().next())
        out << q.value().value(0).toString();
    return out;
}

}  // namespace

TEST(DatabaseCopy, TheTargetBecomesTheSourceWithItsIndexesAndTheSourceStaysAsItWas)
{
    QTemporaryDir dir;
    Database source = openAt(dir, "source.mdb");
    ASSERT_TRUE(source.exec(QStringLiteral("CREATE TABLE t (a TEXT)")).ok());
    ASSERT_TRUE(source.exec(QStringLiteral("CREATE INDEX byA ON t (a COLLATE NOCASE)")).ok());
    for (const char* value : {"b", "A", "c"})
        ASSERT_TRUE(source.exec(QStringLiteral("INSERT INTO t (a) VALUES (?)"), {QString::fromLatin1(value)}).ok());
    Database target = openAt(dir, "target.mdb");
    ASSERT_TRUE(target.exec(QStringLiteral("CREATE TABLE gone (x)")).ok());

    const platform::Status copied = platform::copyDatabase(source, target);
    ASSERT_TRUE(copied.ok()) << copied.error().message.toStdString();

    const QString schema = QStringLiteral("SELECT name FROM sqlite_master ORDER BY name");
    // The target's own table gone must be absent afterwards, leaving only the source's index byA
    // and table t, in name order.
    EXPECT_EQ(column(target, schema), (QStringList{QStringLiteral("byA"), QStringLiteral("t")}));
    // INDEXED BY only prepares when byA exists in the copy, so this read also proves the index
    // came across. NOCASE order gives A, b, c.
    EXPECT_EQ(column(target, QStringLiteral("SELECT a FROM t INDEXED BY byA ORDER BY a COLLATE NOCASE")),
              (QStringList{QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c")}));
    // The copy is a base of its own: writing it leaves the source alone.
    ASSERT_TRUE(target.exec(QStringLiteral("DELETE FROM t")).ok());
    // Rowid order is insertion order (b, A, c), so the source still has all three rows after the
    // target's rows were deleted.
    EXPECT_EQ(column(source, QStringLiteral("SELECT a FROM t ORDER BY rowid")),
              (QStringList{QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("c")}));
}
