/*
 * Checks that DrawCode::atStart and atEnd read a weight number as the whole run of digits, not a
 * single digit. Each case gives the text and weight expected from each end. An input with no such
 * number gives weight 0, and so does a run of digits too long to read.
 */
#include "common/draw_code.h"

#include <gtest/gtest.h>

namespace {

TEST(DrawCode, TheWeightNumberIsReadWhole)
{
    struct Case {
        const char* text;
        const char* atStart;
        int startWeight;
        const char* atEnd;
        int endWeight;
    };
    // From the table: "MS12A" reads 12 from the start but 0 from the end, since "12A" ends in a
    // letter. "MSEN1" reads 1 only from the end. Eleven digits read as weight 0 from both ends.
    const Case cases[] = {
        {"MS1", "MS1", 1, "MS1", 1},         {"MS10", "MS10", 10, "MS10", 10},
        {"MS12A", "MS12", 12, "12A", 0},     {"MS1B", "MS1", 1, "S1B", 0},
        {"MSEN1", "MSE", 0, "EN1", 1},       {"/x/MS10", "/x/", 0, "MS10", 10},
        {"MS", "MS", 0, "MS", 0},            {"", "", 0, "", 0},
        {"M1", "M1", 0, "M1", 0},            {"ABC", "ABC", 0, "ABC", 0},
        {"MS99999999999", "MS99999999999", 0, "MS99999999999", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto start = common::DrawCode::atStart(QString::fromLatin1(c.text));
        EXPECT_EQ(start.text, QString::fromLatin1(c.atStart));
        EXPECT_EQ(start.weight, c.startWeight);
        const auto end = common::DrawCode::atEnd(QString::fromLatin1(c.text));
        EXPECT_EQ(end.text, QString::fromLatin1(c.atEnd));
        EXPECT_EQ(end.weight, c.endWeight);
    }
}

}  // namespace
