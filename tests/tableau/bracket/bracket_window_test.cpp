// The bracket on the main window offscreen, as a referee table meets it: a
// class of 70 on two sheets, both views, the keys, both toggles, a tooltip,
// results through the result dialog, the details, and the refresh.

#include "platform/file_watch.h"
#include "platform/manual_clock.h"
#include "platform/ui/scripted_dialogs.h"
#include "tableau/bracket/bracket_labels.h"
#include "tableau/bracket/windows/bracket_window.h"
#include "tableau/bracket/windows/competitor_details_dialog.h"
#include "tableau/bracket/windows/result_dialog.h"
#include "tableau/frame/tableau_settings.h"
#include "tableau/frame/windows/opponent_line.h"
#include "tableau/frame/windows/folder_chooser.h"
#include "tableau/frame/windows/main_window.h"
#include "tests/tableau/bracket/bracket_draw_files.h"
#include "tests/tableau/bracket/bracket_main_window.h"
#include "tests/tableau/tableau_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

using bracket_files::drawBytes;
using bracket_files::Fields;
using bracket_files::handRecord;
using bracket_files::header;
using bracket_files::person;
using bracket_files::recordOf;
using platform::MessageAnswer;
using tableau::Menu;

// A class of 70: slots 1 to 64 on sheet 1 (every pair fought), slots 65 to 70
// on sheet 2 at records 301, 303, .. 311.
std::map<int, Fields> seventy()
{
    std::map<int, Fields> given;
    for (int s = 1; s <= 70; ++s) {
        const int record = s <= 64 ? 2 * s - 1 : 300 + 2 * (s - 64) - 1;
        given[record] = person(QByteArray("COMBATTANT ").append(QByteArray::number(s)).constData(),
                               QByteArray("CLUB ").append(QByteArray::number(s)).constData());
    }
    given[193] = header(" 70");
    Fields mat;
    mat.code = "2";
    given[197] = mat;
    return given;
}

class BracketWindowTest : public tableau_test::BracketMainWindowTest {
protected:
    void SetUp() override { startOnBracketClass(); }

    QString drawPath() const { return folders.competition() + "/MS3.TIV"; }

    void open(const QByteArray& bytes)
    {
        test_files::write(drawPath(), bytes);
        state.classe.gCodeCategorie = "MS3";
        bracket->Ouvre_Tableau();
        bracket->Tableau_Click();
    }

    QString label(int k) const { return feuille->Etiquette1(k)->text(); }

    void click(int k, Qt::MouseButton button = Qt::LeftButton)
    {
        bracket->Etiquette1_MouseDown(k, button);
        bracket->Etiquette1_Click(k);
    }

};

