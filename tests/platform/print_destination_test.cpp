// Printing without a printer: a PDF in the competition folder, read back with
// poppler's pdftotext.

#include "platform/print/page_canvas.h"
#include "platform/print/print_destination.h"
#include "tests/support/poppler.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace platform;

namespace {

// A document name given to pdfPath, and the file name it must yield inside the folder.
struct NameCase {
    const char* name;
    QString documentName;
    QString fileName;
};

// Named by its case in the test's name and in a failure.
void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

class PdfNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(PdfNameTest, StaysInTheFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // pdfPath may rename but must never leave the folder. In the Separators case each dot, slash
    // and backslash became an underscore, the colon in Drive did too, and an empty or blank name
    // falls back to impression.pdf.
    const QString path = PrintDestination::pdfPath(folder.path(), GetParam().documentName);
    EXPECT_EQ(QFileInfo(path).fileName(), GetParam().fileName);
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(folder.path()).absolutePath());
}

INSTANTIATE_TEST_SUITE_P(
    Names, PdfNameTest,
    ::testing::Values(NameCase{"Plain", "Liste de pesée MSEN", "Liste de pesée MSEN.pdf"},
                      NameCase{"Separators", "../..\\etc/passwd", "______etc_passwd.pdf"},
                      NameCase{"Drive", "C:\\judo", "C__judo.pdf"},
                      NameCase{"Empty", "", "impression.pdf"},
                      NameCase{"Blanks", "   ", "impression.pdf"}),
    [](const auto& info) { return std::string(info.param.name); });

