/*
 * Drives the main entry window, saisie, and its backdrop Form15. Each test writes an ini and
 * builds the window on the test folders. It works the radio buttons, tabs, toolbar actions and
 * title boxes by object name, then checks their states, the shared EnroldaState fields and the
 * files written into the competition folder. The flow under test is a sex option (Option1), then
 * an age option (Option2): this creates the category table and its .par title file and opens tabs
 * 1 and 2. Going back to tab 0, or through the parameters window, undoes the choice. The scripted
 * dialogs answer messages queued beforehand and script the parameters window.
 */
#include "enrolda/windows/saisie.h"

#include "enrolda/logic/weight_class_model.h"
#include "enrolda/windows/folder_list.h"
#include "enrolda/windows/form15.h"
#include "platform/dbf_table_model.h"
#include "enrolda/windows/saisieparam.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/enrolda/enrolda_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

using enrolda::saisie;
using enrolda_test::EnroldaFolders;

// A main window over the test folders, its folder list on the competition folder.
class SaisieTest : public ::testing::Test {
protected:
    // The ini is written before the window is built, because the window reads it while being
    // built: the third age caption and the hidden options already hold once open() returns, before
    // any click. The default ini sets only language 0.
    void open(const QByteArray& ini = "[PARAM]\r\nLangue= 0\r\n")
    {
        folders_.writeIni(ini);
        state_.location = folders_.location();
        window_ = std::make_unique<saisie>(state_);
        ASSERT_TRUE(window_->folderList()->setFolder(folders_.competition()));
    }

    // A missing widget is reported with its name as a non-fatal failure, and null is returned.
    template <class T>
    T* child(const QString& name)
    {
        T* found = window_->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Radio buttons are named group_index, so option("Option2", 3) finds "Option2_3".
    QRadioButton* option(const char* group, int index)
    {
        return child<QRadioButton>(QStringLiteral("%1_%2").arg(QLatin1String(group)).arg(index));
    }
    // Toolbar buttons are QActions, found by their object names.
    QAction* button(const char* key) { return child<QAction>(QString::fromLatin1(key)); }
    QTabWidget* tabs() { return child<QTabWidget>("SSTab1"); }
    QString competitionFile(const char* name) const { return QDir(folders_.competition()).filePath(name); }

    EnroldaFolders folders_;
    enrolda::EnroldaState state_;
    platform::ScriptedDialogs dialogs_;
    std::unique_ptr<saisie> window_;
};


// The ten toolbar actions. At start only key_PARAMETRE and Key_Quitte may be enabled.
const char* const kAllKeys[] = {"key_imprime",  "key_importe", "key_sauve",     "key_trier",    "key_tirage",
                                "key_detruire", "key_base",    "key_PARAMETRE", "KEY_RESULTAT", "Key_Quitte"};

TEST_F(SaisieTest, StartsWithOnlyParametersAndQuitUsable)
{
    open();
    for (const char* key : kAllKeys) {
        SCOPED_TRACE(key);
        const bool usable = QLatin1String(key) == "key_PARAMETRE" || QLatin1String(key) == "Key_Quitte";
        EXPECT_EQ(button(key)->isEnabled(), usable);
    }
    EXPECT_EQ(tabs()->currentIndex(), 0);
    EXPECT_FALSE(tabs()->isTabEnabled(1));
    EXPECT_FALSE(tabs()->isTabEnabled(2));
    // The five age options, 0 to 4, stay disabled and unchecked until a sex is picked.
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(option("Option2", i)->isEnabled());
        EXPECT_FALSE(option("Option2", i)->isChecked());
    }
    EXPECT_FALSE(option("Option1", 0)->isChecked());
    EXPECT_FALSE(option("Option1", 1)->isChecked());
    // Option3_0, the bracket draw mode, is the only draw option checked at start.
    EXPECT_TRUE(option("Option3", 0)->isChecked());
    EXPECT_FALSE(child<QLineEdit>("Text1")->isVisibleTo(window_.get()));
    EXPECT_FALSE(child<QLineEdit>("Text2")->isVisibleTo(window_.get()));
    EXPECT_TRUE(state_.gPremierAffichage);
    EXPECT_TRUE(state_.gSaisieChargee);
    EXPECT_TRUE(dialogs_.messages().isEmpty());
}

