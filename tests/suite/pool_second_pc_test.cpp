// Two PCs of one mat on one competition folder, each Tableau as it first
// starts on its shipped settings: the table PC records a class run in one
// pool, the second PC (a display, or the table's second screen) shows the
// same class as it stood when it read it. Whatever the second PC then saves
// from what it shows (ranks typed by hand, "Modifier Classement" and
// "Enregistrer Classement" with nothing typed, a bout typed in or chosen,
// an encounter fought on its score sheet) never goes over what the table PC
// stored meanwhile: the save is refused, says so, and the second PC shows
// the pool as it now stands. The places of the class are then compared on
// Tableau's sheet and print, in Imprevo's and in Enrolda's results.
//
// Pictures of the refusals are kept in each language in JUDO_WINDOW_SHOTS.

#include "tests/suite/results_places.h"
#include "tests/support/poppler.h"
#include "tests/support/query_rows.h"
#include "tests/tableau/pools/second_pc.h"
#include "tests/tableau/screen_picture.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QSqlRecord>

#include <gtest/gtest.h>

#include <optional>

// Named: the suite's tests are compiled together.
namespace pool_second_pc_test {

using platform::MessageAnswer;

std::string line(const QStringList& rows)
{
    return rows.join(QStringLiteral(" / ")).toStdString();
}

class PoolSecondPcTest {
protected:
    void startBoth(int language, bool teams)
    {
        language_ = language;
        second_pc::writeShippedWeights(table.folders);
        second_pc::writeCompetition(table);
        table.start(language, teams);
        display.emplace();
        display->startBeside(table, language, teams);
    }

    // Both PCs on the individual pool of four, the display PC's refresh
    // ticked when `refreshTicked`.
    void bothOnTheFourPool(int language, bool refreshTicked)
    {
        startBoth(language, false);
        if (refreshTicked)
            display->tickRefresh();
        table.chooseClass(second_pc::kFour);
        display->chooseClass(second_pc::kFour);
    }

    // The seam that answers both PCs.
    platform::ScriptedDialogs& dialogs() { return display->dialogs; }

    // The next message is answered Ok and kept.
    void keepNextMessage()
    {
        dialogs().answerMessage([this](const platform::MessageRequest& request) {
            told = request;
            return MessageAnswer::Ok;
        });
    }

    QString said(int number) const { return team_day::shippedText("poule", number, language_); }

    QStringList placesOf(const QString& code)
    {
        return results_places::imprevoPlaces(table.folders.competition(), table.folders.system(), code);
    }
    QStringList enroldaPlacesOf(const QString& code)
    {
        return results_places::enroldaPlaces(table.folders.competition(), table.folders.system(), QStringLiteral("S"),
                                             code);
    }

    // The ranks the sheet of `pc` shows, in rank order: "1 NAME".
    static QStringList podium(tableau_test::ShippedTableau& pc)
    {
        QList<std::pair<int, QString>> ranked;
        for (int k = 0; k < pc.pools().sheet().poolSize(); ++k)
            ranked.append({pc.sheet().Text4(k)->text().trimmed().toInt(), pc.sheet().Label1(k)->text().trimmed()});
        std::stable_sort(ranked.begin(), ranked.end());
        QStringList places;
        for (const auto& [rank, nom] : ranked)
            places << QStringLiteral("%1 %2").arg(rank).arg(nom);
        return places;
    }

    // The rows of the team tables of one encounter, every field.
    QStringList encounterRows(const QString& key)
    {
        QStringList rows;
        auto db = platform::Database::open(table.competition("MS8.mdb"), platform::Database::Mode::OpenExisting);
        EXPECT_TRUE(db.ok());
        if (!db.ok())
            return rows;
        return query_rows::joined(db.value(), QStringLiteral("SELECT * FROM equipecbt WHERE Reference = ? ORDER BY rowid"),
                                  {key});
    }

