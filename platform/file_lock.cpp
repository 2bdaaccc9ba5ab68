#include "platform/file_lock.h"

#include "platform/platform_texts.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A delete or replace holds the exclusive lock only for the time of one
// unlink or rename; an opener meeting it waits this long before giving up.
constexpr auto kOpenWait = std::chrono::milliseconds(2000);
constexpr auto kRetryPause = std::chrono::milliseconds(20);

QString inUseMessage(const QString& path)
{
    return wording(texts::kFileInUse).arg(QFileInfo(path).fileName());
}

struct flock sentinel(short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = kInUseSentinelOffset;
    lock.l_len = kInUseSentinelLength;
    lock.l_pid = 0;  // required to be 0 for open-file-description locks
    return lock;
}

enum class LockOutcome { Taken, HeldElsewhere, Failed };

LockOutcome trySentinel(int fd, short type, int* error)
{
    struct flock lock = sentinel(type);
    for (;;) {
        if (::fcntl(fd, F_OFD_SETLK, &lock) == 0)
            return LockOutcome::Taken;
        if (errno == EINTR)
            continue;
        *error = errno;
        return (errno == EAGAIN || errno == EACCES) ? LockOutcome::HeldElsewhere : LockOutcome::Failed;
    }
}

Error lockFailure(const QString& path, int error)
{
    if (error == ENOLCK || error == EINVAL || error == EOPNOTSUPP) {
        return makeError(ErrorKind::Unsupported,
                         wording(texts::kFileNoLocks).arg(path, systemErrorText(error)));
    }
    return makeError(ErrorKind::Io, wording(texts::kFileCannotLock).arg(path, systemErrorText(error)));
}

Error openFailure(const QString& path, int error)
{
    if (error == ENOENT)
        return makeError(ErrorKind::NotFound, wording(texts::kFileNotFound).arg(path));
    return makeError(ErrorKind::Io, wording(texts::kFileCannotOpen).arg(path, systemErrorText(error)));
}

// Opens without waiting: a named pipe put in the file's place after
// checkRegularFile looked would otherwise hold open() until a writer comes.
// The descriptor is blocking again once open, as every reader expects.
int openDescriptor(const QByteArray& native, int flags)
{
    for (;;) {
        const int fd = ::open(native.constData(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
        if (fd >= 0) {
            const int status = ::fcntl(fd, F_GETFL);
            if (status != -1)
                ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
            return fd;
        }
        if (errno != EINTR)
            return fd;
    }
}

bool isRegular(int fd)
{
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

Error notAFile(const QString& path)
{
    return makeError(ErrorKind::Invalid, wording(texts::kFileNotAFile).arg(path));
}

// True when path still names the file open on fd (it was not deleted or
// replaced between our open and our lock).
bool stillAtPath(int fd, const QByteArray& native)
{
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) != 0 || ::stat(native.constData(), &named) != 0)
        return false;
    return opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Closes a descriptor on scope exit unless released.
class DescriptorGuard {
public:
    explicit DescriptorGuard(int fd) : fd_(fd) {}
    ~DescriptorGuard()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    DescriptorGuard(const DescriptorGuard&) = delete;
    DescriptorGuard& operator=(const DescriptorGuard&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Opens path and takes the exclusive sentinel lock without waiting. The
// descriptor returned keeps the lock until closed. A file we may not open
// for writing (read-only permissions) is probed instead: the probe tells
// whether a holder exists but does not keep others out.
Result<int> openExclusive(const QString& path)
{
    if (Status regular = checkRegularFile(path); !regular)
        return regular.error();
    const QByteArray native = QFile::encodeName(path);
    int fd = openDescriptor(native, O_RDWR);
    bool probeOnly = false;
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EISDIR)) {
        fd = openDescriptor(native, O_RDONLY);
        probeOnly = true;
    }
    if (fd < 0)
        return openFailure(path, errno);
    if (!isRegular(fd)) {
        ::close(fd);
        return notAFile(path);
    }

    if (probeOnly) {
        struct flock lock = sentinel(F_WRLCK);
        if (::fcntl(fd, F_OFD_GETLK, &lock) != 0) {
            const int error = errno;
            ::close(fd);
            return lockFailure(path, error);
        }
        if (lock.l_type != F_UNLCK) {
            ::close(fd);
            return makeError(ErrorKind::InUse, inUseMessage(path));
        }
        return fd;
    }

    int error = 0;
    switch (trySentinel(fd, F_WRLCK, &error)) {
    case LockOutcome::Taken:
        return fd;
    case LockOutcome::HeldElsewhere:
        ::close(fd);
        return makeError(ErrorKind::InUse, inUseMessage(path));
    case LockOutcome::Failed:
        break;
    }
    ::close(fd);
    return lockFailure(path, error);
}

}  // namespace

Result<FileUseLock> FileUseLock::acquire(const QString& path, Access access)
{
    if (access != Access::ReadOnly) {
        if (Status writable = checkWritable(path); !writable)
            return writable.error();
    }
    if (Status regular = checkRegularFile(path); !regular)
        return regular.error();
    const QByteArray native = QFile::encodeName(path);
    int flags = access == Access::ReadOnly ? O_RDONLY : O_RDWR;
    if (access == Access::ReadWriteCreate)
        flags |= O_CREAT;

    const auto deadline = std::chrono::steady_clock::now() + kOpenWait;
    for (;;) {
        const int fd = openDescriptor(native, flags);
        if (fd < 0)
            return openFailure(path, errno);

        if (!isRegular(fd)) {
            ::close(fd);
            return notAFile(path);
        }

        int error = 0;
        const LockOutcome outcome = trySentinel(fd, F_RDLCK, &error);
        if (outcome == LockOutcome::Taken && stillAtPath(fd, native))
            return FileUseLock(fd, path);
        ::close(fd);
        if (outcome == LockOutcome::Failed)
            return lockFailure(path, error);

        // Either a delete or replace is under way, or it just finished and
        // path now names another file: wait, then open whatever is there.
        if (std::chrono::steady_clock::now() >= deadline)
            return makeError(ErrorKind::InUse, inUseMessage(path));
        if (outcome == LockOutcome::HeldElsewhere)
            std::this_thread::sleep_for(kRetryPause);
    }
}

FileUseLock::FileUseLock(FileUseLock&& other) noexcept
    : fd_(other.fd_), path_(std::move(other.path_))
{
    other.fd_ = -1;
}

FileUseLock& FileUseLock::operator=(FileUseLock&& other) noexcept
{
    if (this != &other) {
        release();
        fd_ = other.fd_;
        path_ = std::move(other.path_);
        other.fd_ = -1;
    }
    return *this;
}

FileUseLock::~FileUseLock()
{
    release();
}

void FileUseLock::release()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

Status checkRegularFile(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode))
        return {};
    return notAFile(path);
}

