#pragma once
// Another program holding a file open, as a mat on another PC would: a child
// process running this same test binary, restricted to one helper test (a
// DISABLED_ test run with --gtest_also_run_disabled_tests). The helper opens
// the file named in its environment, prints kChildReady, and keeps the file
// open until its standard input closes (see waitForStdinToClose).

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

inline constexpr char kChildReady[] = "CHILD HOLDS THE FILE";

// Called by the helper test once it holds the file.
inline void announceAndWaitForStdinToClose()
{
    std::printf("\n%s\n", kChildReady);
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
}

class ChildTestProcess {
public:
    ChildTestProcess(const QString& helperTest, const std::vector<std::pair<QString, QString>>& environment)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : environment)
            env.insert(name, value);
        process_.setProcessEnvironment(env);
        process_.setProgram(QCoreApplication::applicationFilePath());
        process_.setArguments({QStringLiteral("--gtest_filter=") + helperTest,
                               QStringLiteral("--gtest_also_run_disabled_tests")});
        process_.start();
        QByteArray output;
        while (!output.contains(kChildReady) && process_.waitForReadyRead(10000))
            output += process_.readAllStandardOutput();
        ready_ = output.contains(kChildReady);
        if (!ready_)
            output_ = output + process_.readAllStandardError();
    }
    ~ChildTestProcess() { stop(); }

    ChildTestProcess(const ChildTestProcess&) = delete;
    ChildTestProcess& operator=(const ChildTestProcess&) = delete;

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

}  // namespace test_support
