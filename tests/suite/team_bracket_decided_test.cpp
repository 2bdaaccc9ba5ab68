// Two PCs of one mat on the men seniors' team class run as a bracket of six
// clubs, each Tableau as it first starts on its shipped settings with the
// fight clock and "Equipe" ticked, on one competition folder: the table PC
// and a second PC. Encounters are chosen on the bracket and in the
// repechage ladder and typed into the real score sheet.
//
// A quarter-final saved by the table PC with one bout of seven fought
// sends nobody on: the draw file and both PCs' brackets keep its node
// empty, and the save says which bouts are left. The second PC opens it on
// the bout fought and the others empty, fights three more, and the winner
// goes on, as the table PC then shows. A bronze encounter saved two bouts
// to nil, the other club able to level, gives no third place: Enrolda's and
// Imprevo's results give the places decided and say the class is not
// fought to its end; once the second PC has fought it to its decision, the
// third place is its winner's. In French and in English.
//
// A picture of the bronze encounter's save with its bouts left is kept in
// each language in JUDO_WINDOW_SHOTS.

#include "common/draw_file.h"
#include "tableau/repechage/windows/repechage_ladder_window.h"
#include "tests/suite/class_podium.h"
#include "tests/tableau/pools/second_pc.h"
#include "tests/tableau/screen_picture.h"

#include <QAction>
#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>

// Named: the suite's tests are compiled together.
namespace team_bracket_decided_test {

using platform::MessageAnswer;
using tableau::Menu;
using namespace team_day;

constexpr int kBoutsLeft = 10410;  // form frmcomp_equipe
// The node of the first quarter-final, MARSEILLE - BORDEAUX, which the
// last-rounds view shows at label 1.
constexpr int kFirstQuarterFinal = 16;

class TeamBracketDecidedTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        language_ = GetParam();
        second_pc::writeTeamBracket(table);
        table.start(language_, true);
        display.emplace();
        display->startBeside(table, language_, true);
        openLastRounds(table);
        openLastRounds(*display);
    }

    platform::ScriptedDialogs& dialogs() { return display->dialogs; }

    QString said(int number, const QStringList& args = {}) const
    {
        return shippedText("frmcomp_equipe", number, language_, args);
    }

    // The team class opened, as it stands in the files, in the last-rounds
    // view.
    static void openLastRounds(tableau_test::ShippedTableau& pc)
    {
        pc.chooseClass(second_pc::kTeams, false);
        ASSERT_TRUE(pc.state.teamEncounters());
        pc.choose(Menu::finale);
    }

    // The next score sheet: its teams checked, the bouts before typing as
    // `stored` gives them ('1', '2', or ' ' for a bout shown empty), `bouts`
    // typed, closed with "Sauvegarder" answered Yes; what the save then says
    // kept into `told`, and pictured over the sheet as `picture` when one is
    // named.
    void sheet(const QString& team1, const QString& team2, const QString& stored, const QString& bouts,
               std::optional<QString>* told, const QString& picture = {})
    {
        dialogs().driveWindow([=, this](QDialog& shown) {
            auto& s = dynamic_cast<tableau::EncounterSheetWindow&>(shown);
            EXPECT_EQ(s.Label1(0)->text(), team1);
            EXPECT_EQ(s.Label2(0)->text(), team2);
            for (int r = 1; r <= stored.size(); ++r) {
                const QChar bout = stored.at(r - 1);
                const QString left = bout == QLatin1Char('1') ? QStringLiteral("1000") : QStringLiteral("0000");
                const QString right = bout == QLatin1Char('2') ? QStringLiteral("1000") : QStringLiteral("0000");
                EXPECT_EQ(s.Text1(r - 1)->text().trimmed(), bout == QLatin1Char(' ') ? QString() : left) << "bout " << r;
                EXPECT_EQ(s.Text1(r + 6)->text().trimmed(), bout == QLatin1Char(' ') ? QString() : right) << "bout " << r;
            }
            second_pc::typeBouts(s, bouts);
            dialogs().answerMessage(MessageAnswer::Yes);  // "Sauvegarder: "
            if (told != nullptr) {
                dialogs().answerMessage([told, picture, &s, this](const platform::MessageRequest& request) {
                    *told = request.text;
                    if (!picture.isEmpty())
                        screen_picture::keepWithMessage(s, request, picture, language_);
                    return MessageAnswer::Ok;
                });
            }
            s.Label1(0)->clicked();
        });
    }

    // An encounter of the last-rounds view's label `label` on `pc`: both
    // clubs lined up when it was never saved, then its sheet (as `sheet`
    // takes it).
    void encounter(tableau_test::ShippedTableau& pc, int label, bool lineUps, const QString& team1, const QString& team2,
                   const QString& stored, const QString& bouts, std::optional<QString>* told = nullptr)
    {
        if (lineUps)
            second_pc::lineUpBothClubs(dialogs());
        sheet(team1, team2, stored, bouts, told);
        QTest::mouseClick(pc.mainWindow().Etiquette1(label), Qt::LeftButton);
        EXPECT_EQ(dialogs().pending(), 0) << team1.toStdString() << " - " << team2.toStdString();
    }

    // The name draw record `record` holds.
    QString recordName(int record) const
    {
        auto draw = common::DrawFile::open(table.competition("MS8.tiv"), common::DrawFile::Mode::ReadOnly);
        EXPECT_TRUE(draw.ok());
        if (!draw.ok())
            return {};
        auto read = draw.value()->read(record);
        return read.ok() ? read.value().record.Nom.trimmed() : QStringLiteral("?");
    }

    // The places Enrolda's and Imprevo's results give the class; both
    // checked alike.
    QStringList places() const
    {
        const QDate day(2025, 6, 15);
        const QStringList enrolda = class_podium::enroldaPlaces(table.folders.competition(), table.folders.system(),
                                                                QStringLiteral("S"), QStringLiteral("MS8"), day);
        EXPECT_EQ(class_podium::imprevoPlaces(table.folders.competition(), table.folders.system(), QStringLiteral("MS8"), day),
                  enrolda)
            << "Imprevo's results as Enrolda's";
        return enrolda;
    }

    int language_ = 0;
    tableau_test::ShippedTableau table;
    std::optional<second_pc::SecondPc> display;
};

