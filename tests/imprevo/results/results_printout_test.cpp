/*
 * Runs the results printout against a recording back-end and checks, in centimetres, where each
 * text and frame lands. The fixture writes a two-day competition and fills a print request. A test
 * first calls load(), which builds the results from the draw files, and then print(), which
 * renders them onto a fresh recording back-end. texts(), frames(), column() and find() then read
 * back what that back-end recorded. The expected positions are derived from lineHeight() and the
 * fixed column x of 5 and 11 cm.
 */
#include "imprevo/results/results_printout.h"

#include "common/resultat_database.h"
#include "platform/database.h"
#include "platform/print/pdf_backend.h"
#include "platform/print/recording_backend.h"
#include "tests/imprevo/imprevo_fixture.h"
#include "tests/imprevo/results/competition_draws.h"
#include "tests/support/poppler.h"
#include "tests/tableau/pools/pool_fixture.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cmath>
#include <optional>

namespace {

using imprevo::CompetitionResults;
using imprevo::ResultsPrintout;
using imprevo::ResultsPrintRequest;
using platform::PageOperation;
using result_draws::person;

// 1440 twips to the inch over 2.54 cm to the inch, about 566.93 twips per centimetre; every
// recorded coordinate is divided by this.
constexpr double kTwipsPerCentimetre = 1440.0 / 2.54;
// The recording back-end's text line: 1.2 em.
double lineHeight(double points)
{
    // One point is 20 twips, so 1.2 em is points × 24 twips; for example lineHeight(10) = 240 /
    // 566.93 ≈ 0.4233 cm and lineHeight(20) ≈ 0.8467 cm.
    return points * 24 / kTwipsPerCentimetre;
}

// One recorded text draw, with its position already turned from twips into centimetres.
struct Text {
    int page;
    double x;  // centimetres
    double y;
    QString text;
    double size;
    bool bold;
};

// One recorded box, its corners in centimetres; from is the top left and to the bottom right.
struct Frame {
    int page;
    double left, top, right, bottom;  // centimetres
};

bool near(double a, double b)
{
    // A tolerance of 0.005 cm absorbs the rounding that comes from converting twips and summing
    // line heights.
    return std::abs(a - b) < 0.005;
}

class ResultsPrintoutTest : public ::testing::Test {
protected:
    // Every test starts from the two-day competition on disk. Titles and headings are set here so
    // that tests can find them by exact text; the title's surrounding spaces let the printout's
    // trimming be checked.
    ResultsPrintoutTest()
    {
        competition_draws::writeCompetition(folders.competition());
        request.jours = competition_draws::kTwoDays;
        request.titre = QStringLiteral("  OPEN DE PARIS ");
        request.lieu = QStringLiteral("Paris, 14 mars 2025");
        request.workingFolder = folders.competition();
        request.systemFolder = folders.system();
        request.feminines = QStringLiteral("Féminines/Women");
        request.masculins = QStringLiteral("Masculins/Men");
        request.ensemble = QStringLiteral("Ensemble/All");
        request.resultsTitle = QStringLiteral("Results");
        request.medalsTitle = QStringLiteral("Medal table");
    }

    // Builds resultat.mdb as the window's loading does.
    void load()
    {
        // The printout reads what this load leaves in the working folder. Problems are reported as
        // non-fatal failures so that the rest of a test still runs and shows its own mismatches.
        const CompetitionResults::Outcome outcome = CompetitionResults::load(
            {request.jours, request.masters, request.workingFolder, request.systemFolder}, QDate(2025, 3, 14));
        for (const platform::Error& problem : outcome.problems)
            ADD_FAILURE() << problem.message.toStdString();
    }

    QList<platform::Error> print()
    {
        // The back-end is rebuilt on every call, so earlier operations are dropped and a printable
        // size changed before the call (as the page-break test does) takes effect.
        backend = platform::RecordingBackend(printable);
        platform::PageCanvas canvas(backend);
        return ResultsPrintout::print(canvas, request);
    }