TEST_F(SaisieTest, QuitEndsTheProgram)
{
    open();
    bool ended = false;
    // The signal must fire during trigger() itself, because the flag is read right after.
    QObject::connect(window_.get(), &saisie::programEnded, [&ended] { ended = true; });
    button("Key_Quitte")->trigger();
    EXPECT_TRUE(ended);
}

TEST_F(SaisieTest, AgeOptionsWaitForASex)
{
    open();
    // Option1_1 sets "M" and Option1_0 sets "F". Picking a sex only enables the age options; tab 1
    // waits for an age.
    option("Option1", 1)->click();
    EXPECT_EQ(state_.category.gSexe(), "M");
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(option("Option2", i)->isEnabled());
        EXPECT_FALSE(option("Option2", i)->isChecked());
    }
    EXPECT_FALSE(tabs()->isTabEnabled(1));
    option("Option1", 0)->click();
    EXPECT_EQ(state_.category.gSexe(), "F");
    EXPECT_FALSE(option("Option1", 1)->isChecked());
}

TEST_F(SaisieTest, MenSeniorsCreatesTheCategoryAndTheTitleBoxesWriteItsTitles)
{
    open();
    option("Option1", 1)->click();
    option("Option2", 0)->click();
    EXPECT_TRUE(dialogs_.messages().isEmpty());

    // The table name is the sex letter followed by the first three letters of the age caption,
    // uppercased. M with Seniors gives MSEN, F with Cadets would give FCAD.
    ASSERT_TRUE(QFile::exists(competitionFile("MSEN.DBF")));
    // The empty 21-field table of the shared format, dated today.
    const QByteArray dbf = test_files::read(competitionFile("MSEN.DBF"));
    // 706 bytes is a 32-byte header, 21 descriptors of 32 bytes, a 1-byte terminator and the
    // 1-byte end mark, with no records.
    ASSERT_EQ(dbf.size(), 706);
    const QDate today = QDate::currentDate();
    // The header's year is stored as the year minus 1900, as in dBASE headers.
    QByteArray expected = test_dbf::header(enrolda_test::kCategoryFields, 0, today.year() - 1900, today.month(), today.day());
    expected.append(test_dbf::kEndMark);
    EXPECT_TRUE(test_files::sameBytes(expected, dbf));
    // A new title file holds two empty CRLF lines: one for the title, one for the place.
    EXPECT_EQ(test_files::read(competitionFile("MSEN.par")), "\r\n\r\n");
    EXPECT_EQ(state_.category.gNomTable(), "MSEN");
    EXPECT_TRUE(tabs()->isTabEnabled(1));
    EXPECT_TRUE(tabs()->isTabEnabled(2));
    EXPECT_FALSE(child<QListView>("DBList1")->isHidden());
    EXPECT_EQ(window_->data1()->rowCount(), 10);
    EXPECT_EQ(window_->data2()->rowCount(), 0);

    QLineEdit* titre = child<QLineEdit>("Text1");
    QLineEdit* date = child<QLineEdit>("Text2");
    ASSERT_TRUE(titre->isVisibleTo(window_.get()));
    // Each key rewrites the .par file. The title goes to line one and the second box to line two,
    // with the quotes and the leading blank kept as typed.
    QTest::keyClicks(titre, "Open, \"A\"");
    QTest::keyClicks(date, " Lille");
    EXPECT_EQ(test_files::read(competitionFile("MSEN.par")), "Open, \"A\"\r\n Lille\r\n");
}

