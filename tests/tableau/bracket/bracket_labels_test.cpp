// What a bracket label shows: the name cut only where it does not fit the
// label's room.

#include "tableau/bracket/bracket_labels.h"

#include <gtest/gtest.h>

namespace {

// Every character `perChar` wide, blanks included.
std::function<double(const QString&)> widthPerChar(double perChar)
{
    return [perChar](const QString& s) { return double(s.size()) * perChar; };
}

TEST(FittedName, CutsFromTheEndUntilTheNameFits)
{
    const struct {
        const char* nom;
        double perChar;
        const char* caption;
    } cases[] = {
        // 20 characters of 1.5: whole, trailing blanks included.
        {"DUPONT", 1.5, "DUPONT              "},
        // 2 each: 15 characters fill a room of 30.
        {"MEUNIER JEAN-PIERRE", 2, "MEUNIER JEAN-PI"},
        {"DUPONT", 2, "DUPONT         "},
        // Leading blanks shorten the count, not the start.
        {"  ROCHE HENRI", 2, "  ROCHE HENRI  "},
        // Nothing fits.
        {"ROCHE", 31, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tableau::fittedName(QString::fromLatin1(c.nom), widthPerChar(c.perChar), 30), QString::fromLatin1(c.caption))
            << c.nom << " at " << c.perChar;
}

}  // namespace
