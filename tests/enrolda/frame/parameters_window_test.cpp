#include "enrolda/frame/windows/parameters_window.h"

#include "common/catpoids.h"
#include "common/club_table.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/enrolda/enrolda_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>

namespace {

using enrolda::ParametersWindow;
using enrolda_test::EnroldaFolders;

class ParametersWindowTest : public ::testing::Test {
protected:
    void load(const QByteArray& ini)
    {
        folders_.writeIni(ini);
        state_.location = folders_.location();
        ASSERT_TRUE(enrolda::ChargeInit(state_.location, state_.settings, state_.parametres).ok());
    }

    EnroldaFolders folders_;
    enrolda::EnroldaState state_;
    platform::ScriptedDialogs dialogs_;
};

struct CloseCase {
    const char* name;
    std::function<void(ParametersWindow&)> close;
};

// Every way of closing saves the same keys, once.
TEST_F(ParametersWindowTest, ClosingWritesTheKeysInOrder)
{
    const CloseCase cases[] = {
        {"End", [](ParametersWindow& w) { w.findChild<QPushButton*>("Command1")->click(); }},
        {"close box", [](ParametersWindow& w) { w.close(); }},
        {"Escape", [](ParametersWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
    };
    for (const CloseCase& row : cases) {
        SCOPED_TRACE(row.name);
        load("[FICHIER]\r\nsystem=" + folders_.system().toUtf8() + "\r\nImage=KAV\r\n[PARAM]\r\nMiniCbt=05\r\n");
        ParametersWindow window(state_);
        window.show();
        window.findChild<QListWidget*>("List1")->setCurrentRow(0);
        window.findChild<QListWidget*>("List2")->setCurrentRow(1);
        window.findChild<QCheckBox*>("Check1")->setChecked(true);
        window.findChild<QPushButton*>("Option1_1")->click();
        window.findChild<QLineEdit*>("Text1")->setText("/data/base");
        window.findChild<QLineEdit*>("Text2")->setText(" /data/report/");
        row.close(window);
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(test_files::sameBytes("[FICHIER]\r\n"
                                          "system=" + folders_.system().toUtf8() + "\r\n"
                                          "Image=KAV\r\n"
                                          "REPORT= /data/report/\r\n"
                                          "BASE=/data/base\r\n"
                                          "[PARAM]\r\n"
                                          "MiniCbt=5\r\n"
                                          "Langue= 0\r\n"
                                          "Niveau=INT\r\n"
                                          "POULE=OUI\r\n"
                                          "REPECHAGE=OUI\r\n"
                                          "DOUBLE=NON\r\n"
                                          "MASTER=OUI\r\n",
                                          folders_.ini()));
        // The reload that follows leaves the pool box unticked and the mode off.
        EXPECT_FALSE(state_.parametres.pouleTicked);
        EXPECT_FALSE(state_.settings.gModePoule);
        EXPECT_EQ(state_.settings.gNiveau, "INT");
        EXPECT_TRUE(dialogs_.messages().isEmpty());
    }
}

struct TickCase {
    const char* name;
    std::function<void(const EnroldaFolders&)> settings;
    bool masterNote;  // the window says why the sheets still print no repechage
};

// The operator ticks "Repechage O/N" and closes; the main window reads the
// settings again; the window opened and closed again without a change keeps
// the tick, whatever the hidden Master box holds.
TEST_F(ParametersWindowTest, TheRepechageTickSurvivesAWindowClosedWithoutAChange)
{
    const TickCase cases[] = {
        {"the shipped settings", [](const EnroldaFolders& f) { f.writeShippedIni(); }, false},
        {"no settings file", [](const EnroldaFolders& f) { QFile::remove(f.iniPath()); }, true},
        {"a file of the Master system",
         [](const EnroldaFolders& f) { f.writeIni("[PARAM]\r\nLangue= 0\r\nREPECHAGE=NON\r\nMASTER=OUI\r\n"); },
         true},
    };
    for (const TickCase& row : cases) {
        SCOPED_TRACE(row.name);
        row.settings(folders_);
        state_.settings = {};
        state_.parametres = {};
        state_.location = folders_.location();
        static_cast<void>(enrolda::ChargeInit(state_.location, state_.settings, state_.parametres));
        {
            ParametersWindow window(state_);
            window.show();
            window.findChild<QCheckBox*>("Check2")->setChecked(true);
            window.close();
        }
        ASSERT_TRUE(enrolda::ChargeInit(state_.location, state_.settings, state_.parametres).ok());
        for (int opening = 0; opening < 2; ++opening) {
            ParametersWindow window(state_);
            window.show();
            EXPECT_TRUE(window.findChild<QCheckBox*>("Check2")->isChecked()) << "opening " << opening;
            EXPECT_EQ(window.findChild<QLabel*>("MasterNote")->isVisible(), row.masterNote);
            window.close();
            EXPECT_TRUE(folders_.ini().contains("REPECHAGE=OUI\r\n")) << folders_.ini().toStdString();
            ASSERT_TRUE(enrolda::ChargeInit(state_.location, state_.settings, state_.parametres).ok());
        }
        EXPECT_EQ(state_.settings.gRepechage, !row.masterNote);
        EXPECT_TRUE(dialogs_.messages().isEmpty());
    }
}

TEST_F(ParametersWindowTest, ShowsTheSettingsRead)
{
    load("[PARAM]\r\nLangue= 1\r\nNiveau=nat\r\nMASTER=NON\r\nREPECHAGE=OUI\r\nDOUBLE=NON\r\n"
         "[FICHIER]\r\nSYSTEM=" + folders_.system().toUtf8() + "\r\nbase=/b/\r\nreport=/r/\r\n");
    ParametersWindow window(state_);
    EXPECT_EQ(window.windowTitle(), "Settings");
    EXPECT_EQ(window.findChild<QListWidget*>("List1")->count(), 2);
    EXPECT_EQ(window.findChild<QListWidget*>("List1")->currentRow(), 1);
    EXPECT_EQ(window.findChild<QListWidget*>("List2")->currentRow(), 1);
    EXPECT_TRUE(window.findChild<QCheckBox*>("Check2")->isChecked());
    EXPECT_FALSE(window.findChild<QCheckBox*>("Check1")->isChecked());
    EXPECT_TRUE(window.findChild<QPushButton*>("Option1_1")->isChecked());
    EXPECT_EQ(window.findChild<QLineEdit*>("Text3")->text(), folders_.system());
    EXPECT_EQ(window.findChild<QLineEdit*>("Text1")->text(), "/b/");
    EXPECT_EQ(window.findChild<QLineEdit*>("Text2")->text(), "/r/");
    EXPECT_EQ(window.findChild<QPushButton*>("Command1")->text(), "Close");
}

TEST_F(ParametersWindowTest, WeightGridOrdersBySexAgeAndCodeValue)
{
    load("[PARAM]\r\nLangue= 0\r\n");
    ParametersWindow window(state_);
    window.show();
    QTableView* grid = window.findChild<QTableView*>("SSDBGrid1");
    EXPECT_FALSE(grid->isVisible());
    window.findChild<QCheckBox*>("Check3")->setChecked(true);
    EXPECT_TRUE(grid->isVisible());
    QStringList rows;
    for (int r = 0; r < grid->model()->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 3; ++c)
            cells.append(grid->model()->index(r, c).data().toString());
        rows.append(cells.join(' '));
    }
    // The blank line to type a new class into ends them.
    EXPECT_EQ(rows, QStringList({"F S 1", "M C 1", "M S 1", "M S 2", "M S 3", "M S 4", "M S 5", "M S 6",
                                 "M S 7", "M S 8", "M S 9", "M S 10", "  "}));
    EXPECT_EQ(grid->model()->headerData(3, Qt::Horizontal).toString(), "POIDS");
    dialogs_.answerMessage(platform::MessageAnswer::Ok);
    window.close();
}

TEST_F(ParametersWindowTest, AnEditedClubIsStoredWhenTheWindowCloses)
{
    load("[PARAM]\r\nLangue= 0\r\n");
    ParametersWindow window(state_);
    window.show();
    QTableView* grid = window.findChild<QTableView*>("SSDBGrid2");
    ASSERT_EQ(grid->model()->rowCount(), 3);  // two clubs and the new line
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), "Dojo Alpin");
    ASSERT_TRUE(grid->model()->setData(grid->model()->index(0, 1), "73"));
    window.close();
    const QByteArray club = test_files::read(folders_.system() + "club.dbf");
    EXPECT_TRUE(club.contains("Dojo Alpin                    73ALPES"));
}