    int language_ = 0;
    tableau_test::ShippedTableau table;
    std::optional<second_pc::SecondPc> display;
    platform::MessageRequest told;
};

class PoolSecondPcTeamTest : public ::testing::TestWithParam<int>, protected PoolSecondPcTest {};

// As a club day met it: the display still shows the team pool as it stood
// after its first encounter; "Modifier Classement", then "Enregistrer
// Classement" with nothing typed, after the table PC stored the two others.
TEST_P(PoolSecondPcTeamTest, ADisplayShowingTheFirstEncounterNeverWritesItsRanksOverTheTablePcs)
{
    startBoth(GetParam(), true);
    table.chooseClass(second_pc::kTeams);
    ASSERT_EQ(table.pools().sheet().poolSize(), 3);
    second_pc::encounter(table, dialogs(), 30, true);  // MARSEILLE beats BORDEAUX
    display->chooseClass(second_pc::kTeams);
    const QStringList afterTheFirst = second_pc::shown(*display);
    EXPECT_EQ(line(afterTheFirst), line(second_pc::shown(table)));
    second_pc::encounter(table, dialogs(), 31, false);  // STRASBOURG beats BORDEAUX
    second_pc::encounter(table, dialogs(), 32, false);  // STRASBOURG beats MARSEILLE
    EXPECT_EQ(dialogs().pending(), 0);
    const QStringList places = {"1 STRASBOURG", "2 MARSEILLE", "3 BORDEAUX"};
    ASSERT_EQ(line(podium(table)), line(places));
    const QStringList ranked = second_pc::stored(table.competition("MS8.mdb"));
    const QByteArray category = test_files::read(table.competition("MSEN.DBF"));
    // On the shipped settings the display does not follow: it still shows
    // the first encounter alone.
    EXPECT_EQ(line(second_pc::shown(*display)), line(afterTheFirst));

    keepNextMessage();
    second_pc::typeRanks(*display, {});
    EXPECT_EQ(dialogs().pending(), 0);
    EXPECT_EQ(told.text, said(8701));
    screen_picture::keepWithMessage(display->mainWindow(), told, QStringLiteral("pool-display-team-ranks-refused"),
                                    language_);
    EXPECT_EQ(line(second_pc::stored(table.competition("MS8.mdb"))), line(ranked)) << "nothing written";
    EXPECT_EQ(test_files::read(table.competition("MSEN.DBF")), category);
    EXPECT_EQ(line(second_pc::shown(*display)), line(second_pc::shown(table))) << "the pool as it stands";
    EXPECT_FALSE(display->mainWindow().Command10(1)->isVisible());

    // Ranked again over the pool it now shows, nothing changes.
    second_pc::typeRanks(*display, {});
    EXPECT_EQ(dialogs().messages().size(), 4);  // the three "Sauvegarder" and the refusal
    EXPECT_EQ(line(second_pc::stored(table.competition("MS8.mdb"))), line(ranked));
    EXPECT_EQ(line(placesOf(QStringLiteral("MS8"))), line(places)) << "Imprevo's results";
    EXPECT_EQ(line(enroldaPlacesOf(QStringLiteral("MS8"))), line(places)) << "Enrolda's results";
}

// The same encounter fought on both PCs: the display's score sheet saved
// after the table PC saved its own is refused before anything is stored,
// in the pool or in the team tables.
TEST_P(PoolSecondPcTeamTest, AnEncounterTheTablePcSavedWhileTheDisplaysSheetWasOpenKeepsTheTablePcs)
{
    startBoth(GetParam(), true);
    table.chooseClass(second_pc::kTeams);
    display->chooseClass(second_pc::kTeams);
    QStringList tableRows;
    std::optional<platform::MessageRequest> refused;
    second_pc::lineUpBothClubs(dialogs());
    dialogs().driveWindow([&](QDialog& shown) {
        auto& sheet = dynamic_cast<tableau::EncounterSheetWindow&>(shown);
        // Meanwhile the table PC fights and saves the same encounter.
        second_pc::encounter(table, dialogs(), 30, true);
        tableRows = encounterRows(QStringLiteral("P112"));
        dialogs().driveWindow([this](QDialog& board) {
            QTest::keyClick(&board, Qt::Key_Space);
            display->clock.advance(60'000);
            QTest::keyClick(&board, Qt::Key_I, Qt::ControlModifier);
            QTest::keyClick(&board, Qt::Key_V, Qt::ControlModifier);
        });
        sheet.Label1(1)->clicked();
        dialogs().answerMessage(MessageAnswer::Yes);  // "Sauvegarder: "
        dialogs().answerMessage([&](const platform::MessageRequest& request) {
            refused = request;
            return MessageAnswer::Ok;
        });
        sheet.Label1(0)->clicked();
    });
    second_pc::chooseBout(*display, 30);
    EXPECT_EQ(dialogs().pending(), 0);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->text.endsWith(said(8700) + QStringLiteral("\nMARSEILLE - BORDEAUX")))
        << refused->text.toStdString();
    ASSERT_FALSE(tableRows.isEmpty());
    EXPECT_EQ(line(encounterRows(QStringLiteral("P112"))), line(tableRows)) << "the team tables as the table PC saved them";
    EXPECT_EQ(pool_test::value(table.competition("MS8.mdb"),
                               QStringLiteral("SELECT score FROM Combat WHERE Combattant = '1' AND Adversaire = '2'"))
                  .toString()
                  .trimmed(),
              QStringLiteral("4v40"));
    EXPECT_EQ(line(second_pc::shown(*display)), line(second_pc::shown(table)));
    EXPECT_EQ(line(podium(*display)), line(QStringList{"1 MARSEILLE", "2 BORDEAUX", "3 STRASBOURG"}));
}

// A bout of an individual pool fought on the second PC's board while the
// table PC fights and saves it on its own: the second board's result is
// refused, saying why; the board closes without it.
TEST_P(PoolSecondPcTeamTest, ABoutTheTablePcSavedWhileTheSecondPcsBoardWasOpenKeepsTheTablePcs)
{
    startBoth(GetParam(), true);
    table.chooseClass(second_pc::kFour);
    display->chooseClass(second_pc::kFour);
    ASSERT_FALSE(display->state.teamEncounters());
    const auto fight = [](tableau_test::ShippedTableau& pc, QDialog& board, Qt::KeyboardModifier side) {
        QTest::keyClick(&board, Qt::Key_Space);
        pc.clock.advance(60'000);
        QTest::keyClick(&board, Qt::Key_I, side);
        QTest::keyClick(&board, Qt::Key_V, side);
    };
    std::optional<platform::MessageRequest> refused;
    dialogs().driveWindow([&](QDialog& board) {
        // Meanwhile the table PC fights and saves the same bout.
        dialogs().driveWindow([&](QDialog& tableBoard) { fight(table, tableBoard, Qt::ShiftModifier); });
        second_pc::chooseBout(table, 40);
        dialogs().answerMessage([&](const platform::MessageRequest& request) {
            refused = request;
            return MessageAnswer::Ok;
        });
        fight(*display, board, Qt::ControlModifier);
        EXPECT_FALSE(board.isVisible()) << "the refused board closes, its result not saved";
        if (board.isVisible())
            QTest::keyClick(&board, Qt::Key_F, Qt::ShiftModifier);
    });
    second_pc::chooseBout(*display, 40);
    EXPECT_EQ(dialogs().pending(), 0);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->text.contains(said(8700) + QStringLiteral("\nARNAUD Leo - BLANC Yves")))
        << refused->text.toStdString();
    EXPECT_EQ(pool_test::value(table.competition("MS2.mdb"),
                               QStringLiteral("SELECT Combattant FROM Combat WHERE Vict = '1'"))
                  .toString()
                  .trimmed(),
              QStringLiteral("1"));
    EXPECT_EQ(line(second_pc::shown(*display)), line(second_pc::shown(table)));
}

INSTANTIATE_TEST_SUITE_P(Languages, PoolSecondPcTeamTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

// A bout of the pool of four, ARNAUD Leo against BLANC Yves: the table PC
// saves it won by ARNAUD while the second PC types it the other way or
// chooses it as it showed it before.
struct BoutCase {
    const char* name;
    bool refreshTicked;      // "Rafraichier Ecran" on the second PC
    bool typedBeforeTheSave; // the second PC chose the bout and typed before the table PC saved
};

void PrintTo(const BoutCase& c, std::ostream* os)
{
    *os << c.name;
}

const BoutCase kBoutCases[] = {
    {"TypedWhileTheTablePcSaved", false, true},
    {"TypedWhileTheTablePcSavedOnAFollowingDisplay", true, true},
    {"ChosenAfterTheTablePcSaved", false, false},
};

class PoolSecondPcBoutTest : public ::testing::TestWithParam<std::tuple<int, BoutCase>>, protected PoolSecondPcTest {};

TEST_P(PoolSecondPcBoutTest, ABoutTheTablePcSavedIsNotSavedOverFromTheSecondPc)
{
    const auto& [language, c] = GetParam();
    bothOnTheFourPool(language, c.refreshTicked);
    const auto tableSaves = [this] { second_pc::typeBout(table, 40, 1, 2, "1000", "0000"); };
    if (c.typedBeforeTheSave) {
        second_pc::chooseBout(*display, 40);
        ASSERT_TRUE(display->pools().sheet().typedEntryPending());
        second_pc::type(*display, 2, 1, QStringLiteral("0100"));
        tableSaves();
        // A re-reading due now, its notice or its tick, waits for the entry.
        display->pools().followPoolDatabase();
        second_pc::type(*display, 1, 2, QStringLiteral("0000"));
        EXPECT_EQ(display->sheet().Text3(21)->text(), QStringLiteral("0100")) << "the typing stays";
        keepNextMessage();
        display->mainWindow().Command9()->click();
    } else {
        tableSaves();
        keepNextMessage();
        second_pc::chooseBout(*display, 40);
    }
    EXPECT_EQ(dialogs().pending(), 0);
    EXPECT_EQ(told.text, said(8700) + QStringLiteral("\nARNAUD Leo - BLANC Yves"));
    if (c.typedBeforeTheSave && !c.refreshTicked) {
        screen_picture::keepWithMessage(display->mainWindow(), told, QStringLiteral("pool-display-bout-refused"),
                                        language);
    }
    EXPECT_FALSE(display->pools().sheet().typedEntryPending());
    EXPECT_EQ(line(second_pc::shown(*display)), line(second_pc::shown(table))) << "the pool as it stands";
    const QString combat = QStringLiteral("SELECT score || '/' || ifnull(Vict, '-') FROM Combat WHERE Combattant = ? "
                                          "AND Adversaire = ?");
    EXPECT_EQ(pool_test::value(table.competition("MS2.mdb"), combat, {QStringLiteral("1"), QStringLiteral("2")}).toString(),
              QStringLiteral("1000/1"));
    EXPECT_EQ(pool_test::value(table.competition("MS2.mdb"), combat, {QStringLiteral("2"), QStringLiteral("1")}).toString(),
              QStringLiteral("0000/ "));

    // The next bout goes from the second PC as from the table PC.
    second_pc::typeBout(*display, 41, 3, 4, "0100", "0000");
    EXPECT_EQ(dialogs().messages().size(), 1);
    EXPECT_EQ(pool_test::value(table.competition("MS2.mdb"), combat, {QStringLiteral("3"), QStringLiteral("4")}).toString(),
              QStringLiteral("0100/1"));
}

INSTANTIATE_TEST_SUITE_P(Cases, PoolSecondPcBoutTest, ::testing::Combine(::testing::Values(0, 1), ::testing::ValuesIn(kBoutCases)),
                         [](const ::testing::TestParamInfo<std::tuple<int, BoutCase>>& info) {
                             return std::string(std::get<0>(info.param) == 0 ? "French" : "English") + "_"
                                    + std::get<1>(info.param).name;
                         });

// Ranks typed on the second PC over the pool as it read it, a bout saved on
// the table PC since: refused; the pool as it stands is shown, and the
// class's places at the end are the table PC's, on the sheet, its print and
// in the results of the three programs.
struct RanksCase {
    const char* name;
    bool refreshTicked;  // "Rafraichier Ecran" on the second PC
    const char* typed;   // into the last rank box; nothing typed: ""
};

void PrintTo(const RanksCase& c, std::ostream* os)
{
    *os << c.name;
}

const RanksCase kRanksCases[] = {
    {"NothingTypedOnTheShippedSettings", false, ""},
    {"ARankTypedOnAFollowingDisplay", true, "1"},
};

class PoolSecondPcRanksTest : public ::testing::TestWithParam<std::tuple<int, RanksCase>>, protected PoolSecondPcTest {};

TEST_P(PoolSecondPcRanksTest, RanksTypedOverAPoolTheTablePcChangedSinceAreRefused)
{
    const auto& [language, c] = GetParam();
    bothOnTheFourPool(language, c.refreshTicked);
    second_pc::typeBout(table, 40, 1, 2, "1000", "0000");
    const QStringList ranked = second_pc::stored(table.competition("MS2.mdb"));
    // The boxes open; a rank typed stops the re-reading until they close.
    display->mainWindow().Command10(0)->click();
    QLineEdit* box = display->sheet().Text4(3);
    const QString typed = QLatin1String(c.typed);
    if (!typed.isEmpty()) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, typed);
    }
    second_pc::typeBout(table, 41, 3, 4, "0100", "0000");
    const QStringList rankedAgain = second_pc::stored(table.competition("MS2.mdb"));
    ASSERT_NE(line(rankedAgain), line(ranked));
    display->pools().followPoolDatabase();  // as its tick or the file's notice runs it
    if (!typed.isEmpty()) {
        EXPECT_EQ(box->text(), typed) << "the rank typed stays";
    }
    keepNextMessage();
    display->mainWindow().Command10(1)->click();
    EXPECT_EQ(told.text, said(8701));
    EXPECT_EQ(line(second_pc::stored(table.competition("MS2.mdb"))), line(rankedAgain)) << "nothing written";
    EXPECT_EQ(line(second_pc::shown(*display)), line(second_pc::shown(table)));

