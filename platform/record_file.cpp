/*
 * Reads and writes fixed-length records through the descriptor owned by the FileUseLock, guarding
 * each transfer with fcntl byte-range locks that belong to the open file description. Each public
 * operation runs in the same order: check the record numbers, mode and length, lock the records'
 * byte range (retrying for up to kRecordWait), confirm for writes that the path still names the
 * opened file, then do the unlocked transfers through readSpan or writeSpanLocked. Every exit path
 * after a successful lock releases the lock. Before any write, writeSpanLocked blanks a torn last
 * record that lies below the write, so that growing the file over it does not turn its partial
 * bytes into a record.
 */
#include "platform/record_file.h"

#include "platform/platform_texts.h"

#include <algorithm>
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
// The pause between tries, so a record held elsewhere is tried about 400 times before the 2000 ms
// wait runs out.
constexpr auto kRetryPauseRecordFile = std::chrono::milliseconds(5);

}  // namespace

Result<std::unique_ptr<RecordFile>> RecordFile::open(const QString& path, int recordLength, Mode mode)
{
    if (recordLength <= 0) {
        // Checked before the file-use lock is taken, so a bad length acquires nothing.
        // Mode::ReadWrite maps to ReadWriteCreate below; only ReadWriteExisting refuses a missing
        // file.
        return makeError(ErrorKind::Invalid,
                         wording(texts::kRecordLengthNotPositive).arg(path).arg(recordLength));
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
                         wording(texts::kRecordOutOfRange).arg(path()).arg(n));
    }
    return {};
}

Status RecordFile::lockRecord(qint64 n, short type) const
{
    return lockRecords(n, n, type);
}

void RecordFile::unlockRecord(qint64 n) const
{
    unlockRecords(n, n);
}

Status RecordFile::lockRecords(qint64 first, qint64 last, short type) const
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    // Records 3..5 of 100 bytes lock bytes 200 to 499: l_start 200, l_len 300.
    // Open-file-description locks require l_pid to be 0.
    lock.l_start = (first - 1) * recordLength_;
    lock.l_len = (last - first + 1) * recordLength_;
    lock.l_pid = 0;

    // Built only when an error message needs it.
    const auto which = [&] {
        return first == last ? wording(texts::kRecordOne).arg(first) : wording(texts::kRecordSpan).arg(first).arg(last);
    };
    const auto deadline = std::chrono::steady_clock::now() + kRecordWait;
    for (;;) {
        if (::fcntl(lock_.descriptor(), F_OFD_SETLK, &lock) == 0)
            return {};
        const int error = errno;
        // An interrupted call is retried at once, without checking the deadline.
        if (error == EINTR)
            continue;
        // EAGAIN or EACCES means another holder has a conflicting lock, so the call waits. ENOLCK
        // and EINVAL are reported as Unsupported and any other error as Io.
        if (error != EAGAIN && error != EACCES) {
            return makeError(error == ENOLCK || error == EINVAL ? ErrorKind::Unsupported : ErrorKind::Io,
                             wording(texts::kRecordCannotLock).arg(path(), which(), systemErrorText(error)));
        }
        // Tested only after a failed try, so at least one attempt is always made.
        if (std::chrono::steady_clock::now() >= deadline) {
            return makeError(ErrorKind::InUse,
                             wording(texts::kRecordInUse).arg(path(), which()));
        }
        std::this_thread::sleep_for(kRetryPauseRecordFile);
    }
}

void RecordFile::unlockRecords(qint64 first, qint64 last) const
{
    struct flock lock {};
    lock.l_type = F_UNLCK;
    lock.l_whence = SEEK_SET;
    // The same byte range lockRecords computed, so each unlock matches its lock.
    lock.l_start = (first - 1) * recordLength_;
    lock.l_len = (last - first + 1) * recordLength_;
    lock.l_pid = 0;
    ::fcntl(lock_.descriptor(), F_OFD_SETLK, &lock);
}

