#pragma once
// A draw file, pool database or any file held open by another program (see
// tests/support/child_test_process.h). Each test file that uses it defines
// its own DISABLED_ helper test calling holdUntilStdinCloses().

#include "common/draw_file.h"
#include "platform/database.h"

#include "tests/support/child_test_process.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace test_holding {

inline constexpr char kPathVariable[] = "JUDO_HOLD_PATH";
inline constexpr char kKindVariable[] = "JUDO_HOLD_KIND";

// Body of the helper test run in the child.
inline void holdUntilStdinCloses()
{
    const QString path = qEnvironmentVariable(kPathVariable);
    ASSERT_FALSE(path.isEmpty());
    std::unique_ptr<common::DrawFile> draw;
    std::optional<platform::Database> database;
    std::optional<platform::FileUseLock> file;
    if (qEnvironmentVariable(kKindVariable) == QLatin1String("file")) {
        auto held = platform::FileUseLock::acquire(path);
        ASSERT_TRUE(held.ok()) << held.error().message.toStdString();
        file.emplace(std::move(held).value());
    } else if (qEnvironmentVariable(kKindVariable) == QLatin1String("database")) {
        auto opened = platform::Database::open(path, platform::Database::Mode::OpenExisting);
        ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
        database.emplace(std::move(opened).value());
    } else {
        auto opened = common::DrawFile::open(path, common::DrawFile::Mode::ReadWrite);
        ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
        draw = std::move(opened).value();
    }
    test_support::announceAndWaitForStdinToClose();
}

// Starts the child on path ("draw", "database" or "file") and waits until it
// holds it.
class HoldingProcess : public test_support::ChildTestProcess {
public:
    HoldingProcess(const QString& path, const QString& kind, const QString& helperTest)
        : ChildTestProcess(helperTest, {{QString::fromLatin1(kPathVariable), path},
                                        {QString::fromLatin1(kKindVariable), kind}})
    {
    }
};

}  // namespace test_holding
