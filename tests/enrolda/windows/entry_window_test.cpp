/*
 * Drives the enrolment main window through its own widgets, as an operator would, and checks what
 * it writes to the competition folder's category and title files and what it tells in message
 * boxes. The EntryWindowTest fixture writes the settings file, builds an EntryWindow over a shared
 * state and points its folder list at the competition folder; helpers then click the sex and age
 * options, open the entry tab and type into the grid with key events sent to whichever widget has
 * focus. A ScriptedDialogs object records every message and dialog the window raises and answers
 * them from answers or drivers queued beforehand, so each test queues them before the action that
 * raises them. Derived fixtures write a damaged category file, or a category to filter, before the
 * window is built, and one test drives the backdrop window that opens the main window.
 */
#include "enrolda/windows/entry_window.h"

#include "common/fichier_categorie.h"
#include "enrolda/registration/entry_grid_columns.h"
#include "enrolda/registration/licence_base.h"
#include "enrolda/registration/licence_list_model.h"
#include "enrolda/registration/weight_class_model.h"
#include "enrolda/registration/windows/entry_grid.h"
#include "enrolda/side_tools/windows/folder_list.h"
#include "enrolda/side_tools/windows/printed_lists_dialog.h"
#include "enrolda/windows/backdrop_window.h"
#include "enrolda/draw/windows/separation_level_dialog.h"
#include "platform/dbf_table.h"
#include "platform/dbf_table_model.h"
#include "platform/file_lock.h"
#include "enrolda/frame/weight_table_model.h"
#include "enrolda/frame/windows/parameters_window.h"
#include "platform/ui/qt_dialog_handler.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/enrolda/enrolda_fixture.h"
#include "tests/enrolda/licence_rows.h"
#include "tests/support/dbf_rows.h"

#include <QAbstractProxyModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolBar>

#include <functional>
#include <QPrinter>
#include <memory>
#include <cstdio>
#include "tests/support/test_files.h"
#include "tests/support/shown_text_check.h"

namespace {

using enrolda::EntryWindow;
using enrolda_test::EnroldaFolders;

// A main window over the test folders, its folder list on the competition folder.
class EntryWindowTest : public ::testing::Test {
protected:
    // The default settings name language 0 and nothing more; a test passes its own text to add
    // sections such as [Categorie] or [CONTROLE]. The file is written before the window is built
    // because the window reads it while being constructed: the third age option already carries
    // the configured label right after this returns. An ASSERT here only leaves this helper, so a
    // failed folder change still lets the calling test go on.
    void open(const QByteArray& ini = "[PARAM]\r\nLangue= 0\r\n")
    {
        folders_.writeIni(ini);
        state_.location = folders_.location();
        window_ = std::make_unique<EntryWindow>(state_);
        ASSERT_TRUE(window_->folderList()->setFolder(folders_.competition()));
    }

    template <class T>
    T* child(const QString& name)
    {
        // A missing widget fails the test with its object name printed, and nullptr comes back to
        // the caller.
        T* found = window_->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QRadioButton* option(const char* group, int index)
    {
        // Option widgets are named group, underscore, index: option("Option2", 3) looks up
        // "Option2_3".
        return child<QRadioButton>(QStringLiteral("%1_%2").arg(QLatin1String(group)).arg(index));
    }
    QAction* button(const char* key) { return child<QAction>(QString::fromLatin1(key)); }
    QTabWidget* tabs() { return child<QTabWidget>("SSTab1"); }
    // Category and title files all live in the competition folder, so MSEN.DBF and MSEN.par are
    // looked up here.
    QString competitionFile(const char* name) const { return QDir(folders_.competition()).filePath(name); }
    // The licence base sits in the folder the fixture calls "base"; several tests overwrite or
    // remove it before open().
    QString licenceBasePath() const { return folders_.path("base") + QStringLiteral("/fichcbt.mdb"); }

    // Men seniors open on the entry tab, the window shown and active so that
    // keys reach the grid, the weight class `weight` chosen in the weight list.
    void openEntryTab(int weight = 1)
    {
        // Option1 index 1 gives sex "M" and Option2 index 0 the seniors, which opens or creates
        // MSEN.DBF.
        option("Option1", 1)->click();
        option("Option2", 0)->click();
        tabs()->setCurrentIndex(1);
        window_->show();
        // Key clicks reach the grid only while the window is the active one, hence the wait before
        // any typing.
        QApplication::setActiveWindow(window_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        QListView* weights = child<QListView>("DBList1");
        // The row chosen is the weight class new competitors get: row 1 stores PDS "2" and NPOIDS
        // "-66", row 2 stores PDS "3".
        weights->setCurrentIndex(weights->model()->index(weight, 0));
    }

    enrolda::EntryGrid* grid() { return child<enrolda::EntryGrid>("DBGrid1"); }
    // Once a key opens a cell's editor, focus moves into that editor; later keys must go there
    // rather than to the grid.
    QWidget* keyTarget() { return QApplication::focusWidget() ? QApplication::focusWidget() : grid(); }

    // Down from the grid's current cell opens a new line; `text` is typed into it.
    void typeIntoNewLine(const QString& text)
    {
        enrolda::EntryGrid* g = grid();
        g->setFocus();
        // Down from the grid's current cell moves onto the new line, so the first typed key starts
        // a new competitor rather than overwriting a stored one.
        QTest::keyClick(g, Qt::Key_Down);
        // Each character is its own key click to the focused widget: the first opens the cell's
        // editor and the rest land in it, as the long-name test reads back from the editor.
        for (QChar c : text)
            QTest::keyClick(keyTarget(), c.toLatin1());
    }

    // A new line below the last row, a name typed into it, then Enter.
    void typeCompetitor(const QString& nom)
    {
        enrolda::EntryGrid* g = grid();
        // With no competitor the last model row is the new line itself (one row, newLineRow 0);
        // the Nom column is made current so the typed text is the name.
        g->setCurrentIndex(g->model()->index(g->model()->rowCount() - 1, enrolda::entry_grid::Nom));
        typeIntoNewLine(nom);
        // Return ends the edit, which stores the row: after two calls the category file holds two
        // records.
        QTest::keyClick(keyTarget(), Qt::Key_Return);
    }

    // The rows of the category file as stored, one list of fields per row.
    QList<QStringList> storedRows(const char* name) { return test_support::dbfRows(competitionFile(name)); }

    // Licences written straight into the base: CodeOlympique, Nom, Club, IR,
    // Sexe, DATENAIS.
    void seedLicences(const QList<QStringList>& rows) { enrolda_test::seedLicences(folders_, rows); }

    // Temporary folders for settings, system tables, the licence base and the competition files.
    EnroldaFolders folders_;
    // Shared between the window and the tests, which read the chosen category, draw flags and
    // settings back from it.
    enrolda::EnroldaState state_;
    // Declared before window_, so as members are destroyed in reverse order, the window goes first
    // while this recorder still exists to catch anything it raises.
    platform::ScriptedDialogs dialogs_;
    // Held by pointer so a test can reset it and build a new window over changed files within one
    // test.
    std::unique_ptr<EntryWindow> window_;
};


// The ten toolbar actions by object name, with their case as the window sets it; both the
// enablement and the icon tests walk all of them.
const char* const kAllKeys[] = {"key_imprime",  "key_importe", "key_sauve",     "key_trier",    "key_tirage",
                                "key_detruire", "key_base",    "key_PARAMETRE", "KEY_RESULTAT", "Key_Quitte"};

TEST_F(EntryWindowTest, StartsWithOnlyParametersAndQuitUsable)
{
    open();
    for (const char* key : kAllKeys) {
        SCOPED_TRACE(key);
        // KEY_RESULTAT is usable at start too, beside parameters and quit; every other key waits
        // for a category.
        const bool usable = QLatin1String(key) == "key_PARAMETRE" || QLatin1String(key) == "Key_Quitte"
                            || QLatin1String(key) == "KEY_RESULTAT";
        EXPECT_EQ(button(key)->isEnabled(), usable);
    }
    // The competition tab is shown, and the entry and draw tabs stay closed until a category is
    // open.
    EXPECT_EQ(tabs()->currentIndex(), 0);
    EXPECT_FALSE(tabs()->isTabEnabled(1));
    EXPECT_FALSE(tabs()->isTabEnabled(2));
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(option("Option2", i)->isEnabled());
        EXPECT_FALSE(option("Option2", i)->isChecked());
    }
    EXPECT_FALSE(option("Option1", 0)->isChecked());
    EXPECT_FALSE(option("Option1", 1)->isChecked());
    // Draw mode option 0 (the bracket) is the one checked at start; no sex or age is.
    EXPECT_TRUE(option("Option3", 0)->isChecked());
    EXPECT_FALSE(child<QLineEdit>("Text1")->isVisibleTo(window_.get()));
    EXPECT_FALSE(child<QLineEdit>("Text2")->isVisibleTo(window_.get()));
    // Both state flags read true once construction is done.
    EXPECT_TRUE(state_.gPremierAffichage);
    EXPECT_TRUE(state_.gSaisieChargee);
    EXPECT_TRUE(dialogs_.messages().isEmpty());
}

// The share of the pixels `picture` paints that show colour or black: what
// a disabled drawing, all light greys, lacks.
double vividShare(const QImage& picture)
{
    // Converted first so that every pixel's alpha can be read, whatever format the icon engine
    // drew in.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    int painted = 0;
    int vivid = 0;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QColor c = argb.pixelColor(x, y);
            // Pixels under half opacity count as background and are left out of both totals.
            if (c.alpha() < 128)
                continue;
            ++painted;
            // A pixel counts as vivid when saturated or dark: pure red has saturation 1.0 and
            // counts; a light grey of 200,200,200 has saturation 0 and grey level 200 and does
            // not; black has grey level 0 and counts.
            if (c.hsvSaturationF() >= 0.3 || qGray(c.rgb()) <= 64)
                ++vivid;
        }
    }
    // A fully transparent picture gives 0 rather than a division by zero, so it fails the usable
    // check.
    return painted == 0 ? 0.0 : double(vivid) / painted;
}

