#pragma once
// DbfTable: one dBASE III table file (.dbf) read and written in place.
//
// Owns: the path, the field list and the header and record lengths read when
// the table was opened. It keeps no file handle between calls: every call
// opens the file, does its work and closes it, so the table never holds a
// shared file longer than one operation and another program may append,
// update or delete rows in between. The record count is read again from the
// header at every call, so rows appended by another program are seen; a file
// whose header or record length changed since opening is refused.
//
// Writes keep the file consistent at every step: an append writes the record
// and the end mark first and only then the new count and date in the header,
// so a writer that dies in between leaves a file that opens with every row
// written before (the half-written record lies past the count and is
// overwritten by the next append). Two programs appending at once are kept
// apart by a lock on the header held from reading the count to writing the
// new one. Updates rewrite one record in place in one write, the fields
// changed and the others as the file holds them, so a writer killed midway
// leaves the row as it was or as it was to be, never half of each; the row is
// locked from its reading to its writing, so that a field another program
// changes meanwhile is not written back as it was. Then the date of last
// update alone (never the count, which another program may have raised
// meanwhile).
//
// Values are QString in memory and Windows-1252 in the file. A value that
// Windows-1252 cannot hold, a number that does not fit its field, a date that
// is not YYYYMMDD or a logical that is not T/F/? is refused with a message,
// never altered silently. Character values longer than their field are cut on
// the right, as the format's fixed widths require.
//
// A file cut short (an interrupted copy) still opens: its header promises
// more records than the file holds, and the table then reads the whole
// records present, read-only (damagedTail() gives both counts), until
// repairDamagedTail() saves what was read in its place.
//
// Every write first checks that the path still names the file opened (its
// device and inode): a file replaced meanwhile (another category file copied
// over it) is refused with ErrorKind::Changed, since its row n is another
// competitor; open the table again to write into the new file.
//
// Threading: the user-interface thread only. Copyable: a copy names the same
// file.

#include "platform/result.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace platform {

struct DbfField {
    QString name;  // at most 10 ASCII characters, stored as spelled
    char type = 'C';  // 'C', 'N', 'D' or 'L'
    int length = 0;  // C 1-254, N 1-19, D 8, L 1
    int decimals = 0;  // N only

    bool operator==(const DbfField&) const = default;
};

class DbfTable {
public:
    enum class OpenMode { ReadOnly, ReadWrite };

    // Writes an empty table with these fields and `lastUpdate` as its date of
    // last update. Never replaces an existing file: that is an error. The file
    // appears whole or not at all (written aside, then renamed).
    static Status create(const QString& path, const QList<DbfField>& fields, QDate lastUpdate);

    // Reads and checks the header and field descriptors. The error names the
    // file and what is wrong (truncated header, bad version byte, missing
    // terminator, a field whose width its type cannot have, record length
    // that does not match the fields). A record count larger than the file
    // holds opens the table read-only whatever `mode` asks (damagedTail()).
    static Result<DbfTable> open(const QString& path, OpenMode mode);

    // The header's record count and the whole records the file held when it
    // was opened, for a file cut short.
    struct DamagedTail {
        quint32 promised = 0;
        quint32 present = 0;
    };
    const std::optional<DamagedTail>& damagedTail() const { return damagedTail_; }

    // Precondition: damagedTail(). Copies the damaged file beside itself
    // (name-damaged.ext, or name-damaged-2.ext and so on: nothing is
    // replaced), then puts in its place a table of the whole records it holds
    // now, its header counting them. Returns the copy's path. InUse when
    // another program holds the file open, and when this one does through a
    // FileUseLock of its own (let it go first, and take it again on the
    // repaired file, which is another file); Malformed when it changed since it
    // was opened; the file is left as it was on any error. Open the table
    // again afterwards to write.
    Result<QString> repairDamagedTail() const;

    const QString& path() const { return path_; }
    OpenMode mode() const { return mode_; }
    // Whether the path now names another file than the one opened (a copy
    // put in its place); false while nothing is at the path.
    bool replacedOnDisk() const;
    const QList<DbfField>& fields() const { return fields_; }
    int fieldCount() const { return int(fields_.size()); }
    // Index of the field named `name` in any letter case, or -1.
    int fieldIndex(const QString& name) const;

    // Rows are numbered from 0 in file order, deleted rows included.
    Result<int> recordCount() const;
    Result<bool> isDeleted(int row) const;
    // The field as text: Windows-1252 decoded, trailing blanks dropped (and
    // the leading blanks of a number), NUL read as a blank. Dates as YYYYMMDD.
    Result<QString> value(int row, int field) const;
    Result<QStringList> row(int row) const;

    // Calls `visit` with every row not marked deleted, in file order, with one
    // opening of the file; stops early when `visit` returns false.
    Status forEachRow(const std::function<bool(int row, const QStringList& values)>& visit) const;

    // Whether `value` can be stored in field `field` (see the class comment).
    Status checkValue(int field, const QString& value) const;

    // Precondition for every write: opened ReadWrite; `values` has one entry
    // per field. Returns the number of the new row.
    Result<int> append(const QStringList& values);
    Status setRow(int row, const QStringList& values);
    Status setValue(int row, int field, const QString& value);
    // Writes the given fields of one row in place (field index -> value) and
    // leaves every other byte of the row as the file holds it, so a field
    // this program cannot write (a date another program stored as
    // "00000000") does not stop an edit of another field. The row is read
    // and written back whole in one write. Nothing is written when one value
    // is refused.
    //
    // `stillAsRead` (when given) is asked about the row as the file holds it
    // under the row's lock, just before the write: whether it is marked
    // deleted, and its values as row() reads them. Its refusal is returned
    // and nothing is written, so that a writer which must find its own
    // competitor in the row (another PC may have moved him meanwhile) checks
    // and writes with nobody between.
    using RowCheck = std::function<Status(bool deleted, const QStringList& values)>;
    Status setValues(int row, const QMap<int, QString>& values, const RowCheck& stillAsRead = {});
    Status markDeleted(int row);

    // Date written into the header by later writes; a null date (the
    // default) stands for today.
    void setUpdateDate(QDate date) { updateDate_ = date; }

private:
    DbfTable() = default;

    struct Handle;
    enum class Access { Read, Update, Append };
    Status openHandle(Handle& handle, Access access) const;
    Status checkRow(const Handle& handle, int row) const;
    Status encodeRecordFields(const QStringList& values, QByteArray& out, int row) const;
    Status writeAt(Handle& handle, qint64 offset, const QByteArray& bytes) const;
    Status touchHeader(Handle& handle, std::optional<quint32> count) const;
    QStringList decodeRecord(const char* record) const;
    qint64 recordOffset(int row) const { return headerLength_ + qint64(row) * recordLength_; }
    Error error(ErrorKind kind, const QString& what) const;

    QString path_;
    OpenMode mode_ = OpenMode::ReadOnly;
    QList<DbfField> fields_;
    QList<int> fieldOffsets_;  // within a record, deletion flag included
    int headerLength_ = 0;
    int recordLength_ = 0;
    QDate updateDate_;
    std::optional<DamagedTail> damagedTail_;
    // The file opened: device and inode.
    quint64 device_ = 0;
    quint64 inode_ = 0;
};

}  // namespace platform