Result<QByteArray> RecordFile::readSpan(off_t start, qint64 length) const
{
    QByteArray bytes(length, '\0');
    qint64 got = 0;
    // pread may return fewer bytes than asked, so the loop continues from where it stopped. A
    // return of 0 is end of file, and the result is cut to what arrived: reading 100 bytes at 200
    // from a 250-byte file gives 50.
    while (got < length) {
        const ssize_t r = ::pread(lock_.descriptor(), bytes.data() + got, length - got, start + got);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0) {
            const int error = errno;
            return makeError(ErrorKind::Io, wording(texts::kRecordCannotRead).arg(path(), systemErrorText(error)));
        }
        if (r == 0)
            break;
        got += r;
    }
    bytes.truncate(got);
    return bytes;
}

Result<RecordFile::RecordRead> RecordFile::readLocked(qint64 n) const
{
    Result<QByteArray> bytes = readSpan((n - 1) * recordLength_, recordLength_);
    if (!bytes)
        return bytes.error();
    // A short read (a record beyond the end, or a torn tail) drops its partial bytes and becomes
    // recordLength NUL bytes marked pastEnd.
    if (bytes.value().size() < recordLength_)
        return RecordRead{QByteArray(recordLength_, '\0'), true};
    return RecordRead{std::move(bytes).value(), false};
}

Status RecordFile::writeLocked(qint64 n, const QByteArray& bytes, qint64 heldFirst, qint64 heldLast)
{
    return writeSpanLocked(n, n, bytes.constData(), heldFirst, heldLast);
}

Result<qint64> RecordFile::fileSize() const
{
    struct stat info {};
    if (::fstat(lock_.descriptor(), &info) != 0)
        return makeError(ErrorKind::Io, wording(texts::kRecordCannotSize).arg(path(), systemErrorText(errno)));
    return static_cast<qint64>(info.st_size);
}

Status RecordFile::blankTornRecordBefore(qint64 from, qint64 heldFirst, qint64 heldLast)
{
    Result<qint64> size = fileSize();
    if (!size)
        return size.error();
    // A size that is not a whole number of records means a torn tail. With length 100 and size
    // 250, the torn record is 3 (bytes 200 to 249).
    if (size.value() % recordLength_ == 0)
        return {};
    const qint64 torn = size.value() / recordLength_ + 1;
    // When torn >= from, the write starts at or before the torn record, so nothing is skipped
    // over.
    if (torn >= from)
        return {};
    const bool held = torn >= heldFirst && torn <= heldLast;
    if (!held) {
        if (Status locked = lockRecord(torn, F_WRLCK); !locked)
            return locked;
    }
    // Another PC may have completed the record meanwhile.
    Status blanked;
    // The size is read again under the lock, and the record is blanked only if the same record is
    // still torn. The nested write passes torn..torn as held, so its own
    // blankTornRecordBefore(torn, …) returns at once because torn >= from.
    size = fileSize();
    if (!size)
        blanked = size.error();
    else if (size.value() % recordLength_ != 0 && size.value() / recordLength_ + 1 == torn)
        blanked = writeSpanLocked(torn, torn, QByteArray(recordLength_, '\0').constData(), torn, torn);
    if (!held)
        unlockRecord(torn);
    return blanked;
}

Status RecordFile::writeSpanLocked(qint64 first, qint64 last, const char* bytes, qint64 heldFirst, qint64 heldLast)
{
    if (Status blanked = blankTornRecordBefore(first, heldFirst, heldLast); !blanked)
        return blanked;
    const off_t start = (first - 1) * recordLength_;
    const qint64 length = (last - first + 1) * recordLength_;
    qint64 done = 0;
    while (done < length) {
        // pwrite may write only part of the span; the loop resumes at start + done.
        const ssize_t w = ::pwrite(lock_.descriptor(), bytes + done, length - done, start + done);
        if (w < 0 && errno == EINTR)
            continue;
        if (w < 0) {
            const int error = errno;
            const QString which = first == last ? wording(texts::kRecordOne).arg(first)
                                                : wording(texts::kRecordSpan).arg(first).arg(last);
            return makeError(ErrorKind::Io,
                             wording(texts::kRecordCannotWrite).arg(path(), which, systemErrorText(error)));
        }
        done += w;
    }
    return {};
}

