// The places report of a team class run in pools ("Rencontre" prints it
// after the encounters and the recap): a class of one pool is placed from
// its pool's ranking once the pool is fought, as Imprevo's and Enrolda's
// results place it, its members without a rank named as undecided, and
// until then the report says what the pool lacks, as the results do (an
// encounter saved level waits for its deciding bout); a class of two pools
// waits for its final block. Under the places, each
// pool's ranking with each club's encounters won, bouts won and points, the
// counts it ranks on.

#include "tableau/teams/team_reports.h"

#include "common/results_pass.h"
#include "platform/print/page_canvas.h"
#include "platform/print/pdf_backend.h"
#include "platform/print/recording_backend.h"
#include "platform/print/report_registry.h"
#include "tests/support/poppler.h"
#include "tests/support/sheet_layout.h"
#include "tests/tableau/pools/pool_fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

using tableau::TeamReports;

namespace {

// The report's words in English, as the language table gives them.
tableau::TeamReportTexts englishWords()
{
    tableau::TeamReportTexts words;
    words.places = QStringLiteral("Ranking");
    words.noPlaces = QStringLiteral("No place is decided yet.");
    words.poolUnfought = QStringLiteral("One pool, bouts not fought yet:");
    words.unfinished = QStringLiteral("Not fought to its end: other places are still to come");
    words.undecided = QStringLiteral("Places not decided yet:");
    words.poolHeading = QStringLiteral("Pool %1");
    words.poolCounts = QStringLiteral("Encounters won %1, bouts won %2, points %3");
    return words;
}

struct PlacesCase {
    const char* name;
    QList<pool_test::Fighter> teams;
    QStringList unfought;  // "1:1x3": pool and bout left without a result
    QStringList lines;     // what the report prints under its heading, before the pools
    QStringList pools;     // then each pool's ranking: heading, each club and its counts
    // "1:1x3": an encounter saved level, two bouts won and 20 points each,
    // waiting for its deciding bout.
    QStringList level = {};
};

// Where the pools' rankings start among the lines printed.
qsizetype poolsAt(const QStringList& lines)
{
    const qsizetype at = lines.indexOf(QStringLiteral("Pool 1"));
    return at < 0 ? lines.size() : at;
}

// A case is named by its name in a failure's message.
[[maybe_unused]] void PrintTo(const PlacesCase& c, std::ostream* os)
{
    *os << c.name;
}

// Four clubs in one pool (or two pools of two), each ranked as `ranks`
// says; nullptr: not ranked.
QList<pool_test::Fighter> poolClubs(const QList<const char*>& ranks, bool twoPools = false)
{
    QList<pool_test::Fighter> teams;
    for (int k = 0; k < ranks.size(); ++k) {
        const int pool = twoPools ? k / 2 + 1 : 1;
        pool_test::Fighter f;
        f.poule = QString::number(pool);
        f.place = QString::number(twoPools ? k % 2 + 1 : k + 1);
        f.nom = QStringLiteral("CLUB %1").arg(QChar(u'A' + k));
        f.club = f.nom;
        f.ir = QStringLiteral("C0%1").arg(k + 1);
        f.pds = QStringLiteral("8");
        if (ranks[k])
            f.classement = QString::fromLatin1(ranks[k]);
        teams << f;
    }
    return teams;
}

class TeamPlacesReportTest : public ::testing::TestWithParam<PlacesCase> {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // The lines printed under the heading, trimmed.
    QStringList printed(const QString& pools)
    {
        platform::ReportRegistry registry;
        TeamReports::addReports(registry, englishWords());
        platform::RecordingBackend backend;
        platform::PageCanvas canvas(backend);
        const platform::Status done = registry.run(
            TeamReports::kPlaces, TeamReports::placesSettings(pools, true, false, QStringLiteral("Cup - Seniors")), canvas);
        EXPECT_TRUE(done.ok()) << done.error().message.toStdString();
        EXPECT_TRUE(sheet_layout::recordedTextsApart(backend, TeamReports::kPlaces));
        QStringList lines;
        for (const platform::PageOperation& op : sheet_layout::operations(backend, platform::PageOperation::Kind::Text))
            lines << op.text.trimmed();
        EXPECT_GE(lines.size(), 2);
        EXPECT_EQ(lines.value(1), QStringLiteral("Ranking"));
        return lines.mid(2);
    }

