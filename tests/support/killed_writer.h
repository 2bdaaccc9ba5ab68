#pragma once
// A writer ended at a random moment, as a power cut or the task manager ends
// a program: a child process running one helper test of this same binary
// (ChildTestProcess) writes over and over, and is killed (SIGKILL) at a
// moment drawn at random once it has said that it writes; the test then
// looks at what it left in the files. Kills spread over many of the
// writer's rounds land at every point of a round, between any two of its
// writes included.
//
// The helper says kChildReady (announceWriting) just before its first write,
// kRoundWritten (roundWritten) after each round of writes it made whole, and
// stops by itself after kWritingLimit, so that a test program that dies
// leaves no writer behind for long. A kill counts as landing while the
// writer wrote when the writer still ran and had made a round whole: a test
// none of whose kills landed so proves nothing (a writer whose every write
// is refused ends at its first round) and fails.

#include "tests/support/child_test_process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <thread>

namespace test_support {

inline constexpr std::chrono::seconds kWritingLimit{30};

// Called by the helper test just before it starts writing.
inline void announceWriting()
{
    std::printf("\n%s\n", kChildReady);
    std::fflush(stdout);
}

inline constexpr char kRoundWritten[] = "WRITER MADE A ROUND WHOLE";

// Called by the helper test after each round of writes it made whole.
inline void roundWritten()
{
    std::printf("\n%s\n", kRoundWritten);
    std::fflush(stdout);
}

// Whether the helper is still to write: false once kWritingLimit has passed
// since `start`.
inline bool stillWriting(std::chrono::steady_clock::time_point start)
{
    return std::chrono::steady_clock::now() - start < kWritingLimit;
}

// Starts helper test `helperTest` `kills` times with `environment`, kills it
// at a moment drawn from 0 to `within` after it said it writes, and calls
// `afterKill(k)` once it is gone (k from 0). Each kill's moment is drawn from
// one seed, printed on a failure, so that a run can be told apart from
// another.
inline void killWriterAtRandom(const QString& helperTest,
                               const std::vector<std::pair<QString, QString>>& environment, int kills,
                               std::chrono::microseconds within, const std::function<void(int kill)>& afterKill)
{
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(::testing::Message() << "kill moments drawn from seed " << seed);
    std::mt19937 draw(seed);
    std::uniform_int_distribution<long long> moment(0, within.count());
    int landed = 0;
    std::string lastOutput;
    for (int k = 0; k < kills; ++k) {
        SCOPED_TRACE(::testing::Message() << "kill " << k + 1 << " of " << kills);
        ChildTestProcess writer(helperTest, environment);
        ASSERT_TRUE(writer.ready()) << writer.output();
        std::this_thread::sleep_for(std::chrono::microseconds(moment(draw)));
        const QByteArray printed = writer.kill();
        if (writer.killedRunning() && printed.contains(kRoundWritten))
            ++landed;
        lastOutput = writer.output();
        afterKill(k);
        // The first kill that left a fault tells it; more would repeat it.
        if (::testing::Test::HasFailure())
            return;
    }
    EXPECT_GT(landed, 0) << "none of the " << kills
                         << " kills landed while the writer wrote: what the test saw after them proves nothing. "
                            "The writer's last words:\n"
                         << lastOutput;
}

}  // namespace test_support
