/*
 * Checks how a mat's fight-order file is read and printed. FightOrderSheetFile::parse splits the
 * bytes into a heading, whole three-line fights and an unfinished last fight, and bytes() writes
 * them back; readFightOrderSheetFile reads one from disk within a size limit. FightOrderSheet
 * takes the language texts and a request naming the file, prints a parsed file onto a PageCanvas
 * and returns its page count. The fixture records what is printed so each text can be found with
 * its page and its position in millimetres; one test prints to PDF and reads it back with
 * pdftotext.
 */
#include "imprevo/fight_orders/fight_order_sheet.h"

#include "imprevo/fight_orders/fight_order_format.h"
#include "imprevo/fight_orders/fight_order_sheet_file.h"
#include "imprevo/frame/imprevo_texts.h"
#include "platform/print/pdf_backend.h"
#include "platform/print/recording_backend.h"
#include "tests/imprevo/imprevo_fixture.h"
#include "tests/support/poppler.h"
#include "tests/support/test_files.h"

#include <QDir>

#include <gtest/gtest.h>

#include <iostream>

namespace {

using imprevo::FightOrderSheet;
using imprevo::FightOrderSheetFight;
using imprevo::FightOrderSheetFile;
using imprevo::FightOrderSheetRequest;
using imprevo::ImprevoTexts;
using platform::PageOperation;

// Backend positions are in twips, 1440 to the inch of 25.4 mm, so 1440 twips read as 25.4 mm and
// 165 mm is about 9354 twips.
constexpr double kMmPerTwip = 25.4 / 1440.0;

// Hand-written lines of a mat's file.
const QByteArray kHeading = "              Tapis 1\r\n";
// Builds one fight as the parser expects it: a number line, then the first and the second fighter,
// each ended by CRLF. The default fighter lines put a three-letter country, a twenty-column name
// and the colour in fixed columns, with the draw file at the end.
QByteArray fight(int n, const char* first = "NOR DUPONT Jean         Rd/Rge             5            MS1.TIV",
                 const char* second = "SUD MARTIN Paul         Wh/Bl              7            MS1.TIV")
{
    // The number, with a space on each side, is padded to column 14 before the weight. For 12, "
    // 12 " takes four columns and ten spaces follow, so the trimmed line is "12", eleven spaces,
    // then "-60".
    const QByteArray number = " " + QByteArray::number(n) + " ";
    return number + QByteArray(14 - number.size(), ' ') + "-60\r\n" + first + "\r\n" + second + "\r\n";
}

// A whole mat file: the heading line, then fights numbered 1 to count.
QByteArray fights(int count)
{
    QByteArray bytes = kHeading;
    for (int n = 1; n <= count; ++n)
        bytes += fight(n);
    return bytes;
}

// The cases show that the heading and the number line lose their outer spaces while fighter lines
// keep theirs, that CR is optional, and that an unfinished last fight goes to partial rather than
// to fights. An empty file must equal a default-built one.
TEST(FightOrderSheetFile, ReadsThreeWholeLinesAFight)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        FightOrderSheetFile expected;
    };
    const Case cases[] = {
        {"a mat's file", kHeading + fight(12),
         {false,
          "Tapis 1",
          {{"12           -60", "NOR DUPONT Jean         Rd/Rge             5            MS1.TIV",
            "SUD MARTIN Paul         Wh/Bl              7            MS1.TIV"}},
          {}}},
        {"a blank code and a comma keep their columns",
         "-60\r\n 4            -60\r\n    12                  Bl/Bleu\r\nIDF DUPONT, Jean        Wh/Bl\r\n",
         {false, "-60", {{"4            -60", "    12                  Bl/Bleu", "IDF DUPONT, Jean        Wh/Bl"}}, {}}},
        {"line feeds alone, no end on the last line", "  Tapis 2\n 1  -60\nA\nB",
         {false, "Tapis 2", {{"1  -60", "A", "B"}}, {}}},
        {"the empty first line of FPL1.txt", "\r\n-60\r\nA\r\nB\r\n", {false, "", {{"-60", "A", "B"}}, {}}},
        {"a file ending inside a fight", kHeading + fight(1) + " 2            -60\r\nNOR DUPONT Jean\r\n",
         {false,
          "Tapis 1",
          {{"1            -60", "NOR DUPONT Jean         Rd/Rge             5            MS1.TIV",
            "SUD MARTIN Paul         Wh/Bl              7            MS1.TIV"}},
          {"2            -60", "NOR DUPONT Jean"}}},
        {"the heading alone", kHeading, {false, "Tapis 1", {}, {}}},
        {"an empty file", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FightOrderSheetFile file = FightOrderSheetFile::parse(c.bytes);
        EXPECT_EQ(file.empty, c.expected.empty);
        EXPECT_EQ(file.heading, c.expected.heading);
        EXPECT_EQ(file.fights, c.expected.fights);
        EXPECT_EQ(file.partial, c.expected.partial);
        // Writing a parsed file back and parsing it again must give the same file, so bytes()
        // keeps every line that parse reads.
        EXPECT_EQ(FightOrderSheetFile::parse(file.bytes()), file);
    }
}