    // The same lines read back from the PDF.
    QStringList pdfLines(const QString& pools, const char* name)
    {
        test_poppler::keepSheetsWhenAsked(dir);
        const QString pdf = dir.filePath(QStringLiteral("%1.pdf").arg(QLatin1String(name)));
        {
            platform::ReportRegistry registry;
            TeamReports::addReports(registry, englishWords());
            platform::PdfBackend backend(pdf, TeamReports::kPlaces);
            platform::PageCanvas canvas(backend);
            EXPECT_TRUE(registry
                            .run(TeamReports::kPlaces,
                                 TeamReports::placesSettings(pools, true, false, QStringLiteral("Cup - Seniors")), canvas)
                            .ok());
        }
        const auto text = test_poppler::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QStringList lines;
        for (const QString& line : QString::fromUtf8(text.value_or(QByteArray())).split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty())
                lines << line.trimmed();
        }
        EXPECT_EQ(lines.value(1), QStringLiteral("Ranking"));
        return lines.mid(2);
    }

    QTemporaryDir dir;
};

TEST_P(TeamPlacesReportTest, OnePoolIsPlacedFromItsRankingAsTheResultsPlaceIt)
{
    const PlacesCase& c = GetParam();
    const QString pools = dir.filePath(QStringLiteral("MS8.mdb"));
    QList<pool_test::Bout> bouts = pool_test::foughtBouts(c.teams, c.unfought + c.level);
    for (const QString& encounter : c.level) {
        const QString poule = encounter.section(QLatin1Char(':'), 0, 0);
        const QStringList places = encounter.section(QLatin1Char(':'), 1).split(QLatin1Char('x'));
        for (const auto& [own, opponent] : {std::pair{places[0], places[1]}, std::pair{places[1], places[0]}})
            bouts << pool_test::Bout{poule, own, opponent, {}, QStringLiteral("2v20"), QStringLiteral("2"),
                                     QStringLiteral("20")};
    }
    pool_test::writePoolDatabase(pools, c.teams, bouts);
    const QStringList lines = printed(pools);
    EXPECT_EQ(lines.mid(0, poolsAt(lines)), c.lines);
    EXPECT_EQ(lines.mid(poolsAt(lines)), c.pools);
    if (test_poppler::installed()) {
        const QStringList read = pdfLines(pools, c.name);
        EXPECT_EQ(read.mid(0, poolsAt(read)), c.lines);
    }

    // What Imprevo's and Enrolda's results make of the same file: the same
    // places, or the same reason and bouts left.
    const common::PassReading read = common::readResultsPass(
        common::ResultsPass::Heading::Masculins,
        {{QStringLiteral("MS8"), QStringLiteral("EQU"), dir.filePath(QStringLiteral("MS8.tiv")), pools}}, false);
    ASSERT_TRUE(read.problems.isEmpty());
    QStringList results;
    common::SkipReasons reasons;
    const tableau::TeamReportTexts words = englishWords();
    reasons.poolUnfought = words.poolUnfought;
    reasons.unfinished = words.unfinished;
    reasons.undecided = words.undecided;
    reasons.finalBlockPending = words.noPlaces;  // Tableau's own words for the same wait
    for (const common::ResultsCategory& placed : read.pass.categories) {
        for (const common::PlaceFinder::Placed& p : placed.places.placed)
            results << QStringLiteral("%1 - %2 %3").arg(QChar::fromLatin1(p.place), p.competitor.Nom.trimmed(),
                                                         p.competitor.Code);
        results << reasons.notes(placed);
    }
    for (const common::SkippedClass& skipped : read.pass.skipped)
        results << reasons.lines(skipped);
    EXPECT_EQ(results, c.lines);
}

