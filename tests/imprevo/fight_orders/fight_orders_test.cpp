/*
 * Drives the fight-order window through the main window's widgets. Each test writes draw files
 * into the competition folder, types class codes into the mat boxes, picks a phase radio button
 * and the renumbering box, and then clicks a mat button or double-clicks a mat frame. It then
 * checks the mat file written, the messages shown and the draw files left. A ScriptedDialogs
 * answers messages in the order its answers were queued, and pending() of 0 shows that every
 * answer was used. Hidden entries are QActions run on whatever file the ScriptedChooser returns.
 */
#include "imprevo/fight_orders/windows/fight_orders.h"

#include "common/base_categorie.h"
#include "common/format_texts.h"
#include "imprevo/frame/windows/main_window.h"
#include "platform/manual_clock.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/common/hostile_draws.h"
#include "tests/imprevo/fight_orders/fight_order_fixture.h"
#include "tests/tableau/message_picture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using fight_order_test::competitor;
using fight_order_test::Draw;
using imprevo::MainWindow;
using platform::MessageAnswer;
using platform::MessageButtons;

class FightOrdersWindowTest : public fight_order_test::FightOrderFixture {
protected:
    // The Langue setting is stored before the window is made. The window gets the store, chooser,
    // launcher, fixed clock and system folder as its services. FightOrders is built on that
    // window, and the test keeps only a pointer to it.
    FightOrdersWindowTest() : chooser(folder)
    {
        store.setValue(QStringLiteral("FICHIER"), QStringLiteral("Langue"), QStringLiteral("3"));
        window = std::make_unique<MainWindow>(
            MainWindow::Services{store, chooser, launcher, clock, folders.system(), [] { return false; }, {}});
        orders = new imprevo::FightOrders(*window);
    }
    ~FightOrdersWindowTest() override
    {
        // Closes the window while the store, chooser and dialogs it was given still exist.
        window->close();
    }

