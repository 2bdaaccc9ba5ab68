// The printed pool sheets on the recording back-end: header, pool blocks of
// each size, the order and pages of the pools, the final block of two pools.

#include "tableau/sheets/pool_sheet_printer.h"

#include "data/tools/csv_file.h"
#include "platform/print/pdf_backend.h"
#include "platform/print/recording_backend.h"
#include "tests/support/poppler.h"
#include "tests/support/sheet_layout.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <optional>

using platform::PageOperation;
using tableau::PoolSheetBout;
using tableau::PoolFinalist;
using tableau::PoolMember;
using tableau::PoolSheetInput;
using tableau::PoolSheetPool;

namespace {

constexpr double kTwipsPerMm = 1440 / 25.4;

// Text `number` of the printed sheets' form in the shipped table, in French
// (0) or English (1).
QString shippedSheetText(int number, int language)
{
    const auto records = system_folder::readCsvFile(QStringLiteral(JUDO_SOURCE_DIR "/data/sources/langue.csv"));
    for (const system_folder::CsvRecord& r : records.valueOr({})) {
        if (r.fields.size() >= 5 && r.fields[0] == QLatin1String("TABLEAU")
            && r.fields[1].compare(QLatin1String("TAB1281"), Qt::CaseInsensitive) == 0 && r.fields[2].toInt() == number)
            return r.fields[3 + language];
    }
    ADD_FAILURE() << number << " is no shipped text";
    return {};
}

PoolSheetPool poolOf(const QString& numero, int members)
{
    static const char* const orders[] = {"", "", "", ": 1x2 - 2x3 - 1x3 ", ": 1x2 - 3x4 - 1x3 - 2x4 - 1x4 - 2x3 ",
                                         ": 4x5 - 1x2 - 3x4 - 1x5 - 2x3 - 1x4 - 3x5 - 2x4 - 1x3 - 2x5",
                                         ": 1x2 - 3x4 - 5x6 - 1x4 - 3x6 - 5x2 - 1x3 - 2x6 - 4x5 - 1x6 - 2x4 - 3x5 - 4x6 - 1x5 - 2x3"};
    PoolSheetPool p;
    p.numero = numero;
    for (int i = 1; i <= members; ++i) {
        p.members.append({QStringLiteral("IR%1").arg(i), QStringLiteral("LIGUE%1").arg(i),
                          QStringLiteral("P%1 NAME %2 LONGER").arg(numero.trimmed()).arg(i),
                          QStringLiteral("CLUB %1 OF A LONG NAME").arg(i), QStringLiteral("%1D").arg(i),
                          QString::number(i - 1), QString::number(10 * i), QString::number(i)});
        p.bouts.append(QList<PoolSheetBout>{});
    }
    p.lastPlace = QString::number(members);
    p.fightOrder = members < int(std::size(orders)) ? QString::fromLatin1(orders[members]) : QString();
    return p;
}

PoolSheetInput inputOf(const QList<PoolSheetPool>& pools)
{
    PoolSheetInput input;
    input.titre = common::Fichier_Titre{QStringLiteral("Open"), QStringLiteral("Lyon")};
    input.poidsCategorie = QStringLiteral("-52");
    input.pools = pools;
    return input;
}

struct Job {
    platform::RecordingBackend backend;
    tableau::PrintOutcome outcome;
};

std::unique_ptr<Job> run(const PoolSheetInput& input)
{
    auto job = std::make_unique<Job>();
    platform::PageCanvas canvas(job->backend);
    job->outcome = tableau::PoolSheetPrinter(canvas, input).print();
    return job;
}

struct Text {
    int page;
    double x, y;  // mm
    double size;
    bool italic;
};

std::optional<Text> find(const Job& job, const QString& text)
{
    for (const PageOperation& op : job.backend.operations()) {
        if (op.kind == PageOperation::Kind::Text && op.text == text)
            return Text{op.page, op.from.x() / kTwipsPerMm, op.from.y() / kTwipsPerMm, op.font.size, op.font.italic};
    }
    return std::nullopt;
}

QList<std::pair<QPointF, QPointF>> shapes(const Job& job, PageOperation::Kind kind, bool filled = false)
{
    QList<std::pair<QPointF, QPointF>> out;
    for (const PageOperation& op : job.backend.operations()) {
        if (op.kind == kind && (kind != PageOperation::Kind::Box || op.background.has_value() == filled))
            out.append({op.from / kTwipsPerMm, op.to / kTwipsPerMm});
    }
    return out;
}

// Line heights of the recording back-end: 1.2 em.
double lineMm(double size)
{
    return size * 24 / kTwipsPerMm;
}

bool nearlyEqual(double a, double b)
{
    return std::abs(a - b) < 0.01;
}

}  // namespace

