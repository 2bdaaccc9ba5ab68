#pragma once
// What every fuzz target shares: the check that stops the run on a broken
// property, a scratch folder for the files the readers open, and the Qt
// application object some readers need.
//
// A target is one file <name>/<name>_fuzz.cpp defining LLVMFuzzerTestOneInput.
// The fuzz build links it with libFuzzer and the sanitizers; the normal build
// links it with replay_main.cpp, which runs the kept inputs through it.
// One thread; the scratch folder lives as long as the process.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <optional>

// Checks a property of the reader. Unlike assert it stays on in release
// builds: the replay in the normal build must fail when a property breaks.
#define FUZZ_CHECK(condition)                                              \
    do {                                                                   \
        if (!(condition))                                                  \
            ::fuzz_support::fail(#condition, __FILE__, __LINE__, QString()); \
    } while (false)

// The same with a text that tells what was seen.
#define FUZZ_CHECK_MSG(condition, message)                                \
    do {                                                                  \
        if (!(condition))                                                 \
            ::fuzz_support::fail(#condition, __FILE__, __LINE__, message); \
    } while (false)

namespace fuzz_support {

[[noreturn]] void fail(const char* condition, const char* file, int line, const QString& message);

// Creates the QCoreApplication once (plugins such as the SQLite driver need it).
void ensureApplication();

// An empty folder for this input: the folder of the process, emptied; in
// memory (/dev/shm) where the system has it.
QString freshFolder();

// Writes `size` bytes at `data` as `name` in `folder`; returns the path.
QString writeInput(const QString& folder, const QString& name, const std::uint8_t* data, std::size_t size);

QByteArray readFile(const QString& path);

// `length` bytes of the file from `offset` (fewer at its end).
QByteArray readRange(const QString& path, qint64 offset, qint64 length);

// Every row of the dBASE table at `path`, which must read.
QList<QStringList> dbfRows(const QString& path);

// A dBASE III table read straight from its bytes, apart from the table
// reader of platform/: a target that checks a reader of such a table builds
// what it expects from this, so that a fault of the table reader (a deleted
// record read as a live one, say) shows as a difference instead of being
// shared by the reader and its expectation.
struct RawRecord {
    int number = 0;      // from 0 in file order, deleted records counted
    bool deleted = false;
    QStringList values;  // one per field, as a reader gives them: the bytes as
                         // Windows-1252, NULs as blanks, trailing blanks gone,
                         // and leading blanks gone but in character fields
};
struct RawTable {
    QStringList fieldNames;
    QList<RawRecord> records;  // each record the file holds whole, up to its count

    // The field named `name` (letter case aside); -1 when there is none.
    int field(const QString& name) const;
    // The values of the records not marked deleted, in file order.
    QList<QStringList> liveRows() const;
};
// Nothing when the bytes do not hold a header, field descriptors and a record
// length that agree.
std::optional<RawTable> rawTable(const QByteArray& bytes);

}  // namespace fuzz_support
