// A team class run as a bracket on the mat table, Tableau on its shipped
// settings with the fight clock and "Equipe" ticked: while the score sheet
// of MARSEILLE - BORDEAUX is open, another file is put in the place of its
// team database (MS8EQ.mdb), as a copy brought from another PC is. The
// sheet opens the file now at the path anew, as Enrolda does its category
// file: a copy that holds the encounter as the sheet read it takes its
// line-up button and its save; one that holds it otherwise takes nothing,
// and the line-up button and the save say what happened and what to do.
// In French and in English.
//
// In the pool system the team tables live in the pool database, which the
// pool sheet holds open too: a file put in its place takes nothing from
// the sheet, which says to choose the class again.

#include "common/draw_file.h"
#include "tests/tableau/pools/second_pc.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

namespace team_database_replaced_test {

using platform::MessageAnswer;

// Texts of form "frmcomp_equipe", and of the messages ("ERREURS").
constexpr int kNotSaved = 951;
constexpr int kOpenAgain = 9213;
constexpr int kOutOfDate = 10401;
constexpr int kReplaced = 9230;
constexpr int kPoolReplaced = 9232;

// The node of MARSEILLE - BORDEAUX, the first quarter-final.
constexpr int kNode = 16;

class TeamDatabaseReplacedTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        language_ = GetParam();
        second_pc::writeTeamBracket(table);
        table.start(language_, true);
        table.chooseClass(second_pc::kTeams, false);
        ASSERT_TRUE(table.state.teamEncounters());
        table.choose(tableau::Menu::finale);
    }

    QString said(const char* form, int number, const QStringList& args = {}) const
    {
        return team_day::shippedText(form, number, language_, args);
    }

    QString teamDatabase() const { return table.competition("MS8EQ.mdb"); }

    // Another file put in the team database's place under its name: a copy
    // of it, changed by `change` first, renamed over it as a program that
    // knows nothing of the file in use does.
    void replaceTeamDatabase(const std::function<void(platform::Database&)>& change = {})
    {
        const QString copy = teamDatabase() + QStringLiteral(".copy");
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(teamDatabase(), copy));
        if (change) {
            auto db = platform::Database::open(copy, platform::Database::Mode::OpenExisting);
            ASSERT_TRUE(db.ok()) << db.error().message.toStdString();
            change(db.value());
        }
        ASSERT_EQ(std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(teamDatabase()).constData()), 0);
    }

    // Bouts `first` to `last` typed won by MARSEILLE, "1000" against "0000".
    static void typeWon(tableau::EncounterSheetWindow& sheet, int first, int last)
    {
        second_pc::typeBouts(sheet, QString(first - 1, QLatin1Char('-')) + QString(last - first + 1, QLatin1Char('1')));
    }

    // The name the node of the encounter holds.
    QString node() const
    {
        auto draw = common::DrawFile::open(table.competition("MS8.tiv"), common::DrawFile::Mode::ReadOnly);
        EXPECT_TRUE(draw.ok());
        if (!draw.ok())
            return {};
        auto read = draw.value()->read(kNode);
        return read.ok() ? read.value().record.Nom.trimmed() : QStringLiteral("?");
    }

    // A score of MARSEILLE's fighter of bout `bout` in the team database
    // at the path.
    QString storedScore(int bout) const
    {
        return pool_test::value(teamDatabase(), QStringLiteral("SELECT Score1 FROM Combattants1 WHERE Nom = ?"),
                                {team_day::fighterName(team_day::kMarseille, bout)})
            .toString();
    }

    int language_ = 0;
    tableau_test::ShippedTableau table;
};

// A copy of the file as it stands: the line-up button shows the line-up of
// the file at the path, and the save goes into it, the encounter decided
// and handed on to the bracket.
TEST_P(TeamDatabaseReplacedTest, ACopyHoldingTheEncounterAsReadTakesTheLineUpAndTheSave)
{
    platform::ScriptedDialogs& dialogs = table.dialogs;
    second_pc::lineUpBothClubs(dialogs);
    QStringList linedUp;
    dialogs.driveWindow([&](QDialog& shown) {
        auto& sheet = dynamic_cast<tableau::EncounterSheetWindow&>(shown);
        typeWon(sheet, 1, 1);
        replaceTeamDatabase();
        dialogs.driveWindow([&](QDialog& window) {
            auto& lineUp = dynamic_cast<tableau::TeamLineUpWindow&>(window);
            for (int row = 0; row < lineUp.DBGrid1()->rowCount(); ++row)
                linedUp << lineUp.DBGrid1()->item(row, 0)->text().trimmed() + QLatin1Char(':')
                               + lineUp.DBGrid1()->item(row, 2)->text().trimmed();
            lineUp.Command1()->click();
        });
        sheet.Command2(0)->click();
        typeWon(sheet, 2, 4);
        dialogs.answerMessage(MessageAnswer::Yes);  // "Sauvegarder: "
        sheet.Label1(0)->clicked();
    });
    QTest::mouseClick(table.mainWindow().Etiquette1(0), Qt::LeftButton);
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_TRUE(linedUp.contains(team_day::fighterName(team_day::kMarseille, 1) + QStringLiteral(":1")))
        << linedUp.join(u' ').toStdString();
    EXPECT_EQ(storedScore(1), QStringLiteral("1000"));
    EXPECT_EQ(storedScore(4), QStringLiteral("1000"));
    EXPECT_EQ(storedScore(5), QString()) << "a bout not fought: no result";
    EXPECT_EQ(node(), team_day::kMarseille);
}