TEST(PoolSheetHeader, TitleLinesCentredItalicFromLineThreeBlankLinesLeftOut)
{
    const auto job = run(inputOf({poolOf(QStringLiteral("1"), 3)}));
    const double width = platform::RecordingBackend::kA4HeightTwips / kTwipsPerMm;  // landscape
    struct Expected {
        QString text;
        double size;
        bool italic;
        double y;
    };
    const double l14 = lineMm(14);
    const Expected expected[] = {
        {QStringLiteral("Open"), 24, false, l14},
        {QStringLiteral("Lyon"), 14, false, l14 + lineMm(24)},
        {QStringLiteral("Cat. -52"), 16, true, 2 * l14 + lineMm(24)},
        {QStringLiteral("Nb. Judokas :  3"), 14, true, 2 * l14 + lineMm(24) + lineMm(16)},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.text.toStdString());
        const auto t = find(*job, e.text);
        ASSERT_TRUE(t);
        EXPECT_NEAR(t->x, width / 2 - e.text.size() * e.size * 10 / kTwipsPerMm / 2, 0.01);
        EXPECT_NEAR(t->y, e.y, 0.01);
        EXPECT_EQ(t->size, e.size);
        EXPECT_EQ(t->italic, e.italic);
    }
    EXPECT_EQ(job->backend.operations().front().setup.orientation, platform::PageOrientation::Landscape);
}

TEST(PoolSheetHeader, TeamClassAndMissingTitleFile)
{
    PoolSheetInput team = inputOf({poolOf(QStringLiteral("1"), 4)});
    team.poidsCategorie = QStringLiteral("EQU ");
    team.teamClass = true;
    const auto job = run(team);
    EXPECT_TRUE(find(*job, QStringLiteral("Nombre d'Equipes: 4")));
    // Its third line is blank: no category, and blanks print nothing.
    EXPECT_FALSE(find(*job, QStringLiteral("Cat. EQU ")));
    EXPECT_FALSE(find(*job, QStringLiteral(" ")));

    PoolSheetInput none = inputOf({poolOf(QStringLiteral("1"), 4)});
    none.titre.reset();
    const auto bare = run(none);
    EXPECT_FALSE(find(*bare, QStringLiteral("Cat. -52")));
    // The pools print all the same, from y 25.
    ASSERT_TRUE(find(*bare, QStringLiteral("Poule n° 1")));
    EXPECT_NEAR(find(*bare, QStringLiteral("Poule n° 1"))->y, 25, 0.01);
}