    QList<Text> texts() const
    {
        // Only text operations are kept, in recording order; find() and column() rely on this
        // order to mean top to bottom.
        QList<Text> found;
        for (const PageOperation& op : backend.operations()) {
            if (op.kind == PageOperation::Kind::Text)
                found.append({op.page, op.from.x() / kTwipsPerCentimetre, op.from.y() / kTwipsPerCentimetre, op.text,
                              op.font.size, op.font.bold});
        }
        return found;
    }

    QList<Frame> frames() const
    {
        // Only box operations are kept, so frames() counts the medal-table frames alone.
        QList<Frame> found;
        for (const PageOperation& op : backend.operations()) {
            if (op.kind == PageOperation::Kind::Box)
                found.append({op.page, op.from.x() / kTwipsPerCentimetre, op.from.y() / kTwipsPerCentimetre,
                              op.to.x() / kTwipsPerCentimetre, op.to.y() / kTwipsPerCentimetre});
        }
        return found;
    }

    std::optional<Text> find(const QString& text) const
    {
        // Returns the first draw of that exact text, so a text drawn on several pages gives its
        // first occurrence.
        for (const Text& t : texts()) {
            if (t.text == text)
                return t;
        }
        return std::nullopt;
    }

    // The texts printed at x on page 1, top to bottom.
    QStringList column(double x) const
    {
        // Only page 1 is read, and x must be within near()'s tolerance, so blocks that move to
        // page 2 are left out.
        QStringList lines;
        for (const Text& t : texts()) {
            if (t.page == 1 && near(t.x, x))
                lines << t.text;
        }
        return lines;
    }

    int pages() const
    {
        // Returns 0 when nothing was recorded, since pages are numbered from 1.
        int last = 0;
        for (const PageOperation& op : backend.operations())
            last = std::max(last, op.page);
        return last;
    }