TEST_F(ParametersWindowTest, AFailedSaveIsTold)
{
    load("[PARAM]\r\nLangue= 0\r\n");
    state_.location.iniPath = folders_.path("missing") + "/Enrolda.ini";
    ParametersWindow window(state_);
    window.show();
    dialogs_.answerMessage(platform::MessageAnswer::Ok);
    window.close();
    ASSERT_EQ(dialogs_.messages().size(), 1);
    EXPECT_TRUE(dialogs_.messages().at(0).text.contains("Enrolda.ini"));
}

// The operator opens the window to correct a wrong system folder: without its
// text database the language list is empty, and the stored language must
// survive the save rather than become "no language".
TEST_F(ParametersWindowTest, AnEmptyLanguageListKeepsTheStoredLanguage)
{
    folders_.writeIni("[PARAM]\r\nLangue= 1\r\n[FICHIER]\r\nsystem=" + folders_.path("wrong").toUtf8() + "\r\n");
    state_.location = folders_.location();
    EXPECT_FALSE(enrolda::ChargeInit(state_.location, state_.settings, state_.parametres).ok());
    ParametersWindow window(state_);
    window.show();
    EXPECT_EQ(window.findChild<QListWidget*>("List1")->count(), 0);
    window.findChild<QLineEdit*>("Text3")->setText(folders_.system());
    dialogs_.answerMessage(platform::MessageAnswer::Ok);
    window.close();
    EXPECT_TRUE(folders_.ini().contains("Langue= 1\r\n")) << folders_.ini().toStdString();
    // Read again with the corrected folder: the second language, as before.
    ASSERT_TRUE(enrolda::ChargeInit(state_.location, state_.settings, state_.parametres).ok());
    EXPECT_EQ(state_.parametres.languageIndex, 1);
    EXPECT_EQ(state_.settings.gColLangue, 4);
}

