// A repechage competitor alone in its fight advances as a bye, only when
// nobody can come on the other side any more; draws written byte by byte.

#include "common/draw_file.h"
#include "tableau/repechage/repechage_bye.h"
#include "tableau/repechage/repechage_ladder.h"
#include "tests/support/test_files.h"
#include "tests/tableau/repechage/repechage_draws.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using repechage_draws::competitor;
using repechage_draws::drawOf;
using repechage_draws::Fields;
using repechage_draws::handRecord;
using repechage_draws::HandDraw;
using repechage_draws::recordOf;
namespace zone = common::Zone_Repechage;

// Seventeen competitors played to the semi-finalists, the second slot empty:
// competitor 1 reached node 16 past a bye (entry 129 of the first ladder
// stays empty), competitor 17 alone in the lower quarter reached node 48 past
// byes only (the whole second ladder stays empty); the lower half is empty.
HandDraw seventeenWithAByeInSlotTwo()
{
    HandDraw d = drawOf(17);
    d.at(3) = Fields{};
    d.play(0, 4);
    return d;
}

struct Ladder {
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<common::DrawFile> file;
    tableau::TableauState state;

    explicit Ladder(const HandDraw& d)
    {
        path = dir.filePath(QStringLiteral("MS1.TIV"));
        d.writeTo(path, 197);
        auto opened = common::DrawFile::open(path, common::DrawFile::Mode::ReadWriteExisting);
        EXPECT_TRUE(opened.ok());
        file = std::move(opened).value();
        state.run.gModifAutorisee = true;
        state.settings.gDoubleRep = true;
        state.settings.gSimpleRep = true;
        EXPECT_TRUE(tableau::AFREP(*file, 1, state).ok());
    }

    QByteArray record(int n) const { return recordOf(test_files::read(path), n); }
};

TEST(RepechageBye, OnlyAnEmptySideThatNobodyCanReachIsABye)
{
    struct Case {
        const char* what;
        std::function<void(HandDraw&)> change;
        int source;
        int target;
        const char* advanced;  // nullptr: no bye
        int number;            // the competitor advanced
        int link;              // the link of the fight, index 1..5
        int emptySide;
    };
    const Case cases[] = {
        {"an entry left empty by a bye in the bracket", {}, 131, 130, "COMBATTANT 3", 3, 1, 129},
        {"a fight not fought yet on the other side", {}, 134, 132, nullptr, 0, 0, 0},
        {"the other ladder empty for good",
         [](HandDraw& d) { d.at(136) = competitor(9); }, 136, 144, "COMBATTANT 9", 9, 4, 152},
        {"the other ladder's semi-finalist not known yet",
         [](HandDraw& d) {
             d.at(136) = competitor(9);
             d.at(48) = Fields{};
         },
         136, 144, nullptr, 0, 0, 0},
        {"the other ladder's semi-finalist's quarter left empty by the draw",
         [](HandDraw& d) {
             d.at(136) = competitor(9);
             for (int r : {33, 34, 36, 40, 48})
                 d.at(r) = Fields{};
         },
         136, 144, "COMBATTANT 9", 9, 4, 152},
        {"the bronze entry of a lower half not fought yet",
         [](HandDraw& d) {
             d.at(144) = competitor(9);
             d.place(65, competitor(20));
             d.place(67, competitor(21));
         },
         144, 160, nullptr, 0, 0, 0},
        {"the bronze entry of a lower half the draw left empty",
         [](HandDraw& d) { d.at(144) = competitor(9); }, 144, 160, "COMBATTANT 9", 9, 5, 159},
        {"a blank box clicked", {}, 129, 130, nullptr, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HandDraw d = seventeenWithAByeInSlotTwo();
        if (c.change)
            c.change(d);
        Ladder ladder(d);
        const QByteArray before = test_files::read(ladder.path);
        auto bye = tableau::advanceRepechageBye(*ladder.file, c.source, c.target, zone::Tables::Double, true);
        ASSERT_TRUE(bye.ok()) << bye.error().message.toStdString();
        if (c.advanced == nullptr) {
            EXPECT_FALSE(bye.value().has_value());
            EXPECT_EQ(test_files::read(ladder.path), before);
            continue;
        }
        ASSERT_TRUE(bye.value().has_value());
        EXPECT_EQ(*bye.value(), QLatin1String(c.advanced));
        // The competitor's copy with empty scores and technique, the empty
        // side in the link of this fight, as the bracket's byes are written.
        Fields expected = competitor(c.number);
        expected.links[std::size_t(c.link - 1)] = c.emptySide;
        EXPECT_TRUE(test_files::sameBytes(handRecord(expected), ladder.record(c.target)));
        // Done again, nothing changes.
        const QByteArray after = test_files::read(ladder.path);
        ASSERT_TRUE(tableau::advanceRepechageBye(*ladder.file, c.source, c.target, zone::Tables::Double, true).ok());
        EXPECT_EQ(test_files::read(ladder.path), after);
    }
}

TEST(RepechageBye, WithoutTheRightNothingIsWrittenAndWithoutTablesThereIsNoLadder)
{
    Ladder ladder(seventeenWithAByeInSlotTwo());
    const QByteArray before = test_files::read(ladder.path);
    auto bye = tableau::advanceRepechageBye(*ladder.file, 131, 130, zone::Tables::Double, false);
    ASSERT_TRUE(bye.ok());
    EXPECT_TRUE(bye.value().has_value());
    auto none = tableau::advanceRepechageBye(*ladder.file, 131, 130, zone::Tables::None, true);
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(none.value().has_value());
    EXPECT_EQ(test_files::read(ladder.path), before);
}

}  // namespace
