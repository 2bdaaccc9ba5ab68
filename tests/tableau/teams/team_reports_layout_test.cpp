// The three team reports as a reader sees them: no text runs into another
// and none leaves the page, with team names, fighters' names and clubs as
// long as their fields, on the recording back-end and in the PDF's fonts.

#include "tableau/teams/team_database.h"
#include "tableau/teams/team_reports.h"

#include "platform/database.h"
#include "platform/print/page_canvas.h"
#include "platform/print/pdf_backend.h"
#include "platform/print/recording_backend.h"
#include "platform/print/report_registry.h"
#include "tests/support/poppler.h"
#include "tests/support/sheet_layout.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using tableau::TeamReports;
namespace eq = tableau::Base_Equipe;

namespace {

// Capitals of the widest letters, as long as the field.
QString widest(const QString& start, int width, int n)
{
    // Appends n to start, then pads with 'W' to exactly width characters, cutting anything longer
    // because the last argument is true. For example, widest("MONTGOMERY ", 20, 3) gives
    // "MONTGOMERY 3" plus eight W. widest("DOJO CHAMBERIEN ", 15, 1) is 17 characters before the
    // cut, so it comes back as "DOJO CHAMBERIEN" with the number dropped.
    return (start + QString::number(n)).leftJustified(width, QLatin1Char('W'), true);
}

// Fills a fresh team database with bout rows and fighter rows whose text fields are as wide as the
// fixture makes them. It then registers the team reports, so that each test only has to run a
// report by name.
class TeamReportsLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The database file is created inside this folder, so a failed folder must stop SetUp
        // before anything is written.
        ASSERT_TRUE(dir.isValid());
        // Opens the team database of class "MS8" in the temporary folder. Only its path outlives
        // SetUp; each report reopens the file through the settings.
        auto db = eq::open(dir.path(), QStringLiteral("MS8"), true);
        ASSERT_TRUE(db.ok()) << db.error().message.toStdString();
        path = db.value().path();
        // Two encounters of seven bouts, the second's last with its left
        // fighter alone, then the first one's deciding bout.
        for (int e = 1; e <= 2; ++e) {
            // Only the first encounter reaches b == 8, and that row is marked "D" in Vict1. The
            // second encounter stops at seven bouts.
            for (int b = 1; b <= (e == 1 ? 8 : 7); ++b) {
                // The lone bout leaves the right fighter's name and weight empty and puts " " in
                // score2.
                const bool alone = e == 2 && b == 7;
                // The last bound value right-aligns e in four characters, so the first encounter's
                // Reference is "   1" and the second's is "   2".
                const platform::Status added = db.value().exec(
                    QStringLiteral("INSERT INTO %1 (Eq1, Pds1, Nom1, score1, Vict1, Pts1, Eq2, Pds2, Nom2, score2, "
                                   "Vict2, Pts2, Reference) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                        .arg(QLatin1String(eq::kBoutTable)),
                    {widest(QStringLiteral("DOJO CHAMBERIEN "), 20, e), QStringLiteral("-100"),
                     widest(QStringLiteral("MONTGOMERY "), 20, b), alone ? QStringLiteral("0000 ") : QStringLiteral("1001H"),
                     b == 8 ? QStringLiteral("D") : QStringLiteral("1"), QStringLiteral("100"),
                     widest(QStringLiteral("JUDO CLUB DE "), 20, e), alone ? QString() : QStringLiteral("+100"),
                     alone ? QString() : widest(QStringLiteral("WAWRZYNIAK "), 20, b),
                     alone ? QStringLiteral(" ") : QStringLiteral("0100H"), QStringLiteral("0"), QStringLiteral("100"),
                     QStringLiteral("%1").arg(e, 4)});
                // A fatal failure in SetUp keeps the test body from running on a half-filled
                // database.
                ASSERT_TRUE(added.ok()) << added.error().message.toStdString();
            }
        }
        // Seven fighters of one club, each with every slot fought.
        QStringList names{QStringLiteral("PDS"), QStringLiteral("NPoids"), QStringLiteral("Nom"),
                          QStringLiteral("Club")};
        // Reassigned for each fighter, so each INSERT binds only that fighter's values.
        QVariantList values;
        // The four fixed columns come first, then four columns per slot. That gives 4 + 4 *
        // kSlotCount names, in the same order as the values appended for each fighter below.
        for (int k = 1; k <= eq::kSlotCount; ++k) {
            names << eq::slotColumn(eq::SlotField::EquipeAdverse, k) << eq::slotColumn(eq::SlotField::Cat, k)
                  << eq::slotColumn(eq::SlotField::Score, k) << eq::slotColumn(eq::SlotField::Victoire, k);
        }
        // The seven fighters get PDS "1" to "7" and all share one club.
        for (int f = 1; f <= 7; ++f) {
            values = {QStringLiteral("%1").arg(f), QStringLiteral("-100"), widest(QStringLiteral("MONTGOMERY "), 20, f),
                      widest(QStringLiteral("DOJO CHAMBERIEN "), 15, 1)};
            for (int k = 1; k <= eq::kSlotCount; ++k)
                values << widest(QStringLiteral("JUDO CLUB "), 15, k) << QStringLiteral("-100") << QStringLiteral("1001H")
                       << 1;
            // One "?" per column, so the statement binds values by position whatever kSlotCount
            // is.
            QStringList marks;
            for (int i = 0; i < names.size(); ++i)
                marks << QStringLiteral("?");
            const platform::Status added = db.value().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                               .arg(QLatin1String(eq::kFighterTable),
                                                                    names.join(QStringLiteral(", ")),
                                                                    marks.join(QStringLiteral(", "))),
                                                           values);
            ASSERT_TRUE(added.ok()) << added.error().message.toStdString();
        }
        // Each test gets its own registry, filled once here.
        TeamReports::addReports(registry);
    }

    // Rebuilt on each call from the stored path, with a long competition title as the heading.
    platform::ReportSettings settings() const
    {
        return TeamReports::wholeSettings(path,
                                          QStringLiteral("Championnat départemental par équipes - Tapis 12 - Seniors"));
    }

    QTemporaryDir dir;
    QString path;
    platform::ReportRegistry registry;
};