// Each key's icon looks usable when it is and disabled when it is: drawn
// usable, a fifth of it at least shows colour or black; drawn disabled,
// next to none. An icon all in light greys (a grey bin, a grey drive) looks
// disabled even while it works.
TEST_F(EntryWindowTest, EveryToolbarIconLooksDisabledOnlyWhenItIs)
{
    open();
    const QSize size = child<QToolBar>(QStringLiteral("Toolbar1"))->iconSize();
    for (const char* key : kAllKeys) {
        SCOPED_TRACE(key);
        const QIcon icon = button(key)->icon();
        // At least 20 percent of a usable icon's painted pixels must be vivid, and under 5 percent
        // of the disabled one's.
        EXPECT_GE(vividShare(icon.pixmap(size, QIcon::Normal).toImage()), 0.2);
        EXPECT_LT(vividShare(icon.pixmap(size, QIcon::Disabled).toImage()), 0.05);
    }
}

TEST_F(EntryWindowTest, ThePrintersAreLookedUpWhenADrawFirstNeedsThemNotWithTheWindow)
{
    open();
    int lookups = 0;
    bool installed = false;
    // The injected check counts how often the window looks for printers and answers with whatever
    // installed holds at that moment.
    window_->setPrinterCheck([&] {
        ++lookups;
        return installed;
    });
    window_->show();
    QApplication::processEvents();
    // Building and showing the window alone asks for no printer.
    EXPECT_EQ(lookups, 0);

    // With none installed the first need gets nullptr, after exactly one lookup.
    EXPECT_EQ(window_->printer(), nullptr);
    EXPECT_EQ(lookups, 1);
    // A printer set up since is found at the next need, then kept for every sheet.
    installed = true;
    // With a printer now installed, the next need looks again and finds it.
    QPrinter* printer = window_->printer();
    ASSERT_NE(printer, nullptr);
    // The printer found is kept: a third request returns the same object without a third lookup,
    // so the count stays at 2.
    EXPECT_EQ(window_->printer(), printer);
    EXPECT_EQ(lookups, 2);
}

TEST_F(EntryWindowTest, QuitEndsTheProgram)
{
    open();
    bool ended = false;
    // The lambda connects directly in the same thread, so the flag is set before trigger()
    // returns.
    QObject::connect(window_.get(), &EntryWindow::programEnded, [&ended] { ended = true; });
    button("Key_Quitte")->trigger();
    EXPECT_TRUE(ended);
}

TEST_F(EntryWindowTest, AgeOptionsWaitForASex)
{
    open();
    // Choosing a sex enables all five age options without checking any, and writes the sex letter
    // into the shared state.
    option("Option1", 1)->click();
    EXPECT_EQ(state_.category.gSexe(), "M");
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(option("Option2", i)->isEnabled());
        EXPECT_FALSE(option("Option2", i)->isChecked());
    }
    // A sex alone opens no category, so the entry tab stays closed.
    EXPECT_FALSE(tabs()->isTabEnabled(1));
    option("Option1", 0)->click();
    EXPECT_EQ(state_.category.gSexe(), "F");
    // The sex options are exclusive: choosing F unchecks M.
    EXPECT_FALSE(option("Option1", 1)->isChecked());
}

TEST_F(EntryWindowTest, MenSeniorsCreatesTheCategoryAndTheTitleBoxesWriteItsTitles)
{
    open();
    option("Option1", 1)->click();
    option("Option2", 0)->click();
    EXPECT_TRUE(dialogs_.messages().isEmpty());

    // The file name is the sex letter followed by the age code: M and seniors give MSEN.
    ASSERT_TRUE(QFile::exists(competitionFile("MSEN.DBF")));
    // The empty 21-field table of the shared format, dated today.
    const QByteArray dbf = test_files::read(competitionFile("MSEN.DBF"));
    // 706 bytes is what a dBASE table of 21 fields and no records takes: a 32-byte header, 21
    // field descriptors of 32 bytes, the header terminator byte and the end-of-file mark.
    ASSERT_EQ(dbf.size(), 706);
    const QDate today = QDate::currentDate();
    QByteArray expected =
        test_dbf::header(enrolda_test::kCategoryFields, 0, today.year() - 1900, today.month(), today.day());
    expected.append(test_dbf::kEndMark);
    EXPECT_TRUE(test_files::sameBytes(expected, dbf));
    // The title file starts as two empty CRLF lines: title first, place second.
    EXPECT_EQ(test_files::read(competitionFile("MSEN.par")), "\r\n\r\n");
    EXPECT_EQ(state_.category.gNomTable(), "MSEN");
    EXPECT_TRUE(tabs()->isTabEnabled(1));
    EXPECT_TRUE(tabs()->isTabEnabled(2));
    EXPECT_FALSE(child<QListView>("DBList1")->isHidden());
    EXPECT_EQ(window_->data1()->rowCount(), 10);
    // No competitor: the new line alone.
    EXPECT_EQ(window_->data2()->rowCount(), 1);
    // An empty category still shows one row, the new line, at row 0.
    EXPECT_EQ(window_->data2()->newLineRow(), 0);

    QLineEdit* titre = child<QLineEdit>("Text1");
    QLineEdit* date = child<QLineEdit>("Text2");
    ASSERT_TRUE(titre->isVisibleTo(window_.get()));
    // Each edit rewrites the title file at once; the title goes to the first line and the second
    // box to the second, quotes, commas and the leading space kept as typed.
    QTest::keyClicks(titre, "Open, \"A\"");
    QTest::keyClicks(date, " Lille");
    EXPECT_EQ(test_files::read(competitionFile("MSEN.par")), "Open, \"A\"\r\n Lille\r\n");
}

TEST_F(EntryWindowTest, OpeningACategoryShowsItsStoredTitles)
{
    // The title file is written before the window is built, so opening FJUN finds it.
    test_files::write(QDir(folders_.competition()).filePath("FJUN.par"), "Coupe\r\nParis\r\n");
    open();
    option("Option1", 0)->click();
    option("Option2", 1)->click();
    EXPECT_EQ(child<QLineEdit>("Text1")->text(), "Coupe");
    EXPECT_EQ(child<QLineEdit>("Text2")->text(), "Paris");
    // Opening the category only reads the titles; the file keeps its bytes.
    EXPECT_EQ(test_files::read(competitionFile("FJUN.par")), "Coupe\r\nParis\r\n");
}

// The draw tab still shows the men's seniors after "Féminines" is clicked:
// what it draws stays theirs until an age group opens the women's category.
TEST_F(EntryWindowTest, ChoosingAnotherSexLeavesTheOpenCategoryItsOwn)
{
    open();
    option("Option1", 1)->click();
    option("Option2", 0)->click();
    // Clicking the other sex does not close the open category: sex, table name and the draw tab
    // stay the men's until an age option opens FSEN.
    option("Option1", 0)->click();
    EXPECT_TRUE(tabs()->isTabEnabled(2));
    EXPECT_EQ(state_.category.gSexe(), "M");
    EXPECT_EQ(state_.category.gNomTable(), "MSEN");
    option("Option2", 0)->click();
    EXPECT_EQ(state_.category.gSexe(), "F");
    EXPECT_EQ(state_.category.gNomTable(), "FSEN");
    EXPECT_TRUE(dialogs_.messages().isEmpty());
}

TEST_F(EntryWindowTest, ThirdAgeOptionFromTheSettings)
{
    // The [Categorie] Age value sets the label of the third age option and the age code of its
    // file name, giving MCAD.
    open("[PARAM]\r\nLangue= 0\r\n[Categorie]\r\nAge=Cadets\r\n");
    EXPECT_EQ(option("Option2", 2)->text(), "Cadets");
    option("Option1", 1)->click();
    EXPECT_EQ(option("Option2", 2)->text(), "Cadets");
    option("Option2", 2)->click();
    EXPECT_TRUE(QFile::exists(competitionFile("MCAD.DBF")));
    EXPECT_TRUE(QFile::exists(competitionFile("MCAD.par")));
    // The category built from the configured age shows a single row here, where the seniors show
    // ten.
    EXPECT_EQ(window_->data1()->rowCount(), 1);
}

TEST_F(EntryWindowTest, ThirdAgeOptionDefaultsToTheSuitesThirdAgeGroup)
{
    open();
    // Without an Age setting the third option is still labelled Cadets and opens FCAD.
    EXPECT_EQ(option("Option2", 2)->text(), "Cadets");
    option("Option1", 0)->click();
    option("Option2", 2)->click();
    EXPECT_TRUE(QFile::exists(competitionFile("FCAD.DBF")));
}

TEST_F(EntryWindowTest, AnAgeNameThatCannotNameAFileIsRefused)
{
    // An age value holding a path separator and parent reference cannot be used as a file name.
    open("[PARAM]\r\nLangue= 0\r\n[Categorie]\r\nAge=../x\r\n");
    // Queued before the click, the answer meets the one message the window raises.
    dialogs_.answerMessage(platform::MessageAnswer::Ok);
    option("Option1", 1)->click();
    option("Option2", 2)->click();
    ASSERT_EQ(dialogs_.messages().size(), 1);
    EXPECT_TRUE(dialogs_.messages().at(0).text.contains("Age"));
    EXPECT_FALSE(option("Option2", 2)->isChecked());
    EXPECT_FALSE(tabs()->isTabEnabled(1));
    // The refusal happens before any file is written: the competition folder holds no file at all,
    // neither table nor title file.
    EXPECT_EQ(QDir(folders_.competition()).entryList(QDir::Files), QStringList());
}

