// Every draw sheet as a reader sees it: no text runs into another and none
// leaves the page, for brackets on one or two portrait or landscape sheets
// and for pool sheets, with names, clubs and information lines as long as
// their fields allow; and no page inherits the font the previous one ended in.

#include "draw_sheets_fixture.h"

#include "enrolda/draw_sheets/draw_output.h"
#include "enrolda/draw_sheets/draw_sheet_printer.h"
#include "tests/support/poppler.h"
#include "tests/support/sheet_layout.h"
#include "platform/manual_clock.h"
#include "platform/print/page_canvas.h"
#include "platform/scripted_random_source.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

using enrolda::DrawOutput;
using enrolda::DrawSheetContext;
using enrolda::DrawSheetData;
using platform::PageOperation;
using platform::RecordingBackend;
using namespace draw_sheets_test;

namespace {

// A competitor whose every field is as long as it can be.
Person widest(int i)
{
    const QString n = QString::number(i).rightJustified(3, QLatin1Char('0'));
    return {QStringLiteral("C") + n.right(2), QStringLiteral("LIGU") + n, QStringLiteral("CLUB OMNISPORTS") + n,
            QStringLiteral("DELACROIX-MARTINEZ") + n.right(2), QStringLiteral("6D")};
}

// The slots a balanced draw fills first: the bit reversal of 0, 1, 2 .. over
// the bracket's slots, so that byes spread as evenly as the draw spreads them.
QList<int> balancedSlots(int count)
{
    const int places = count > 64 ? 128 : 64;
    const int bits = places == 128 ? 7 : 6;
    QList<int> slots;
    for (int i = 0; i < count; ++i) {
        int r = 0;
        for (int b = 0; b < bits; ++b)
            r |= ((i >> b) & 1) << (bits - 1 - b);
        slots.append(r + 1);
    }
    return slots;
}

// A draw file of `count` competitors in balanced slots, each carried up the
// tree as far as it stands alone in its block (its byes), as the draw writes
// it: the node of level L over block j of a sheet is record 2^L (2j + 1).
DrawFixture balancedDraw(int count)
{
    DrawFixture f{count, {}, count > 64 ? 300 + 127 : 127};
    QMap<int, int> competitorInSlot;
    const QList<int> slots = balancedSlots(count);
    for (int i = 0; i < slots.size(); ++i)
        competitorInSlot.insert(slots.at(i), i + 1);
    for (int sheet = 0; sheet < (count > 64 ? 2 : 1); ++sheet) {
        for (int level = 0; level <= 5; ++level) {
            const int block = 1 << level;
            for (int j = 0; j < 64 / block; ++j) {
                QList<int> inBlock;
                for (int s = 1 + j * block; s <= (j + 1) * block; ++s) {
                    if (const auto found = competitorInSlot.constFind(64 * sheet + s); found != competitorInSlot.constEnd())
                        inBlock.append(*found);
                }
                if (inBlock.size() == 1)
                    f.records.insert(300 * sheet + block * (2 * j + 1), widest(inBlock.first()));
            }
        }
    }
    return f;
}

// Information lines as long as the file's lines may run.
QStringList longInfoLines()
{
    QStringList lines;
    for (int i = 1; i <= 10; ++i)
        lines << QStringLiteral("Ligne d'information %1 : pesée au gymnase, contrôle des licences et passeports").arg(i);
    return lines;
}

struct LayoutCase {
    const char* name;
    int count;
    enum Kind { Bracket, Pools, SmallClass } kind;
    bool repechage;
};

// Named by its case in the test's name and in a failure.
void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

class DrawSheetLayout : public ::testing::TestWithParam<LayoutCase> {
protected:
    DrawSheetData prepare(const LayoutCase& c)
    {
        DrawSheetData data = baseData(dir.path(), c.count);
        data.repechage = c.repechage;
        data.infos = true;
        data.infoLines = longInfoLines();
        data.titre1 = QStringLiteral("Championnat départemental par équipes et individuels");
        data.titre2 = QStringLiteral("Samedi 12 mars 2005, Palais des Sports de Lyon-Gerland");
        if (c.kind == LayoutCase::Bracket) {
            const DrawFixture fixture = balancedDraw(c.count);
            writeDrawFile(dir.filePath(QStringLiteral("MS3.TIV")), fixture.records, fixture.lastRecord);
            return data;
        }
        data.modePoule = c.kind == LayoutCase::Pools;
        const QList<int> slots = balancedSlots(c.count);
        for (int i = 0; i < slots.size(); ++i) {
            data.lignesCombattants.append(ligne(widest(i + 1)));
            data.tableauPlaces[slots.at(i) - 1] = i + 1;
        }
        return data;
    }