    // Finds a widget or action by object name and fails the test with that name when there is
    // none.
    template <class T>
    T* child(const QString& name) const
    {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Sets the box's text directly, as typing would leave it.
    void type(const QString& box, const char* text) const { child<QLineEdit>(box)->setText(QString::fromLatin1(text)); }
    // Sends a left-button double-click at 5,5 inside the widget, with the matching global
    // position.
    void doubleClick(const QString& name) const
    {
        QWidget* target = child<QWidget>(name);
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    void trigger(const char* action) const { child<QAction>(QString::fromLatin1(action))->trigger(); }

    imprevo_test::ScriptedChooser chooser;
    imprevo_test::RecordingStore store;
    imprevo_test::FakeLauncher launcher;
    // A fixed time, so anything the window dates is the same on each run.
    platform::ManualClock clock{QDateTime(QDate(2025, 3, 14), QTime(9, 30))};
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    imprevo::FightOrders* orders = nullptr;
};

// With renumbering checked, a double-click on mat 1's frame first asks a Yes/No question. After
// No, nothing is written, so the folder still holds only MS1.TIV and no mat is chosen. After Yes,
// the finals file is written, Option1_5 giving the letter F.
TEST_F(FightOrdersWindowTest, RenumberingAsksFirstAndNoWritesNothing)
{
    write(QStringLiteral("MS1.TIV"), result_draws::doubleRepechage());
    type(QStringLiteral("Text6_0"), "MS1");
    child<QCheckBox>(QStringLiteral("Check2"))->setChecked(true);
    child<QRadioButton>(QStringLiteral("Option1_5"))->setChecked(true);
    const QByteArray before = bytesOf(QStringLiteral("MS1.TIV"));

    dialogs.answerMessage(MessageAnswer::No);
    doubleClick(QStringLiteral("Frame2_0"));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("Attention Vous allez Changer les Numéros d'ordre..."));
    EXPECT_EQ(files(), QStringList{QStringLiteral("MS1.TIV")});
    EXPECT_EQ(orders->dispatchState().gIndexTapis, -1);

    dialogs.answerMessage(MessageAnswer::Yes);
    doubleClick(QStringLiteral("Frame2_0"));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Tapis 1F.txt"))));
    // The final is decided: its winner stays.
    EXPECT_EQ(bytesOf(QStringLiteral("MS1.TIV")), before);
    EXPECT_EQ(dialogs.pending(), 0);
}

// Command_1 does for mat 2 what a double-click on its frame does. Text6_8 names the class, Text7_1
// sets the first fight number to 30, and Option1_2 gives the letter T. The file opens with the mat
// name after fourteen spaces, its first fight is number 30, and gIndexTapis counts mats from 0.
TEST_F(FightOrdersWindowTest, TheButtonAboveAMatActsAsTheDoubleClick)
{
    write(QStringLiteral("MS1.TIV"), fight_order_test::stillToFight(fight_order_test::kSemiFinalsOn));
    type(QStringLiteral("Text6_8"), "MS1");
    type(QStringLiteral("Text7_1"), "30");
    child<QRadioButton>(QStringLiteral("Option1_2"))->setChecked(true);
    QPushButton* button = child<QPushButton>(QStringLiteral("Command_1"));
    ASSERT_TRUE(button->isEnabled());
    button->click();
    EXPECT_TRUE(bytesOf(QStringLiteral("Tapis 2T.txt")).startsWith(QByteArray(14, ' ') + "Tapis 2\r\n 30 "));
    EXPECT_EQ(orders->dispatchState().gIndexTapis, 1);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// Boxes that name draws with no file give one Ok message listing them in box order. The mat file
// is still written from the draws that were found, with Option1_6 giving X.
TEST_F(FightOrdersWindowTest, OneMessageNamesTheDrawsNotFound)
{
    write(QStringLiteral("MS1.TIV"), result_draws::doubleRepechage());
    type(QStringLiteral("Text6_0"), "MS8");
    type(QStringLiteral("Text6_1"), "MS1");
    type(QStringLiteral("Text6_2"), "FS9B");
    child<QRadioButton>(QStringLiteral("Option1_6"))->setChecked(true);
    dialogs.answerMessage(MessageAnswer::Ok);
    child<QPushButton>(QStringLiteral("Command_0"))->click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].text.endsWith(QStringLiteral("MS8, FS9B"))) << dialogs.messages()[0].text.toStdString();
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Tapis 1X.txt"))));
}

// The file ms4.MDB makes MS4 and MS4A pool classes, while MS8 has neither a draw nor a database.
// The one message holds two paragraphs split by a blank line: the draws not found, then the pool
// classes. The database is left as it was written.
TEST_F(FightOrdersWindowTest, ABoxNamingAPoolClassIsToldItsBoutsAreOnItsPoolSheet)
{
    write(QStringLiteral("MS1.TIV"), result_draws::doubleRepechage());
    test_files::write(path(QStringLiteral("ms4.MDB")), "pools");
    type(QStringLiteral("Text6_0"), "MS4");
    type(QStringLiteral("Text6_1"), "MS1");
    type(QStringLiteral("Text6_2"), "MS8");
    type(QStringLiteral("Text6_3"), "MS4A");
    child<QRadioButton>(QStringLiteral("Option1_0"))->setChecked(true);
    dialogs.answerMessage(MessageAnswer::Ok);
    child<QPushButton>(QStringLiteral("Command_0"))->click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    const QStringList parts = dialogs.messages()[0].text.split(QStringLiteral("\n\n"));
    EXPECT_EQ(parts, (QStringList{QStringLiteral("Tirages introuvables, aucun combat écrit pour eux :\nMS8"),
                                  QStringLiteral("Catégories en poules : l'ordre de leurs combats est sur leur "
                                                 "feuille de poules, aucun combat écrit pour elles :\nMS4, MS4A")}));
    EXPECT_EQ(bytesOf(QStringLiteral("ms4.MDB")), QByteArray("pools"));
}

