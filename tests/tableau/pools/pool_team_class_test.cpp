// The men seniors' team class in a pool of three clubs, on Tableau's shipped
// settings: the fight clock off, "Equipe" as the operator leaves it at the
// first start (unticked as shipped, or ticked and the clock it ticks
// unticked again). A click on an encounter opens no typed
// entry on its cells, which hold encounter results: it says what a team
// encounter needs (the fight clock and "Equipe", its score sheet), the cells
// take nothing typed and ENREGISTRER does not show; the cells' hint says the
// same. Nothing is written into the pool database. In French and in English.

#include "data/tools/csv_file.h"
#include "platform/manual_clock.h"
#include "platform/ui/qt_dialog_handler.h"
#include "platform/ui/scripted_dialogs.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/frame/windows/parameters_window.h"
#include "tableau/pools/windows/pool_sheet_service.h"
#include "tableau/pools/windows/pool_sheet_view.h"
#include "tableau/tableau_program.h"
#include "tests/common/category_bytes.h"
#include "tests/support/shipped_system_folder.h"
#include "tests/support/test_files.h"
#include "tests/support/window_check.h"
#include "tests/tableau/pools/pool_fixture.h"
#include "tests/tableau/scoreboard/scoreboard_fakes.h"
#include "tests/tableau/tableau_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using platform::MessageAnswer;
using tableau::Menu;

// The shipped weight table's men seniors' team class: the eighth.
constexpr int kTeamItem = 7;
// What a team encounter needs, form "poule".
constexpr int kTeamNeedsSheet = 8410;

const QStringList kClubs = {QStringLiteral("MARSEILLE"), QStringLiteral("BORDEAUX"), QStringLiteral("LYON")};

struct Start {
    const char* name;
    int language;      // 0 French, 1 English
    bool equipe;       // "Equipe Oui/Non" ticked at the first start, the clock unticked
};

// Named by its case in the test's name and in a failure.
void PrintTo(const Start& c, std::ostream* os)
{
    *os << c.name;
}

const Start kStarts[] = {
    {"FrenchAsShipped", 0, false},
    {"EnglishAsShipped", 1, false},
    {"FrenchWithEquipe", 0, true},
    {"EnglishWithEquipe", 1, true},
};

