#pragma once
// Grade points of an open bracket: each win by at least one waza-ari over a
// competitor who counts for a grade earns the winner points by the grade
// difference (more for beating a higher grade). The screen recap and the
// printed recap both take their fights from read(); they differ only in the
// key that groups a winner's totals and in their layout.
//
// Fights read, in this order: main tours 1 to 6 (over 64 competitors, each
// tour takes the first sheet's nodes, then the second sheet's); then, for
// brackets of up to 64, repechage tours 1 to 5. The final between the two
// sheets is no grade fight and stays out.
//
// Plain functions over copies of the records read; nothing is written. One
// UI thread (the draw file is the open bracket's).

#include "common/draw_file.h"
#include "common/enreg_tirage.h"
#include "platform/result.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace tableau {

struct CountedFight {
    bool repechage = false;
    int tour = 0;  // main tour 1..6, or repechage tour 1..5
    int node = 0;  // record of the winner's node
    common::Enreg_Tirage winner;
    common::Enreg_Tirage loser;
    int points = 0;
};

struct PointsTotal {
    QString key;
    int total = 0;
};

namespace grade_points {

// The smallest score that earns points: one waza-ari.
inline constexpr int kCountedScore = 100;
// From this score on (two waza-ari, an ippon) the larger points.
inline constexpr int kLargeScore = 200;

// The whole part of the number a Grade text starts with ("1D" 1, "M" 0,
// "1.5" 1, "" 0).
int gradeValue(const QString& grade);

// A competitor counts for grades when the grade value is not 0, or when
// either character of the text is "M" (the grade below the first dan).
bool takesPart(const QString& grade);

// The score a win is worth: the counts in the first four characters of the
// winner's Score1 (the fifth, the winner's own penalty, is no count), or 0
// when the loser's decision code (fifth character of Score2) stops the
// points: K or H, and in the repechage also A or B.
int scoreValue(const QString& winnerScore1, const QString& loserScore2, bool repechage);

// Points of a counted win. difference: loser's grade value less the
// winner's. Precondition: score >= kCountedScore.
int pointsFor(int difference, int score, int winnerGrade);

// Every counted fight of the draw file, in reading order.
// Errors: a record that cannot be read (file, record).
platform::Result<QList<CountedFight>> read(const common::DrawFile& draw);

// Recap key of the screen: Code, Ligue, Club, Nom and Grade as stored (their
// padding kept), one blank between them: 54 characters.
QString screenKey(const common::Enreg_Tirage& record);

// The printed recap's descriptions: the winner as Ligue, Club, Grade, Nom;
// the beaten competitor in the mirror order Nom, Grade, Club, Ligue.
QString winnerDescription(const common::Enreg_Tirage& record);
QString loserDescription(const common::Enreg_Tirage& record);

// One entry per different key of the winners (exact comparison), in the
// order the keys first appear, with the sum of their points.
QList<PointsTotal> totals(const QList<CountedFight>& fights,
                          const std::function<QString(const common::Enreg_Tirage&)>& key);

}  // namespace grade_points

}  // namespace tableau