Status RecordFile::checkWritable(qint64 n, qsizetype length) const
{
    // The number is checked first, then the mode, then the length. Callers that pass recordLength_
    // check only the number and the mode.
    if (Status valid = checkRecordNumber(n); !valid)
        return valid;
    if (mode_ == Mode::ReadOnly)
        return makeError(ErrorKind::Invalid, wording(texts::kRecordReadOnly).arg(path()).arg(n));
    if (length != recordLength_) {
        return makeError(ErrorKind::Invalid, wording(texts::kRecordWrongLength)
                                                 .arg(path()).arg(n).arg(length).arg(recordLength_));
    }
    return {};
}

Result<RecordFile::RecordRead> RecordFile::read(qint64 n) const
{
    if (Status valid = checkRecordNumber(n); !valid)
        return valid.error();
    // A read lock can be shared with other readers but waits on a write lock held on another PC.
    if (Status locked = lockRecord(n, F_RDLCK); !locked)
        return locked.error();
    Result<RecordRead> record = readLocked(n);
    unlockRecord(n);
    return record;
}

Status RecordFile::write(qint64 n, const QByteArray& bytes)
{
    if (Status writable = checkWritable(n, bytes.size()); !writable)
        return writable;
    if (Status locked = lockRecord(n, F_WRLCK); !locked)
        return locked;
    // Checked after the lock is taken, so a replacement made before the lock is still detected.
    Status written = lock_.checkStillAtPath();
    if (written)
        written = writeLocked(n, bytes, n, n);
    unlockRecord(n);
    return written;
}

Status RecordFile::writeRecords(qint64 first, QByteArrayView records)
{
    const qint64 count = records.size() / recordLength_;
    // An empty buffer or one that is not a whole number of records goes to checkWritable with its
    // size. Example: 250 bytes with 100-byte records fails there, as Invalid unless the number or
    // mode fails first.
    if (records.isEmpty() || records.size() % recordLength_ != 0)
        return checkWritable(first, records.size());
    // Every record is validated before anything is locked, so a single bad record leaves the file
    // untouched.
    for (qint64 i = 0; i < count; ++i) {
        if (Status writable = checkWritable(first + i, recordLength_); !writable)
            return writable;
    }
    const qint64 last = first + count - 1;
    if (Status locked = lockRecords(first, last, F_WRLCK); !locked)
        return locked;
    Status written = lock_.checkStillAtPath();
    if (written)
        written = writeSpanLocked(first, last, records.data(), first, last);
    unlockRecords(first, last);
    return written;
}

Result<bool> RecordFile::update(qint64 n,
                                const std::function<std::optional<QByteArray>(const RecordRead&)>& change)
{
    if (Status writable = checkWritable(n, recordLength_); !writable)
        return writable.error();
    if (Status locked = lockRecord(n, F_WRLCK); !locked)
        return locked.error();
    if (Status same = lock_.checkStillAtPath(); !same) {
        unlockRecord(n);
        return same.error();
    }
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
    // The length of what `change` returned is checked here, after the earlier checkWritable call
    // covered only the number and the mode.
    if (Status valid = checkWritable(n, changed->size()); !valid) {
        unlockRecord(n);
        return valid.error();
    }
    Status written = writeLocked(n, *changed, n, n);
    unlockRecord(n);
    if (!written)
        return written.error();
    return true;
}

Result<QByteArray> RecordFile::readAll(qint64 atMost) const
{
    // Every record that can ever lie below the sentinel, so that records
    // another PC appends meanwhile are covered as well.
    const qint64 last = kInUseSentinelOffset / recordLength_;
    // Locks every possible record, so the count and the read below see one consistent file.
    if (Status locked = lockRecords(1, last, F_RDLCK); !locked)
        return locked.error();
    Result<qint64> count = recordCount();
    // atMost limits the count before it is multiplied by recordLength.
    Result<QByteArray> bytes = count ? readSpan(0, std::min(count.value(), atMost) * recordLength_)
                                     : Result<QByteArray>(count.error());
    unlockRecords(1, last);
    if (bytes)
        bytes.value().truncate(bytes.value().size() / recordLength_ * recordLength_);
    return bytes;
}

