/*
 * Tests the grade-points report: gp::read turns a draw file into counted fights, gp::totals groups
 * them into one total per key, and drawScreenRecap and printRecap draw them on a page canvas
 * recorded by RecordingBackend. Each test builds a draw by hand as a map from record number to
 * record, adds the competitor count as record 193, writes it to a fresh temporary file and reads
 * it back. The cases pin down the points a win earns from the grade gap and the score, which
 * fights are skipped, the order of tours and sheets, and the exact text, fonts and positions of
 * both recaps.
 */
#include "tableau/reports/grade_points.h"
#include "tableau/reports/grade_points_pages.h"
#include "platform/print/recording_backend.h"

#include "tests/tableau/reports/report_draw_files.h"
#include "tests/support/sheet_layout.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <map>

using hand_draw::handRecord;
using tableau::CountedFight;
namespace gp = tableau::grade_points;

namespace {

// Record 193: the competitor count in Code, as the draw writes it.
QByteArray countRecord(const QByteArray& count)
{
    // The fourth field carries a fixed title; the two fields between it and the count are left
    // empty.
    return handRecord({count, {}, {}, "CHAMPIONNAT"});
}

// A competitor of a given name and grade; node scores and links come on top.
hand_draw::Fields competitor(const QByteArray& nom, const QByteArray& grade)
{
    // Every competitor shares these first three fields, so in the totals keys only the name and
    // the grade can tell two winners apart.
    return {"IDF", "ILE", "JC PARIS", nom, grade};
}

// A winner's node: the competitor with the links to those beaten, tour by
// tour, and the score of the fight won.
hand_draw::Fields winner(const QByteArray& nom, const QByteArray& grade, const std::array<int, 8>& links,
                         const QByteArray& score1 = "1000 ")
{
    hand_draw::Fields f = competitor(nom, grade);
    // links[i] names the record beaten in tour i+1, and a 0 means no fight in that tour, as the
    // tour tests below show.
    f.links = links;
    f.score1 = score1;
    return f;
}

class GradePoints : public ::testing::Test {
protected:
    // Record 193 is always overwritten with the count, so callers never set it. A failed open or a
    // failed read both record a test failure and return an empty list, so the callers' size checks
    // fail instead of reading a missing value.
    QList<CountedFight> readFights(std::map<int, QByteArray> records, const QByteArray& count = " 16")
    {
        records[193] = countRecord(count);
        // Each call writes a new file named MS1.TIV, MS2.TIV and so on, so the files written
        // earlier in the same test are never overwritten.
        const QString path = dir_.filePath(QStringLiteral("MS%1.TIV").arg(++files_));
        report_files::write(path, records);
        auto draw = common::DrawFile::open(path, common::DrawFile::Mode::ReadOnly);
        EXPECT_TRUE(draw.ok());
        if (!draw.ok())
            return {};
        auto fights = gp::read(*draw.value());
        // gtest evaluates the message after << only when the expectation fails, so error() is not
        // called after a successful read.
        EXPECT_TRUE(fights.ok()) << fights.error().message.toStdString();
        return fights.ok() ? fights.value() : QList<CountedFight>{};
    }

    // One main-table fight of tour 1: the winner's node 2 beat record 3.
    QList<CountedFight> oneFight(const QByteArray& winnerGrade, const QByteArray& score1,
                                 const QByteArray& loserGrade, const QByteArray& score2 = "0000 ")
    {
        // Record 2 is the winner's node for tour 1, with link 1 = 3 naming the loser, and record 1
        // holds the same winner without any scores. score2 is the loser's score, whose fifth
        // character carries the code tested in SkipRules.
        auto node = winner("GAGNANT", winnerGrade, {3}, score1);
        node.score2 = score2;
        return readFights({{1, handRecord(competitor("GAGNANT", winnerGrade))},
                           {2, handRecord(node)},
                           {3, handRecord(competitor("PERDANT", loserGrade))}});
    }

