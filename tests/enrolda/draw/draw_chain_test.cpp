// The whole draw of a weight class, as the operator runs it: level, weight
// class, roll-call, count and seeds through the dialogs, the draw from an
// injected random source, then the bracket screens, with the draw file or
// pool database and the PDF of the sheets left in the competition folder.

#include "enrolda/draw/bracket_screen_slots.h"
#include "enrolda/draw/windows/bracket_board.h"
#include "enrolda/draw/windows/bracket_screens.h"
#include "enrolda/draw/windows/draw_controller.h"
#include "enrolda/draw/windows/roll_call_dialog.h"
#include "enrolda/draw/windows/present_count_dialog.h"
#include "enrolda/draw/windows/first_bracket_screen.h"
#include "enrolda/draw/windows/weight_class_dialog.h"
#include "enrolda/draw/windows/separation_level_dialog.h"
#include "enrolda/draw/windows/seeds_dialog.h"
#include "platform/database.h"
#include "platform/manual_clock.h"
#include "platform/seeded_random_source.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/enrolda/draw/draw_fixture.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>

namespace {

using enrolda::DrawController;
using draw_output_test::DrawFixture;
using platform::MessageAnswer;
using platform::MessageRequest;

// Drives one weight class's draw from start to finish through DrawController and BracketScreens,
// with scripted dialogs standing in for the operator. Each driveWindow call queues the action for
// the next window the controller opens, in the order level, weight class, roll-call, count, seeds.
// controller.start() then runs the whole queue. The Chain hands a finished WeightClassDraw
// straight to BracketScreens::Affiche_Tableau. Its seeded random source and manual clock make each
// run repeat, and with no printer the tests expect the sheets as a PDF in the competition folder.
// The helpers read back the draw file's slot records, the board's labels and the PDF's markers.
constexpr int kRecordDrawChainTest = 91;
// Row index in the level list, not the level's code: the level dialog test shows that row 2 gives
// the code "3", so this row gives "4".
constexpr int kClubLevel = 3;  // the fourth level of the list: separation by club

// The chain from the main window to the bracket screens, without printers
// and with the names appearing at once.
struct Chain {
    // random and clock are declared before controller and screens, so both are built before the
    // two constructors that take them.
    explicit Chain(DrawFixture& f)
        : random(20240316),
          clock(QDateTime(QDate(2024, 3, 16), QTime(10, 30, 0))),
          controller(f.state, f.tirage, random, nullptr),
          screens(f.state, random, clock, nullptr)
    {
        // With no printer reported, the tests expect the sheets as MS1.pdf, and the message that
        // follows names that file's path.
        screens.setPrintersAvailable([] { return false; });
        screens.setAnimation(false);
        // Files the tests look for (MS1.TIV, MS1.mdb, the PDFs) are checked in this same
        // competition folder.
        screens.setWorkingFolder(f.folders.competition());
        // Whatever Affiche_Tableau returns goes back to the controller as its after-draw answer,
        // so the bracket screens decide whether the chain ends, draws another class or fails.
        controller.setDrawnHandler([this](enrolda::WeightClassDraw& tirage) { return screens.Affiche_Tableau(tirage); });
    }

    // Level, weight class "-60", roll-call, count and seeds: the draw.
    void scriptDraw()
    {
        // The scripts must match the order the windows open; a window of another type makes the
        // dynamic_cast throw std::bad_cast inside the script.
        dialogs.driveWindow([](QDialog& shown) {
            auto& levelDialog = dynamic_cast<enrolda::SeparationLevelDialog&>(shown);
            // A row is chosen before Commande1 because the level dialog refuses Ok without a
            // choice and shows a message instead.
            levelDialog.Liste1()->setCurrentRow(kClubLevel);
            levelDialog.Commande1()->click();
        });
        dialogs.driveWindow([](QDialog& shown) {
            auto& weightClassDialog = dynamic_cast<enrolda::WeightClassDialog&>(shown);
            // Row 0 is the first weight class of the open category, whose code is " 1" and which
            // the messages call "-60".
            weightClassDialog.Liste1()->setCurrentRow(0);
            weightClassDialog.Commande1()->click();
        });
        // Everyone is left as loaded in the roll-call, so every competitor whose XTYPE marks them
        // present counts.
        dialogs.driveWindow([](QDialog& shown) { dynamic_cast<enrolda::RollCallDialog&>(shown).Commande1()->click(); });
        dialogs.driveWindow(
            [](QDialog& shown) { dynamic_cast<enrolda::PresentCountDialog&>(shown).Commande1()->click(); });
        // Commande2 on the seeds window starts the draw; when the seeds are refused, the window
        // stays open instead.
        dialogs.driveWindow([](QDialog& shown) { dynamic_cast<enrolda::SeedsDialog&>(shown).Commande2()->click(); });
    }

