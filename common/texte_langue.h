#pragma once
// Texte_Langue: the lookup of a UI text in table `langue` of BASEMUL.mdb, the
// text database of the system folder that the three programs share. A text is
// found by program key, form key (any letter case) and number; its French text
// stands in column 3 and each further language in the next columns, in the
// order of the "LANGUE" rows (taken by ID). A text the table lacks is added
// with the caller's French default, which the lookup returns at once, so the
// table learns each program's vocabulary on first use.
//
// Ownership and lifetime: an object holds the system folder, its program's
// policy, the chosen column and the program's texts as read at its first
// lookup (read again when a language is chosen): a program's start looks up
// a hundred captions, and opening the database for each was most of the
// start. The database is opened and closed within each call, so several PCs
// (and the other two programs) may read and extend the table at the same
// time; a text the object has not read is looked for in the database again
// before it is added. The objects of a program share one read of its texts
// while the database file stays unchanged (each window has its own object,
// and a start builds several). One UI thread.

#include "platform/result.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace common {

// Where the programs differ in their use of the table.
struct TexteLanguePolicy {
    // Program key of every text of the program, in capitals.
    const char* programKey;
    // Value of the stored language setting that means the first language:
    // 0 when the program stores the position in the language list, 3 when it
    // stores the column number.
    int firstLanguageSetting;
    // Languages the program lists; rows beyond are left out (0: no limit).
    int maxLanguages;
};

inline constexpr TexteLanguePolicy kTextesEnrolda{"SAISIE", 0, 0};
inline constexpr TexteLanguePolicy kTextesTableau{"TABLEAU", 0, 11};
inline constexpr TexteLanguePolicy kTextesImprevo{"IMPREVO", 3, 11};

namespace langue_format {
inline constexpr char kNomBase[] = "BASEMUL.mdb";
inline constexpr char kTable[] = "langue";
inline constexpr char kProgrammeLangue[] = "LANGUE";  // program key of the language rows
inline constexpr int kColonneFrancais = 3;             // columns 0 to 2: PROGRAMME, FORME, ID
}  // namespace langue_format

class Texte_Langue {
public:
    // `systemFolder`: the system folder as a path of this system (settings
    // values go through platform::fromWindowsPath first), with or without its
    // final separator. The lookup starts in French.
    Texte_Langue(const TexteLanguePolicy& policy, QString systemFolder);

    // The database file: found in the system folder in any letter case, else
    // named as spelled.
    QString databasePath() const;

    // The names of the languages (the French text of the "LANGUE" rows) in ID
    // order, at most the policy's number.
    platform::Result<QStringList> languages() const;

    // Chooses the text column from the program's stored language setting. A
    // setting that names no listed language gives French. On an error (database
    // or table missing) the lookup stays in French.
    platform::Status selectLanguage(int storedSetting);

    // Position in the language list of the language in use (0: French).
    int languagePosition() const { return position_; }

    // The text `number` of form `formKey` in the language in use; its French
    // text when that language's column is Null or absent; `defaultText` when
    // both are Null. A missing row is added with `defaultText` as French text
    // and `defaultText` is returned. An empty (not Null) text is returned as is.
    platform::Result<QString> text(const QString& formKey, int number,
                                   const QString& defaultText) const;
    // As above, but where the table holds no text of the language in use for
    // the number (its row missing, or its column Null), `designInLanguage`,
    // the caller's caption in that language, instead of the French text.
    platform::Result<QString> text(const QString& formKey, int number, const QString& defaultText,
                                   const QString& designInLanguage) const;

private:
    // The text columns (French first) of a row, by its form key in capitals
    // and its number.
    using Texts = QHash<QString, QVariantList>;
    static QString key(const QString& formKey, int number);
    // The program's texts: the last read of them in this process while the
    // database file is unchanged since, else read from the file.
    platform::Result<Texts> readTexts() const;
    platform::Result<Texts> readTextsFrom(const QString& path) const;
    // The text of the language in use among `columns`; else
    // `designInLanguage` when given; else the French text; else `defaultText`.
    QString chosen(const QVariantList& columns, const QString& defaultText, const QString& designInLanguage) const;

    TexteLanguePolicy policy_;
    QString systemFolder_;
    int position_ = 0;
    mutable std::optional<Texts> texts_;
};

}  // namespace common
