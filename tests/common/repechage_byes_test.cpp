// The repechage competitors the results name as left to move on alone at
// the mat: those alone for good in a ladder fight whose winner's box is
// empty, read from the bracket as a fill of the ladders would leave them,
// whether or not a ladder window has filled them yet. Draws written by hand
// from the format, played by their upper competitors.

#include "common/place_finder.h"
#include "common/repechage_byes.h"

#include "result_draws.h"
#include "tests/tableau/repechage/repechage_draws.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

namespace {

using common::Enreg_Tirage;
using repechage_draws::competitor;
using repechage_draws::HandDraw;

// The records of a hand-made draw file, as the results read them.
common::RepechageByes::Read readerOf(const QByteArray& bytes)
{
    return [bytes](int n) -> platform::Result<Enreg_Tirage> {
        const QByteArray record = repechage_draws::recordOf(bytes, n);
        if (record.size() < common::tirage_format::kRecordLength)
            return Enreg_Tirage{};
        return Enreg_Tirage::decode(record);
    };
}

QStringList trimmed(const QStringList& names)
{
    QStringList out;
    for (const QString& name : names)
        out << name.trimmed();
    return out;
}

// A draw of `count` (a power of two) one every 64/count slots, played to
// level `upTo`, then changed by `more`.
struct Case {
    const char* name;
    int count;
    int upTo;
    std::function<void(HandDraw&)> more;
    QStringList waiting;
};

void none(HandDraw&) {}

// Competitor i's fields copied into ladder record n, as a fill or a ladder
// fight leaves them.
std::function<void(HandDraw&)> copies(std::initializer_list<std::pair<int, int>> records)
{
    const std::vector<std::pair<int, int>> all(records);
    return [all](HandDraw& d) {
        for (const auto& [n, i] : all)
            d.at(n) = competitor(i);
    };
}

const Case kCases[] = {
    // Each semi-final loser stands alone in the other half's bronze fight,
    // half 1's first: COMBATTANT 4 (beaten by COMBATTANT 3 at 96) then
    // COMBATTANT 2; the ladders were never filled.
    {"four, the final fought, ladders not filled", 4, 6, none, {"COMBATTANT 4", "COMBATTANT 2"}},
    {"four, before the final", 4, 5, none, {"COMBATTANT 4", "COMBATTANT 2"}},
    {"four, both moved into the bronze boxes", 4, 6, copies({{159, 4}, {160, 4}, {190, 2}, {192, 2}}), {}},
    {"four, one moved on", 4, 6, copies({{159, 4}, {160, 4}}), {"COMBATTANT 2"}},
    // The file shows the simple ladder (a semi-final loser at 152): each
    // meets nobody in his half's third-place fight.
    {"four, simple ladders", 4, 6, copies({{152, 2}, {184, 4}}), {"COMBATTANT 2", "COMBATTANT 4"}},
    // The quarter-final losers go past the empty boxes of their ladders.
    {"eight", 8, 6, none, {"COMBATTANT 2", "COMBATTANT 4", "COMBATTANT 6", "COMBATTANT 8"}},
    {"eight, half 1 moved past its empty boxes", 8, 6, copies({{136, 2}, {152, 4}}),
     {"COMBATTANT 6", "COMBATTANT 8"}},
    // Nobody is known in the ladders before the quarter-finals: nobody is
    // alone for good.
    {"eight, before the quarter-finals", 8, 3, none, {}},
    // A full sheet of 64: no bye, no empty box.
    {"sixty-four", 64, 6, none, {}},
};

TEST(RepechageByes, TheCompetitorsAloneForGoodInTheLaddersAsAFillLeavesThem)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        HandDraw draw = repechage_draws::drawOf(c.count);
        draw.play(0, c.upTo);
        c.more(draw);
        const QByteArray bytes = draw.bytes(197);
        auto waiting = common::RepechageByes::waiting(readerOf(bytes), c.count);
        ASSERT_TRUE(waiting.ok()) << waiting.error().message.toStdString();
        EXPECT_EQ(trimmed(waiting.value()), c.waiting);

        // The places say so: not fought to its end while someone waits.
        auto places = common::PlaceFinder::read(readerOf(bytes), c.count, false);
        ASSERT_TRUE(places.ok());
        EXPECT_EQ(trimmed(places.value().waiting), c.waiting);
        if (!c.waiting.isEmpty() && !places.value().placed.isEmpty()) {
            EXPECT_TRUE(places.value().unfinished);
        }
    }
}

// A fight number Imprevo wrote into a bronze fight's record is no winner:
// the competitor facing nobody there still waits.
TEST(RepechageByes, AFightNumberInTheFightRecordIsNoWinner)
{
    HandDraw draw = repechage_draws::drawOf(4);
    draw.play(0, 6);
    draw.at(159) = competitor(4);
    draw.at(160).nom = "12";
    const QByteArray bytes = draw.bytes(197);
    auto places = common::PlaceFinder::read(readerOf(bytes), 4, false);
    ASSERT_TRUE(places.ok());
    EXPECT_EQ(trimmed(places.value().waiting), (QStringList{"COMBATTANT 4", "COMBATTANT 2"}));
}

// Two sheets: once COMBATTANT 98 has won the first fight of sheet 2's lower
// ladder, nobody can meet him in the next one (his semi-finalist's third
// and later rounds were byes).
TEST(RepechageByes, OverSixtyFourTheTwoSheetLaddersAreRead)
{
    HandDraw draw = repechage_draws::hundred();
    const QByteArray before = draw.bytes(492);
    auto none = common::RepechageByes::waiting(readerOf(before), 100);
    ASSERT_TRUE(none.ok());
    EXPECT_EQ(none.value(), QStringList{});

    draw.at(162) = competitor(98);
    auto waiting = common::RepechageByes::waiting(readerOf(draw.bytes(492)), 100);
    ASSERT_TRUE(waiting.ok());
    EXPECT_EQ(trimmed(waiting.value()), QStringList{"COMBATTANT 98"});
}

}  // namespace