    imprevo_test::ImprevoFolders folders;
    ResultsPrintRequest request;
    // A4 by default; the page-break test lowers the height before printing.
    QSizeF printable{platform::RecordingBackend::kA4WidthTwips, platform::RecordingBackend::kA4HeightTwips};
    platform::RecordingBackend backend;
};

// The dashed line that closes each bracket block, 26 characters.
const QString kDashes = QStringLiteral("--------------------------");

TEST_F(ResultsPrintoutTest, SundayPrintsAtFiveSaturdayAtElevenInBlocksWithTheirDashedLine)
{
    // Load first so that the draw files become the results the printout reads.
    load();
    EXPECT_TRUE(print().isEmpty());

    // Sunday's column at 5 cm: its day, its heading, eight places with both thirds and both fifths
    // and sevenths, then the dashed line.
    EXPECT_EQ(column(5), (QStringList{"Dimanche", "       Seniors masculins -62 kg", "1 - NOR PETIT Paul          ",
                                      "2 - IDF QUERE Quentin       ", "3 - SUD SIMON Samuel        ",
                                      "3 - IDF ROUX Romain         ", "5 - NOR THOMAS Theo         ",
                                      "5 - EST WEBER Willy         ", "7 - EST UNGER Ugo           ",
                                      "7 - SUD VIDAL Victor        ", kDashes}));
    const QStringList saturday = column(11);
    // The day's name, one finished class of ten lines (heading, eight places, dashes), and then
    // the unfought class's two lines.
    ASSERT_EQ(saturday.size(), 1 + 10 + 2);
    EXPECT_EQ(saturday[0], QStringLiteral("Samedi"));
    EXPECT_EQ(saturday[1], QStringLiteral("       Seniors féminines -48 kg"));
    EXPECT_EQ(saturday[10], kDashes);
    // Nothing fought yet: its heading and what it lacks.
    EXPECT_EQ(saturday.mid(11), (QStringList{"       Seniors féminines -49 kg",
                                             "  Tableau, finale et combats pour la 3e place pas encore combattus"}));

    // The page's title with the competition's, trimmed, then the columns
    // under it, each headed by its day in bold: Sunday's directly,
    // Saturday's 0.5 lower.
    const auto title = find(QStringLiteral("Results - OPEN DE PARIS"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->page, 1);
    EXPECT_TRUE(near(title->x, 0) && near(title->y, 0.5));
    EXPECT_EQ(title->size, 20);
    // Title at 0.5 cm plus a 20-point line and a 16-point line for the place line: 0.5 + 0.8467 +
    // 0.6773 ≈ 2.024 cm.
    const double titleEnd = 0.5 + lineHeight(20) + lineHeight(16);
    const auto sundayDay = find(QStringLiteral("Dimanche"));
    const auto saturdayDay = find(QStringLiteral("Samedi"));
    ASSERT_TRUE(sundayDay && saturdayDay);
    EXPECT_TRUE(near(sundayDay->y, titleEnd)) << sundayDay->y;
    EXPECT_TRUE(near(saturdayDay->y, titleEnd + 0.5)) << saturdayDay->y;
    EXPECT_EQ(sundayDay->size, 10);
    EXPECT_TRUE(sundayDay->bold && saturdayDay->bold);
    const auto sunday = find(QStringLiteral("       Seniors masculins -62 kg"));
    const auto saturdayFirst = find(QStringLiteral("       Seniors féminines -48 kg"));
    ASSERT_TRUE(sunday && saturdayFirst);
    // The first heading sits one 10-point line below its day name: 2.024 + 0.4233 ≈ 2.447 cm.
    EXPECT_TRUE(near(sunday->y, titleEnd + lineHeight(10))) << sunday->y;
    EXPECT_TRUE(near(saturdayFirst->y, titleEnd + 0.5 + lineHeight(10))) << saturdayFirst->y;
    EXPECT_EQ(sunday->size, 8);
    EXPECT_FALSE(sunday->bold);
    // Page 1 holds the results and page 2 the medal tables.
    EXPECT_EQ(pages(), 2);
}

TEST_F(ResultsPrintoutTest, ClassesWithoutPlacesPrintTheirLabelAndWhyAndATeamClassItsOwnLabel)
{
    // FJ2 is a team class with a finished draw; MS2 is a four-fighter pool with no bouts fought;
    // MS5 has no draw file at all.
    result_draws::doubleRepechage().writeTo(QDir(folders.competition()).filePath(QStringLiteral("FJ2.TIV")));
    pool_test::writePoolDatabase(QDir(folders.competition()).filePath(QStringLiteral("MS2.mdb")),
                                 pool_test::pool(QStringLiteral("1"), 4));
    // Emptying the days leaves only these three classes, in the first three slots, which are
    // Saturday's.
    request.jours = {};
    request.jours[0] = QStringLiteral("MS2");
    request.jours[1] = QStringLiteral("MS5");
    request.jours[2] = QStringLiteral("FJ2");
    // This wording replaces the printout's own, so the expected line is known exactly.
    request.texts.skip.poolUnfought = QStringLiteral("One pool, bouts not fought yet:");
    load();
    print();
    const QStringList saturday = column(11);
    ASSERT_GE(saturday.size(), 8);
    // The bouts not fought, five a line to stay in the column.
    EXPECT_EQ(saturday.mid(0, 8),
              (QStringList{"Samedi", "       Seniors masculins -61 kg", "  One pool, bouts not fought yet:",
                           "  1x2, 3x4, 1x3, 2x4, 1x4", "  2x3", "       Seniors masculins -64 kg",
                           "  Pas de fichier de tirage", "       Juniors féminines EQU"}));
}

// A class of one pool fought to its end prints its ranks, then the dashed
// line every bracket class prints after its places.
TEST_F(ResultsPrintoutTest, APoolClassPrintsItsDashedLineAfterItsPlaces)
{
    // Ranks 1 to 3 with every bout fought make the pool finished.
    QList<pool_test::Fighter> three = pool_test::pool(QStringLiteral("1"), 3, QStringLiteral("POOL "));
    for (int k = 0; k < 3; ++k)
        three[k].classement = QString::number(k + 1);
    pool_test::writePoolDatabase(QDir(folders.competition()).filePath(QStringLiteral("MS2.mdb")), three,
                                 pool_test::foughtBouts(QStringLiteral("1"), 3));
    request.jours = {};
    request.jours[0] = QStringLiteral("MS2");
    load();
    print();
    EXPECT_EQ(column(11), (QStringList{"Samedi", "       Seniors masculins -61 kg", "1 - IDF POOL A              ",
                                       "2 - IDF POOL B              ", "3 - IDF POOL C              ", kDashes}));
}

TEST_F(ResultsPrintoutTest, MastersPrintsFourLinesAndNoDashedLine)
{
    result_draws::Draw masters = competition_draws::men();
    // Slot 199 carries the single third place that a masters class prints.
    masters.set(199, person(QStringLiteral("MASTERS Third"), QStringLiteral("EST")));
    masters.writeTo(QDir(folders.competition()).filePath(QStringLiteral("MS3.TIV")));
    request.masters = true;
    load();
    print();
    EXPECT_EQ(column(5), (QStringList{"Dimanche", "       Seniors masculins -62 kg", "1 - NOR PETIT Paul          ",
                                      "2 - IDF QUERE Quentin       ", "3 - EST MASTERS Third       "}));
    // The masters option suppresses the dashed line on Saturday's column as well.
    EXPECT_FALSE(column(11).contains(kDashes));
}

TEST_F(ResultsPrintoutTest, MedalTablesAreFramedFromTheirTopToTheirLastLine)
{
    load();
    print();
    const auto heading = find(QStringLiteral("Féminines/Women"));
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->page, 2);
    // On the medal page, women are at 8 cm, men at 14 cm and the overall table at 1 cm.
    EXPECT_TRUE(near(heading->x, 8));
    const auto men = find(QStringLiteral("Masculins/Men"));
    ASSERT_TRUE(men);
    EXPECT_TRUE(near(men->x, 14));
    const auto overall = find(QStringLiteral("Ensemble/All"));
    ASSERT_TRUE(overall);
    EXPECT_TRUE(near(overall->x, 1));
    QList<double> heads;
    for (const Text& t : texts()) {
        if (t.text == QLatin1String(ResultsPrintout::kMedalHeads))
            heads << t.x;
    }
    ASSERT_EQ(heads.size(), 3);
    // Each table's column heads are drawn 2 cm right of its heading.
    EXPECT_TRUE(near(heads[0], 3) && near(heads[1], 10) && near(heads[2], 16));

    // Title at (1, 1) and its place line at x 0, then a blank line of 20 points.
    const auto title = find(QStringLiteral("Medal table - OPEN DE PARIS"));
    const auto place = find(QStringLiteral("Paris, 14 mars 2025"));
    ASSERT_TRUE(title && place);
    QList<Text> medalTitles;
    for (const Text& t : texts()) {
        if (t.page == 2 && t.size == 20)
            medalTitles << t;
    }
    ASSERT_EQ(medalTitles.size(), 2);
    EXPECT_TRUE(near(medalTitles[0].x, 1) && near(medalTitles[0].y, 1));
    EXPECT_TRUE(near(medalTitles[1].x, 0) && near(medalTitles[1].y, 1 + lineHeight(20)));
    // Title, place line and a blank 20-point line: 1 + 3 × 0.8467 ≈ 3.540 cm, the top of every
    // frame.
    const double top = 1 + 3 * lineHeight(20);
    const double line = lineHeight(10);

    const QList<Frame> boxes = frames();
    ASSERT_EQ(boxes.size(), 3);
    struct Expected {
        double left, right;
        int lines;  // blank lines, heading and heads, rows
    };
    // A frame spans one blank line, the heading, the heads and one line per club; the women and
    // overall tables have four clubs, men three. Example bottom: 3.540 + 7 × 0.4233 ≈ 6.503 cm.
    const Expected expected[] = {{0.7, 6.5, 1 + 2 + 4}, {7.7, 13.5, 1 + 2 + 4}, {13.7, 19.5, 1 + 2 + 3}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(boxes[k].page, 2);
        EXPECT_TRUE(near(boxes[k].left, expected[k].left)) << k;
        EXPECT_TRUE(near(boxes[k].right, expected[k].right)) << k;
        EXPECT_TRUE(near(boxes[k].top, top)) << k << " " << boxes[k].top;
        EXPECT_TRUE(near(boxes[k].bottom, top + expected[k].lines * line)) << k << " " << boxes[k].bottom;
    }

    // Overall, first row: IDF with 3 medals, one of each, at x 1, 3, 4, 5 and 6.
    QList<Text> firstRow;
    for (const Text& t : texts()) {
        // Three lines below the top is the first club row; x < 7 keeps only the overall table.
        if (t.page == 2 && near(t.y, top + 3 * line) && t.x < 7)
            firstRow << t;
    }
    ASSERT_EQ(firstRow.size(), 5);
    const struct {
        double x;
        const char* text;
    } cells[] = {{1, "IDF"}, {3, " 1 "}, {4, " 1 "}, {5, " 1 "}, {6, " 3 "}};
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(near(firstRow[k].x, cells[k].x)) << k;
        EXPECT_EQ(firstRow[k].text, QLatin1String(cells[k].text)) << k;
    }
}

