/*
 * Checks that loading the systematic view reads the twelve records listed in
 * tableau::kSystematicLoadedRecords, in that order, from a draw file written by HandDraw. It also
 * checks that the scroll-bar position and the frame's left edge convert into each other without
 * loss.
 */
#include "tableau/repechage/systematic_view.h"

#include "common/draw_file.h"
#include "repechage_draws.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using repechage_draws::competitor;
using repechage_draws::HandDraw;

namespace {

TEST(SystematicView, TheTwelveLoadedRecordsInTheirOrder)
{
    EXPECT_EQ(tableau::kSystematicLoadedRecords,
              (std::array<int, 12>{129, 133, 137, 141, 131, 139, 147, 155, 135, 151, 143, 175}));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    HandDraw d;
    for (const int r : tableau::kSystematicLoadedRecords)
        d.at(r) = competitor(r);
    // Record 320 is given a name as well, so the final count check shows that loading leaves out
    // records not on the list, even when they hold a name.
    d.at(320) = competitor(320);  // not read at loading
    const QString path = dir.filePath(QStringLiteral("MS1.tix"));
    d.writeTo(path, 400);
    auto file = common::DrawFile::open(path, common::DrawFile::Mode::ReadOnly);
    ASSERT_TRUE(file.ok());
    auto names = tableau::loadSystematicNames(*file.value());
    ASSERT_TRUE(names.ok());
    EXPECT_EQ(names.value().size(), 12u);
    EXPECT_EQ(names.value().at(175), QStringLiteral("COMBATTANT 175"));
    EXPECT_EQ(names.value().count(320), 0u);
}

TEST(SystematicView, TheScrollBarAndTheFrameMapBothWays)
{
    // The maximum is 18525 - 12180 = 6345. At that maximum, the last check expects the frame's
    // left edge plus 18525 to land exactly on 12180.
    EXPECT_EQ(tableau::systematicScrollMaximum(), 18525 - 12180);
    for (const int v : {0, 100, 3000, tableau::systematicScrollMaximum()})
        EXPECT_EQ(tableau::scrollOfFrameLeft(tableau::frameLeftOfScroll(v)), v);
    EXPECT_EQ(tableau::frameLeftOfScroll(tableau::systematicScrollMaximum()) + 18525, 12180);
}

}  // namespace