TEST_F(BracketWindowTest, ClassOfSeventyBothSheetsBothViewsAndKeys)
{
    open(drawBytes(seventy(), 492));
    EXPECT_TRUE(feuille->Cadre1()->isVisibleTo(feuille.get()));
    EXPECT_EQ(feuille->Cadre1()->title(), "MS3  Nombre combattant(e)s: 70 Tapis N° 2  ");
    EXPECT_EQ(feuille->windowTitle(), "-73 ");
    EXPECT_TRUE(bracket->Command3()->isVisibleTo(feuille.get()));
    EXPECT_TRUE(feuille->action(Menu::tablplus64)->isVisible());
    EXPECT_EQ(bracket->Timer1()->interval(), 800);
    EXPECT_TRUE(bracket->Timer1()->isActive());
    EXPECT_EQ(label(0).trimmed(), "COMBATTANT 1");
    EXPECT_EQ(label(14).trimmed(), "COMBATTANT 8");
    EXPECT_EQ(label(1).trimmed(), "");

    // Sheet 2 through the button, back through it, then through the menu.
    bracket->Command3()->click();
    EXPECT_EQ(state.bracket.gBaseFeuille, 300);
    EXPECT_EQ(bracket->Command3()->text(), "Tableau 2/2");
    EXPECT_EQ(label(0).trimmed(), "COMBATTANT 65");
    bracket->Command3()->click();
    EXPECT_EQ(state.bracket.gBaseFeuille, 0);
    EXPECT_EQ(bracket->Command3()->text(), "Tableau 1/2");
    feuille->action(Menu::tablplus64)->trigger();
    EXPECT_EQ(state.bracket.gBaseFeuille, 300);
    EXPECT_EQ(feuille->action(Menu::tablplus64)->text(), "Tableau 1");
    EXPECT_EQ(bracket->Command3()->text(), "Tableau 2/2") << "the button names the sheet shown";
    feuille->action(Menu::tablplus64)->trigger();
    EXPECT_EQ(state.bracket.gBaseFeuille, 0);

    // Keys: the scroll bar at 32, "1er Tour" shows the top, the next down
    // arrow moves to 48.
    state.bracket.gRafraichirAutorise = true;
    feuille->Vertical()->setValue(32);
    bracket->Vertical_KeyUp(Qt::Key_Down);
    EXPECT_EQ(state.bracket.gDecalageVertical, 32);
    EXPECT_EQ(label(0).trimmed(), "COMBATTANT 17");
    bracket->Vertical_KeyUp(Qt::Key_Left);
    EXPECT_EQ(state.bracket.gDecalageVertical, 0);
    EXPECT_EQ(label(0).trimmed(), "COMBATTANT 1");
    feuille->Vertical()->setValue(48);
    bracket->Vertical_KeyUp(Qt::Key_Down);
    EXPECT_EQ(label(0).trimmed(), "COMBATTANT 25");
    bracket->Vertical_KeyUp(Qt::Key_Right);
    EXPECT_EQ(state.bracket.gVueDerniersTours, 32);
    EXPECT_EQ(bracket->NiveauFenetre(), 4);
    const QString before = label(0);
    bracket->Vertical_KeyUp(Qt::Key_PageDown);
    EXPECT_EQ(label(0), before) << "the last-rounds view does not scroll";

    // Tooltip of the sheet's winner in the last-rounds view.
    bracket->Info_Etiquette(7);
    EXPECT_EQ(state.bracket.gRecEtiquette, 64);
    bracket->Tableau_Click();
    bracket->Info_Etiquette(0);
    EXPECT_EQ(feuille->Etiquette1(0)->toolTip().toStdString(),
              "COMBATTANT 1         IDF CLUB 1          " + std::string(5, ' ') + " " + std::string(5, ' '));
}

