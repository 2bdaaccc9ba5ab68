/*
 * Prints draw sheets through DrawSheetPrinter with no printer, so they land as a PDF in the test's
 * temporary folder, which serves as the competition folder. The tests then read that PDF with the
 * poppler tools. pdftotext gives the page count (one form feed per page), the names on the sheets,
 * and the word boxes that show the header ending above the first row. pdftoppm renders pages that
 * must carry enough dark pixels. Bracket cases write the draw file MS3.TIV before printing, while
 * pool and small-class cases put competitor lines straight into the data.
 */
#include "draw_sheets_fixture.h"
#include "tests/support/poppler.h"

#include "enrolda/draw_sheets/draw_sheet_printer.h"
#include "platform/manual_clock.h"
#include "platform/seeded_random_source.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <limits>

using enrolda::DrawSheetData;
using enrolda::DrawSheetPrinter;
using enrolda::PrintedSheets;
using namespace draw_sheets_test;

namespace {

using test_poppler::run;

class DrawSheetsPdfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without poppler, SetUp only skips keeping the sheets; the tests themselves still run.
        if (!test_poppler::installed())
            return;
        test_poppler::keepSheetsWhenAsked(dir);
    }

    // Prints without a printer: the sheets go to a PDF in the competition folder.
    PrintedSheets print(const DrawSheetData& data)
    {
        platform::ManualClock clock;
        // A fixed seed, so each print in a test draws the same way.
        platform::SeededRandomSource random(1);
        platform::Result<PrintedSheets> printed = DrawSheetPrinter::print(data, nullptr, false, random, clock);
        EXPECT_TRUE(printed.ok()) << printed.error().message.toStdString();
        // On failure this returns an empty PrintedSheets whose empty pdfPath the callers'
        // ASSERT_FALSE(pdfPath.isEmpty()) stops on.
        return printed.valueOr({});
    }

    // The lowest edge of the word "Dojo" (the weigh-in line, the header's
    // last) and the highest edge of the sheet's codes, clubs, names and
    // grades on page `page`, in points, as the PDF's fonts draw them.
    std::pair<double, double> headerBottomAndSheetTop(const QString& pdf, int page)
    {
        // With -bbox and the same page for -f and -l, pdftotext writes one page's words with their
        // boxes in points to standard output ("-"). A failed run gives empty text, so headerBottom
        // stays -1 and the caller's ASSERT_GT fails.
        const QString words = QString::fromUtf8(
            run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                              QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")})
                .value_or(QByteArray()));
        static const QRegularExpression word(
            QLatin1String("<word xMin=\"[^\"]+\" yMin=\"([^\"]+)\" xMax=\"[^\"]+\" yMax=\"([^\"]+)\">([^<]*)</word>"));
        // Matches the fixture's fields as person() makes them: codes C0 to C9, the club's first
        // word CLUB, two-digit names such as N07, A12 or B50, and grades 1D to 5D.
        static const QRegularExpression sheetWord(QLatin1String("^(C\\d|CLUB|[NAB]\\d\\d|\\dD)$"));
        double headerBottom = -1;
        // A page with no sheet word leaves this at the maximum, so only the missing header can
        // fail the check.
        double sheetTop = std::numeric_limits<double>::max();
        for (const QRegularExpressionMatch& m : word.globalMatch(words)) {
            if (m.captured(3) == QLatin1String("Dojo"))
                headerBottom = m.captured(2).toDouble();
            else if (sheetWord.match(m.captured(3)).hasMatch())
                sheetTop = std::min(sheetTop, m.captured(1).toDouble());
        }
        return {headerBottom, sheetTop};
    }

    QString text(const QString& pdf)
    {
        // pdftotext ends every page with a form feed, which is how the callers count pages.
        return QString::fromUtf8(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).value_or(QByteArray()));
    }

    // Renders page `page` at 50 dots per inch and checks that it carries drawing.
    void expectRendered(const QString& pdf, int page, const QString& name)
    {
        const QString prefix = dir.filePath(name);
        // -singlefile makes pdftoppm write prefix.png with no page number appended, which is the
        // name read back below.
        ASSERT_TRUE(run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                                                      QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                      QString::number(page), QStringLiteral("-singlefile"), pdf, prefix}));
        const QImage image(prefix + QStringLiteral(".png"));
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        int dark = 0;
        // A pixel counts as dark below gray level 128; more than 500 of them at 50 dpi means the
        // page was drawn on rather than left blank.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        EXPECT_GT(dark, 500) << name.toStdString();
    }

    QTemporaryDir dir;
};