// A class drawn into pools under the draw method "Tableau" has its pool
// database beside a draw file whose slots (and the byes the draw moved up)
// read like bracket fights: a pool of five, of three, of two. In every mode,
// with or without renumbering, the mat lists its bracket class's fights
// exactly as a mat holding it alone, names the pool classes once, and leaves
// their files as they were.
TEST_F(FightOrdersWindowTest, PoolClassesBesideTheirDrawFilesAreNamedAndNoneOfTheirSlotsIsListed)
{
    // The bracket, with a fight still to fight in every phase.
    Draw bracket(24);
    // The names are used in turn, so the sixteen records set cycle through the ten names.
    const char* names[] = {"ALPHA Anne", "BRAVO Berthe", "CHARLIE Claire", "DELTA Denise", "ECHO Emma",
                           "FOXTROT Fanny", "GOLF Gaelle", "HOTEL Helene", "INDIA Ines", "JULIET Jade"};
    int next = 0;
    for (int r : {1, 3, 5, 7, 129, 131, 136, 152, 176, 190, 16, 48, 80, 112, 32, 96})
        bracket.set(r, competitor("NOR", names[next++ % std::size(names)]));
    write(QStringLiteral("MS1.TIV"), bracket);
    // The pools' draw files as the draw leaves them, byes moved up.
    const struct {
        const char* code;
        int count;
        QList<int> named;
    } pools[] = {
        {"MS3", 5, {1, 3, 33, 65, 97}},
        {"MS4", 3, {1, 3, 65, 66, 68, 72, 80, 96}},
        {"MS5", 2, {1, 65, 2, 4, 8, 16, 32, 66, 68, 72, 80, 96}},
    };
    // Keeps each pool's draw file and database as created, so every run can check that nothing
    // touched them.
    QHash<QString, QByteArray> poolFiles;
    for (const auto& pool : pools) {
        Draw d(pool.count);
        for (int r : pool.named)
            d.set(r, competitor("SUD", names[r % std::size(names)]));
        const QString code = QString::fromLatin1(pool.code);
        write(code + QStringLiteral(".TIV"), d);
        // Describes the pool class to Cree_Base_Poule, which makes the database beside the draw
        // just written. The field after the sex letters is the code without its first two letters:
        // 3, 4 or 5.
        const common::WeightClassDraw::PoolClass poolClass{folders.competition(), QStringLiteral("M"),
                                                           QStringLiteral("S"), code.mid(2), QString(),
                                                           QStringLiteral("S")};
        ASSERT_TRUE(common::WeightClassDraw::Cree_Base_Poule(poolClass).ok());
        for (const QString& name : {code + QStringLiteral(".TIV"), code + QStringLiteral(".mdb")})
            poolFiles.insert(name, bytesOf(name));
    }
    // Mat 1 holds the three pool classes, MS5B with a letter after it, next to the bracket MS1;
    // box Text6_8 holds MS1 alone for mat 2.
    type(QStringLiteral("Text6_0"), "MS3");
    type(QStringLiteral("Text6_1"), "MS4");
    type(QStringLiteral("Text6_2"), "MS5B");
    type(QStringLiteral("Text6_3"), "MS1");
    type(QStringLiteral("Text6_8"), "MS1");
    const QString told = QStringLiteral("Catégories en poules : l'ordre de leurs combats est sur leur feuille de "
                                        "poules, aucun combat écrit pour elles :\nMS3, MS4, MS5B");
    // Option n writes the mat file with letters[n], so options 2 and 3 both write T.
    const char letters[] = "ERTTBFX";
    for (int option = 0; option < 7; ++option) {
        // A renumbered run answers Yes to the question before the Ok of the run's message.
        for (const bool renumber : {false, true}) {
            SCOPED_TRACE(std::string("option ") + std::to_string(option) + (renumber ? ", renumbered" : ""));
            const QByteArray before = bytesOf(QStringLiteral("MS1.TIV"));
            child<QRadioButton>(QStringLiteral("Option1_%1").arg(option))->setChecked(true);
            child<QCheckBox>(QStringLiteral("Check2"))->setChecked(renumber);
            platform::ScriptedDialogs asked;
            if (renumber)
                asked.answerMessage(MessageAnswer::Yes);
            asked.answerMessage(MessageAnswer::Ok);
            child<QPushButton>(QStringLiteral("Command_0"))->click();
            ASSERT_EQ(asked.messages().size(), renumber ? 2 : 1);
            // The pool classes, then the bracket's fights not listed yet, if
            // any, as the bracket alone tells them.
            const QString said = asked.messages().back().text;
            ASSERT_TRUE(said.startsWith(told)) << said.toStdString();
            // What follows the pool paragraph and its blank line: the bracket's fights not listed
            // yet, empty when there are none.
            const QString waiting = said.mid(told.size() + 2);
            EXPECT_TRUE(waiting.isEmpty() || said.mid(told.size(), 2) == QStringLiteral("\n\n")) << said.toStdString();
            const QByteArray mat1 = bytesOf(QStringLiteral("Tapis 1%1.txt").arg(QLatin1Char(letters[option])));
            for (auto file = poolFiles.cbegin(); file != poolFiles.cend(); ++file)
                EXPECT_EQ(bytesOf(file.key()), file.value()) << file.key().toStdString();
            // Renumbered runs stop after the pool checks; the others go on to compare mat 1 with
            // the bracket alone on mat 2.
            if (renumber)
                continue;
            // The bracket alone, on mat 2, as it stood.
            test_files::write(path(QStringLiteral("MS1.TIV")), before);
            // Mat 2 must repeat the same waiting text, so it needs its own Ok.
            if (!waiting.isEmpty())
                asked.answerMessage(MessageAnswer::Ok);
            child<QPushButton>(QStringLiteral("Command_1"))->click();
            ASSERT_EQ(asked.messages().size(), waiting.isEmpty() ? 1 : 2);
            if (!waiting.isEmpty()) {
                EXPECT_EQ(asked.messages().back().text, waiting);
            }
            const QByteArray mat2 = bytesOf(QStringLiteral("Tapis 2%1.txt").arg(QLatin1Char(letters[option])));
            // The heading lines differ by mat name, so the files are compared after the first
            // CRLF. Mat 2 must hold fights, or two empty lists would compare equal.
            const qsizetype heading = mat2.indexOf("\r\n") + 2;
            EXPECT_GT(mat2.size(), heading) << "the bracket has fights in this phase";
            EXPECT_EQ(mat1.mid(heading), mat2.mid(heading));
            // Mat 1 names none of the pool draws.
            EXPECT_FALSE(mat1.contains("MS3") || mat1.contains("MS4") || mat1.contains("MS5")) << mat1.constData();
            EXPECT_EQ(asked.pending(), 0);
        }
    }

    // The hidden entries refuse a pool class's draw file chosen, and say why.
    for (const char* entry : {"rep", "PL11"}) {
        SCOPED_TRACE(entry);
        platform::ScriptedDialogs asked;
        // The chooser returns MS4's draw file for the entry to read.
        chooser.answer(path(QStringLiteral("MS4.TIV")));
        asked.answerMessage(MessageAnswer::Ok);
        trigger(entry);
        ASSERT_EQ(asked.messages().size(), 1);
        EXPECT_TRUE(asked.messages()[0].text.endsWith(QStringLiteral(":\nMS4"))) << asked.messages()[0].text.toStdString();
        EXPECT_TRUE(asked.messages()[0].text.startsWith(QStringLiteral("Catégories en poules")));
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("MS4Rep.txt"))));
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("finale.txt"))));
    }
    // After every mode and entry, the pool draws and databases are byte for byte as they were
    // created.
    for (auto file = poolFiles.cbegin(); file != poolFiles.cend(); ++file)
        EXPECT_EQ(bytesOf(file.key()), file.value()) << file.key().toStdString();
}