TEST_F(BracketWindowTest, ResultThroughTheDialogIsWrittenAndShown)
{
    std::map<int, Fields> given = seventy();
    open(drawBytes(given, 492));
    const QByteArray before = test_files::read(drawPath());
    dialogs.driveWindow([](QDialog& shown) {
        auto& dialog = dynamic_cast<tableau::ResultDialog&>(shown);
        EXPECT_EQ(dialog.Texte1()->text(), "0000 ");
        EXPECT_EQ(dialog.Etiquette1()->text(), "COMBATTANT 1        ");
        // Both competitors of the fight: the winner above, his opponent under him.
        EXPECT_TRUE(dialog.opponent()->isVisibleTo(&dialog));
        EXPECT_EQ(dialog.opponent()->nom()->text(), "COMBATTANT 2        ");
        EXPECT_EQ(dialog.opponent()->club()->text(), "CLUB 2");
        dialog.Label1_MouseDown(0, Qt::LeftButton);  // winner's ippon
        dialog.Label1_MouseDown(9, Qt::LeftButton);  // loser's first penalty, the winner's koka
        EXPECT_EQ(dialog.Texte1()->text(), "1001 ");
        EXPECT_EQ(dialog.Texte2()->text(), "00001");
        // The winner's club is shown, not edited; the technique is typed.
        EXPECT_EQ(dialog.Text1()->text(), "CLUB 1");
        EXPECT_EQ(dialog.Texte3()->text(), "");
        QTest::keyClicks(dialog.Texte3(), "Uchi Mata");
        QTest::keyClicks(dialog.Text1(), " NORD EST OUEST");
        EXPECT_EQ(dialog.Text1()->text(), "CLUB 1");
        dialog.Commande1()->click();
    });
    click(0);
    Fields winner = given[1];
    winner.links = {3, 0, 0, 0, 0, 0, 0, 17};
    winner.score1 = "1001 ";
    winner.score2 = "00001";
    winner.texte = "uchi mata";
    QByteArray expected = before;
    expected.replace(91, 91, handRecord(winner));
    EXPECT_TRUE(test_files::sameBytes(expected, test_files::read(drawPath())));
    EXPECT_EQ(label(1), "COMBATTANT 1        ");
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST_F(BracketWindowTest, AFightWhoseOpponentIsNotKnownYetOpensNothingAndSaysWhy)
{
    // COMBATTANT 1 won his first fight (node 2); his next opponent comes
    // from the fight of 5 against 7, not fought yet (node 6).
    std::map<int, Fields> given = seventy();
    Fields won = given[1];
    won.links = {3, 0, 0, 0, 0, 0, 0, 0};
    won.score1 = "1000 ";
    won.score2 = "0000 ";
    given[2] = won;
    open(drawBytes(given, 492));
    const QByteArray before = test_files::read(drawPath());
    int boards = 0;
    bracket->routes().scoreboard = [&](int) { ++boards; };
    for (const bool chrono : {false, true}) {
        SCOPED_TRACE(chrono ? "with the fight clock" : "with the result dialog");
        state.settings.gChrono = chrono;
        const qsizetype told = dialogs.messages().size();
        dialogs.answerMessage(MessageAnswer::Ok);
        click(1);
        ASSERT_EQ(dialogs.messages().size(), told + 1);
        EXPECT_EQ(dialogs.messages().last().text,
                  "COMBATTANT 1 n'a pas encore d'adversaire dans ce combat : un combat ne s'ouvre qu'entre deux "
                  "combattants connus.");
    }
    // The double-click opens the dialog the same way: refused too.
    state.settings.gChrono = false;
    dialogs.answerMessage(MessageAnswer::Ok);
    bracket->Etiquette1_DBLClick(1);
    EXPECT_EQ(dialogs.messages().size(), 3);
    EXPECT_EQ(boards, 0);
    EXPECT_TRUE(dialogs.windows().isEmpty());
    EXPECT_EQ(test_files::read(drawPath()), before);
}

TEST_F(BracketWindowTest, AnnulerAndNoRightsWriteNothing)
{
    open(drawBytes(seventy(), 492));
    const QByteArray before = test_files::read(drawPath());
    dialogs.driveWindow([](QDialog& shown) {
        auto& dialog = dynamic_cast<tableau::ResultDialog&>(shown);
        dialog.Label1_MouseDown(0, Qt::LeftButton);
        dialog.Command1()->click();
    });
    click(2);
    EXPECT_EQ(test_files::read(drawPath()), before);

    // A refused code keeps the dialog open, Annuler included.
    dialogs.driveWindow([this](QDialog& shown) {
        auto& dialog = dynamic_cast<tableau::ResultDialog&>(shown);
        dialog.Texte1()->setText("00000");
        dialogs.answerMessage(MessageAnswer::Ok);
        dialog.Command1()->click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.Texte1()->setText("0000 ");
        dialog.Command1()->click();
    });
    click(2);
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().at(0).text.contains("Erreur de Pénalité (1,2,3,4,H,M,F,B,A)"));

    state.run.gModifAutorisee = false;
    click(0);
    bracket->Etiquette1_DBLClick(0);
    EXPECT_EQ(test_files::read(drawPath()), before);
    EXPECT_EQ(dialogs.windows().size(), 2);
}

// A refresh tick while the dialog is open reads another PC's result into the
// labels, and changes nothing of what the dialog writes.
TEST_F(BracketWindowTest, RefreshWhileTheDialogIsOpen)
{
    state.settings.gRafraichir = true;
    state.bracket.gRafraichirAutorise = true;
    open(drawBytes(seventy(), 492));
    dialogs.driveWindow([this](QDialog& shown) {
        auto& dialog = dynamic_cast<tableau::ResultDialog&>(shown);
        // The other PC records the fight of slots 3 and 4.
        common::DrawFile::open(drawPath(), common::DrawFile::Mode::ReadWriteExisting)
            .value()
            ->update(6, [](const common::DrawFile::Read&) {
                common::Enreg_Tirage r;
                r.Nom = "COMBATTANT 4";
                return std::optional<common::Enreg_Tirage>(r);
            })
            .value();
        clock.setNow(QDateTime(QDate(2024, 5, 12), QTime(10, 0, 12)));
        bracket->Timer1_Timer();
        EXPECT_EQ(bracket->Timer1()->interval(), 2800);
        EXPECT_EQ(label(5).trimmed(), "COMBATTANT 4");
        dialog.Label1_MouseDown(1, Qt::LeftButton);
        dialog.Commande1()->click();
    });
    click(0);
    Fields winner = seventy()[1];
    winner.links = {3, 0, 0, 0, 0, 0, 0, 17};
    winner.score1 = "0100 ";
    winner.score2 = "0000 ";
    EXPECT_EQ(recordOf(test_files::read(drawPath()), 2), handRecord(winner));
}