    // The table PC fights the rest; the second PC follows it.
    second_pc::typeBout(table, 42, 1, 3, "1000", "0000");
    second_pc::typeBout(table, 43, 4, 2, "0100", "0000");
    second_pc::typeBout(table, 44, 1, 4, "0010", "0000");
    second_pc::typeBout(table, 45, 3, 2, "1000", "0000");
    display->chooseClass(second_pc::kFour);
    EXPECT_EQ(line(second_pc::shown(*display)), line(second_pc::shown(table)));
    const QStringList places = {"1 ARNAUD Leo", "2 CARON Noel", "3 DUMAS Eric", "4 BLANC Yves"};
    EXPECT_EQ(line(podium(table)), line(places));
    EXPECT_EQ(line(podium(*display)), line(places));
    EXPECT_EQ(line(placesOf(QStringLiteral("MS2"))), line(places)) << "Imprevo's results";
    EXPECT_EQ(line(enroldaPlacesOf(QStringLiteral("MS2"))), line(places)) << "Enrolda's results";
    // The second PC's print: each fighter's line ends with his rank.
    keepNextMessage();
    display->choose(tableau::Menu::sort);
    const QString pdf = table.competition("MS2.pdf");
    ASSERT_TRUE(QFile::exists(pdf)) << told.text.toStdString();
    if (test_poppler::installed()) {
        const QString printed = QString::fromUtf8(
            test_poppler::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                .value_or(QByteArray()));
        QStringList printedPlaces;
        for (const QString& place : places) {
            const QString nom = place.section(QLatin1Char(' '), 1);
            const QRegularExpression row(QStringLiteral("%1.*\\s(\\d+)\\s*$").arg(QRegularExpression::escape(nom)),
                                         QRegularExpression::MultilineOption);
            printedPlaces << QStringLiteral("%1 %2").arg(row.match(printed).captured(1), nom);
        }
        EXPECT_EQ(line(printedPlaces), line(places)) << printed.toStdString();
    }
}


