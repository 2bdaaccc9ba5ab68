// DbfTable::create: a new empty table, written aside and renamed into place.

#include "platform/dbf_table.h"

#include "platform/dbf_file_access.h"
#include "platform/dbf_format.h"
#include "platform/dbf_values.h"
#include "platform/little_endian.h"
#include "platform/platform_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace platform {

Status DbfTable::create(const QString& path, const QList<DbfField>& fields, QDate lastUpdate)
{
    const QString name = QDir::toNativeSeparators(path);
    auto fail = [&name](ErrorKind kind, const QString& what) {
        return makeError(kind, wording(texts::kFileWhat).arg(name, what));
    };
    // An empty field list is refused, as is a list longer than dbf::kMaxFields.
    if (fields.isEmpty() || fields.size() > dbf::kMaxFields)
        return fail(ErrorKind::Invalid, wording(texts::kDbfFieldCount).arg(dbf::kMaxFields).arg(fields.size()));
    // The record length is the deletion flag plus each field's length: fields of 10 and 8 bytes
    // give kDeletionFlagSize + 18.
    int recordLength = dbf::kDeletionFlagSize;
    for (const DbfField& field : fields) {
        const QString problem = dbf::fieldProblem(field);
        if (!problem.isEmpty())
            return fail(ErrorKind::Invalid, problem);
        recordLength += field.length;
    }
    if (recordLength > dbf::kMaxRecordLength)
        return fail(ErrorKind::Invalid, wording(texts::kDbfRecordTooLong).arg(recordLength).arg(dbf::kMaxRecordLength));
    // The year is refused outside kYearBase to kYearBase + 255, a span of one byte of years above
    // the base.
    if (!lastUpdate.isValid() || lastUpdate.year() < dbf::kYearBase || lastUpdate.year() > dbf::kYearBase + 255)
        return fail(ErrorKind::Invalid, wording(texts::kDbfUpdateDate).arg(lastUpdate.toString(Qt::ISODate)));
    // An existing file is refused before anything is written; the rename below refuses one that
    // appears meanwhile.
    if (QFileInfo::exists(path))
        return fail(ErrorKind::Invalid, wording(texts::kDbfExists));

    const int headerLength = dbf::headerLength(int(fields.size()));
    // The buffer holds the header plus one byte for the end mark, since the table has no records;
    // the zero fill leaves name padding and unset descriptor bytes zero.
    QByteArray bytes(headerLength + 1, '\0');
    char* header = bytes.data();
    header[dbf::kVersionOffset] = char(dbf::kVersion);
    dbf::writeDate(header + dbf::kUpdateYearOffset, lastUpdate);
    writeLe32(header + dbf::kRecordCountOffset, 0);
    // The lengths are stored as unsigned 16-bit values, cast to qint16 only to match writeLe16's
    // parameter.
    writeLe16(header + dbf::kHeaderLengthOffset, qint16(quint16(headerLength)));
    writeLe16(header + dbf::kRecordLengthOffset, qint16(quint16(recordLength)));
    for (int i = 0; i < fields.size(); ++i) {
        // Descriptors follow the fixed header one after another, kDescriptorSize bytes each.
        char* descriptor = header + dbf::kHeaderSize + i * dbf::kDescriptorSize;
        const QByteArray fieldName = fields[i].name.toLatin1();
        // The name is copied as Latin-1 bytes, and the zero fill after it ends the name when the
        // file is read.
        std::copy(fieldName.cbegin(), fieldName.cend(), descriptor + dbf::kFieldNameOffset);
        descriptor[dbf::kFieldTypeOffset] = fields[i].type;
        descriptor[dbf::kFieldLengthOffset] = char(fields[i].length);
        descriptor[dbf::kFieldDecimalsOffset] = char(fields[i].decimals);
    }
    // The header's last byte is the terminator, which open() looks for to end its descriptor loop.
    header[headerLength - 1] = char(dbf::kHeaderTerminator);
    header[headerLength] = char(dbf::kEndMark);

    const QFileInfo info(path);
    // The temporary file is made in the table's own folder, so it is renamed within that folder.
    QTemporaryFile temp(info.absoluteDir().filePath(QStringLiteral("dbf-XXXXXX.tmp")));
    if (!temp.open())
        return fail(ErrorKind::Io, wording(texts::kDbfCannotWriteFolder).arg(temp.errorString()));
    // Permissions, a complete write and a flush must all succeed before the rename; a short write
    // counts as a failure.
    if (!temp.setPermissions(dbf::newFilePermissions()) || temp.write(bytes) != bytes.size() || !temp.flush())
        return fail(ErrorKind::Io, wording(texts::kDbfCannotWrite).arg(temp.errorString()));
    temp.close();
    // QFile::rename never replaces an existing file, so a table another
    // program created meanwhile survives.
    QFile written(temp.fileName());
    if (!written.rename(path))
        return fail(ErrorKind::Io, wording(texts::kDbfCannotCreate).arg(written.errorString()));
    // Auto-remove is turned off only after the rename succeeds; on any earlier return, the
    // temporary file is removed when temp goes out of scope.
    temp.setAutoRemove(false);
    return {};
}

}  // namespace platform