TEST_F(EntryWindowTest, InternationalLevelHidesMinimesBenjaminsAndGridColumns)
{
    // At level INT the fourth and fifth age options are hidden from the start, and stay hidden
    // once a sex is chosen.
    open("[PARAM]\r\nLangue= 0\r\nNiveau=INT\r\n");
    EXPECT_FALSE(option("Option2", 3)->isVisibleTo(window_.get()));
    EXPECT_FALSE(option("Option2", 4)->isVisibleTo(window_.get()));
    EXPECT_TRUE(option("Option2", 2)->isVisibleTo(window_.get()));
    option("Option1", 1)->click();
    EXPECT_FALSE(option("Option2", 3)->isVisibleTo(window_.get()));
    option("Option2", 0)->click();
    QTableView* grid = child<QTableView>("DBGrid1");
    // At INT grid columns 1 and 7 and column 2 of DBGrid2 are hidden; column 2 of the entry grid
    // stays.
    EXPECT_TRUE(grid->isColumnHidden(1));
    EXPECT_TRUE(grid->isColumnHidden(7));
    EXPECT_FALSE(grid->isColumnHidden(2));
    EXPECT_TRUE(child<QTableView>("DBGrid2")->isColumnHidden(2));
}

TEST_F(EntryWindowTest, NationalLevelShowsEveryOptionAndColumn)
{
    // At level NAT every age option shows and the minimes option opens MMIN.DBF.
    open("[PARAM]\r\nLangue= 0\r\nNiveau=NAT\r\n");
    option("Option1", 1)->click();
    EXPECT_TRUE(option("Option2", 4)->isVisibleTo(window_.get()));
    option("Option2", 3)->click();
    EXPECT_TRUE(QFile::exists(competitionFile("MMIN.DBF")));
    QTableView* grid = child<QTableView>("DBGrid1");
    EXPECT_FALSE(grid->isColumnHidden(1));
    EXPECT_FALSE(grid->isColumnHidden(7));
    // Column 12 stays hidden whatever the level; column 2 is headed Nom.
    EXPECT_TRUE(grid->isColumnHidden(12));
    EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString(), "Nom");
}

TEST_F(EntryWindowTest, BackToTabZeroClearsTheChoice)
{
    open();
    option("Option1", 1)->click();
    option("Option2", 0)->click();
    tabs()->setCurrentIndex(1);
    EXPECT_TRUE(button("key_tirage")->isEnabled());
    EXPECT_TRUE(button("key_PARAMETRE")->isEnabled());
    // Returning to the competition tab undoes the choice: sex and age unchecked, age options
    // disabled again, title boxes hidden and the draw key off, while the parameters key stays
    // usable.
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

// The draw starts once for each time the operator asks for it.
TEST_F(EntryWindowTest, TheDrawStartsOnceFromTheTabOrTheToolbar)
{
    // Each case names how the draw is asked for and how many draws that must start.
    struct Case {
        const char* name;
        std::function<void()> ask;
        int starts;
    };
    const Case cases[] = {
        {"draw tab clicked", [this] { tabs()->setCurrentIndex(2); }, 1},
        {"toolbar on the entry tab", [this] { button("key_tirage")->trigger(); }, 1},
        {"draw tab, then the toolbar there",
         [this] {
             tabs()->setCurrentIndex(2);
             button("key_tirage")->trigger();
         },
         2},
    };
    open();
    option("Option1", 0)->click();
    option("Option2", 0)->click();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case begins on the entry tab, since one case already ends on the draw tab.
        tabs()->setCurrentIndex(1);
        // A fresh recorder per case, so the window and pending counts are those of this case
        // alone.
        platform::ScriptedDialogs dialogs;
        for (int i = 0; i < c.starts; ++i) {
            // One driver per expected start: each checks that the separation level dialog is the
            // one shown, then rejects it.
            dialogs.driveWindow([](QDialog& window) {
                EXPECT_NE(dynamic_cast<enrolda::SeparationLevelDialog*>(&window), nullptr);
                window.reject();
            });
        }
        c.ask();
        // Asked from the toolbar on the entry tab, the draw still moves the window to the draw
        // tab.
        EXPECT_EQ(tabs()->currentIndex(), 2);
        // No driver left unused and no extra dialog: on the draw tab, switching starts one draw
        // and the toolbar starts a second.
        EXPECT_EQ(dialogs.pending(), 0);
        EXPECT_EQ(dialogs.windows().size(), c.starts);
    }
}

TEST_F(EntryWindowTest, TheDrawReadsTheRowBeingTyped)
{
    open();
    openEntryTab();
    typeIntoNewLine(QStringLiteral("PETIT Jean"));
    // Tab leaves the name cell, so the typed name sits in a row not yet ended with Enter.
    QTest::keyClick(keyTarget(), Qt::Key_Tab);
    dialogs_.driveWindow([this](QDialog& window) {
        // Read while the dialog is open: the typed row was stored before the draw began.
        const QList<QStringList> rows = storedRows("MSEN.DBF");
        EXPECT_EQ(rows.size(), 1);
        if (!rows.isEmpty()) {
            EXPECT_EQ(rows[0].at(common::Fichier_Categorie::Champ::NOM), "PETIT Jean");
        }
        window.reject();
    });
    tabs()->setCurrentIndex(2);
    EXPECT_EQ(dialogs_.windows(), QList<QString>({"enrolda::SeparationLevelDialog"}));
}

// One case: the draw mode option indexes clicked in order, then the pool and final-bracket flags
// expected after them.
struct DrawModeCase {
    const char* name;
    QList<int> clicks;
    bool poule;
    bool tableauFinal;
};

TEST_F(EntryWindowTest, DrawModeOptions)
{
    const DrawModeCase cases[] = {
        {"Tableau", {0}, false, false},
        {"Poule", {1}, true, false},
        {"Tableau Final", {2}, false, true},
        {"Tableau Final then Tableau", {2, 0}, false, false},
        {"Poule then Tableau Final", {1, 2}, false, true},
    };
    open();
    // All cases run on one window in turn, so each must set both flags itself: "Poule then Tableau
    // Final" ends with pool mode off, since choosing the final bracket clears it.
    for (const DrawModeCase& row : cases) {
        SCOPED_TRACE(row.name);
        for (int click : row.clicks)
            option("Option3", click)->click();
        EXPECT_EQ(state_.settings.gModePoule, row.poule);
        EXPECT_EQ(state_.gModeTableauFinal, row.tableauFinal);
    }
}

TEST_F(EntryWindowTest, PoolModeFollowsTheOptionAfterTheSettingsReload)
{
    open();
    option("Option3", 1)->click();
    // Form_Load reloads the settings; the checked option and the pool flag must agree afterwards.
    window_->Form_Load();
    EXPECT_TRUE(option("Option3", 1)->isChecked());
    EXPECT_TRUE(state_.settings.gModePoule);
}

TEST_F(EntryWindowTest, EnglishChosenInTheParametersWindowTranslatesTheCaptions)
{
    open();
    EXPECT_EQ(option("Option1", 1)->text(), "Masculins");
    EXPECT_EQ(tabs()->tabText(0), QStringLiteral("Compétition"));
    dialogs_.driveWindow([](QDialog& window) {
        // The driver chooses the second language in List1 and presses Command1 in the parameters
        // window.
        window.findChild<QListWidget*>("List1")->setCurrentRow(1);
        window.findChild<QPushButton*>("Command1")->click();
    });
    button("key_PARAMETRE")->trigger();
    EXPECT_EQ(dialogs_.windows(), QList<QString>({"enrolda::ParametersWindow"}));
    // Captions already built in French are all rewritten: options, draw modes and tab titles.
    EXPECT_EQ(option("Option1", 1)->text(), "Men");
    EXPECT_EQ(option("Option3", 0)->text(), "Bracket");
    EXPECT_EQ(tabs()->tabText(0), "Competition");
    EXPECT_EQ(state_.settings.gLangue, 10000);
}

