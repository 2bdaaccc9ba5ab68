/*
 * Checks both clocks: ManualClock, whose monotonic time and wall time move only through advance
 * and setNow, and SystemClock, whose readings are checked against the real clock.
 */
#include "platform/manual_clock.h"
#include "platform/system_clock.h"

#include <gtest/gtest.h>

namespace {

using platform::ManualClock;
using platform::SystemClock;

// Two seconds before a full minute, so that a few seconds of advance cross into the next minute
// and hour.
const QDateTime kStart(QDate(2004, 3, 14), QTime(9, 59, 58));

TEST(ManualClockTest, StartsAtZeroAndTheGivenWallTime)
{
    const ManualClock clock(kStart);
    EXPECT_EQ(clock.monotonicMs(), 0);
    EXPECT_EQ(clock.now(), kStart);
}

TEST(ManualClockTest, AdvanceMovesBothTimesTogether)
{
    ManualClock clock(kStart);
    clock.advance(1000);
    clock.advance(2500);
    EXPECT_EQ(clock.monotonicMs(), 3500);
    // Crossing a minute: the draw re-seeds with the seconds, so they must follow.
    EXPECT_EQ(clock.now(), QDateTime(QDate(2004, 3, 14), QTime(10, 0, 1, 500)));
    EXPECT_EQ(clock.now().time().second(), 1);
}

TEST(ManualClockTest, SettingTheWallTimeLeavesTheMonotonicTime)
{
    ManualClock clock(kStart);
    clock.advance(400);
    const QDateTime earlier(QDate(2003, 1, 1), QTime(8, 0));
    // setNow moves only the wall time; the monotonic count stays at 400, and the next advance adds
    // 100 to each from its own base.
    clock.setNow(earlier);
    EXPECT_EQ(clock.now(), earlier);
    EXPECT_EQ(clock.monotonicMs(), 400);
    clock.advance(100);
    EXPECT_EQ(clock.monotonicMs(), 500);
    EXPECT_EQ(clock.now(), earlier.addMSecs(100));
}

TEST(SystemClockTest, MonotonicTimeNeverGoesBack)
{
    const SystemClock clock;
    qint64 previous = clock.monotonicMs();
    EXPECT_GE(previous, 0);
    // A thousand readings in a row, each compared with the one before it, may stay equal but never
    // go down.
    for (int i = 0; i < 1000; ++i) {
        const qint64 current = clock.monotonicMs();
        ASSERT_GE(current, previous);
        previous = current;
    }
}

TEST(SystemClockTest, WallTimeIsTheLocalTime)
{
    const SystemClock clock;
    // Reading the real clock just before and just after brackets the value, so the test passes
    // however fast the machine is.
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime now = clock.now();
    const QDateTime after = QDateTime::currentDateTime();
    EXPECT_EQ(now.timeSpec(), Qt::LocalTime);
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

}  // namespace