TEST_F(BracketWindowTest, ASmallClassAfterSheetTwoOpensOnSheetOne)
{
    open(drawBytes(seventy(), 492));
    bracket->Command3()->click();
    ASSERT_EQ(state.bracket.gBaseFeuille, 300);
    open(drawBytes({{1, person("SEUL A")}, {3, person("SEUL B")}, {193, header(" 2")}}));
    EXPECT_EQ(state.bracket.gBaseFeuille, 0);
    EXPECT_EQ(bracket->Command3()->text(), "Tableau 1/2");
    EXPECT_FALSE(bracket->Command3()->isVisibleTo(feuille.get()));
    EXPECT_EQ(label(0).trimmed(), "SEUL A");
}

TEST_F(BracketWindowTest, MissingFileOffersTheChooserAndCreatesNothing)
{
    dialogs.driveWindow([](QDialog& shown) { shown.reject(); });
    state.classe.gCodeCategorie = "MS5";
    bracket->Ouvre_Tableau();
    EXPECT_EQ(dialogs.windows(), QStringList{"tableau::FolderChooser"});
    EXPECT_EQ(bracket->drawFile(), nullptr);
    EXPECT_FALSE(QFile::exists(folders.competition() + "/MS5.tiv"));
}

// The class chosen in the menus is missing: a draw picked in the chooser
// instead is named by its own weight row, and "Annuler" leaves no class on
// screen for clicks that would do nothing.
TEST_F(BracketWindowTest, APickedDrawIsNamedByItsOwnWeightAndAnnulerLeavesNoClass)
{
    test_files::write(drawPath(), drawBytes(seventy(), 492));
    feuille->show();
    const auto chooseWeight = [this](int item) {
        Q_EMIT feuille->action(Menu::sexe)->menu()->aboutToShow();
        feuille->action(Menu::masc)->trigger();
        Q_EMIT feuille->action(Menu::age)->menu()->aboutToShow();
        feuille->action(Menu::sen)->trigger();
        feuille->action(tableau::poids(item))->trigger();
    };
    dialogs.driveWindow([](QDialog& shown) {
        auto& chooser = dynamic_cast<tableau::FolderChooser&>(shown);
        const QList<QListWidgetItem*> found = chooser.Fichier1()->findItems("MS3.TIV", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        Q_EMIT chooser.Fichier1()->itemClicked(found.first());
    });
    chooseWeight(3);  // -81: MS4 is not there
    EXPECT_EQ(state.classe.gCodeCategorie, "MS3");
    EXPECT_EQ(state.classe.gPoidsCategorie, "-73");
    EXPECT_EQ(state.classe.gTempsMinutes, 5);
    EXPECT_EQ(state.classe.gTempsSecondes, 30);
    EXPECT_TRUE(feuille->windowTitle().startsWith("-73")) << feuille->windowTitle().toStdString();
    EXPECT_EQ(label(0).trimmed(), "COMBATTANT 1");

    dialogs.driveWindow([](QDialog& shown) { dynamic_cast<tableau::FolderChooser&>(shown).Commande2()->click(); });
    chooseWeight(4);  // -90: MS5 is not there either
    EXPECT_EQ(bracket->drawFile(), nullptr);
    EXPECT_FALSE(feuille->Cadre1()->isVisible()) << "the names of MS3 are not left to be clicked";
    EXPECT_EQ(feuille->windowTitle(), "Tableau");
    EXPECT_FALSE(feuille->action(Menu::sort)->isEnabled());
    EXPECT_EQ(dialogs.pending(), 0);
}

// The bracket's keys work as soon as a class is chosen: the scroll bar that
// takes them has the focus.
TEST_F(BracketWindowTest, TheKeysMoveTheBracketAsSoonAsAClassIsChosen)
{
    test_files::write(drawPath(), drawBytes(seventy(), 492));
    feuille->show();
    QApplication::setActiveWindow(feuille.get());
    Q_EMIT feuille->action(Menu::sexe)->menu()->aboutToShow();
    feuille->action(Menu::masc)->trigger();
    Q_EMIT feuille->action(Menu::age)->menu()->aboutToShow();
    feuille->action(Menu::sen)->trigger();
    feuille->action(tableau::poids(2))->trigger();
    ASSERT_EQ(label(0).trimmed(), "COMBATTANT 1");
    QWidget* keys = feuille->focusWidget();
    ASSERT_EQ(keys, feuille->Vertical());
    QTest::keyClick(keys, Qt::Key_PageDown);
    EXPECT_GT(state.bracket.gDecalageVertical, 0);
    EXPECT_NE(label(0).trimmed(), "COMBATTANT 1");
    QTest::keyClick(keys, Qt::Key_Right);
    EXPECT_EQ(state.bracket.gVueDerniersTours, 32);
}

// A right click opens the details; "Changer Tous" carries a corrected name
// into every record that bears it, on both sheets.
TEST_F(BracketWindowTest, DetailsChangeAllOnBothSheets)
{
    std::map<int, Fields> given = seventy();
    Fields a = given[1];
    a.links = {3};
    given[2] = a;
    given[301] = a;  // the same name on sheet 2
    open(drawBytes(given, 492));
    dialogs.driveWindow([](QDialog& shown) {
        auto& details = dynamic_cast<tableau::CompetitorDetailsDialog&>(shown);
        EXPECT_EQ(details.Text(1)->text(), "COMBATTANT 1");
        details.Text(1)->setText("COMBATTANTE UNE");
        // Typed on after the stored club, within its 15 characters.
        QTest::keyClicks(details.Text(2), " NORD EST OUEST");
        EXPECT_EQ(details.Text(2)->text(), "CLUB 1 NORD EST");
        details.Check1()->setChecked(true);
        details.Command1()->click();
    });
    click(0, Qt::RightButton);
    const QByteArray after = test_files::read(drawPath());
    for (int n : {1, 2, 301}) {
        Fields renamed = given[n];
        renamed.nom = "COMBATTANTE UNE";
        renamed.club = "CLUB 1 NORD EST";
        EXPECT_EQ(recordOf(after, n), handRecord(renamed)) << n;
    }
    EXPECT_EQ(recordOf(after, 3), handRecord(given[3]));
    EXPECT_EQ(label(0), "COMBATTANTE UNE");

    // Victoires: the reports' route, or a message until they are built.
    int victories = 0;
    bracket->routes().victories = [&](QWidget*) { ++victories; };
    dialogs.driveWindow([](QDialog& shown) {
        auto& details = dynamic_cast<tableau::CompetitorDetailsDialog&>(shown);
        details.Command3()->click();
        details.Command2()->click();
    });
    click(0, Qt::RightButton);
    EXPECT_EQ(victories, 1);
    EXPECT_EQ(test_files::read(drawPath()), after);
}

// Another PC of the mat records the fight of slots 3 and 4: slot 4 wins
// (record 6 shown by label 5 at the top of sheet 1).
void otherPcRecords(const QString& path, int record, const char* name)
{
    auto other = common::DrawFile::open(path, common::DrawFile::Mode::ReadWriteExisting);
    ASSERT_TRUE(other.ok());
    ASSERT_TRUE(other.value()
                    ->update(record,
                             [name](const common::DrawFile::Read&) {
                                 common::Enreg_Tirage r;
                                 r.Nom = QLatin1String(name);
                                 return std::optional<common::Enreg_Tirage>(r);
                             })
                    .ok());
}

// Every tick of the refresh reads the file, whatever second of the clock it
// comes at: a result shows within one period, not after up to twenty seconds.
TEST_F(BracketWindowTest, EveryRefreshTickReadsTheFile)
{
    open(drawBytes(seventy(), 492));
    ASSERT_TRUE(state.bracket.gRafraichirFeuille);
    bracket->Timer1_Timer();
    EXPECT_EQ(bracket->Timer1()->interval(), 2800);
    for (int second = 0; second < 10; ++second) {
        clock.setNow(QDateTime(QDate(2024, 5, 12), QTime(10, 0, 30 + second)));
        const QString name = QStringLiteral("VAINQUEUR %1").arg(second);
        otherPcRecords(drawPath(), 6, name.toLatin1().constData());
        bracket->Timer1_Timer();
        EXPECT_EQ(label(5).trimmed(), name) << "a tick at second " << second;
    }
}

// However the class was opened, and after the parameters window closed, the
// refresh setting holds without a view chosen again; unticked, nothing moves.
TEST_F(BracketWindowTest, TheClassShownFollowsTheSettingFromItsOpening)
{
    struct Case {
        const char* name;
        bool rafraichir;
        bool throughParameters;
    };
    const Case cases[] = {
        {"opened, refresh on", true, false},
        {"parameters closed, refresh on", true, true},
        {"opened, refresh off", false, false},
        {"parameters closed, refresh off", false, true},
    };
    for (const Case& c : cases) {
        folders.writeIni(c.rafraichir ? "[PARAM]\r\nsystematique=0\r\nRafraichir=1\r\n"
                                      : "[PARAM]\r\nsystematique=0\r\nRafraichir=Non\r\n");
        Charge_Parametres(state);
        test_files::write(drawPath(), drawBytes(seventy(), 492));
        state.classe.gCodeCategorie = "MS3";
        // As the chooser opens a class: no view is chosen afterwards.
        ASSERT_TRUE(bracket->Ouvre_Tableau()) << c.name;
        if (c.throughParameters) {
            dialogs.driveWindow([](QDialog& shown) { shown.close(); });
            feuille->param_Click();
        }
        otherPcRecords(drawPath(), 6, "COMBATTANT 4");
        bracket->Timer1_Timer();
        EXPECT_EQ(label(5).trimmed() == "COMBATTANT 4", c.rafraichir) << c.name << ": " << label(5).toStdString();
        bracket->closeDrawFile();
    }
}

// On a local disk the change of the draw file is shown at once, long before
// the next tick.
TEST_F(BracketWindowTest, AChangeOfTheDrawFileIsShownWithoutATick)
{
    open(drawBytes(seventy(), 492));
    EXPECT_EQ(bracket->watchedPath(), drawPath());
    bracket->Timer1()->stop();
    otherPcRecords(drawPath(), 6, "COMBATTANT 4");
    QElapsedTimer waited;
    waited.start();
    while (label(5).trimmed() != "COMBATTANT 4" && waited.elapsed() < 2000)
        QTest::qWait(5);
    EXPECT_EQ(label(5).trimmed(), "COMBATTANT 4");
    EXPECT_FALSE(bracket->Timer1()->isActive());

    // Unticked in the parameters: the change waits for nobody.
    state.bracket.gRafraichirFeuille = false;
    otherPcRecords(drawPath(), 6, "COMBATTANT 3");
    QTest::qWait(3 * platform::FileWatch::kSettleMs);
    EXPECT_EQ(label(5).trimmed(), "COMBATTANT 4");
    bracket->closeDrawFile();
    EXPECT_TRUE(bracket->watchedPath().isEmpty());
}

// "1er Tour" goes from wherever the operator stands to where the sheet's
// first-round fights stand, the scroll bar with it; the window scrolled back
// shows what another PC wrote; the left arrow and the sheet toggles go to
// the top.
TEST_F(BracketWindowTest, TheFirstRoundsMenuGoesWhereTheFirstRoundFightsStand)
{
    open(drawBytes(seventy(), 492));
    state.bracket.gRafraichirAutorise = true;
    feuille->Vertical()->setValue(48);
    bracket->Vertical_KeyUp(Qt::Key_Down);
    ASSERT_EQ(label(0).trimmed(), "COMBATTANT 25");
    otherPcRecords(drawPath(), 50, "COMBATTANT 26");
    feuille->action(Menu::Tableau)->trigger();
    EXPECT_EQ(state.bracket.gDecalageVertical, 0);
    EXPECT_EQ(feuille->Vertical()->value(), 0);
    EXPECT_EQ(label(0).trimmed(), "COMBATTANT 1");
    feuille->Vertical()->setValue(48);
    EXPECT_EQ(label(0).trimmed(), "COMBATTANT 25");
    EXPECT_EQ(label(1).trimmed(), "COMBATTANT 26");

    bracket->Vertical_KeyUp(Qt::Key_Left);
    EXPECT_EQ(label(0).trimmed(), "COMBATTANT 1");
    EXPECT_EQ(feuille->Vertical()->value(), 0);
    feuille->Vertical()->setValue(48);
    bracket->finale_Click();
    feuille->action(Menu::Tableau)->trigger();
    EXPECT_EQ(label(0).trimmed(), "COMBATTANT 1") << "from the last rounds, the top of the sheet";
}

TEST_F(BracketWindowTest, AResultIsNotLostInADrawFileReplacedOnDisk)
{
    open(drawBytes(seventy(), 492));
    // Another copy of the class put in its place by a program that ignores
    // the lock: its slot 1 holds another competitor.
    std::map<int, Fields> copied = seventy();
    copied[1] = person("REMPLACANT", "CLUB R");
    const QByteArray replacement = drawBytes(copied, 492);
    const QString aside = folders.competition() + "/copy.TIV";
    test_files::write(aside, replacement);
    ASSERT_EQ(::rename(QFile::encodeName(aside).constData(), QFile::encodeName(drawPath()).constData()), 0);

    dialogs.driveWindow([this](QDialog& shown) {
        auto& dialog = dynamic_cast<tableau::ResultDialog&>(shown);
        dialog.Label1_MouseDown(0, Qt::LeftButton);
        dialogs.answerMessage(MessageAnswer::Ok);
        dialog.Commande1()->click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.Command1()->click();
    });
    click(0);

    ASSERT_EQ(dialogs.messages().size(), 1);
    // In the language of the class's window, as every message is.
    EXPECT_TRUE(dialogs.messages().at(0).text.contains(QStringLiteral("a changé sur le disque depuis son ouverture")))
        << dialogs.messages().at(0).text.toStdString();
    // Nothing reached the file now at the path (its winner record of the fight stays as it was).
    EXPECT_EQ(recordOf(test_files::read(drawPath()), 2), recordOf(replacement, 2));
    // The class is open again on the file now at the path, where the next result goes.
    EXPECT_TRUE(label(0).startsWith("REMPLACANT")) << label(0).toStdString();
    dialogs.driveWindow([](QDialog& shown) {
        auto& dialog = dynamic_cast<tableau::ResultDialog&>(shown);
        dialog.Label1_MouseDown(0, Qt::LeftButton);
        dialog.Commande1()->click();
    });
    click(0);
    EXPECT_EQ(recordOf(test_files::read(drawPath()), 2).mid(28, 20), QByteArray("REMPLACANT          "));
    EXPECT_EQ(dialogs.messages().size(), 1);
}

}  // namespace