struct PdfCase {
    const char* name;
    // Each case calls its own builder, so every run writes the records afresh.
    DrawFixture (*fixture)();
    // The number of form feeds the PDF's text must hold.
    int pages;
    QStringList names;  // names the PDF must hold
};

// Named by its case in the test's name and in a failure.
void PrintTo(const PdfCase& c, std::ostream* os)
{
    *os << c.name;
}

class DrawSheetsPdfSizes : public DrawSheetsPdfTest, public ::testing::WithParamInterface<PdfCase> {};

TEST_P(DrawSheetsPdfSizes, TheBracketGoesToAPdfInTheCompetitionFolderWithItsNames)
{
    const PdfCase& c = GetParam();
    const DrawFixture fixture = c.fixture();
    // The printer reads this name for baseData's class, and its PDF takes the same stem, MS3.pdf.
    writeDrawFile(dir.filePath(QStringLiteral("MS3.TIV")), fixture.records, fixture.lastRecord);
    const PrintedSheets printed = print(baseData(dir.path(), fixture.count));
    ASSERT_FALSE(printed.pdfPath.isEmpty());
    // The PDF's folder must be the data's folder itself, compared as absolute paths.
    EXPECT_EQ(QFileInfo(printed.pdfPath).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    EXPECT_EQ(QFileInfo(printed.pdfPath).fileName(), QStringLiteral("MS3.pdf"));

    const QString words = text(printed.pdfPath);
    EXPECT_EQ(words.count(QLatin1Char('\f')), c.pages);
    EXPECT_TRUE(words.contains(QStringLiteral("Championnat de Test")));
    for (const QString& name : c.names)
        EXPECT_TRUE(words.contains(name)) << name.toStdString();
    for (int page = 1; page <= c.pages; ++page) {
        expectRendered(printed.pdfPath, page, QStringLiteral("%1-%2").arg(QString::fromLatin1(c.name)).arg(page));
        // With the fonts of the PDF, too, the header ends above the first row
        // (a glyph's box may stand a little outside its line).
        const auto [headerBottom, sheetTop] = headerBottomAndSheetTop(printed.pdfPath, page);
        ASSERT_GT(headerBottom, 0) << c.name << " page " << page;
        // The 0.5-point allowance covers glyph boxes that stand a little outside their line.
        EXPECT_LE(headerBottom, sheetTop + 0.5) << c.name << " page " << page;
    }
}

// Only the 100-competitor draw, with competitors on two sheets, fills two pages.
INSTANTIATE_TEST_SUITE_P(DrawSheets, DrawSheetsPdfSizes,
                         ::testing::Values(PdfCase{"twenty", twenty, 1, {"N01", "N19", "N20", "CLUB 18"}},
                                           PdfCase{"fortyEight", fortyEight, 1, {"N01", "N25", "N48"}},
                                           PdfCase{"hundred", hundred, 2, {"A01", "A50", "B01", "B50"}}),
                         [](const ::testing::TestParamInfo<PdfCase>& info) { return std::string(info.param.name); });

TEST_F(DrawSheetsPdfTest, ASecondPrintIsTheNewestUnderTheClassNameAndTheFirstIsKept)
{
    const DrawFixture fixture = twenty();
    writeDrawFile(dir.filePath(QStringLiteral("MS3.TIV")), fixture.records, fixture.lastRecord);
    const DrawSheetData data = baseData(dir.path(), fixture.count);
    const QString first = print(data).pdfPath;
    ASSERT_EQ(QFileInfo(first).fileName(), QStringLiteral("MS3.pdf"));
    // The first print as if written earlier, with other words on it.
    const QByteArray earlier = QByteArrayLiteral("%PDF-1.4 the first print");
    test_files::write(first, earlier);
    const QString second = print(data).pdfPath;
    // The newest print keeps the class's plain name.
    EXPECT_EQ(second, first);
    EXPECT_TRUE(text(second).contains(QStringLiteral("Championnat de Test")));
    // The earlier file must survive once, under the class name followed by a date and time.
    const QStringList kept = QDir(dir.path()).entryList({QStringLiteral("MS3 *.pdf")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^MS3 \\d{4}-\\d\\d-\\d\\d \\d\\d\\.\\d\\d\\.\\d\\d\\.pdf$"))
                    .match(kept.first())
                    .hasMatch())
        << kept.first().toStdString();
    // Byte-equal to what was written, so the first print was moved aside, not printed again.
    EXPECT_EQ(test_files::read(QDir(dir.path()).filePath(kept.first())), earlier);
}

TEST_F(DrawSheetsPdfTest, PoolSheetsAndATeamEventsFightOrdersGoToThePdf)
{
    DrawSheetData data = baseData(dir.path(), 24);
    data.modePoule = true;
    data.classe.weightLabel = QStringLiteral("EQU");
    QList<int> slots;
    for (int i = 0; i < 24; ++i)
        slots.append(i * 64 / 24 + 1);
    placeInSlots(data, slots, QStringLiteral("EQUIPE"));
    const PrintedSheets printed = print(data);
    ASSERT_FALSE(printed.pdfPath.isEmpty());
    EXPECT_TRUE(printed.notices.isEmpty());
    const QString words = text(printed.pdfPath);
    // Eight pools, two a page; the fight orders do not fit under the last two
    // and take a page of their own.
    EXPECT_EQ(words.count(QLatin1Char('\f')), 5);
    for (const QString& name : {QStringLiteral("EQUIPE01"), QStringLiteral("EQUIPE24"), QStringLiteral("Poule N° 8"),
                                QStringLiteral("Ordre des Combattants"), QStringLiteral("Finale=")})
        EXPECT_TRUE(words.contains(name)) << name.toStdString();
    expectRendered(printed.pdfPath, 1, QStringLiteral("pools-1"));
    expectRendered(printed.pdfPath, 4, QStringLiteral("pools-4"));
    expectRendered(printed.pdfPath, 5, QStringLiteral("pools-5"));
}

TEST_F(DrawSheetsPdfTest, ASmallClassGoesToThePdfAsPools)
{
    // Two levels, each checked with its own count against a minimum of 5; the same folder is
    // reused, so the second print falls under the same class name.
    for (const auto& [niveau, count] : {std::pair{"NAT", 7}, std::pair{"INT", 5}}) {
        DrawSheetData data = baseData(dir.path(), count);
        data.niveau = QString::fromLatin1(niveau);
        data.miniCbt = 5;
        QList<int> slots;
        for (int i = 0; i < count; ++i)
            slots.append(i * 64 / count + 1);
        placeInSlots(data, slots, QStringLiteral("PETIT"));
        const PrintedSheets printed = print(data);
        ASSERT_FALSE(printed.pdfPath.isEmpty());
        const QString words = text(printed.pdfPath);
        for (int i = 1; i <= count; ++i)
            EXPECT_TRUE(words.contains(QStringLiteral("PETIT0%1").arg(i))) << niveau << i;
        expectRendered(printed.pdfPath, 1, QStringLiteral("small-%1").arg(QString::fromLatin1(niveau)));
    }
}

TEST_F(DrawSheetsPdfTest, AFailedPrintingWritesNoPdf)
{
    // Prints 20 competitors without writing a draw file first, so there is no file for the printer
    // to read.
    const platform::Result<PrintedSheets> printed = [&] {
        platform::ManualClock clock;
        platform::SeededRandomSource random(1);
        return DrawSheetPrinter::print(baseData(dir.path(), 20), nullptr, false, random, clock);
    }();
    ASSERT_FALSE(printed.ok());
    EXPECT_EQ(printed.error().kind, platform::ErrorKind::NotFound);
    // A failed print must leave no PDF of any name in the folder.
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

}  // namespace