// The parameters window leaves the open category open, showing what the
// settings changed, unless the settings no longer offer it.
TEST_F(EntryWindowTest, ParametersWindowKeepsTheOpenCategoryWhileTheSettingsOfferIt)
{
    // One row: the age option open before the parameters window, what is done inside it, whether
    // the category stays open, and the weight list's last label if it does.
    struct Row {
        const char* name;
        int age;  // the age option open
        std::function<void(QDialog&)> change;
        bool stays;
        QString lastWeight;  // the weight list's last class when it stays
    };
    // Choosing the second row of List2 sets level INT, which hides the minimes option.
    const auto toInt = [](QDialog& w) { w.findChild<QListWidget*>("List2")->setCurrentRow(1); };
    const auto addClass = [](QDialog& w) {
        // The grid shows the table through its proxies (headings, spare line).
        QAbstractItemModel* shown = w.findChild<QTableView*>("SSDBGrid1")->model();
        while (auto* proxy = qobject_cast<QAbstractProxyModel*>(shown))
            shown = proxy->sourceModel();
        auto* weights = qobject_cast<enrolda::WeightTableModel*>(shown);
        ASSERT_NE(weights, nullptr);
        auto code = weights->addClass("M", "S", "+120", "4", "00");
        ASSERT_TRUE(code.ok()) << code.error().message.toStdString();
        // The call succeeds and returns 11 for this class.
        EXPECT_EQ(code.value(), 11);
    };
    const Row rows[] = {
        {"closed without a change", 0, [](QDialog&) {}, true, "+100"},
        {"a weight class added", 0, addClass, true, "+120"},
        {"level INT keeps the seniors", 0, toInt, true, "+100"},
        {"level INT offers no minimes", 3, toInt, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The weight table is rewritten before each row, so a class added by one row does not
        // reach the next one's window.
        test_files::write(folders_.system() + "catpoids.dbf",
                          test_dbf::table(test_dbf::kCatpoidsFields, enrolda_test::kCatpoidsRows));
        open();
        option("Option1", 1)->click();
        option("Option2", row.age)->click();
        tabs()->setCurrentIndex(1);
        const QString table = state_.category.gNomTable();
        dialogs_.driveWindow([&row](QDialog& window) {
            row.change(window);
            // The parameters window is closed rather than confirmed by a button.
            window.close();
        });
        button("key_PARAMETRE")->trigger();
        // When the category stays, the entry tab is still current with sex, age and print key as
        // they were; when the settings no longer offer the age, the window is back on the
        // competition tab with nothing chosen.
        EXPECT_EQ(tabs()->currentIndex(), row.stays ? 1 : 0);
        EXPECT_EQ(tabs()->isTabEnabled(1), row.stays);
        EXPECT_EQ(option("Option1", 1)->isChecked(), row.stays);
        EXPECT_EQ(option("Option2", row.age)->isChecked(), row.stays);
        EXPECT_EQ(button("key_imprime")->isEnabled(), row.stays);
        if (row.stays) {
            // The same table stays open and the weight list is rebuilt from the changed settings,
            // so an added +120 class is its last entry.
            EXPECT_EQ(state_.category.gNomTable(), table);
            ASSERT_NE(window_->data2(), nullptr);
            const QAbstractItemModel* weights = child<QListView>("DBList1")->model();
            ASSERT_GT(weights->rowCount(), 0);
            EXPECT_EQ(weights->index(weights->rowCount() - 1, 0).data().toString(), row.lastWeight);
        }
        // The window is destroyed before the next row writes the weight table again.
        window_.reset();
    }
}

// The competition tab lists the category files of the folder shown: a sex
// letter and an age code, in any letter case; a category opened joins them.
TEST_F(EntryWindowTest, TheCompetitionTabListsTheFoldersCategoryFiles)
{
    // Only fjun.dbf and MSEN.DBF have the form of a category file; the others differ in extension,
    // in the letters before the age code or in length.
    for (const char* name : {"MSEN.DBF", "fjun.dbf", "MS1.TIV", "MSEN.par", "club.dbf", "MSENIOR.DBF", "X1AB.DBF"})
        test_files::write(competitionFile(name), "x");
    open();
    auto listed = [this] {
        QStringList names;
        auto* list = child<QListWidget>("CategoryFiles");
        for (int i = 0; list && i < list->count(); ++i)
            names << list->item(i)->text();
        return names;
    };
    // The order ignores case: fjun comes before MSEN although lower case sorts after upper case in
    // code order.
    EXPECT_EQ(listed(), (QStringList{"fjun.dbf", "MSEN.DBF"}));
    option("Option1", 0)->click();
    option("Option2", 2)->click();
    // A category opened joins the list at once: FCAD, fjun, MSEN.
    EXPECT_EQ(listed(), (QStringList{"FCAD.DBF", "fjun.dbf", "MSEN.DBF"}));
    // Another folder, another list.
    ASSERT_TRUE(window_->folderList()->setFolder(folders_.system()));
    // Pointing the folder list at the system folder, which holds no category file, empties the
    // list.
    EXPECT_EQ(listed(), QStringList{});
}

TEST_F(EntryWindowTest, AFailedTitleWriteIsToldOnce)
{
    open();
    option("Option1", 1)->click();
    option("Option2", 0)->click();
    // Characters Windows-1252 cannot hold cannot go into the title file.
    dialogs_.answerMessage(platform::MessageAnswer::Ok);
    QLineEdit* titre = child<QLineEdit>("Text1");
    titre->setText(QStringLiteral("Ω"));
    // textEdited is emitted by hand, twice, as each edit would; setText alone does not emit it.
    Q_EMIT titre->textEdited(titre->text());
    Q_EMIT titre->textEdited(titre->text());
    // The failed write is told once, naming the title file, and the file keeps its earlier
    // content.
    ASSERT_EQ(dialogs_.messages().size(), 1);
    EXPECT_TRUE(dialogs_.messages().at(0).text.contains("MSEN.par"));
    EXPECT_EQ(test_files::read(competitionFile("MSEN.par")), "\r\n\r\n");
}

TEST_F(EntryWindowTest, MissingTextDatabaseIsToldAndTheDesignCaptionsStay)
{
    // Without the text table the messages have only their built-in English
    // wording: the one case where a text may not be of the program's language.
    const shown_text_check::Suspended withoutTable;
    // With the text table gone the window tells once, naming the missing file, and keeps the
    // French captions of its design.
    QFile::remove(folders_.system() + "BASEMUL.mdb");
    dialogs_.answerMessage(platform::MessageAnswer::Ok);
    open();
    ASSERT_EQ(dialogs_.messages().size(), 1);
    EXPECT_TRUE(dialogs_.messages().at(0).text.contains("BASEMUL.mdb"));
    EXPECT_EQ(option("Option1", 1)->text(), "Masculins");
}

// A settings file too large to read is set aside before the language is
// known; the window tells it, all of it, in the language the settings name.
TEST_F(EntryWindowTest, ASettingsFileSetAsideAtStartIsToldInTheLanguageOfTheSettings)
{
    const struct {
        const char* ini;
        const char* told;
    } cases[] = {
        {"[PARAM]\r\nLangue= 0\r\n",
         "/judo/Enrolda.ini était trop grand pour un fichier de paramètres ; il est mis de côté sous "
         "Enrolda.ini.too-large et le programme démarre sur ses paramètres par défaut."},
        {"[PARAM]\r\nLangue= 1\r\n",
         "/judo/Enrolda.ini was too large for a settings file; it is set aside as Enrolda.ini.too-large and the "
         "program starts on its default settings."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        folders_.writeIni(c.ini);
        state_.location = folders_.location();
        // The settings file is reported as set aside at 3 GiB (qint64(3) << 30, that is
        // 3,221,225,472 bytes) under its new name, before the window is built.
        state_.location.setAside = platform::ProfileFile::SetAside{QStringLiteral("/judo/Enrolda.ini"), qint64(3) << 30,
                                                                   QStringLiteral("Enrolda.ini.too-large"), true};
        // The recorder keeps messages across cases, so the count before each case is the base for
        // the one added.
        const qsizetype told = dialogs_.messages().size();
        dialogs_.answerMessage(platform::MessageAnswer::Ok);
        // Building the window alone raises the message, in the language the settings file names: 0
        // gives French, 1 English.
        window_ = std::make_unique<EntryWindow>(state_);
        ASSERT_EQ(dialogs_.messages().size(), told + 1);
        EXPECT_EQ(dialogs_.messages().back().text, QString::fromUtf8(c.told));
    }
}

// Tables that read as dBASE but are no category file: the weight-category
// table copied under the category's name, and 68 bytes with one field.
TEST_F(EntryWindowTest, ACategoryFileOfAnotherStructureOrSizeIsToldAndNothingOfItShown)
{
    // A header promising more rows than a category holds, over a file that
    // holds them all as a hole: the grid would read every one of them.
    const auto promising = [](int rows) { return test_dbf::header(enrolda_test::kCategoryFields, rows, 124, 3, 9); };
    // The file is grown to match what the header promises: header bytes, 100 bytes per row and one
    // final byte; for 20,001 rows that is the header plus 2,000,101 bytes.
    const auto holding = [&](int rows) { return promising(rows).size() + rows * 100LL + 1; };
    const QString path = competitionFile("MSEN.DBF");
    // The message names the file with the platform's separators.
    const QString named = QDir::toNativeSeparators(path);
    struct Case {
        const char* name;
        QByteArray bytes;
        // Above zero, the file is grown to this size without writing its content.
        qint64 sparseSize;  // 0: the bytes as they are
        QString told;
    };
    const QList<Case> cases = {
        {"catpoids", test_files::read(folders_.system() + "catpoids.dbf"), 0, named + " n'est pas un fichier de catégorie : il a"},
        {"one field",
         QByteArray::fromHex("037c0101010000004100020000000000000000000000000000000000000000004e4f"
                             "4d00000000000000004300000000010000000000000000000000000000000d20411a"),
         0, named + " n'est pas un fichier de catégorie : il a"},
        {"one row too many", promising(20'001), holding(20'001),
         named + " : 20001 lignes, c'est trop pour un fichier de catégorie (20000 au plus)"},
        {"21 million rows", promising(21'000'000), holding(21'000'000),
         named + " : 21000000 lignes, c'est trop pour un fichier de catégorie (20000 au plus)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_files::write(path, c.bytes);
        if (c.sparseSize > 0)
            test_files::growSparse(path, c.sparseSize);
        // The first 4096 bytes and the size are kept to show the refusal writes nothing to the
        // file.
        const QByteArray before = test_files::readHead(path, 4096);
        const qint64 size = QFileInfo(path).size();
        const qsizetype told = dialogs_.messages().size();
        dialogs_.answerMessage(platform::MessageAnswer::Ok);
        open();
        option("Option1", 1)->click();
        option("Option2", 0)->click();
        // Each case adds exactly one message; the age option stays unchecked, the entry tab closed
        // and no grid model is built.
        ASSERT_EQ(dialogs_.messages().size(), told + 1);
        const QString text = dialogs_.messages().back().text;
        EXPECT_TRUE(text.contains(c.told)) << text.toStdString();
        EXPECT_FALSE(option("Option2", 0)->isChecked());
        EXPECT_FALSE(tabs()->isTabEnabled(1));
        EXPECT_EQ(window_->data2(), nullptr);
        EXPECT_TRUE(test_files::sameBytes(before, test_files::readHead(path, 4096)));
        EXPECT_EQ(QFileInfo(path).size(), size);
    }
}

// An interrupted copy: the header promises three competitors, the file holds
// two whole ones and part of the third.
class EntryWindowDamagedTest : public EntryWindowTest {
protected:
    void SetUp() override
    {
        // Three whole records built in memory before the cut.
        damaged_ = enrolda_test::categoryBytes({{{"PDS", "2"}, {"NOM", "MARTIN Paul"}, {"XTYPE", "Q"}},
                                                {{"PDS", "2"}, {"NOM", "DURAND Luc"}, {"XTYPE", "Q"}},
                                                {{"PDS", "2"}, {"NOM", "PETIT Jean"}, {"XTYPE", "Q"}}});
        // Dropping the end mark and 60 bytes leaves two whole records and part of the third, while
        // the header still counts three.
        damaged_.chop(1 + 60);
        test_files::write(competitionFile("MSEN.DBF"), damaged_);
        // The window is built here, but the damage is only found when the category opens, so each
        // test queues its answers before openEntryTab.
        open();
    }
    // value(0) gives an empty text when no message was raised, so the checks fail instead of
    // reading past the list.
    QString question() const { return dialogs_.messages().value(0).text; }
    QByteArray damaged_;
};

TEST_F(EntryWindowDamagedTest, OpensReadOnlyWithTheCountsNamed)
{
    // No keeps the file as it is: the category opens read-only.
    dialogs_.answerMessage(platform::MessageAnswer::No);
    openEntryTab();
    ASSERT_EQ(dialogs_.messages().size(), 1);
    EXPECT_EQ(dialogs_.messages().at(0).buttons, platform::MessageButtons::YesNo);
    EXPECT_TRUE(question().contains(QDir::toNativeSeparators(competitionFile("MSEN.DBF"))));
    // The question names both counts: the three the header promises and the two held whole.
    EXPECT_TRUE(question().contains("annonce 3 combattant(e)s, il n'en contient que 2 en entier")) << question().toStdString();
    ASSERT_NE(window_->data2(), nullptr);
    EXPECT_EQ(window_->data2()->rowCount(), 2);
    EXPECT_EQ(window_->data2()->data(window_->data2()->index(1, enrolda::entry_grid::Nom)).toString(), "DURAND Luc");
    // Read-only here means no cell can be edited and no row can be inserted.
    EXPECT_FALSE(window_->data2()->flags(window_->data2()->index(0, enrolda::entry_grid::Nom)) & Qt::ItemIsEditable);
    EXPECT_FALSE(window_->data2()->insertRows(2, 1));
    // Declining writes nothing: the damaged file keeps its bytes and no copy is made beside it.
    EXPECT_TRUE(test_files::sameBytes(damaged_, test_files::read(competitionFile("MSEN.DBF"))));
    EXPECT_FALSE(QFile::exists(competitionFile("MSEN-damaged.DBF")));
}

TEST_F(EntryWindowDamagedTest, EscapeClosesTheRepairQuestionWithTheAnswerThatWritesNothing)
{
    bool closed = false;
    dialogs_.answerMessage([&closed](const platform::MessageRequest& request) {
        // The box the program shows, and the key an operator presses.
        const std::unique_ptr<QMessageBox> box = platform::QtDialogHandler::makeMessageBox(request);
        box->show();
        QTest::keyClick(box.get(), Qt::Key_Escape);
        closed = !box->isVisible();
        if (!closed)
            box->close();
        // The answer is mapped from the box as it closed, so the test checks what Escape gives in
        // the running program.
        return platform::QtDialogHandler::answerOf(*box, request.buttons);
    });
    openEntryTab();
    ASSERT_EQ(dialogs_.messages().size(), 1);
    EXPECT_TRUE(question().contains(QDir::toNativeSeparators(competitionFile("MSEN.DBF"))));
    // Escape closes the box and picks the answer that writes nothing: the file keeps its bytes and
    // the grid stays read-only.
    EXPECT_TRUE(closed) << "Escape left the repair question open";
    EXPECT_TRUE(test_files::sameBytes(damaged_, test_files::read(competitionFile("MSEN.DBF"))));
    EXPECT_FALSE(QFile::exists(competitionFile("MSEN-damaged.DBF")));
    ASSERT_NE(window_->data2(), nullptr);
    EXPECT_FALSE(window_->data2()->flags(window_->data2()->index(0, enrolda::entry_grid::Nom)) & Qt::ItemIsEditable);
}

TEST_F(EntryWindowDamagedTest, RepairedOnRequestWithTheOriginalKeptBeside)
{
    // Yes to the repair question, then Ok to the message telling where the original was kept.
    dialogs_.answerMessage(platform::MessageAnswer::Yes);
    dialogs_.answerMessage(platform::MessageAnswer::Ok);
    openEntryTab();
    ASSERT_EQ(dialogs_.messages().size(), 2);
    EXPECT_TRUE(question().contains("Le réparer maintenant ? Les 2 combattant(e)s lus")) << question().toStdString();
    EXPECT_TRUE(dialogs_.messages().at(1).text.contains(QDir::toNativeSeparators(competitionFile("MSEN-damaged.DBF"))));
    // The original is kept byte for byte under the -damaged name.
    EXPECT_TRUE(test_files::sameBytes(damaged_, test_files::read(competitionFile("MSEN-damaged.DBF"))));
    // The repaired file is held against other programs as the damaged one was.
    EXPECT_FALSE(platform::checkNotInUse(competitionFile("MSEN.DBF")).ok());
    const QList<QStringList> rows = storedRows("MSEN.DBF");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].at(common::Fichier_Categorie::NOM), "DURAND Luc");

    // After the repair the category takes new competitors again, with no further message.
    typeCompetitor(QStringLiteral("PETIT Jean"));
    EXPECT_EQ(storedRows("MSEN.DBF").size(), 3);
    EXPECT_EQ(dialogs_.messages().size(), 2);
}

using common::Fichier_Categorie::Champ;

TEST_F(EntryWindowTest, NamesTypedInTheEntryGridAreStoredAndCounted)
{
    open();
    // Weight row 1 stores PDS "2" and NPOIDS "-66" in each new record.
    openEntryTab(1);  // "-66"
    EXPECT_TRUE(grid()->isVisibleTo(window_.get()));
    // The empty category's counts, from its opening.
    EXPECT_EQ(child<QLabel>("Panel1")->text(), "nb/pds: 0");

    typeCompetitor(QStringLiteral("MARTIN Paul"));
    typeCompetitor(QStringLiteral("DURAND Luc"));

    const QList<QStringList> rows = storedRows("MSEN.DBF");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].at(Champ::NOM), "MARTIN Paul");
    EXPECT_EQ(rows[1].at(Champ::NOM), "DURAND Luc");
    for (const QStringList& row : rows) {
        // Each new record takes the weight, sex and age of the open category and the presence mark
        // Q.
        EXPECT_EQ(row.at(Champ::PDS), "2");
        EXPECT_EQ(row.at(Champ::NPOIDS), "-66");
        EXPECT_EQ(row.at(Champ::XTYPE), "Q");
        EXPECT_EQ(row.at(Champ::SEXE), "M");
        EXPECT_EQ(row.at(Champ::AGE), "S");
    }
    // Two stored rows put the new line at row 2.
    EXPECT_EQ(window_->data2()->newLineRow(), 2);

    // Moving in the grid counts the stored rows into the status bar.
    grid()->setCurrentIndex(grid()->model()->index(0, enrolda::entry_grid::Club));
    EXPECT_EQ(child<QLabel>("Panel1")->text(), "nb/pds: 2");
    EXPECT_EQ(child<QLabel>("Panel4")->text(), " 2");
    EXPECT_TRUE(dialogs_.messages().isEmpty());
}

