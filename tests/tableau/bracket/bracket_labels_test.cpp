// What a bracket label shows: the name cut only where it does not fit the
// label's room, and the label font that lets every caption show whole.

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

TEST(FittingPoints, TheLayoutSizeUnlessACaptionIsTooWide)
{
    // Every character `points` wide, plus `extra` for the whole text (what
    // hinting and bearings add beyond plain scaling).
    auto widthAt = [](double extra) {
        return [extra](const QString& s, double points) { return double(s.size()) * points + extra; };
    };
    const struct {
        const char* why;
        QStringList captions;
        double room;
        double extra;
        double points;
    } cases[] = {
        {"fits exactly", {"ABCDEFGHIJ", "ABC"}, 400, 0, 40},
        {"the widest caption sets the size", {"ABC", "ABCDEFGHIJ"}, 300, 0, 30},
        {"trailing blanks draw nothing", {"ABCDE          "}, 200, 0, 40},
        {"blank captions never lower it", {"                    ", ""}, 10, 0, 40},
        {"no captions", {}, 10, 0, 40},
        {"half points, rounded down", {"ABCDEFGHIJ"}, 305, 0, 30.5},
        {"steps down past what scaling misses", {"ABCDEFGHIJ"}, 250, 30, 22},
        {"never below one point", {"ABCDEFGHIJ"}, 5, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(tableau::fittingPoints(40, c.room, c.captions, widthAt(c.extra)), c.points) << c.why;
}

}  // namespace
