// Technique statistics on a mat as README sets them up, both PCs on the
// settings Tableau ships. A table PC that ticks "Statistiques" before
// STAT.mdb is there is told so and how to make it, and the box stays
// ticked until the file is made from the shipped technique list and named
// by FICHIERSTAT. With the file, the board's rows of a fight are that
// fight's only, and the technique PC ("Entrée des Techniques") gives a
// technique to the row selected, in either grid, which stays selected
// through the window's refreshes.

#include "platform/database.h"
#include "platform/profile_file.h"
#include "tableau/bracket/windows/bracket_window.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/frame/windows/parameters_window.h"
#include "tableau/scoreboard/windows/scoreboard_window.h"
#include "tableau/statistics/windows/technique_window.h"
#include "tests/support/query_rows.h"
#include "tests/support/wait_until.h"
#include "tests/tableau/bracket/bracket_draw_files.h"
#include "tests/tableau/statistics/readme_stat_file.h"
#include "tests/tableau/screen_picture.h"
#include "tests/tableau/shipped_mat.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace statistics_mat_test {

using platform::MessageAnswer;
using tableau::ParametersModel;

// Name, point, technique (or code) and fight of every row, as stored.
QStringList storedRows(const QString& path)
{
    auto db = platform::Database::open(path, platform::Database::Mode::OpenExisting);
    EXPECT_TRUE(db.ok());
    if (!db.ok())
        return {};
    return query_rows::joined(db.value(),
                              QStringLiteral("SELECT trim(Nom), point, nmouvement, tour FROM DONNEES ORDER BY rowid"));
}

class StatisticsMatTest : public ::testing::TestWithParam<int> {
protected:
    struct Pc : tableau_test::ShippedTableau {
        void writeWeights()
        {
            test_files::write(folders.system() + QStringLiteral("catpoids.dbf"),
                              test_dbf::table(test_dbf::kCatpoidsFields, {{"M", "S", "1", "-60", "4", "00"},
                                                                          {"M", "S", "2", "-66", "4", "00"}}));
        }
        // README's set-up: the folder of STAT.mdb in [FICHIER] of Tableau.ini.
        void nameStatFolder(const QString& folder)
        {
            ASSERT_TRUE(platform::ProfileFile::writeString(folders.iniPath(), QStringLiteral("FICHIER"),
                                                           QStringLiteral("FICHIERSTAT"), folder)
                            .ok());
        }
        // The parameters window opened and closed, `fill` clicking in it.
        void parameters(const std::function<void(tableau::ParametersWindow&)>& fill)
        {
            dialogs.driveWindow([fill](QDialog& shown) {
                fill(dynamic_cast<tableau::ParametersWindow&>(shown));
                shown.reject();
            });
            choose(tableau::Menu::param);
        }
    };

    void SetUp() override
    {
        language = GetParam();
        table.writeWeights();
        test_files::write(table.competition(QStringLiteral("MS1.TIV")), bracket_files::bracketOfEight());
    }

    void TearDown() override
    {
        techniquePc.reset();
        table.program.reset();
    }

    QString statFile() const { return table.competition(QStringLiteral("STAT.mdb")); }

    // The message shown last, and whether it names `words`.
    static ::testing::AssertionResult saysAll(const QList<platform::MessageRequest>& messages, const QStringList& words)
    {
        if (messages.isEmpty())
            return ::testing::AssertionFailure() << "nothing was said";
        const QString text = messages.last().text;
        for (const QString& w : words) {
            if (!text.contains(w))
                return ::testing::AssertionFailure() << "\"" << text.toStdString() << "\" lacks " << w.toStdString();
        }
        return ::testing::AssertionSuccess();
    }

    int language = 0;
    Pc table;
    std::optional<Pc> techniquePc;
};