    // dir_ lives as long as the fixture, so all the files of one test share one temporary
    // directory, which is removed when the test ends.
    QTemporaryDir dir_;
    int files_ = 0;
};

// Each row is read once for each of the three scores. For a 3D winner, beating a 1D (difference
// -2) earns 5, 5 and 3, while beating a 4D (difference 1) earns 15, 15 and 10. In every row, two
// waza-ari pay as much as ippon. A winner graded M earns 5 at difference -1, where a 1D winner
// over M earns 7.
TEST_F(GradePoints, PointsFollowTheGradeDifferenceAndTheScore)
{
    struct Case {
        const char* name;
        QByteArray winner, loser;
        int ippon, twoWaza, oneWaza;  // points for 1000, 0200, 0100
    };
    const Case cases[] = {
        {"grade 3, d -3", "3D", "M", 5, 5, 3},   {"grade 3, d -2", "3D", "1D", 5, 5, 3},
        {"grade 3, d -1", "3D", "2D", 7, 7, 5},  {"grade 3, d 0", "3D", "3D", 10, 10, 7},
        {"grade 3, d 1", "3D", "4D", 15, 15, 10}, {"grade 3, d 2", "3D", "5D", 20, 20, 15},
        {"grade M, d -3", "M", "-3", 5, 5, 3},   {"grade M, d -2", "M", "-2", 5, 5, 3},
        {"grade M, d -1", "M", "-1", 5, 5, 3},   {"grade M, d 0", "M ", "M", 10, 10, 7},
        {"grade M, d 1", "M", "1D", 15, 15, 10}, {"grade M, d 2", "M", "2D", 20, 20, 15},
        {"grade 1 beats M", "1D", "M", 7, 7, 5}, {"grade 1 beats grade 3", "1D", "3D", 20, 20, 15},
        {"grade 5 beats grade 3", "5D", "3D", 5, 5, 3},
    };
    for (const Case& c : cases) {
        const std::pair<QByteArray, int> scores[] = {{"1000 ", c.ippon}, {"0200 ", c.twoWaza}, {"0100 ", c.oneWaza}};
        for (const auto& [score, points] : scores) {
            const auto fights = oneFight(c.winner, score, c.loser);
            ASSERT_EQ(fights.size(), 1) << c.name << " " << score.constData();
            EXPECT_EQ(fights[0].points, points) << c.name << " " << score.constData();
        }
    }
}

// The fifth character of the loser's score is a code: K and H drop the fight, while A and B still
// count in the main table. A yuko alone, three koka, or no score at all count nothing. A 1 in the
// winner's own fifth character still lets a waza-ari count for 7. An empty grade or a grade that
// is no number drops the fight. A leading space before M still counts, and 1.5 is read as 1.
TEST_F(GradePoints, SkipRules)
{
    struct Case {
        const char* name;
        QByteArray winnerGrade, score1, loserGrade, score2;
        int points;  // -1: no counted fight
    };
    const Case cases[] = {
        {"loser's code K", "1D", "1000 ", "1D", "0000K", -1},
        {"loser's code H", "1D", "1000 ", "1D", "0000H", -1},
        {"loser's code A counts in the main table", "1D", "1000 ", "1D", "0000A", 10},
        {"loser's code B counts in the main table", "1D", "1000 ", "1D", "0000B", 10},
        {"a yuko alone", "1D", "0010 ", "1D", "0000 ", -1},
        {"three koka", "1D", "0003 ", "1D", "0000 ", -1},
        {"nothing scored", "1D", "     ", "1D", "     ", -1},
        {"a waza-ari with the winner's own shido", "1D", "01001", "1D", "0000 ", 7},
        {"the winner's grade is empty", "  ", "1000 ", "1D", "0000 ", -1},
        {"the loser's grade is empty", "1D", "1000 ", "  ", "0000 ", -1},
        {"a grade that is no number", "1D", "1000 ", "CN", "0000 ", -1},
        {"M as second character", "1D", "1000 ", " M", "0000 ", 7},
        {"a decimal grade counts by its whole part", "1.5", "1000 ", "1D", "0000 ", 10},
    };
    for (const Case& c : cases) {
        const auto fights = oneFight(c.winnerGrade, c.score1, c.loserGrade, c.score2);
        if (c.points < 0) {
            EXPECT_TRUE(fights.isEmpty()) << c.name;
        } else {
            ASSERT_EQ(fights.size(), 1) << c.name;
            EXPECT_EQ(fights[0].points, c.points) << c.name;
        }
    }
}

// Node 2 has a score but links nothing, and node 4's tour-2 link points at record 12, which the
// map never writes; neither yields a counted fight.
TEST_F(GradePoints, AByeCountsNothing)
{
    // The bye's node links nothing, or an empty record.
    auto unlinked = competitor("GAGNANT", "1D");
    unlinked.score1 = "1000 ";
    auto toEmpty = unlinked;
    toEmpty.links = {0, 12};
    EXPECT_TRUE(readFights({{2, handRecord(unlinked)}, {4, handRecord(toEmpty)}}).isEmpty());
}

// Unlike the main table, A and B also drop a repechage fight, while a 1 or a blank still counts.
// Node 130 with link 1 = 131 is read as repechage tour 1, and two waza-ari between two 2D
// competitors pay 10.
TEST_F(GradePoints, RepechageStopsAlsoOnAAndB)
{
    struct Case {
        QByteArray code;
        bool counted;
    };
    const Case cases[] = {{"K", false}, {"H", false}, {"A", false}, {"B", false}, {"1", true}, {" ", true}};
    for (const Case& c : cases) {
        // Repechage tour 1: node 130, the loser named by link 1.
        auto node = winner("REPECHE", "2D", {131}, "0200 ");
        node.score2 = "0000" + c.code;
        const auto fights = readFights({{130, handRecord(node)}, {131, handRecord(competitor("BATTU", "2D"))}});
        ASSERT_EQ(fights.size(), c.counted ? 1 : 0) << c.code.constData();
        if (c.counted) {
            EXPECT_TRUE(fights[0].repechage);
            EXPECT_EQ(fights[0].tour, 1);
            EXPECT_EQ(fights[0].points, 10);
        }
    }
}

TEST_F(GradePoints, ToursAreReadInOrderWithEachTourItsOwnLink)
{
    // Tour 2's node 4 names its loser by link 2, not link 1; repechage tour
    // 5's node 192 by link 5.
    auto tour2 = winner("DEUX", "1D", {99, 6});
    auto tour1 = winner("UN", "1D", {7});
    auto rep5 = winner("CINQ", "1D", {0, 0, 0, 0, 176});
    const auto fights = readFights({{4, handRecord(tour2)},
                                    {6, handRecord(competitor("SIX", "2D"))},
                                    {10, handRecord(tour1)},
                                    {7, handRecord(competitor("SEPT", "M"))},
                                    {192, handRecord(rep5)},
                                    {176, handRecord(competitor("CENT", "1D"))}});
    ASSERT_EQ(fights.size(), 3);
    // Fights come back in tour order, not by node number or map order, so node 10 (tour 1) comes
    // before node 4 (tour 2).
    EXPECT_EQ(fights[0].node, 10);
    // 1D over M is difference -1: 7 points for ippon.
    EXPECT_EQ(fights[0].points, 7);
    EXPECT_EQ(fights[1].node, 4);
    EXPECT_EQ(fights[1].tour, 2);
    EXPECT_EQ(fights[1].loser.Nom, "SIX");
    // 1D over 2D is difference 1: 15 points for ippon.
    EXPECT_EQ(fights[1].points, 15);
    EXPECT_EQ(fights[2].node, 192);
    EXPECT_EQ(fights[2].tour, 5);
}

TEST_F(GradePoints, OverSixtyFourTheSecondSheetCountsAndTheRepechageAndFinalStayOut)
{
    auto sheet1 = winner("PREMIER", "1D", {1});
    auto sheet2 = winner("SECOND", "1D", {301});
    auto repechage = winner("REPECHE", "1D", {131});
    auto finale = winner("FINALE", "1D", {0, 0, 0, 0, 0, 0, 364});
    const auto fights = readFights({{1, handRecord(competitor("A", "1D"))},
                                    {2, handRecord(sheet1)},
                                    {130, handRecord(repechage)},
                                    {131, handRecord(competitor("B", "1D"))},
                                    {200, handRecord(finale)},
                                    {301, handRecord(competitor("C", "1D"))},
                                    {302, handRecord(sheet2)},
                                    {364, handRecord(competitor("D", "1D"))}},
                                   "100");
    ASSERT_EQ(fights.size(), 2);
    EXPECT_EQ(fights[0].winner.Nom, "PREMIER");
    EXPECT_EQ(fights[1].winner.Nom, "SECOND");
    EXPECT_EQ(fights[1].node, 302);
}

TEST_F(GradePoints, TotalsGroupExactKeysInOrderOfFirstAppearance)
{
    // DURAND wins twice with "1D", once with "1 ": two lines on the screen.
    auto first = winner("DURAND", "1D", {1});
    auto other = winner("MOREAU", "2D", {5}, "0100 ");
    auto second = winner("DURAND", "1D", {0, 6}, "0200 ");
    auto third = winner("DURAND", "1 ", {0, 0, 12});
    const auto fights = readFights({{1, handRecord(competitor("X", "1D"))},
                                    {2, handRecord(first)},
                                    {5, handRecord(competitor("Y", "2D"))},
                                    {6, handRecord(other)},
                                    {4, handRecord(second)},
                                    {8, handRecord(third)},
                                    {12, handRecord(competitor("Z", "2D"))}});
    ASSERT_EQ(fights.size(), 4);
    // Fights arrive by tour: nodes 2 and 6 in tour 1, node 4 in tour 2 and node 8 in tour 3. So
    // the keys first appear as DURAND 1D, then MOREAU 2D, then DURAND "1 ".
    const auto totals = gp::totals(fights, gp::screenKey);
    ASSERT_EQ(totals.size(), 3);
    EXPECT_EQ(totals[0].key, "IDF ILE        JC PARIS        DURAND               1D");
    // The pieces measure 4, 11, 16, 21 and 2 characters: code, league, club, name and grade, each
    // padded with spaces after it.
    EXPECT_EQ(totals[0].key.size(), 54);
    // Node 2 gives 10 for ippon over X (1D, difference 0), and node 4 gives 15 for two waza-ari
    // over MOREAU's record 6 (2D, difference 1).
    EXPECT_EQ(totals[0].total, 10 + 15);
    EXPECT_EQ(totals[1].key, "IDF ILE        JC PARIS        MOREAU               2D");
    EXPECT_EQ(totals[1].total, 7);
    EXPECT_EQ(totals[2].key, "IDF ILE        JC PARIS        DURAND               1 ");
    // "1 " is read as grade 1, so ippon over the 2D Z pays 15, but the total goes under its own
    // key.
    EXPECT_EQ(totals[2].total, 15);
}

TEST_F(GradePoints, SixtyFiveWinnersGiveSixtyFiveLines)
{
    // 64 first-tour wins over both sheets of a 128 bracket, and one in tour 2.
    std::map<int, QByteArray> records;
    int n = 0;
    const auto addWin = [&](int node, int tour, int loser) {
        auto winner = competitor(QByteArray("W") + QByteArray::number(++n), "1D");
        winner.links[tour - 1] = loser;
        winner.score1 = "1000 ";
        records[node] = handRecord(winner);
        records[loser] = handRecord(competitor("L", "1D"));
    };
    for (int base : {0, 300}) {
        for (int node = base + 2; node <= base + 126; node += 4)
            addWin(node, 1, node + 1);
    }
    addWin(4, 2, 3);
    const auto fights = readFights(records, "128");
    ASSERT_EQ(fights.size(), 65);
    const auto totals = gp::totals(fights, gp::screenKey);
    ASSERT_EQ(totals.size(), 65);
    // W65 is node 4's tour-2 win, read after all the tour-1 wins, so its line comes last.
    EXPECT_TRUE(totals.last().key.contains("W65"));
}

// The texts drawn, in order.
QStringList texts(const platform::RecordingBackend& backend)
{
    QStringList list;
    for (const auto& op : backend.operations()) {
        if (op.kind == platform::PageOperation::Kind::Text)
            list.append(op.text);
    }
    return list;
}

// Returns the first text operation whose text matches exactly, or nullptr when none does.
const platform::PageOperation* textOp(const platform::RecordingBackend& backend, const QString& text)
{
    for (const auto& op : backend.operations()) {
        if (op.kind == platform::PageOperation::Kind::Text && op.text == text)
            return &op;
    }
    return nullptr;
}

// Adds a fixed sample draw and heading to the GradePoints fixture, so the drawing tests read their
// fights the same way.
class GradePointsPages : public GradePoints {
protected:
    // DURAND (1D) beats a 1D by ippon in tour 1 and MOREAU (M) by one
    // waza-ari in tour 2 (M: 5 points); BLANC wins a repechage fight by two waza-ari.
    QList<CountedFight> sample()
    {
        auto first = winner("DURAND", "1D", {1});
        auto second = winner("DURAND", "1D", {0, 6}, "0100 ");
        auto rep = winner("BLANC", "M", {131}, "0200 ");
        // Totals: DURAND 10 + 5 = 15; BLANC 10 for two waza-ari, M over M at difference 0.
        return readFights({{1, handRecord(competitor("LEBRUN", "1D"))},
                           {2, handRecord(first)},
                           {4, handRecord(second)},
                           {6, handRecord(competitor("MOREAU", "M"))},
                           {130, handRecord(rep)},
                           {131, handRecord(competitor("NOIR", "M"))}});
    }