// The same path is grown by test_files::growSparse past the limit, then set to exactly
// kMaxFileBytes, so both sides of the limit are seen.
TEST(FightOrderSheetFile, AFileLargerThanAnyFightOrderIsRefusedNamingIt)
{
    imprevo_test::ImprevoFolders folders;
    const QString path = QDir(folders.competition()).filePath(QStringLiteral("Tapis 1E.txt"));
    test_files::write(path, kHeading + fight(1));
    // The qint64 keeps the shift from overflowing a 32-bit int: 2 << 30 is 2,147,483,648 bytes.
    test_files::growSparse(path, qint64(2) << 30);

    auto huge = imprevo::readFightOrderSheetFile(path);

    ASSERT_FALSE(huge.ok());
    EXPECT_EQ(huge.error().kind, platform::ErrorKind::Invalid);
    EXPECT_TRUE(huge.error().message.contains(path)) << huge.error().message.toStdString();

    // A file of the largest size still reads.
    test_files::growSparse(path, imprevo::ordre_format::kMaxFileBytes);
    auto largest = imprevo::readFightOrderSheetFile(path);
    ASSERT_TRUE(largest.ok());
    // The bytes added after the one fight do not form a second whole fight.
    EXPECT_EQ(largest.value().fights.size(), 1);
}

// The phase title follows the language; an unknown letter or a letter in
// lower case gives none.
TEST(FightOrderSheetFile, PhaseTitleFromTheLetterBeforeTheExtensionInTheLanguage)
{
    // The letters map to texts of the IMPREVO OrdCBT section, as the cases below show: E to 7403,
    // R to 7404, T to 7405, F to 7406 and B to 7407, each with a French and an English column.
    imprevo_test::ImprevoFolders folders;
    folders.writeLangue({{"IMPREVO", "OrdCBT", 7403, "Eliminatoires", "Eliminations"},
                         {"IMPREVO", "OrdCBT", 7404, "Repéchages", "Repechages"},
                         {"IMPREVO", "OrdCBT", 7405, "Finales Tableaux et Repéchages", "Bracket and repechage finals"},
                         {"IMPREVO", "OrdCBT", 7406, "Finales", "Finals"},
                         {"IMPREVO", "OrdCBT", 7407, "Médailles de Bronze", "Bronze medals"}});
    ImprevoTexts french(folders.system(), ImprevoTexts::kColonneFrancais);
    // The English texts are read from the column after the French one.
    ImprevoTexts english(folders.system(), ImprevoTexts::kColonneFrancais + 1);
    const struct {
        const char* path;
        const char* french;
        const char* english;
    } cases[] = {
        {"/c/Tapis 1E.txt", "Eliminatoires", "Eliminations"},
        {"/c/Tapis 1R.txt", "Repéchages", "Repechages"},
        {"/c/Tapis 1T.txt", "Finales Tableaux et Repéchages", "Bracket and repechage finals"},
        {"/c/Tapis 1B.txt", "Médailles de Bronze", "Bronze medals"},
        {"/c/Tapis 1F.txt", "Finales", "Finals"},
        {"/c/Tapis 1X.txt", "", ""},
        {"/c/Tapis 1r.txt", "", ""},
        {"a", "", ""},
    };
    for (const auto& c : cases) {
        // A letter with no entry, a lower-case letter, or a path without a letter before an
        // extension gives an empty title in both languages.
        EXPECT_EQ(FightOrderSheet::phaseTitle(QString::fromLatin1(c.path), french), QString::fromUtf8(c.french))
            << c.path;
        EXPECT_EQ(FightOrderSheet::phaseTitle(QString::fromLatin1(c.path), english), QString::fromUtf8(c.english))
            << c.path;
    }
}

// One printed text, with the page it fell on and its position converted to millimetres.
struct Printed {
    int page;
    double x;  // millimetres
    double y;
    QString text;
};

// Each test gets its own folders and recording backend; tests that print more than once reset the
// backend, since its operations add up.
class FightOrderSheetTest : public ::testing::Test {
protected:
    // The file name ends in T, so the phase title is the bracket-and-repechage finals text; the
    // mat box defaults to "0", which prints no mat line.
    FightOrderSheetRequest request(const char* numeroTapis = "0") const
    {
        return {QDir(folders.competition()).filePath(QStringLiteral("Tapis 1T.txt")), QStringLiteral("Open de Ligue"),
                QStringLiteral("Dojo Régional, 12 mars 2025"), QString::fromLatin1(numeroTapis),
                QStringLiteral("12 mars 2025")};
    }