TEST_P(StatisticsMatTest, StatisticsTickedWithoutTheirFileAreToldHowToMakeIt)
{
    // The table PC's first start ticks "Statistiques" (which ticks the fight
    // clock): no STAT.mdb is named, and closing the window says so and how
    // to make it.
    table.dialogs.answerMessage(MessageAnswer::Ok);
    table.firstStart(language, [](tableau::ParametersWindow& w) { w.Check1(ParametersModel::Statistiques)->click(); });
    EXPECT_EQ(table.dialogs.pending(), 0) << "statistics without their file are told";
    ASSERT_EQ(table.dialogs.messages().size(), 1);
    const QString statistics = language == 0 ? QStringLiteral("Statistiques") : QStringLiteral("Statistics");
    EXPECT_TRUE(saysAll(table.dialogs.messages(),
                        {statistics, QStringLiteral("STAT.mdb"), QStringLiteral("FICHIERSTAT="),
                         QStringLiteral("[FICHIER]"), QStringLiteral("DONNEES"), QStringLiteral("README"),
                         QDir::toNativeSeparators(table.folders.iniPath())}));
    EXPECT_FALSE(table.state.settings.gStatistique);
    EXPECT_TRUE(table.state.settings.gChrono);
    screen_picture::keepWithMessage(table.mainWindow(), table.dialogs.messages().last(),
                                    QStringLiteral("statistics-without-their-file"), language);

    // "Entrée des Techniques" ticked too is taken back, and that is said:
    // a click on a fight opens the board on this PC.
    table.dialogs.answerMessage(MessageAnswer::Ok);  // technique entry unticked
    table.dialogs.answerMessage(MessageAnswer::Ok);  // still no file
    table.parameters([](tableau::ParametersWindow& w) { w.Check1(ParametersModel::EntreeTechniques)->click(); });
    EXPECT_EQ(table.dialogs.pending(), 0);
    ASSERT_EQ(table.dialogs.messages().size(), 3);
    const QString technique = language == 0 ? QStringLiteral("Entrée des Techniques") : QStringLiteral("Technique entry");
    EXPECT_TRUE(saysAll(table.dialogs.messages().mid(0, 2), {technique, language == 0 ? QStringLiteral("Chronomêtre")
                                                                                       : QStringLiteral("Fight clock")}));
    EXPECT_FALSE(table.state.settings.gStatTechnique);
    screen_picture::keepWithMessage(table.mainWindow(), table.dialogs.messages()[1],
                                    QStringLiteral("technique-entry-unticked"), language);

    // Made as README says and named in the settings, the file is taken when
    // the parameters close again: nothing more is said.
    readme_stat_file::make(statFile());
    table.nameStatFolder(table.folders.competition());
    table.parameters([](tableau::ParametersWindow& w) { EXPECT_TRUE(w.Check1(ParametersModel::Statistiques)->isChecked()); });
    EXPECT_EQ(table.dialogs.messages().size(), 3);
    EXPECT_TRUE(table.state.settings.gStatistique);
}

