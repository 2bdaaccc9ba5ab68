// A text kept inside its room is measured as it is printed: only the blanks
// that pad a stored field are left out of its width.

#include "tableau/sheets/sheet_fit.h"

#include "platform/print/page_canvas.h"
#include "platform/print/recording_backend.h"

#include <gtest/gtest.h>

namespace {

using platform::PageOperation;
namespace sheet_fit = tableau::sheet_fit;

struct Case {
    const char* name;
    QString text;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class SheetFitTest : public ::testing::TestWithParam<Case> {};

// The room is what the text takes at 10 points without its last character;
// whatever that character is, the text printed stands within the room.
TEST_P(SheetFitTest, TheTextPrintedStandsWithinItsRoom)
{
    platform::RecordingBackend backend;
    platform::PageCanvas canvas(backend);
    canvas.newPage();
    canvas.setFontSize(10);
    const QString& text = GetParam().text;
    const double room = canvas.textWidth(text.left(text.size() - 1));
    sheet_fit::print(canvas, 100, 100, text, room);

    const PageOperation* printed = nullptr;
    for (const PageOperation& op : backend.operations()) {
        if (op.kind == PageOperation::Kind::Text)
            printed = &op;
    }
    ASSERT_NE(printed, nullptr);
    EXPECT_EQ(printed->text, text);
    EXPECT_LE(backend.textWidth(printed->font, printed->text), room + 0.01) << printed->font.size;
    EXPECT_EQ(canvas.font().size, 10);
}

INSTANTIATE_TEST_SUITE_P(LastCharacter, SheetFitTest,
                         ::testing::Values(Case{"Letter", QStringLiteral("DUPONT JeanX")},
                                           Case{"Tab", QStringLiteral("DUPONT Jean\t")},
                                           Case{"NoBreakSpace", QStringLiteral("DUPONT Jean") + QChar(0xA0)},
                                           Case{"LineBreak", QStringLiteral("DUPONT Jean\n")}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The blanks that pad a stored field print nothing and take no room: the
// name keeps its size.
TEST(SheetFit, TrailingBlanksTakeNoRoom)
{
    platform::RecordingBackend backend;
    platform::PageCanvas canvas(backend);
    canvas.setFontSize(10);
    const double room = canvas.textWidth(QStringLiteral("DUPONT Jean"));
    EXPECT_EQ(sheet_fit::sizeFor(canvas, QStringLiteral("DUPONT Jean         "), room), 10);
    EXPECT_EQ(sheet_fit::sizeFor(canvas, QStringLiteral("DUPONT Jeann"), room), 9);
}

}  // namespace
