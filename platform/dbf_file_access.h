#pragma once
// How a dBASE III table file is reached on disk: the numbers of its header,
// the locks that keep two writers apart, the permissions of a new file, and
// the open file of one operation (DbfTable::Handle). Shared by the table's
// reading, writing, creation and repair; not for use outside the table.

#include "platform/dbf_table.h"

#include <QDate>
#include <QFile>
#include <QString>

namespace platform {

// The file of one operation, opened by DbfTable::openHandle and closed (its
// locks released with it) when the operation ends.
struct DbfTable::Handle {
    QFile file;
    quint32 count = 0;
};

namespace dbf {

// The header's lengths and count are unsigned on disk.
int readLength(const char* p);
quint32 readCount(const char* p);
void writeDate(char* p, QDate date);

// Why `file` did not open, in the program's language: the system's own
// wording is in the language of the machine, not the one chosen. Called
// right after the failed open, while errno holds its reason.
QString openFailureText(const QFile& file);

// A write lock on bytes start .. start + length of `file`, waited for; false
// when it cannot be taken. See lockHeader.
bool lockRange(QFile& file, qint64 start, qint64 length);

// Two programs adding a row at once would both read the same count and
// write their record at the same place. The header stays locked from the
// reading of the count to the writing of the new one; closing the file
// releases the lock. Readers and in-place updates do not take it. The lock
// belongs to the open file (F_OFD_SETLKW), so two tables of one program
// exclude each other as well, and closing another descriptor of the same
// file does not drop it.
bool lockHeader(QFile& file);

// Files are created with the permissions an ordinary new file gets, not the
// owner-only ones of a temporary file: other users of a shared folder read
// and write the tables too.
QFileDevice::Permissions newFilePermissions();

}  // namespace dbf

}  // namespace platform