// A copy in which BORDEAUX's fighter of bout 1 is no longer lined up: the
// line-up button and the save refuse, naming the file replaced and saying
// to open the encounter again; the file put in its place keeps what it
// holds, and the bracket nothing.
TEST_P(TeamDatabaseReplacedTest, AFileHoldingTheEncounterOtherwiseTakesNothingAndTheSheetSaysWhy)
{
    platform::ScriptedDialogs& dialogs = table.dialogs;
    second_pc::lineUpBothClubs(dialogs);
    QStringList told;
    QByteArray replacement;
    const auto keepTold = [&] {
        dialogs.answerMessage([&told](const platform::MessageRequest& request) {
            told << request.text;
            return MessageAnswer::Ok;
        });
    };
    dialogs.driveWindow([&](QDialog& shown) {
        auto& sheet = dynamic_cast<tableau::EncounterSheetWindow&>(shown);
        typeWon(sheet, 1, 4);
        replaceTeamDatabase([](platform::Database& db) {
            ASSERT_TRUE(db.exec(QStringLiteral("UPDATE Combattants1 SET Cat1 = ' ' WHERE Nom = ?"),
                                {team_day::fighterName(team_day::kBordeaux, 1)})
                            .ok());
        });
        replacement = test_files::read(teamDatabase());
        keepTold();
        sheet.Command2(0)->click();
        EXPECT_EQ(sheet.Label1(1)->text().trimmed(), team_day::fighterName(team_day::kMarseille, 1));
        EXPECT_EQ(sheet.Label2(1)->text().trimmed(), team_day::fighterName(team_day::kBordeaux, 1))
            << "the sheet as it was";
        dialogs.answerMessage(MessageAnswer::Yes);  // "Sauvegarder: "
        keepTold();
        sheet.Label1(0)->clicked();
    });
    QTest::mouseClick(table.mainWindow().Etiquette1(0), Qt::LeftButton);
    EXPECT_EQ(dialogs.pending(), 0);
    const QString replaced = said("ERREURS", kReplaced, {QDir::toNativeSeparators(teamDatabase())});
    const QString openAgain = QLatin1Char('\n') + said("frmcomp_equipe", kOpenAgain);
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[0].toStdString(), (said("frmcomp_equipe", kOutOfDate, {replaced}) + openAgain).toStdString());
    EXPECT_EQ(told[1].toStdString(), (said("frmcomp_equipe", kNotSaved, {replaced}) + openAgain).toStdString());
    EXPECT_EQ(dialogs.windows().count(QStringLiteral("tableau::TeamLineUpWindow")), 2) << "none on the sheet";
    EXPECT_TRUE(test_files::sameBytes(test_files::read(teamDatabase()), replacement)) << "nothing written into it";
    EXPECT_TRUE(node().isEmpty());
}

// The team pool of MARSEILLE, BORDEAUX and STRASBOURG: while the sheet of
// 1x2 is open, a copy of the pool database is put in its place. The save
// stores nothing, into either file, and says to choose the class again.
TEST_P(TeamDatabaseReplacedTest, InThePoolSystemTheSaveAsksForTheClassToBeChosenAgain)
{
    tableau_test::ShippedTableau pools;
    ASSERT_NO_FATAL_FAILURE(second_pc::startOnTheTeamPool(pools, language_));
    const QString path = pools.competition("MS8.mdb");
    second_pc::lineUpBothClubs(pools.dialogs);
    QByteArray replacement;
    std::optional<QString> told;
    pools.dialogs.driveWindow([&](QDialog& shown) {
        auto& sheet = dynamic_cast<tableau::EncounterSheetWindow&>(shown);
        typeWon(sheet, 1, 4);
        const QString copy = path + QStringLiteral(".copy");
        ASSERT_TRUE(QFile::copy(path, copy));
        ASSERT_EQ(std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path).constData()), 0);
        replacement = test_files::read(path);
        pools.dialogs.answerMessage(MessageAnswer::Yes);  // "Sauvegarder: "
        pools.dialogs.answerMessage([&told](const platform::MessageRequest& request) {
            told = request.text;
            return MessageAnswer::Ok;
        });
        sheet.Label1(0)->clicked();
    });
    second_pc::chooseBout(pools, 30);
    EXPECT_EQ(pools.dialogs.pending(), 0);
    ASSERT_TRUE(told);
    EXPECT_EQ(told->toStdString(),
              said("frmcomp_equipe", kNotSaved, {said("ERREURS", kPoolReplaced, {QDir::toNativeSeparators(path)})})
                  .toStdString());
    EXPECT_TRUE(test_files::sameBytes(test_files::read(path), replacement)) << "nothing written into it";
    EXPECT_FALSE(pools.pools().sheet().labelRed(30));
}

INSTANTIATE_TEST_SUITE_P(Languages, TeamDatabaseReplacedTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace team_database_replaced_test