// At the opening size of the main window, names of 20 letters show whole in
// a label font that fits every label's room on screen, and a class over 64
// is reached entirely with the scroll bar on the frame's edge.
class BracketOnScreenTest : public BracketWindowTest {
protected:
    void SetUp() override
    {
        BracketWindowTest::SetUp();
        feuille->resize(750, 660);
        feuille->show();
        QCoreApplication::processEvents();
    }

    // The room label k has between its left edge and the window's or the
    // scroll bar's edge.
    int room(int k) const
    {
        const QLabel* l = feuille->Etiquette1(k);
        int right = std::min(l->geometry().right() + 1, feuille->Cadre1()->width());
        if (feuille->Vertical()->width() > 0)
            right = std::min(right, feuille->Vertical()->x());
        return right - l->x();
    }
};

// Where the sheet has room every name shows its 20 characters, in the one
// font that lets the widest of them fit; the font stays a display font.
TEST_F(BracketOnScreenTest, NamesShowWholeInAFontThatFits)
{
    std::map<int, Fields> given = seventy();
    given[1] = person("MEUNIER JEAN-PIERRE", "CLUB 1");
    given[3] = person("ROCHEFOUCAULD HENRI", "CLUB 2");
    given[301] = person("WWWWWWWWWWWWWWWWWWWW", "CLUB 65");
    Fields winner = given[1];
    winner.links = {3};
    given[2] = winner;
    given[4] = winner;
    given[8] = winner;
    given[16] = winner;
    open(drawBytes(given, 492));

    const double layoutPoints = feuille->Etiquette1(0)->height() * 1440.0 / feuille->logicalDpiY() / 25;
    const QFont font = feuille->Etiquette1(0)->font();
    EXPECT_LE(font.pointSizeF(), layoutPoints + 0.5);
    EXPECT_GE(font.pointSizeF(), 8) << "still a display font";
    for (const QString& sheet : {QString(), QStringLiteral("2")}) {
        if (!sheet.isEmpty())
            bracket->Command3()->click();
        for (int k = 0; k < 15; ++k) {
            const QLabel* l = feuille->Etiquette1(k);
            EXPECT_EQ(l->font(), font) << "one font for all labels";
            const QFontMetricsF metrics(l->font(), l);
            EXPECT_LE(metrics.horizontalAdvance(l->text().trimmed()), room(k)) << "label " << k << " sheet " << sheet.toStdString();
        }
    }
    EXPECT_EQ(label(0), "WWWWWWWWWWWWWWWWWWWW") << "the widest name of a draw record, whole";
    bracket->Command3()->click();
    EXPECT_EQ(label(0), "MEUNIER JEAN-PIERRE ");
    EXPECT_EQ(label(2), "ROCHEFOUCAULD HENRI ");
    EXPECT_EQ(label(7), "MEUNIER JEAN-PIERRE ") << "the node three levels up";

    // A name corrected since the opening (another PC) still fits after the refresh.
    Fields renamed = given[5];
    renamed.nom = "MMMMMMMMMMMMMMMMMMMM";
    // Label 4 shows record 5 again after a key.
    {
        common::DrawFile& file = *bracket->drawFile();
        common::Enreg_Tirage record = file.read(5).value().record;
        record.Nom = QString::fromLatin1(renamed.nom);
        ASSERT_TRUE(file.write(5, record).ok());
    }
    state.bracket.gRafraichirAutorise = true;
    bracket->Vertical_KeyUp(Qt::Key_Down);
    const QFontMetricsF metrics(feuille->Etiquette1(4)->font(), feuille->Etiquette1(4));
    EXPECT_FALSE(label(4).trimmed().isEmpty());
    EXPECT_LE(metrics.horizontalAdvance(label(4).trimmed()), room(4));
}

