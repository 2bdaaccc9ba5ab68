#pragma once
// "File in use": the guard that stops one program from deleting or replacing a
// file that another program, possibly on another PC, still has open.
//
// Windows refused to delete or overwrite a file held open elsewhere, and the
// programs rely on that (a new draw must not wipe a draw file that a mat is
// still recording results into). Linux has no such refusal, so we build it
// from byte-range locks:
//
// - A program that keeps a file open holds a shared lock on one sentinel byte
//   far beyond any data the file can hold (FileUseLock).
// - Deleting or replacing first takes an exclusive lock on that byte without
//   waiting; when it cannot, another holder exists and the operation reports
//   ErrorKind::InUse with "<file name>: file in use", touching nothing.
//
// The locks are open-file-description locks (F_OFD_SETLK): they belong to the
// open file, not to the process, so two opens inside one program conflict just
// as two programs do, and closing an unrelated descriptor does not drop them.
// The sentinel lies far from SQLite's own lock bytes (0x40000000-0x400001FF),
// so a database file carries both without interference.
//
// Limits, by design:
// - The locks are advisory: only our programs honour them. Any other program
//   (a file manager, a copy tool) can still delete or overwrite the file.
// - A shared disk must support byte-range locks (NFS with its lock manager,
//   SMB mounts with locking on); on a disk that refuses them every operation
//   here fails with a clear message instead of running unguarded.
// - Checking a file that the same program has open as an SQLite database
//   (Database) must not happen while a query of that database is active: a
//   close() of our probe descriptor drops the process's classic POSIX locks
//   on the file, which SQLite uses between the statements of a transaction.
//
// Threading: one UI thread. Functions here may sleep briefly (at most a couple
// of seconds) while another program finishes a replace.

#include "platform/result.h"

#include <QString>

#include <sys/types.h>

namespace platform {

// The sentinel byte range. Far beyond any record or table our files hold and
// beyond SQLite's lock page, still inside a 40-bit offset every filesystem
// we run on accepts.
inline constexpr off_t kInUseSentinelOffset = 0x7FFFFFFF00;
inline constexpr off_t kInUseSentinelLength = 1;

// Holds a file open together with the shared "open" lock on its sentinel.
// Owns one descriptor, closed (and the lock released) on destruction.
// Move-only. The descriptor may be used by the owner for its own reads and
// writes (RecordFile does); it must not be closed by anyone else.
class FileUseLock {
public:
    enum class Access {
        ReadOnly,         // the file must exist
        ReadWrite,        // the file must exist
        ReadWriteCreate,  // created empty when missing
    };

    // Opens path and takes the shared lock. Waits a short time when another
    // program is just deleting or replacing the file, and reopens the file
    // when it was replaced meanwhile, so the lock always guards the file now
    // at path. Errors: NotFound (missing, not created), InUse (a replace or
    // delete did not finish in time), Io (also: opened for writing and not
    // writable, see checkWritable), Unsupported (no byte-range locks).
    static Result<FileUseLock> acquire(const QString& path, Access access = Access::ReadOnly);

    FileUseLock(FileUseLock&& other) noexcept;
    FileUseLock& operator=(FileUseLock&& other) noexcept;
    FileUseLock(const FileUseLock&) = delete;
    FileUseLock& operator=(const FileUseLock&) = delete;
    ~FileUseLock();

    // Closes the descriptor and releases the lock; idempotent.
    void release();

    // Ok while the path still names the file held open; Changed when it
    // was replaced (a rename over it, by a program that ignores the lock)
    // or deleted since, with a message naming the path. Writing then would
    // put data into a file no other program sees any more.
    Status checkStillAtPath() const;

    bool isHeld() const { return fd_ >= 0; }
    int descriptor() const { return fd_; }
    const QString& path() const { return path_; }

private:
    FileUseLock(int fd, QString path) : fd_(fd), path_(std::move(path)) {}

    int fd_ = -1;
    QString path_;
};

// Ok when path is missing or may be written; Io with "<path> is not
// writable" otherwise, or "<path> cannot be read" when it may not even be
// read. A file whose permissions let no one write it is read-only for the
// administrator too, as a file marked read-only on Windows was (and one they
// let no one read is unreadable alike): every writer, the ones that replace
// a file through a rename included, asks this first.
Status checkWritable(const QString& path);

// Ok when path is missing or names a regular file (through any links);
// Invalid with "<path>: not a file" for a folder, a named pipe, a socket or a
// device. Every reader asks this before it opens a file: opening a named
// pipe waits for a writer that never comes, and a device may act on being
// opened.
Status checkRegularFile(const QString& path);

// Ok when no program holds path open through a FileUseLock (or path does not
// exist); InUse when one does. The answer is only a snapshot: use removeFile
// and replaceFile, which keep the exclusive lock while they act.
Status checkNotInUse(const QString& path);

// Deletes path unless another program holds it open. NotFound when missing.
Status removeFile(const QString& path);

// Puts newFileAlreadyWritten in place of target (an atomic rename: readers see
// the old file or the new one, never a mix) unless another program holds
// target open or target is not writable (see checkWritable); on either both
// files stay as they were. A missing target is simply created by the
// rename. Both paths must lie on the same filesystem.
Status replaceFile(const QString& target, const QString& newFileAlreadyWritten);

}  // namespace platform