    // The second field is the weight, which both recaps print as "Catégorie de Poids -60 Kg".
    const gp::RecapHeading heading_{"Championnat - Tapis 1", "-60"};
};

TEST_F(GradePointsPages, TheWindowShowsTheHeadingThenOneLinePerWinner)
{
    const auto fights = sample();
    platform::RecordingBackend backend;
    platform::PageCanvas canvas(backend);
    gp::drawScreenRecap(canvas, heading_, gp::totals(fights, gp::screenKey));
    // Each winner line is the 54-character screen key, a space and the total; the repechage winner
    // appears alongside the main-table winner.
    EXPECT_EQ(texts(backend), QStringList({
                                  "Championnat - Tapis 1",
                                  "Catégorie de Poids -60 Kg",
                                  "IDF ILE        JC PARIS        DURAND               1D 15",
                                  "IDF ILE        JC PARIS        BLANC                M  10",
                              }));
    const auto* caption = textOp(backend, "Championnat - Tapis 1");
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->font.name, "Arial");
    EXPECT_EQ(caption->font.size, 14);
    EXPECT_TRUE(caption->font.bold);
    const auto& last = backend.operations().at(backend.operations().size() - 1);
    EXPECT_EQ(last.font.name, "courier");
    EXPECT_EQ(last.font.size, 8);
    EXPECT_TRUE(last.font.bold);