INSTANTIATE_TEST_SUITE_P(Cases, PoolSecondPcRanksTest,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::ValuesIn(kRanksCases)),
                         [](const ::testing::TestParamInfo<std::tuple<int, RanksCase>>& info) {
                             return std::string(std::get<0>(info.param) == 0 ? "French" : "English") + "_"
                                    + std::get<1>(info.param).name;
                         });

class PoolSecondPcIndividualTest : public ::testing::TestWithParam<int>, protected PoolSecondPcTest {};

// The table PC chooses the bout the second PC is typing and leaves it with
// nothing typed: the rows the choices made go, and the second PC's result is
// saved all the same, not lost while the sheet says it was saved.
TEST_P(PoolSecondPcIndividualTest, ABoutTheTablePcLeftEmptyIsSavedFromTheSecondPc)
{
    const int language = GetParam();
    bothOnTheFourPool(language, false);
    second_pc::chooseBout(*display, 40);
    second_pc::type(*display, 2, 1, QStringLiteral("0100"));
    second_pc::chooseBout(table, 40);
    ASSERT_TRUE(table.pools().sheet().typedEntryPending());
    keepNextMessage();
    table.mainWindow().Command9()->click();
    EXPECT_EQ(told.text, team_day::shippedText("poule", 8302, language) + QStringLiteral("\nARNAUD Leo - BLANC Yves"));
    second_pc::type(*display, 1, 2, QStringLiteral("0000"));
    display->mainWindow().Command9()->click();
    EXPECT_EQ(dialogs().messages().size(), 1);
    const QString combat = QStringLiteral("SELECT score || '/' || ifnull(Vict, '-') FROM Combat WHERE Combattant = ? "
                                          "AND Adversaire = ?");
    EXPECT_EQ(pool_test::value(table.competition("MS2.mdb"), combat, {QStringLiteral("2"), QStringLiteral("1")}).toString(),
              QStringLiteral("0100/1"));
    EXPECT_EQ(pool_test::value(table.competition("MS2.mdb"), combat, {QStringLiteral("1"), QStringLiteral("2")}).toString(),
              QStringLiteral("0000/ "));
    EXPECT_EQ(display->sheet().Text4(1)->text(), QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(Languages, PoolSecondPcIndividualTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace pool_second_pc_test