TEST_F(SaisieTest, OpeningACategoryShowsItsStoredTitles)
{
    // The title file already exists. Picking F and the second age (FJUN) loads its two lines into
    // the boxes without rewriting the file.
    test_files::write(QDir(folders_.competition()).filePath("FJUN.par"), "Coupe\r\nParis\r\n");
    open();
    option("Option1", 0)->click();
    option("Option2", 1)->click();
    EXPECT_EQ(child<QLineEdit>("Text1")->text(), "Coupe");
    EXPECT_EQ(child<QLineEdit>("Text2")->text(), "Paris");
    EXPECT_EQ(test_files::read(competitionFile("FJUN.par")), "Coupe\r\nParis\r\n");
}

TEST_F(SaisieTest, ThirdAgeOptionFromTheSettings)
{
    // The Age key of [Categorie] replaces the third age caption, the caption survives the sex
    // click, and the file names follow it: Cadets gives MCAD.
    open("[PARAM]\r\nLangue= 0\r\n[Categorie]\r\nAge=Cadets\r\n");
    EXPECT_EQ(option("Option2", 2)->text(), "Cadets");
    option("Option1", 1)->click();
    EXPECT_EQ(option("Option2", 2)->text(), "Cadets");
    option("Option2", 2)->click();
    EXPECT_TRUE(QFile::exists(competitionFile("MCAD.DBF")));
    EXPECT_TRUE(QFile::exists(competitionFile("MCAD.par")));
    EXPECT_EQ(window_->data1()->rowCount(), 1);
}

TEST_F(SaisieTest, ThirdAgeOptionDefaultsToEspoir)
{
    open();
    EXPECT_EQ(option("Option2", 2)->text(), "Espoir");
    option("Option1", 0)->click();
    option("Option2", 2)->click();
    EXPECT_TRUE(QFile::exists(competitionFile("FESP.DBF")));
}

TEST_F(SaisieTest, AnAgeNameThatCannotNameAFileIsRefused)
{
    // "../x" cannot name a file. Exactly one message, naming the Age key, is shown. The option is
    // unchecked again, tab 1 stays closed and no file is created.
    open("[PARAM]\r\nLangue= 0\r\n[Categorie]\r\nAge=../x\r\n");
    dialogs_.answerMessage(platform::MessageAnswer::Ok);
    option("Option1", 1)->click();
    option("Option2", 2)->click();
    ASSERT_EQ(dialogs_.messages().size(), 1);
    EXPECT_TRUE(dialogs_.messages().at(0).text.contains("Age"));
    EXPECT_FALSE(option("Option2", 2)->isChecked());
    EXPECT_FALSE(tabs()->isTabEnabled(1));
    EXPECT_EQ(QDir(folders_.competition()).entryList(QDir::Files), QStringList());
}

TEST_F(SaisieTest, InternationalLevelHidesMinimesBenjaminsAndGridColumns)
{
    // Niveau=INT hides age options 3 and 4. In the grids it hides columns 1 and 7 of DBGrid1 and
    // column 2 of DBGrid2. A later sex click does not bring them back.
    open("[PARAM]\r\nLangue= 0\r\nNiveau=INT\r\n");
    EXPECT_FALSE(option("Option2", 3)->isVisibleTo(window_.get()));
    EXPECT_FALSE(option("Option2", 4)->isVisibleTo(window_.get()));
    EXPECT_TRUE(option("Option2", 2)->isVisibleTo(window_.get()));
    option("Option1", 1)->click();
    EXPECT_FALSE(option("Option2", 3)->isVisibleTo(window_.get()));
    option("Option2", 0)->click();
    QTableView* grid = child<QTableView>("DBGrid1");
    EXPECT_TRUE(grid->isColumnHidden(1));
    EXPECT_TRUE(grid->isColumnHidden(7));
    EXPECT_FALSE(grid->isColumnHidden(2));
    EXPECT_TRUE(child<QTableView>("DBGrid2")->isColumnHidden(2));
}

