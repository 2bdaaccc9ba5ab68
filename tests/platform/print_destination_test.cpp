// Printing without a printer: a PDF in the competition folder, read back with
// poppler's pdftotext.

#include "platform/print/page_canvas.h"
#include "platform/print/print_destination.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace platform;

namespace {

struct NameCase {
    const char* name;
    QString documentName;
    QString fileName;
};

class PdfNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(PdfNameTest, StaysInTheFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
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

TEST(PrintDestination, NeverReplacesAnEarlierPdf)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const QString& name : {QStringLiteral("Feuille.pdf"), QStringLiteral("Feuille (2).pdf")}) {
        QFile earlier(folder.filePath(name));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(QFileInfo(PrintDestination::pdfPath(folder.path(), "Feuille")).fileName(), "Feuille (3).pdf");
}

TEST(PrintDestination, MissingFolderIsNamed)
{
    QTemporaryDir folder;
    const QString missing = folder.filePath("absent");
    const Result<PrintTarget> target = PrintDestination::open(nullptr, false, missing, "Feuille");
    ASSERT_FALSE(target.ok());
    EXPECT_EQ(target.error().kind, ErrorKind::NotFound);
    EXPECT_NE(target.error().message.indexOf(missing), -1);
}

TEST(PrintDestination, PrintersWithoutAChosenOneIsRefused)
{
    QTemporaryDir folder;
    const Result<PrintTarget> target = PrintDestination::open(nullptr, true, folder.path(), "Feuille");
    ASSERT_FALSE(target.ok());
    EXPECT_EQ(target.error().kind, ErrorKind::Invalid);
}

TEST(PrintDestination, WithoutPrinterWritesAPdfThatHoldsTheText)
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    Result<PrintTarget> target = PrintDestination::open(nullptr, false, folder.path(), "Tableau MSEN1");
    ASSERT_TRUE(target.ok()) << target.error().message.toStdString();
    ASSERT_EQ(target.value().pdfPath, folder.filePath("Tableau MSEN1.pdf"));
    {
        PageCanvas canvas(*target.value().backend);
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
        ASSERT_TRUE(canvas.endDoc().ok()) << canvas.status().error().message.toStdString();
    }

    QProcess process;
    process.start(pdftotext, {"-layout", target.value().pdfPath, "-"});
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_NE(text.indexOf("Championnat départemental"), -1) << text.toStdString();
    EXPECT_NE(text.indexOf("Nb. Judokas : 7"), -1) << text.toStdString();
    // Two pages: pdftotext separates them with a form feed.
    EXPECT_EQ(text.count(QChar('\f')), 2) << text.toStdString();
    EXPECT_GT(text.indexOf("Feuille N° 2"), text.indexOf(QChar('\f'))) << "not on the second page";

    // Each page in the orientation it was begun with (A4: 595 x 842 points).
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    if (pdfinfo.isEmpty())
        return;
    process.start(pdfinfo, {"-f", "1", "-l", "2", target.value().pdfPath});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString info = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(info.contains(QRegularExpression("Page +1 size: +842 x 595 pts"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page +2 size: +595 x 842 pts"))) << info.toStdString();
}

}  // namespace