TEST_F(FightOrdersWindowTest, EditionPrintsTheChosenFileOrSaysThereIsNone)
{
    // With no file chosen, edition shows one message saying there is none.
    dialogs.answerMessage(MessageAnswer::Ok);
    chooser.answer(std::nullopt);
    trigger("edition");
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("Pas de Fichier ...."));

    test_files::write(path(QStringLiteral("Tapis 1E.txt")),
                      QByteArray(14, ' ') + "Tapis 1\r\n 1            -60\r\nNOR DUPONT Jean         Rd/Rge\r\n"
                          "SUD MARTIN Paul         Wh/Bl\r\n 2            -60\r\nNOR DUPONT Jean\r\n");
    chooser.answer(path(QStringLiteral("Tapis 1E.txt")));
    // Two Oks answer the two messages of this run, which follow the first message, so their
    // indexes are 1 and 2; gForme becomes "ordcbt".
    dialogs.answerMessage(MessageAnswer::Ok);
    dialogs.answerMessage(MessageAnswer::Ok);
    trigger("edition");
    // Without a printer the sheet is a PDF of the working folder; the fight
    // the file ends inside is named.
    ASSERT_EQ(dialogs.messages().size(), 3);
    EXPECT_TRUE(dialogs.messages()[1].text.contains(QStringLiteral("NOR DUPONT Jean")));
    EXPECT_TRUE(dialogs.messages()[2].text.contains(QStringLiteral("Ordre Tapis 1E.pdf")));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Ordre Tapis 1E.pdf"))));
    EXPECT_EQ(window->state().gForme, QStringLiteral("ordcbt"));
}

