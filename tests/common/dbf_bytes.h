#pragma once
// Builds the bytes of a dBASE III file by hand, field descriptor by field
// descriptor, so that the tests compare our files with the format itself and
// not with what our own writer produces.

#include <QByteArray>
#include <QHash>
#include <QList>

#include <cstdint>

namespace test_dbf {

struct Field {
    const char* name;
    char type;
    int length;
};

inline void appendLe16(QByteArray& out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

inline void appendLe32(QByteArray& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((value >> shift) & 0xFF));
}

// Header of a version 3 table updated on yy-mm-dd (yy counted from 1900).
inline QByteArray header(const QList<Field>& fields, int records, int yy, int mm, int dd)
{
    int recordLength = 1;
    for (const Field& f : fields)
        recordLength += f.length;
    QByteArray out;
    out.append(char(0x03));
    out.append(char(yy));
    out.append(char(mm));
    out.append(char(dd));
    appendLe32(out, std::uint32_t(records));
    appendLe16(out, 32 + 32 * int(fields.size()) + 1);
    appendLe16(out, recordLength);
    out.append(QByteArray(20, '\0'));
    for (const Field& f : fields) {
        QByteArray name(f.name);
        name.append(QByteArray(11 - name.size(), '\0'));
        out.append(name);
        out.append(f.type);
        out.append(QByteArray(4, '\0'));
        out.append(char(f.length));
        out.append(char(0));
        out.append(QByteArray(14, '\0'));
    }
    out.append(char(0x0D));
    return out;
}

// A live record: the deletion flag, then each value blank-padded to its width.
inline QByteArray record(const QList<Field>& fields, const QList<QByteArray>& values,
                         char flag = ' ')
{
    QByteArray out(1, flag);
    for (int i = 0; i < fields.size(); ++i)
        out.append(values[i].leftJustified(fields[i].length, ' ', true));
    return out;
}

inline constexpr char kEndMark = 0x1A;

// A whole table updated on 2024-01-01, every record live but `deletedRow`.
inline QByteArray table(const QList<Field>& fields, const QList<QList<QByteArray>>& rows, int deletedRow = -1)
{
    QByteArray bytes = header(fields, int(rows.size()), 124, 1, 1);
    for (int i = 0; i < rows.size(); ++i)
        bytes += record(fields, rows[i], i == deletedRow ? '*' : ' ');
    bytes += kEndMark;
    return bytes;
}

// The live records of the bytes of a dBASE III table, read by hand from the
// header (record count, header and record lengths) and the field
// descriptors: field name -> value without its trailing blanks. Deleted
// records are left out. Bytes that are no table give what they hold up to
// the first inconsistency; the test then sees the rows missing.
using ReadRow = QHash<QByteArray, QByteArray>;

inline QList<ReadRow> readRecords(const QByteArray& bytes)
{
    const auto le = [&bytes](int at, int size) {
        std::uint32_t value = 0;
        for (int k = size - 1; k >= 0; --k)
            value = (value << 8) | std::uint8_t(bytes.at(at + k));
        return value;
    };
    QList<ReadRow> rows;
    if (bytes.size() < 32)
        return rows;
    const std::uint32_t records = le(4, 4);
    const int headerLength = int(le(8, 2));
    const int recordLength = int(le(10, 2));
    struct Descriptor {
        QByteArray name;
        int offset;
        int length;
    };
    QList<Descriptor> fields;
    int offset = 1;
    for (int at = 32; at + 32 <= headerLength && bytes.at(at) != char(0x0D); at += 32) {
        const QByteArray raw = bytes.mid(at, 11);
        const int end = raw.indexOf('\0');
        const int length = std::uint8_t(bytes.at(at + 16));
        fields.append({end < 0 ? raw : raw.left(end), offset, length});
        offset += length;
    }
    for (std::uint32_t r = 0; r < records; ++r) {
        const qsizetype at = qsizetype(headerLength) + qsizetype(r) * recordLength;
        if (at + recordLength > bytes.size())
            break;
        if (bytes.at(at) == '*')
            continue;
        ReadRow row;
        for (const Descriptor& field : fields) {
            QByteArray value = bytes.mid(at + field.offset, field.length);
            while (value.endsWith(' '))
                value.chop(1);
            row.insert(field.name, value);
        }
        rows.append(row);
    }
    return rows;
}

}  // namespace test_dbf
