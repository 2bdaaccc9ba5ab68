/*
 * Every public call opens its own Handle through openHandle, which refuses writes to a damaged or
 * read-only table, checks for writes that the opened descriptor is still the device and inode seen
 * at open, locks the header for appends, and rereads the record count. Reads then seek with
 * recordOffset and fieldOffsets_ and decode with dbf::decodeValue. Writes encode every value
 * before opening the file, put bytes in place through writeAt and end with touchHeader. The
 * Handle's QFile closes when the call returns, which also drops any lock taken on it.
 */
#include "platform/dbf_table.h"

#include "platform/dbf_file_access.h"
#include "platform/dbf_format.h"
#include "platform/dbf_values.h"
#include "platform/file_lock.h"
#include "platform/little_endian.h"
#include "platform/platform_texts.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace platform {

Error DbfTable::error(ErrorKind kind, const QString& what) const
{
    // Every error starts with the path in the platform's separators, so each message names the
    // file.
    return makeError(kind, wording(texts::kFileWhat).arg(QDir::toNativeSeparators(path_), what));
}

int DbfTable::fieldIndex(const QString& name) const
{
    // The first field matching without regard to case wins.
    for (int i = 0; i < fields_.size(); ++i) {
        if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool DbfTable::replacedOnDisk() const
{
    struct stat now {};
    // A failing stat, as when nothing is at the path, reads as not replaced.
    if (::stat(QFile::encodeName(path_).constData(), &now) != 0)
        return false;
    return quint64(now.st_dev) != device_ || quint64(now.st_ino) != inode_;
}

Status DbfTable::openHandle(Handle& handle, Access access) const
{
    // Update and Append both count as writes.
    const bool write = access != Access::Read;
    if (write && damagedTail_)
        return error(ErrorKind::Invalid, wording(texts::kDbfDamagedReadOnly)
            .arg(damagedTail_->promised).arg(damagedTail_->present));
    if (write && mode_ != OpenMode::ReadWrite)
        return error(ErrorKind::Invalid, wording(texts::kDbfReadOnly));
    if (write) {
        if (Status writable = checkWritable(path_); !writable)
            return writable;
    }
    handle.file.setFileName(path_);
    // Unbuffered: every read goes to the file, so another program's writes
    // are seen at once.
    const QIODevice::OpenMode openMode = (write ? QIODevice::ReadWrite : QIODevice::ReadOnly) | QIODevice::Unbuffered;
    if (!handle.file.open(openMode)) {
        // The reason is taken right after the failed open, while errno still holds it; a file that
        // exists gives Io, a missing one NotFound.
        const QString why = dbf::openFailureText(handle.file);
        return error(handle.file.exists() ? ErrorKind::Io : ErrorKind::NotFound, wording(texts::kDbfCannotOpen).arg(why));
    }
    if (write) {
        struct stat now {};
        // fstat looks at the descriptor just opened, not the path, so the check is about the very
        // file about to be written.
        if (::fstat(handle.file.handle(), &now) != 0 || quint64(now.st_dev) != device_ || quint64(now.st_ino) != inode_)
            return error(ErrorKind::Changed, wording(texts::kDbfChangedOnDisk));
    }
    // Only appends lock the header, and before the count is read, so that count stays valid until
    // the handle closes.
    if (access == Access::Append && !dbf::lockHeader(handle.file))
        return error(ErrorKind::InUse, wording(texts::kDbfCannotLockHeader));
    char header[dbf::kHeaderSize];
    // Just after open the position is 0, so this reads the header.
    if (handle.file.read(header, dbf::kHeaderSize) != dbf::kHeaderSize)
        return error(ErrorKind::Malformed, wording(texts::kDbfTruncated));
    // Version, header length and record length must match what open() read, since recordOffset and
    // fieldOffsets_ are built from them.
    if (static_cast<unsigned char>(header[dbf::kVersionOffset]) != dbf::kVersion
        || dbf::readLength(header + dbf::kHeaderLengthOffset) != headerLength_
        || dbf::readLength(header + dbf::kRecordLengthOffset) != recordLength_)
        return error(ErrorKind::Malformed, wording(texts::kDbfStructureChanged));
    handle.count = dbf::readCount(header + dbf::kRecordCountOffset);
    // Whole records the file holds: with headerLength_ 97 and recordLength_ 50, a 300-byte file
    // gives (300 - 97) / 50 = 4; a file shorter than its header gives 0.
    const qint64 present = std::max<qint64>(0, (handle.file.size() - headerLength_) / recordLength_);
    // Writes to a damaged table were refused above, so the lowered count only ever serves reads.
    if (handle.count > present) {
        // A file known to be cut short reads the records it still holds.
        if (!damagedTail_)
            return error(ErrorKind::Malformed, wording(texts::kDbfCountTooLarge).arg(handle.count));
        handle.count = quint32(present);
    }
    return {};
}

Status DbfTable::checkRow(const Handle& handle, int row) const
{
    // Negative rows are refused before the quint32 cast; messages count from 1, so row 5 of a
    // 5-row table reads as row 6 of 5.
    if (row < 0 || quint32(row) >= handle.count)
        return error(ErrorKind::NotFound, wording(texts::kDbfNoRow).arg(row + 1).arg(handle.count));
    return {};
}

Result<int> DbfTable::recordCount() const
{
    Handle handle;
    if (Status s = openHandle(handle, Access::Read); !s)
        return s.error();
    // Read from the header at each call, so rows appended elsewhere are counted; for a damaged
    // table it is the number of whole records present.
    return int(handle.count);
}

Result<bool> DbfTable::isDeleted(int row) const
{
    Handle handle;
    if (Status s = openHandle(handle, Access::Read); !s)
        return s.error();
    if (Status s = checkRow(handle, row); !s)
        return s.error();
    char flag = 0;
    if (!handle.file.seek(recordOffset(row)) || handle.file.read(&flag, 1) != 1)
        return error(ErrorKind::Io, wording(texts::kDbfRowCannotRead).arg(row + 1).arg(handle.file.errorString()));
    // Any byte other than '*' counts as live.
    return flag == dbf::kDeletedFlag;
}

Result<QString> DbfTable::value(int row, int field) const
{
    // The field number is checked before the file is opened.
    if (field < 0 || field >= fields_.size())
        return error(ErrorKind::NotFound, wording(texts::kDbfNoFieldNumber).arg(field + 1));
    Handle handle;
    if (Status s = openHandle(handle, Access::Read); !s)
        return s.error();
    if (Status s = checkRow(handle, row); !s)
        return s.error();
    // Only the field's own bytes are read; its offset already includes the deletion flag.
    QByteArray bytes(fields_[field].length, '\0');
    if (!handle.file.seek(recordOffset(row) + fieldOffsets_[field])
        || handle.file.read(bytes.data(), bytes.size()) != bytes.size())
        return error(ErrorKind::Io, wording(texts::kDbfRowCannotRead).arg(row + 1).arg(handle.file.errorString()));
    return dbf::decodeValue(fields_[field], bytes.constData());
}

QStringList DbfTable::decodeRecord(const char* record) const
{
    QStringList values;
    values.reserve(fields_.size());
    // record points at a whole record, deletion flag first, which is what fieldOffsets_ expect.
    for (int i = 0; i < fields_.size(); ++i)
        values.append(dbf::decodeValue(fields_[i], record + fieldOffsets_[i]));
    return values;
}

Result<QStringList> DbfTable::row(int row) const
{
    Handle handle;
    if (Status s = openHandle(handle, Access::Read); !s)
        return s.error();
    if (Status s = checkRow(handle, row); !s)
        return s.error();
    QByteArray record(recordLength_, '\0');
    if (!handle.file.seek(recordOffset(row)) || handle.file.read(record.data(), recordLength_) != recordLength_)
        return error(ErrorKind::Io, wording(texts::kDbfRowCannotRead).arg(row + 1).arg(handle.file.errorString()));
    return decodeRecord(record.constData());
}

Status DbfTable::forEachRow(const std::function<bool(int row, const QStringList& values)>& visit) const
{
    Handle handle;
    if (Status s = openHandle(handle, Access::Read); !s)
        return s;
    // Records are read 256 at a time into one reused buffer, so a large table takes few reads
    // without being held whole in memory.
    constexpr int kRowsPerRead = 256;
    // One seek to row 0; each later chunk follows on from the last read.
    if (!handle.file.seek(recordOffset(0)))
        return error(ErrorKind::Io, wording(texts::kDbfCannotRead).arg(handle.file.errorString()));
    QByteArray chunk;
    for (int first = 0; quint32(first) < handle.count; first += kRowsPerRead) {
        // The last chunk is shorter: with a count of 600 the chunks hold 256, 256 and 88 rows.
        const int rows = int(std::min<quint32>(kRowsPerRead, handle.count - quint32(first)));
        chunk.resize(qsizetype(rows) * recordLength_);
        if (handle.file.read(chunk.data(), chunk.size()) != chunk.size())
            return error(ErrorKind::Io, wording(texts::kDbfRowCannotRead).arg(first + 1).arg(handle.file.errorString()));
        for (int i = 0; i < rows; ++i) {
            const char* record = chunk.constData() + qsizetype(i) * recordLength_;
            // Deleted rows are skipped but keep their numbers, so the number given to visit is the
            // one row() and isDeleted() take.
            if (record[0] == dbf::kDeletedFlag)
                continue;
            // A false from visit ends the walk with success.
            if (!visit(first + i, decodeRecord(record)))
                return {};
        }
    }
    return {};
}

Status DbfTable::checkValue(int field, const QString& value) const
{
    if (field < 0 || field >= fields_.size())
        return error(ErrorKind::NotFound, wording(texts::kDbfNoFieldNumber).arg(field + 1));
    // The value is encoded into a scratch buffer only to learn whether it is refused.
    QByteArray scratch(fields_[field].length, ' ');
    const QString problem = dbf::encodeValue(fields_[field], value, scratch.data());
    if (!problem.isEmpty())
        return error(ErrorKind::Invalid, wording(texts::kDbfFieldValue).arg(fields_[field].name, problem));
    return {};
}

Status DbfTable::encodeRecordFields(const QStringList& values, QByteArray& out, int row) const
{
    // Row -1 stands for a new row in messages.
    const QString where = row < 0 ? wording(texts::kDbfNewRow) : wording(texts::kDbfRow).arg(row + 1);
    if (values.size() != fields_.size())
        return error(ErrorKind::Invalid, wording(texts::kDbfValueCount).arg(where).arg(values.size()).arg(fields_.size()));
    // The buffer holds the fields without the deletion flag, so every offset is moved back one
    // byte; it starts as blanks.
    out = QByteArray(recordLength_ - dbf::kDeletionFlagSize, ' ');
    for (int i = 0; i < fields_.size(); ++i) {
        const QString problem = dbf::encodeValue(fields_[i], values[i], out.data() + fieldOffsets_[i] - dbf::kDeletionFlagSize);
        if (!problem.isEmpty())
            return error(ErrorKind::Invalid, wording(texts::kDbfValueProblem).arg(where, fields_[i].name, problem));
    }
    return {};
}

Status DbfTable::writeAt(Handle& handle, qint64 offset, const QByteArray& bytes) const
{
    // A short write fails just as a failed seek does.
    if (!handle.file.seek(offset) || handle.file.write(bytes) != bytes.size())
        return error(ErrorKind::Io, wording(texts::kDbfCannotWrite).arg(handle.file.errorString()));
    return {};
}

Status DbfTable::touchHeader(Handle& handle, std::optional<quint32> count) const
{
    // The date given to setUpdateDate wins over today's.
    const QDate today = updateDate_.isValid() ? updateDate_ : QDate::currentDate();
    // An update writes the date alone: writing back the count it read could
    // undo an append another program made in the meantime.
    QByteArray block(count ? dbf::kUpdateBlockSize : dbf::kDateSize, '\0');
    dbf::writeDate(block.data(), today);
    // The block starts at byte 1, so the count lands at 4 - 1 = 3 within it, right after the three
    // date bytes.
    if (count)
        writeLe32(block.data() + dbf::kRecordCountOffset - dbf::kUpdateBlockOffset, qint32(*count));
    return writeAt(handle, dbf::kUpdateBlockOffset, block);
}

Result<int> DbfTable::append(const QStringList& values)
{
    QByteArray fieldsBytes;
    // Encoding comes before opening, so a refused value leaves the file untouched and takes no
    // lock.
    if (Status s = encodeRecordFields(values, fieldsBytes, -1); !s)
        return s.error();
    Handle handle;
    if (Status s = openHandle(handle, Access::Append); !s)
        return s.error();
    // The header's count is the new row's number, read under the header lock.
    const int row = int(handle.count);
    // Record and end mark first, count second: until the header says so, the
    // new record lies past the end of the table and a crash loses only it.
    const QByteArray record = char(dbf::kLiveFlag) + fieldsBytes + char(dbf::kEndMark);
    if (Status s = writeAt(handle, recordOffset(row), record); !s)
        return s.error();
    // The new count goes out with the date in one seven-byte block; the header lock keeps another
    // appender from reading the old count until this handle closes.
    if (Status s = touchHeader(handle, handle.count + 1); !s)
        return s.error();
    return row;
}

Status DbfTable::setRow(int row, const QStringList& values)
{
    QByteArray fieldsBytes;
    if (Status s = encodeRecordFields(values, fieldsBytes, row); !s)
        return s;
    Handle handle;
    if (Status s = openHandle(handle, Access::Update); !s)
        return s;
    if (Status s = checkRow(handle, row); !s)
        return s;
    // Written from the byte after the flag, so the row keeps its deletion mark.
    if (Status s = writeAt(handle, recordOffset(row) + dbf::kDeletionFlagSize, fieldsBytes); !s)
        return s;
    return touchHeader(handle, std::nullopt);
}

Status DbfTable::setValue(int row, int field, const QString& value)
{
    // A one-entry setValues, so the row is read and written back whole under its lock.
    return setValues(row, {{field, value}});
}

Status DbfTable::setValues(int row, const QMap<int, QString>& values, const RowCheck& stillAsRead)
{
    QList<std::pair<int, QByteArray>> encoded;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // Every value is checked before the file is opened; the first one refused returns with
        // nothing written.
        if (Status s = checkValue(it.key(), it.value()); !s)
            return s;
        QByteArray bytes(fields_[it.key()].length, ' ');
        // checkValue has accepted this value, so encodeValue's problem text is not looked at.
        dbf::encodeValue(fields_[it.key()], it.value(), bytes.data());
        encoded.append({it.key(), bytes});
    }
    Handle handle;
    if (Status s = openHandle(handle, Access::Update); !s)
        return s;
    if (Status s = checkRow(handle, row); !s)
        return s;
    // The row goes back in one write, its other fields as the file holds
    // them: a writer killed between two fields would leave a row half of
    // one correction and half of the one before (a new class with the old
    // presence mark), which no later reading could tell. The row stays
    // locked from that reading to the write, so that a field another PC
    // changes in between is not written back as it was; closing the file
    // releases the lock.
    if (!dbf::lockRange(handle.file, recordOffset(row), recordLength_))
        return error(ErrorKind::InUse, wording(texts::kDbfCannotLockRow).arg(row + 1));
    QByteArray record(recordLength_, '\0');
    // Read after the lock, so the row includes anything another program wrote before it.
    if (!handle.file.seek(recordOffset(row)) || handle.file.read(record.data(), record.size()) != record.size())
        return error(ErrorKind::Io, wording(texts::kDbfRowCannotRead).arg(row + 1).arg(handle.file.errorString()));
    if (stillAsRead) {
        // The check sees the deletion mark and decoded values as the file holds them now; its
        // refusal returns before any write.
        if (Status s = stillAsRead(record.at(0) == dbf::kDeletedFlag, decodeRecord(record.constData())); !s)
            return s;
    }
    for (const auto& [field, bytes] : std::as_const(encoded))
        record.replace(fieldOffsets_[field], bytes.size(), bytes);
    // Everything after the flag goes back in one write; the flag stays as read.
    if (Status s = writeAt(handle, recordOffset(row) + dbf::kDeletionFlagSize, record.mid(dbf::kDeletionFlagSize)); !s)
        return s;
    return touchHeader(handle, std::nullopt);
}

Status DbfTable::markDeleted(int row)
{
    Handle handle;
    if (Status s = openHandle(handle, Access::Update); !s)
        return s;
    if (Status s = checkRow(handle, row); !s)
        return s;
    // Only the flag byte changes: the values stay, the row keeps its number and the header count
    // is not touched.
    if (Status s = writeAt(handle, recordOffset(row), QByteArray(1, dbf::kDeletedFlag)); !s)
        return s;
    return touchHeader(handle, std::nullopt);
}

}  // namespace platform