TEST_F(EntryWindowTest, TheStatusBarFollowsTheCategoryJustOpenedEvenAnEmptyOne)
{
    open();
    openEntryTab(1);
    typeCompetitor(QStringLiteral("MARTIN Paul"));
    typeCompetitor(QStringLiteral("DURAND Luc"));
    grid()->setCurrentIndex(grid()->model()->index(0, enrolda::entry_grid::Club));
    EXPECT_EQ(child<QLabel>("Panel4")->text(), " 2");

    // Juniors: a new, empty category.
    tabs()->setCurrentIndex(0);
    option("Option1", 1)->click();
    option("Option2", 1)->click();
    EXPECT_EQ(child<QLabel>("Panel1")->text(), "nb/pds: 0");
    EXPECT_EQ(child<QLabel>("Panel2")->text(), "Nb Par. 0");
    EXPECT_EQ(child<QLabel>("Panel3")->text(), " 0");
    EXPECT_EQ(child<QLabel>("Panel4")->text(), " 0");

    // Back to the seniors: their total at once, before any move.
    tabs()->setCurrentIndex(0);
    option("Option1", 1)->click();
    option("Option2", 0)->click();
    // Reopening the seniors shows their counts at once: 2 in all and 1 in Panel3.
    EXPECT_EQ(child<QLabel>("Panel4")->text(), " 2");
    EXPECT_EQ(child<QLabel>("Panel3")->text(), " 1");
    EXPECT_TRUE(dialogs_.messages().isEmpty());
}

TEST_F(EntryWindowTest, UnderWeighInControlARefusedCellShowsTheStoredValueAtOnce)
{
    // pesee=1 turns weigh-in control on, under which these cells refuse new values.
    open("[PARAM]\r\nLangue= 0\r\n[CONTROLE]\r\npesee=1\r\n");
    openEntryTab(1);
    typeCompetitor(QStringLiteral("MARTIN Paul"));
    // Each of the three cells gets a 2 typed and Enter; each refusal is its own message.
    for (const int column : {enrolda::entry_grid::Pl, enrolda::entry_grid::Ts, enrolda::entry_grid::Ok}) {
        SCOPED_TRACE(column);
        const QModelIndex cell = grid()->model()->index(0, column);
        const QString stored = cell.data().toString();
        grid()->setFocus();
        grid()->setCurrentIndex(cell);
        QTest::keyClick(grid(), Qt::Key_2);
        // Enter ends the edit, told why it is not taken: the row stays the
        // current one.
        dialogs_.answerMessage(platform::MessageAnswer::Ok);
        QTest::keyClick(keyTarget(), Qt::Key_Return);
        // One message per column so far, which holds with Pl, Ts and Ok numbered one after
        // another.
        ASSERT_EQ(dialogs_.messages().size(), column - enrolda::entry_grid::Pl + 1);
        ASSERT_FALSE(dialogs_.messages().isEmpty());
        EXPECT_TRUE(dialogs_.messages().last().text.contains(QStringLiteral("contrôle de la pesée")));
        // The row stays current, the cell shows the stored value and no editor is left open on it.
        EXPECT_EQ(grid()->currentIndex().row(), 0);
        EXPECT_EQ(grid()->model()->index(0, column).data().toString(), stored);
        EXPECT_EQ(grid()->indexWidget(cell), nullptr);
    }
    // A competitor being typed, not yet stored: the placing takes its default.
    grid()->setCurrentIndex(grid()->model()->index(0, enrolda::entry_grid::Nom));
    typeIntoNewLine(QStringLiteral("DURAND Luc"));
    // Tab leaves the name so the new competitor's row exists, though not yet ended.
    QTest::keyClick(keyTarget(), Qt::Key_Tab);
    const QModelIndex placing = grid()->model()->index(1, enrolda::entry_grid::Pl);
    grid()->setCurrentIndex(placing);
    QTest::keyClick(grid(), Qt::Key_1);
    dialogs_.answerMessage(platform::MessageAnswer::Ok);
    QTest::keyClick(keyTarget(), Qt::Key_Return);
    EXPECT_EQ(dialogs_.messages().size(), 4);
    // The placing typed for the new row is refused as well, the fourth message, and the cell shows
    // the default 3.
    EXPECT_EQ(grid()->model()->index(1, enrolda::entry_grid::Pl).data().toString(), "3");

    const QList<QStringList> rows = storedRows("MSEN.DBF");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].at(Champ::NOM), "DURAND Luc");
    for (const QStringList& row : rows) {
        // Both records keep placing 3, PN 0 and presence Q: nothing refused reached the file.
        EXPECT_EQ(row.at(Champ::PI), "3");
        EXPECT_EQ(row.at(Champ::PN), "0");
        EXPECT_EQ(row.at(Champ::XTYPE), "Q");
    }
}