class PoolTeamClassTest : public ::testing::TestWithParam<Start> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(shipped_system_folder::copyInto(folders.system(), shipped_system_folder::tables()));
        ASSERT_TRUE(QFile::copy(QStringLiteral(JUDO_SOURCE_DIR "/tableau/Tableau.ini"), folders.iniPath()));
        const QString competition = folders.competition();
        QList<test_category::CategoryRow> rows;
        for (const QString& club : kClubs) {
            for (int code = 1; code <= 7; ++code) {
                rows << test_category::CategoryRow{{"NOM", (club.left(6) + QStringLiteral(" F%1").arg(code)).toLatin1()},
                                                   {"CLUB", club.toLatin1()}, {"PDS", QByteArray::number(code)},
                                                   {"XTYPE", "Q"}, {"SEXE", "M"}, {"AGE", "S"}};
            }
        }
        test_category::writeCategory(competition + QStringLiteral("/MSEN.DBF"), rows);
        test_files::write(competition + QStringLiteral("/MSen.par"), "COUPE DES CLUBS\r\n15/06/2025 ARRAS\r\n");
        database = competition + QStringLiteral("/MS8.mdb");
        pool_test::writePoolDatabase(database, pool_test::teamPool(kClubs, kTeamItem + 1));

        state = folders.state();
        program = std::make_unique<tableau::TableauProgram>(state, clock, sound);
        dialogs.driveWindow([this](QDialog& shown) {
            auto& parameters = dynamic_cast<tableau::ParametersWindow&>(shown);
            parameters.List1()->setCurrentRow(GetParam().language);
            // "Equipe" ticks the fight clock too; the operator unticks it.
            if (GetParam().equipe) {
                parameters.Check1(tableau::ParametersModel::Equipe)->click();
                parameters.Check1(tableau::ParametersModel::Chrono)->click();
            }
            shown.reject();
        });
        program->start();
        program->mainWindow().show();
        program->mainWindow().askLanguageAtFirstStart();
        ASSERT_EQ(dialogs.pending(), 0);
        ASSERT_FALSE(state.settings.gChrono) << "the fight clock off";
        ASSERT_EQ(state.settings.gModeEquipe, GetParam().equipe);

        state.classe.gDossierCategorie = competition + QLatin1Char('/');
        choose(Menu::P_OK);
        Q_EMIT program->mainWindow().action(Menu::sexe)->menu()->aboutToShow();
        choose(Menu::masc);
        Q_EMIT program->mainWindow().action(Menu::age)->menu()->aboutToShow();
        choose(Menu::sen);
        choose(tableau::poids(kTeamItem));
        ASSERT_EQ(state.classe.gCodeCategorie, QStringLiteral("MS8"));
        ASSERT_TRUE(state.classe.isTeamClass());
        ASSERT_EQ(pools().sheet().poolSize(), 3);
    }

    void TearDown() override { program.reset(); }

    void choose(Menu menu) { program->mainWindow().action(menu)->trigger(); }
    tableau::PoolSheetService& pools()
    {
        return dynamic_cast<tableau::PoolSheetService&>(*program->mainWindow().services().pools);
    }

    // The shipped text of form "poule" in the test's language.
    QString said(int number) const
    {
        auto records = system_folder::readCsvFile(QStringLiteral(JUDO_SOURCE_DIR "/data/sources/langue.csv"));
        for (const system_folder::CsvRecord& r : records.valueOr({})) {
            if (r.fields.size() >= 5 && r.fields[0] == QLatin1String("TABLEAU") && r.fields[1] == QLatin1String("poule")
                && r.fields[2].toInt() == number)
                return r.fields[3 + GetParam().language];
        }
        ADD_FAILURE() << number << " is no shipped text";
        return {};
    }

    tableau_test::TableauFolders folders;
    platform::ScriptedDialogs dialogs;
    platform::ManualClock clock{QDateTime(QDate(2025, 6, 15), QTime(9, 0))};
    scoreboard_test::RecordingSound sound;
    tableau::TableauState state;
    std::unique_ptr<tableau::TableauProgram> program;
    QString database;
};

TEST_P(PoolTeamClassTest, AnEncounterClickedWithoutTheFightClockSaysWhatItNeedsAndItsCellsTakeNoBoutScore)
{
    tableau::PoolSheetView& view = *pools().view();
    EXPECT_EQ(view.Text3(12)->toolTip(), said(kTeamNeedsSheet)) << "the cells' hint";

    QString told;
    dialogs.answerMessage([&told](const platform::MessageRequest& request) {
        told = request.text;
        const std::unique_ptr<QMessageBox> box = platform::QtDialogHandler::makeMessageBox(request);
        window_check::showAtOpeningSize(*box);
        window_check::keepPicture(*box, QStringLiteral("pool-team-click-%1").arg(QLatin1String(GetParam().name)));
        return MessageAnswer::Ok;
    });
    QTest::mouseClick(view.Label3(30), Qt::LeftButton);  // 1x2
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(told, said(kTeamNeedsSheet));
    EXPECT_FALSE(pools().sheet().typedEntryPending());
    EXPECT_FALSE(program->mainWindow().Command9()->isVisible()) << "no ENREGISTRER";
    for (int cell : {12, 21}) {
        EXPECT_TRUE(view.Text3(cell)->isReadOnly()) << cell;
        // As a scanner's speed types: keys with no wait between them.
        view.Text3(cell)->setFocus();
        QTest::keyClicks(view.Text3(cell), QStringLiteral("1000"));
        EXPECT_EQ(view.Text3(cell)->text().trimmed(), QString()) << cell;
    }
    EXPECT_FALSE(pools().sheet().labelRed(30));
    EXPECT_EQ(pool_test::value(database, QStringLiteral("SELECT count(*) FROM Combat")).toInt(), 0);
    EXPECT_EQ(view.Label4(0)->text().trimmed(), QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(Starts, PoolTeamClassTest, ::testing::ValuesIn(kStarts),
                         [](const ::testing::TestParamInfo<Start>& info) { return std::string(info.param.name); });

}  // namespace
