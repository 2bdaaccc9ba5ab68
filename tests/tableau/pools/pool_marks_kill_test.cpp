// The pool marks of the category file when the program saving a pool is
// killed at a random moment: every row of the file is whole (a qualifier's
// marks, a non-retained fighter's, or registration's, never half of two),
// and once Tableau opens the class again every mark is the one the pool
// database ranks; the rows of other fighters keep their bytes.

#include "common/fichier_categorie.h"
#include "common/pool_rows.h"
#include "tableau/pools/pool_recording.h"
#include "tableau/pools/pool_sheet.h"
#include "tests/common/category_bytes.h"
#include "tests/support/dbf_rows.h"
#include "tests/support/killed_writer.h"
#include "tests/tableau/pools/pool_fixture.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pool_marks_kill {

using namespace tableau;
using test_category::CategoryRow;

// Kills a program that keeps saving pool bouts, then checks the category file it was writing. The
// fixture writes MSEN.DBF with pool 1's three registered fighters and a namesake from another
// class, and writes MS3.mdb with their pool and its fought bouts. The parent test has
// killWriterAtRandom run the disabled child test, which saves bouts through
// Enregistre_Combat_Poule, and kill it. Its callback checks each pool row against the whole states
// built by qualified, notRetained and registered. It then opens the class with PoolSheet and
// checks the marks against the ranks the database holds, while the folder reaches the child only
// through the environment variable named here.
constexpr char kFolderVariable[] = "JUDO_POOL_KILL_FOLDER";

// The pool's three fighters, each with the departement registration gave
// him, and a fighter of another class bearing one of their names.
const QStringList kNames = {"ARNAUD Leo", "BLANC Yves", "CARON Noel"};
// Indexed like kNames: entry k is fighter k's departement, which registration writes and
// notRetained and registered expect back.
const QStringList kDeps = {"75", "13", "33"};

// Builds the rows in the order the checks read them: rows 0 to 2 are the pool's fighters, carrying
// the marks registered(k) expects (no GROUPE, PI 3, PN 2, XTYPE Q), and the last row belongs to
// the other class.
QList<CategoryRow> registration()
{
    QList<CategoryRow> rows;
    for (qsizetype k = 0; k < kNames.size(); ++k) {
        rows.append({{"PDS", " 3"}, {"DEP", kDeps[k].toLatin1()}, {"IR", "IDF"}, {"NOM", kNames[k].toLatin1()},
                     {"PI", "3"}, {"PN", "2"}, {"XTYPE", "Q"}, {"AGE", "S"}, {"SEXE", "M"}, {"NPOIDS", "-73"}});
    }
    // Same name as the second fighter but PDS 4 and weight -81, so the checks that rows.last()
    // stays byte for byte equal catch a write landing on a namesake outside the class.
    rows.append({{"PDS", " 4"}, {"DEP", "92"}, {"IR", "IDF"}, {"NOM", "BLANC Yves"}, {"PI", "1"}, {"PN", "0"},
                 {"XTYPE", "Q"}, {"AGE", "S"}, {"SEXE", "M"}, {"NPOIDS", "-81"}});
    return rows;
}