Result<int> RecordFile::update(const QList<qint64>& numbers,
                               const std::function<std::optional<QByteArray>(qint64 n, const RecordRead&)>& change)
{
    if (numbers.isEmpty())
        return 0;
    for (qint64 n : numbers) {
        if (Status writable = checkWritable(n, recordLength_); !writable)
            return writable.error();
    }
    // Numbers may come in any order; {5, 2, 7} locks records 2..7.
    const auto [low, high] = std::minmax_element(numbers.cbegin(), numbers.cend());
    const qint64 first = *low;
    const qint64 last = *high;
    if (Status locked = lockRecords(first, last, F_WRLCK); !locked)
        return locked.error();
    // Every return after the lock goes through this lambda, which releases the lock first.
    const auto unlocked = [&](auto result) {
        unlockRecords(first, last);
        return result;
    };
    if (Status same = lock_.checkStillAtPath(); !same)
        return unlocked(Result<int>(same.error()));
    const off_t start = (first - 1) * recordLength_;
    // One read of the whole span; records beyond the end of the file leave it short.
    Result<QByteArray> span = readSpan(start, (last - first + 1) * recordLength_);
    if (!span)
        return unlocked(Result<int>(span.error()));
    int written = 0;
    // The span of the records changed inside what was read.
    qint64 firstChanged = 0;
    qint64 lastChanged = 0;
    for (qint64 n : numbers) {
        const qint64 offset = (n - first) * recordLength_;
        RecordRead current{span.value().mid(offset, recordLength_), false};
        // mid gives fewer bytes, or none, beyond the read, so such records are treated as past the
        // end.
        if (current.bytes.size() < recordLength_) {
            current.bytes = QByteArray(recordLength_, '\0');
            current.pastEnd = true;
        }
        const std::optional<QByteArray> changed = change(n, current);
        if (!changed)
            continue;
        if (Status valid = checkWritable(n, changed->size()); !valid)
            return unlocked(Result<int>(valid.error()));
        ++written;
        // Records past the end are written at once, one by one, with first..last as held, so a
        // torn record inside the span is blanked without taking a second lock.
        if (current.pastEnd) {
            // Past the end of what was read: the file grows record by record.
            if (Status done = writeLocked(n, *changed, first, last); !done)
                return unlocked(Result<int>(done.error()));
            continue;
        }
        // Changes inside the span go into the buffer. A number given twice is offered the bytes
        // its first change produced, and it counts twice.
        span.value().replace(offset, recordLength_, *changed);
        // 0 means no record has changed yet, since record numbers start at 1.
        firstChanged = firstChanged == 0 ? n : std::min(firstChanged, n);
        lastChanged = std::max(lastChanged, n);
    }
    if (firstChanged != 0) {
        // Unchanged records between the first and last changed are written back as they were read.
        // With {5, 2, 7} and changes on 2 and 5, records 2..5 are written.
        const char* from = span.value().constData() + (firstChanged - first) * recordLength_;
        if (Status done = writeSpanLocked(firstChanged, lastChanged, from, first, last); !done)
            return unlocked(Result<int>(done.error()));
    }
    return unlocked(Result<int>(written));
}

Result<qint64> RecordFile::recordCount() const
{
    Result<qint64> size = fileSize();
    if (!size)
        return size.error();
    // A torn tail is not counted: 250 bytes of 100-byte records gives 2.
    return size.value() / recordLength_;
}

Status RecordFile::flush()
{
    // fdatasync flushes the file's data and only the metadata needed to read it back.
    if (::fdatasync(lock_.descriptor()) != 0)
        return makeError(ErrorKind::Io, wording(texts::kRecordCannotFlush).arg(path(), systemErrorText(errno)));
    return {};
}

}  // namespace platform