TEST_F(ResultsPrintoutTest, ANullCountPrintsAsOneBlank)
{
    load();
    print();
    // Women's first row is IDF: one gold, no silver, no bronze.
    const double row = 1 + 3 * lineHeight(20) + 3 * lineHeight(10);
    QStringList cells;
    for (const Text& t : texts()) {
        if (t.page == 2 && near(t.y, row) && t.x > 7.5 && t.x < 13.5)
            cells << t.text;
    }
    // Counts of zero print as a single space, while the other counts are padded with one space on
    // each side.
    EXPECT_EQ(cells, (QStringList{"IDF", " 1 ", " ", " ", " 1 "}));
}

TEST_F(ResultsPrintoutTest, TheMedalPageCountsThePlacesPrintedWhateverResultatMdbHolds)
{
    load();
    // Since the window loaded, another program rewrote resultat.mdb with its
    // own tables, counted by club...
    const QList<common::ResultatDatabase::Column> columns = {
        {"pds", 1}, {"place", 1}, {"nom", 20}, {"code", 15}, {"sexe", 1}};
    // Rows keyed by club name; if the medal page read these, "JUDO CLUB" would appear in the
    // output.
    const QList<QVariantList> rows = {{"3", "1", "X", "JUDO CLUB NORD", "M"}, {"3", "2", "Y", "JUDO CLUB NORD", "M"}};
    ASSERT_TRUE(common::ResultatDatabase::build(folders.competition(), columns, rows).ok());
    // ...and MS3's second bronze fight was corrected: WEBER won it, not ROUX.
    result_draws::Draw men = competition_draws::men();
    // Slot 192 takes 176's record, so the second bronze goes to WEBER's club instead of ROUX's.
    men.set(192, men.at(176));
    men.writeTo(QDir(folders.competition()).filePath(QStringLiteral("MS3.TIV")));

    EXPECT_TRUE(print().isEmpty());
    for (const Text& t : texts())
        EXPECT_FALSE(t.text.contains(QStringLiteral("JUDO CLUB"))) << t.text.toStdString();
    // Men, as the results page now prints them: NOR gold, IDF silver, EST and SUD bronze.
    const double row = 1 + 3 * lineHeight(20) + 3 * lineHeight(10);
    QStringList men3;
    for (const Text& t : texts()) {
        // Rows from the first men's row downward, x > 13.6 keeping only the men's table; the 0.001
        // margin keeps the first row despite rounding.
        if (t.page == 2 && t.x > 13.6 && t.y >= row - 0.001)
            men3 << t.text;
    }
    EXPECT_EQ(men3, (QStringList{"NOR", " 1 ", " ", " ", " 1 ", "IDF", " ", " 1 ", " ", " 1 ", "EST", " ", " ", " 1 ",
                                 " 1 ", "SUD", " ", " ", " 1 ", " 1 "}));

    // Without any resultat.mdb the medal page is whole all the same.
    QFile::remove(QDir(folders.competition()).filePath(QStringLiteral("resultat.mdb")));
    // The medal page is built from the places being printed, so deleting resultat.mdb leaves it
    // whole and printing does not recreate the file.
    EXPECT_TRUE(print().isEmpty());
    EXPECT_TRUE(find(QStringLiteral("Ensemble/All")));
    EXPECT_FALSE(QFile::exists(QDir(folders.competition()).filePath(QStringLiteral("resultat.mdb"))));
}