// One page holding `words`, printed to the PDF of "Feuille" in `folder`.
Status printFeuille(const QString& folder, const QString& words)
{
    // The second argument false asks for a PDF in folder rather than a printer. A failed open is
    // returned as its error before any canvas exists.
    Result<PrintTarget> target = PrintDestination::open(nullptr, false, folder, "Feuille");
    if (!target)
        return target.error();
    PageCanvas canvas(*target.value().backend);
    canvas.setScaleMode(ScaleMode::Millimetres);
    canvas.print(words);
    return canvas.endDoc();
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so the tests compare a missing file's contents
    // like any other.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(PrintDestination, ALaterPrintTakesTheNameAndKeepsTheEarlierBesideIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir folder(dir.path());
    const QString latest = folder.filePath("Feuille.pdf");

    ASSERT_TRUE(printFeuille(dir.path(), "first").ok());
    const QByteArray first = contents(latest);
    ASSERT_FALSE(first.isEmpty());
    // The earlier print carries the time it was written in its new name.
    const QDateTime written(QDate(2024, 5, 11), QTime(14, 32, 7));
    {
        // A fixed modification time makes the earlier PDF's new name predictable: the document
        // name followed by that time as year-month-day hours.minutes.seconds.
        QFile earlier(latest);
        ASSERT_TRUE(earlier.open(QIODevice::ReadWrite));
        ASSERT_TRUE(earlier.setFileTime(written, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(printFeuille(dir.path(), "second").ok());
    // The earlier PDF keeps its bytes under the dated name, while Feuille.pdf now holds the new
    // print.
    EXPECT_EQ(contents(folder.filePath("Feuille 2024-05-11 14.32.07.pdf")), first);
    const QByteArray second = contents(latest);
    EXPECT_FALSE(second.isEmpty());
    EXPECT_NE(second, first);

    // A third print within the same second keeps both earlier ones.
    {
        QFile earlier(latest);
        ASSERT_TRUE(earlier.open(QIODevice::ReadWrite));
        ASSERT_TRUE(earlier.setFileTime(written, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(printFeuille(dir.path(), "third").ok());
    // The dated name is already taken, so the second print's file gets " (2)" before the
    // extension. Three PDFs remain, and no .part file, hidden or not, is left behind.
    EXPECT_EQ(contents(folder.filePath("Feuille 2024-05-11 14.32.07 (2).pdf")), second);
    EXPECT_EQ(folder.entryList({"*.pdf"}, QDir::Files).size(), 3);
    EXPECT_TRUE(folder.entryList({"*.part"}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST(PrintDestination, APrintThatDoesNotEndLeavesTheEarlierInPlace)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(printFeuille(dir.path(), "first").ok());
    const QString latest = QDir(dir.path()).filePath("Feuille.pdf");
    const QByteArray first = contents(latest);
    {
        // This canvas is destroyed without endDoc. Feuille.pdf must keep the first print, and no
        // partial file, hidden or not, may stay beside it.
        Result<PrintTarget> target = PrintDestination::open(nullptr, false, dir.path(), "Feuille");
        ASSERT_TRUE(target.ok());
        PageCanvas canvas(*target.value().backend);
        canvas.print("never ended");
    }
    EXPECT_EQ(contents(latest), first);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Feuille.pdf"});
}

TEST(PrintDestination, MissingFolderIsNamed)
{
    QTemporaryDir folder;
    const QString missing = folder.filePath("absent");
    // A folder that does not exist is reported as NotFound, with its path in the message.
    const Result<PrintTarget> target = PrintDestination::open(nullptr, false, missing, "Feuille");
    ASSERT_FALSE(target.ok());
    EXPECT_EQ(target.error().kind, ErrorKind::NotFound);
    EXPECT_NE(target.error().message.indexOf(missing), -1);
}

TEST(PrintDestination, PrintersWithoutAChosenOneIsRefused)
{
    QTemporaryDir folder;
    // Asking for printers (true) with no printer chosen is refused as Invalid.
    const Result<PrintTarget> target = PrintDestination::open(nullptr, true, folder.path(), "Feuille");
    ASSERT_FALSE(target.ok());
    EXPECT_EQ(target.error().kind, ErrorKind::Invalid);
}

TEST(PrintDestination, WithoutPrinterWritesAPdfThatHoldsTheText)
{
    // The test passes without checking anything when poppler's tools are not installed.
    if (!test_poppler::installed())
        return;
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    Result<PrintTarget> target = PrintDestination::open(nullptr, false, folder.path(), "Tableau MSEN1");
    ASSERT_TRUE(target.ok()) << target.error().message.toStdString();
    ASSERT_EQ(target.value().pdfPath, folder.filePath("Tableau MSEN1.pdf"));
    {
        PageCanvas canvas(*target.value().backend);
        // The first page is landscape and the second, begun after newPage, is portrait, so the
        // page-size check can tell them apart.
        canvas.setOrientation(PageOrientation::Landscape);
        canvas.setScaleMode(ScaleMode::Millimetres);
        canvas.setFontName("Arial");
        canvas.setFontSize(24);
        canvas.print("Championnat départemental");
        canvas.setFontSize(14);
        canvas.print("Nb. Judokas : 7");
        canvas.line({0, 40}, {60, 40});
        canvas.lineToRelative({0, 16});
        canvas.lineToRelative({-60, 0});
        canvas.newPage();
        canvas.setOrientation(PageOrientation::Portrait);
        canvas.print("Feuille N° 2");
        // On failure, the canvas's status carries the message shown.
        ASSERT_TRUE(canvas.endDoc().ok()) << canvas.status().error().message.toStdString();
    }

    QProcess process;
    // -layout keeps the text in its printed positions, and "-" sends the text to standard output.
    process.start(pdftotext, {"-layout", target.value().pdfPath, "-"});
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_NE(text.indexOf("Championnat départemental"), -1) << text.toStdString();
    EXPECT_NE(text.indexOf("Nb. Judokas : 7"), -1) << text.toStdString();
    // Two pages: pdftotext separates them with a form feed.
    EXPECT_EQ(text.count(QChar('\f')), 2) << text.toStdString();
    // The second page's text must come after the first form feed, the one that ends page one.
    EXPECT_GT(text.indexOf("Feuille N° 2"), text.indexOf(QChar('\f'))) << "not on the second page";

    // Each page in the orientation it was begun with (A4: 595 x 842 points).
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    // pdfinfo -f 1 -l 2 prints a size line for each of the two pages; in landscape, A4 reads 842 x
    // 595 points.
    process.start(pdfinfo, {"-f", "1", "-l", "2", target.value().pdfPath});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString info = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(info.contains(QRegularExpression("Page +1 size: +842 x 595 pts"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page +2 size: +595 x 842 pts"))) << info.toStdString();
}

}  // namespace
