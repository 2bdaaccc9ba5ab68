// The bracket sheet written to a PDF and read back with pdftotext: words at
// the x the layout gives, page count and orientation.

#include "tests/tableau/sheets/bracket_sheet_fixture.h"
#include "tests/support/poppler.h"

#include "platform/print/pdf_backend.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <iostream>

using namespace bracket_sheet_test;

namespace {

using test_poppler::run;

struct Word {
    double x, y;  // sheet units of the page: 2 mm across, rows down
    QString text;
};

// Prints an input to a PDF in a temporary folder and reads it back with pdftotext, pdfinfo and
// pdftoppm. SetUp does nothing more when poppler is not installed.
class BracketSheetPdfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!test_poppler::installed())
            return;
        // Whether the written PDFs outlive the temporary folder is left to keepSheetsWhenAsked.
        test_poppler::keepSheetsWhenAsked(dir);
    }

    QString print(const BracketSheetInput& input, const QString& name)
    {
        const QString path = dir.filePath(name + QStringLiteral(".pdf"));
        {
            platform::PdfBackend backend(path, name);
            platform::PageCanvas canvas(backend);
            const tableau::PrintOutcome outcome = tableau::BracketSheetPrinter(canvas, input).print();
            // This is an EXPECT rather than an ASSERT so that the helper can still return the
            // path, and the test goes on to check the pages.
            EXPECT_TRUE(outcome.complete()) << outcome.failures.join(QLatin1Char('\n')).toStdString();
        }
        return path;
    }

    // The words of a page in sheet units (the PDF has 5 mm margins).
    QList<Word> words(const QString& pdf, int page, bool landscape)
    {
        // With -f and -l both set to `page`, pdftotext lists only that page's words with their
        // boxes and writes them to standard output. A failed run yields an empty text and so no
        // words.
        const QString xml = QString::fromUtf8(
            run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                              QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")})
                .value_or(QByteArray()));
        // Only xMin, yMin and the word's text are captured, and the pattern depends on the
        // attribute order that pdftotext writes.
        static const QRegularExpression word(
            QLatin1String("<word xMin=\"([^\"]+)\" yMin=\"([^\"]+)\" xMax=\"[^\"]+\" yMax=\"[^\"]+\">([^<]*)</word>"));
        // A4 is 297 mm tall in portrait and 210 mm in landscape, less two 5 mm margins, which
        // gives 287 or 200.
        const double printableHeight = (landscape ? 210.0 : 297.0) - 10;
        QList<Word> out;
        for (const QRegularExpressionMatch& m : word.globalMatch(xml)) {
            // PDF points are 1/72 inch, so this converts them to millimetres and moves the origin
            // to the corner of the printable area. For example, xMin 14.17 pt becomes 5.0 mm and
            // then 0.
            const double xMm = m.captured(1).toDouble() * 25.4 / 72 - 5;
            const double yMm = m.captured(2).toDouble() * 25.4 / 72 - 5;
            // Across, each unit is 2 mm. Down, 220 rows span the printable height, so a portrait
            // word at 143.5 mm lands on row 110.
            out.append({xMm / 2, yMm * 220 / printableHeight, m.captured(3)});
        }
        return out;
    }

    static std::optional<Word> first(const QList<Word>& words, const QString& text)
    {
        for (const Word& w : words) {
            if (w.text == text)
                return w;
        }
        return std::nullopt;
    }

    // An absent "Pages:" line leaves the capture empty, which reads as 0.
    int pages(const QString& pdf)
    {
        const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf}).value_or(QByteArray()));
        static const QRegularExpression count(QLatin1String("Pages:\\s+(\\d+)"));
        return count.match(info).captured(1).toInt();
    }

    // Compares the width and height of pdfinfo's page size in points. A missing line compares 0
    // with 0 and reads as portrait.
    bool landscape(const QString& pdf)
    {
        const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf}).value_or(QByteArray()));
        static const QRegularExpression size(QLatin1String("Page size:\\s+([\\d.]+) x ([\\d.]+)"));
        const QRegularExpressionMatch m = size.match(info);
        return m.captured(1).toDouble() > m.captured(2).toDouble();
    }

    void render(const QString& pdf, int page)
    {
        // chopped(4) drops ".pdf", and -singlefile keeps pdftoppm from adding its own page suffix,
        // so the image is <name>-<page>.png at 60 dpi.
        const QString prefix = pdf.chopped(4) + QStringLiteral("-") + QString::number(page);
        ASSERT_TRUE(run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                      QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                      QString::number(page), QStringLiteral("-singlefile"), pdf, prefix}));
        EXPECT_FALSE(QImage(prefix + QStringLiteral(".png")).isNull());
    }

    QTemporaryDir dir;
};

