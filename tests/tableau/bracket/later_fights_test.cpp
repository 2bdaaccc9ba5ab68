// What giving a bracket fight another winner undoes, for every competition
// system a class can run: the fights its winner goes on to, the repechage
// entries filled from the winners' paths and the fights of those ladders,
// the bronze fights, the play-off and, over 64 competitors, the final
// between the sheets and each sheet's repechage; which of those records are
// named to the operator, which emptied, and what the correction writes.

#include "common/draw_file.h"
#include "tableau/bracket/class_fights.h"
#include "tableau/bracket/later_fights.h"
#include "tests/tableau/bracket/bracket_draw_files.h"
#include "tests/tableau/repechage/repechage_draws.h"
#include "tests/support/test_files.h"

#include <QTemporaryDir>

#include <set>

namespace {

using common::Zone_Repechage::Tables;
using repechage_draws::competitor;
using repechage_draws::HandDraw;

std::string listed(const std::vector<int>& records)
{
    std::string s;
    for (const int r : records)
        s += std::to_string(r) + ' ';
    return s;
}

TEST(LaterFights, TheRecordsThatFollowAResultAreThoseOfTheClassSystem)
{
    struct Case {
        const char* what;
        tableau::ClassSystem system;
        int node;
        std::vector<int> following;
    };
    const Case cases[] = {
        {"double tables, quarter-final 4: its semi-final and final, the ladder of its loser, the repechage "
         "final and bronze fight of its half, the other half's bronze fight",
         {8, Tables::Double, false, false},
         112,
         {64, 96, 159, 160, 176, 177, 178, 179, 180, 182, 184, 188, 192}},
        {"double tables, a first fight: every round above it and the ladder of its half's first semi-finalist",
         {64, Tables::Double, false, false},
         2,
         {4, 8, 16, 32, 64, 129, 130, 131, 132, 134, 136, 140, 144, 160, 190, 192}},
        {"double tables with the play-off, quarter-final 2: the play-off of the bronze winners",
         {8, Tables::Double, true, false},
         48,
         {32, 64, 144, 145, 146, 147, 148, 150, 152, 156, 160, 190, 192, 199}},
        {"simple tables, quarter-final 4: the ladder of its half's finalist and its third-place fight",
         {8, Tables::Simple, false, false},
         112,
         {64, 96, 161, 162, 163, 164, 166, 168, 172, 176, 184}},
        {"no repechage", {8, Tables::None, false, false}, 16, {32, 64}},
        {"the systematic variant keeps its own repechage", {8, Tables::Double, false, true}, 112, {64, 96}},
        {"a repechage fight: the ladder's next fights, its final and its bronze fight",
         {8, Tables::Double, false, false},
         132,
         {136, 144, 160}},
        {"two sheets, a semi-finalist of sheet 2: its sheet's final, the final between the sheets, its "
         "ladder, the other sheet's bronze fight",
         {70, Tables::Double, false, false},
         396,
         {148, 149, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 200, 364}},
        {"two sheets, the final between them: nothing follows", {70, Tables::Double, false, false}, 200, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(listed(tableau::followingRecords(tableau::classFights(c.system), c.node)), listed(c.following));
    }
}

TEST(LaterFights, ALaterFightWithAResultIsNamedAByeOrAnEntryIsOnlyEmptiedAFightNumberStays)
{
    // Eight competitors played to the final; node 16 (quarter-final 1) is
    // corrected. Its semi-final (32) and the final (64) were fought; the
    // ladder of its loser holds COMBATTANT 2 as an entry and past a bye;
    // Imprevo numbered the repechage final still to come (144).
    HandDraw draw = repechage_draws::drawOf(8);
    draw.play(0, 6);
    draw.at(140) = competitor(2);
    draw.at(136) = competitor(2);
    hand_draw::Fields number;
    number.nom = "12";
    draw.at(144) = number;
    draw.at(193).code = "  8";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MS3.TIV"));
    draw.writeTo(path, 197);
    auto file = common::DrawFile::open(path, common::DrawFile::Mode::ReadWriteExisting);
    ASSERT_TRUE(file.ok());
    const tableau::ClassFights fights = tableau::classFights({8, Tables::Double, false, false});

    auto later = tableau::readLaterFights(*file.value(), fights, 16);
    ASSERT_TRUE(later.ok());
    EXPECT_EQ(later.value().stored.Nom, QStringLiteral("COMBATTANT 1"));
    EXPECT_EQ(listed(later.value().toEmpty), listed({32, 64, 136, 140}));
    std::vector<int> named;
    for (const tableau::LaterFight& f : later.value().fought)
        named.push_back(f.fight.winner);
    EXPECT_EQ(listed(named), listed({32, 64}));
    EXPECT_EQ(later.value().fought[0].fight.roundsAfter, 1) << "the semi-final";

    // Another winner re-decides; the same one, or a first result, does not.
    common::Enreg_Tirage other = later.value().stored;
    other.Nom = QStringLiteral("COMBATTANT 2");
    EXPECT_TRUE(tableau::redecides(later.value().stored, other));
    EXPECT_TRUE(tableau::redecides(later.value().stored, common::Enreg_Tirage{})) << "cleared";
    common::Enreg_Tirage regraded = later.value().stored;
    regraded.Grade = QStringLiteral("2D");
    regraded.Score1 = QStringLiteral("0100");
    EXPECT_FALSE(tableau::redecides(later.value().stored, regraded)) << "the same competitor, other scores";
    EXPECT_FALSE(tableau::redecides(common::Enreg_Tirage{}, other)) << "a first result";
    common::Enreg_Tirage numbered;
    numbered.Nom = QStringLiteral("12");
    EXPECT_FALSE(tableau::redecides(numbered, other)) << "a fight number is no result";

    // Written: the node, the later records emptied, the fight number kept.
    const QByteArray before = test_files::read(path);
    auto written = tableau::writeCorrection(*file.value(), later.value(), [&](const common::Enreg_Tirage& stored) {
        common::Enreg_Tirage node = stored;
        node.Nom = QStringLiteral("COMBATTANT 2");
        return node;
    });
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(written.value(), tableau::CorrectionWrite::Written);
    const QByteArray after = test_files::read(path);
    for (const int n : {32, 64, 136, 140})
        EXPECT_EQ(bracket_files::recordOf(after, n), hand_draw::kBlankRecord) << n;
    EXPECT_EQ(bracket_files::recordOf(after, 144), bracket_files::recordOf(before, 144));
    EXPECT_EQ(bracket_files::recordOf(after, 16).mid(28, 20), QByteArray("COMBATTANT 2        "));
}

}  // namespace