    // A second recap goes below the first.
    const double firstY = last.from.y();
    gp::drawScreenRecap(canvas, heading_, {});
    EXPECT_GT(backend.operations().last().from.y(), firstY);
}

TEST_F(GradePointsPages, ThePrintedRecapListsEveryCountedFightByTourThenTheTotals)
{
    const auto fights = sample();
    platform::RecordingBackend backend;
    platform::PageCanvas canvas(backend);
    ASSERT_TRUE(gp::printRecap(canvas, heading_, fights).ok());
    const QString durand = "ILE        JC PARIS        1D DURAND              ";
    // A heading is printed for every tour, six for the main table and five for repechage, even
    // when a tour has no fight. Each fight line is the winner's description, the points, and the
    // loser's description, and the totals follow at the end.
    EXPECT_EQ(texts(backend), QStringList({
                                  "Championnat - Tapis 1",
                                  "Catégorie de Poids -60 Kg",
                                  "TOUR N°  1",
                                  durand + " marque 10 pts sur LEBRUN               1D JC PARIS        ILE       ",
                                  "TOUR N°  2",
                                  durand + " marque  5 pts sur MOREAU               M  JC PARIS        ILE       ",
                                  "TOUR N°  3",
                                  "TOUR N°  4",
                                  "TOUR N°  5",
                                  "TOUR N°  6",
                                  "Repéchage",
                                  "        Tour N°  1",
                                  "ILE        JC PARIS        M  BLANC                marque 10 pts sur "
                                  "NOIR                 M  JC PARIS        ILE       ",
                                  "        Tour N°  2",
                                  "        Tour N°  3",
                                  "        Tour N°  4",
                                  "        Tour N°  5",
                                  "Récapitulatif des points ",
                                  durand + " 15",
                                  "ILE        JC PARIS        M  BLANC                10",
                              }));
    const auto* fight = textOp(backend, durand + " marque 10 pts sur LEBRUN               1D JC PARIS        ILE       ");
    ASSERT_TRUE(fight);
    // Fight lines start at x = 20.
    EXPECT_DOUBLE_EQ(fight->from.x(), 20);
    EXPECT_EQ(fight->font.name, "courier new");
    EXPECT_FALSE(fight->font.bold);
    EXPECT_TRUE(textOp(backend, "Repéchage")->font.bold);
    EXPECT_TRUE(textOp(backend, "Récapitulatif des points ")->font.bold);
    // Tab(30): 29 average widths of courier new 8 (80 twips each here).
    EXPECT_DOUBLE_EQ(textOp(backend, durand + " 15")->from.x(), 29 * 80);
    // The recording closes with an End operation after the totals.
    EXPECT_EQ(backend.operations().last().kind, platform::PageOperation::Kind::End);
}