TEST_F(BracketOnScreenTest, TheScrollBarReachesEverySlotOfBothSheets)
{
    open(drawBytes(seventy(), 492));
    state.bracket.gRafraichirAutorise = true;
    QScrollBar* bar = feuille->Vertical();
    ASSERT_TRUE(bar->isVisible());
    const QRect inside = bar->parentWidget()->rect();
    EXPECT_TRUE(inside.contains(bar->geometry())) << "the scroll bar stands in sight";
    EXPECT_GE(bar->height(), inside.height() / 2);

    // The mouse on the scroll bar moves the first-round window as the keys do.
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(state.bracket.gDecalageVertical, 112);
    EXPECT_EQ(label(0).trimmed(), "COMBATTANT 57");
    EXPECT_EQ(label(14).trimmed(), "COMBATTANT 64");
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(label(0).trimmed(), "COMBATTANT 49");
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(label(0).trimmed(), "COMBATTANT 1");

    // Sheet 2, then the last-rounds view, where the bar leaves the screen
    // and still takes the keys.
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    bracket->Command3()->click();
    EXPECT_EQ(label(0).trimmed(), "COMBATTANT 65");
    EXPECT_EQ(bar->value(), 0) << "the bar shows the top the labels show";
    EXPECT_TRUE(inside.contains(bar->geometry()));
    bracket->Timer1_Timer();
    clock.advance(2000);
    bracket->Timer1_Timer();
    EXPECT_EQ(label(0).trimmed(), "COMBATTANT 65") << "a refresh keeps the window where it is";
    bracket->finale_Click();
    EXPECT_FALSE(inside.intersects(bar->geometry()));
    const QString before = label(0);
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(label(0), before) << "the last-rounds view does not scroll";
    bracket->Tableau_Click();
    EXPECT_TRUE(inside.contains(bar->geometry()));

    // The buttons of the frame stay clear of the bar.
    for (const QPushButton* b : {bracket->Command3(), bracket->Command4()})
        EXPECT_LE(b->geometry().right(), bar->x()) << b->objectName().toStdString();
}