Status checkWritable(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0)
        return {};
    // A file that may not even be read is told so: "not writable" would
    // send the operator to the wrong cause.
    constexpr mode_t kAnyRead = S_IRUSR | S_IRGRP | S_IROTH;
    if ((info.st_mode & kAnyRead) == 0 || ::access(native.constData(), R_OK) != 0)
        return makeError(ErrorKind::Io, wording(texts::kFileNotReadable).arg(path));
    constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
    if ((info.st_mode & kAnyWrite) == 0 || ::access(native.constData(), W_OK) != 0)
        return makeError(ErrorKind::Io, wording(texts::kFileNotWritable).arg(path));
    return {};
}

Status FileUseLock::checkStillAtPath() const
{
    if (fd_ >= 0 && stillAtPath(fd_, QFile::encodeName(path_)))
        return {};
    return makeError(ErrorKind::Changed, wording(texts::kFileChangedOnDisk).arg(path_));
}

Status checkNotInUse(const QString& path)
{
    Result<int> probe = openExclusive(path);
    if (!probe.ok())
        return probe.error().kind == ErrorKind::NotFound ? Status() : Status(probe.error());
    ::close(probe.value());
    return {};
}

Status removeFile(const QString& path)
{
    Result<int> exclusive = openExclusive(path);
    if (!exclusive.ok())
        return exclusive.error();
    DescriptorGuard guard(exclusive.value());
    if (::unlink(QFile::encodeName(path).constData()) != 0)
        return makeError(ErrorKind::Io, wording(texts::kFileCannotDelete).arg(path, systemErrorText(errno)));
    return {};
}

Status replaceFile(const QString& target, const QString& newFileAlreadyWritten)
{
    // A rename replaces a read-only file as readily as any other.
    if (Status writable = checkWritable(target); !writable)
        return writable;
    Result<int> exclusive = openExclusive(target);
    if (!exclusive.ok() && exclusive.error().kind != ErrorKind::NotFound)
        return exclusive.error();
    DescriptorGuard guard(exclusive.ok() ? exclusive.value() : -1);
    if (::rename(QFile::encodeName(newFileAlreadyWritten).constData(), QFile::encodeName(target).constData()) != 0) {
        return makeError(ErrorKind::Io, wording(texts::kFileCannotReplace).arg(target, newFileAlreadyWritten, systemErrorText(errno)));
    }
    return {};
}

}  // namespace platform
