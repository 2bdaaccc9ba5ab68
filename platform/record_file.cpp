#include "platform/record_file.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Another PC holds a record lock only for the time of one pread or pwrite.
constexpr auto kRecordWait = std::chrono::milliseconds(2000);
constexpr auto kRetryPause = std::chrono::milliseconds(5);

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

Result<std::unique_ptr<RecordFile>> RecordFile::open(const QString& path, int recordLength, Mode mode)
{
    if (recordLength <= 0) {
        return makeError(ErrorKind::Invalid,
                         QStringLiteral("%1: record length %2 is not positive").arg(path).arg(recordLength));
    }
    Result<FileUseLock> lock = FileUseLock::acquire(
        path, mode == Mode::ReadOnly            ? FileUseLock::Access::ReadOnly
              : mode == Mode::ReadWriteExisting ? FileUseLock::Access::ReadWrite
                                                : FileUseLock::Access::ReadWriteCreate);
    if (!lock.ok())
        return lock.error();
    return std::unique_ptr<RecordFile>(new RecordFile(std::move(lock).value(), recordLength, mode));
}

Status RecordFile::checkRecordNumber(qint64 n) const
{
    // Records must stay below the "file in use" sentinel byte.
    const qint64 last = kInUseSentinelOffset / recordLength_;
    if (n < 1 || n > last) {
        return makeError(ErrorKind::Invalid,
                         QStringLiteral("%1: record number %2 is out of range").arg(path()).arg(n));
    }
    return {};
}

Status RecordFile::lockRecord(qint64 n, short type) const
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = (n - 1) * recordLength_;
    lock.l_len = recordLength_;
    lock.l_pid = 0;

    const auto deadline = std::chrono::steady_clock::now() + kRecordWait;
    for (;;) {
        if (::fcntl(lock_.descriptor(), F_OFD_SETLK, &lock) == 0)
            return {};
        const int error = errno;
        if (error == EINTR)
            continue;
        if (error != EAGAIN && error != EACCES) {
            return makeError(error == ENOLCK || error == EINVAL ? ErrorKind::Unsupported : ErrorKind::Io,
                             QStringLiteral("%1: cannot lock record %2: %3").arg(path()).arg(n).arg(errnoText(error)));
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return makeError(ErrorKind::InUse,
                             QStringLiteral("%1: record %2 in use by another program").arg(path()).arg(n));
        }
        std::this_thread::sleep_for(kRetryPause);
    }
}

void RecordFile::unlockRecord(qint64 n) const
{
    struct flock lock {};
    lock.l_type = F_UNLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = (n - 1) * recordLength_;
    lock.l_len = recordLength_;
    lock.l_pid = 0;
    ::fcntl(lock_.descriptor(), F_OFD_SETLK, &lock);
}

Result<RecordFile::RecordRead> RecordFile::readLocked(qint64 n) const
{
    RecordRead record{QByteArray(recordLength_, '\0'), false};
    const off_t start = (n - 1) * recordLength_;
    qint64 got = 0;
    while (got < recordLength_) {
        const ssize_t r = ::pread(lock_.descriptor(), record.bytes.data() + got, recordLength_ - got, start + got);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0) {
            const int error = errno;
            return makeError(ErrorKind::Io,
                             QStringLiteral("%1: cannot read record %2: %3").arg(path()).arg(n).arg(errnoText(error)));
        }
        if (r == 0)
            break;
        got += r;
    }
    if (got < recordLength_) {
        record.bytes.fill('\0');
        record.pastEnd = true;
    }
    return record;
}

Status RecordFile::writeLocked(qint64 n, const QByteArray& bytes)
{
    const off_t start = (n - 1) * recordLength_;
    qint64 done = 0;
    while (done < recordLength_) {
        const ssize_t w = ::pwrite(lock_.descriptor(), bytes.constData() + done, recordLength_ - done, start + done);
        if (w < 0 && errno == EINTR)
            continue;
        if (w < 0) {
            const int error = errno;
            return makeError(ErrorKind::Io,
                             QStringLiteral("%1: cannot write record %2: %3").arg(path()).arg(n).arg(errnoText(error)));
        }
        done += w;
    }
    return {};
}

Status RecordFile::checkWritable(qint64 n, const QByteArray& bytes) const
{
    if (Status valid = checkRecordNumber(n); !valid)
        return valid;
    if (mode_ == Mode::ReadOnly)
        return makeError(ErrorKind::Invalid, QStringLiteral("%1: opened read-only, record %2 not written").arg(path()).arg(n));
    if (bytes.size() != recordLength_) {
        return makeError(ErrorKind::Invalid, QStringLiteral("%1: record %2 has %3 bytes instead of %4")
                                                 .arg(path()).arg(n).arg(bytes.size()).arg(recordLength_));
    }
    return {};
}

Result<RecordFile::RecordRead> RecordFile::read(qint64 n) const
{
    if (Status valid = checkRecordNumber(n); !valid)
        return valid.error();
    if (Status locked = lockRecord(n, F_RDLCK); !locked)
        return locked.error();
    Result<RecordRead> record = readLocked(n);
    unlockRecord(n);
    return record;
}

Status RecordFile::write(qint64 n, const QByteArray& bytes)
{
    if (Status writable = checkWritable(n, bytes); !writable)
        return writable;
    if (Status locked = lockRecord(n, F_WRLCK); !locked)
        return locked;
    Status written = writeLocked(n, bytes);
    unlockRecord(n);
    return written;
}

Result<bool> RecordFile::update(qint64 n,
                                const std::function<std::optional<QByteArray>(const RecordRead&)>& change)
{
    if (Status writable = checkWritable(n, QByteArray(recordLength_, '\0')); !writable)
        return writable.error();
    if (Status locked = lockRecord(n, F_WRLCK); !locked)
        return locked.error();
    Result<RecordRead> current = readLocked(n);
    if (!current) {
        unlockRecord(n);
        return current.error();
    }
    const std::optional<QByteArray> changed = change(current.value());
    if (!changed) {
        unlockRecord(n);
        return false;
    }
    if (Status valid = checkWritable(n, *changed); !valid) {
        unlockRecord(n);
        return valid.error();
    }
    Status written = writeLocked(n, *changed);
    unlockRecord(n);
    if (!written)
        return written.error();
    return true;
}

Result<qint64> RecordFile::recordCount() const
{
    struct stat info {};
    if (::fstat(lock_.descriptor(), &info) != 0)
        return makeError(ErrorKind::Io, QStringLiteral("%1: cannot read its size: %2").arg(path(), errnoText(errno)));
    return static_cast<qint64>(info.st_size) / recordLength_;
}

Status RecordFile::flush()
{
    if (::fdatasync(lock_.descriptor()) != 0)
        return makeError(ErrorKind::Io, QStringLiteral("%1: cannot flush: %2").arg(path(), errnoText(errno)));
    return {};
}

}  // namespace platform