TEST(PoolSheetBlocks, RowsGridDiagonalAndFightOrderBySize)
{
    for (int n : {2, 3, 5, 6}) {
        SCOPED_TRACE(n);
        PoolSheetPool p = poolOf(QStringLiteral("1"), n);
        p.bouts[0] = {{QString::number(n), QStringLiteral("1000 ")}, {QStringLiteral("2"), QStringLiteral("0100 ")}};
        const auto job = run(inputOf({p}));
        const double top = 25 + 2 * lineMm(12);
        // The grid's right edge: at 250 mm, further right for five or six
        // members so that its cells start after the grade's column (190 to
        // 200 mm).
        const double right = std::max(250.0, 200.0 + 10 * (n + 1));
        EXPECT_GE(right - 10 * (n + 1), 200);
        // Row 1: the fields at their columns, one mm below the row's line;
        // the whole name, which fits before the club.
        const auto name = find(*job, QStringLiteral("P1 NAME 1 LONGER"));
        ASSERT_TRUE(name);
        EXPECT_NEAR(name->x, 45, 0.01);
        EXPECT_NEAR(name->y, top + 1, 0.01);
        EXPECT_NEAR(find(*job, QStringLiteral("IR1"))->x, 20, 0.01);
        EXPECT_NEAR(find(*job, QStringLiteral("LIGU"))->x, 30, 0.01);
        EXPECT_NEAR(find(*job, QStringLiteral("CLUB 1 OF A LONG NAM"))->x, 120, 0.01);
        EXPECT_NEAR(find(*job, QStringLiteral("1D"))->x, 190, 0.01);
        EXPECT_NEAR(find(*job, QStringLiteral("0/10"))->x, right - 9, 0.01);
        EXPECT_EQ(find(*job, QStringLiteral("0/10"))->size, 8);
        // Scores in the opponent's column, a millimetre inside its line:
        // x = right - 20 - 10 m + 10 a + 1.
        EXPECT_NEAR(find(*job, QStringLiteral("1000 "))->x, right - 19, 0.01);
        EXPECT_NEAR(find(*job, QStringLiteral("0100 "))->x, right - 19 - 10 * n + 20, 0.01);
        // A row with scores ends one 12-point line below them; the others
        // one below their rank.
        const double h1 = 1 + lineMm(8) + lineMm(12);
        const double h = 1 + 2 * lineMm(12);
        const double bottom = top + h1 + (n - 1) * h;
        const auto boxes = shapes(*job, PageOperation::Kind::Box);
        int columns = 0;
        for (const auto& [a, b] : boxes)
            columns += !nearlyEqual(a.x(), 19) && nearlyEqual(b.x(), right) && nearlyEqual(b.y(), bottom - 1) && nearlyEqual(a.y(), top - 1);
        EXPECT_EQ(columns, n + 1);
        // The diagonal: n filled boxes of the first row's height.
        const auto filled = shapes(*job, PageOperation::Kind::Box, true);
        ASSERT_EQ(filled.size(), n);
        EXPECT_NEAR(filled.first().first.x(), right - 10 - 10 * n, 0.01);
        EXPECT_NEAR(filled.last().first.x(), right - 20, 0.01);
        // Each square fills its own row: the first taller with its scores.
        EXPECT_NEAR(filled.first().second.y() - filled.first().first.y(), h1, 0.01);
        EXPECT_NEAR(filled.last().second.y() - filled.last().first.y(), n > 1 ? h : h1, 0.01);
        EXPECT_NEAR(std::max(filled.first().first.y(), filled.first().second.y()) +
                        (n - 1) * h, bottom - 1, 0.01);
        const QString order = QStringLiteral(" Ordre des combats") + p.fightOrder;
        EXPECT_EQ(find(*job, order).has_value(), n >= 3);
    }
}