    // Prints the parsed bytes with French texts; on success the result holds the number of pages
    // printed.
    platform::Result<int> print(const QByteArray& bytes, const FightOrderSheetRequest& r)
    {
        ImprevoTexts texts(folders.system(), ImprevoTexts::kColonneFrancais);
        platform::PageCanvas canvas(backend);
        FightOrderSheet sheet(texts, r);
        return sheet.print(canvas, FightOrderSheetFile::parse(bytes));
    }

    QList<Printed> texts() const
    {
        QList<Printed> found;
        for (const PageOperation& op : backend.operations()) {
            if (op.kind == PageOperation::Kind::Text)
                found.append({op.page, op.from.x() * kMmPerTwip, op.from.y() * kMmPerTwip, op.text});
        }
        return found;
    }
    int pages() const
    {
        int count = 0;
        for (const PageOperation& op : backend.operations())
            count += op.kind == PageOperation::Kind::Page;
        return count;
    }
    // Returns the first text equal to the whole string, so callers must give the padding the sheet
    // prints.
    std::optional<Printed> find(const QString& text) const
    {
        for (const Printed& p : texts()) {
            if (p.text == text)
                return p;
        }
        return std::nullopt;
    }

    imprevo_test::ImprevoFolders folders;
    platform::RecordingBackend backend;
};

// Ten fights fit a page, so the page count is the fight count divided by ten, rounded up: 21
// fights give 3 pages, the last holding one fight. The count returned and the Page operations
// recorded must agree, and the recording must end with End.
TEST_F(FightOrderSheetTest, TenFightsAPage)
{
    struct Case {
        int fights;
        int pages;
    };
    for (const Case c : {Case{1, 1}, Case{10, 1}, Case{11, 2}, Case{20, 2}, Case{21, 3}}) {
        SCOPED_TRACE(c.fights);
        backend = platform::RecordingBackend();
        auto printed = print(fights(c.fights), request());
        ASSERT_TRUE(printed.ok());
        EXPECT_EQ(printed.value(), c.pages);
        EXPECT_EQ(pages(), c.pages);
        ASSERT_FALSE(backend.operations().isEmpty());
        EXPECT_EQ(backend.operations().last().kind, PageOperation::Kind::End);
        // The last page's rows: the fights left, the others empty.
        int onLastPage = 0;
        for (const Printed& p : texts())
            onLastPage += p.page == c.pages && p.text.endsWith(QLatin1String("-60"));
        EXPECT_EQ(onLastPage, c.fights - 10 * (c.pages - 1));
    }
}

// Eleven fights make two pages, so both page boxes are printed. Fight rows start at 80 mm and are
// 15 mm high; in a row the first fighter is 2 mm down, the number 6 mm and the second fighter 9
// mm, so row 2 gives 97, 101 and 104 mm.
TEST_F(FightOrderSheetTest, TheBoxesOfThePageAndTheFighters)
{
    QByteArray bytes = kHeading + fight(1) + fight(2, "    12                  Rd/Rge", "    13                  Wh/Bl");
    for (int n = 3; n <= 11; ++n)
        bytes += fight(n);
    ASSERT_TRUE(print(bytes, request()).ok());

    // The page box, with its spaces, sits 165 mm across and 48 mm down.
    const auto pageBox = find(QStringLiteral(" N°  1 "));
    ASSERT_TRUE(pageBox);
    EXPECT_NEAR(pageBox->x, 165, 0.01);
    EXPECT_NEAR(pageBox->y, 48, 0.01);
    EXPECT_TRUE(find(QStringLiteral(" N°  2 ")));

    // Fight 2, in the second fight row (95 to 110 mm), a T line with a blank code.
    const auto name = find(QStringLiteral("12                  "));
    ASSERT_TRUE(name);
    EXPECT_NEAR(name->x, 55, 0.01);
    EXPECT_NEAR(name->y, 97, 0.01);
    const auto second = find(QStringLiteral("13                  "));
    ASSERT_TRUE(second);
    EXPECT_NEAR(second->x, 55, 0.01);
    EXPECT_NEAR(second->y, 104, 0.01);
    const auto number = find(QStringLiteral("2            -60"));
    ASSERT_TRUE(number);
    EXPECT_NEAR(number->x, 6, 0.01);
    EXPECT_NEAR(number->y, 101, 0.01);

    // Fight 1, in the first fight row (80 to 95 mm): name, colour and country of each fighter.
    for (const auto& [text, x, y] : {std::tuple{"DUPONT Jean         ", 55.0, 82.0}, std::tuple{"Rd/Rge ", 38.0, 82.0},
                                     std::tuple{"NOR", 115.0, 82.0}, std::tuple{"MARTIN Paul         ", 55.0, 89.0},
                                     std::tuple{"Wh/Bl  ", 38.0, 89.0}, std::tuple{"SUD", 115.0, 89.0}}) {
        SCOPED_TRACE(text);
        const auto p = find(QString::fromLatin1(text));
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->x, x, 0.01);
        EXPECT_NEAR(p->y, y, 0.01);
    }
    // The heading's mat, the phase title taken from the T of the request's file, and the request's
    // date are all printed.
    EXPECT_TRUE(find(QStringLiteral("Mat/Tapis 1")));
    EXPECT_TRUE(find(QStringLiteral("Finales Tableaux et Repéchages")));
    EXPECT_TRUE(find(QStringLiteral("Date 12 mars 2025")));
}