TEST_P(StatisticsMatTest, TechniquesGoToTheRowSelectedAndOnlyTheFightsRowsAreWritten)
{
    // The file made and named as README says before the table PC first
    // starts and ticks "Statistiques": nothing is said.
    readme_stat_file::make(statFile());
    table.nameStatFolder(table.folders.competition());
    table.firstStart(language, [](tableau::ParametersWindow& w) { w.Check1(ParametersModel::Statistiques)->click(); });
    EXPECT_TRUE(table.dialogs.messages().isEmpty());
    ASSERT_TRUE(table.state.settings.gStatistique);
    ASSERT_TRUE(table.state.settings.gChrono);

    // A fight on the board: the coloured DURAND scores a waza-ari, the white
    // PETIT a yuko and an ippon and is validated.
    table.chooseClass(1, false);
    table.dialogs.driveWindow([&](QDialog& shown) {
        auto& board = dynamic_cast<tableau::ScoreboardWindow&>(shown);
        QTest::keyClick(&board, Qt::Key_Space);
        table.clock.advance(20'000);
        QTest::keyClick(&board, Qt::Key_W, Qt::ShiftModifier);
        table.clock.advance(10'000);
        QTest::keyClick(&board, Qt::Key_Y, Qt::ControlModifier);
        table.clock.advance(10'000);
        QTest::keyClick(&board, Qt::Key_I, Qt::ControlModifier);
        QTest::keyClick(&board, Qt::Key_V, Qt::ControlModifier);
    });
    QTest::mouseClick(table.mainWindow().Etiquette1(0), Qt::LeftButton);
    EXPECT_EQ(table.dialogs.pending(), 0);
    // The fight's rows, all filed under its node (2), and no other.
    const QStringList fought = {"DURAND LUC|Waza|0|2", "PETIT MARC|Yuko|0|2", "PETIT MARC|Ippon|0|2",
                                "PETIT MARC|Vainq|103|2"};
    EXPECT_EQ(storedRows(statFile()), fought);

    // The technique PC of the mat, on the same folder, ticks "Entrée des
    // Techniques"; the file is there: nothing is said.
    techniquePc.emplace();
    techniquePc->writeWeights();
    techniquePc->nameStatFolder(table.folders.competition());
    techniquePc->firstStart(language, [](tableau::ParametersWindow& w) {
        w.Check1(ParametersModel::EntreeTechniques)->click();
    });
    EXPECT_TRUE(techniquePc->dialogs.messages().isEmpty());
    ASSERT_TRUE(techniquePc->state.settings.gStatTechnique);
    ASSERT_FALSE(techniquePc->state.settings.gChrono);
    techniquePc->state.classe.gDossierCategorie = table.folders.competition() + QLatin1Char('/');
    techniquePc->chooseClass(1, false);

    techniquePc->dialogs.driveWindow([&](QDialog& shown) {
        auto& w = dynamic_cast<tableau::TechniqueWindow&>(shown);
        QTableWidget* loser = w.DBGrid1(0);
        QTableWidget* winner = w.DBGrid1(1);
        ASSERT_EQ(loser->rowCount(), 1);
        ASSERT_EQ(winner->rowCount(), 3);
        // The stat file's classes: Te waza, Koshi waza, Ashi waza ...
        const auto pick = [&w](int classe, const char* name) {
            w.List1()->setCurrentRow(classe);
            const QList<QListWidgetItem*> found = w.List2()->findItems(QString::fromUtf8(name), Qt::MatchExactly);
            EXPECT_EQ(found.size(), 1) << name;
            return found.isEmpty() ? nullptr : found.first();
        };
        const auto clickTechnique = [&w](QListWidgetItem* item) {
            ASSERT_NE(item, nullptr);
            QTest::mouseClick(w.List2()->viewport(), Qt::LeftButton, Qt::NoModifier,
                              w.List2()->visualItemRect(item).center());
        };
        const auto clickRow = [](QTableWidget* grid, int row) {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                              grid->visualRect(grid->model()->index(row, 0)).center());
        };

        // "Ne pas Rafraichir", the winner's ippon row selected, a technique
        // clicked without Shift: it goes onto that row, once.
        w.Check1()->click();
        clickRow(winner, 1);
        EXPECT_EQ(winner->item(1, 1)->text(), QStringLiteral("Ippon"));
        clickTechnique(pick(2, "Uchi mata"));
        EXPECT_EQ(winner->item(1, 2)->text(), QStringLiteral("Uchi mata"));
        EXPECT_EQ(loser->item(0, 2)->text(), QString()) << "nothing on the loser's row";
        EXPECT_TRUE(loser->selectedItems().isEmpty()) << "one row selected, the winner's";
        screen_picture::keep(w, QStringLiteral("technique-on-the-row-selected"), language);

        // Refreshed again: the winner's yuko row selected stays so through
        // the refreshes, and takes the next technique.
        w.Check1()->click();
        clickRow(winner, 0);
        QElapsedTimer refreshes;
        refreshes.start();
        EXPECT_TRUE(wait_until::holds([&] { return refreshes.elapsed() > 2600; }));
        ASSERT_FALSE(winner->selectedItems().isEmpty());
        EXPECT_EQ(winner->selectedItems().first()->row(), 0) << "the selection stays where the operator put it";
        EXPECT_EQ(winner->item(0, 1)->text(), QStringLiteral("Yuko"));
        clickTechnique(pick(0, "Seoi nage"));
        EXPECT_EQ(winner->item(0, 2)->text(), QStringLiteral("Seoi nage"));

        // The loser's row selected: Enter puts the technique there.
        clickRow(loser, 0);
        EXPECT_TRUE(winner->selectedItems().isEmpty());
        w.List2()->setCurrentItem(pick(2, "O soto gari"));
        QTest::keyClick(w.List2(), Qt::Key_Return);
        EXPECT_EQ(loser->item(0, 2)->text(), QStringLiteral("O soto gari"));
        shown.reject();
    });
    QTest::mouseClick(techniquePc->mainWindow().Etiquette1(0), Qt::LeftButton);
    EXPECT_EQ(techniquePc->dialogs.pending(), 0);
    EXPECT_TRUE(techniquePc->dialogs.messages().isEmpty());
    EXPECT_EQ(storedRows(statFile()), (QStringList{"DURAND LUC|Waza|20|2", "PETIT MARC|Yuko|1|2",
                                                    "PETIT MARC|Ippon|23|2", "PETIT MARC|Vainq|103|2"}));
}

INSTANTIATE_TEST_SUITE_P(Languages, StatisticsMatTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace statistics_mat_test
