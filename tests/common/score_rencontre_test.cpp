/*
 * Checks Score_Rencontre, a team encounter's result written as victories, "v", then points.
 * fromTotals builds it, text() keeps it whole, and field() fits it to the five-character score
 * field, padding with blanks or cutting the end. A blank or NUL field reads as no result, and a
 * stored result reads back equal to the one built from its totals.
 */
#include "common/score_rencontre.h"

#include <gtest/gtest.h>

namespace {

using common::Score_Combat;
using common::Score_Rencontre;

TEST(ScoreRencontre, TotalsAreWrittenAsVictoriesVPointsAndCutToTheField)
{
    const struct {
        const char* name;
        int victories, points;
        const char* text;
        const char* field;
    } cases[] = {
        {"nothing", 0, 0, "0v0", "0v0  "},
        {"four_victories_27_points", 4, 27, "4v27", "4v27 "},
        {"seven_victories_70_points", 7, 70, "7v70", "7v70 "},
        {"ten_victories_35_points_fits", 10, 35, "10v35", "10v35"},
        {"ten_victories_100_points_is_cut", 10, 100, "10v100", "10v10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // 10 victories and 100 points make "10v100", six characters, so the field keeps "10v10".
        const Score_Rencontre result = Score_Rencontre::fromTotals(c.victories, c.points);
        EXPECT_EQ(result.text(), QString::fromLatin1(c.text));
        EXPECT_EQ(result.field(), QString::fromLatin1(c.field));
        EXPECT_FALSE(result.isBlank());

        // Stored in a score field, an encounter result never reads as a link mark.
        const Score_Combat asScore = Score_Combat::fromField(result.field());
        EXPECT_FALSE(asScore.withholdsLink());
        EXPECT_EQ(Score_Rencontre::fromField(result.field()).field(), result.field());
    }
}

TEST(ScoreRencontre, BlankAndNulFieldsReadAsNoResult)
{
    EXPECT_TRUE(Score_Rencontre().isBlank());
    EXPECT_EQ(Score_Rencontre().field(), QStringLiteral("     "));
    EXPECT_TRUE(Score_Rencontre::fromField(QStringLiteral("     ")).isBlank());
    EXPECT_TRUE(Score_Rencontre::fromField(QString(5, QChar(u'\0'))).isBlank());
    EXPECT_EQ(Score_Rencontre::fromField(QStringLiteral("4v27 ")), Score_Rencontre::fromTotals(4, 27));
}

}  // namespace