// A full bracket of `count`: every first-round slot named, the repechage
// records and the final named, so that every block has texts to show.
BracketSheetInput fullBracket(int count, BracketPrintSettings settings)
{
    BracketSheetInput input = inputFor(count, settings);
    // More than 64 competitors take a second sheet, whose records start at 300. Odd offsets are
    // entrants and even ones are winners. For example, record 1 gets grade (1 % 5 + 1)D = 2D, club
    // CLUB1 and code C1.
    const int sheets = count > 64 ? 2 : 1;
    for (int sheet = 0; sheet < sheets; ++sheet) {
        const int base = sheet * 300;
        for (int o = 1; o <= 127; ++o) {
            const QString nom = QStringLiteral("NOM%1").arg(base + o);
            input.records.set(base + o, o % 2 ? person(nom, QStringLiteral("C%1").arg(o % 10), QStringLiteral("CLUB%1").arg(o),
                                                       QStringLiteral("%1D").arg(o % 5 + 1))
                                              : winner(nom, QStringLiteral("1000"), QStringLiteral("0001H"),
                                                       QStringLiteral("seoi nage")));
        }
    }
    for (int r = 129; r <= 192; ++r)
        input.records.set(r, winner(QStringLiteral("REP%1").arg(r), QStringLiteral("0100"), QStringLiteral("0010"),
                                    QStringLiteral("uchi mata")));
    input.records.set(199, person(QStringLiteral("SEL3")));
    input.records.set(200, winner(QStringLiteral("NOM64"), QStringLiteral("1000"), QString(), QStringLiteral("ippon")));
    input.records.set(201, person(QStringLiteral("SEL5")));
    input.records.set(197, countRecord(QStringLiteral("4")));
    return input;
}

}  // namespace

TEST_F(BracketSheetPdfTest, TwoSidedSheetWordsStandWhereTheLayoutPutsThem)
{
    // With affiche, simple and double set, settingsOf picks the Double tables, and the sheet is
    // expected on one landscape page.
    const QString pdf = print(fullBracket(40, settingsOf(false, true, true, true)), QStringLiteral("MS40"));
    ASSERT_EQ(pages(pdf), 1);
    EXPECT_TRUE(landscape(pdf));
    const QList<Word> w = words(pdf, 1, true);
    // This is 287 / 2 + 1.25 = 144.75 sheet units, so NOM65 must start past 118.75.
    const double lp = (297.0 - 10) / 2 + 1.25;
    // Level 1: record 1's grade at x 0, its club and name after it within
    // the first round's column; record 65's line starts at LargeurPage - 26.
    ASSERT_TRUE(first(w, QStringLiteral("NOM1")));
    EXPECT_NEAR(first(w, QStringLiteral("2D"))->x, 0, 0.3);
    EXPECT_GT(first(w, QStringLiteral("NOM1"))->x, first(w, QStringLiteral("CLUB1"))->x);
    EXPECT_LT(first(w, QStringLiteral("NOM1"))->x, 25);
    ASSERT_TRUE(first(w, QStringLiteral("NOM65")));
    EXPECT_GT(first(w, QStringLiteral("NOM65"))->x, lp - 26);
    // The ranking block: club, league and code columns.
    ASSERT_TRUE(first(w, QStringLiteral("SEL3")));
    // SEL3 is record 199, and 55 units is 110 mm from the margin.
    EXPECT_NEAR(first(w, QStringLiteral("SEL3"))->x, 55, 0.3);
    // person's defaults PARI, IDF and JC PARIS repeat on many records, so the check needs any one
    // of them at the column's x rather than the first. pdftotext splits the club name, so "JC"
    // stands alone.
    const auto anyAt = [&w](const QString& text, double x) {
        for (const Word& word : w) {
            if (word.text == text && std::abs(word.x - x) < 0.3)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(anyAt(QStringLiteral("PARI"), 79));
    EXPECT_TRUE(anyAt(QStringLiteral("IDF"), 89));
    EXPECT_TRUE(anyAt(QStringLiteral("JC"), 69));
    render(pdf, 1);
}

TEST_F(BracketSheetPdfTest, OneSidedSheetIsPortrait)
{
    // Simple without double gives the Simple tables and a portrait page.
    const QString pdf = print(fullBracket(20, settingsOf(false, true, true, false)), QStringLiteral("MS20"));
    ASSERT_EQ(pages(pdf), 1);
    EXPECT_FALSE(landscape(pdf));
    const QList<Word> w = words(pdf, 1, false);
    ASSERT_TRUE(first(w, QStringLiteral("NOM2")));
    EXPECT_GT(first(w, QStringLiteral("NOM2"))->x, 5);
    EXPECT_LT(first(w, QStringLiteral("NOM2"))->x, 25);
    // The place number of the ranking block follows x 55 by its sign blank.
    const auto place = first(w, QStringLiteral("1"));
    ASSERT_TRUE(place);
    EXPECT_GT(place->x, 55);
    EXPECT_LT(place->x, 56.5);
    render(pdf, 1);
}

TEST_F(BracketSheetPdfTest, TwoSheetsTwoLandscapePages)
{
    // 100 competitors need two sheets, so record 301, the second sheet's first entrant, must be on
    // page 2.
    const QString pdf = print(fullBracket(100, settingsOf(false, true, false, true)), QStringLiteral("MS100"));
    ASSERT_EQ(pages(pdf), 2);
    EXPECT_TRUE(landscape(pdf));
    EXPECT_TRUE(first(words(pdf, 2, true), QStringLiteral("NOM301")));
    render(pdf, 1);
    render(pdf, 2);
}
