// DbfTable::repairDamagedTail: a table cut short kept aside as it is and put
// back whole with the records it holds.

#include "platform/dbf_table.h"

#include "platform/dbf_file_access.h"
#include "platform/dbf_format.h"
#include "platform/file_lock.h"
#include "platform/folder_lookup.h"
#include "platform/little_endian.h"
#include "platform/platform_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace platform {

namespace {

// "MSEN-damaged.DBF" beside "MSEN.DBF", numbered when taken, in any letter case.
QString freeDamagedName(const QString& path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 1;; ++n) {
        const QString name = info.completeBaseName() + QStringLiteral("-damaged")
            + (n == 1 ? QString() : QStringLiteral("-%1").arg(n)) + suffix;
        if (!findInFolder(info.path(), name))
            return info.dir().filePath(name);
    }
}

}  // namespace

Result<QString> DbfTable::repairDamagedTail() const
{
    Handle handle;
    if (Status s = openHandle(handle, Access::Read); !s)
        return s.error();
    char header[dbf::kHeaderSize];
    if (!handle.file.seek(0) || handle.file.read(header, dbf::kHeaderSize) != dbf::kHeaderSize)
        return error(ErrorKind::Io, wording(texts::kDbfCannotRead).arg(handle.file.errorString()));
    if (dbf::readCount(header + dbf::kRecordCountOffset) <= handle.count)
        return error(ErrorKind::Malformed, wording(texts::kDbfNoLongerShort));

    // What was read, as a sound table: header and descriptors as they stand,
    // the count of the whole records, those records, the end mark.
    QByteArray bytes(headerLength_ + qint64(handle.count) * recordLength_, '\0');
    if (!handle.file.seek(0) || handle.file.read(bytes.data(), bytes.size()) != bytes.size())
        return error(ErrorKind::Io, wording(texts::kDbfCannotRead).arg(handle.file.errorString()));
    handle.file.close();
    writeLe32(bytes.data() + dbf::kRecordCountOffset, qint32(handle.count));
    bytes.append(char(dbf::kEndMark));

    if (Status free = checkNotInUse(path_); !free)
        return free.error();
    const QString kept = freeDamagedName(path_);
    if (!QFile::copy(path_, kept))
        return error(ErrorKind::Io, wording(texts::kDbfCannotKeepCopy).arg(QDir::toNativeSeparators(kept)));
    const QFileInfo info(path_);
    QTemporaryFile temp(info.absoluteDir().filePath(QStringLiteral("dbf-XXXXXX.tmp")));
    if (!temp.open() || !temp.setPermissions(dbf::newFilePermissions()) || temp.write(bytes) != bytes.size() || !temp.flush())
        return error(ErrorKind::Io, wording(texts::kDbfCannotWriteRepaired).arg(temp.errorString()));
    temp.close();
    if (Status replaced = replaceFile(path_, temp.fileName()); !replaced)
        return replaced.error();
    temp.setAutoRemove(false);
    return kept;
}

}  // namespace platform
