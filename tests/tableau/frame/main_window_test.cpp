// The main window offscreen, as an operator meets it: the start-up with and
// without the access code, the category menus, the parameters window, the
// directory chooser and the menus that lead to the other parts.

#include "platform/message_texts.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/scripted_dialogs.h"
#include "tableau/frame/windows/access_code_dialog.h"
#include "tableau/frame/windows/error_window.h"
#include "tableau/frame/windows/folder_chooser.h"
#include "tableau/frame/windows/main_window.h"
#include "tableau/frame/windows/parameters_window.h"
#include "tests/tableau/other_parts.h"
#include "tests/tableau/tableau_fixture.h"
#include "tests/tableau/window_look.h"
#include "tests/support/shown_text_check.h"
#include "tests/support/test_files.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QScreen>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

namespace {

using platform::MessageAnswer;
using platform::MessageRequest;
using tableau::MainWindow;
using tableau::Menu;
using tableau_test::TableauFolders;

// Records the name of each call in `calls`, in the order made, and opens nothing. Ouvre_Tableau
// reports success, drawFile gives null, and routes() hands back its own routes_, which a test
// fills before the start-up.
class RecordingBracket : public tableau::BracketService {
public:
    bool Ouvre_Tableau() override
    {
        calls << "Ouvre_Tableau";
        return true;
    }
    void Tableau_Click() override { calls << "Tableau_Click"; }
    void finale_Click() override { calls << "finale_Click"; }
    void tablplus64_Click() override { calls << "tablplus64_Click"; }
    void xfinale_Click() override { calls << "xfinale_Click"; }
    void closeDrawFile() override { calls << "closeDrawFile"; }
    common::DrawFile* drawFile() override { return nullptr; }
    tableau::BracketRoutes& routes() override { return routes_; }
    // Compared as an exact list, so order and repeats count: two closeDrawFile calls before
    // Ouvre_Tableau are expected, not one.
    QStringList calls;
    // Public so that parts.fillRoutes can fill it through the pointer kept after the bracket moves
    // into the window's services.
    tableau::BracketRoutes routes_;
};

// Each test builds one MainWindow on a folder set of its own, with scripted dialogs that answer in
// place of the operator. The window is held in a unique_ptr so a test that loops over cases can
// destroy it before starting the next one.
class MainWindowTest : public ::testing::Test {
protected:
    // Builds the window on `ini` and runs the start-up.
    MainWindow& start(const QByteArray& ini, const QString& commandLine = {})
    {
        // An empty ini writes nothing, so the folder keeps the settings file it already has.
        if (!ini.isEmpty())
            folders.writeIni(ini);
        // The ini is written first, then the state is taken from the folders and the window is
        // built on that state.
        state = folders.state(commandLine);
        feuille = std::make_unique<MainWindow>(state);
        // Form_Initialize is left to each test. This lets a test change the window's services
        // between building the window and starting it, as the recording bracket and the death test
        // do.
        parts.installIn(*feuille);
        return *feuille;
    }

    // The answer captions are static on Dialogs and change with the language (yesCaption gives
    // "Yes" after switching to English). Clearing them here keeps one test's language out of the
    // next test.
    ~MainWindowTest() override { platform::Dialogs::setAnswerCaptions({}); }

    // The caption a message box would give its Yes button now.
    QString yesCaption()
    {
        // The Yes answer is queued first so the probe message is answered at once. The caption is
        // then read from the record of that message; value() gives an empty string if no Yes
        // caption was recorded.
        dialogs.answerMessage(MessageAnswer::Yes);
        platform::Dialogs::message(nullptr, QStringLiteral("?"), platform::MessageButtons::YesNo);
        return dialogs.messages().back().captions.value(MessageAnswer::Yes);
    }

    // Emits aboutToShow as Qt does when a menu opens, so the window's on-open handling runs
    // without a real click.
    void openMenu(Menu menu) { Q_EMIT feuille->action(menu)->menu()->aboutToShow(); }
    void choose(Menu menu) { feuille->action(menu)->trigger(); }
    // QAction::isVisible reads the action's own visible flag, so this works before the window is
    // shown.
    bool shown(Menu menu) const { return feuille->action(menu)->isVisible(); }