TEST_F(TeamReportsLayout, NoTextRunsIntoAnotherOrOffThePage)
{
    // The same check runs on the encounter, table and recap reports, and SCOPED_TRACE names the
    // report that failed.
    for (const QString& report : {TeamReports::kRencontre, TeamReports::kTable, TeamReports::kRecap}) {
        SCOPED_TRACE(report.toStdString());
        platform::RecordingBackend backend;
        platform::PageCanvas canvas(backend);
        // The report draws into the recording backend, whose recorded operations are then checked
        // for overlaps.
        const platform::Status printed = registry.run(report, settings(), canvas);
        ASSERT_TRUE(printed.ok()) << printed.error().message.toStdString();
        EXPECT_TRUE(sheet_layout::recordedTextsApart(backend, report));
    }
}

TEST_F(TeamReportsLayout, InThePdfsFontsNoWordRunsIntoAnother)
{
    // Without poppler the test ends and counts as passed, not skipped.
    if (!test_poppler::installed())
        return;
    test_poppler::keepSheetsWhenAsked(dir);
    for (const QString& report : {TeamReports::kRencontre, TeamReports::kTable, TeamReports::kRecap}) {
        SCOPED_TRACE(report.toStdString());
        const QString pdf = dir.filePath(report + QStringLiteral(".pdf"));
        {
            // The inner block destroys the backend and canvas at its closing brace, before
            // pdfWordsApart opens the file.
            platform::PdfBackend backend(pdf, report);
            platform::PageCanvas canvas(backend);
            const platform::Status printed = registry.run(report, settings(), canvas);
            ASSERT_TRUE(printed.ok()) << printed.error().message.toStdString();
        }
        EXPECT_TRUE(sheet_layout::pdfWordsApart(pdf, report));
    }
}

