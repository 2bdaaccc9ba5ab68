#include "common/fight_number.h"

#include "hand_draw_record.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordedWinner, ACodeOrANameThatIsNoFightNumber)
{
    struct Case {
        const char* name;
        const char* code;
        const char* nom;
        bool recorded;
    };
    const Case cases[] = {
        {"empty node", "", "", false},
        {"fight number", "", "12", false},
        {"fight number with blanks before", "", "  7", false},
        {"winner with a code", "IDF", "DUPONT Jean", true},
        {"winner with a code and no name", "IDF", "", true},
        {"bye advanced without a code", "", "DUPONT Jean", true},
        {"name made of digits and letters", "", "12A", true},
        {"digits behind a code", "NOR", "12", true},
    };
    for (const Case& c : cases) {
        common::Enreg_Tirage r;
        r.Code = QLatin1String(c.code);
        r.Nom = QLatin1String(c.nom);
        EXPECT_EQ(common::holdsRecordedWinner(r), c.recorded) << c.name;
    }
}

// Records as their bytes stand in the file: a no-break space (0xA0), a tab or
// a NUL is no blank, so a name that holds one is no fight number.
TEST(RecordedWinner, OnlyTheBlankCharacterPadsAField)
{
    struct Case {
        const char* name;
        QByteArray code;
        QByteArray nom;
        bool fightNumber;
        bool recorded;
    };
    const Case cases[] = {
        {"blank code, number", "   ", "12", true, false},
        {"number after blanks", "   ", "   7", true, false},
        {"no-break space before the number", "   ", "\xA0 12", false, true},
        {"tab before the number", "   ", "\t12", false, true},
        {"number then a no-break space", "   ", "12\xA0", false, true},
        {"code of no-break spaces", "\xA0\xA0\xA0", "12", false, true},
        {"code of tabs, no name", "\t\t\t", "", false, true},
        // NUL bytes pad fields written by older programs: they read as blanks.
        {"NUL code, number", QByteArray("\0\0\0", 3), "12", true, false},
    };
    for (const Case& c : cases) {
        hand_draw::Fields f;
        f.code = c.code;
        f.nom = c.nom;
        const common::Enreg_Tirage r = common::Enreg_Tirage::decode(hand_draw::handRecord(f));
        EXPECT_EQ(common::isFightNumber(r), c.fightNumber) << c.name;
        EXPECT_EQ(common::holdsRecordedWinner(r), c.recorded) << c.name;
    }
}

}  // namespace
