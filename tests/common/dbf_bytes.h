#pragma once
// Builds the bytes of a dBASE III file by hand, field descriptor by field
// descriptor, so that the tests compare our files with the format itself and
// not with what our own writer produces.

#include <QByteArray>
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

}  // namespace test_dbf
