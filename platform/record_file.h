#pragma once
// A random-access file of fixed-length records (the draw files), shared with
// the other PCs of a mat.
//
// Record n (from 1) lies at byte (n - 1) x recordLength; the file has no
// header. A record beyond the end of the file, or the torn tail of a record
// whose write never completed, reads as "past the end" and as recordLength
// NUL bytes, which the record decoders read as blanks and zeros. Writing a
// record beyond the end extends the file; the records skipped over read as
// NUL bytes (not past the end), and so does a torn record skipped over: its
// bytes are blanked first, so that what never was a record does not become
// one.
//
// Every write first checks that the path still names the file opened (see
// FileUseLock::checkStillAtPath): a file replaced or deleted meanwhile gets
// nothing, and the caller opens the path again.
//
// Sharing: while open, the file holds the shared "file in use" lock
// (FileUseLock), so no program deletes or replaces it under us. Each write
// takes a byte-range write lock on its record and each read a read lock, so a
// reader on another PC never sees half of a record being written; on network
// disks taking the lock also makes the client fetch fresh data. A record
// lock held elsewhere is waited for a short time, then reported as InUse.
//
// Ownership: the RecordFile owns its descriptor and the lock; both go when it
// is destroyed. Not copyable. Threading: one UI thread.

#include "platform/file_lock.h"
#include "platform/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>
#include <limits>
#include <memory>
#include <optional>

namespace platform {

class RecordFile {
public:
    enum class Mode {
        ReadOnly,
        ReadWrite,          // creates an empty file when missing
        ReadWriteExisting,  // the file must exist: a missing one is NotFound, never created
    };

    struct RecordRead {
        QByteArray bytes;  // always recordLength() bytes
        bool pastEnd = false;
    };

    // Preconditions: recordLength > 0. Errors: NotFound (ReadOnly, missing),
    // Io, InUse, Unsupported (see FileUseLock::acquire), Invalid.
    static Result<std::unique_ptr<RecordFile>> open(const QString& path, int recordLength, Mode mode);

    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    ~RecordFile() = default;

    // Precondition: n >= 1 (else Invalid).
    Result<RecordRead> read(qint64 n) const;

    // Writes bytes as record n in place. Preconditions: n >= 1, the file was
    // opened ReadWrite, bytes.size() == recordLength() (else Invalid).
    Status write(qint64 n, const QByteArray& bytes);

    // Writes `records` (whole records, one after another) as records first,
    // first + 1, ... in place, at once: one write lock over them all, one
    // check that the path still names the file opened, one write. For a
    // writer that puts down many records in a row (a new draw), which record
    // by record would pay the lock and the checks for each. Preconditions as
    // write() for every record; nothing is written when one is not met.
    Status writeRecords(qint64 first, QByteArrayView records);

    // Reads record n and writes what `change` makes of it, both under one
    // write lock on the record, so that no other program writes the record in
    // between. `change` returns the new bytes (recordLength() of them), or
    // nothing to leave the record as it is. Returns whether it wrote.
    // Preconditions as write().
    Result<bool> update(qint64 n, const std::function<std::optional<QByteArray>(const RecordRead&)>& change);

    // Every whole record the file holds now (recordCount() x recordLength()
    // bytes), read at once under one read lock over all records, so that no
    // record is seen half written; at most the first `atMost` records, so
    // that a file grown huge costs no more memory than its format allows.
    Result<QByteArray> readAll(qint64 atMost = std::numeric_limits<qint64>::max()) const;

    // update() for several records at once: reads records `numbers` and
    // writes what `change` makes of each, all under one write lock over the
    // records they span and from one read of them, so that no other program
    // writes any of them in between. `change` is called for each number in
    // the order given and returns nothing to leave that record as it is.
    // The records changed are written in one go, from the first changed to
    // the last (those between are written back as they were just read, still
    // under the lock). Returns the number of records changed. Preconditions
    // as write().
    Result<int> update(const QList<qint64>& numbers,
                       const std::function<std::optional<QByteArray>(qint64 n, const RecordRead&)>& change);

    // Whole records the file holds now (another PC may be extending it).
    Result<qint64> recordCount() const;

    // The file's length in bytes now: its whole records and, after them, the
    // bytes of a torn record, if any.
    Result<qint64> byteCount() const { return fileSize(); }

    // Ok while the path names the file opened; Changed once it was replaced
    // or deleted (see FileUseLock::checkStillAtPath).
    Status checkStillAtPath() const { return lock_.checkStillAtPath(); }

    // Pushes written records to the disk itself (fdatasync).
    Status flush();

    int recordLength() const { return recordLength_; }
    const QString& path() const { return lock_.path(); }
    Mode mode() const { return mode_; }

private:
    RecordFile(FileUseLock lock, int recordLength, Mode mode)
        : lock_(std::move(lock)), recordLength_(recordLength), mode_(mode) {}

    Status checkRecordNumber(qint64 n) const;
    Status checkWritable(qint64 n, qsizetype length) const;
    // Unlocked transfers of record n; the caller holds the record lock.
    Result<RecordRead> readLocked(qint64 n) const;
    Status writeLocked(qint64 n, const QByteArray& bytes, qint64 heldFirst, qint64 heldLast);
    // Writes records first..last from `bytes` (their whole span) at once;
    // the caller holds the lock on records heldFirst..heldLast, which
    // include first..last.
    Status writeSpanLocked(qint64 first, qint64 last, const char* bytes, qint64 heldFirst, qint64 heldLast);
    // Before a write from record `from`: blanks a torn last record that lies
    // before it (under its own lock unless it is among the held records).
    Status blankTornRecordBefore(qint64 from, qint64 heldFirst, qint64 heldLast);
    Result<qint64> fileSize() const;
    Status lockRecord(qint64 n, short type) const;
    void unlockRecord(qint64 n) const;
    // Records first..last (inclusive) under one lock.
    Status lockRecords(qint64 first, qint64 last, short type) const;
    void unlockRecords(qint64 first, qint64 last) const;
    // Unlocked read of `length` bytes from `start`; fewer at the end of the file.
    Result<QByteArray> readSpan(off_t start, qint64 length) const;

    FileUseLock lock_;  // its descriptor is the one we read and write through
    int recordLength_;
    Mode mode_;
};

}  // namespace platform