TEST_F(ResultsPrintoutTest, AColumnPastTheFootGoesOnAtTheTopOfTheNextPageInItsOwnColumn)
{
    // Sunday's eight boxes hold MS3 each; Saturday keeps its two short blocks.
    for (int k = 8; k < 16; ++k)
        request.jours[k] = QStringLiteral("MS3");
    // Sunday now has eight copies of MS3's ten-line block.
    load();
    // A page of 40 lines of 8 points: three blocks of ten under the title, then the next page.
    printable.setHeight(40 * 8 * 24);
    EXPECT_TRUE(print().isEmpty());

    QList<Text> labels;
    for (const Text& t : texts()) {
        if (t.text == QStringLiteral("       Seniors masculins -62 kg"))
            labels << t;
    }
    ASSERT_EQ(labels.size(), 8);
    int onFirst = 0;
    for (const Text& t : labels) {
        EXPECT_TRUE(near(t.x, 5));
        onFirst += t.page == 1 ? 1 : 0;
    }
    EXPECT_GE(onFirst, 2);
    // At least two blocks stay on page 1 and at least one moves on, so onFirst indexes the first
    // block on the next page.
    EXPECT_LT(onFirst, 8);
    // The first block of the next page starts at its top, and no block is cut.
    const Text& next = labels[onFirst];
    EXPECT_EQ(next.page, 2);
    // A continued column restarts at 0.5 cm, the results title's height, with no title of its own.
    EXPECT_TRUE(near(next.y, 0.5));
    for (const Text& t : texts())
        EXPECT_LE(t.y, printable.height() / kTwipsPerCentimetre + 1e-9) << t.text.toStdString();
    // Saturday stays on page 1; the medal page follows the last results page.
    EXPECT_EQ(find(QStringLiteral("       Seniors féminines -48 kg"))->page, 1);
    // The medal tables follow the last results page.
    EXPECT_EQ(find(QStringLiteral("Féminines/Women"))->page, pages());
    EXPECT_GT(pages(), 2);
}

