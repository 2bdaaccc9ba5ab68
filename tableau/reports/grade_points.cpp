/*
 * Finds the fights of an open bracket that earn grade points and sums them per winner. read() asks
 * fightAt for each main-tour node of each sheet and, for a single sheet, each repechage node.
 * fightAt reads the winner, checks grade and score, then reads the loser that the tour's link
 * names and prices the win with pointsFor. totals groups the fights by a key that screenKey or
 * winnerDescription builds from the stored fields.
 */
#include "tableau/reports/grade_points.h"

#include "common/arbre_tableau.h"
#include "common/competitor_count.h"
#include "common/score_combat.h"
#include "platform/vb_conversions.h"
#include "tableau/reports/bracket_tours.h"
#include "tableau/sheets/sheet_records.h"

#include <QHash>

#include <cmath>

namespace tableau::grade_points {

namespace {

namespace format = common::tirage_format;
namespace tree = common::Arbre_Tableau;
using common::Code_Decision;
using common::Enreg_Tirage;

bool stopsPoints(Code_Decision code, bool repechage)
{
    switch (code) {
    case Code_Decision::LetterK:
    case Code_Decision::DirectHansokuMake:
        return true;
    case Code_Decision::Abandon:
    case Code_Decision::DecisionB:
        return repechage;
    default:
        return false;
    }
}

platform::Result<Enreg_Tirage> recordAt(const common::DrawFile& draw, int n)
{
    auto read = draw.read(n);
    if (!read.ok())
        return read.error();
    return read.value().record;
}

// Reads the fight of one node; `link` is the link of the node's tour, which
// names the beaten competitor. Nothing when the fight earns no points.
platform::Result<std::optional<CountedFight>> fightAt(const common::DrawFile& draw, int node, int link,
                                                      bool repechage, int tour)
{
    auto winner = recordAt(draw, node);
    if (!winner.ok())
        return winner.error();
    const Enreg_Tirage& w = winner.value();
    // A winner who does not count for grades earns nothing, and the loser is then never read.
    if (!takesPart(w.Grade))
        return std::optional<CountedFight>();
    const int score = scoreValue(w.Score1, w.Score2, repechage);
    // Scores under one waza-ari, including the 0 that a stopping decision gives, earn nothing.
    if (score < kCountedScore)
        return std::optional<CountedFight>();
    // Liens is indexed from 0 while tours count from 1; a link of 0 or less names no beaten
    // competitor.
    const int loserRecord = w.Liens[link - 1];
    if (loserRecord <= 0)
        return std::optional<CountedFight>();
    auto loser = recordAt(draw, loserRecord);
    if (!loser.ok())
        return loser.error();
    if (!takesPart(loser.value().Grade))
        return std::optional<CountedFight>();
    const int winnerGrade = gradeValue(w.Grade);
    CountedFight fight;
    fight.repechage = repechage;
    fight.tour = tour;
    fight.node = node;
    fight.winner = w;
    fight.loser = loser.value();
    // Worked: a winner of grade 1 and a loser of grade 3 give difference 2, so 15 points at score
    // 100 and 20 at score 200.
    fight.points = pointsFor(gradeValue(fight.loser.Grade) - winnerGrade, score, winnerGrade);
    return std::optional<CountedFight>(fight);
}

}  // namespace

int gradeValue(const QString& grade)
{
    // The two characters of the field hold -9 to 99; anything else counts as no grade.
    return platform::vb::ValInRange(grade, -9, 99).value_or(0);
}

bool takesPart(const QString& grade)
{
    // "M" gives grade value 0, so the character test is what lets it count; only the first two
    // characters are looked at.
    return gradeValue(grade) != 0 || grade.left(2).contains(QLatin1Char('M'));
}

int scoreValue(const QString& winnerScore1, const QString& loserScore2, bool repechage)
{
    // The loser's decision is checked first; when it stops the points, the winner's counts are not
    // read at all.
    if (stopsPoints(common::Score_Combat::fromField(loserScore2).code(), repechage))
        return 0;
    return common::Score_Combat::fromField(winnerScore1).value();
}

// Worked: winner 2 over loser 1 at score 100 gives 5; winner 0 over loser -1, or winner 3 over
// loser 1, gives 3 at 100 and 5 at 200.
int pointsFor(int difference, int score, int winnerGrade)
{
    const bool large = score >= kLargeScore;
    if (difference == 0)
        return large ? 10 : 7;
    if (difference == 1)
        return large ? 15 : 10;
    if (difference >= 2)
        return large ? 20 : 15;
    // A winner of the lowest grades loses only little by beating a lower one.
    if (difference == -1 && winnerGrade > 0)
        return large ? 7 : 5;
    return large ? 5 : 3;
}

platform::Result<QList<CountedFight>> read(const common::DrawFile& draw)
{
    auto header = recordAt(draw, format::kTitle1Record);
    if (!header.ok())
        return header.error();
    auto competitors = common::competitorCount(draw.path(), header.value().Code);
    if (!competitors.ok())
        return competitors.error();
    const int sheets = tree::sheetCount(competitors.value());

    QList<CountedFight> fights;
    // Appends only the fights that count; a read error stops the whole read, and no partial list
    // is returned.
    const auto take = [&](int node, int link, bool repechage, int tour) -> platform::Status {
        auto fight = fightAt(draw, node, link, repechage, tour);
        if (!fight.ok())
            return fight.error();
        if (fight.value())
            fights.append(*fight.value());
        return {};
    };
    for (int tour = 1; tour <= bracket_tours::kMainTours; ++tour) {
        for (int sheet = 1; sheet <= sheets; ++sheet) {
            for (int node : bracket_tours::mainTourNodes(tree::base(sheet), tour)) {
                // In the main tours the tour number is also the link that names the beaten
                // competitor.
                if (platform::Status done = take(node, tour, false, tour); !done)
                    return done.error();
            }
        }
    }
    // Over 64 the repechage window links no beaten competitor.
    if (sheets == 1) {
        for (int tour = 1; tour <= bracket_tours::kRepechageTours; ++tour) {
            for (int node : bracket_tours::repechageTourNodes(tour)) {
                if (platform::Status done = take(node, tour, true, tour); !done)
                    return done.error();
            }
        }
    }
    return fights;
}

// Each field keeps its stored padding, so keys line up as columns and two winners group together
// only when every field matches exactly.
QString screenKey(const Enreg_Tirage& r)
{
    return stored(r.Code, format::kCode) + u' ' + stored(r.Ligue, format::kLigue) + u' '
           + stored(r.Club, format::kClub) + u' ' + stored(r.Nom, format::kNom) + u' '
           + stored(r.Grade, format::kGrade);
}

QString winnerDescription(const Enreg_Tirage& r)
{
    return stored(r.Ligue, format::kLigue) + u' ' + stored(r.Club, format::kClub) + u' '
           + stored(r.Grade, format::kGrade) + u' ' + stored(r.Nom, format::kNom);
}

QString loserDescription(const Enreg_Tirage& r)
{
    return stored(r.Nom, format::kNom) + u' ' + stored(r.Grade, format::kGrade) + u' '
           + stored(r.Club, format::kClub) + u' ' + stored(r.Ligue, format::kLigue);
}

// index maps a key to its position in list, so each fight costs one hash lookup and the order
// stays that of first appearance. Worked: winners A 10, B 7, A 15 give A 25, then B 7.
QList<PointsTotal> totals(const QList<CountedFight>& fights,
                          const std::function<QString(const Enreg_Tirage&)>& key)
{
    QList<PointsTotal> list;
    QHash<QString, qsizetype> index;
    for (const CountedFight& fight : fights) {
        const QString k = key(fight.winner);
        auto found = index.constFind(k);
        if (found == index.constEnd()) {
            index.insert(k, list.size());
            list.append({k, fight.points});
        } else {
            list[*found].total += fight.points;
        }
    }
    return list;
}

}  // namespace tableau::grade_points