// A value longer than its field is refused whole, with a message naming the
// field's width, never stored cut to its first characters.
TEST_F(EntryWindowTest, ACellRefusesMoreCharactersThanItsFieldHolds)
{
    open();
    openEntryTab(1);
    const QString longName = QStringLiteral("MARTINEZ-FERNANDEZ DE LA CRUZ Juan-Sebastian X");
    // 46 characters against a name field of 20.
    ASSERT_EQ(longName.size(), 46);
    dialogs_.answerMessage(platform::MessageAnswer::Ok);
    typeIntoNewLine(longName);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // The operator sees all that was typed, then why it is not taken.
    EXPECT_EQ(editor->text(), longName);
    QTest::keyClick(keyTarget(), Qt::Key_Tab);
    ASSERT_EQ(dialogs_.messages().size(), 1);
    EXPECT_TRUE(dialogs_.messages().at(0).text.contains(longName)) << dialogs_.messages().at(0).text.toStdString();
    // The message quotes the value and names the field width of 20.
    EXPECT_TRUE(dialogs_.messages().at(0).text.contains(QStringLiteral("20")));
    EXPECT_TRUE(storedRows("MSEN.DBF").isEmpty());

    // The name shortened by the operator is stored; a licence number beyond
    // its field's 16 characters is refused, the row keeping none.
    typeCompetitor(QStringLiteral("MARTINEZ Juan"));
    grid()->setCurrentIndex(grid()->model()->index(0, enrolda::entry_grid::Clef));
    grid()->setFocus();
    dialogs_.answerMessage(platform::MessageAnswer::Ok);
    // The first key on the grid opens the licence cell's editor; the next 19 go into it, 20
    // characters for a field of 16.
    QTest::keyClick(grid(), Qt::Key_1);
    QTest::keyClicks(keyTarget(), QStringLiteral("2345678901234567890"));
    QTest::keyClick(keyTarget(), Qt::Key_Return);
    ASSERT_EQ(dialogs_.messages().size(), 2);
    EXPECT_TRUE(dialogs_.messages().at(1).text.contains(QStringLiteral("16")));

    const QList<QStringList> rows = storedRows("MSEN.DBF");
    // On failure both rows are printed, fields joined by bars.
    ASSERT_EQ(rows.size(), 1) << rows.value(0).join(QLatin1Char('|')).toStdString() << "\n"
                              << rows.value(1).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(rows[0].at(Champ::NOM), QStringLiteral("MARTINEZ Juan"));
    EXPECT_EQ(rows[0].at(Champ::NLICENCE), QString());
}

TEST_F(EntryWindowTest, ALicenceBaseThatCannotBeOpenedIsToldKeptAndTheLicenceFeaturesAreOff)
{
    // Two files that cannot open as the licence base: a line of text, and an SQLite header
    // followed by filler bytes.
    const std::pair<const char*, QByteArray> cases[] = {
        {"not a database", QByteArray("N° licence;Nom\r\n12345;MARTIN\r\n")},
        {"an SQLite header over garbage", QByteArray("SQLite format 3\x00", 16) + QByteArray(4080, '\xA5')},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        test_files::write(licenceBasePath(), bytes);
        // A recorder of its own for each case, so each counts only its own messages.
        platform::ScriptedDialogs dialogs;
        dialogs.answerMessage(platform::MessageAnswer::Ok);
        open();
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_TRUE(dialogs.messages().at(0).text.contains(licenceBasePath()))
            << dialogs.messages().at(0).text.toStdString();
        // The base that fails to open is told once, naming its path, and no licence base is kept.
        EXPECT_EQ(window_->licenceBase(), nullptr);

        // Told once, at the start: the entry tab opens with the features off.
        openEntryTab();
        EXPECT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(window_->licenceBase(), nullptr);
        // With no base the licence number box is disabled and no licence list appears while a name
        // is typed.
        EXPECT_FALSE(child<QLineEdit>("Text4")->isEnabled());
        grid()->setCurrentIndex(grid()->model()->index(0, enrolda::entry_grid::Nom));
        typeCompetitor(QStringLiteral("MARTIN"));
        EXPECT_FALSE(child<QGroupBox>("DBGrid3Caption")->isVisibleTo(window_.get()));
        EXPECT_EQ(storedRows("MSEN.DBF").size(), 1);
        // The unreadable base keeps its bytes, both while the window runs and after it is
        // destroyed.
        EXPECT_TRUE(test_files::sameBytes(bytes, test_files::read(licenceBasePath())));
        window_.reset();
        // Removed so the next case starts with no competitor.
        ASSERT_TRUE(QFile::remove(competitionFile("MSEN.DBF")));
        EXPECT_TRUE(test_files::sameBytes(bytes, test_files::read(licenceBasePath())));
    }
}

TEST_F(EntryWindowTest, TheDefaultBaseFolderIsMadeOnAFreshMachineAConfiguredOneIsNot)
{
    // A machine with no base folder at all.
    ASSERT_TRUE(QDir(folders_.path("base")).removeRecursively());
    open();
    EXPECT_TRUE(dialogs_.messages().isEmpty());
    ASSERT_NE(window_->licenceBase(), nullptr);
    // At the default location the folder and the base file are made, with no message.
    EXPECT_TRUE(QFileInfo::exists(licenceBasePath()));
    window_.reset();

    const QString elsewhere = folders_.path("unmounted") + QStringLiteral("/");
    dialogs_.answerMessage(platform::MessageAnswer::Ok);
    // A configured base folder that does not exist is told once and is not made.
    open("[PARAM]\r\nLangue= 0\r\n[FICHIER]\r\nBase=" + elsewhere.toUtf8() + "\r\n");
    ASSERT_EQ(dialogs_.messages().size(), 1);
    EXPECT_EQ(window_->licenceBase(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(elsewhere));
}

TEST_F(EntryWindowTest, EnterInTheLicenceNumberBoxAddsTheCompetitorOnce)
{
    // Fields in order: CodeOlympique, Nom, Club, IR, Sexe, DATENAIS.
    seedLicences({{"M7", "DUPONT Marc", "JC LILLE", "NOR", "M", "1999-04-12"},
                  {"F1", "PETIT Anne", "JC LILLE", "NOR", "F", "2001-02-03"}});
    open();
    // Weight row 2 stores PDS "3".
    openEntryTab(2);  // "-73"
    QLineEdit* box = child<QLineEdit>("Text4");
    ASSERT_TRUE(box->isEnabled());

    // Typed in lower case, m7 finds the licence M7 and is stored as M7.
    QTest::keyClicks(box, "m7");
    QTest::keyClick(box, Qt::Key_Return);
    QList<QStringList> rows = storedRows("MSEN.DBF");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].at(Champ::NOM), "DUPONT Marc");
    EXPECT_EQ(rows[0].at(Champ::NLICENCE), "M7");
    // The base's date 1999-04-12 is stored as 19990412.
    EXPECT_EQ(rows[0].at(Champ::DATENAIS), "19990412");
    EXPECT_EQ(rows[0].at(Champ::PDS), "3");
    EXPECT_EQ(rows[0].at(Champ::XTYPE), "Q");
    EXPECT_EQ(box->text(), "");
    // The added competitor takes row 0 and the new line moves to row 1, with the box emptied.
    EXPECT_EQ(window_->data2()->newLineRow(), 1);
    EXPECT_EQ(grid()->currentIndex().row(), 0);
    // The licence list's current row is the licence just added.
    EXPECT_EQ(window_->data7()->index(window_->data7()->currentRow(), enrolda::LicenceListModel::OlymCode).data(),
              "M7");

    // Twice, a woman in a men's category, a number the base lacks: nothing
    // added, the box emptied for the next number, and the number listed
    // beside it with the reason; no message box takes the next keys.
    struct Refused {
        const char* typed;
        QStringList named;  // in the line listed
    };
    // Each refusal lists the number, the name where the base has one, and the reason; for F1 the
    // licence's sex and the category's.
    const Refused refused[] = {
        {"M7", {"M7", "DUPONT Marc", "Déja dans le fichier.."}},
        {"F1", {"PETIT Anne", "F1", "« F »", "« M »"}},
        {"99999", {"99999", "n'est pas dans la base des licenciés"}},
    };
    auto* listed = child<QListWidget>("Text4Refused");
    ASSERT_NE(listed, nullptr);
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.typed);
        const int before = listed->count();
        QTest::keyClicks(box, r.typed);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(storedRows("MSEN.DBF").size(), 1);
        EXPECT_EQ(box->text(), QString());
        // Exactly one line is listed per refusal, and the file still holds the one competitor.
        ASSERT_EQ(listed->count(), before + 1);
        for (const QString& named : r.named)
            EXPECT_TRUE(listed->item(before)->text().contains(named)) << listed->item(before)->text().toStdString();
    }
    EXPECT_TRUE(dialogs_.messages().isEmpty());
}