// Draw files with a lower-case .tiv extension are read as well. rep writes a repechage file named
// after the draw. PL11 on an empty draw file says there is none, keeps the file and writes no
// finale.txt. A cancelled choice for J2 leaves gPhase at 1 and shows nothing.
TEST_F(FightOrdersWindowTest, TheHiddenEntriesWorkOnTheDrawChosen)
{
    Draw d(20);
    d.set(129, competitor("NOR", "BRAVO Berthe")).set(131, competitor("SUD", "CHARLIE Claire"));
    write(QStringLiteral("MS1.tiv"), d);
    test_files::write(path(QStringLiteral("MS2.tiv")), QByteArray());

    chooser.answer(path(QStringLiteral("MS1.tiv")));
    trigger("rep");
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("MS1Rep.txt"))));

    chooser.answer(path(QStringLiteral("MS2.tiv")));
    dialogs.answerMessage(MessageAnswer::Ok);
    trigger("PL11");
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].text.startsWith(QStringLiteral("Pas de fichier ...")));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("MS2.tiv"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("finale.txt"))));

    // A cancelled choice does nothing.
    chooser.answer(std::nullopt);
    trigger("J2");
    EXPECT_EQ(window->state().gPhase, 1);
    EXPECT_EQ(dialogs.messages().size(), 1);
}

// A draw file cut short (here after its 100th record, its header gone) is
// named with what it holds and what its draw holds, by every mat button and
// hidden entry, with or without renumbering, and none of its fights is
// listed: a fight past the cut would read "." against ".". The other box's
// draw is listed as ever; no draw is written.
class CutDrawTest : public FightOrdersWindowTest {
protected:
    // MS1.TIV keeps only its first 100 records, while MS2.TIV is a whole draw with fights still to
    // fight. Both byte strings are kept to check that nothing rewrites them.
    void SetUp() override
    {
        write(QStringLiteral("MS1.TIV"), result_draws::doubleRepechage());
        // Each record is kRecordLength bytes, so the cut falls on a record boundary.
        cut_ = bytesOf(QStringLiteral("MS1.TIV")).left(qsizetype(kRecordsLeft) * common::tirage_format::kRecordLength);
        test_files::write(path(QStringLiteral("MS1.TIV")), cut_);
        write(QStringLiteral("MS2.TIV"), fight_order_test::stillToFight(fight_order_test::kSemiFinalsOn));
        whole_ = bytesOf(QStringLiteral("MS2.TIV"));
    }

