// Names and clubs as long as a draw record holds them (20 and 15
// characters, wide and accented letters) print whole on every box of the
// bracket sheets and their repechage ladders, smaller where their room is
// too narrow: none is cut. Read through the recording back-end.

#include "tests/tableau/sheets/bracket_sheet_fixture.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using namespace bracket_sheet_test;

const QStringList kNames = {
    QStringLiteral("MARÉCHAL Clémentine"), QStringLiteral("FÉVRIER Guillaume-Al"), QStringLiteral("WÖJCIECHOWSKA MÉLÈNE"),
    QStringLiteral("MONTGOMERY-WARWICK M"), QStringLiteral("DESCHAMPS-MOREAU WIM"), QStringLiteral("MAXWELL-HAWKSWORTH W"),
};
const QStringList kClubs = {QStringLiteral("AIGLONS ÉPERNAY"), QStringLiteral("JUDO CLUB MEAUX"),
                            QStringLiteral("DOJO CHAMBÉRIEN")};

struct SheetCase {
    const char* name;
    int count;
    BracketPrintSettings settings;
};

// Named by its case in the test's name and in a failure.
void PrintTo(const SheetCase& c, std::ostream* os)
{
    *os << c.name;
}

class SheetNamesWhole : public ::testing::TestWithParam<SheetCase> {};

// Every record of the class, fight nodes and repechage records alike, holds
// a long name and club and a fought score.
BracketSheetInput longNamed(const SheetCase& c)
{
    BracketSheetInput input = inputFor(c.count, c.settings);
    const int last = c.count > 64 ? 300 + 192 : 192;
    for (int n = 1; n <= last; ++n) {
        if (n > 192 && n <= 300)
            continue;
        Enreg_Tirage r = winner(kNames[n % kNames.size()], QStringLiteral("1000 "), QStringLiteral("0000 "),
                                QStringLiteral("seoi nage"));
        r.Club = kClubs[n % kClubs.size()];
        r.Code = QStringLiteral("IDF");
        input.records.set(n, r);
    }
    return input;
}

TEST_P(SheetNamesWhole, NoNameOrClubIsCutAndLongOnesPrintSmaller)
{
    const auto job = run(longNamed(GetParam()));
    ASSERT_TRUE(job->outcome.document.ok());
    int names = 0;
    bool smaller = false;
    for (const Text& t : texts(*job)) {
        for (const QStringList* whole : {&kNames, &kClubs}) {
            for (const QString& w : *whole) {
                // A text that begins a name holds all of it.
                if (t.text.contains(w.left(10))) {
                    EXPECT_TRUE(t.text.contains(w)) << "cut: \"" << t.text.toStdString() << "\" on page " << t.page;
                    names += whole == &kNames ? 1 : 0;
                    smaller = smaller || t.size < 6;
                }
            }
        }
    }
    EXPECT_GT(names, 0);
    EXPECT_TRUE(smaller) << "a long name in a narrow box prints smaller";
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetNamesWhole,
    ::testing::Values(SheetCase{"eightSimpleRepechage", 8, settingsOf(false, true, true, false)},
                      SheetCase{"twelveDoubleRepechage", 12, settingsOf(false, true, false, true)},
                      SheetCase{"thirtyTwoDoubleRepechage", 32, settingsOf(false, true, false, true)},
                      SheetCase{"fortyEightBothLadders", 48, settingsOf(false, true, false, true)},
                      SheetCase{"hundredTwoSheets", 100, settingsOf(false, true, false, true)},
                      SheetCase{"masterBlock", 16, settingsOf(true, false, false, false)}),
    [](const ::testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); });

}  // namespace
