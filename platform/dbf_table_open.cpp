// DbfTable::open: the header and field descriptors read and checked, and a
// file cut short told from a sound one.

#include "platform/dbf_table.h"

#include "platform/cp1252.h"
#include "platform/dbf_file_access.h"
#include "platform/dbf_format.h"
#include "platform/dbf_values.h"
#include "platform/file_lock.h"
#include "platform/message_texts.h"
#include "platform/platform_texts.h"

#include <cerrno>

#include <QFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace platform {

Result<DbfTable> DbfTable::open(const QString& path, OpenMode mode)
{
    DbfTable table;
    table.path_ = path;
    table.mode_ = mode;

    QFile file(path);
    struct stat seen {};
    // stat() is called before opening, so a missing table is reported as NotFound rather than as a
    // failed open.
    if (::stat(QFile::encodeName(path).constData(), &seen) != 0) {
        // A link that leads nowhere, or round in a loop, is told as what it is.
        const int error = errno;
        if (error == ENOENT)
            return table.error(ErrorKind::NotFound, wording(texts::kDbfNoTable));
        return table.error(ErrorKind::Io, wording(texts::kDbfCannotOpen).arg(systemErrorText(error)));
    }
    // The regular-file check, and the writable check in read-write mode, run before the file is
    // opened.
    if (Status regular = checkRegularFile(path); !regular)
        return regular.error();
    if (mode == OpenMode::ReadWrite) {
        if (Status writable = checkWritable(path); !writable)
            return writable.error();
    }
    if (!file.open(mode == OpenMode::ReadWrite ? QIODevice::ReadWrite : QIODevice::ReadOnly)) {
        const QString why = dbf::openFailureText(file);
        return table.error(ErrorKind::Io, wording(texts::kDbfCannotOpen).arg(why));
    }
    struct stat opened {};
    if (::fstat(file.handle(), &opened) != 0)
        return table.error(ErrorKind::Io, wording(texts::kDbfCannotReadSize));
    // The device and inode are taken from the open handle, so they identify the file that is
    // actually read.
    table.device_ = quint64(opened.st_dev);
    table.inode_ = quint64(opened.st_ino);
    const QByteArray header = file.read(dbf::kHeaderSize);
    // The size after the count: another program's append makes the file
    // longer before it raises the count, so the two read in this order agree.
    const qint64 size = file.size();
    // A file shorter than the fixed header is Malformed, and the error reports its actual size.
    if (header.size() < dbf::kHeaderSize)
        return table.error(ErrorKind::Malformed, wording(texts::kDbfHeaderTruncated).arg(size).arg(dbf::kHeaderSize));
    const auto version = static_cast<unsigned char>(header[dbf::kVersionOffset]);
    if (version != dbf::kVersion)
        return table.error(ErrorKind::Unsupported, wording(texts::kDbfNotDbase)
            .arg(version, 2, 16, QChar(u'0')).arg(dbf::kVersion, 2, 16, QChar(u'0')));
    const quint32 count = dbf::readCount(header.constData() + dbf::kRecordCountOffset);
    const int headerLength = dbf::readLength(header.constData() + dbf::kHeaderLengthOffset);
    const int recordLength = dbf::readLength(header.constData() + dbf::kRecordLengthOffset);
    // The header must be at least as long as dbf::headerLength() gives for a single field.
    if (headerLength < dbf::headerLength(1))
        return table.error(ErrorKind::Malformed, wording(texts::kDbfHeaderTooShort).arg(headerLength));
    // The file must hold the whole header, so the descriptor read below gets every byte the header
    // claims.
    if (size < headerLength)
        return table.error(ErrorKind::Malformed, wording(texts::kDbfHeaderBeyondFile).arg(headerLength).arg(size));

    const QByteArray descriptors = file.read(headerLength - dbf::kHeaderSize);
    // Field offsets start after the deletion flag and add each length: fields of 10 and 8 bytes
    // sit at kDeletionFlagSize and kDeletionFlagSize + 10.
    int offset = dbf::kDeletionFlagSize;
    int at = 0;
    for (;;) {
        // Running out of header bytes before reaching the terminator is Malformed.
        if (at >= descriptors.size())
            return table.error(ErrorKind::Malformed, wording(texts::kDbfNoTerminator).arg(headerLength));
        if (static_cast<unsigned char>(descriptors[at]) == dbf::kHeaderTerminator)
            break;
        // A descriptor cut short by the header's end is also taken as a missing terminator.
        if (at + dbf::kDescriptorSize > descriptors.size())
            return table.error(ErrorKind::Malformed, wording(texts::kDbfNoTerminator).arg(headerLength));
        const char* d = descriptors.constData() + at;
        DbfField field;
        int nameLength = 0;
        // The name ends at its first zero byte or after kFieldNameSize bytes, whichever comes
        // first.
        while (nameLength < dbf::kFieldNameSize && d[dbf::kFieldNameOffset + nameLength] != '\0')
            ++nameLength;
        field.name = cp1252::decode(QByteArrayView(d + dbf::kFieldNameOffset, nameLength));
        field.type = d[dbf::kFieldTypeOffset];
        field.length = static_cast<unsigned char>(d[dbf::kFieldLengthOffset]);
        field.decimals = static_cast<unsigned char>(d[dbf::kFieldDecimalsOffset]);
        const int number = int(table.fields_.size()) + 1;
        // Only character, numeric, date and logical fields are accepted, and the error names the
        // field by its 1-based number.
        if (field.type != dbf::kCharacter && field.type != dbf::kNumeric && field.type != dbf::kDate && field.type != dbf::kLogical)
            return table.error(ErrorKind::Unsupported, wording(texts::kDbfFieldTypeRead)
                .arg(number).arg(field.name, dbf::typeName(field.type)));
        if (const QString problem = dbf::readWidthProblem(field); !problem.isEmpty())
            return table.error(ErrorKind::Malformed, wording(texts::kDbfFieldProblemRead).arg(number).arg(field.name, problem));
        table.fields_.append(field);
        table.fieldOffsets_.append(offset);
        offset += field.length;
        at += dbf::kDescriptorSize;
    }
    if (table.fields_.isEmpty())
        return table.error(ErrorKind::Malformed, wording(texts::kDbfNoField));
    // The field lengths plus the flag must add up to the header's record length, or offsets would
    // not match the records.
    if (offset != recordLength)
        return table.error(ErrorKind::Malformed, wording(texts::kDbfRecordLength)
            .arg(recordLength).arg(offset));
    table.headerLength_ = headerLength;
    table.recordLength_ = recordLength;
    // Only whole records count: with 250 bytes after the header and 100-byte records, 2 are
    // present, and a count of 3 marks a damaged tail.
    const qint64 present = (size - headerLength) / recordLength;
    if (count > present) {
        table.damagedTail_ = DamagedTail{count, quint32(present)};
        // A table with a damaged tail is opened read-only, whatever mode was asked for.
        table.mode_ = OpenMode::ReadOnly;
    }
    return table;
}

}  // namespace platform