TEST_P(TeamBracketDecidedTest, AnEncounterWithBoutsLeftSendsNobodyOnUntilItIsDecidedOnEitherPc)
{
    // The table PC: MARSEILLE wins bout 1 of the first quarter-final, saved.
    std::optional<QString> told;
    encounter(table, 0, true, kMarseille, kBordeaux, {}, QStringLiteral("1"), &told);
    ASSERT_TRUE(told);
    EXPECT_EQ(told->toStdString(), said(kBoutsLeft, {QStringLiteral("-66, -73, -81, -90, -100, +100")}).toStdString());
    EXPECT_TRUE(recordName(kFirstQuarterFinal).isEmpty()) << "nobody sent on";
    EXPECT_TRUE(table.mainWindow().Etiquette1(1)->text().trimmed().isEmpty());
    openLastRounds(*display);
    EXPECT_TRUE(display->mainWindow().Etiquette1(1)->text().trimmed().isEmpty());

    // The second PC opens it on its bout and the six left empty, and
    // MARSEILLE wins three more: four to nil, three left, decided.
    encounter(*display, 0, false, kMarseille, kBordeaux, QStringLiteral("1      "), QStringLiteral("-111"));
    EXPECT_EQ(recordName(kFirstQuarterFinal), kMarseille);
    EXPECT_EQ(display->mainWindow().Etiquette1(1)->text().trimmed(), kMarseille);
    openLastRounds(table);
    EXPECT_EQ(table.mainWindow().Etiquette1(1)->text().trimmed(), kMarseille);

    // The table PC fights on: LYON, MARSEILLE, NANTES, then NANTES the final.
    encounter(table, 8, true, kStrasbourg, kLyon, {}, QStringLiteral("2222"));
    encounter(table, 1, true, kMarseille, kArras, {}, QStringLiteral("1111"));
    encounter(table, 9, true, kLyon, kNantes, {}, QStringLiteral("2222"));
    table.choose(Menu::finale);
    encounter(table, 3, true, kMarseille, kNantes, {}, QStringLiteral("2222"));

    // The repechage on the table PC: BORDEAUX - LYON saved two bouts to
    // nil, five left; STRASBOURG - JC ARRAS decided, four to nil (bout 4
    // STRASBOURG's by default, JC Arras having no fighter of its weight).
    std::optional<QString> bronzeTold;
    dialogs().driveWindow([&](QDialog& shown) {
        auto& ladder = dynamic_cast<tableau::RepechageLadderWindow&>(shown);
        for (int half : {1, 2}) {
            if (half == 2)
                ladder.Command1()->click();
            for (const int box : {6, 5}) {
                QTest::mouseClick(ladder.Label1(box), Qt::LeftButton);  // a bye
                EXPECT_EQ(dialogs().pending(), 0) << half << " " << box;
            }
            second_pc::lineUpBothClubs(dialogs());
            if (half == 1)
                sheet(kBordeaux, kLyon, {}, QStringLiteral("11"), &bronzeTold, QStringLiteral("team-bronze-bouts-left"));
            else
                sheet(kStrasbourg, kArras, {}, QStringLiteral("111"), nullptr);
            QTest::mouseClick(ladder.Label1(7), Qt::LeftButton);
            EXPECT_EQ(dialogs().pending(), 0) << "bronze " << half;
            // Box 15: the bronze encounter's winner.
            EXPECT_EQ(ladder.Label1(15)->text().trimmed(), half == 1 ? QString() : kStrasbourg) << "bronze " << half;
        }
        ladder.Command4()->click();
    });
    table.choose(Menu::rep);
    EXPECT_EQ(dialogs().pending(), 0);
    ASSERT_TRUE(bronzeTold);
    EXPECT_EQ(bronzeTold->toStdString(),
              said(kBoutsLeft, {QStringLiteral("-73, -81, -90, -100, +100")}).toStdString());
    const common::SkipReasons words;
    EXPECT_EQ(places(), (QStringList{"1 NANTES", "2 MARSEILLE", "3 STRASBOURG", "5 JC ARRAS",
                                     QStringLiteral("(%1)").arg(words.unfinished)}))
        << "no third place from the bronze encounter still to decide";

    // The second PC: the bronze encounter opens on its two bouts; LYON wins
    // the next four, four to two with one left: LYON's.
    openLastRounds(*display);
    dialogs().driveWindow([&](QDialog& shown) {
        auto& ladder = dynamic_cast<tableau::RepechageLadderWindow&>(shown);
        sheet(kBordeaux, kLyon, QStringLiteral("11     "), QStringLiteral("--2222"), nullptr);
        QTest::mouseClick(ladder.Label1(7), Qt::LeftButton);
        EXPECT_EQ(dialogs().pending(), 0);
        EXPECT_EQ(ladder.Label1(15)->text().trimmed(), kLyon) << "the bronze encounter's winner";
        ladder.Command4()->click();
    });
    display->choose(Menu::rep);
    EXPECT_EQ(dialogs().pending(), 0);
    EXPECT_EQ(places(), (QStringList{"1 NANTES", "2 MARSEILLE", "3 LYON", "3 STRASBOURG", "5 BORDEAUX", "5 JC ARRAS"}));
}

INSTANTIATE_TEST_SUITE_P(Languages, TeamBracketDecidedTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace team_bracket_decided_test
