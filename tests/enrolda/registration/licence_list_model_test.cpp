// The licence list: a window of the base in name order around the current
// licence, which a click moves.
#include "enrolda/registration/licence_base.h"
#include "enrolda/registration/licence_list_model.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

using enrolda::LicenceBase;
using enrolda::LicenceListModel;

// Rows the list shows when the current licence has a full kBefore rows above it and kAfter rows
// below it.
constexpr int kWindow = LicenceListModel::kBefore + 1 + LicenceListModel::kAfter;

// Each test builds its own base in a fresh temporary directory, so no data is shared between
// tests.
class LicenceListModelTest : public ::testing::Test {
protected:
    // `count` licences written straight into a new base, in reverse name
    // order so that name order differs from row order: "NOM 0000" ... with
    // the licence number "L" + the same digits; `same` more rows named
    // "NOM 0050" after them.
    LicenceBase make(int count, int same = 0)
    {
        {
            // Scoped so this first LicenceBase is destroyed before the direct SQLite connection
            // below writes to the same file.
            auto created = LicenceBase::open(dir_.path());
            EXPECT_TRUE(created.ok());
        }
        const QString name = QStringLiteral("licence-list-test");
        {
            // A named connection, so removeDatabase can drop it once `db` has gone out of scope at
            // the end of the block.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(dir_.filePath(QStringLiteral("fichcbt.mdb")));
            EXPECT_TRUE(db.open());
            // One transaction holds all the inserts; make(300) commits once instead of 300 times.
            db.transaction();
            auto insert = [&db](const QString& code, const QString& nom) {
                QSqlQuery q(db);
                q.prepare(QStringLiteral("INSERT INTO Fichcbt (CodeOlympique, Nom, DATENAIS) VALUES (?, ?, ?)"));
                q.addBindValue(code);
                q.addBindValue(nom);
                q.addBindValue(QStringLiteral("2001-02-03"));
                EXPECT_TRUE(q.exec());
            };
            // Zero-padded to four digits, so string order matches numeric order; NOM 0299 goes in
            // first, so row order runs opposite to name order.
            for (int i = count - 1; i >= 0; --i)
                insert(QStringLiteral("L%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("NOM %1").arg(i, 4, 10, QLatin1Char('0')));
            // With make(100, 3), "NOM 0050" names four licences: L0050 plus S0, S1 and S2.
            for (int i = 0; i < same; ++i)
                insert(QStringLiteral("S%1").arg(i), QStringLiteral("NOM 0050"));
            db.commit();
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        // Reopened only after the raw connection is removed, so the base reads the rows written
        // above.
        auto opened = LicenceBase::open(dir_.path());
        EXPECT_TRUE(opened.ok());
        return std::move(opened).value();
    }

    // data() with no role reads the display text, which is the text the user sees.
    static QString cell(const LicenceListModel& model, int row, int column)
    {
        return model.index(row, column).data().toString();
    }

    // The directory holds the base file and is removed when the fixture is destroyed.
    QTemporaryDir dir_;
};

TEST_F(LicenceListModelTest, AWindowOfNamesAroundTheCurrentLicence)
{
    struct Case {
        const char* name;
        const char* typed;
        int rows;
        int currentRow;
        const char* first;
    };
    // 300 licences: the window is cut at either end of the base.
    const Case cases[] = {
        {"first licence", "", LicenceListModel::kAfter + 1, 0, "NOM 0000"},
        {"middle", "NOM 0150", kWindow, LicenceListModel::kBefore, "NOM 0130"},
        {"near the start", "NOM 0005", kWindow - LicenceListModel::kBefore + 5, 5, "NOM 0000"},
        {"near the end", "NOM 0295", LicenceListModel::kBefore + 5, LicenceListModel::kBefore, "NOM 0275"},
        {"past the last name", "ZZZ", kWindow, -1, "NOM 0000"},
    };
    // In the "middle" case, 0150 minus kBefore must give 0130. In "near the end", the window
    // 0275..0299 has kBefore rows above the current one but only four below it.
    LicenceBase base = make(300);
    LicenceListModel model;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Moves the base's current licence; setBase then rebuilds the window around it, so it runs
        // for every case.
        ASSERT_TRUE(base.findNameAtOrAfter(QString::fromLatin1(c.typed)).ok());
        ASSERT_TRUE(model.setBase(&base).ok());
        EXPECT_EQ(model.rowCount(), c.rows);
        EXPECT_EQ(model.currentRow(), c.currentRow);
        EXPECT_EQ(cell(model, 0, LicenceListModel::Nom), QString::fromLatin1(c.first));
        // Names must rise strictly down the window, which proves the list follows name order and
        // not row order.
        for (int row = 1; row < model.rowCount(); ++row)
            ASSERT_LT(cell(model, row - 1, LicenceListModel::Nom), cell(model, row, LicenceListModel::Nom));
        // Skipped for the empty entry and for the "ZZZ" case, where the current row is -1.
        if (c.currentRow >= 0 && *c.typed) {
            EXPECT_EQ(cell(model, c.currentRow, LicenceListModel::Nom), QString::fromLatin1(c.typed));
        }
    }
    // After the loop the "ZZZ" window is loaded, so row 0 is NOM 0000, with its stored 2001-02-03
    // shown day first.
    EXPECT_EQ(cell(model, 0, LicenceListModel::Date), "03/02/2001");
    EXPECT_EQ(cell(model, 0, LicenceListModel::OlymCode), "L0000");
}

TEST_F(LicenceListModelTest, AClickChoosesOneOfSeveralLicencesOfOneName)
{
    LicenceBase base = make(100, 3);
    LicenceListModel model;
    ASSERT_TRUE(base.findName(QStringLiteral("NOM 0050")).ok());
    ASSERT_TRUE(model.setBase(&base).ok());
    // findName stands on the first of the four "NOM 0050" rows, with kBefore names above it.
    const int first = model.currentRow();
    ASSERT_EQ(first, LicenceListModel::kBefore);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(cell(model, first + k, LicenceListModel::Nom), "NOM 0050");

    // A click moves the base's current licence to the record of that row, not only the model's
    // highlighted row.
    ASSERT_TRUE(model.select(first + 2).ok());
    EXPECT_EQ(model.currentRow(), first + 2);
    ASSERT_TRUE(base.current().has_value());
    EXPECT_EQ(base.current()->CodeOlympique, cell(model, first + 2, LicenceListModel::OlymCode));
    EXPECT_FALSE(base.noMatch());

    // Read again around the chosen one, the list still stands on it.
    ASSERT_TRUE(model.follow().ok());
    EXPECT_EQ(cell(model, model.currentRow(), LicenceListModel::OlymCode), base.current()->CodeOlympique);
    // rowCount is one past the last row, so select must refuse it.
    EXPECT_FALSE(model.select(model.rowCount()).ok());
}

TEST_F(LicenceListModelTest, WithoutABaseTheListIsEmpty)
{
    LicenceBase base = make(3);
    LicenceListModel model;
    ASSERT_TRUE(model.setBase(&base).ok());
    // Three licences are fewer than a full window, so every one is shown.
    EXPECT_EQ(model.rowCount(), 3);
    ASSERT_TRUE(model.setBase(nullptr).ok());
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.currentRow(), -1);
    EXPECT_EQ(model.headerData(LicenceListModel::OlymCode, Qt::Horizontal).toString(), "Olym. Code");
}

}  // namespace