// The weight table shown, the window active, so that keys reach the grid.
class ParametersTablesTest : public ParametersWindowTest {
protected:
    void SetUp() override
    {
        load("[PARAM]\r\nLangue= 0\r\n");
        window_ = std::make_unique<ParametersWindow>(state_);
        window_->show();
        QApplication::setActiveWindow(window_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        window_->findChild<QCheckBox*>("Check3")->setChecked(true);
        window_->findChild<QCheckBox*>("Check4")->setChecked(true);
    }
    void TearDown() override
    {
        if (window_ && window_->isVisible()) {
            dialogs_.answerMessage(platform::MessageAnswer::Yes);
            window_->close();
        }
    }

    QTableView* grid(const char* name) { return window_->findChild<QTableView*>(name); }
    QLineEdit* systemBox() { return window_->findChild<QLineEdit*>("Text3"); }

    // Types `folder` over the system folder's box, as the operator does, and
    // leaves the box with Tab.
    void typeSystemFolder(const QString& folder)
    {
        QTest::mouseClick(systemBox(), Qt::LeftButton);
        systemBox()->selectAll();
        QTest::keyClicks(systemBox(), folder);
        QTest::keyClick(systemBox(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    QPushButton* button(const char* name) { return window_->findChild<QPushButton*>(name); }
    QWidget* focused() { return QApplication::focusWidget(); }

    // Types `cells` one after the other from the cell being edited, Tab
    // between them, then Enter.
    void typeCells(const QStringList& cells)
    {
        for (int i = 0; i < cells.size(); ++i) {
            QTest::keyClicks(focused(), cells[i]);
            QTest::keyClick(focused(), i + 1 < cells.size() ? Qt::Key_Tab : Qt::Key_Return);
        }
        QApplication::processEvents();
    }

    QList<common::Catpoids::WeightClass> menSeniors()
    {
        auto classes = common::Catpoids::weightClasses(folders_.system(), "M", "S");
        EXPECT_TRUE(classes.ok()) << classes.error().message.toStdString();
        return classes.valueOr({});
    }

    std::unique_ptr<ParametersWindow> window_;
};

// "Add a row" opens the blank line; the class typed there is stored when the
// operator leaves it, with the next code of its sex and age letter.
TEST_F(ParametersTablesTest, AWeightClassTypedIntoTheNewLineIsStoredWhenLeft)
{
    button("SSDBGrid1Add")->click();
    QTableView* weights = grid("SSDBGrid1");
    const int newRow = weights->model()->rowCount() - 1;
    EXPECT_EQ(weights->currentIndex().row(), newRow);
    typeCells({"M", "S", "", "-120", "4", "00"});
    EXPECT_EQ(menSeniors().size(), 10);  // Enter alone stores nothing
    QTest::keyClick(weights, Qt::Key_Up);
    QApplication::processEvents();
    const QList<common::Catpoids::WeightClass> classes = menSeniors();
    ASSERT_EQ(classes.size(), 11);
    EXPECT_EQ(classes.last(), (common::Catpoids::WeightClass{11, "-120", 4, 0}));
    // A blank line follows it for the next one.
    EXPECT_EQ(weights->model()->rowCount(), newRow + 2);
    EXPECT_TRUE(dialogs_.messages().isEmpty());
}

// The operator types the competition's own system folder into the box and,
// the box left, adds a weight class: it goes into that folder's table, the
// one the window names, and the folder the window opened on keeps its table
// byte for byte.
TEST_F(ParametersTablesTest, AWeightClassGoesIntoTheTableOfTheFolderTypedIntoTheBox)
{
    const QString own = folders_.path("own") + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(own));
    for (const char* table : {"catpoids.dbf", "club.dbf", "BASEMUL.mdb"})
        ASSERT_TRUE(QFile::copy(folders_.system() + QLatin1String(table), own + QLatin1String(table)));
    const QByteArray before = test_files::read(folders_.system() + "catpoids.dbf");
    auto* note = window_->findChild<QLabel*>("TablesFolder");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->toolTip().endsWith(QDir::toNativeSeparators(folders_.system()))) << note->toolTip().toStdString();

    // The box is left for "Add a row" with the mouse.
    QTest::mouseClick(systemBox(), Qt::LeftButton);
    systemBox()->selectAll();
    QTest::keyClicks(systemBox(), own);
    QTest::mouseClick(button("SSDBGrid1Add"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(note->toolTip().endsWith(QDir::toNativeSeparators(own))) << note->toolTip().toStdString();
    typeCells({"M", "S", "", "-120", "4", "00"});
    QTest::keyClick(grid("SSDBGrid1"), Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_TRUE(dialogs_.messages().isEmpty());

    auto classes = common::Catpoids::weightClasses(own, "M", "S");
    ASSERT_TRUE(classes.ok()) << classes.error().message.toStdString();
    ASSERT_EQ(classes.value().size(), 11);
    EXPECT_EQ(classes.value().last(), (common::Catpoids::WeightClass{11, "-120", 4, 0}));
    EXPECT_EQ(test_files::read(folders_.system() + "catpoids.dbf"), before);
    window_->close();
    EXPECT_TRUE(folders_.ini().contains("SYSTEM=" + own.toUtf8() + "\r\n")) << folders_.ini().toStdString();
}

// A folder without tables leaves the grids empty and says why; a row still
// being typed that its table refuses keeps the folder it was typed for
// unless the operator lets it go.
TEST_F(ParametersTablesTest, AFolderWithoutTablesLeavesTheGridsEmptyAndAPendingRowIsAskedFor)
{
    const QString empty = folders_.path("empty") + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(empty));
    const QString opened = systemBox()->text();

    // A row half typed, refused by its table: kept, with the old folder.
    button("SSDBGrid1Add")->click();
    typeCells({"M", "S", "", "-120"});
    dialogs_.answerMessage(platform::MessageAnswer::No);
    typeSystemFolder(empty);
    ASSERT_EQ(dialogs_.messages().size(), 1);
    EXPECT_TRUE(dialogs_.messages()[0].text.endsWith(
        QStringLiteral("Passer aux tables du dossier %1 sans cette ligne ? Non : le dossier système reste %2 pour "
                       "corriger la ligne.")
            .arg(QDir::toNativeSeparators(empty), QDir::toNativeSeparators(folders_.system()))))
        << dialogs_.messages()[0].text.toStdString();
    EXPECT_EQ(systemBox()->text(), opened);
    EXPECT_NE(grid("SSDBGrid1")->model()->rowCount(), 0);

    // Let go: the grids show the empty folder's tables, that is none.
    dialogs_.answerMessage(platform::MessageAnswer::Yes);
    typeSystemFolder(empty);
    ASSERT_EQ(dialogs_.messages().size(), 2);
    EXPECT_EQ(grid("SSDBGrid1")->model()->rowCount(), 0);
    EXPECT_EQ(grid("SSDBGrid2")->model()->rowCount(), 0);
    EXPECT_FALSE(button("SSDBGrid1Add")->isEnabled());
    const auto* warning = window_->findChild<QLabel*>("Warning");
    EXPECT_TRUE(warning->isVisible());
    EXPECT_TRUE(warning->text().contains("catpoids.dbf")) << warning->text().toStdString();
    EXPECT_TRUE(warning->text().contains("club.dbf")) << warning->text().toStdString();
    EXPECT_EQ(menSeniors().size(), 10);
}

// A class the table cannot take is told and gone back to; the window does
// not close over it unless the operator lets it go.
TEST_F(ParametersTablesTest, ARefusedRowIsToldAndKeepsTheWindowOpenUntilLetGo)
{
    const QByteArray before = test_files::read(folders_.system() + "catpoids.dbf");
    button("SSDBGrid1Add")->click();
    QTableView* weights = grid("SSDBGrid1");
    const int newRow = weights->model()->rowCount() - 1;
    typeCells({"M", "S", "", "-120"});
    dialogs_.answerMessage(platform::MessageAnswer::Ok);
    QTest::keyClick(weights, Qt::Key_Up);
    QApplication::processEvents();
    ASSERT_EQ(dialogs_.messages().size(), 1);
    const QString why = "Une catégorie de poids demande son sexe, sa lettre d'âge, son libellé et sa durée (minutes "
                        "et secondes).";
    EXPECT_EQ(dialogs_.messages()[0].text, why);
    EXPECT_EQ(weights->currentIndex().row(), newRow);

    dialogs_.answerMessage(platform::MessageAnswer::No);
    window_->close();
    ASSERT_EQ(dialogs_.messages().size(), 2);
    EXPECT_EQ(dialogs_.messages()[1].text, why + "\n\nFermer sans cette ligne ?");
    EXPECT_TRUE(window_->isVisible());
    EXPECT_FALSE(QFileInfo::exists(folders_.iniPath()) && folders_.ini().contains("REPECHAGE"));

    dialogs_.answerMessage(platform::MessageAnswer::Yes);
    window_->close();
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(test_files::read(folders_.system() + "catpoids.dbf"), before);
    EXPECT_TRUE(folders_.ini().contains("REPECHAGE=")) << folders_.ini().toStdString();
}

// "Delete the row" and the Delete key ask first; a class that would leave a
// gap is refused with the reason.
TEST_F(ParametersTablesTest, DeletingARowAsksFirstAndARefusalSaysWhy)
{
    QTableView* clubs = grid("SSDBGrid2");
    clubs->setCurrentIndex(clubs->model()->index(0, 0));
    dialogs_.answerMessage(platform::MessageAnswer::No);
    button("SSDBGrid2Delete")->click();
    ASSERT_EQ(dialogs_.messages().size(), 1);
    EXPECT_EQ(dialogs_.messages()[0].text, "Supprimer la ligne « Dojo Alpin 38 ALPES SE 2 2 » ?");
    EXPECT_EQ(clubs->model()->rowCount(), 3);
    dialogs_.answerMessage(platform::MessageAnswer::Yes);
    button("SSDBGrid2Delete")->click();
    EXPECT_EQ(clubs->model()->rowCount(), 2);
    auto left = common::ClubTable::clubs(folders_.system());
    ASSERT_TRUE(left.ok());
    ASSERT_EQ(left.value().size(), 1);
    EXPECT_EQ(left.value()[0].nom, "Judo Club Nord");

    QTableView* weights = grid("SSDBGrid1");
    weights->setFocus();
    weights->setCurrentIndex(weights->model()->index(3, 0));  // M S 2
    ASSERT_EQ(weights->model()->index(3, 2).data().toString(), "2");
    dialogs_.answerMessage(platform::MessageAnswer::Yes);
    dialogs_.answerMessage(platform::MessageAnswer::Ok);
    QTest::keyClick(weights, Qt::Key_Delete);
    ASSERT_EQ(dialogs_.messages().size(), 4);
    EXPECT_EQ(dialogs_.messages()[3].text,
              "Seule la dernière catégorie de poids de M S (code 10) peut être supprimée : les codes vont de 1 à n "
              "sans trou. Changez plutôt son libellé et sa durée.");
    EXPECT_EQ(menSeniors().size(), 10);
}

}  // namespace
