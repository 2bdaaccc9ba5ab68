#pragma once
// Another program holding a file open, as a mat on another PC would: a child
// process running this same test binary, restricted to a helper test that
// opens the file and keeps it open until its standard input closes.
//
// Each test file that uses it defines the helper test named by
// kHoldingTestName with HOLD_FILE_OPEN_HELPER().

#include "common/draw_file.h"
#include "platform/database.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>
#include <memory>
#include <optional>

namespace test_holding {

inline constexpr char kPathVariable[] = "JUDO_HOLD_PATH";
inline constexpr char kKindVariable[] = "JUDO_HOLD_KIND";
inline constexpr char kReady[] = "CHILD HOLDS THE FILE";

// Body of the helper test run in the child.
inline void holdUntilStdinCloses()
{
    const QString path = qEnvironmentVariable(kPathVariable);
    ASSERT_FALSE(path.isEmpty());
    std::unique_ptr<common::DrawFile> draw;
    std::optional<platform::Database> database;
    if (qEnvironmentVariable(kKindVariable) == QLatin1String("database")) {
        auto opened = platform::Database::open(path, platform::Database::Mode::OpenExisting);
        ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
        database.emplace(std::move(opened).value());
    } else {
        auto opened = common::DrawFile::open(path, common::DrawFile::Mode::ReadWrite);
        ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
        draw = std::move(opened).value();
    }
    std::printf("\n%s\n", kReady);
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
}

// Starts the child on path ("draw" or "database") and waits until it holds it.
class HoldingProcess {
public:
    HoldingProcess(const QString& path, const QString& kind, const QString& helperTest)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kPathVariable), path);
        env.insert(QString::fromLatin1(kKindVariable), kind);
        process_.setProcessEnvironment(env);
        process_.setProgram(QCoreApplication::applicationFilePath());
        process_.setArguments({QStringLiteral("--gtest_filter=") + helperTest,
                               QStringLiteral("--gtest_also_run_disabled_tests")});
        process_.start();
        QByteArray output;
        while (!output.contains(kReady) && process_.waitForReadyRead(10000))
            output += process_.readAllStandardOutput();
        ready_ = output.contains(kReady);
        if (!ready_)
            output_ = output + process_.readAllStandardError();
    }
    ~HoldingProcess() { stop(); }

    bool ready() const { return ready_; }
    std::string output() const { return output_.toStdString(); }

    void stop()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10000))
            process_.kill();
        process_.waitForFinished();
    }

private:
    QProcess process_;
    bool ready_ = false;
    QByteArray output_;
};

}  // namespace test_holding
