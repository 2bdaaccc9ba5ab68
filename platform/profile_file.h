#pragma once
// Settings files (Enrolda.ini, Tableau.ini) read and written with the
// semantics of the Win32 profile functions GetPrivateProfileStringA and
// WritePrivateProfileStringA, which the programs were built on:
//
// - "[section]" lines open a section; "key=value" lines inside it hold the
//   values; lines starting with ";" are comments. Section and key names are
//   compared without regard to case and without their surrounding blanks.
//   When a section or key appears twice, the first one counts.
// - A missing file, section or key gives the caller's default. Blanks around
//   a value are not part of it, and a value enclosed in a pair of double or
//   single quotes loses them. A value is cut to 4,095 characters (the
//   programs read into a buffer of 4,096).
// - Lines that are none of the above (a key line without "=", a "[" without
//   "]", a key before any section) are skipped by the reader and kept by the
//   writer; check() reports them with their line numbers.
// - A write changes one line and keeps every other byte of the file: the
//   key's line is replaced where it stands, a new key goes after the last
//   entry of its section, a new section at the end of the file; the file is
//   created when missing (its folder must exist). New lines end in CR LF;
//   lines ending in LF alone are read and kept as they are.
// - The file is Windows-1252. Its name is looked up in its folder without
//   regard to case; a new file is created as spelled.
//
// - A file larger than kMaxFileBytes is not read: its keys give the
//   defaults, a write to it is refused, and setAsideIfTooLarge() moves it out
//   of the way at start.
//
// Each call opens, reads (and for a write, saves) and closes the file; no
// state is kept between calls. A program that reads many keys at once reads
// and parses the file once through Contents. A write goes through a temporary file beside
// the settings file (its name, a dot and six letters or digits) that replaces
// it only when complete, so a failed write leaves the file as it was; a write
// killed midway leaves the temporary, which removeStaleTemporaries() clears
// at the next start. One user-interface thread.

#include "platform/result.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace platform {

class ProfileFile {
public:
    // Characters of the readers' buffer: a value keeps at most one less.
    static constexpr int kReadBufferLength = 4096;

    // The largest settings file read. The programs' own hold a few
    // kilobytes; a larger one was filled by a fault or by hand, and reading
    // it would stall the start for minutes.
    static constexpr qint64 kMaxFileBytes = 1024 * 1024;

    // The keys of one settings file, read and parsed once: what readString()
    // gives key by key. A missing file holds none; an unreadable or too
    // large one holds the keys of `whenUnreadable` (the settings the program
    // ships, so that it runs what it runs without a file, not on the
    // defaults of each key). A plain value.
    class Contents {
    public:
        static Contents read(const QString& filePath, const QByteArray& whenUnreadable = {});
        // As ProfileFile::readString.
        QString readString(const QString& section, const QString& key, const QString& defaultValue) const;

    private:
        static Contents parsed(const QByteArray& content);

        // Section and key in lower case, joined by a line feed -> the value
        // as delivered; the first of a section or key that appears twice.
        QHash<QString, QString> values_;
    };

    // The value of key in section, or defaultValue (without its trailing
    // blanks, as Win32 gives it) when the file, section or key is missing or
    // the file cannot be read.
    static QString readString(const QString& filePath, const QString& section, const QString& key,
                              const QString& defaultValue);

    // Sets key in section to value (written as given; the reader trims it).
    // Refused (Invalid), with the file unchanged, when the section or key is
    // empty or cannot be a name in the file (a "]" in a section, a "=" in a
    // key, a line break anywhere) or when a text holds a character that
    // Windows-1252 cannot store. Io when the file cannot be read or saved.
    static Status writeString(const QString& filePath, const QString& section, const QString& key,
                              const QString& value);

    // Sets each key of `entries` in section to its value, in their order, as
    // writeString would one by one, with one read and one save of the file.
    // An entry refused (as writeString refuses it) is left out and the others
    // are written; the error is the first refusal, or the failure to read or
    // save the file (then nothing is written).
    static Status writeStrings(const QString& filePath, const QString& section,
                               const QList<std::pair<QString, QString>>& entries);

    // Ok when every line of the file is a section, a key, a comment or blank,
    // and when the file does not exist; otherwise Malformed with one line of
    // message per odd line, naming the file and the line number. Io when the
    // file exists and cannot be read. The reader works the same either way:
    // this only lets a program warn the operator about a hand-edited file.
    static Status check(const QString& filePath);

    // Ok when the file can be read or does not exist; Io naming the file
    // and why when it is there and cannot be read: not a file (a folder, a
    // named pipe), a link in a loop, too large, or not Windows-1252 text (a
    // file saved in UTF-16).
    static Status checkReadable(const QString& filePath);

    // What setAsideIfTooLarge did with a settings file too large to read:
    // the facts, which the program words (see platform::setAsideNotice) once
    // it speaks its language.
    struct SetAside {
        QString path;       // the settings file, as found
        qint64 size = 0;    // its size in bytes
        QString asideName;  // the name it was given, or was to be given
        bool moved = false; // false: it could not be renamed (it is still not read)
    };

    // When the settings file at filePath is larger than kMaxFileBytes,
    // renames it beside itself ("Tableau.ini" becomes "Tableau.ini.too-large",
    // or "Tableau.ini.too-large-2" and so on when that name is taken), so
    // that the program starts on its defaults and its next save begins a new
    // file; the file itself is never deleted. Nothing when the file is
    // missing or not too large.
    static std::optional<SetAside> setAsideIfTooLarge(const QString& filePath);

    // A write still under way keeps its temporary for a moment: only older
    // ones are left over from a write that never finished.
    static constexpr int kStaleTemporaryAgeSeconds = 60;

    // Removes the temporaries that interrupted writes of the settings file
    // `filePath` left beside it (any letter case) and that were last changed
    // more than kStaleTemporaryAgeSeconds before `now`. Returns how many were
    // removed; a file that cannot be removed is left and not counted.
    static int removeStaleTemporaries(const QString& filePath, const QDateTime& now);
};

}  // namespace platform
