#include "common/fight_number.h"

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

}  // namespace