TEST_F(GradePointsPages, ALongRecapGoesOnOverSeveralPages)
{
    std::map<int, QByteArray> records;
    for (int base : {0, 300}) {
        for (int node = base + 2; node <= base + 126; node += 4) {
            auto won = winner(QByteArray("W") + QByteArray::number(node), "1D", {node + 1});
            records[node] = handRecord(won);
            records[node + 1] = handRecord(competitor("L", "1D"));
        }
    }
    const auto fights = readFights(records, "128");
    platform::RecordingBackend backend;
    platform::PageCanvas canvas(backend);
    ASSERT_TRUE(gp::printRecap(canvas, heading_, fights).ok());
    EXPECT_EQ(canvas.pageCount(), 2);
    for (const auto& op : backend.operations()) {
        if (op.kind == platform::PageOperation::Kind::Text) {
            EXPECT_LE(op.from.y() + 8 * 24, platform::RecordingBackend::kA4HeightTwips) << op.text.toStdString();
        }
    }
}

TEST_F(GradePointsPages, APrinterFailureIsReturned)
{
    platform::RecordingBackend backend;
    platform::PageCanvas canvas(backend);
    // failNextDraw makes the backend's next drawing call fail, and printRecap must return an error
    // that carries the backend's message.
    backend.failNextDraw(QStringLiteral("printer off line"));
    const auto printed = gp::printRecap(canvas, heading_, sample());
    ASSERT_FALSE(printed.ok());
    EXPECT_TRUE(printed.error().message.contains("off line"));
}