// A team class: each member's encounters won in a column of their own
// before his bouts won and points, under headings; the grid one column
// further left. Places left level under the pool, with who stands there.
TEST(PoolSheetBlocks, ATeamClassPrintsEncountersWonAndThePlacesLeftLevel)
{
    const int n = 4;
    PoolSheetPool p = poolOf(QStringLiteral("1"), n);
    for (int i = 0; i < n; ++i)
        p.members[i].rencontres = QString::number(3 - i);
    p.bouts[0] = {{QString::number(n), QStringLiteral("4v40")}};
    p.level = {{2, 4, {QStringLiteral("P1 NAME 2 LONGER"), QStringLiteral("P1 NAME 3 LONGER"), QStringLiteral("P1 NAME 4 LONGER")}}};
    PoolSheetInput input = inputOf({p});
    input.teamClass = true;
    const auto job = run(input);
    const double top = 25 + 2 * lineMm(12);
    const double right = std::max(250.0, 200.0 + 10 * (n + 2));
    const double scoresRight = right - 10;
    // The headings over their cells, above the grid.
    const auto encounters = find(*job, QStringLiteral("Renc."));
    const auto bouts = find(*job, QStringLiteral("Comb./Pts"));
    ASSERT_TRUE(encounters && bouts);
    EXPECT_LT(encounters->y, top - 1);
    EXPECT_GT(encounters->x, scoresRight - 10);
    EXPECT_LT(encounters->x, scoresRight - 5);
    EXPECT_GT(bouts->x, right - 10);
    EXPECT_LT(bouts->x, right - 5);
    // Encounters won, in their cell; bouts won and points in theirs.
    const auto three = find(*job, QStringLiteral("3"));
    ASSERT_TRUE(three);
    EXPECT_GT(three->x, scoresRight - 10);
    EXPECT_LT(three->x, scoresRight);
    EXPECT_NEAR(three->y, top + 1, 0.01);
    EXPECT_NEAR(find(*job, QStringLiteral("0/10"))->x, right - 9, 0.01);
    // Scores one column further left: x = right - 30 - 10 m + 10 a + 1.
    EXPECT_NEAR(find(*job, QStringLiteral("4v40"))->x, scoresRight - 19, 0.01);
    const auto filled = shapes(*job, PageOperation::Kind::Box, true);
    ASSERT_EQ(filled.size(), n);
    EXPECT_NEAR(filled.last().first.x(), scoresRight - 20, 0.01);
    // The level places said under the fight order.
    const auto level = find(*job, QStringLiteral(" Places 2 à 4 à égalité, pas encore départagées ; un combat de barrage en "
                                                 "décide : P1 NAME 2 LONGER, P1 NAME 3 LONGER, P1 NAME 4 LONGER"));
    ASSERT_TRUE(level);
    EXPECT_GT(level->y, find(*job, QStringLiteral(" Ordre des combats") + p.fightOrder)->y);
    // The sheet as a PDF in each language, kept to be looked at.
    if (const QString shots = qEnvironmentVariable("JUDO_WINDOW_SHOTS"); !shots.isEmpty()) {
        QDir().mkpath(shots);
        for (const int language : {0, 1}) {
            PoolSheetInput said = input;
            const auto shipped = [language](int number) { return shippedSheetText(number, language); };
            said.texts.poule = shipped(1);
            said.texts.ordre = shipped(2);
            said.texts.equipes = shipped(7402);
            said.texts.egalite = shipped(9110);
            said.texts.rencontres = shipped(9111);
            said.texts.combatsPoints = shipped(9112);
            platform::PdfBackend pdf(QDir(shots).filePath(QStringLiteral("team-pool-sheet-printed-%1.pdf")
                                                              .arg(language == 0 ? QStringLiteral("fr") : QStringLiteral("en"))),
                                     QStringLiteral("pools"));
            platform::PageCanvas canvas(pdf);
            tableau::PoolSheetPrinter(canvas, said).print();
        }
    }
}

TEST(PoolSheetBlocks, PoolsInNumericOrderTwoAPage)
{
    QList<PoolSheetPool> pools;
    for (int i = 1; i <= 16; ++i)
        pools.append(poolOf(QString::number(i), 3));
    const auto job = run(inputOf(pools));
    for (int i = 1; i <= 16; ++i) {
        SCOPED_TRACE(i);
        const auto title = find(*job, QStringLiteral("Poule n° %1").arg(i));
        ASSERT_TRUE(title);
        EXPECT_EQ(title->page, (i + 1) / 2);
        if (i % 2) {
            EXPECT_NEAR(title->y, 25, 0.01);
        }
    }
    EXPECT_EQ(job->backend.operations().last().page, 8);
    EXPECT_TRUE(job->outcome.complete());
    EXPECT_EQ(job->outcome.count, 48);
}

