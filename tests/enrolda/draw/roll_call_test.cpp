/*
 * Tests RollCall against a category file that DrawDialogsSetting writes and loads one weight class
 * from. The presence switch (Label1_DblClick) and the modifier (Commande2_Click) must write to
 * each member's own row of the file, found through gMemberRow. The tests compare raw records
 * before and after to prove that other rows are left byte for byte. They also check the refusals
 * and partial failures, the counts of a group and of the class, and how the number boxes are
 * normalised.
 */
#include "enrolda/draw/roll_call.h"

#include "enrolda/frame/enrolda_messages.h"
#include "platform/dbf_table.h"
#include "tests/enrolda/draw/draw_dialogs_fixture.h"

#include <gtest/gtest.h>

namespace {

using enrolda::RollCall;
using enrolda_test::competitor;
using enrolda_test::DrawDialogsSetting;

// Opens the file afresh, read-only, so each check sees what is on disk rather than the draw's
// tables; "?" stands in when the value cannot be read.
QString field(const QString& path, int row, const char* name)
{
    auto table = platform::DbfTable::open(path, platform::DbfTable::OpenMode::ReadOnly);
    EXPECT_TRUE(table.ok());
    return table.value().value(row, table.value().fieldIndex(QString::fromLatin1(name))).valueOr(QStringLiteral("?"));
}

// Row 0 is a namesake in weight class 1, ahead of the competitor of class 2
// in the file: a write "to the first row with that name" would hit it.
const QList<enrolda_test::CategoryRow> kNamesakes = {
    competitor("1", "JC NORD", "DUPONT Jean", "1", "0", "Q"),
    competitor("2", "JC NORD", "DUPONT Jean", "3", "0", "Q"),
    competitor("2", "ZEN SUD", "MARTIN Paul", "3", "0", "R"),
};

TEST(RollCallTest, PresenceSwitchWritesTheLoadedRowAndLeavesTheNamesakeInAnotherClass)
{
    DrawDialogsSetting s(kNamesakes);
    // Only class 2 is loaded, so group 1 member 1 is the DUPONT of file row 1, not the namesake of
    // row 0.
    s.load(QStringLiteral(" 2"));
    const QByteArray namesake = s.record(0);
    RollCall rollCall(*s.tirage, s.categoryPath());

    ASSERT_EQ(s.tirage->gMemberRow[1][1], 1);
    // Each double click toggles the mark: Q becomes R here, and the second click below brings it
    // back to Q.
    ASSERT_TRUE(rollCall.Label1_DblClick(1, 1).ok());

    EXPECT_EQ(s.tirage->gXTypeMembre[1][1], QStringLiteral("R"));
    EXPECT_EQ(field(s.categoryPath(), 1, "XTYPE"), QStringLiteral("R"));
    EXPECT_EQ(s.record(0), namesake);

    ASSERT_TRUE(rollCall.Label1_DblClick(1, 1).ok());
    EXPECT_EQ(field(s.categoryPath(), 1, "XTYPE"), QStringLiteral("Q"));
    EXPECT_EQ(s.record(0), namesake);
}

TEST(RollCallTest, ModifierWritesNamePlacingAndSeedIntoEachMembersOwnRow)
{
    DrawDialogsSetting s(kNamesakes);
    s.load(QStringLiteral(" 2"));
    const QByteArray namesake = s.record(0);
    RollCall rollCall(*s.tirage, s.categoryPath());

    // One entry per member of group 1: name, PI and PN. An empty list means every member was
    // written.
    ASSERT_TRUE(rollCall.Commande2_Click(1, {{QStringLiteral("DUPONT Jean-Marc"), QStringLiteral("1"), QStringLiteral("2")}}).isEmpty());

    EXPECT_EQ(field(s.categoryPath(), 1, "NOM"), QStringLiteral("DUPONT Jean-Marc"));
    EXPECT_EQ(field(s.categoryPath(), 1, "PI"), QStringLiteral("1"));
    EXPECT_EQ(field(s.categoryPath(), 1, "PN"), QStringLiteral("2"));
    // The table keeps the name blank-padded to 20 characters, as the file does.
    EXPECT_EQ(s.tirage->gNomMembre[1][1], QStringLiteral("DUPONT Jean-Marc    "));
    EXPECT_EQ(s.tirage->gPIMembre[1][1], 1);
    EXPECT_EQ(s.tirage->gPNMembre[1][1], 2);
    EXPECT_EQ(s.record(0), namesake);

    // The renamed member is still found in its row afterwards.
    ASSERT_TRUE(rollCall.Label1_DblClick(1, 1).ok());
    EXPECT_EQ(field(s.categoryPath(), 1, "XTYPE"), QStringLiteral("R"));
}

TEST(RollCallTest, ARowChangedElsewhereIsRefusedAndTheMemberKeepsItsValues)
{
    DrawDialogsSetting s(kNamesakes);
    s.load(QStringLiteral(" 2"));
    {
        // The row is changed behind the loaded draw's back, so its bytes no longer match what was
        // loaded.
        auto table = platform::DbfTable::open(s.categoryPath(), platform::DbfTable::OpenMode::ReadWrite);
        ASSERT_TRUE(table.ok());
        ASSERT_TRUE(table.value().setValue(1, table.value().fieldIndex(QStringLiteral("NOM")), QStringLiteral("LEROY Marc")).ok());
    }
    const QByteArray changed = s.record(1);
    RollCall rollCall(*s.tirage, s.categoryPath());

    const platform::Status presence = rollCall.Label1_DblClick(1, 1);
    ASSERT_FALSE(presence.ok());
    // The message is matched only up to its %3 placeholder; the part before it holds the path and
    // the row number 2.
    const QString named = platform::wording(enrolda::messages::kRollCallRowChanged).arg(s.categoryPath()).arg(2);
    EXPECT_TRUE(presence.error().message.startsWith(named.left(named.indexOf(QLatin1String("%3")))))
        << presence.error().message.toStdString();
    // A refused switch leaves the member's mark in the table unchanged.
    EXPECT_EQ(s.tirage->gXTypeMembre[1][1], QStringLiteral("Q"));

    // The single entry left unwritten is this member; its name and PI stay as loaded, and the file
    // row keeps the changed bytes.
    ASSERT_EQ(rollCall.Commande2_Click(1, {{QStringLiteral("X"), QStringLiteral("1"), QStringLiteral("1")}}).size(), 1);
    EXPECT_EQ(s.tirage->gNomMembre[1][1].trimmed(), QStringLiteral("DUPONT Jean"));
    EXPECT_EQ(s.tirage->gPIMembre[1][1], 3);
    EXPECT_EQ(s.record(1), changed);
}

TEST(RollCallTest, AMemberThatCannotBeWrittenIsNamedAndTheOthersAreWritten)
{
    DrawDialogsSetting s({
        competitor("1", "JC", "ANDRE Paul"),
        competitor("1", "JC", "BERNARD Luc"),
        competitor("1", "JC", "CLEMENT Max"),
    });
    s.load(QStringLiteral(" 1"));
    const QByteArray before = s.record(1);
    RollCall rollCall(*s.tirage, s.categoryPath());

    // The second name holds U+4E2D. That member alone is refused as Invalid, while the first and
    // third are still written.
    const QList<RollCall::Unwritten> unwritten = rollCall.Commande2_Click(
        1, {{QStringLiteral("ANDRE Pierre"), QStringLiteral("1"), QStringLiteral("0")},
            {QStringLiteral("BERNARD \u4E2D"), QStringLiteral("2"), QStringLiteral("0")},
            {QStringLiteral("CLEMENT Maxime"), QStringLiteral("3"), QStringLiteral("1")}});

    ASSERT_EQ(unwritten.size(), 1);
    EXPECT_EQ(unwritten[0].m, 2);
    // The unwritten entry reports the member's name as loaded, not the name that was typed.
    EXPECT_EQ(unwritten[0].nom, QStringLiteral("BERNARD Luc"));
    EXPECT_EQ(unwritten[0].error.kind, platform::ErrorKind::Invalid);
    EXPECT_EQ(s.record(1), before);
    EXPECT_EQ(s.tirage->gNomMembre[1][2].trimmed(), QStringLiteral("BERNARD Luc"));
    EXPECT_EQ(s.tirage->gPIMembre[1][2], 3);
    // The members after it are written all the same.
    EXPECT_EQ(field(s.categoryPath(), 0, "NOM"), QStringLiteral("ANDRE Pierre"));
    EXPECT_EQ(field(s.categoryPath(), 2, "NOM"), QStringLiteral("CLEMENT Maxime"));
    EXPECT_EQ(field(s.categoryPath(), 2, "PN"), QStringLiteral("1"));
    EXPECT_EQ(s.tirage->gPNMembre[1][3], 1);
}

TEST(RollCallTest, CountsPresenceMarksAndPlacingsOfAGroup)
{
    DrawDialogsSetting s({
        competitor("1", "JC", "A", "1", "0", "Q"),
        competitor("1", "JC", "B", "1", "0", "B"),
        competitor("1", "JC", "C", "2", "0", "H"),
        competitor("1", "JC", "D", "2", "0", "R"),
        competitor("1", "ZEN", "E", "3", "0", "Q"),
    });
    s.load(QStringLiteral(" 1"));
    ASSERT_EQ(s.tirage->gCleGroupe[1].trimmed(), QStringLiteral("JC"));
    // The loading turned the second PI 1 and PI 2 into 3; Modifier can write them back.
    s.tirage->gPIMembre[1][2] = 1;
    s.tirage->gPIMembre[1][4] = 2;
    RollCall rollCall(*s.tirage, s.categoryPath());

    // For group JC, Q, B and H count as present and R does not. PI 1 appears twice and PI 2 twice,
    // and the absent member is counted too.
    const RollCall::Counts counts = rollCall.Compte_Controle(1);
    EXPECT_EQ(counts.presents, 3);  // Q, B and H; not R
    EXPECT_EQ(counts.premiers, 2);
    EXPECT_EQ(counts.seconds, 2);   // the absent one counts too

    // Across the whole class: the three present in JC plus E's Q in ZEN give 4.
    EXPECT_EQ(rollCall.Compte_Presents(), 4);
}

TEST(RollCallTest, NumberBoxesKeepTheLeadingNumber)
{
    // Leading digits are kept and a leading blank is skipped. Input with no leading digit, or
    // empty input, gives "0".
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"2x", "2"}, {"", "0"}, {"x", "0"}, {"12", "12"}, {" 3", "3"}};
    for (const auto& c : cases)
        EXPECT_EQ(RollCall::normaliseNombre(QString::fromLatin1(c.typed)), QString::fromLatin1(c.shown)) << c.typed;
}

}  // namespace