TEST_F(SaisieTest, NationalLevelShowsEveryOptionAndColumn)
{
    // At NAT every age option and those grid columns show. Column 12 of DBGrid1 is hidden at this
    // level too.
    open("[PARAM]\r\nLangue= 0\r\nNiveau=NAT\r\n");
    option("Option1", 1)->click();
    EXPECT_TRUE(option("Option2", 4)->isVisibleTo(window_.get()));
    option("Option2", 3)->click();
    EXPECT_TRUE(QFile::exists(competitionFile("MMIN.DBF")));
    QTableView* grid = child<QTableView>("DBGrid1");
    EXPECT_FALSE(grid->isColumnHidden(1));
    EXPECT_FALSE(grid->isColumnHidden(7));
    EXPECT_TRUE(grid->isColumnHidden(12));
    EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString(), "Nom");
}

TEST_F(SaisieTest, BackToTabZeroClearsTheChoice)
{
    open();
    option("Option1", 1)->click();
    option("Option2", 0)->click();
    tabs()->setCurrentIndex(1);
    EXPECT_TRUE(button("key_tirage")->isEnabled());
    EXPECT_TRUE(button("key_PARAMETRE")->isEnabled());
    // Going back to tab 0 clears both option groups, hides the title boxes, closes tabs 1 and 2,
    // and disables key_tirage. key_PARAMETRE stays usable.
    tabs()->setCurrentIndex(0);
    EXPECT_FALSE(tabs()->isTabEnabled(1));
    EXPECT_FALSE(tabs()->isTabEnabled(2));
    EXPECT_FALSE(option("Option1", 1)->isChecked());
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(option("Option2", i)->isEnabled());
        EXPECT_FALSE(option("Option2", i)->isChecked());
    }
    EXPECT_FALSE(child<QLineEdit>("Text1")->isVisibleTo(window_.get()));
    EXPECT_FALSE(button("key_tirage")->isEnabled());
    EXPECT_TRUE(button("key_PARAMETRE")->isEnabled());
}

TEST_F(SaisieTest, DrawButtonSelectsTheDrawTab)
{
    open();
    option("Option1", 0)->click();
    option("Option2", 0)->click();
    tabs()->setCurrentIndex(1);
    button("key_tirage")->trigger();
    EXPECT_EQ(tabs()->currentIndex(), 2);
}

// A sequence of clicks on Option3 indices, then the pool and final-bracket flags expected after
// them.
struct DrawModeCase {
    const char* name;
    QList<int> clicks;
    bool poule;
    bool tableauFinal;
};

TEST_F(SaisieTest, DrawModeOptions)
{
    const DrawModeCase cases[] = {
        {"Tableau", {0}, false, false},
        {"Poule", {1}, true, false},
        {"Tableau Final", {2}, false, true},
        {"Tableau Final then Tableau", {2, 0}, false, false},
        {"Poule then Tableau Final", {1, 2}, false, true},
    };
    // All rows run on one window in order, so each row starts from the option the previous row
    // left. In "Poule then Tableau Final" the later click clears gModePoule.
    open();
    for (const DrawModeCase& row : cases) {
        SCOPED_TRACE(row.name);
        for (int click : row.clicks)
            option("Option3", click)->click();
        EXPECT_EQ(state_.settings.gModePoule, row.poule);
        EXPECT_EQ(state_.gModeTableauFinal, row.tableauFinal);
    }
}

TEST_F(SaisieTest, PoolModeFollowsTheOptionAfterTheSettingsReload)
{
    open();
    option("Option3", 1)->click();
    // Form_Load reloads the settings, yet the pool option stays checked and gModePoule stays true.
    window_->Form_Load();
    EXPECT_TRUE(option("Option3", 1)->isChecked());
    EXPECT_TRUE(state_.settings.gModePoule);
}