// A club's counts as the pools' rankings print them.
QString counts(int encounters, int bouts, int points)
{
    return englishWords().poolCounts.arg(encounters).arg(bouts).arg(points);
}

// Each bout of the fixtures is won by ippon, one bout an encounter: the
// better ranked (the smaller place when neither is) wins it.
const PlacesCase kPlacesCases[] = {
    {"Ranked", poolClubs({"2", "1", "4", "3"}), {},
     {QStringLiteral("1 - CLUB B C02"), QStringLiteral("2 - CLUB A C01"), QStringLiteral("3 - CLUB D C04"),
      QStringLiteral("4 - CLUB C C03")},
     {QStringLiteral("Pool 1"), QStringLiteral("1 - CLUB B C02"), counts(3, 3, 30), QStringLiteral("2 - CLUB A C01"),
      counts(2, 2, 20), QStringLiteral("3 - CLUB D C04"), counts(1, 1, 10), QStringLiteral("4 - CLUB C C03"),
      counts(0, 0, 0)}},
    {"Unfought", poolClubs({"2", "1", "4", "3"}), {QStringLiteral("1:1x3"), QStringLiteral("1:2x4")},
     {QStringLiteral("One pool, bouts not fought yet:"), QStringLiteral("1x3, 2x4")},
     {QStringLiteral("Pool 1"), QStringLiteral("1 - CLUB B C02"), counts(2, 2, 20), QStringLiteral("2 - CLUB A C01"),
      counts(1, 1, 10), QStringLiteral("3 - CLUB D C04"), counts(1, 1, 10), QStringLiteral("4 - CLUB C C03"),
      counts(0, 0, 0)}},
    {"Unranked", poolClubs({"1", "2", nullptr, "3"}), {},
     {QStringLiteral("1 - CLUB A C01"), QStringLiteral("2 - CLUB B C02"), QStringLiteral("3 - CLUB D C04"),
      QStringLiteral("Places not decided yet:"), QStringLiteral("CLUB C")},
     {QStringLiteral("Pool 1"), QStringLiteral("1 - CLUB A C01"), counts(3, 3, 30), QStringLiteral("2 - CLUB B C02"),
      counts(2, 2, 20), QStringLiteral("3 - CLUB D C04"), counts(0, 0, 0), QStringLiteral("- CLUB C C03"),
      counts(1, 1, 10)}},
    // Ranked as it stands, but an encounter waits for its deciding bout: no
    // place is given until it is fought, as the pool's own sheet holds it,
    // its bouts won and points counting meanwhile.
    {"AnEncounterWaitingForItsDecidingBout", poolClubs({"2", "1", "4", "3"}), {},
     {QStringLiteral("One pool, bouts not fought yet:"), QStringLiteral("1x3")},
     {QStringLiteral("Pool 1"), QStringLiteral("1 - CLUB B C02"), counts(3, 3, 30), QStringLiteral("2 - CLUB A C01"),
      counts(1, 3, 30), QStringLiteral("3 - CLUB D C04"), counts(1, 1, 10), QStringLiteral("4 - CLUB C C03"),
      counts(0, 2, 20)},
     {QStringLiteral("1:1x3")}},
    {"TwoPoolsWithoutTheirFinalBlock", poolClubs({"1", "2", "1", "2"}, true), {},
     {QStringLiteral("No place is decided yet.")},
     {QStringLiteral("Pool 1"), QStringLiteral("1 - CLUB A C01"), counts(1, 1, 10), QStringLiteral("2 - CLUB B C02"),
      counts(0, 0, 0), QStringLiteral("Pool 2"), QStringLiteral("1 - CLUB C C03"), counts(1, 1, 10),
      QStringLiteral("2 - CLUB D C04"), counts(0, 0, 0)}},
};

INSTANTIATE_TEST_SUITE_P(Pools, TeamPlacesReportTest, ::testing::ValuesIn(kPlacesCases),
                         [](const ::testing::TestParamInfo<PlacesCase>& info) { return std::string(info.param.name); });

}  // namespace
