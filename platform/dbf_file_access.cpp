/*
 * Helpers that the table's file access shares: decoding the header's unsigned lengths and count,
 * writing the three-byte date of last update, wording a failed open, taking waited write locks on
 * byte ranges, and working out the permissions of a new table file.
 */
#include "platform/dbf_file_access.h"

#include "platform/dbf_format.h"
#include "platform/little_endian.h"
#include "platform/message_texts.h"
#include "platform/platform_texts.h"

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform::dbf {

// The quint16 cast keeps bytes 0x00 0x80 at 32768 rather than a negative number.
int readLength(const char* p)
{
    return int(quint16(readLe16(p)));
}

quint32 readCount(const char* p)
{
    return quint32(readLe32(p));
}

void writeDate(char* p, QDate date)
{
    // The year is stored as its distance from 1900, so 2024 becomes the byte 124.
    p[0] = char(date.year() - dbf::kYearBase);
    p[1] = char(date.month());
    p[2] = char(date.day());
}

QString openFailureText(const QFile& file)
{
    // errno is copied first, before any other call can change it; 0 means the failure left no
    // system reason, so Qt's own message is used instead.
    const int error = errno;
    return error != 0 ? systemErrorText(error) : file.errorString();
}

bool lockRange(QFile& file, qint64 start, qint64 length)
{
#ifdef F_OFD_SETLKW
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    int result;
    // The wait is retried when a signal interrupts it (EINTR), so false means the lock really
    // could not be taken.
    do {
        result = ::fcntl(file.handle(), F_OFD_SETLKW, &lock);
    } while (result == -1 && errno == EINTR);
    return result == 0;
#else
    // Without open-file-description locks no lock is taken, and callers go on as if they held one.
    Q_UNUSED(file);
    Q_UNUSED(start);
    Q_UNUSED(length);
    return true;
#endif
}

bool lockHeader(QFile& file)
{
    return lockRange(file, 0, dbf::kHeaderSize);
}

QFileDevice::Permissions newFilePermissions()
{
    QFileDevice::Permissions all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
        | QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
        | QFileDevice::WriteOther;
#ifdef Q_OS_UNIX
    // The umask can only be read by setting it, so it is set to 0 and put straight back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // Each group or other bit the mask removes is dropped; owner read and write are kept whatever
    // the mask says.
    if (mask & S_IWGRP)
        all &= ~QFileDevice::WriteGroup;
    if (mask & S_IRGRP)
        all &= ~QFileDevice::ReadGroup;
    if (mask & S_IWOTH)
        all &= ~QFileDevice::WriteOther;
    if (mask & S_IROTH)
        all &= ~QFileDevice::ReadOther;
#endif
    return all;
}

}  // namespace platform::dbf