// The hint line under the grid says what the columns cannot: the forms of a
// birth date and the presence marks, or, in a team class, how a team is
// registered.
TEST_F(EntryWindowTest, TheHintLineSaysTheDateFormsOrHowATeamIsRegistered)
{
    QList<QList<QByteArray>> rows = enrolda_test::kCatpoidsRows;
    // A team class appended to the weight table becomes the last entry of the weight list.
    rows.append({"M", "S", "11", "EQU", "4", "00"});
    test_files::write(folders_.system() + QStringLiteral("catpoids.dbf"), test_dbf::table(test_dbf::kCatpoidsFields, rows));
    open();
    openEntryTab(0);
    QLabel* hint = child<QLabel>("DBGrid1Hint");
    EXPECT_TRUE(hint->isVisibleTo(window_.get()));
    // On an individual class the hint gives the accepted date forms and the presence marks.
    EXPECT_TRUE(hint->text().contains(QStringLiteral("JJ/MM/AAAA, JJ.MM.AAAA ou AAAA-MM-JJ"))) << hint->text().toStdString();
    EXPECT_TRUE(hint->text().contains(QStringLiteral("Q présent, R absent, H ou B"))) << hint->text().toStdString();

    QListView* weights = child<QListView>("DBList1");
    const QModelIndex team = weights->model()->index(weights->model()->rowCount() - 1, 0);
    ASSERT_EQ(team.data().toString(), QStringLiteral("EQU"));
    weights->setCurrentIndex(team);
    // On the team class the hint begins with how a team is registered instead.
    EXPECT_TRUE(hint->text().startsWith(QStringLiteral("Catégorie par équipes : une ligne par équipe, le nom du club "
                                                       "dans « Nom » et dans « Club »")))
        << hint->text().toStdString();
    // Back on an individual class the date forms return.
    weights->setCurrentIndex(weights->model()->index(0, 0));
    EXPECT_TRUE(hint->text().contains(QStringLiteral("AAAA-MM-JJ")));
}

TEST_F(EntryWindowTest, TheLicenceListFollowsTheTypedNameAndAClickChoosesTheLicence)
{
    // Two licences of one name: only the list tells them apart.
    seedLicences({{"A1", "BERNARD Luc", "JC ARRAS", "NOR", "M", "1990-01-01"},
                  {"B2", "MARTIN Paul", "JC LENS", "NOR", "M", "1991-01-01"},
                  {"C3", "MARTIN Paul", "JC NICE", "PAC", "M", "1992-01-01"}});
    open();
    openEntryTab();
    typeIntoNewLine(QStringLiteral("MAR"));
    EXPECT_TRUE(child<QGroupBox>("DBGrid3Caption")->isVisibleTo(window_.get()));
    QTableView* list = child<QTableView>("DBGrid3");
    // Typing MAR makes the first MARTIN Paul, row 1, current in the licence list.
    ASSERT_EQ(list->currentIndex().row(), 1);
    EXPECT_EQ(list->currentIndex().siblingAtColumn(enrolda::LicenceListModel::OlymCode).data(), "B2");

    // The operator picks the second MARTIN Paul, then Enter fills the row from it.
    list->setCurrentIndex(list->model()->index(2, 0));
    ASSERT_TRUE(window_->licenceBase()->current().has_value());
    EXPECT_EQ(window_->licenceBase()->current()->CodeOlympique, "C3");
    grid()->setFocus();
    // Enter fills the row from the chosen licence, taking its club and number rather than the
    // first one's.
    QTest::keyClick(keyTarget(), Qt::Key_Return);
    const QList<QStringList> rows = storedRows("MSEN.DBF");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].at(Champ::NOM), "MARTIN Paul");
    EXPECT_EQ(rows[0].at(Champ::CLUB), "JC NICE");
    EXPECT_EQ(rows[0].at(Champ::NLICENCE), "C3");
}

TEST_F(EntryWindowTest, ClosingTheWindowStoresTheRowBeingTyped)
{
    open();
    openEntryTab();
    typeIntoNewLine(QStringLiteral("LEROY Tom"));
    // Tab leaves the name, so the row is pending but not yet stored.
    QTest::keyClick(keyTarget(), Qt::Key_Tab);
    ASSERT_TRUE(window_->data2()->hasPendingRow());
    // Closing the window stores the pending row.
    window_->close();
    const QList<QStringList> rows = storedRows("MSEN.DBF");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].at(Champ::NOM), "LEROY Tom");
}

// A competitor still being typed when the operator leaves for another
// category, or for the parameters window, is stored in the category it was
// typed in, not dropped with the grid's model.
TEST_F(EntryWindowTest, LeavingTheEntryTabStoresTheRowBeingTyped)
{
    // One way to leave the entry tab while a name is still in its editor.
    struct Leave {
        const char* name;
        std::function<void()> leave;
    };
    const Leave ways[] = {
        {"tab 0 then another category",
         [this] {
             tabs()->setCurrentIndex(0);
             option("Option1", 0)->click();
             option("Option2", 1)->click();
         }},
        {"the parameters window",
         [this] {
             // Command1 in the parameters window closes it, after which F and juniors are chosen.
             dialogs_.driveWindow([](QDialog& shown) { shown.findChild<QPushButton*>("Command1")->click(); });
             button("key_PARAMETRE")->trigger();
             option("Option1", 0)->click();
             option("Option2", 1)->click();
         }},
    };
    for (const Leave& way : ways) {
        SCOPED_TRACE(way.name);
        // Both category files are removed first, so each way starts from empty tables and a new
        // window.
        QFile::remove(competitionFile("MSEN.DBF"));
        QFile::remove(competitionFile("FJUN.DBF"));
        open();
        openEntryTab();
        typeIntoNewLine(QStringLiteral("LEROY Tom"));
        way.leave();
        // FJUN is now open; LEROY Tom went to MSEN, the category he was typed in, and FJUN has no
        // record.
        EXPECT_EQ(state_.category.gNomTable(), "FJUN");
        const QList<QStringList> rows = storedRows("MSEN.DBF");
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].at(Champ::NOM), "LEROY Tom");
        EXPECT_TRUE(storedRows("FJUN.DBF").isEmpty());
        window_.reset();
    }
}

TEST_F(EntryWindowTest, TheFlagOfTheRowsCodeIsShown)
{
    // A 1x1 GIF, written by hand.
    const QByteArray gif = QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000"
                                               "010001000002024401003b");
    QDir(folders_.path("base")).mkpath(QStringLiteral("FLAGS"));
    // The flag is looked up by the row's IR code in the base folder's FLAGS folder.
    test_files::write(folders_.path("base") + QStringLiteral("/FLAGS/NOR.GIF"), gif);
    enrolda_test::writeCategory(competitionFile("MSEN.DBF"), {{{"NOM", "ANNE"}, {"IR", "NOR"}, {"XTYPE", "Q"}},
                                                            {{"NOM", "BRUNO"}, {"IR", "XYZ"}, {"XTYPE", "Q"}}});
    open();
    openEntryTab();
    QLabel* flag = child<QLabel>("Image9");
    grid()->setCurrentIndex(grid()->model()->index(0, enrolda::entry_grid::Nom));
    // ANNE's code NOR has a flag file and shows it; BRUNO's XYZ has none and the label is emptied.
    EXPECT_FALSE(flag->pixmap().isNull());
    grid()->setCurrentIndex(grid()->model()->index(1, enrolda::entry_grid::Nom));
    EXPECT_TRUE(flag->pixmap().isNull());
}

TEST_F(EntryWindowTest, PrintButtonShowsTheListsOfTheOpenCategory)
{
    open();
    // Printing waits for an open category.
    EXPECT_FALSE(button("key_imprime")->isEnabled());
    openEntryTab();
    ASSERT_TRUE(button("key_imprime")->isEnabled());
    dialogs_.driveWindow([](QDialog& window) {
        auto* lists = dynamic_cast<enrolda::PrintedListsDialog*>(&window);
        ASSERT_NE(lists, nullptr);
        // The printed lists dialog offers three lists for the open category.
        EXPECT_EQ(lists->List1->count(), 3);
        window.reject();
    });
    button("key_imprime")->trigger();
    EXPECT_EQ(dialogs_.windows(), QList<QString>({"enrolda::PrintedListsDialog"}));
}

// A category whose club "D'ANNECY" is held by rows out of weight-class,
// presence and placing order, one of them typed in lower case, beside clubs
// that only look like it or that carry quotes.
class EntryWindowSortTest : public EntryWindowTest {
protected:
    void SetUp() override
    {
        // Only ANNE, CARL, DENIS, HUGO and IVAN match D'ANNECY once case is ignored; D'ANNECY X is
        // another club, and the clubs holding quotes test that they are matched as plain text.
        enrolda_test::writeCategory(competitionFile("MSEN.DBF"), {
            {{"NOM", "ANNE"}, {"CLUB", "D'ANNECY"}, {"PDS", "2"}, {"XTYPE", "Q"}, {"PI", "3"}},
            {{"NOM", "BRUNO"}, {"CLUB", "JC LYON"}, {"PDS", "1"}, {"XTYPE", "Q"}, {"PI", "1"}},
            {{"NOM", "CARL"}, {"CLUB", "d'annecy"}, {"PDS", "1"}, {"XTYPE", "R"}, {"PI", "3"}},
            {{"NOM", "DENIS"}, {"CLUB", "D'ANNECY"}, {"PDS", "1"}, {"XTYPE", "Q"}, {"PI", "2"}},
            {{"NOM", "EMILE"}, {"CLUB", "D'ANNECY X"}, {"PDS", "1"}, {"XTYPE", "Q"}, {"PI", "1"}},
            {{"NOM", "FRED"}, {"CLUB", "X' OR '1'='1"}, {"PDS", "1"}, {"XTYPE", "Q"}, {"PI", "1"}},
            {{"NOM", "GUY"}, {"CLUB", "LE \"DOJO\""}, {"PDS", "1"}, {"XTYPE", "Q"}, {"PI", "1"}},
            {{"NOM", "HUGO"}, {"CLUB", "D'ANNECY"}, {"PDS", "10"}, {"XTYPE", "Q"}, {"PI", "1"}},
            {{"NOM", "IVAN"}, {"CLUB", "D'ANNECY"}, {"PDS", "1"}, {"XTYPE", "Q"}, {"PI", "1"}},
        });
        open();
        openEntryTab();
    }

