/*
 * Lists every message of the platform layer once, in the X-macro JUDO_PLATFORM_TEXTS, grouped by
 * the part of the layer that raises it. Expanding the list with JUDO_DECLARE_MESSAGE_TEXT gives
 * one constant per entry, and with JUDO_LIST_MESSAGE_TEXT gives the array kPlatformTexts.
 * wording() finds a loaded row by number alone, so each number must stay unique across the list,
 * or two messages would share one translation. Numbers do not follow the list order: a group can
 * hold numbers from the higher ranges, as kFileNotWritable (7200) does among the 50s. The %1, %2
 * and later markers are left for the caller's arg() calls.
 */
#pragma once
// The messages of the platform layer: number among the rows "SYSTEME" /
// "ERREURS" of the UI-text table, and English wording (see message_texts.h).
// Numbers 1 to 999, 7200 to 7249, 7800 to 7899, 7900 to 7949 and 11200 to 11249; a number,
// once shipped, keeps its meaning (308 and 329, which showed SQL statements
// and SQLite's own English, are retired).

#include "platform/message_texts.h"

// clang-format off
#define JUDO_PLATFORM_TEXTS(M) \
    /* What the system's error numbers mean. */ \
    M(kSystemAccessRefused, 1, "access refused") \
    M(kSystemNoSuchFile, 2, "no such file or folder") \
    M(kSystemDiskFull, 3, "the disk is full") \
    M(kSystemReadOnlyDisk, 4, "the disk is read-only") \
    M(kSystemIsFolder, 5, "it is a folder") \
    M(kSystemNotFolder, 6, "a part of the path is not a folder") \
    M(kSystemExists, 7, "it already exists") \
    M(kSystemTooManyFiles, 8, "too many files are open") \
    M(kSystemDiskError, 9, "the disk cannot be read or written") \
    M(kSystemBusy, 10, "it is busy") \
    M(kSystemNameTooLong, 11, "the name is too long") \
    M(kSystemNoLocks, 12, "no lock is available") \
    M(kSystemOther, 13, "system error %1 (%2)") \
    M(kSystemLinkLoop, 14, "it is a symbolic link in a loop, which leads to no file") \
    /* Files and their locks. */ \
    M(kFileInUse, 50, "%1: file in use") \
    M(kFileNotFound, 51, "%1: file not found") \
    M(kFileCannotOpen, 52, "%1: cannot open: %2") \
    M(kFileCannotLock, 53, "%1: cannot lock: %2") \
    M(kFileNoLocks, 54, "%1: the disk does not support file locks (%2); files shared between PCs need a disk that does") \
    M(kFileNotAFile, 55, "%1: not a file") \
    M(kFileCannotDelete, 56, "%1: cannot delete: %2") \
    M(kFileCannotReplace, 57, "%1: cannot replace with %2: %3") \
    M(kFileNameEmpty, 58, "The file name \"%1\" in folder %2 is empty.") \
    M(kFileNameOutside, 59, "The file name \"%1\" in folder %2 is not inside the folder.") \
    M(kFileNameBadPart, 60, "The file name \"%1\" in folder %2 holds an empty, \".\" or \"..\" part.") \
    M(kFileCannotCopy, 61, "%1: cannot be copied to %2") \
    M(kFileCannotRead, 62, "%1 cannot be read: %2") \
    M(kFileCannotWrite, 63, "%1 cannot be written: %2") \
    M(kFileMissing, 64, "%1 does not exist") \
    M(kFileNotWritable, 7200, "%1 is not writable") \
    M(kFileNotReadable, 7220, "%1 cannot be read: its permissions allow no one to read it") \
    M(kFileChangedOnDisk, 7201, "%1: the file changed on disk since it was opened (replaced or deleted); nothing was written") \
    M(kFileWhat, 7204, "%1: %2") \
    /* Files of fixed records. */ \
    M(kRecordLengthNotPositive, 100, "%1: record length %2 is not positive") \
    M(kRecordOutOfRange, 101, "%1: record number %2 is out of range") \
    M(kRecordOne, 102, "record %1") \
    M(kRecordSpan, 103, "records %1 to %2") \
    M(kRecordCannotLock, 104, "%1: cannot lock %2: %3") \
    M(kRecordInUse, 105, "%1: %2 in use by another program") \
    M(kRecordCannotRead, 106, "%1: cannot read: %2") \
    M(kRecordCannotWrite, 107, "%1: cannot write %2: %3") \
    M(kRecordReadOnly, 108, "%1: opened read-only, record %2 not written") \
    M(kRecordWrongLength, 109, "%1: record %2 has %3 bytes instead of %4") \
    M(kRecordCannotSize, 110, "%1: cannot read its size: %2") \
    M(kRecordCannotFlush, 111, "%1: cannot flush: %2") \
    /* Windows-1252 text. */ \
    M(kCannotStoreCharacter, 150, "Cannot store %1: its character \"%2\" (U+%3) at position %4 is not in Windows-1252, the character set of the competition files.") \
    /* dBASE tables. */ \
    M(kDbfFieldName, 200, "field name \"%1\" is not 1 to %2 letters, digits or _ starting with a letter") \
    M(kDbfFieldWhere, 201, "field %1: %2") \
    M(kDbfCharacterWidth, 202, "character width %1 is not 1 to %2") \
    M(kDbfNumericWidth, 203, "numeric width %1 is not 1 to %2") \
    M(kDbfDecimals, 204, "%1 decimals do not fit a width of %2") \
    M(kDbfDateWidth, 205, "a date field is %1 wide, not %2") \
    M(kDbfLogicalWidth, 206, "a logical field is %1 wide, not %2") \
    M(kDbfType, 207, "type '%1' is not C, N, D or L") \
    M(kDbfDecimalsNotNumeric, 208, "only numeric fields have decimals") \
    M(kDbfCharacter, 209, "the character \"%1\" cannot be stored (Windows-1252)") \
    M(kDbfNotNumber, 210, "\"%1\" is not a number") \
    M(kDbfNumberTooWide, 211, "the number %1 does not fit in %2 characters") \
    M(kDbfNotDate, 212, "\"%1\" is not a date written YYYYMMDD") \
    M(kDbfNotLogical, 213, "\"%1\" is not a logical value (T, F or ?)") \
    M(kDbfTypeNotWritable, 214, "type '%1' cannot be written") \
    M(kDbfReadWidthZero, 215, "has width 0") \
    M(kDbfReadDateWidth, 216, "is a date field %1 wide, not %2") \
    M(kDbfReadLogicalWidth, 217, "is a logical field %1 wide, not %2") \
    M(kDbfReadNumericWidth, 218, "is a numeric field %1 wide, more than %2") \
    M(kDbfFieldCount, 219, "a table has 1 to %1 fields, not %2") \
    M(kDbfRecordTooLong, 220, "a record of %1 bytes is longer than %2") \
    M(kDbfUpdateDate, 221, "date of last update %1 cannot be stored") \
    M(kDbfExists, 222, "the file already exists and is not replaced") \
    M(kDbfCannotWriteFolder, 223, "cannot write in the folder (%1)") \
    M(kDbfCannotWrite, 224, "cannot write (%1)") \
    M(kDbfCannotCreate, 225, "cannot create the file (%1)") \
    M(kDbfNoTable, 226, "no such table") \
    M(kDbfCannotOpen, 227, "cannot open (%1)") \
    M(kDbfHeaderTruncated, 228, "truncated header: the file is %1 bytes, a dBASE header is %2") \
    M(kDbfNotDbase, 229, "not a dBASE III table (version byte 0x%1, expected 0x%2)") \
    M(kDbfHeaderTooShort, 230, "header length %1 is too short for one field") \
    M(kDbfHeaderBeyondFile, 231, "truncated header: the header is %1 bytes, the file %2") \
    M(kDbfNoTerminator, 232, "missing header terminator 0x0D within the %1 header bytes") \
    M(kDbfFieldTypeRead, 233, "field %1 (%2) has type '%3', not C, N, D or L") \
    M(kDbfFieldProblemRead, 234, "field %1 (%2) %3") \
    M(kDbfNoField, 235, "the header declares no field") \
    M(kDbfRecordLength, 236, "wrong record length: the header says %1 bytes, the fields make %2") \
    M(kDbfDamagedReadOnly, 237, "the file is damaged (%1 records promised, %2 present) and stays read-only until it is repaired") \
    M(kDbfReadOnly, 238, "opened read-only, cannot write") \
    M(kDbfCannotLockHeader, 239, "cannot lock the header to add a row") \
    M(kDbfTruncated, 240, "truncated header") \
    M(kDbfStructureChanged, 241, "the table's structure changed since it was opened") \
    M(kDbfCountTooLarge, 242, "record count %1 is larger than the file holds") \
    M(kDbfNoRow, 243, "no row %1 (the table has %2)") \
    M(kDbfRowCannotRead, 244, "row %1: cannot read (%2)") \
    M(kDbfNoFieldNumber, 245, "no field %1") \
    M(kDbfCannotRead, 246, "cannot read (%1)") \
    M(kDbfFieldValue, 247, "field %1: %2") \
    M(kDbfNewRow, 248, "new row") \
    M(kDbfRow, 249, "row %1") \
    M(kDbfValueCount, 250, "%1: %2 values for %3 fields") \
    M(kDbfValueProblem, 251, "%1, field %2: %3") \
    M(kDbfNoLongerShort, 252, "the file changed since it was opened and is no longer cut short; open it again") \
    M(kDbfCannotKeepCopy, 253, "cannot keep a copy of the damaged file as %1") \
    M(kDbfCannotWriteRepaired, 254, "cannot write the repaired table (%1)") \
    M(kDbfCannotLockRow, 255, "cannot lock row %1 to update it") \
    M(kDbfChangedOnDisk, 7202, "the file changed on disk since it was opened (replaced by another); nothing was written") \
    M(kDbfCannotReadSize, 7203, "cannot read its size") \
    /* Databases. */ \
    M(kDatabaseCannotRead, 300, "%1: cannot read: %2") \
    M(kDatabaseIsAccess, 301, "%1 is an Access database, which this program cannot read; convert it to an SQLite database under the same name") \
    M(kDatabaseNotADatabase, 302, "%1 is not a database (neither SQLite nor Access)") \
    M(kDatabaseNoDriver, 303, "%1: the SQLite driver of Qt is not installed") \
    M(kDatabaseCannotOpen, 304, "%1: cannot open the database: %2") \
    M(kDatabaseUnreadable, 305, "%1 is not a readable database: %2") \
    M(kDatabaseCannotReadIt, 306, "%1: cannot read the database: %2") \
    M(kDatabaseJournal, 307, "%1: cannot switch to a rollback journal (journal mode stays \"%2\")") \
    M(kDatabaseClosed, 309, "%1: database is closed") \
    M(kDatabaseTransactionOpen, 310, "%1: a transaction is already open") \
    M(kDatabaseRow, 311, "%1: %2 (row %3)") \
    M(kDatabaseBusy, 320, "the database is locked by another program; try again") \
    M(kDatabaseReadOnly, 321, "the database cannot be written (read-only)") \
    M(kDatabaseDamaged, 322, "the database file is damaged") \
    M(kDatabaseDiskFull, 323, "the disk is full") \
    M(kDatabaseFileUnopenable, 324, "the database file cannot be opened") \
    M(kDatabaseConstraint, 325, "the row breaks a rule of its table (a value missing or given twice)") \
    M(kDatabaseNotDatabaseFile, 326, "the file is not a database") \
    M(kDatabaseIoError, 327, "the disk refused a read or write") \
    M(kDatabaseLocked, 328, "the table is locked by another statement") \
    M(kDatabaseFailed, 7205, "%1: the database cannot be read or written: %2") \
    M(kDatabaseLayout, 7206, "a table or a column this program needs is missing (the file is of another program or of another version)") \
    M(kDatabaseRefused, 7207, "the database refused the operation (SQLite error %1)") \
    M(kDatabaseRowGone, 7208, "%1: nothing was written: the row read a moment before is no longer there (another program changed or deleted it)") \
    M(kDatabaseDamagedNotWritten, 7209, "%1: the database is damaged; nothing is written to it") \
    M(kDatabaseNoColumn, 7210, "%1: table %2 has no column %3") \
    M(kDatabaseColumnType, 7211, "%1: column %3 of table %2 is declared \"%4\", which does not keep %5") \
    M(kDatabaseTextAsTyped, 7212, "text as typed") \
    M(kDatabaseNumbers, 7213, "numbers") \
    M(kDatabaseNotSqlite, 7214, "%1: not an SQLite connection") \
    M(kDatabaseNoTable, 7219, "%1: no table %2") \
    /* dBASE tables through a database. */ \
    M(kTempTableBadName, 350, "\"%1\" cannot name a table") \
    M(kTempTableBadField, 351, "%1: field name \"%2\" is not a dBASE field name") \
    M(kTempTableRowsDeleted, 352, "%1: rows deleted from table %2 cannot be written back") \
    M(kTempTableRowsAdded, 353, "%1: rows added to table %2 cannot be written back") \
    M(kTempTableNotLoaded, 354, "%1: table %2 was not loaded into %3") \
    M(kTempTableChanged, 355, "%1: row %2, field %3 was changed by another program meanwhile; nothing written") \
    M(kTempTableValueRow, 356, "%1 (row %2)") \
    M(kTableReadOnly, 357, "%1: the table is read-only") \
    M(kTableRowOpen, 358, "%1: a new row is already open") \
    M(kTempTableNoFilterField, 7215, "%1: no field %2 to choose the rows by") \
    /* Settings files. */ \
    M(kSettingsBadName, 400, "%1: the %2 name \"%3\" cannot be written to a settings file.") \
    M(kSettingsSection, 401, "section") \
    M(kSettingsKey, 402, "key") \
    M(kSettingsLineBreak, 403, "%1: the value of [%2] %3 holds a line break and cannot be written.") \
    M(kSettingsValueOf, 404, "the value of [%1] %2 in %3") \
    M(kSettingsCannotReadToChange, 405, "%1: cannot read the settings file to change [%2] %3: %4") \
    M(kSettingsCannotSave, 406, "%1: cannot save [%2] %3: %4") \
    M(kSettingsCannotRead, 407, "%1: cannot read the settings file: %2") \
    M(kSettingsLineBeforeSection, 408, "%1, line %2: \"%3\" stands before any [section]; it is ignored.") \
    M(kSettingsLineOdd, 409, "%1, line %2: \"%3\" is neither a [section], a key=value line nor a ; comment; it is ignored.") \
    M(kSettingsCannotWrite, 410, "%1: the settings cannot be written") \
    M(kSettingsNameIn, 411, "the %1 name \"%2\" in %3") \
    M(kSettingsTooLarge, 7216, "%1 bytes is too large for a settings file") \
    M(kSettingsCannotSetAside, 7217, "%1: %2 bytes is too large for a settings file, and it cannot be set aside as %3; the program runs on its default settings") \
    M(kSettingsNotText, 11200, "it is not Windows-1252 text: it holds zero bytes, as a file saved in UTF-16 does") \
    M(kFileNotRegular, 11201, "it is not a file: a folder, a named pipe or a device") \
    M(kSettingsLinkLoop, 11202, "it is a symbolic link in a loop, which leads to no file; it is kept as it is") \
    M(kSettingsSetAside, 7218, "%1 was too large for a settings file; it is set aside as %2 and the program starts on its default settings.") \
    /* Mail and other programs. */ \
    M(kMailHeader, 500, "Mail header %1 \"%2\": %3") \
    M(kMailAddressAscii, 501, "an address holds printable ASCII characters only") \
    M(kMailAddressDash, 502, "an address does not start with \"-\"") \
    M(kMailSubjectControl, 503, "a line break or control character is not allowed") \
    M(kMailAttachmentName, 504, "the attachment needs a plain file name") \
    M(kProgramEnded, 520, "%1 ended with code %2") \
    M(kProgramNotStarted, 521, "%1 could not be started") \
    M(kProgramCannotStart, 522, "%1 cannot be started: %2") \
    /* Qt's own texts. */ \
    M(kQtTranslationMissing, 700, "Qt's own texts (file and print dialogs, buttons) stay in English: no translation into %1 is installed in %2") \
    /* Printing. */ \
    M(kPrintNoPrinter, 600, "no printer was chosen for \"%1\"") \
    M(kPrintNoFolder, 601, "competition folder %1 not found: \"%2\" cannot be written as PDF") \
    M(kPrintNotWritten, 602, "%1 was not written") \
    M(kPrintEarlierKept, 603, "the earlier %1 cannot be kept as %2: the new print is not saved") \
    M(kPrintCannotWrite, 604, "%1 cannot be written") \
    M(kPrintOutsidePage, 605, "%1: drawing outside a page") \
    M(kPrintOnePage, 606, "%1 has only one page") \
    M(kPrintCannotOpen, 607, "%1 cannot be opened for printing") \
    M(kPrintNewPageRefused, 608, "%1 refused a new page") \
    M(kPrintNotFinished, 609, "%1 could not be finished") \
    M(kPrintNoReport, 610, "report file %1: no such report") \
    M(kPrintEmptyScale, 611, "a scale cannot be empty") \
    M(kPrintZeroWidth, 612, "ScaleWidth cannot be 0") \
    M(kPrintZeroHeight, 613, "ScaleHeight cannot be 0") \
    M(kPrintDrawWidth, 614, "DrawWidth must be at least 1, not %1") \
    M(kPrintAfterEnd, 615, "drawing after the end of the document") \
    M(kPrintEnded, 616, "the document has already ended") \
    M(kPrintPdfFile, 617, "PDF file %1") \
    M(kPrintPrinter, 618, "printer %1") \
    /* Numbers that files hold as text. */ \
    M(kNumberOutOfRange, 7800, "%1: %2 \"%3\" is not a number from %4 to %5") \
    M(kCompetitorCount, 7801, "the competitor count") \
    /* Copies of dBASE tables in a database (continued). */ \
    M(kTempTableFieldTwice, 7900, "%1: field %2 appears twice")
// clang-format on

namespace platform::texts {

// Each M(name, number, english) entry becomes an inline constexpr MessageText named by its first
// argument. Because the constants are inline, there is one definition across every file that
// includes this header. The array below is built from the same list, so an entry added to
// JUDO_PLATFORM_TEXTS appears both as a constant and in kPlatformTexts with no second edit. The
// array keeps the list's order, not numeric order: kSystemLinkLoop (14) comes right after
// kSystemOther (13), and kFileNotWritable (7200) right after kFileMissing (64).
JUDO_PLATFORM_TEXTS(JUDO_DECLARE_MESSAGE_TEXT)

inline constexpr MessageText kPlatformTexts[] = {JUDO_PLATFORM_TEXTS(JUDO_LIST_MESSAGE_TEXT)};

}  // namespace platform::texts
