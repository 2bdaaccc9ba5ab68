/*
 * Tests the table that turns Windows font names into font families installed on Linux. Each
 * parameterised case checks two things: the family chosen for a name, and whether `knows()` counts
 * that name as one of its own. The cases cover letter case, surrounding blanks, and unknown or
 * empty names, which fall back to the substitute family. Further tests check that every family the
 * table can hand out is installed and really used by Qt, and that `qtFont` carries size, style
 * flags and weight.
 */
#include "platform/print/font_table.h"

#include "tests/support/param_names.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QFontDatabase>
#include <QFontInfo>

using namespace platform;

namespace {

// One row: the name as a document gives it, the family it must map to, and whether `knows()`
// should report it as listed.
struct FontCase {
    const char* windowsName;
    const char* family;
    bool known;
};

// Named by its case in the test's name and in a failure.
void PrintTo(const FontCase& c, std::ostream* os)
{
    *os << c.windowsName;
}

class FontTableTest : public ::testing::TestWithParam<FontCase> {};

TEST_P(FontTableTest, MapsToItsFamily)
{
    // Compared as `std::string` so a mismatch prints readable text; `known` is checked apart
    // because unknown names still get a family.
    EXPECT_EQ(FontTable::family(GetParam().windowsName).toStdString(), GetParam().family);
    EXPECT_EQ(FontTable::knows(GetParam().windowsName), GetParam().known);
}

// The lower-case and blank-padded "Arial" rows expect the same family as "Arial", so the lookup
// ignores case and surrounding blanks; unknown and empty names expect the substitute with `known`
// false.
INSTANTIATE_TEST_SUITE_P(
    Names, FontTableTest,
    ::testing::Values(FontCase{"Arial", "Liberation Sans", true},
                      FontCase{"arial", "Liberation Sans", true},
                      FontCase{" Arial ", "Liberation Sans", true},
                      FontCase{"Arial Black", "Liberation Sans", true},
                      FontCase{"Arial Narrow", "Liberation Sans Narrow", true},
                      FontCase{"Times New Roman", "Liberation Serif", true},
                      FontCase{"courier new", "Liberation Mono", true},
                      FontCase{"Courier", "Liberation Mono", true},
                      FontCase{"MS Sans Serif", "Liberation Sans", true},
                      FontCase{"MS Serif", "Liberation Serif", true},
                      FontCase{"Small Fonts", "Liberation Sans", true},
                      FontCase{"System", "Liberation Sans", true},
                      FontCase{"tahoma", "DejaVu Sans", true},
                      // Never supplied by Windows either: the stated substitute.
                      FontCase{"Cindybob", "Liberation Sans", false},
                      FontCase{"", "Liberation Sans", false}), param_names::Printed());

TEST(FontTable, EveryMappedFamilyIsInstalled)
{
    // The families Qt can find on this machine.
    const QStringList installed = QFontDatabase::families();
    QStringList families{FontTable::substituteFamily()};
    for (const FontTable::Entry& entry : FontTable::entries())
        families << entry.family;
    for (const QString& family : families) {
        EXPECT_TRUE(installed.contains(family))
            << family.toStdString() << " is not installed (packages fonts-liberation, fonts-dejavu-core)";
        QFont font(family);
        // `QFontInfo` reports the family Qt actually matched, so a listed family that Qt silently
        // replaces with another still fails here.
        EXPECT_EQ(QFontInfo(font).family(), family) << "Qt draws " << family.toStdString() << " with another font";
    }
}

TEST(FontTable, QtFontCarriesSizeAndStyle)
{
    // All three style flags set, at a fractional size, to see each one reach the `QFont`.
    const QFont font = FontTable::qtFont(PageFont{"Arial", 6.5, true, true, true});
    EXPECT_EQ(font.family(), "Liberation Sans");
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 6.5);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_FALSE(FontTable::qtFont(PageFont{"Arial", 10}).bold());
    // "Arial Black" shares Liberation Sans with "Arial" and gets its heaviness from the Black
    // weight instead.
    EXPECT_EQ(FontTable::qtFont(PageFont{"Arial Black", 10}).weight(), QFont::Black);
}

}  // namespace