TEST(PoolSheetBlocks, APoolOfSevenIsLeftOutAndNamed)
{
    const auto job = run(inputOf({poolOf(QStringLiteral("1"), 4), poolOf(QStringLiteral("2"), 7),
                                  poolOf(QStringLiteral("3"), 4)}));
    EXPECT_TRUE(find(*job, QStringLiteral("Poule n° 1")));
    EXPECT_FALSE(find(*job, QStringLiteral("Poule n° 2")));
    EXPECT_EQ(find(*job, QStringLiteral("Poule n° 3"))->page, 1);
    EXPECT_EQ(job->outcome.failures,
              QStringList{QStringLiteral("La poule 2 a plus de six combattants : elle n'est pas imprimée.")});
    EXPECT_EQ(job->backend.operations().last().kind, PageOperation::Kind::End);
}

TEST(PoolSheetFinal, TheFinalBlockPrintsWhatItHoldsElseTheBracketForSix)
{
    // held: the final block was opened on the screen (its rows exist).
    struct Case {
        int first, second;
        bool held;
        bool bracket, names;
    };
    const Case cases[] = {{3, 3, false, true, false}, {2, 2, false, false, true}, {3, 2, false, false, true},
                          {4, 3, false, false, false}, {3, 3, true, false, true},  {4, 3, true, false, true},
                          {5, 5, true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first * 10 + c.second + (c.held ? 100 : 0));
        PoolSheetInput input = inputOf({poolOf(QStringLiteral("1"), c.first), poolOf(QStringLiteral("2"), c.second)});
        input.finale.held = c.held;
        input.finale.final1 = PoolFinalist{QStringLiteral("AAA"), QStringLiteral("FIRST ONE")};
        input.finale.final2 = PoolFinalist{QStringLiteral("BBB"), QStringLiteral("FIRST TWO")};
        input.finale.bronze1 = PoolFinalist{QStringLiteral("CCC"), QStringLiteral("SECOND ONE")};
        input.finale.finalWinner = QStringLiteral("FIRST TWO");
        input.finale.hasResults = true;
        input.finale.places[0] = PoolFinalist{QStringLiteral("BBB"), QStringLiteral("FIRST TWO")};
        input.finale.places[1] = PoolFinalist{QStringLiteral("AAA"), QStringLiteral("FIRST ONE")};
        const auto job = run(input);
        const auto lines = shapes(*job, PageOperation::Kind::Line);
        // The last pool's closing empty line sets Y.
        const auto last = find(*job, QStringLiteral("Poule n° 2"));
        ASSERT_TRUE(last);
        bool semi = false;
        bool finalLine = false;
        bool winner = false;
        for (const auto& [a, b] : lines) {
            semi |= nearlyEqual(a.x(), 19) && nearlyEqual(b.x(), 99) && nearlyEqual(a.y(), b.y());
            finalLine |= nearlyEqual(a.x(), 179) && nearlyEqual(b.x(), 179) && nearlyEqual(b.y() - a.y(), 20);
            winner |= nearlyEqual(a.x(), 179) && nearlyEqual(b.x(), 259);
        }
        EXPECT_EQ(semi, c.bracket || c.names);
        EXPECT_EQ(finalLine, c.bracket);
        EXPECT_EQ(winner, c.bracket);
        EXPECT_EQ(find(*job, QStringLiteral("FIRST ONE")).has_value(), c.names);
        EXPECT_EQ(find(*job, QStringLiteral("Finale")).has_value(), c.names);
        if (c.names) {
            const auto one = find(*job, QStringLiteral("FIRST ONE"));
            const auto two = find(*job, QStringLiteral("FIRST TWO"));
            const auto label = find(*job, QStringLiteral("Finale"));
            EXPECT_NEAR(one->x, 31, 0.01);
            EXPECT_NEAR(find(*job, QStringLiteral("AAA"))->x, 19, 0.01);
            EXPECT_NEAR(two->y - one->y, 10, 0.01);
            EXPECT_NEAR(one->y - label->y, 9, 0.01);
            EXPECT_NEAR(find(*job, QStringLiteral("Bronze"))->y - label->y, 30.1, 0.01);
            const auto place1 = find(*job, QStringLiteral(" 1 - FIRST TWO BBB"));
            ASSERT_TRUE(place1);
            EXPECT_NEAR(place1->x, 192, 0.01);
            EXPECT_NEAR(place1->y - label->y, 24, 0.01);
            EXPECT_TRUE(find(*job, QStringLiteral(" 2 - FIRST ONE AAA")));
            // No bronze winner: its place and the third line stay empty.
            EXPECT_FALSE(find(*job, QStringLiteral(" 3 - ")));
            // The block stands whole on its page.
            EXPECT_EQ(find(*job, QStringLiteral("Bronze"))->page, label->page);
            EXPECT_LE(label->y - 1 + 60, 210.0);
            const double y = label->y - 1;
            int frames = 0;
            for (const auto& [a, b] : shapes(*job, PageOperation::Kind::Box)) {
                // Recorded as the rectangle's top-left and bottom-right corners.
                frames += (nearlyEqual(a.x(), 15) && nearlyEqual(a.y(), y + 5) && nearlyEqual(b.x(), 180) && nearlyEqual(b.y(), y + 30))
                          || (nearlyEqual(a.x(), 15) && nearlyEqual(a.y(), y + 35) && nearlyEqual(b.x(), 180) && nearlyEqual(b.y(), y + 60))
                          || (nearlyEqual(a.x(), 190) && nearlyEqual(a.y(), y + 20) && nearlyEqual(b.x(), 260) && nearlyEqual(b.y(), y + 60));
            }
            EXPECT_EQ(frames, 3);
        }
    }
}