    TableauFolders folders;
    tableau::TableauState state;
    platform::ScriptedDialogs dialogs;
    tableau_test::OtherParts parts;
    std::unique_ptr<MainWindow> feuille;
};

TEST_F(MainWindowTest, PasswordOuiAsksTheCodeBeforeTheWindowShowsAndAWrongCodeLocks)
{
    // "oui" turns the access code on; Langue=0 keeps the texts checked below in French.
    MainWindow& f = start("[PARAM]\r\nPassword=oui\r\nLangue=0\r\n");
    // Starts at true so that a dialog that never opens also fails the check below.
    bool windowShown = true;
    dialogs.driveWindow([&](QDialog& shown) {
        auto& dialog = dynamic_cast<tableau::AccessCodeDialog&>(shown);
        // Read while the access dialog is open: the main window must not be visible yet.
        windowShown = f.isVisible();
        EXPECT_FALSE(state.run.gModifAutorisee);
        EXPECT_EQ(dialog.Label1()->text(), "Donnez le Code pour Modifier ");
        EXPECT_EQ(dialog.Text1()->echoMode(), QLineEdit::Password);
        dialog.Text1()->setText(QStringLiteral("JUDO"));
        // "JUDO" is a wrong code: Label3 gets a notice and the dialog stays open for another try.
        dialog.Command1()->click();
        // Told so, and open to type it again; "Sans modifier" goes on locked.
        EXPECT_FALSE(dialog.Label3()->text().isEmpty());
        dialog.Command2()->click();
    });
    f.Form_Initialize();
    EXPECT_FALSE(windowShown);
    // Exactly one window: the wrong code neither opens a second dialog nor reopens this one.
    EXPECT_EQ(dialogs.windows(), QStringList{"tableau::AccessCodeDialog"});
    EXPECT_FALSE(state.run.gModifAutorisee);
    EXPECT_FALSE(shown(Menu::param));
    EXPECT_FALSE(shown(Menu::Corg));
}

TEST_F(MainWindowTest, TheCodeTypedInSmallLettersAndEnterUnlocks)
{
    // "YES" also turns the code on.
    MainWindow& f = start("[PARAM]\r\nPassword=YES\r\n");
    dialogs.driveWindow([](QDialog& shown) {
        auto& dialog = dynamic_cast<tableau::AccessCodeDialog&>(shown);
        dialog.Text1()->setText(QStringLiteral("quilm"));
        // Enter in the field confirms like Command1, and the code typed in small letters is
        // accepted.
        Q_EMIT dialog.Text1()->returnPressed();
    });
    f.Form_Initialize();
    EXPECT_TRUE(state.run.gModifAutorisee);
    EXPECT_TRUE(shown(Menu::param));
    EXPECT_TRUE(shown(Menu::Corg)) << "French: Pts shows";
}

TEST_F(MainWindowTest, WithoutPasswordNothingIsAskedAndResultsMayBeWritten)
{
    // The command-line text turns on network mode and is shown in the access dialog, even though
    // that dialog is never opened.
    MainWindow& f = start("[PARAM]\r\nPassword=NON\r\n", QStringLiteral("MIRVATOL"));
    f.Form_Initialize();
    EXPECT_TRUE(dialogs.windows().isEmpty());
    EXPECT_TRUE(state.run.gModifAutorisee);
    EXPECT_TRUE(state.run.gModeReseau);
    EXPECT_EQ(f.accessDialog()->Label2()->text(), "MIRVATOL");
    // The waiting state of the menus.
    for (Menu m : {Menu::age, Menu::pds, Menu::sort, Menu::Tableau, Menu::finale, Menu::rep, Menu::Judogi})
        EXPECT_FALSE(f.action(m)->isEnabled()) << tableau::MenuBar::name(m).toStdString();
    // In the waiting state, only the printer set-up and the parameters stay open among the menus
    // checked.
    EXPECT_TRUE(f.action(Menu::impconf)->isEnabled());
    EXPECT_TRUE(f.action(Menu::param)->isEnabled());
    EXPECT_FALSE(shown(Menu::xcorpo));
    // isVisibleTo is used because the window was never shown, so plain isVisible would be false
    // whatever the frames do.
    EXPECT_FALSE(f.Cadre1()->isVisibleTo(&f));
    EXPECT_FALSE(f.Cadre2()->isVisibleTo(&f));
    EXPECT_TRUE(state.parametres.isFilled());
    // Editable because network mode is on; the English test below expects the name box disabled
    // without network mode.
    EXPECT_TRUE(state.parametres.computerNamesEditable);
}

// A Langue value that names no language is named at start with the values
// accepted, and Tableau runs in French; an accepted value says nothing.
TEST_F(MainWindowTest, ALanguageValueThatIsNoneOfTheAcceptedIsNamed)
{
    // One Langue value, whether a notice is expected, and the language the state must end in.
    struct Case {
        const char* value;
        bool named;
        int language;
    };
    // "EN", "english" and "7" are each named and fall back to 0, French. "1" gives English
    // silently and "0" gives French silently.
    const Case cases[] = {{"EN", true, 0}, {"english", true, 0}, {"7", true, 0}, {"1", false, 1}, {"0", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The previous window is destroyed before the next one is built on the same fixture.
        feuille.reset();
        // Messages pile up across cases, so the count is taken before and compared with before
        // plus one.
        const qsizetype before = dialogs.messages().size();
        if (c.named)
            dialogs.answerMessage(MessageAnswer::Ok);
        MainWindow& f = start(QByteArray("[PARAM]\r\nLangue=") + c.value + "\r\n");
        f.Form_Initialize();
        // No answer is left over: when a notice was expected, the queued Ok was used up by it.
        EXPECT_EQ(dialogs.pending(), 0);
        EXPECT_EQ(state.settings.gLangue, c.language);
        // ASSERT, so that last() below reads this case's notice and not an earlier one.
        ASSERT_EQ(dialogs.messages().size(), before + (c.named ? 1 : 0));
        if (c.named) {
            const QString told = dialogs.messages().last().text;
            EXPECT_TRUE(told.startsWith(QStringLiteral("Langue=%1 du fichier de paramètres ne désigne aucune langue")
                                            .arg(QLatin1String(c.value))))
                << told.toStdString();
            EXPECT_TRUE(told.contains(QStringLiteral("Valeurs acceptées : de 0 à 1 (0 français, 1 anglais)")))
                << told.toStdString();
        }
    }
}

TEST_F(MainWindowTest, MasculinSeniorsItemThreeOpensMS3WithItsOwnDuration)
{
    // Poule=0 is the bracket system, so choosing a weight opens a draw.
    MainWindow& f = start("[PARAM]\r\nPoule=0\r\n");
    auto bracket = std::make_unique<RecordingBracket>();
    RecordingBracket* calls = bracket.get();
    // The recorder replaces the bracket before Form_Initialize. Its routes are filled because the
    // death test shows that a start with a missing route stops.
    f.services().bracket = std::move(bracket);
    parts.fillRoutes(calls->routes_);
    f.Form_Initialize();
    f.show();

    openMenu(Menu::sexe);
    choose(Menu::masc);
    EXPECT_TRUE(f.action(Menu::age)->isEnabled());
    openMenu(Menu::age);
    choose(Menu::sen);
    // Men seniors put "-73" on the weight item at index 2 and hide the item at index 7.
    EXPECT_EQ(f.action(tableau::poids(2))->text(), "-73");
    EXPECT_FALSE(f.action(tableau::poids(7))->isVisible());
    choose(tableau::poids(2));

    // Index 2 is the third weight, hence the code MS3; the class opens with 5 min 30 s.
    EXPECT_EQ(state.classe.gCodeCategorie, "MS3");
    EXPECT_EQ(state.classe.gTempsMinutes, 5);
    EXPECT_EQ(state.classe.gTempsSecondes, 30);
    EXPECT_EQ(f.Etiquette2()->text(), "MS3");
    EXPECT_TRUE(f.Cadre1()->isVisible());
    // The draw file is closed twice before the draw is opened once, and nothing else reaches the
    // bracket.
    EXPECT_EQ(calls->calls, (QStringList{"closeDrawFile", "closeDrawFile", "Ouvre_Tableau"}));
    EXPECT_TRUE(f.action(Menu::Tableau)->isEnabled());
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(MainWindowTest, EachMenuReachesItsPartAndNothingElse)
{
    // A trace label, the menu to trigger, and the one call name the other parts must record.
    struct Row {
        const char* name;
        Menu menu;
        const char* call;
    };
    const Row rows[] = {
        {"print", Menu::sort, "sort_Click"},
        {"printer set-up", Menu::impconf, "impconf_Click"},
        {"team reports", Menu::IMP_RENCONTRE, "IMP_RENCONTRE_Click"},
        {"first rounds", Menu::Tableau, "Tableau_Click"},
        {"last rounds", Menu::finale, "finale_Click"},
        {"second sheet", Menu::tablplus64, "tablplus64_Click"},
        {"barrage", Menu::xfinale, "xfinale_Click"},
        {"repechage", Menu::rep, "rep_Click"},
        {"grade points", Menu::Corg, "Corg_Click"},
    };
    // With an empty ini nothing is written, so the start uses the folder's existing settings.
    MainWindow& f = start("");
    f.Form_Initialize();
    // As a class open enables them.
    for (const Row& row : rows)
        f.menus().enable({row.menu});
    f.showMenus();
    // Snapshot of the settings file, to show that no menu here writes the settings.
    const QByteArray before = folders.ini();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared for each row, so each row must produce exactly its own single call.
        parts.calls.clear();
        choose(row.menu);
        EXPECT_EQ(parts.calls, QStringList{QString::fromLatin1(row.call)});
    }
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(folders.ini(), before);
    // None of these menus chooses a class.
    EXPECT_TRUE(state.classe.gCodeCategorie.isEmpty());
}

using MainWindowDeathTest = MainWindowTest;

TEST_F(MainWindowDeathTest, AStartWithAPartLeftOutStopsAndNamesIt)
{
    // The threadsafe style runs the test again from the start in a child process, which gtest
    // advises when threads exist, as they do under Qt.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Builds the window, lets `leaveOut` remove one part from its services, then starts it. The
    // start must abort with a message that matches the given text.
    const auto startWithout = [this](auto leaveOut) {
        MainWindow& f = start("");
        leaveOut(f.services());
        f.Form_Initialize();
    };
    EXPECT_DEATH(startWithout([](tableau::TableauServices& s) { s.statistics.reset(); }), "statistics database");
    // A null victories route inside the bracket counts as a missing part too.
    EXPECT_DEATH(startWithout([](tableau::TableauServices& s) { s.bracket->routes().victories = nullptr; }),
                 "list of victories");
}

TEST_F(MainWindowTest, SwitchingToEnglishTranslatesTheWindowAgain)
{
    MainWindow& f = start("[PARAM]\r\nLangue=0\r\n");
    f.Form_Initialize();
    EXPECT_EQ(f.action(Menu::sexe)->text(), "&Sexe");
    EXPECT_EQ(f.Command7()->text(), "Poule Suivante");
    EXPECT_EQ(yesCaption(), "Oui");
    // The second sheet menu is shown with the French bracket settings.
    EXPECT_TRUE(shown(Menu::tablplus64));
    dialogs.driveWindow([](QDialog& shown) {
        auto& window = dynamic_cast<tableau::ParametersWindow&>(shown);
        EXPECT_EQ(window.Check1(0)->text(), "Chronomêtre Oui/Non");
        EXPECT_TRUE(window.Text2(0)->isVisibleTo(&window)) << "each box beside its label";
        EXPECT_FALSE(window.Text2(0)->isEnabled()) << "no network mode: the computer names are not changed";
        ASSERT_EQ(window.List1()->count(), 2);
        EXPECT_EQ(window.List1()->item(0)->text(), "Français");
        // Row 1 of the language list is English; closing the window writes Langue=1 to the
        // settings and translates the main window again.
        window.List1()->setCurrentRow(1);
        window.close();
    });
    f.param_Click();
    // The line breaks on both sides make this match the whole Langue line only.
    EXPECT_TRUE(folders.ini().contains("\r\nLangue=1\r\n")) << folders.ini().toStdString();
    EXPECT_EQ(state.langue.gColLangue, 4);
    EXPECT_EQ(f.action(Menu::sexe)->text(), "&Sex");
    EXPECT_EQ(f.action(Menu::masc)->text(), "Male");
    EXPECT_EQ(f.action(Menu::param)->text(), "Settings");
    EXPECT_EQ(f.Command7()->text(), "Next pool");
    EXPECT_EQ(f.Command12()->text(), "Back");
    // The message-box captions follow the switch as well, which is why the fixture clears them on
    // teardown.
    EXPECT_EQ(yesCaption(), "Yes") << "message boxes speak the language too";

    dialogs.driveWindow([](QDialog& shown) {
        auto& window = dynamic_cast<tableau::ParametersWindow&>(shown);
        EXPECT_EQ(window.Check1(0)->text(), "Fight clock Yes/No");
        // Reopened, the window shows its texts in English and keeps English selected.
        EXPECT_EQ(window.List1()->currentRow(), 1);
        window.close();
    });
    f.param_Click();
    // A second close with nothing changed leaves the English captions in place.
    EXPECT_EQ(f.action(Menu::sexe)->text(), "&Sex");
}

TEST_F(MainWindowTest, TheParametersWindowCouplesItsBoxesAsTheOperatorClicks)
{
    // Master, grand prix and pools all start unticked.
    MainWindow& f = start("[PARAM]\r\nMASTER=0\r\nGRAND_PRIX=0\r\nPoule=0\r\n");
    f.Form_Initialize();
    dialogs.driveWindow([](QDialog& shown) {
        auto& window = dynamic_cast<tableau::ParametersWindow&>(shown);
        // Ticking box 16 unticks and locks box 11 and locks box 15 at once, before the window
        // closes.
        window.Check1(16)->click();  // Master
        EXPECT_FALSE(window.Check1(11)->isChecked());
        EXPECT_FALSE(window.Check1(11)->isEnabled());
        EXPECT_FALSE(window.Check1(15)->isEnabled());
        window.Check1(10)->click();  // pools
        // The spaces are dropped on saving: the ini then holds Tapis=4.
        window.Text1()->setText(QStringLiteral(" 4 "));
        // QLineEdit::setText does not emit textEdited, so the signal is sent by hand as a typed
        // edit would send it.
        Q_EMIT window.Text1()->textEdited(window.Text1()->text());
        // Even reject() keeps the edits: the checks below find them written and read back.
        window.reject();
    });
    f.param_Click();
    EXPECT_TRUE(folders.ini().contains("\r\nMASTER=1\r\n"));
    EXPECT_TRUE(folders.ini().contains("\r\nRepechage=0\r\n"));
    EXPECT_TRUE(folders.ini().contains("\r\nTapis=4\r\n"));
    EXPECT_TRUE(state.settings.gMaster);
    // The pools box reads back as gPoule "1", and the bracket's first-rounds menu is then hidden.
    EXPECT_EQ(state.settings.gPoule, "1");
    EXPECT_FALSE(shown(Menu::Tableau)) << "the menus follow the pool system read back";
}

TEST_F(MainWindowTest, TheChooserSetsTheClassAndItsFolder)
{
    MainWindow& f = start("[PARAM]\r\nsystematique=0\r\n");
    f.Form_Initialize();
    // Only the .TIV file matches the chooser's pattern; the .mdb file is there to be left out of
    // the list.
    test_files::write(folders.competition() + "/MS3.TIV", QByteArray(91, ' '));
    test_files::write(folders.competition() + "/FJ2.mdb", "");
    state.classe.gSystemeTableau = true;
    state.classe.gDossierCategorie = folders.competition() + "/";
    dialogs.driveWindow([this](QDialog& shown) {
        auto& chooser = dynamic_cast<tableau::FolderChooser&>(shown);
        EXPECT_EQ(chooser.pattern(), "*.tiv");
        // The chooser's folder has no trailing slash, while gDossierCategorie keeps its own
        // (checked below).
        EXPECT_EQ(chooser.folder(), folders.competition());
        EXPECT_GE(chooser.Unite1()->count(), 1) << "the mounted volumes";
        ASSERT_EQ(chooser.Fichier1()->count(), 1);
        QListWidgetItem* file = chooser.Fichier1()->item(0);
        EXPECT_EQ(file->text(), "MS3.TIV");
        // A single click on the file is enough to choose it; no OK button is pressed.
        Q_EMIT chooser.Fichier1()->itemClicked(file);
    });
    parts.calls.clear();
    f.chooseClassFile();
    // The chosen file is opened once, and its name without the extension becomes the class code.
    EXPECT_EQ(parts.calls, QStringList{"Ouvre_Tableau"});
    EXPECT_EQ(state.classe.gCodeCategorie, "MS3");
    EXPECT_EQ(state.classe.gDossierCategorie, folders.competition() + "/");

    // Commande2 closes the chooser without a choice, so the class set just before stays.
    dialogs.driveWindow([](QDialog& shown) { dynamic_cast<tableau::FolderChooser&>(shown).Commande2()->click(); });
    state.classe.gCodeCategorie = QStringLiteral("MS1");
    f.chooseClassFile();
    EXPECT_EQ(state.classe.gCodeCategorie, "MS1") << "Annuler picks nothing";
}

TEST_F(MainWindowTest, WithoutTheTextDatabaseTheStartGoesOnInFrenchAndSaysWhy)
{
    // Without the text table the messages have only their built-in English
    // wording: the one case where a text may not be of the program's language.
    const shown_text_check::Suspended withoutTable;
    // The text table is removed, so the start must say so and go on.
    folders.removeLangue();
    MainWindow& f = start("[PARAM]\r\nLangue=1\r\n");
    // Checks that the message names the missing table file, and answers Ok so the start can go on.
    dialogs.answerMessage([](const MessageRequest& request) {
        EXPECT_TRUE(request.text.contains("BASEMUL.mdb")) << request.text.toStdString();
        return MessageAnswer::Ok;
    });
    f.Form_Initialize();
    EXPECT_EQ(dialogs.messages().size(), 1);
    // Langue=1 is asked for but no texts are loaded, so the captions stay in their French design
    // form.
    EXPECT_FALSE(state.langue.gLangueChargee);
    EXPECT_TRUE(state.bracket.gRafraichirAutorise) << "the load step's last part still runs";
    EXPECT_EQ(f.action(Menu::sexe)->text(), "&Sexe");
    // The bracket system's menus all the same: a class over 64 still gets
    // its final between the sheets.
    EXPECT_TRUE(shown(Menu::tablplus64));
    EXPECT_TRUE(shown(Menu::Corg));
    EXPECT_TRUE(shown(Menu::xfinale));
}

// A text table that is there and cannot be read (a file that is no
// database): the start names it and gives its reason in French, as the
// whole window then speaks, though the message was met before any
// language was loaded.
TEST_F(MainWindowTest, AnUnreadableTextTableIsToldWithItsReasonInFrench)
{
    // Written where the text table is looked for: the file is there but is plain text, not a
    // database.
    test_files::write(folders.basemul(), QByteArray("Ceci n'est pas une base de données.\r\n").repeated(200));
    // Clears any message texts set earlier, so the wording seen here comes from this start alone.
    platform::setMessageTexts({});
    MainWindow& f = start("[PARAM]\r\nLangue=1\r\n");
    QString told;
    dialogs.answerMessage([&told](const MessageRequest& request) {
        told = request.text;
        return MessageAnswer::Ok;
    });
    f.Form_Initialize();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(told.contains(QStringLiteral("BASEMUL.mdb"))) << told.toStdString();
    // Language 0 is French (as the Langue notice says), so no line of the message may be in
    // another language.
    EXPECT_EQ(shown_text_check::foreignLines(told, 0).join(QLatin1Char('\n')).toStdString(), "") << told.toStdString();
}

TEST_F(MainWindowTest, TheLabelsFollowTheWindowsSize)
{
    MainWindow& f = start("");
    f.Form_Initialize();
    f.show();
    f.resize(900, 700);
    // Called directly after the resize, so the geometry is read without waiting for a resize
    // event.
    f.Form_Resize();
    const QSize inner = f.centralWidget()->size();
    const QRect label0 = f.Etiquette1(0)->geometry();
    // With an inner area of 900 by 680, a label is 300 wide and 80 high (680 / 8.5), and its top
    // is at 17 (680 / 40). The tolerance of 1 allows for rounding to whole pixels.
    EXPECT_NEAR(label0.width(), inner.width() / 3.0, 1);
    EXPECT_NEAR(label0.height(), inner.height() / 8.5, 1);
    EXPECT_NEAR(label0.top(), inner.height() / 40.0, 1);
    const QRect label7 = f.Etiquette1(7)->geometry();
    // With a width of 900, label 7 starts at 300 × 2.2 + 1.8 = 661.8. Label 14 sits seven rows
    // down: 7 × 80 + 17 = 577 for a height of 680.
    EXPECT_NEAR(label7.left(), inner.width() / 3.0 * 2.2 + inner.width() / 500.0, 1);
    EXPECT_NEAR(f.Etiquette1(14)->geometry().top(), 7 * inner.height() / 8.5 + inner.height() / 40.0, 1);
    EXPECT_EQ(f.Etiquette1(0)->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(f.Etiquette1(2)->palette().color(QPalette::Window), QColor(Qt::white));
    // The blue judogi choice changes label 0 from red to cyan; label 2 keeps white.
    choose(Menu::JudogiBleu);
    EXPECT_EQ(f.Etiquette1(0)->palette().color(QPalette::Window), QColor(0, 255, 255));
}

TEST_F(MainWindowTest, TheErrorBoxGivesTheDescriptionAndTheNumber)
{
    MainWindow& f = start("");
    f.Form_Initialize();
    dialogs.answerMessage(MessageAnswer::Ok);
    // The description and the number are placed under a fixed heading, with one Ok button.
    tableau::Affiche_Erreur(state, &f, QStringLiteral("Disque plein"), 61);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages().first().text, "The following Error occurred:\n\nDisque plein\nNumber: 61");
    EXPECT_EQ(dialogs.messages().first().buttons, platform::MessageButtons::Ok);
}

TEST_F(MainWindowTest, WithoutTheRightToWriteTheFocusGoesToTheScrollBar)
{
    MainWindow& f = start("");
    f.Form_Initialize();
    // The window is shown first, so the focus is given inside a visible window.
    f.show();
    f.Focus_Vertical();
    EXPECT_EQ(f.focusWidget(), f.Vertical());
}

TEST_F(MainWindowTest, TheNetworkSettingsShowEveryNameAndBoxInTheChosenLanguage)
{
    // The shipped text table is used, because the window's look is checked against its texts in
    // both languages.
    tableau_test::useShippedTexts(folders);
    for (int language : {0, 1}) {
        // Three computer names, both statistics boxes ticked, and a command-line text so that
        // network mode is on.
        MainWindow& f = start(QByteArrayLiteral("[PARAM]\r\nLangue=") + QByteArray::number(language) +
                               "\r\nRChrono=CHRONO-TAPIS-1\r\nRCombat=COMBAT-TAPIS-1\r\nRaffiche=ECRAN-SALLE\r\n"
                               "Statistique=1\r\nStatTechnique=1\r\n",
                           QStringLiteral("MIRVATOL"));
        f.Form_Initialize();
        ASSERT_TRUE(state.run.gModeReseau);
        // Set inside the callback to prove the window really opened; this local hides the
        // fixture's shown().
        bool shown = false;
        dialogs.driveWindow([&](QDialog& dialog) {
            auto& window = dynamic_cast<tableau::ParametersWindow&>(dialog);
            EXPECT_TRUE(window.Text2(0)->isVisibleTo(&window));
            EXPECT_EQ(window.Text2(0)->text(), QStringLiteral("CHRONO-TAPIS-1"));
            // The computer names and the language names are passed as words that stay the same in
            // both languages.
            tableau_test::lookAt(folders, window, QStringLiteral("frmparametre-network"), language,
                                 {QStringLiteral("CHRONO-TAPIS-1"), QStringLiteral("COMBAT-TAPIS-1"),
                                  QStringLiteral("ECRAN-SALLE"), QStringLiteral("Français"), QStringLiteral("English")});
            shown = true;
            window.reject();
        });
        // Both statistics boxes ticked, with the fight clock: the closing
        // unticks technique entry and says why.
        dialogs.answerMessage(MessageAnswer::Ok);
        f.param_Click();
        EXPECT_TRUE(shown);
        EXPECT_EQ(dialogs.pending(), 0);
        EXPECT_FALSE(state.settings.gStatTechnique);
        // Destroys this language's window before the next loop builds a new one.
        feuille.reset();
    }
}

TEST_F(MainWindowTest, ASettingsFileSetAsideAtStartIsSaid)
{
    // All of it in the window's language, heading and notice, though the file
    // was set aside before the language was known.
    const struct {
        // The language line of the ini and the exact notice expected in that language.
        const char* ini;
        const char* told;
    } cases[] = {
        {"[PARAM]\r\nLangue=0\r\n",
         "Le fichier de paramètres est mis de côté :\n/judo/Tableau.ini était trop grand pour un fichier de "
         "paramètres ; il est mis de côté sous Tableau.ini.too-large et le programme démarre sur ses paramètres par "
         "défaut."},
        {"[PARAM]\r\nLangue=1\r\n",
         "The settings file is set aside:\n/judo/Tableau.ini was too large for a settings file; it is set aside as "
         "Tableau.ini.too-large and the program starts on its default settings."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        feuille.reset();
        MainWindow& f = start(c.ini);
        // Set after start() and before Form_Initialize, so the start-up finds it. The size is 3 <<
        // 30 = 3 221 225 472 bytes.
        state.location.setAside = platform::ProfileFile::SetAside{QStringLiteral("/judo/Tableau.ini"), qint64(3) << 30,
                                                                  QStringLiteral("Tableau.ini.too-large"), true};
        // Count taken before the start, so exactly one new message, the notice, is expected.
        const qsizetype told = dialogs.messages().size();
        dialogs.answerMessage(MessageAnswer::Ok);
        f.Form_Initialize();
        ASSERT_EQ(dialogs.messages().size(), told + 1);
        EXPECT_EQ(dialogs.messages().back().text, QString::fromUtf8(c.told));
    }
}

}  // namespace

// The main window opens at the size of its layout unit (28.8 by 25.5 units),
// centred, and not maximised: a maximised window is only the operator's choice.
TEST_F(MainWindowTest, OpensCentredAtTheSizeOfItsLayoutUnit)
{
    // Ecran=300 gives the layout unit the sizes are checked against.
    MainWindow& f = start("[PARAM]\r\nEcran=300\r\n");
    f.Form_Initialize();
    f.show();
    // Lets the show and the placing run before the frame geometry is read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.isMaximized());
    const double pixelsParTwip = f.logicalDpiX() / 1440.0;
    // At 96 dpi a twip is 96 / 1440 = 1/15 pixel, so 28.8 × 300 = 8640 twips is 576 pixels wide,
    // and 25.5 × 300 = 7650 twips is 510 pixels high.
    EXPECT_NEAR(f.frameGeometry().width(), 28.8 * 300 * pixelsParTwip, 1);
    EXPECT_NEAR(f.frameGeometry().height(), 25.5 * 300 * f.logicalDpiY() / 1440.0, 1);
    const QPoint centre = f.screen()->availableGeometry().center();
    // The frame's centre may be off the centre of the available screen area by 2 pixels at most,
    // counting both axes together.
    EXPECT_LE((f.frameGeometry().center() - centre).manhattanLength(), 2);
}