// The printed recap as a reader sees it: with every field as long as it runs
// and a caption as long as the main window's, no text runs into another and
// none leaves the page.
TEST_F(GradePointsPages, NoTextOfThePrintedRecapRunsIntoAnotherOrOffThePage)
{
    // leftJustified with truncation pads each name with W to exactly 20 characters, so together
    // with the long league and club, every field is filled to its full width.
    const auto widest = [](const QByteArray& nom, const QByteArray& grade) {
        return hand_draw::Fields{"MMM", "MIDI-PYREN", "DOJO CHAMBERIEN", nom.leftJustified(20, 'W', true), grade};
    };
    std::map<int, QByteArray> records;
    for (int node = 2; node <= 126; node += 4) {
        auto won = widest("MONTGOMERY" + QByteArray::number(node), "6D");
        won.links = {node + 1};
        won.score1 = "1001H";
        records[node] = handRecord(won);
        records[node + 1] = handRecord(widest("WAWRZYNIAK" + QByteArray::number(node), "1K"));
    }
    const auto fights = readFights(records, "128");
    // The loop makes 32 nodes, so at least 32 counted fights are needed for the layout check to
    // see a full set of lines.
    ASSERT_GE(fights.size(), 32);
    platform::RecordingBackend backend;
    platform::PageCanvas canvas(backend);
    const gp::RecapHeading heading{
        QStringLiteral("Tableau - Championnat départemental par équipes et individuels - Palais des Sports - Tapis 12"),
        QStringLiteral("-100")};
    ASSERT_TRUE(gp::printRecap(canvas, heading, fights).ok());
    EXPECT_TRUE(sheet_layout::recordedTextsApart(backend, QStringLiteral("recap")));
}

TEST(GradePointsKeys, DescriptionsKeepThePaddingOfEachField)
{
    common::Enreg_Tirage r;
    r.Code = "IDF";
    r.Ligue = "ILE";
    r.Club = "JC PARIS";
    r.Nom = "DURAND";
    r.Grade = "1D";
    EXPECT_EQ(gp::winnerDescription(r), "ILE        JC PARIS        1D DURAND              ");
    EXPECT_EQ(gp::loserDescription(r), "DURAND               1D JC PARIS        ILE       ");
}

}  // namespace