// The final block of two pools between names as wide as a draw keeps them,
// printed in the PDF's real fonts: each finalist's name ends before the
// line of his fight, each winner's before the block's frame and each
// ranking line before the ranking's frame.
TEST(PoolSheetFinal, InThePdfEveryNameEndsBeforeTheLineOrFrameOnItsRight)
{
    if (!test_poppler::installed())
        return;
    const PoolFinalist a{QStringLiteral("MMM"), QStringLiteral("MONTGOMERY-WAWRZYNIA")};
    const PoolFinalist b{QStringLiteral("WWW"), QStringLiteral("WÖJCIECHOWSKA Mélène")};
    const PoolFinalist c{QStringLiteral("MMM"), QStringLiteral("GONÇALVES-MÜLLER Zoé")};
    PoolSheetInput input = inputOf({poolOf(QStringLiteral("1"), 3), poolOf(QStringLiteral("2"), 3)});
    input.finale = {a, b, c, a, b.nom, c.nom, true, {b, a, c}, true};
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("MS4.pdf"));
    {
        platform::PdfBackend backend(pdf, QStringLiteral("MS4"));
        platform::PageCanvas canvas(backend);
        ASSERT_TRUE(tableau::PoolSheetPrinter(canvas, input).print().complete());
    }
    const QString words = QString::fromUtf8(
        test_poppler::run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")})
            .value_or(QByteArray()));
    static const QRegularExpression word(QLatin1String(
        "<word xMin=\"([^\"]+)\" yMin=\"([^\"]+)\" xMax=\"([^\"]+)\" yMax=\"([^\"]+)\">([^<]*)</word>"));
    // The block's columns on the sheet, in mm from the printable area's
    // left: a finalist's name up to his fight's line, the winner's up to the
    // block's frame, the ranking up to its frame.
    const struct {
        double from, to;
    } columns[] = {{31, 99}, {102, 180}, {192, 260}};
    const auto points = [](double mm) { return (mm + platform::PdfBackend::kMarginMillimetres) * 72 / 25.4; };
    const auto finale = words.indexOf(QStringLiteral(">Finale<"));
    ASSERT_GE(finale, 0) << words.toStdString();
    int checked = 0;
    for (const QRegularExpressionMatch& m : word.globalMatch(words, finale)) {
        const double left = m.captured(1).toDouble();
        const double right = m.captured(3).toDouble();
        for (const auto& column : columns) {
            if (left >= points(column.from) - 1 && left < points(column.to)) {
                ++checked;
                EXPECT_LE(right, points(column.to)) << m.captured(5).toStdString() << " ends at " << right
                                                    << " pt, past " << points(column.to) << " pt";
            }
        }
    }
    EXPECT_GE(checked, 3 * 2 + 4 * 2 + 2 * 2);
}