    platform::ScriptedDialogs dialogs;
    platform::SeededRandomSource random;
    platform::ManualClock clock;
    DrawController controller;
    enrolda::BracketScreens screens;
};

// Only visible labels are read, so the list's size is the number of names placed on the board: 24
// for the bracket test, 30 for the pools.
QStringList labelTexts(enrolda::BracketBoard* board)
{
    QStringList texts;
    for (int k = 0; k < enrolda::BracketScreenSlots::kLabels; ++k) {
        QLabel* label = board->Label1(k);
        if (label->isVisible())
            texts.append(label->text());
    }
    return texts;
}

// The names in the first-round slot records of a one-sheet draw file.
QSet<QByteArray> slotNames(const QByteArray& file)
{
    QSet<QByteArray> names;
    for (int t = 1; t <= 64; ++t) {
        // Slot t lives in record 2t-2, so only the even records 0, 2, …, 126 are read. The name is
        // the 20 bytes at offset 28; for example, t = 2 starts at 2 * 91 + 28 = 210. A field of 20
        // blanks is an empty slot and is skipped.
        const QByteArray nom = file.mid((2 * t - 2) * kRecordDrawChainTest + 28, 20);
        if (nom != QByteArray(20, ' '))
            names.insert(nom);
    }
    return names;
}

// The fixture's names are taken raw, without trimming, so they equal slotNames' fields only byte
// for byte, padding included.
QSet<QByteArray> namesOf(const DrawFixture& f)
{
    QSet<QByteArray> names;
    for (const draw_output_test::Competitor& c : f.competitors)
        names.insert(c.nom);
    return names;
}

bool isPdf(const QString& path)
{
    const QByteArray bytes = test_files::read(path);
    // trimmed() drops trailing whitespace before the %%EOF check, so a file cut short while being
    // written fails.
    return bytes.startsWith("%PDF") && bytes.trimmed().endsWith("%%EOF");
}

// Every competitor is rewritten with XTYPE "R", the mark the roll-call sets on an absent one. The
// chain reaches the seeds, is refused there and backs out.
TEST(DrawChain, AWeightClassWithNoPresentCompetitorIsRefusedAndWritesNothing)
{
    DrawFixture f;
    f.open(3);
    QList<enrolda_test::CategoryRow> rows;
    for (const draw_output_test::Competitor& c : f.competitors) {
        enrolda_test::CategoryRow row = draw_output_test::categoryRow(c);
        row["XTYPE"] = "R";
        rows.append(row);
    }
    // The file listing is taken after the category is rewritten, so it is the baseline the refused
    // draw must leave unchanged.
    enrolda_test::writeCategory(f.folders.competition() + QStringLiteral("/MSEN.DBF"), rows);
    const QStringList before = QDir(f.folders.competition()).entryList(QDir::Files);
    Chain chain(f);
    chain.dialogs.driveWindow([](QDialog& shown) {
        auto& levelDialog = dynamic_cast<enrolda::SeparationLevelDialog&>(shown);
        levelDialog.Liste1()->setCurrentRow(kClubLevel);
        levelDialog.Commande1()->click();
    });
    chain.dialogs.driveWindow([](QDialog& shown) {
        auto& weightClassDialog = dynamic_cast<enrolda::WeightClassDialog&>(shown);
        weightClassDialog.Liste1()->setCurrentRow(0);
        weightClassDialog.Commande1()->click();
    });
    chain.dialogs.driveWindow([](QDialog& shown) { dynamic_cast<enrolda::RollCallDialog&>(shown).Commande1()->click(); });
    chain.dialogs.driveWindow(
        [](QDialog& shown) { dynamic_cast<enrolda::PresentCountDialog&>(shown).Commande1()->click(); });
    QString told;
    chain.dialogs.driveWindow([&](QDialog& shown) {
        auto& seeds = dynamic_cast<enrolda::SeedsDialog&>(shown);
        // The answer is queued inside the seeds script, just before Commande2, so it is there for
        // the refusal that this click raises.
        chain.dialogs.answerMessage([&](const MessageRequest& request) {
            told = request.text;
            return MessageAnswer::Ok;
        });
        seeds.Commande2()->click();
        // Refused: the seeds window stays, and the operator goes back.
        EXPECT_TRUE(seeds.isVisible());
        seeds.Commande3()->click();
    });
    // Commande3 on the roll-call ends start() without a draw, so no file may appear.
    chain.dialogs.driveWindow([](QDialog& shown) { dynamic_cast<enrolda::RollCallDialog&>(shown).Commande3()->click(); });

    chain.controller.start(DrawFixture::kTitre1, DrawFixture::kTitre2);

    // pending() of 0 proves that every queued script met its window.
    EXPECT_EQ(chain.dialogs.pending(), 0);
    EXPECT_EQ(told, QStringLiteral("Aucun judoka présent en -60 : il n'y a rien à tirer au sort, et rien n'est écrit."));
    EXPECT_EQ(QDir(f.folders.competition()).entryList(QDir::Files), before);
}

TEST(DrawChain, ABracketDrawnThroughTheDialogsIsSavedPrintedAndShown)
{
    DrawFixture f;
    // The fixture opens 24 competitors; the file and the screen checks below are all sized on that
    // number.
    f.open(24, 1);
    Chain chain(f);
    chain.scriptDraw();
    const QString pdf = f.folders.competition() + QStringLiteral("/MS1.pdf");
    // The only message expected is the one that names the PDF, and it names it with the platform's
    // native separators.
    chain.dialogs.answerMessage([&](const MessageRequest& request) {
        EXPECT_TRUE(request.text.contains(QDir::toNativeSeparators(pdf))) << request.text.toStdString();
        return MessageAnswer::Ok;
    });
    QStringList shown;
    int red = 0;
    // The checks run while the first screen is up, so they prove the draw file and the PDF exist
    // before the operator leaves the screen.
    chain.dialogs.driveWindow([&](QDialog& window) {
        auto& firstScreen = dynamic_cast<enrolda::FirstBracketScreen&>(window);
        // The screen comes up once the draw is saved and printed.
        EXPECT_TRUE(QFileInfo::exists(f.folders.competition() + QStringLiteral("/MS1.TIV")));
        EXPECT_TRUE(isPdf(pdf));
        // With setPrintersAvailable reporting none, the screen's Command1 is not shown.
        EXPECT_FALSE(firstScreen.Command1()->isVisible());
        shown = labelTexts(firstScreen.board());
        for (int k = 0; k < enrolda::BracketScreenSlots::kLabels; ++k)
            red += firstScreen.board()->Label1(k)->styleSheet().contains(QStringLiteral("#ff0000")) ? 1 : 0;
        firstScreen.Commande3()->click();
    });

    chain.controller.start(DrawFixture::kTitre1, DrawFixture::kTitre2);

    EXPECT_EQ(chain.dialogs.pending(), 0);
    EXPECT_EQ(chain.dialogs.windows(),
              QStringList({"enrolda::SeparationLevelDialog", "enrolda::WeightClassDialog", "enrolda::RollCallDialog",
                           "enrolda::PresentCountDialog", "enrolda::SeedsDialog", "enrolda::FirstBracketScreen"}));
    const QByteArray file = test_files::read(f.folders.competition() + QStringLiteral("/MS1.TIV"));
    // 195 records of 91 bytes make 17745 bytes. Record 192 holds the count right-aligned in 3
    // bytes (" 24"), and at offset 28 the first title cut to 20 characters.
    ASSERT_EQ(file.size(), 195 * kRecordDrawChainTest);
    EXPECT_EQ(file.mid(192 * kRecordDrawChainTest, 3), QByteArray(" 24"));
    EXPECT_EQ(file.mid(192 * kRecordDrawChainTest + 28, 20), DrawFixture::kTitre1.left(20).toLatin1());
    // The sets are equal, so every competitor appears in a first-round slot and nobody else does.
    EXPECT_EQ(slotNames(file), namesOf(f));

    // Each competitor once on the screen: code and the whole name.
    ASSERT_EQ(shown.size(), 24);
    QSet<QString> expected;
    for (const draw_output_test::Competitor& c : f.competitors)
        expected.insert(QStringLiteral("CLU  ") + QString::fromLatin1(c.nom).trimmed());
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()), expected);
    EXPECT_EQ(red, 1);
    // "Fin" leaves the drawn class in the tables until the next draw.
    EXPECT_EQ(f.tirage.gNbCombattants, 24);
}