    QStringList shownNames()
    {
        QStringList names;
        // Rows up to the new line only, so the spare line is never counted among names.
        for (int row = 0; row < window_->data2()->newLineRow(); ++row)
            names << grid()->model()->index(row, enrolda::entry_grid::Nom).data().toString();
        return names;
    }
    int rowOf(const QString& nom) { return int(shownNames().indexOf(nom)); }
    void clickHeading(int column)
    {
        QHeaderView* header = grid()->horizontalHeader();
        // Five pixels into the section's heading, so the click falls on the intended column.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, 5));
    }
    // The cell of `nom` in `column` made current, then the sort command.
    void sortOn(const QString& nom, int column)
    {
        const int row = rowOf(nom);
        ASSERT_GE(row, 0) << nom.toStdString();
        // The sort command filters on the current cell's value in that column.
        grid()->setCurrentIndex(grid()->model()->index(row, column));
        button("key_trier")->trigger();
    }
};

TEST_F(EntryWindowSortTest, ShowsTheRowsEqualToTheCurrentCellInWeightPresenceAndPlacingOrder)
{
    namespace eg = enrolda::entry_grid;
    ASSERT_TRUE(button("key_trier")->isEnabled());
    struct Case {
        const char* name;
        const char* nom;  // the row whose cell is current
        int column;
        QStringList shown;
    };
    // PDS is ordered as text ("10" before "2"), Q before R, then the placing;
    // case and nothing else is ignored in the club's name.
    const Case cases[] = {
        {"apostrophe", "ANNE", eg::Club, {"IVAN", "DENIS", "CARL", "HUGO", "ANNE"}},
        {"lower-case cell", "CARL", eg::Club, {"IVAN", "DENIS", "CARL", "HUGO", "ANNE"}},
        {"text that would break a query", "FRED", eg::Club, {"FRED"}},
        {"double quotes", "GUY", eg::Club, {"GUY"}},
        {"another column", "HUGO", eg::Pds, {"HUGO"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A heading click shows every row again before each case.
        clickHeading(eg::Nom);
        ASSERT_EQ(shownNames().size(), 9);
        sortOn(QString::fromLatin1(c.nom), c.column);
        EXPECT_EQ(shownNames(), c.shown);
        // The current column is kept after filtering.
        EXPECT_EQ(grid()->currentIndex().column(), c.column);
    }
    EXPECT_TRUE(dialogs_.messages().isEmpty());
    // Filtering only changes what is shown: the file still holds all nine records.
    EXPECT_EQ(storedRows("MSEN.DBF").size(), 9);
}

TEST_F(EntryWindowSortTest, AHeadingClickOrReopeningTheCategoryShowsEveryRowAgain)
{
    namespace eg = enrolda::entry_grid;
    sortOn("ANNE", eg::Club);
    ASSERT_EQ(shownNames().size(), 5);
    clickHeading(eg::Nom);
    // A heading click shows every row again, ordered by the heading's column.
    EXPECT_EQ(shownNames(),
              QStringList({"ANNE", "BRUNO", "CARL", "DENIS", "EMILE", "FRED", "GUY", "HUGO", "IVAN"}));

    sortOn("ANNE", eg::Club);
    ASSERT_EQ(shownNames().size(), 5);
    // Reopening the category also shows every row.
    option("Option2", 0)->click();
    EXPECT_EQ(shownNames().size(), 9);
}

TEST_F(EntryWindowSortTest, WithoutACurrentCellNothingChanges)
{
    namespace eg = enrolda::entry_grid;
    clickHeading(eg::Nom);
    // With no current cell the sort command changes nothing and tells nothing.
    grid()->setCurrentIndex({});
    button("key_trier")->trigger();
    EXPECT_EQ(shownNames().size(), 9);
    EXPECT_FALSE(dialogs_.messages().size());
}

TEST_F(EntryWindowSortTest, AnEditWhileSortedIsWrittenToItsOwnRecord)
{
    namespace eg = enrolda::entry_grid;
    sortOn("ANNE", eg::Club);
    // Filtered, DENIS is shown at row 1, while the file holds him as record 3 (ANNE 0, BRUNO 1,
    // CARL 2).
    ASSERT_EQ(rowOf("DENIS"), 1);
    grid()->setCurrentIndex(grid()->model()->index(1, eg::Gde));
    grid()->setFocus();
    QTest::keyClick(keyTarget(), '2');
    QTest::keyClick(keyTarget(), 'D');
    QTest::keyClick(keyTarget(), Qt::Key_Return);

    const QList<QStringList> rows = storedRows("MSEN.DBF");
    ASSERT_EQ(rows.size(), 9);
    for (int record = 0; record < rows.size(); ++record) {
        SCOPED_TRACE(record);
        // The grade typed on shown row 1 lands on record 3 only, DENIS's own; every other record
        // stays without one.
        EXPECT_EQ(rows[record].at(Champ::GRADE), record == 3 ? "2D" : "");
    }
    EXPECT_EQ(rows[3].at(Champ::NOM), "DENIS");
    EXPECT_EQ(rows[3].at(Champ::CLUB), "D'ANNECY");
}

TEST_F(EntryWindowSortTest, TheCellBeingTypedIsStoredAndSortedOn)
{
    namespace eg = enrolda::entry_grid;
    clickHeading(eg::Nom);
    grid()->setCurrentIndex(grid()->model()->index(rowOf("BRUNO"), eg::Club));
    grid()->setFocus();
    // The first key opens the editor and replaces JC LYON rather than adding to it.
    for (char c : QByteArray("D'ANNECY"))
        QTest::keyClick(keyTarget(), c);
    button("key_trier")->trigger();
    // The value still in the editor is stored before filtering, so BRUNO now matches and ties with
    // IVAN on PDS 1, Q and placing 1.
    EXPECT_EQ(shownNames(), QStringList({"BRUNO", "IVAN", "DENIS", "CARL", "HUGO", "ANNE"}));
    // BRUNO is record 1 in the file.
    EXPECT_EQ(storedRows("MSEN.DBF").at(1).at(Champ::CLUB), "D'ANNECY");
}

TEST_F(EntryWindowSortTest, CountersStillCountTheWholeCategory)
{
    namespace eg = enrolda::entry_grid;
    sortOn("ANNE", eg::Club);
    grid()->setCurrentIndex(grid()->model()->index(rowOf("IVAN"), eg::Club));
    // Weight class 1 without the absent CARL: BRUNO, DENIS, EMILE, FRED, GUY, IVAN.
    EXPECT_EQ(child<QLabel>("Panel1")->text(), "nb/pds: 6");
    EXPECT_EQ(child<QLabel>("Panel4")->text(), " 8");
}

TEST(BackdropWindow, FirstActivationOpensTheMainWindowOnce)
{
    EnroldaFolders folders;
    folders.writeIni("[PARAM]\r\nLangue= 0\r\n");
    enrolda::EnroldaState state;
    state.location = folders.location();
    enrolda::BackdropWindow backdrop(state);
    EXPECT_EQ(backdrop.mainWindow(), nullptr);
    // The first activation builds the main window and shows it.
    backdrop.Form_Activate();
    EntryWindow* first = backdrop.mainWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    // A second activation keeps the window already made.
    backdrop.Form_Activate();
    EXPECT_EQ(backdrop.mainWindow(), first);
}

TEST_F(EntryWindowTest, ANameTypedIntoACategoryFileReplacedOnDiskLandsOnNoOtherCompetitor)
{
    open();
    openEntryTab(1);
    typeCompetitor(QStringLiteral("MARTIN Paul"));
    typeCompetitor(QStringLiteral("DURAND Luc"));
    // Another copy of the category put in its place, Dupont on its row 0.
    const QString path = competitionFile("MSEN.DBF");
    const QString aside = competitionFile("copy.DBF");
    ASSERT_TRUE(QFile::copy(path, aside));
    {
        // Scoped so the copy's table is closed, and its change written, before its bytes are read.
        auto copy = platform::DbfTable::open(aside, platform::DbfTable::OpenMode::ReadWrite);
        ASSERT_TRUE(copy.ok());
        ASSERT_TRUE(copy.value().setValue(0, Champ::NOM, QStringLiteral("DUPONT Jean")).ok());
    }
    const QByteArray replacement = test_files::read(aside);
    // The copy takes the category file's path while the window still has the first file open.
    ASSERT_EQ(::rename(QFile::encodeName(aside).constData(), QFile::encodeName(path).constData()), 0);

    // Row 0 renamed in the grid.
    grid()->setCurrentIndex(grid()->model()->index(0, enrolda::entry_grid::Nom));
    dialogs_.answerMessage(platform::MessageAnswer::Ok);
    // The name is set through the model directly; moving to another row then stores it.
    grid()->model()->setData(grid()->model()->index(0, enrolda::entry_grid::Nom), QStringLiteral("BERNARD Luc"));
    grid()->setCurrentIndex(grid()->model()->index(1, enrolda::entry_grid::Nom));
    // Lets any work queued by the row change run before the checks.
    QCoreApplication::processEvents();

    ASSERT_EQ(dialogs_.messages().size(), 1);
    // In the language of the window, as every message is.
    EXPECT_TRUE(dialogs_.messages().at(0).text.contains(QStringLiteral("a changé sur le disque depuis son ouverture")))
        << dialogs_.messages().at(0).text.toStdString();
    // The file replaced on disk is not written over: it keeps the bytes of the copy.
    EXPECT_EQ(test_files::read(path), replacement);
    // The grid shows the file now at the path.
    EXPECT_EQ(window_->data2()->rowValues(0).at(Champ::NOM), QStringLiteral("DUPONT Jean"));
}

}  // namespace
