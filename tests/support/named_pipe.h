#pragma once
// A named pipe (FIFO) put where a program expects a file. A program that
// opens it for reading waits for a writer that never comes, so the test
// would hang: a watchdog becomes that writer after a while (it opens the
// pipe for writing and closes it at once), the program reads an empty pipe
// and goes on, and wasNeverWaitedOn() fails the test.

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace named_pipe {

class NamedPipeInPlace {
public:
    // Replaces whatever is at `path` by a named pipe.
    explicit NamedPipeInPlace(const QString& path, std::chrono::milliseconds patience = std::chrono::seconds(5))
        : native_(QFile::encodeName(path))
    {
        QFile::remove(path);
        created_ = ::mkfifo(native_.constData(), 0666) == 0;
        if (created_)
            watchdog_ = std::thread([this, patience] { watch(patience); });
    }
    ~NamedPipeInPlace()
    {
        stop();
        ::unlink(native_.constData());
    }
    NamedPipeInPlace(const NamedPipeInPlace&) = delete;
    NamedPipeInPlace& operator=(const NamedPipeInPlace&) = delete;

    bool created() const { return created_; }

    // Stops the watchdog; a failure when it had to free a program waiting
    // on the pipe.
    ::testing::AssertionResult wasNeverWaitedOn()
    {
        stop();
        if (released_ == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << native_.constData() << ": a program waited on the named pipe ("
                                             << released_ << " opening(s) freed by the watchdog)";
    }

private:
    void watch(std::chrono::milliseconds patience)
    {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!stopping_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (std::chrono::steady_clock::now() < deadline)
                continue;
            // Succeeds only while a reader has the pipe open, that is waits in open().
            const int fd = ::open(native_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ::close(fd);
                ++released_;
            }
        }
    }
    void stop()
    {
        stopping_ = true;
        if (watchdog_.joinable())
            watchdog_.join();
    }

    QByteArray native_;
    bool created_ = false;
    std::atomic<bool> stopping_{false};
    std::atomic<int> released_{0};
    std::thread watchdog_;
};

}  // namespace named_pipe