// In pool mode the draw is saved to MS1.mdb and not MS1.TIV. The first screen's Commande1 makes a
// second PDF, and Commande2 reopens the weight-class window.
TEST(DrawChain, APoolDrawPrintedAgainThenTirageKeepsOneRowPerMember)
{
    DrawFixture f;
    f.state.settings.gModePoule = true;
    f.open(30);
    Chain chain(f);
    chain.scriptDraw();
    // The two answers are used in the order the PDFs are announced: the draw's PDF first, then the
    // reprint's.
    chain.dialogs.answerMessage(MessageAnswer::Ok);  // the PDF of the draw
    chain.dialogs.answerMessage(MessageAnswer::Ok);  // the PDF of "Imprime"
    chain.dialogs.driveWindow([&](QDialog& window) {
        auto& firstScreen = dynamic_cast<enrolda::FirstBracketScreen&>(window);
        EXPECT_EQ(labelTexts(firstScreen.board()).size(), 30);
        firstScreen.Commande1()->click();
        firstScreen.Commande2()->click();
    });
    // "Tirage": the weight-class window again, cancelled.
    chain.dialogs.driveWindow([](QDialog& shown) { dynamic_cast<enrolda::WeightClassDialog&>(shown).reject(); });

    chain.controller.start(DrawFixture::kTitre1, DrawFixture::kTitre2);

    EXPECT_EQ(chain.dialogs.pending(), 0);
    EXPECT_FALSE(QFileInfo::exists(f.folders.competition() + QStringLiteral("/MS1.TIV")));
    EXPECT_EQ(QDir(f.folders.competition()).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 2);
    auto db = platform::Database::open(f.folders.competition() + QStringLiteral("/MS1.mdb"),
                                       platform::Database::Mode::OpenExisting);
    ASSERT_TRUE(db.ok());
    // Reading Nom and Poule from every row: 30 rows with 30 distinct names means each member has
    // exactly one row.
    auto q = db.value().query(QStringLiteral("SELECT Nom, Poule FROM Poule"));
    ASSERT_TRUE(q.ok());
    QSet<QString> names;
    QSet<QString> pools;
    int rows = 0;
    while (q.value().next()) {
        ++rows;
        names.insert(q.value().value(0).toString());
        pools.insert(q.value().value(1).toString());
    }
    EXPECT_EQ(rows, 30);
    EXPECT_EQ(names.size(), 30);
    EXPECT_EQ(pools, QSet<QString>({"1", "2", "3", "4", "5", "6", "7", "8"}));  // above 23: 8 pools of 8 slots
    // "Tirage" erased the drawn class.
    EXPECT_TRUE(f.tirage.gLignesCombattants[1].isEmpty());
}

}  // namespace