// The competition's titles, however long, head every report whole, in the
// size that fits the page's width, as the bracket sheet's do.
TEST_F(TeamReportsLayout, TheTitleIsPrintedWholeWithinThePage)
{
    const QString titles = QStringLiteral("Open régional par équipes de la ligue Auvergne-Rhône-Alpes - Seniors "
                                          "19/10/2025 Gymnase Jean Moulin");
    // The caption and the space after it are stripped. "EQU " + titles comes back as titles.
    const QString title = TeamReports::title(QStringLiteral("EQU ") + titles, QStringLiteral("EQU"));
    EXPECT_EQ(title, titles);
    EXPECT_EQ(TeamReports::title(QStringLiteral("Team ") + titles, QStringLiteral("Team")), titles)
        << "a caption of four letters";
    // The shipped texts caption the eighth weight item with a blank.
    EXPECT_EQ(TeamReports::title(QStringLiteral("  ") + titles, QStringLiteral(" ")), titles) << "a blank caption";
    for (const QString& report : {TeamReports::kRencontre, TeamReports::kTable, TeamReports::kRecap}) {
        SCOPED_TRACE(report.toStdString());
        platform::RecordingBackend backend;
        platform::PageCanvas canvas(backend);
        ASSERT_TRUE(registry.run(report, TeamReports::wholeSettings(path, title), canvas).ok());
        // The first text operation the report draws is expected to be the title.
        const QList<platform::PageOperation> texts = sheet_layout::operations(backend, platform::PageOperation::Kind::Text, 1);
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_EQ(texts.first().text, titles);
        const QRectF box = sheet_layout::boxOf(backend, texts.first());
        // The title's box must start at or after the left edge and end within the A4 width, both
        // measured in twips.
        EXPECT_GE(box.left(), 0);
        EXPECT_LE(box.right(), platform::RecordingBackend::kA4WidthTwips) << box.right();
    }
}

// The recap heads each club in the order people read them: an accented
// capital among the clubs of its letter, not after Z.
TEST_F(TeamReportsLayout, TheRecapListsTheClubsInTheOrderPeopleReadThem)
{
    // Listed out of order on purpose. Two of the clubs differ from others only by an accent on the
    // first letter.
    const QStringList clubs{QStringLiteral("ZEN CLUB"), QStringLiteral("ÉTOILE JUDO"), QStringLiteral("ECOLE JUDO"),
                            QStringLiteral("ÉCOLE DU DOJO")};
    {
        // The extra connection closes at the end of the block, before the recap reads the file.
        auto db = platform::Database::open(path, platform::Database::Mode::OpenExisting);
        ASSERT_TRUE(db.ok()) << db.error().message.toStdString();
        for (const QString& club : clubs) {
            const platform::Status added = db.value().exec(
                QStringLiteral("INSERT INTO %1 (PDS, NPoids, Nom, Club) VALUES (?, ?, ?, ?)").arg(QLatin1String(eq::kFighterTable)),
                {QStringLiteral("6"), QStringLiteral("-100"), QStringLiteral("MARTIN Paul"), club});
            ASSERT_TRUE(added.ok()) << added.error().message.toStdString();
        }
    }
    platform::RecordingBackend backend;
    platform::PageCanvas canvas(backend);
    ASSERT_TRUE(registry.run(TeamReports::kRecap, settings(), canvas).ok());
    QStringList headed;
    for (const platform::PageOperation& op : backend.operations()) {
        // Texts are trimmed because the report may draw clubs with padding, and only the four
        // added clubs are kept.
        if (op.kind == platform::PageOperation::Kind::Text && clubs.contains(op.text.trimmed()))
            headed << op.text.trimmed();
    }
    // The accent is ignored when sorting, so "ÉCOLE DU DOJO" comes before "ECOLE JUDO" (D before
    // J), and "ÉTOILE JUDO" comes after both (T after C).
    EXPECT_EQ(headed.join(QLatin1Char('|')).toStdString(), "ÉCOLE DU DOJO|ECOLE JUDO|ÉTOILE JUDO|ZEN CLUB");
}

}  // namespace