    // The last message shown names the cut file, what it holds and what its
    // draw holds; the cut draw was not written, nor the whole one unless
    // renumbered.
    void expectCutNamed(const platform::ScriptedDialogs& asked, bool renumbered = false) const
    {
        ASSERT_FALSE(asked.messages().isEmpty());
        const QString told = asked.messages().back().text;
        // The file, the records it holds, the 195 its draw holds.
        EXPECT_TRUE(told.contains(platform::wording(common::texts::kDrawFileCutShortNotRead)
                                      .arg(path(QStringLiteral("MS1.TIV")))
                                      .arg(kRecordsLeft)
                                      .arg(0)
                                      .arg(195)))
            << told.toStdString();
        EXPECT_EQ(bytesOf(QStringLiteral("MS1.TIV")), cut_);
        // MS2 has fights to renumber, so its bytes change exactly when the run renumbers.
        EXPECT_EQ(bytesOf(QStringLiteral("MS2.TIV")) == whole_, !renumbered);
    }

    static constexpr int kRecordsLeft = 100;
    QByteArray cut_;
    QByteArray whole_;
};

// Mat 1 holds the cut MS1 and the whole MS2; Option1_6 writes X and Option1_2 writes T. Fight
// lines carry their draw file's name, so a mat file that names MS2.TIV and never MS1.TIV shows the
// whole draw listed and the cut one skipped.
TEST_F(CutDrawTest, EveryMatButtonNamesTheCutFileAndListsNoneOfItsFights)
{
    const struct {
        const char* name;
        const char* option;  // the phase
        const char* file;
        bool renumber;
    } runs[] = {
        {"all phases", "Option1_6", "Tapis 1X.txt", false},
        {"table finals", "Option1_2", "Tapis 1T.txt", false},
        {"all phases, renumbered", "Option1_6", "Tapis 1X.txt", true},
    };
    type(QStringLiteral("Text6_0"), "MS1");
    type(QStringLiteral("Text6_1"), "MS2");
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        platform::ScriptedDialogs asked;
        child<QRadioButton>(QString::fromLatin1(run.option))->setChecked(true);
        child<QCheckBox>(QStringLiteral("Check2"))->setChecked(run.renumber);
        if (run.renumber)
            asked.answerMessage(MessageAnswer::Yes);
        asked.answerMessage(MessageAnswer::Ok);
        child<QPushButton>(QStringLiteral("Command_0"))->click();
        // The renumbering question, then the one message of the run.
        EXPECT_EQ(asked.messages().size(), run.renumber ? 2 : 1);
        expectCutNamed(asked, run.renumber);
        const QString listed = QString::fromLatin1(bytesOf(QString::fromLatin1(run.file)));
        EXPECT_FALSE(listed.contains(QStringLiteral("MS1.TIV"), Qt::CaseInsensitive)) << listed.toStdString();
        EXPECT_TRUE(listed.contains(QStringLiteral("MS2.TIV"))) << listed.toStdString();
        EXPECT_EQ(asked.pending(), 0);
    }
}

// Given the cut file, rep and PL11 each show only its message and write neither of the files they
// write from a whole draw.
TEST_F(CutDrawTest, TheHiddenEntriesRefuseTheCutFileChosenAndSayWhy)
{
    const struct {
        const char* name;
        const char* action;
        const char* written;  // what the entry writes from a whole draw
    } entries[] = {
        {"repechage file", "rep", "MS1Rep.txt"},
        {"final block", "PL11", "finale.txt"},
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.name);
        platform::ScriptedDialogs asked;
        chooser.answer(path(QStringLiteral("MS1.TIV")));
        asked.answerMessage(MessageAnswer::Ok);
        trigger(entry.action);
        EXPECT_EQ(asked.messages().size(), 1);
        expectCutNamed(asked);
        EXPECT_FALSE(QFile::exists(path(QString::fromLatin1(entry.written))));
        EXPECT_EQ(asked.pending(), 0);
    }
}

