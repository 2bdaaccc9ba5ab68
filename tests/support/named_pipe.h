#pragma once
// A named pipe (FIFO) put where a program expects a file. A program that
// opens it for reading waits for a writer that never comes, so the test
// would hang: a watchdog becomes that writer after a while (it opens the
// pipe for writing and closes it at once), the program reads an empty pipe
// and goes on, and wasNeverWaitedOn() fails the test.
//
// A program that opened the pipe for reading and writing is its own writer:
// it never reads the end of the pipe and no other writer can free it. When
// the pipe still has a reader a while after it was freed, the watchdog says
// so and ends the test process with a failure, so that the test fails
// within its patience instead of hanging until its time-out.

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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
        auto deadline = std::chrono::steady_clock::now() + patience;
        bool freed = false;
        while (!stopping_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (std::chrono::steady_clock::now() < deadline)
                continue;
            // Succeeds only while a reader has the pipe open, waiting in
            // open() or in read().
            const int fd = ::open(native_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0)
                continue;
            ::close(fd);
            if (freed)
                giveUp();
            ++released_;
            freed = true;
            deadline = std::chrono::steady_clock::now() + patience;
        }
    }
    // The test cannot go on: its thread waits on the pipe for ever.
    [[noreturn]] void giveUp() const
    {
        std::fprintf(stderr,
                     "%s: a program still waits on the named pipe after it was freed: it opened it for reading "
                     "and writing, so nothing can end its wait; the test process ends here\n",
                     native_.constData());
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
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