// For any box text except exactly "0", "Tapis N° " followed by the box is printed at the left
// edge: an empty box prints the bare words and "00" prints as typed.
TEST_F(FightOrderSheetTest, TheMatLineUnlessTheBoxHoldsZero)
{
    struct Case {
        const char* box;
        const char* line;  // nothing when none
    };
    for (const Case c : {Case{"0", nullptr}, Case{"3", "Tapis N° 3"}, Case{"", "Tapis N° "}, Case{"00", "Tapis N° 00"}}) {
        SCOPED_TRACE(c.box);
        backend = platform::RecordingBackend();
        ASSERT_TRUE(print(fights(1), request(c.box)).ok());
        bool found = false;
        for (const Printed& p : texts()) {
            if (p.text.startsWith(QStringLiteral("Tapis N°"))) {
                found = true;
                EXPECT_EQ(p.text, QString::fromUtf8(c.line));
                EXPECT_NEAR(p.x, 0, 0.01);
            }
        }
        EXPECT_EQ(found, c.line != nullptr);
    }
}

// A number line without its two fighters is only a partial fight; with no whole fight, print
// returns 0 pages and nothing reaches the backend.
TEST_F(FightOrderSheetTest, NoWholeFightNoDocument)
{
    auto printed = print(kHeading + " 1            -60\r\n", request());
    ASSERT_TRUE(printed.ok());
    EXPECT_EQ(printed.value(), 0);
    EXPECT_TRUE(backend.operations().isEmpty());
}

// Passes without checking where the poppler tools are missing. Twelve fights give two pages, and
// the mat box "2" adds "Tapis N° 2".
TEST_F(FightOrderSheetTest, SavedAsPdfTheSheetReadsAsPrinted)
{
    if (!test_poppler::installed())
        return;
    QByteArray bytes = kHeading + fight(1);
    bytes += fight(2, "IDF BERNARD Luc         Rd/Rge             2            MS1.TIV",
                   ".                       Wh/Bl              6            MS1.TIV");
    for (int n = 3; n <= 12; ++n)
        bytes += fight(n);
    const QString pdf = QDir(folders.competition()).filePath(QStringLiteral("ordre.pdf"));
    {
        // The block ends the backend, canvas and sheet before pdftotext reads the file.
        platform::PdfBackend pdfBackend(pdf, QStringLiteral("Ordre"));
        ImprevoTexts texts(folders.system(), ImprevoTexts::kColonneFrancais);
        platform::PageCanvas canvas(pdfBackend);
        FightOrderSheet sheet(texts, request("2"));
        auto printed = sheet.print(canvas, FightOrderSheetFile::parse(bytes));
        ASSERT_TRUE(printed.ok()) << printed.error().message.toStdString();
        EXPECT_EQ(printed.value(), 2);
    }
    // -layout keeps the printed columns in the extracted text; "-" sends it to standard output.
    const auto out = test_poppler::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(out);
    const QString text = QString::fromUtf8(*out);
    for (const char* expected : {"ORDRE DES COMBATS", "FIGHTS' ORDER", "Open de Ligue", "DUPONT Jean", "MARTIN Paul",
                                 "BERNARD Luc", "Tapis N° 2", "Arbitre N°", "Signature de l'Officiel"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // Set JUDO_KEEP_SHEETS to keep the page images for a look.
    if (qEnvironmentVariableIsSet("JUDO_KEEP_SHEETS")) {
        // pdftoppm writes one PNG per page at 80 dots per inch, named from this prefix with the
        // page number added.
        const QString kept = QDir(qEnvironmentVariable("JUDO_KEEP_SHEETS")).filePath(QStringLiteral("ordre"));
        test_poppler::run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), pdf, kept});
        std::cout << "pages kept as " << kept.toStdString() << "-N.png" << std::endl;
    }
}

}  // namespace