    QTemporaryDir dir;
    RecordingBackend backend;
    platform::ScriptedRandomSource random{{}};
    platform::ManualClock clock;
};

TEST_P(DrawSheetLayout, NoTextRunsIntoAnotherOrOffThePage)
{
    const LayoutCase& c = GetParam();
    const DrawSheetData data = prepare(c);
    platform::PageCanvas canvas(backend);
    DrawSheetContext context{random, clock, {}};
    ASSERT_TRUE(DrawOutput::printSheets(canvas, data, context).ok());

    EXPECT_TRUE(sheet_layout::recordedTextsApart(backend, QString::fromLatin1(c.name)));
    const QList<PageOperation> pages = ops(backend, PageOperation::Kind::Page);
    ASSERT_FALSE(pages.isEmpty());
    for (const PageOperation& page : pages) {
        // Every page opens with the header's title in the title's own font.
        const QList<PageOperation> onPage = ops(backend, PageOperation::Kind::Text, page.page);
        ASSERT_FALSE(onPage.isEmpty());
        const PageOperation first = onPage.first();
        EXPECT_EQ(first.text, data.titre1) << "page " << page.page;
        EXPECT_FALSE(first.font.italic || first.font.bold || first.font.underline) << "page " << page.page;
        EXPECT_EQ(first.font, ops(backend, PageOperation::Kind::Text, 1).first().font) << "page " << page.page;
    }
}

// Every competitor's name in the first round prints large enough to read:
// a name longer than its room prints smaller, but it has all the room up to
// its grade or the next round's names. A bracket of 9 to 16 starts a round
// later than one of 17 to 32, in a column twice as wide.
TEST_P(DrawSheetLayout, EveryFirstRoundNamePrintsLargeEnoughToRead)
{
    constexpr double kReadablePoints = 5.5;  // the size of the landscape sheets' names
    const LayoutCase& c = GetParam();
    if (c.kind != LayoutCase::Bracket)
        return;
    const DrawSheetData data = prepare(c);
    platform::PageCanvas canvas(backend);
    DrawSheetContext context{random, clock, {}};
    ASSERT_TRUE(DrawOutput::printSheets(canvas, data, context).ok());
    // The first round's names print first, one per competitor.
    QList<PageOperation> names;
    for (const PageOperation& text : ops(backend, PageOperation::Kind::Text)) {
        if (text.text.startsWith(QStringLiteral("DELACROIX-MARTINEZ")))
            names.append(text);
    }
    ASSERT_GE(names.size(), c.count);
    for (const PageOperation& name : names.mid(0, c.count))
        EXPECT_GE(name.font.size, kReadablePoints) << c.name << ": " << name.text.toStdString();
}

// The information lines print opaque: on a landscape bracket they stand
// between the two halves and hide none of its lines.
TEST_P(DrawSheetLayout, InformationLinesHideNoLineOfTheBracket)
{
    const LayoutCase& c = GetParam();
    // Only a bracket with repechage carries them.
    if (c.kind != LayoutCase::Bracket || !c.repechage)
        return;
    const DrawSheetData data = prepare(c);
    platform::PageCanvas canvas(backend);
    DrawSheetContext context{random, clock, {}};
    ASSERT_TRUE(DrawOutput::printSheets(canvas, data, context).ok());
    QStringList faults;
    int infoLines = 0;
    for (const PageOperation& text : ops(backend, PageOperation::Kind::Text)) {
        if (!text.text.startsWith(QStringLiteral("Ligne d'information")))
            continue;
        ++infoLines;
        const QRectF box = sheet_layout::boxOf(backend, text);
        for (const PageOperation& line : ops(backend, PageOperation::Kind::Line, text.page)) {
            const QRectF span = QRectF(line.from, line.to).normalized().adjusted(-0.5, -0.5, 0.5, 0.5);
            if (box.intersects(span))
                faults << sheet_layout::describe(text, box);
        }
    }
    EXPECT_GT(infoLines, 0);
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << c.name << ": lines hidden under\n  "
                                  << faults.mid(0, 12).join(QStringLiteral("\n  ")).toStdString();
}

// The same sheets in the PDF's real fonts, which are wider than the
// recording's: no word's box runs into another's and none leaves the page.
// JUDO_KEEP_SHEETS keeps the PDFs and a picture of each page to look at.
TEST_P(DrawSheetLayout, InThePdfsFontsNoWordRunsIntoAnother)
{
    if (!test_poppler::installed())
        return;
    test_poppler::keepSheetsWhenAsked(dir);
    const LayoutCase& c = GetParam();
    const DrawSheetData data = prepare(c);
    platform::Result<enrolda::PrintedSheets> printed =
        enrolda::DrawSheetPrinter::print(data, nullptr, false, random, clock);
    ASSERT_TRUE(printed.ok()) << printed.error().message.toStdString();
    const QString pdf = printed.value().pdfPath;
    if (qEnvironmentVariableIsSet("JUDO_KEEP_SHEETS"))
        test_poppler::run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                        pdf, dir.filePath(QString::fromLatin1(c.name))});
    EXPECT_TRUE(sheet_layout::pdfWordsApart(pdf, QString::fromLatin1(c.name)));
}

INSTANTIATE_TEST_SUITE_P(
    DrawSheets, DrawSheetLayout,
    ::testing::Values(LayoutCase{"bracket11", 11, LayoutCase::Bracket, true},
                      LayoutCase{"bracket14", 14, LayoutCase::Bracket, true},
                      LayoutCase{"bracket21", 21, LayoutCase::Bracket, true},
                      LayoutCase{"bracket21NoRepechage", 21, LayoutCase::Bracket, false},
                      LayoutCase{"bracket34", 34, LayoutCase::Bracket, true},
                      LayoutCase{"bracket64", 64, LayoutCase::Bracket, true},
                      LayoutCase{"bracket128", 128, LayoutCase::Bracket, true},
                      LayoutCase{"bracket128NoRepechage", 128, LayoutCase::Bracket, false},
                      LayoutCase{"pools5", 5, LayoutCase::Pools, true},
                      LayoutCase{"pools11", 11, LayoutCase::Pools, true},
                      LayoutCase{"pools23", 23, LayoutCase::Pools, true},
                      LayoutCase{"smallClass5", 5, LayoutCase::SmallClass, true},
                      LayoutCase{"smallClass7", 7, LayoutCase::SmallClass, true}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

}  // namespace