// What the marks make of a fighter's row: GROUPE, DEP, PI, PN and XTYPE.
struct Marks {
    QString groupe, dep, pi, pn, xtype;
    bool operator==(const Marks&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Marks& m)
{
    return os << '"' << m.groupe.toStdString() << "\" \"" << m.dep.toStdString() << "\" \"" << m.pi.toStdString()
              << "\" \"" << m.pn.toStdString() << "\" \"" << m.xtype.toStdString() << '"';
}

// A qualifier's marks do not depend on who he is: qualified(2) gives "S" "P1" "2" "0" "Q",
// whichever fighter holds rank 2.
Marks qualified(int rank)
{
    return {QStringLiteral("S"), QStringLiteral("P1"), QString::number(rank), QStringLiteral("0"), QStringLiteral("Q")};
}

Marks notRetained(int fighter)
{
    return {QString(), kDeps[fighter], QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("R")};
}

Marks registered(int fighter)
{
    return {QString(), kDeps[fighter], QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("Q")};
}

// Picks the five columns by their Fichier_Categorie index and trims them, so padding in the
// fixed-width DBF fields never counts; an index past the end of a short row reads as an empty
// mark.
Marks marksOf(const QStringList& row)
{
    namespace Fc = common::Fichier_Categorie;
    return {row.value(Fc::GROUPE).trimmed(), row.value(Fc::DEP).trimmed(), row.value(Fc::PI).trimmed(),
            row.value(Fc::PN).trimmed(), row.value(Fc::XTYPE).trimmed()};
}

// The saves the writer makes in turn: each bout of the pool won by one
// fighter, then by the other, so that the ranking goes through every order,
// level places included.
constexpr std::pair<int, int> kBouts[] = {{1, 2}, {2, 3}, {1, 3}};

// The DISABLED_ prefix keeps gtest from running this with the other tests; killWriterAtRandom
// below launches it by name. It loops until test_support::stillWriting ends the loop, so it is
// meant to be killed in the middle of a save.
TEST(PoolMarksKillChild, DISABLED_SavesThePoolOverAndOver)
{
    const QDir folder(qEnvironmentVariable(kFolderVariable));
    auto opened = platform::Database::open(folder.filePath(QStringLiteral("MS3.mdb")),
                                           platform::Database::Mode::OpenExisting);
    ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
    RankingTarget target;
    target.folder = folder.path() + QLatin1Char('/');
    target.codeCategorie = QStringLiteral("MS3");
    const auto start = std::chrono::steady_clock::now();
    test_support::announceWriting();
    for (int save = 0; test_support::stillWriting(start); ++save) {
        // The winner flips every three saves, so the cycle is six saves long. Saves 0 to 2 play
        // 1x2, 2x3 and 1x3, each won by the second place, and saves 3 to 5 play the same bouts won
        // by the first. For example, save 4 takes kBouts[1] = {2, 3} and firstWins is true, so
        // BLANC beats CARON.
        const auto [a, b] = kBouts[save % 3];
        const bool firstWins = (save / 3) % 2 == 1;
        PoolBoutToSave bout;
        bout.pool = 1;
        bout.place1 = a;
        bout.place2 = b;
        bout.nom1 = kNames[a - 1];
        bout.nom2 = kNames[b - 1];
        bout.cell1 = firstWins ? QStringLiteral("1000") : QStringLiteral("0000");
        bout.cell2 = firstWins ? QStringLiteral("0000") : QStringLiteral("1000");
        auto saved = Enregistre_Combat_Poule(opened.value(), bout, target);
        ASSERT_TRUE(saved.ok()) << saved.error().message.toStdString();
        ASSERT_TRUE(saved.value().categoryFile.ok()) << saved.value().categoryFile.error().message.toStdString();
        test_support::roundWritten();
    }
}

class PoolMarksKillTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        test_category::writeCategory(category(), registration());
        QList<pool_test::Fighter> fighters;
        for (const QString& nom : kNames) {
            // The pool is "1" and place and rank are both k+1, so ARNAUD starts ranked 1, BLANC 2
            // and CARON 3.
            pool_test::Fighter f{QStringLiteral("1"), QString::number(fighters.size() + 1), nom};
            f.classement = QString::number(fighters.size() + 1);
            fighters.append(f);
        }
        pool_test::writePoolDatabase(database(), fighters, pool_test::foughtBouts(QStringLiteral("1"), 3));
        state_.classe.gCodeCategorie = QStringLiteral("MS3");
        state_.classe.gDossierCategorie = dir_.path() + QLatin1Char('/');
        state_.run.gModifAutorisee = true;
    }

    QString category() const { return dir_.filePath(QStringLiteral("MSEN.DBF")); }
    QString database() const { return dir_.filePath(QStringLiteral("MS3.mdb")); }

    // The ranks the pool database holds, by place.
    QList<std::optional<int>> ranks()
    {
        QList<std::optional<int>> ranks;
        auto db = platform::Database::open(database(), platform::Database::Mode::OpenExisting);
        EXPECT_TRUE(db.ok());
        // When the open fails the list comes back empty, and the caller's size check of 3 then
        // reports it.
        if (!db.ok())
            return ranks;
        auto rows = common::Base_Categorie::readPoule(db.value(), QStringLiteral("1"));
        EXPECT_TRUE(rows.ok());
        for (const common::Base_Categorie::PouleRow& row : rows.valueOr({}))
            ranks.append(row.rank());
        return ranks;
    }

    QTemporaryDir dir_;
    TableauState state_;
    MainWindowFrames frames_;
};

TEST_F(PoolMarksKillTest, ASaveKilledAtRandomLeavesWholeRowsAndOpeningTheClassMarksThemAsThePoolRanks)
{
    const QList<QStringList> before = test_support::dbfRows(category());
    test_support::killWriterAtRandom(
        QStringLiteral("PoolMarksKillChild.DISABLED_SavesThePoolOverAndOver"),
        {{QString::fromLatin1(kFolderVariable), dir_.path()}}, 100, std::chrono::milliseconds(60), [&](int) {
            QList<QStringList> rows = test_support::dbfRows(category());
            ASSERT_EQ(rows.size(), before.size());
            for (int k = 0; k < 3; ++k) {
                const Marks now = marksOf(rows[k]);
                // Any of the four states passes, and a qualifier may hold rank 1 or 2 whoever he
                // is; a row with GROUPE S but DEP 75 matches none of them and fails.
                EXPECT_TRUE(now == qualified(1) || now == qualified(2) || now == notRetained(k)
                            || now == registered(k))
                    << kNames[k].toStdString() << "'s row is half written: " << now;
            }
            EXPECT_EQ(rows.last(), before.last()) << "a row of another class was written";

            PoolSheet sheet(state_, frames_);
            const PoolOutcome opened = sheet.Ouvre_Fichier_Poule();
            ASSERT_TRUE(sheet.isOpen());
            // Opening may say nothing or may say something else, but it must never say that the
            // ranks were not written to the category file.
            EXPECT_FALSE(opened && opened->text == PoolText::RanksCategoryNotWritten) << opened->detail.toStdString();
            // Closed before ranks() opens the database on its own.
            sheet.closePoolDatabase();

            const QList<std::optional<int>> ranked = ranks();
            ASSERT_EQ(ranked.size(), 3);
            rows = test_support::dbfRows(category());
            for (int k = 0; k < 3; ++k) {
                // Example: ranks 2, 1, 3 call for qualified(2) on ARNAUD, qualified(1) on BLANC
                // and notRetained(2) on CARON, whose DEP stays 33; a place with no rank counts as
                // not retained.
                const Marks wanted = ranked[k] == 1 || ranked[k] == 2 ? qualified(*ranked[k]) : notRetained(k);
                EXPECT_EQ(marksOf(rows[k]), wanted) << kNames[k].toStdString() << " ranked "
                                                     << (ranked[k] ? QString::number(*ranked[k]) : QStringLiteral("none")).toStdString();
            }
            EXPECT_EQ(rows.last(), before.last()) << "a row of another class was written";
        });
}

}  // namespace pool_marks_kill