TEST_F(ResultsPrintoutTest, APrinterFailureIsReturnedAndTheDocumentEnds)
{
    load();
    // A default back-end suffices here because only the failure matters, not the positions.
    backend = platform::RecordingBackend();
    // Only the next draw fails, so the error is reported once and print() still returns with it.
    backend.failNextDraw(QStringLiteral("printer off line"));
    platform::PageCanvas canvas(backend);
    const QList<platform::Error> problems = ResultsPrintout::print(canvas, request);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].message.contains(QStringLiteral("printer off line")));
}

TEST_F(ResultsPrintoutTest, SavedAsPdfTheTitleNamesAndHeadingsRead)
{
    if (!test_poppler::installed())
        return;
    load();
    const QString pdf = QDir(folders.competition()).filePath(QStringLiteral("Resultats.pdf"));
    {
        platform::PdfBackend pdfBackend(pdf, QStringLiteral("Resultats"));
        platform::PageCanvas canvas(pdfBackend);
        // The inner block ends the back-end's lifetime before pdftotext reads the file.
        EXPECT_TRUE(ResultsPrintout::print(canvas, request).isEmpty());
    }
    const auto text = test_poppler::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text);
    const QString pages = QString::fromUtf8(*text);
    // pdftotext separates pages with form feeds, so parts[0] is the results page and parts[1] the
    // medal page.
    const QStringList parts = pages.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(parts.size(), 2) << pages.toStdString();
    for (const char* expected : {"OPEN DE PARIS", "Dimanche", "Samedi", "PETIT Paul", "ALPHA Anne",
                                 "Seniors masculins -62 kg", "--------------------------"})
        EXPECT_TRUE(parts[0].contains(QString::fromUtf8(expected))) << expected << "\n" << pages.toStdString();
    // O/G is taken as part of the medal heads that only the medal page prints.
    for (const char* expected : {"OPEN DE PARIS", "Féminines/Women", "Masculins/Men", "O/G", "IDF"})
        EXPECT_TRUE(parts[1].contains(QString::fromUtf8(expected))) << expected << "\n" << pages.toStdString();
}

}  // namespace
