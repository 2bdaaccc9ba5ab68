// The pool sheets written to a PDF and read back with pdftotext: the member
// fields at their columns in millimetres, landscape pages, two pools a page.

#include "tableau/sheets/pool_sheet_printer.h"

#include "platform/print/pdf_backend.h"
#include "tests/support/poppler.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

namespace {

using test_poppler::run;

// Builds a pool whose names carry the pool number, so "NAME2X4" is pool 2's fourth member; every
// pool gets the six-bout order of four, whatever its size.
tableau::PoolSheetPool pool(int number, int members)
{
    tableau::PoolSheetPool p;
    p.numero = QString::number(number);
    p.lastPlace = QString::number(members);
    p.fightOrder = QStringLiteral(": 1x2 - 3x4 - 1x3 - 2x4 - 1x4 - 2x3 ");
    for (int i = 1; i <= members; ++i) {
        p.members.append({QStringLiteral("IR%1").arg(i), QStringLiteral("LIG%1").arg(i),
                          QStringLiteral("NAME%1X%2").arg(number).arg(i), QStringLiteral("CLUB%1").arg(i),
                          QStringLiteral("%1D").arg(i), QStringLiteral("1"), QStringLiteral("10"), QString::number(i)});
        // Each member gets one bout against the member in the mirrored place, members + 1 - i:
        // with four, 1 meets 4, 2 meets 3, 3 meets 2 and 4 meets 1.
        p.bouts.append({{QString::number(members + 1 - i), QStringLiteral("1000 ")}});
    }
    return p;
}

}  // namespace

TEST(PoolSheetPdf, MemberFieldsAtTheirColumns)
{
    // Without the poppler tools the test returns early and passes.
    if (!test_poppler::installed())
        return;
    QTemporaryDir dir;
    test_poppler::keepSheetsWhenAsked(dir);
    tableau::PoolSheetInput input;
    input.titre = common::Fichier_Titre{QStringLiteral("Open"), QStringLiteral("Lyon")};
    input.poidsCategorie = QStringLiteral("-52");
    // Two pools a page: pools 1 and 2 fill page 1 and pool 3 falls to page 2, hence the two pages
    // expected below.
    input.pools = {pool(1, 4), pool(2, 4), pool(3, 6)};
    const QString pdf = dir.filePath(QStringLiteral("FJ2.pdf"));
    {
        platform::PdfBackend backend(pdf, QStringLiteral("FJ2"));
        platform::PageCanvas canvas(backend);
        EXPECT_TRUE(tableau::PoolSheetPrinter(canvas, input).print().complete());
    }
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf}).value_or(QByteArray()));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    // Landscape: the page's width in points exceeds its height.
    EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble());

    // Only page 1 is extracted, so a word from page 2 never appears in the map below.
    const QString xml = QString::fromUtf8(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                          QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")})
            .value_or(QByteArray()));
    static const QRegularExpression word(
        QLatin1String("<word xMin=\"([^\"]+)\" yMin=\"[^\"]+\" xMax=\"[^\"]+\" yMax=\"[^\"]+\">([^<]*)</word>"));
    QHash<QString, double> x;
    for (const QRegularExpressionMatch& m : word.globalMatch(xml))
        x.insert(m.captured(2), m.captured(1).toDouble() * 25.4 / 72 - 5);
    const std::pair<const char*, double> columns[] = {
        {"IR1", 20}, {"LIG1", 30}, {"NAME1X1", 45}, {"CLUB1", 120}, {"1D", 190}};
    for (const auto& [text, mm] : columns) {
        ASSERT_TRUE(x.contains(QString::fromLatin1(text))) << text;
        EXPECT_NEAR(x.value(QString::fromLatin1(text)), mm, 0.6) << text;
    }
    EXPECT_TRUE(x.contains(QStringLiteral("NAME2X4")));
    // Pool 3's first member is absent from page 1, showing the pool went to the next page.
    EXPECT_FALSE(x.contains(QStringLiteral("NAME3X1")));
    // Renders the PDF as 60 dpi PNGs; only the run's success is checked.
    EXPECT_TRUE(run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                  pdf, dir.filePath(QStringLiteral("FJ2"))}));
}
