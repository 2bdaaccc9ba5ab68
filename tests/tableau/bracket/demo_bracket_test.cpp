// The demo competition's bracket of 12 (class 1) run as a mat does: opened
// twice (only the first opening may write, the second writes nothing), shown
// on the main window, one result entered through the dialog.

#include "demo/demo_competition.h"

#include "common/catpoids.h"
#include "common/club_table.h"
#include "common/texte_langue.h"
#include "platform/manual_clock.h"
#include "platform/ui/scripted_dialogs.h"
#include "tableau/bracket/bracket_opening.h"
#include "tableau/bracket/windows/bracket_window.h"
#include "tableau/bracket/windows/result_dialog.h"
#include "tableau/frame/windows/main_window.h"
#include "tests/support/shipped_system_folder.h"
#include "tests/tableau/other_parts.h"
#include "tests/tableau/tableau_fixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

class DemoBracketTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The shipped system tables are copied in before the demo competition is generated, so
        // each test starts from a freshly written MS1.TIV in its own folders.
        ASSERT_NO_FATAL_FAILURE(shipped_system_folder::copyInto(folders.system(), shipped_system_folder::tables()));
        // A manual clock fixed at a chosen moment, with the matching date argument, pins the time
        // the generation sees.
        const platform::ManualClock clock(QDateTime(QDate(2024, 3, 16), QTime(9, 30)));
        auto written = demo::DemoCompetition::generate(folders.competition(), folders.system(), 20240316, clock);
        ASSERT_TRUE(written.ok()) << written.error().message.toStdString();
    }

    tableau_test::TableauFolders folders;
};

TEST_F(DemoBracketTest, SecondOpeningWritesNothing)
{
    const QString path = folders.competition() + "/MS1.TIV";
    auto first = tableau::Ouvre_Tableau(folders.competition() + "/", "MS1", false);
    ASSERT_TRUE(first.ok()) << first.error().message.toStdString();
    EXPECT_EQ(first.value().nbCombattants, 12);
    EXPECT_EQ(first.value().titre1, "TOURNOI DE DEMONSTRATION");
    // Releases the file the first opening holds before its bytes are taken as the settled content
    // the second opening must leave alone.
    first.value().file.reset();
    const QByteArray settled = test_files::read(path);
    auto second = tableau::Ouvre_Tableau(folders.competition() + "/", "MS1", false);
    ASSERT_TRUE(second.ok());
    // recordsWritten counts what this opening wrote; the byte comparison below checks the same on
    // disk.
    EXPECT_EQ(second.value().recordsWritten, 0);
    second.value().file.reset();
    EXPECT_EQ(test_files::read(path), settled);
}

TEST_F(DemoBracketTest, AResultOnTheMainWindow)
{
    folders.writeIni("[PARAM]\r\nsystematique=0\r\n");
    tableau::TableauState state = folders.state();
    platform::ScriptedDialogs dialogs;
    tableau_test::OtherParts parts;
    tableau::MainWindow feuille(state);
    // Ownership moves into the main window's services, but the object itself is not moved, so the
    // reference stays valid while feuille lives.
    auto owned = std::make_unique<tableau::BracketWindow>(state, feuille);
    tableau::BracketWindow& bracket = *owned;
    feuille.services().bracket = std::move(owned);
    parts.installIn(feuille);
    feuille.Form_Initialize();
    // Set after Form_Initialize and before Ouvre_Tableau, these choose class MS1 of the
    // competition folder for the opening.
    state.run.gModifAutorisee = true;
    state.classe.gSystemeTableau = true;
    state.classe.gDossierCategorie = folders.competition() + "/";
    state.classe.gCodeCategorie = "MS1";
    state.classe.gPoidsCategorie = "-60";
    bracket.Ouvre_Tableau();
    bracket.Tableau_Click();
    ASSERT_NE(bracket.drawFile(), nullptr);
    EXPECT_TRUE(feuille.windowTitle().startsWith("-60 TOURNOI DE DEMONSTRATION"));

    // The first fight whose two competitors stand in the file: scroll the
    // first-round window to it with the keys and enter the upper one.
    auto named = [&](int n) { return bracket.drawFile()->read(n).value().record.isNamed(); };
    int offset = 0;
    int label = -1;
    // Windows step by 16 from 0 to 112 and each shows labels 0 to 14; label 7 is passed over. A
    // label is taken only when its opponent's record is higher than its own and both records are
    // named, so it is the upper competitor. The label < 0 test in both loops stops at the first
    // match, e.g. window 0, label 0 gives offset 0.
    for (int window = 0; window <= 112 && label < 0; window += 16) {
        for (int k = 0; k < 15 && label < 0; ++k) {
            const auto t = tableau::locateEntry({0, window, 0}, k);
            if (k != 7 && t->opponent > t->record && named(t->record) && named(t->opponent)) {
                offset = window;
                label = k;
            }
        }
    }
    ASSERT_GE(label, 0);
    state.bracket.gRafraichirAutorise = true;
    // Refresh is allowed first, then the scroll value is set and a Down key goes through the
    // bracket's key handler to redraw the labels for that window.
    feuille.Vertical()->setValue(offset);
    bracket.Vertical_KeyUp(Qt::Key_Down);
    ASSERT_FALSE(feuille.Etiquette1(label)->text().trimmed().isEmpty());
    const tableau::LabelWindow window{0, offset, 0};
    // The dialog script is queued before the click that opens the result dialog; it picks
    // competitor 1, types the technique and confirms.
    dialogs.driveWindow([](QDialog& shown) {
        auto& dialog = dynamic_cast<tableau::ResultDialog&>(shown);
        dialog.Label1_MouseDown(1, Qt::LeftButton);
        dialog.Texte3()->setText("O Goshi");
        dialog.Commande1()->click();
    });
    // MouseDown then Click, in the order a real click delivers them.
    bracket.Etiquette1_MouseDown(label, Qt::LeftButton);
    bracket.Etiquette1_Click(label);
    const auto target = tableau::locateEntry(window, label);
    auto node = bracket.drawFile()->read(target->winnerNode);
    ASSERT_TRUE(node.ok());
    EXPECT_EQ(node.value().record.Nom, bracket.drawFile()->read(target->record).value().record.Nom);
    EXPECT_EQ(node.value().record.Score1, "0100");
    // Typed as "O Goshi", the technique is expected stored in lower case.
    EXPECT_EQ(node.value().record.Texte, "o goshi");
    // The winner's node keeps, at the slot for the fight's level, the record of the opponent it
    // beat.
    EXPECT_EQ(node.value().record.Liens[std::size_t(target->level - 1)], target->opponent);
    // Indexed by the fight's level: a level 1 fight expects 17 in Liens[7], level 2 expects 9.
    const qint16 places[] = {0, 17, 9, 7, 5, 2, 1};
    EXPECT_EQ(node.value().record.Liens[7], places[target->level]);
}

}  // namespace
