#include "platform/dbf_table.h"

#include "platform/platform_texts.h"

#include "platform/cp1252.h"
#include "platform/dbf_format.h"
#include "platform/file_lock.h"
#include "platform/fixed_field.h"
#include "platform/folder_lookup.h"
#include "platform/little_endian.h"

#include <cerrno>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

// The header's lengths and count are unsigned on disk.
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
    p[0] = char(date.year() - dbf::kYearBase);
    p[1] = char(date.month());
    p[2] = char(date.day());
}

// Why `file` did not open, in the program's language: the system's own
// wording is in the language of the machine, not the one chosen. Called
// right after the failed open, while errno holds its reason.
QString openFailureText(const QFile& file)
{
    const int error = errno;
    return error != 0 ? systemErrorText(error) : file.errorString();
}

QString typeName(char type)
{
    return QString(QChar(char16_t(static_cast<unsigned char>(type))));
}

// Checks one field definition for create(); empty when it is sound.
QString fieldProblem(const DbfField& field)
{
    static const QRegularExpression namePattern(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    if (field.name.size() > dbf::kFieldNameMaxLength || !namePattern.match(field.name).hasMatch())
        return wording(texts::kDbfFieldName).arg(field.name).arg(dbf::kFieldNameMaxLength);
    const auto where = [&field](const QString& problem) { return wording(texts::kDbfFieldWhere).arg(field.name, problem); };
    switch (field.type) {
    case dbf::kCharacter:
        if (field.length < 1 || field.length > dbf::kMaxCharacterLength)
            return where(wording(texts::kDbfCharacterWidth).arg(field.length).arg(dbf::kMaxCharacterLength));
        break;
    case dbf::kNumeric:
        if (field.length < 1 || field.length > dbf::kMaxNumericLength)
            return where(wording(texts::kDbfNumericWidth).arg(field.length).arg(dbf::kMaxNumericLength));
        if (field.decimals < 0 || (field.decimals > 0 && field.decimals > field.length - 2))
            return where(wording(texts::kDbfDecimals).arg(field.decimals).arg(field.length));
        return {};
    case dbf::kDate:
        if (field.length != dbf::kDateLength)
            return where(wording(texts::kDbfDateWidth).arg(dbf::kDateLength).arg(field.length));
        break;
    case dbf::kLogical:
        if (field.length != dbf::kLogicalLength)
            return where(wording(texts::kDbfLogicalWidth).arg(dbf::kLogicalLength).arg(field.length));
        break;
    default:
        return where(wording(texts::kDbfType).arg(typeName(field.type)));
    }
    if (field.decimals != 0)
        return where(wording(texts::kDbfDecimalsNotNumeric));
    return {};
}

// Encodes `value` into exactly field.length bytes at `out`; returns what is
// wrong with the value, or an empty string.
QString encodeValue(const DbfField& field, const QString& value, char* out)
{
    const int width = field.length;
    if (field.type == dbf::kCharacter) {
        // A character the file cannot hold is refused wherever it stands, even
        // in the part cut off, so no value is accepted by luck of width.
        if (const auto bad = cp1252::firstUnencodable(value))
            return wording(texts::kDbfCharacter).arg(value.at(*bad));
        const QByteArray bytes = toFixedField(value, width);
        std::copy(bytes.cbegin(), bytes.cend(), out);
        return {};
    }
    const QString text = value.trimmed();
    QByteArray bytes;
    if (field.type == dbf::kNumeric) {
        static const QRegularExpression numberPattern(QStringLiteral("^[-+]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
        if (!text.isEmpty() && !numberPattern.match(text).hasMatch())
            return wording(texts::kDbfNotNumber).arg(value);
        if (text.size() > width)
            return wording(texts::kDbfNumberTooWide).arg(text).arg(width);
        bytes = QByteArray(width - text.size(), ' ') + text.toLatin1();
    } else if (field.type == dbf::kDate) {
        if (text.isEmpty()) {
            bytes = QByteArray(width, ' ');
        } else {
            static const QRegularExpression datePattern(QStringLiteral("^[0-9]{8}$"));
            if (!datePattern.match(text).hasMatch() || !QDate::fromString(text, QStringLiteral("yyyyMMdd")).isValid())
                return wording(texts::kDbfNotDate).arg(value);
            bytes = text.toLatin1();
        }
    } else if (field.type == dbf::kLogical) {
        const QString upper = text.toUpper();
        if (upper.isEmpty() || upper == QLatin1String("?"))
            bytes = QByteArray(1, dbf::kUnknown);
        else if (upper == QLatin1String("T") || upper == QLatin1String("Y"))
            bytes = QByteArray(1, dbf::kTrue);
        else if (upper == QLatin1String("F") || upper == QLatin1String("N"))
            bytes = QByteArray(1, dbf::kFalse);
        else
            return wording(texts::kDbfNotLogical).arg(value);
    } else {
        return wording(texts::kDbfTypeNotWritable).arg(typeName(field.type));
    }
    std::copy(bytes.cbegin(), bytes.cend(), out);
    return {};
}

// Checks a width read from a file against its type; empty when it is one the
// type can have. Values are encoded at the width of their type, so a date
// narrower than 8 would be written past its field.
QString readWidthProblem(const DbfField& field)
{
    if (field.length == 0)
        return wording(texts::kDbfReadWidthZero);
    if (field.type == dbf::kDate && field.length != dbf::kDateLength)
        return wording(texts::kDbfReadDateWidth).arg(field.length).arg(dbf::kDateLength);
    if (field.type == dbf::kLogical && field.length != dbf::kLogicalLength)
        return wording(texts::kDbfReadLogicalWidth).arg(field.length).arg(dbf::kLogicalLength);
    if (field.type == dbf::kNumeric && field.length > dbf::kMaxNumericLengthRead)
        return wording(texts::kDbfReadNumericWidth).arg(field.length).arg(dbf::kMaxNumericLengthRead);
    return {};
}

QString decodeValue(const DbfField& field, const char* bytes)
{
    QString text = fromFixedField(QByteArrayView(bytes, field.length));
    if (field.type != dbf::kCharacter) {
        qsizetype start = 0;
        while (start < text.size() && text.at(start) == u' ')
            ++start;
        text.remove(0, start);
    }
    return text;
}

// Two programs adding a row at once would both read the same count and
// write their record at the same place. The header stays locked from the
// reading of the count to the writing of the new one; closing the file
// releases the lock. Readers and in-place updates do not take it. The lock
// belongs to the open file (F_OFD_SETLKW), so two tables of one program
// exclude each other as well, and closing another descriptor of the same
// file does not drop it.
bool lockRange(QFile& file, qint64 start, qint64 length)
{
#ifdef F_OFD_SETLKW
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    int result;
    do {
        result = ::fcntl(file.handle(), F_OFD_SETLKW, &lock);
    } while (result == -1 && errno == EINTR);
    return result == 0;
#else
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

// Files are created with the permissions an ordinary new file gets, not the
// owner-only ones of a temporary file: other users of a shared folder read
// and write the tables too.
QFileDevice::Permissions newFilePermissions()
{
    QFileDevice::Permissions all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
        | QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
        | QFileDevice::WriteOther;
#ifdef Q_OS_UNIX
    const mode_t mask = ::umask(0);
    ::umask(mask);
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

}  // namespace

struct DbfTable::Handle {
    QFile file;
    quint32 count = 0;
};

Error DbfTable::error(ErrorKind kind, const QString& what) const
{
    return makeError(kind, wording(texts::kFileWhat).arg(QDir::toNativeSeparators(path_), what));
}

Status DbfTable::create(const QString& path, const QList<DbfField>& fields, QDate lastUpdate)
{
    const QString name = QDir::toNativeSeparators(path);
    auto fail = [&name](ErrorKind kind, const QString& what) {
        return makeError(kind, wording(texts::kFileWhat).arg(name, what));
    };
    if (fields.isEmpty() || fields.size() > dbf::kMaxFields)
        return fail(ErrorKind::Invalid, wording(texts::kDbfFieldCount).arg(dbf::kMaxFields).arg(fields.size()));
    int recordLength = dbf::kDeletionFlagSize;
    for (const DbfField& field : fields) {
        const QString problem = fieldProblem(field);
        if (!problem.isEmpty())
            return fail(ErrorKind::Invalid, problem);
        recordLength += field.length;
    }
    if (recordLength > dbf::kMaxRecordLength)
        return fail(ErrorKind::Invalid, wording(texts::kDbfRecordTooLong).arg(recordLength).arg(dbf::kMaxRecordLength));
    if (!lastUpdate.isValid() || lastUpdate.year() < dbf::kYearBase || lastUpdate.year() > dbf::kYearBase + 255)
        return fail(ErrorKind::Invalid, wording(texts::kDbfUpdateDate).arg(lastUpdate.toString(Qt::ISODate)));
    if (QFileInfo::exists(path))
        return fail(ErrorKind::Invalid, wording(texts::kDbfExists));

    const int headerLength = dbf::headerLength(int(fields.size()));
    QByteArray bytes(headerLength + 1, '\0');
    char* header = bytes.data();
    header[dbf::kVersionOffset] = char(dbf::kVersion);
    writeDate(header + dbf::kUpdateYearOffset, lastUpdate);
    writeLe32(header + dbf::kRecordCountOffset, 0);
    writeLe16(header + dbf::kHeaderLengthOffset, qint16(quint16(headerLength)));
    writeLe16(header + dbf::kRecordLengthOffset, qint16(quint16(recordLength)));
    for (int i = 0; i < fields.size(); ++i) {
        char* descriptor = header + dbf::kHeaderSize + i * dbf::kDescriptorSize;
        const QByteArray fieldName = fields[i].name.toLatin1();
        std::copy(fieldName.cbegin(), fieldName.cend(), descriptor + dbf::kFieldNameOffset);
        descriptor[dbf::kFieldTypeOffset] = fields[i].type;
        descriptor[dbf::kFieldLengthOffset] = char(fields[i].length);
        descriptor[dbf::kFieldDecimalsOffset] = char(fields[i].decimals);
    }
    header[headerLength - 1] = char(dbf::kHeaderTerminator);
    header[headerLength] = char(dbf::kEndMark);

    const QFileInfo info(path);
    QTemporaryFile temp(info.absoluteDir().filePath(QStringLiteral("dbf-XXXXXX.tmp")));
    if (!temp.open())
        return fail(ErrorKind::Io, wording(texts::kDbfCannotWriteFolder).arg(temp.errorString()));
    if (!temp.setPermissions(newFilePermissions()) || temp.write(bytes) != bytes.size() || !temp.flush())
        return fail(ErrorKind::Io, wording(texts::kDbfCannotWrite).arg(temp.errorString()));
    temp.close();
    // QFile::rename never replaces an existing file, so a table another
    // program created meanwhile survives.
    QFile written(temp.fileName());
    if (!written.rename(path))
        return fail(ErrorKind::Io, wording(texts::kDbfCannotCreate).arg(written.errorString()));
    temp.setAutoRemove(false);
    return {};
}

Result<DbfTable> DbfTable::open(const QString& path, OpenMode mode)
{
    DbfTable table;
    table.path_ = path;
    table.mode_ = mode;

    QFile file(path);
    struct stat seen {};
    if (::stat(QFile::encodeName(path).constData(), &seen) != 0) {
        // A link that leads nowhere, or round in a loop, is told as what it is.
        const int error = errno;
        if (error == ENOENT)
            return table.error(ErrorKind::NotFound, wording(texts::kDbfNoTable));
        return table.error(ErrorKind::Io, wording(texts::kDbfCannotOpen).arg(systemErrorText(error)));
    }
    if (Status regular = checkRegularFile(path); !regular)
        return regular.error();
    if (mode == OpenMode::ReadWrite) {
        if (Status writable = checkWritable(path); !writable)
            return writable.error();
    }
    if (!file.open(mode == OpenMode::ReadWrite ? QIODevice::ReadWrite : QIODevice::ReadOnly)) {
        const QString why = openFailureText(file);
        return table.error(ErrorKind::Io, wording(texts::kDbfCannotOpen).arg(why));
    }
    struct stat opened {};
    if (::fstat(file.handle(), &opened) != 0)
        return table.error(ErrorKind::Io, wording(texts::kDbfCannotReadSize));
    table.device_ = quint64(opened.st_dev);
    table.inode_ = quint64(opened.st_ino);
    const QByteArray header = file.read(dbf::kHeaderSize);
    // The size after the count: another program's append makes the file
    // longer before it raises the count, so the two read in this order agree.
    const qint64 size = file.size();
    if (header.size() < dbf::kHeaderSize)
        return table.error(ErrorKind::Malformed, wording(texts::kDbfHeaderTruncated).arg(size).arg(dbf::kHeaderSize));
    const auto version = static_cast<unsigned char>(header[dbf::kVersionOffset]);
    if (version != dbf::kVersion)
        return table.error(ErrorKind::Unsupported, wording(texts::kDbfNotDbase)
            .arg(version, 2, 16, QChar(u'0')).arg(dbf::kVersion, 2, 16, QChar(u'0')));
    const quint32 count = readCount(header.constData() + dbf::kRecordCountOffset);
    const int headerLength = readLength(header.constData() + dbf::kHeaderLengthOffset);
    const int recordLength = readLength(header.constData() + dbf::kRecordLengthOffset);
    if (headerLength < dbf::headerLength(1))
        return table.error(ErrorKind::Malformed, wording(texts::kDbfHeaderTooShort).arg(headerLength));
    if (size < headerLength)
        return table.error(ErrorKind::Malformed, wording(texts::kDbfHeaderBeyondFile).arg(headerLength).arg(size));

    const QByteArray descriptors = file.read(headerLength - dbf::kHeaderSize);
    int offset = dbf::kDeletionFlagSize;
    int at = 0;
    for (;;) {
        if (at >= descriptors.size())
            return table.error(ErrorKind::Malformed, wording(texts::kDbfNoTerminator).arg(headerLength));
        if (static_cast<unsigned char>(descriptors[at]) == dbf::kHeaderTerminator)
            break;
        if (at + dbf::kDescriptorSize > descriptors.size())
            return table.error(ErrorKind::Malformed, wording(texts::kDbfNoTerminator).arg(headerLength));
        const char* d = descriptors.constData() + at;
        DbfField field;
        int nameLength = 0;
        while (nameLength < dbf::kFieldNameSize && d[dbf::kFieldNameOffset + nameLength] != '\0')
            ++nameLength;
        field.name = cp1252::decode(QByteArrayView(d + dbf::kFieldNameOffset, nameLength));
        field.type = d[dbf::kFieldTypeOffset];
        field.length = static_cast<unsigned char>(d[dbf::kFieldLengthOffset]);
        field.decimals = static_cast<unsigned char>(d[dbf::kFieldDecimalsOffset]);
        const int number = int(table.fields_.size()) + 1;
        if (field.type != dbf::kCharacter && field.type != dbf::kNumeric && field.type != dbf::kDate && field.type != dbf::kLogical)
            return table.error(ErrorKind::Unsupported, wording(texts::kDbfFieldTypeRead)
                .arg(number).arg(field.name, typeName(field.type)));
        if (const QString problem = readWidthProblem(field); !problem.isEmpty())
            return table.error(ErrorKind::Malformed, wording(texts::kDbfFieldProblemRead).arg(number).arg(field.name, problem));
        table.fields_.append(field);
        table.fieldOffsets_.append(offset);
        offset += field.length;
        at += dbf::kDescriptorSize;
    }
    if (table.fields_.isEmpty())
        return table.error(ErrorKind::Malformed, wording(texts::kDbfNoField));
    if (offset != recordLength)
        return table.error(ErrorKind::Malformed, wording(texts::kDbfRecordLength)
            .arg(recordLength).arg(offset));
    table.headerLength_ = headerLength;
    table.recordLength_ = recordLength;
    const qint64 present = (size - headerLength) / recordLength;
    if (count > present) {
        table.damagedTail_ = DamagedTail{count, quint32(present)};
        table.mode_ = OpenMode::ReadOnly;
    }
    return table;
}

int DbfTable::fieldIndex(const QString& name) const
{
    for (int i = 0; i < fields_.size(); ++i) {
        if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool DbfTable::replacedOnDisk() const
{
    struct stat now {};
    if (::stat(QFile::encodeName(path_).constData(), &now) != 0)
        return false;
    return quint64(now.st_dev) != device_ || quint64(now.st_ino) != inode_;
}

Status DbfTable::openHandle(Handle& handle, Access access) const
{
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
        const QString why = openFailureText(handle.file);
        return error(handle.file.exists() ? ErrorKind::Io : ErrorKind::NotFound, wording(texts::kDbfCannotOpen).arg(why));
    }
    if (write) {
        struct stat now {};
        if (::fstat(handle.file.handle(), &now) != 0 || quint64(now.st_dev) != device_ || quint64(now.st_ino) != inode_)
            return error(ErrorKind::Changed, wording(texts::kDbfChangedOnDisk));
    }
    if (access == Access::Append && !lockHeader(handle.file))
        return error(ErrorKind::InUse, wording(texts::kDbfCannotLockHeader));
    char header[dbf::kHeaderSize];
    if (handle.file.read(header, dbf::kHeaderSize) != dbf::kHeaderSize)
        return error(ErrorKind::Malformed, wording(texts::kDbfTruncated));
    if (static_cast<unsigned char>(header[dbf::kVersionOffset]) != dbf::kVersion
        || readLength(header + dbf::kHeaderLengthOffset) != headerLength_
        || readLength(header + dbf::kRecordLengthOffset) != recordLength_)
        return error(ErrorKind::Malformed, wording(texts::kDbfStructureChanged));
    handle.count = readCount(header + dbf::kRecordCountOffset);
    const qint64 present = std::max<qint64>(0, (handle.file.size() - headerLength_) / recordLength_);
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
    if (row < 0 || quint32(row) >= handle.count)
        return error(ErrorKind::NotFound, wording(texts::kDbfNoRow).arg(row + 1).arg(handle.count));
    return {};
}

Result<int> DbfTable::recordCount() const
{
    Handle handle;
    if (Status s = openHandle(handle, Access::Read); !s)
        return s.error();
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
    return flag == dbf::kDeletedFlag;
}

Result<QString> DbfTable::value(int row, int field) const
{
    if (field < 0 || field >= fields_.size())
        return error(ErrorKind::NotFound, wording(texts::kDbfNoFieldNumber).arg(field + 1));
    Handle handle;
    if (Status s = openHandle(handle, Access::Read); !s)
        return s.error();
    if (Status s = checkRow(handle, row); !s)
        return s.error();
    QByteArray bytes(fields_[field].length, '\0');
    if (!handle.file.seek(recordOffset(row) + fieldOffsets_[field])
        || handle.file.read(bytes.data(), bytes.size()) != bytes.size())
        return error(ErrorKind::Io, wording(texts::kDbfRowCannotRead).arg(row + 1).arg(handle.file.errorString()));
    return decodeValue(fields_[field], bytes.constData());
}

QStringList DbfTable::decodeRecord(const char* record) const
{
    QStringList values;
    values.reserve(fields_.size());
    for (int i = 0; i < fields_.size(); ++i)
        values.append(decodeValue(fields_[i], record + fieldOffsets_[i]));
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
    constexpr int kRowsPerRead = 256;
    if (!handle.file.seek(recordOffset(0)))
        return error(ErrorKind::Io, wording(texts::kDbfCannotRead).arg(handle.file.errorString()));
    QByteArray chunk;
    for (int first = 0; quint32(first) < handle.count; first += kRowsPerRead) {
        const int rows = int(std::min<quint32>(kRowsPerRead, handle.count - quint32(first)));
        chunk.resize(qsizetype(rows) * recordLength_);
        if (handle.file.read(chunk.data(), chunk.size()) != chunk.size())
            return error(ErrorKind::Io, wording(texts::kDbfRowCannotRead).arg(first + 1).arg(handle.file.errorString()));
        for (int i = 0; i < rows; ++i) {
            const char* record = chunk.constData() + qsizetype(i) * recordLength_;
            if (record[0] == dbf::kDeletedFlag)
                continue;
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
    QByteArray scratch(fields_[field].length, ' ');
    const QString problem = encodeValue(fields_[field], value, scratch.data());
    if (!problem.isEmpty())
        return error(ErrorKind::Invalid, wording(texts::kDbfFieldValue).arg(fields_[field].name, problem));
    return {};
}

Status DbfTable::encodeRecordFields(const QStringList& values, QByteArray& out, int row) const
{
    const QString where = row < 0 ? wording(texts::kDbfNewRow) : wording(texts::kDbfRow).arg(row + 1);
    if (values.size() != fields_.size())
        return error(ErrorKind::Invalid, wording(texts::kDbfValueCount).arg(where).arg(values.size()).arg(fields_.size()));
    out = QByteArray(recordLength_ - dbf::kDeletionFlagSize, ' ');
    for (int i = 0; i < fields_.size(); ++i) {
        const QString problem = encodeValue(fields_[i], values[i], out.data() + fieldOffsets_[i] - dbf::kDeletionFlagSize);
        if (!problem.isEmpty())
            return error(ErrorKind::Invalid, wording(texts::kDbfValueProblem).arg(where, fields_[i].name, problem));
    }
    return {};
}

Status DbfTable::writeAt(Handle& handle, qint64 offset, const QByteArray& bytes) const
{
    if (!handle.file.seek(offset) || handle.file.write(bytes) != bytes.size())
        return error(ErrorKind::Io, wording(texts::kDbfCannotWrite).arg(handle.file.errorString()));
    return {};
}

Status DbfTable::touchHeader(Handle& handle, std::optional<quint32> count) const
{
    const QDate today = updateDate_.isValid() ? updateDate_ : QDate::currentDate();
    // An update writes the date alone: writing back the count it read could
    // undo an append another program made in the meantime.
    QByteArray block(count ? dbf::kUpdateBlockSize : dbf::kDateSize, '\0');
    writeDate(block.data(), today);
    if (count)
        writeLe32(block.data() + dbf::kRecordCountOffset - dbf::kUpdateBlockOffset, qint32(*count));
    return writeAt(handle, dbf::kUpdateBlockOffset, block);
}

Result<int> DbfTable::append(const QStringList& values)
{
    QByteArray fieldsBytes;
    if (Status s = encodeRecordFields(values, fieldsBytes, -1); !s)
        return s.error();
    Handle handle;
    if (Status s = openHandle(handle, Access::Append); !s)
        return s.error();
    const int row = int(handle.count);
    // Record and end mark first, count second: until the header says so, the
    // new record lies past the end of the table and a crash loses only it.
    const QByteArray record = char(dbf::kLiveFlag) + fieldsBytes + char(dbf::kEndMark);
    if (Status s = writeAt(handle, recordOffset(row), record); !s)
        return s.error();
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
    if (Status s = writeAt(handle, recordOffset(row) + dbf::kDeletionFlagSize, fieldsBytes); !s)
        return s;
    return touchHeader(handle, std::nullopt);
}

Status DbfTable::setValue(int row, int field, const QString& value)
{
    return setValues(row, {{field, value}});
}

Status DbfTable::setValues(int row, const QMap<int, QString>& values, const RowCheck& stillAsRead)
{
    QList<std::pair<int, QByteArray>> encoded;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (Status s = checkValue(it.key(), it.value()); !s)
            return s;
        QByteArray bytes(fields_[it.key()].length, ' ');
        encodeValue(fields_[it.key()], it.value(), bytes.data());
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
    if (!lockRange(handle.file, recordOffset(row), recordLength_))
        return error(ErrorKind::InUse, wording(texts::kDbfCannotLockRow).arg(row + 1));
    QByteArray record(recordLength_, '\0');
    if (!handle.file.seek(recordOffset(row)) || handle.file.read(record.data(), record.size()) != record.size())
        return error(ErrorKind::Io, wording(texts::kDbfRowCannotRead).arg(row + 1).arg(handle.file.errorString()));
    if (stillAsRead) {
        if (Status s = stillAsRead(record.at(0) == dbf::kDeletedFlag, decodeRecord(record.constData())); !s)
            return s;
    }
    for (const auto& [field, bytes] : std::as_const(encoded))
        record.replace(fieldOffsets_[field], bytes.size(), bytes);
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
    if (Status s = writeAt(handle, recordOffset(row), QByteArray(1, dbf::kDeletedFlag)); !s)
        return s;
    return touchHeader(handle, std::nullopt);
}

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
    if (readCount(header + dbf::kRecordCountOffset) <= handle.count)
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
    if (!temp.open() || !temp.setPermissions(newFilePermissions()) || temp.write(bytes) != bytes.size() || !temp.flush())
        return error(ErrorKind::Io, wording(texts::kDbfCannotWriteRepaired).arg(temp.errorString()));
    temp.close();
    if (Status replaced = replaceFile(path_, temp.fileName()); !replaced)
        return replaced.error();
    temp.setAutoRemove(false);
    return kept;
}

}  // namespace platform
