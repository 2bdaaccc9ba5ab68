#pragma once
// Another program holding a file open, as a mat on another PC would: a child
// process running this same test binary, restricted to one helper test (a
// DISABLED_ test run with --gtest_also_run_disabled_tests). The helper opens
// the file named in its environment, prints kChildReady, and keeps the file
// open until its standard input closes (see waitForStdinToClose).
//
// A helper that works in steps says where it stands in lines of its own
// (waitForLine) and waits for lines from the test (send), so that both sides
// meet at known points instead of guessing how long the other takes.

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
        ready_ = !waitForLine(kChildReady).isEmpty();
    }
    ~ChildTestProcess() { stop(); }

    ChildTestProcess(const ChildTestProcess&) = delete;
    ChildTestProcess& operator=(const ChildTestProcess&) = delete;

    bool ready() const { return ready_; }

    // What the child printed so far, its errors included: for a failure message.
    std::string output()
    {
        output_ += process_.readAllStandardError();
        return output_.toStdString();
    }

    // Reads the child's output up to the next line that starts with `start`
    // and returns that line (without its line end); earlier lines are passed
    // over. Empty when the child ends first, or hangs: says nothing for a
    // minute, far more than any step takes on a loaded machine.
    QByteArray waitForLine(const QByteArray& start)
    {
        for (;;) {
            qsizetype end = 0;
            while ((end = unread_.indexOf('\n')) >= 0) {
                const QByteArray line = unread_.left(end).trimmed();
                unread_.remove(0, end + 1);
                if (line.startsWith(start))
                    return line;
            }
            if (!process_.waitForReadyRead(kQuietLimitMs))
                return {};
            const QByteArray more = process_.readAllStandardOutput();
            output_ += more;
            unread_ += more;
        }
    }

    // Sends `line` to the child's standard input.
    void send(const QByteArray& line)
    {
        process_.write(line + '\n');
        process_.waitForBytesWritten();
    }

    // Ends the child at once, as a crash or the task manager would
    // (SIGKILL), and returns what it printed that waitForLine has not gone
    // through.
    QByteArray kill()
    {
        const bool running = process_.state() == QProcess::Running;
        process_.kill();
        process_.waitForFinished();
        killedRunning_ = running && process_.exitStatus() == QProcess::CrashExit;
        const QByteArray more = process_.readAllStandardOutput();
        output_ += more;
        unread_ += more;
        return std::exchange(unread_, {});
    }

    // Whether kill() ended the child while it ran: it had not ended on its
    // own before (a helper whose writes failed ends early).
    bool killedRunning() const { return killedRunning_; }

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
    static constexpr int kQuietLimitMs = 60000;

    QProcess process_;
    bool ready_ = false;
    bool killedRunning_ = false;
    QByteArray output_;  // everything read
    QByteArray unread_;  // what waitForLine has not gone through yet
};

}  // namespace test_support