// What no draw writes, put under MS1's name: every mat button, in both modes,
// and the hidden entries that read a chosen draw name the file and why, and
// list none of its fights; the other box's draw is listed as ever and the
// hostile file is left as it is.
TEST_F(FightOrdersWindowTest, AFileNoDrawWroteIsNamedAndNoneOfItsFightsListed)
{
    write(QStringLiteral("MS1.TIV"), result_draws::doubleRepechage());
    const QByteArray draw = bytesOf(QStringLiteral("MS1.TIV"));
    write(QStringLiteral("MS2.TIV"), fight_order_test::stillToFight(fight_order_test::kSemiFinalsOn));
    type(QStringLiteral("Text6_0"), "MS1");
    type(QStringLiteral("Text6_1"), "MS2");
    child<QRadioButton>(QStringLiteral("Option1_6"))->setChecked(true);
    for (const hostile_draws::Hostile& hostile : hostile_draws::kHostile) {
        // Each hostile case is built from the bytes of a whole draw and written over MS1.TIV.
        const QByteArray bytes = hostile.from(draw);
        test_files::write(path(QStringLiteral("MS1.TIV")), bytes);
        for (const bool renumber : {false, true}) {
            SCOPED_TRACE(std::string(hostile.name) + (renumber ? ", renumbered" : ""));
            platform::ScriptedDialogs asked;
            child<QCheckBox>(QStringLiteral("Check2"))->setChecked(renumber);
            if (renumber)
                asked.answerMessage(MessageAnswer::Yes);
            asked.answerMessage(MessageAnswer::Ok);
            child<QPushButton>(QStringLiteral("Command_0"))->click();
            ASSERT_EQ(asked.messages().size(), renumber ? 2 : 1);
            const QString told = asked.messages().back().text;
            EXPECT_TRUE(hostile_draws::namesRefusal(told, path(QStringLiteral("MS1.TIV")), hostile)) << told.toStdString();
            // The refusal must not read as the not-found message, because the file exists but is
            // not a draw.
            EXPECT_FALSE(told.contains(QStringLiteral("introuvable"))) << told.toStdString();
            const QString listed = QString::fromLatin1(bytesOf(QStringLiteral("Tapis 1X.txt")));
            EXPECT_FALSE(listed.contains(QStringLiteral("MS1.TIV"), Qt::CaseInsensitive)) << listed.toStdString();
            EXPECT_TRUE(listed.contains(QStringLiteral("MS2.TIV"))) << listed.toStdString();
            EXPECT_EQ(bytesOf(QStringLiteral("MS1.TIV")), bytes);
            EXPECT_EQ(asked.pending(), 0);
            // A picture of the refusal is kept for each non-empty case, numbered by its place in
            // kHostile; the last argument is 1 when JUDO_TEST_LANGUAGE is GBR and 0 otherwise.
            if (!renumber && !hostile.empty)
                tableau_test::keepMessagePicture(*window, asked.messages().back(),
                                                 QStringLiteral("fight-order-not-a-draw-%1").arg(&hostile - hostile_draws::kHostile),
                                                 qEnvironmentVariable("JUDO_TEST_LANGUAGE") == QLatin1String("GBR") ? 1 : 0);
        }
        // The hidden entries read the same hostile file through the chooser, write nothing from it
        // and leave it unchanged.
        for (const auto& [action, written] : {std::pair{"rep", "MS1Rep.txt"}, std::pair{"PL11", "finale.txt"}}) {
            SCOPED_TRACE(std::string(hostile.name) + ", " + action);
            platform::ScriptedDialogs asked;
            chooser.answer(path(QStringLiteral("MS1.TIV")));
            asked.answerMessage(MessageAnswer::Ok);
            trigger(action);
            ASSERT_EQ(asked.messages().size(), 1);
            const QString told = asked.messages().back().text;
            EXPECT_TRUE(hostile_draws::namesRefusal(told, path(QStringLiteral("MS1.TIV")), hostile)) << told.toStdString();
            EXPECT_FALSE(QFile::exists(path(QString::fromLatin1(written))));
            EXPECT_EQ(bytesOf(QStringLiteral("MS1.TIV")), bytes);
        }
    }
}

}  // namespace