TEST_F(SaisieTest, EnglishChosenInTheParametersWindowTranslatesTheCaptions)
{
    open();
    EXPECT_EQ(option("Option1", 1)->text(), "Masculins");
    EXPECT_EQ(tabs()->tabText(0), QStringLiteral("Compétition"));
    // The parameters window is scripted to pick the second row of List1 and press Command1. This
    // turns every caption English and sets gLangue to 10000.
    dialogs_.driveWindow([](QDialog& window) {
        window.findChild<QListWidget*>("List1")->setCurrentRow(1);
        window.findChild<QPushButton*>("Command1")->click();
    });
    button("key_PARAMETRE")->trigger();
    EXPECT_EQ(dialogs_.windows(), QList<QString>({"enrolda::SAISIEPARAM"}));
    EXPECT_EQ(option("Option1", 1)->text(), "Men");
    EXPECT_EQ(option("Option3", 0)->text(), "Bracket");
    EXPECT_EQ(tabs()->tabText(0), "Competition");
    EXPECT_EQ(state_.settings.gLangue, 10000);
}

TEST_F(SaisieTest, ParametersWindowLeavesTheMainWindowOnTabZero)
{
    open();
    option("Option1", 1)->click();
    option("Option2", 0)->click();
    tabs()->setCurrentIndex(1);
    // Closing the parameters window without choosing still sends the main window back to tab 0
    // with the choice cleared.
    dialogs_.driveWindow([](QDialog& window) { window.close(); });
    button("key_PARAMETRE")->trigger();
    EXPECT_EQ(tabs()->currentIndex(), 0);
    EXPECT_FALSE(tabs()->isTabEnabled(1));
    EXPECT_FALSE(option("Option1", 1)->isChecked());
}

TEST_F(SaisieTest, AFailedTitleWriteIsToldOnce)
{
    open();
    option("Option1", 1)->click();
    option("Option2", 0)->click();
    // Characters Windows-1252 cannot hold cannot go into the title file.
    dialogs_.answerMessage(platform::MessageAnswer::Ok);
    QLineEdit* titre = child<QLineEdit>("Text1");
    titre->setText(QStringLiteral("Ω"));
    // Two edits with the same unwritable text give only one message, which names MSEN.par. The
    // file keeps its two empty lines.
    Q_EMIT titre->textEdited(titre->text());
    Q_EMIT titre->textEdited(titre->text());
    ASSERT_EQ(dialogs_.messages().size(), 1);
    EXPECT_TRUE(dialogs_.messages().at(0).text.contains("MSEN.par"));
    EXPECT_EQ(test_files::read(competitionFile("MSEN.par")), "\r\n\r\n");
}

TEST_F(SaisieTest, MissingTextDatabaseIsToldAndTheDesignCaptionsStay)
{
    // With BASEMUL.mdb removed, opening shows one message naming it, and the captions keep their
    // built-in French text.
    QFile::remove(folders_.system() + "BASEMUL.mdb");
    dialogs_.answerMessage(platform::MessageAnswer::Ok);
    open();
    ASSERT_EQ(dialogs_.messages().size(), 1);
    EXPECT_TRUE(dialogs_.messages().at(0).text.contains("BASEMUL.mdb"));
    EXPECT_EQ(option("Option1", 1)->text(), "Masculins");
}

TEST(Form15, FirstActivationOpensTheMainWindowOnce)
{
    EnroldaFolders folders;
    folders.writeIni("[PARAM]\r\nLangue= 0\r\n");
    enrolda::EnroldaState state;
    state.location = folders.location();
    enrolda::Form15 backdrop(state);
    EXPECT_EQ(backdrop.mainWindow(), nullptr);
    // No main window exists before activation. The first activation creates it and shows it; the
    // second returns the same window instead of a new one.
    backdrop.Form_Activate();
    saisie* first = backdrop.mainWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    backdrop.Form_Activate();
    EXPECT_EQ(backdrop.mainWindow(), first);
}

}  // namespace
