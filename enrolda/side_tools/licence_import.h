#pragma once
// The import of a licence export (Export_Licences) into the licence base:
// one row of table Fichcbt per accepted line, found by licence number and
// updated, or added. An import writes CodeOlympique, Nom, Club, Ligue, Dep,
// IR, Sexe, DATENAIS and Grade, and never the other fields of a row.
//
// The export is read as Windows-1252, the federation's own code page, or as
// UTF-8 when it begins with the UTF-8 byte-order mark or when its heading
// line is UTF-8: the headings "Prénom" and "DAN N°1" hold letters beyond
// ASCII, so a heading that is valid UTF-8 cannot be Windows-1252 text.
//
// A line is accepted when the tenth character of its club code is "0".
// A line that reaches fewer than fifteen positions, has more than 201
// columns, breaks the quoting, gives no licence number (or one longer than
// the base's field), or is no UTF-8 in a UTF-8 export is skipped and
// counted as malformed. So is a line with a control character (NUL, TAB,
// CR, ESC, DEL and the like) in a field the import reads: such bytes are
// damage, not a name or a number, and none reaches the base. The counts name
// every line skipped, malformed or by its club code, with why.
//
// Birth dates are read by the registration's one date rule (birth_date.h:
// d/m/yyyy, d.m.yyyy or yyyy-mm-dd, whatever the machine's settings); an
// empty one stores 1 January 2020. Any other text leaves the birth date
// unwritten, and the line is named in the counts.
//
// Names and club names are stored as the category files can hold them, in
// Windows-1252: a letter the code page lacks takes its nearest form (Ř → R,
// ğ → g), so that every licence holder of the base can be registered; the
// line is named in the counts with the name as exported and as stored.
// First names keep their first letter and every letter after a hyphen, an
// apostrophe or a blank as written; the rest is lower-cased.
//
// The base is never changed in place: the new base is built aside (a copy of
// the base, or an empty base when the import starts from scratch), every line
// goes into it inside one transaction, and it then takes the base's place in
// one replace. Cancel, or any failure before the replace, leaves the base
// byte for byte as it was; a base that another program holds open is
// refused as "file in use" and left as it is. The caller must close its own
// connection to the base before importe() and reopen it afterwards.
//
// Holds the export's path, its kept columns and its line count; no file
// stays open between calls. One UI thread.

#include "enrolda/registration/licence.h"
#include "platform/result.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

namespace enrolda {

class LicenceImport {
public:
    // The birth date of a line that gives none.
    static inline const QDate kDateParDefaut{2020, 1, 1};
    // The character of the club code that must be "0", counted from 1.
    static constexpr int kCaractereAcceptation = 10;

    // A data line whose birth date could not be read; its licence was
    // stored all the same, without a birth date of its own.
    struct UnreadDate {
        qint64 line = 0;   // in the export, the heading being line 1
        QString number;    // the licence number
        QString text;      // the date as the export gives it

        bool operator==(const UnreadDate&) const = default;
    };

    // A data line whose name or club name holds letters beyond Windows-1252:
    // stored in their nearest form.
    struct NearestForm {
        qint64 line = 0;   // in the export, the heading being line 1
        QString number;    // the licence number
        QString nom;       // the name as exported (cut to the field)
        QString nomStored;
        QString club;      // the club name as exported (cut to the field)
        QString clubStored;

        bool operator==(const NearestForm&) const = default;
    };

    // A data line skipped, malformed or by its club code, and why.
    struct SkippedLine {
        enum class Why {
            Empty,                 // an empty line
            NotUtf8,               // not UTF-8, in a UTF-8 export
            NotQuoted,             // field `number` (from 1) is not in double quotes; `text` holds it
            TooManyColumns,        // `number` columns
            MissingFields,         // only `number` fields; `heading` is the first one read that it lacks
            ControlCharacter,      // in field `heading`, of code `number` (27 for ESC)
            NoLicenceNumber,       // "Code Identifiant" is blank
            LicenceNumberTooLong,  // `text`, of `number` characters
            ClubCode,              // club code `text` of licence `licence`
        };
        qint64 line = 0;  // in the export, the heading being line 1
        Why why = Why::NotQuoted;
        QString heading = {};
        QString text = {};
        int number = 0;
        QString licence = {};

        bool operator==(const SkippedLine&) const = default;
    };

    struct Counts {
        int added = 0;
        int updated = 0;
        int skippedClubCode = 0;
        int malformed = 0;  // control characters included
        QList<UnreadDate> unreadDates = {};  // in line order
        QList<NearestForm> nearestForms = {};  // in line order
        // Every line counted as malformed or skipped by its club code, in
        // line order.
        QList<SkippedLine> skippedLines = {};

        bool operator==(const Counts&) const = default;
    };

    enum class Encoding { Windows1252, Utf8 };

    // A data line read: accepted (its licence fields), skipped by the club
    // code, or malformed, with why (`ecart`, its line left 0). Of an
    // accepted licence only the fields the import writes are set; a null
    // DATENAIS is a birth date that is no date, which the import leaves
    // unwritten.
    struct Lecture {
        enum class Sorte { Acceptee, CodeClub, Malformee };
        Sorte sorte = Sorte::Malformee;
        Licence licence;
        QString naissance;  // the birth date as the export gives it, trimmed
        QString nomExporte;   // "NOM Prénom" before its nearest form, cut to the field
        QString clubExporte;  // the club name before its nearest form, cut to the field
        SkippedLine ecart;    // of a line not accepted
    };

    // Checks the export at `path`: it opens and its first line holds the
    // fourteen headings in order. Counts its lines and decides its
    // encoding. Errors name the file.
    static platform::Result<LicenceImport> ouvre(const QString& path);

    // One data line (without its line end), with the columns kept from the
    // heading.
    static Lecture litLigne(const QString& line, const QList<int>& colonnes);

    const QString& path() const { return path_; }
    Encoding encoding() const { return encoding_; }
    const QList<int>& colonnes() const { return colonnes_; }
    // Lines of the export, heading included.
    qint64 total() const { return total_; }

    // Called after each line read, heading included, with the lines done so
    // far and the total; returns false to cancel the import.
    using Progress = std::function<bool(qint64 done, qint64 total)>;

    // Imports the export into the licence base of `baseFolder`, starting
    // from an empty base when `purge`. Errors: the base cannot be opened
    // (before any line is read), it is in use (InUse), the export can no
    // longer be read, the operator cancelled (Cancelled), a write failed.
    // On every error the base is left as it was.
    platform::Result<Counts> importe(const QString& baseFolder, bool purge, const Progress& progress) const;

private:
    LicenceImport(QString path, QList<int> colonnes, qint64 total, Encoding encoding)
        : path_(std::move(path)), colonnes_(std::move(colonnes)), total_(total), encoding_(encoding)
    {
    }

    QString path_;
    QList<int> colonnes_;
    qint64 total_ = 0;
    Encoding encoding_ = Encoding::Windows1252;
};

}  // namespace enrolda