// Every pool sheet as a reader sees it: no text runs into another and none
// leaves the page, for pools of two to six with every member's fields as
// long as they run, every bout recorded, and the final block of two pools.
TEST(PoolSheetLayout, NoTextRunsIntoAnotherOrOffThePage)
{
    const auto widest = [](int members, const QString& numero) {
        PoolSheetPool p = poolOf(numero, members);
        for (int i = 0; i < members; ++i) {
            PoolMember& m = p.members[i];
            m.ir = QStringLiteral("MMM");
            m.ligue = QStringLiteral("MIDI-PYRENE");
            m.nom = QStringLiteral("MONTGOMERY-WAWRZYNIAK DE LA %1").arg(i + 1);
            m.club = QStringLiteral("DOJO CHAMBERIEN DES MONTAGNE%1").arg(i + 1);
            m.grade = QStringLiteral("6D");
            m.vict = QStringLiteral("5");
            m.pts = QStringLiteral("50");
            for (int j = members; j >= 1; --j) {
                if (j != i + 1)
                    p.bouts[i].append({QString::number(j), QStringLiteral("1001H")});
            }
        }
        return p;
    };
    for (int members = 2; members <= 6; ++members) {
        for (bool english : {false, true}) {
            SCOPED_TRACE(members * 10 + english);
            PoolSheetInput input = inputOf({widest(members, QStringLiteral("1")), widest(members, QStringLiteral("2"))});
            // A team class's encounters won, places left level, a final
            // block not fought to its end: their words too.
            input.teamClass = english;
            for (PoolSheetPool& pool : input.pools) {
                for (PoolMember& m : pool.members)
                    m.rencontres = QStringLiteral("5");
                QStringList names;
                for (const PoolMember& m : pool.members)
                    names << m.nom;
                pool.level = {{1, members, names}};
            }
            input.titre = common::Fichier_Titre{QStringLiteral("Championnat départemental par équipes et individuels"),
                                                QStringLiteral("Samedi 12 mars 2005, Palais des Sports de Lyon-Gerland")};
            if (english) {
                input.texts.poule = QStringLiteral("Pool No");
                input.texts.ordre = QStringLiteral("Order of the fights");
                input.texts.finale = QStringLiteral("Final");
                input.texts.bronze = QStringLiteral("Bronze");
            }
            const PoolFinalist a{QStringLiteral("MMM"), QStringLiteral("MONTGOMERY-WAWRZYNIAK DE LA 1")};
            const PoolFinalist b{QStringLiteral("MMM"), QStringLiteral("MONTGOMERY-WAWRZYNIAK DE LA 2")};
            input.finale = {a, b, a, b, a.nom, b.nom, true, {a, b, a}, true, true};
            const auto job = run(input);
            EXPECT_TRUE(sheet_layout::recordedTextsApart(job->backend, QStringLiteral("pools of %1").arg(members)));
        }
    }
}
