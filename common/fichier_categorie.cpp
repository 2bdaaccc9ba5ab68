/*
 * Shapes, checks, creates and opens category files. nomTable builds a table's name from the sex
 * letter and the age code. OuvreFichierDBF looks the file up in any letter case, creates it
 * through Creer_fichier_DBF when absent, then opens it with openTable only to check it, and
 * returns the path. openTable refuses a table whose fields differ from kChamps (checkStructure) or
 * whose row count passes kMaxLignes. The pool functions map pools 1 to 16 to the two-character
 * marks kept in DEP.
 */
#include "common/fichier_categorie.h"

#include "common/format_texts.h"

#include "platform/folder_lookup.h"

#include <QDir>

namespace common::Fichier_Categorie {

namespace {

using platform::ErrorKind;
using platform::makeError;

QList<platform::DbfField> champs()
{
    QList<platform::DbfField> fields;
    for (const ChampDef& def : kChamps)
        fields.append(platform::DbfField{QString::fromLatin1(def.nom), def.type, def.largeur, 0});
    return fields;
}

// A table name becomes a file name in the competition folder: only letters
// and digits may reach it, so no caption can point outside that folder.
bool nomDeFichierSur(const QString& code)
{
    // An empty code passes this loop, so nomTable refuses emptiness on its own. isLetterOrNumber
    // also lets through non-ASCII letters such as "É".
    for (QChar c : code) {
        if (!c.isLetterOrNumber())
            return false;
    }
    return true;
}

QString describe(const QString& name, char type, int width)
{
    // The type byte goes through unsigned char so a byte above 127 keeps its Latin-1 code point:
    // "NOM (C 20)".
    return QStringLiteral("%1 (%2 %3)").arg(name, QChar(char16_t(static_cast<unsigned char>(type)))).arg(width);
}

}  // namespace

platform::Status checkStructure(const platform::DbfTable& table)
{
    // At most three differences are spelt out; the rest are only counted, so five differences give
    // three entries and a note of 2 more.
    constexpr int kShown = 3;
    QStringList differences;
    int more = 0;
    auto differ = [&](const QString& what) {
        if (differences.size() < kShown)
            differences.append(what);
        else
            ++more;
    };
    const QList<platform::DbfField>& fields = table.fields();
    if (fields.size() != kNombreChamps)
        differ(platform::wording(texts::kCategoryFieldCount).arg(fields.size()).arg(kNombreChamps));
    // After a count mismatch, only the fields present in both lists are compared: a 22-field table
    // reports its count plus any difference among its first 21.
    for (int i = 0; i < kNombreChamps && i < fields.size(); ++i) {
        const ChampDef& expected = kChamps[i];
        const platform::DbfField& field = fields[i];
        // Names match in any letter case; types and widths must match exactly.
        if (field.name.compare(QLatin1String(expected.nom), Qt::CaseInsensitive) != 0 || field.type != expected.type
            || field.length != expected.largeur)
            differ(platform::wording(texts::kCategoryFieldDiffers)
                       .arg(i + 1)
                       .arg(describe(field.name, field.type, field.length),
                            describe(QLatin1String(expected.nom), expected.type, expected.largeur)));
    }
    if (differences.isEmpty())
        return {};
    if (more > 0)
        differences.append(platform::wording(texts::kCategoryMoreDiffer).arg(more));
    return makeError(ErrorKind::Malformed,
                     platform::wording(texts::kCategoryNotCategoryFile)
                         .arg(QDir::toNativeSeparators(table.path()), differences.join(QStringLiteral("; "))));
}

platform::Status checkWhole(const platform::DbfTable& table)
{
    const std::optional<platform::DbfTable::DamagedTail>& tail = table.damagedTail();
    if (!tail)
        return {};
    return makeError(ErrorKind::Malformed, platform::wording(texts::kCategoryCutShort)
                                               .arg(QDir::toNativeSeparators(table.path()))
                                               .arg(tail->promised)
                                               .arg(tail->present));
}

platform::Result<platform::DbfTable> openTable(const QString& path, platform::DbfTable::OpenMode mode)
{
    auto table = platform::DbfTable::open(path, mode);
    if (!table)
        return table.error();
    if (platform::Status sound = checkStructure(table.value()); !sound)
        return sound.error();
    // The row count is read only once the structure has passed, and reading it can fail on its
    // own.
    auto rows = table.value().recordCount();
    if (!rows)
        return rows.error();
    // Exactly kMaxLignes rows still open; one more is Malformed.
    if (rows.value() > kMaxLignes)
        return platform::makeError(platform::ErrorKind::Malformed,
                                   platform::wording(texts::kCategoryTooManyRows)
                                       .arg(QDir::toNativeSeparators(path))
                                       .arg(rows.value())
                                       .arg(kMaxLignes));
    return table;
}

QString codeAge(const QString& legendeAge)
{
    // A caption shorter than three characters gives a shorter code ("Ab" gives "AB").
    return legendeAge.left(kLongueurCodeAge).toUpper();
}

platform::Result<QString> nomTable(const QString& sexe, const QString& code)
{
    // Case-sensitive: "m" or "f" is refused.
    if (sexe != QLatin1String("M") && sexe != QLatin1String("F"))
        return makeError(ErrorKind::Invalid,
                         platform::wording(texts::kCategorySex).arg(sexe));
    if (code.isEmpty() || !nomDeFichierSur(code))
        return makeError(ErrorKind::Invalid,
                         platform::wording(texts::kCategoryAgeCode).arg(code));
    return sexe + code;
}

platform::Status Creer_fichier_DBF(const QString& dossier, const QString& nom, QDate dateDuJour)
{
    const QString fichier = nom + QLatin1String(kExtension);
    // Any file of this name in any letter case blocks creation and is named in the error.
    if (const auto existant = platform::findInFolder(dossier, fichier))
        return makeError(ErrorKind::Invalid,
                         platform::wording(texts::kCategoryExists)
                             .arg(QDir(dossier).filePath(*existant)));
    return platform::DbfTable::create(QDir(dossier).filePath(fichier), champs(), dateDuJour);
}

platform::Result<QString> OuvreFichierDBF(const QString& dossier, const QString& nom,
                                          QDate dateDuJour)
{
    const QString fichier = nom + QLatin1String(kExtension);
    const auto existant = platform::findInFolder(dossier, fichier);
    if (!existant) {
        if (platform::Status cree = Creer_fichier_DBF(dossier, nom, dateDuJour); !cree)
            return cree.error();
    }
    // A file found on disk keeps its name as found ("msen.dbf"); a file just created goes by the
    // name built here.
    const QString chemin = QDir(dossier).filePath(existant.value_or(fichier));
    // The table is opened only to check it; the caller gets the path alone.
    auto table = openTable(chemin, platform::DbfTable::OpenMode::ReadWrite);
    if (!table)
        return table.error();
    return chemin;
}

QString poolCode(int pool)
{
    static constexpr char kCodes[] = "123456789ABCDEFG";
    // sizeof counts the terminating NUL, so 16 codes: pool 11 reads kCodes[10], giving "B".
    if (pool < 1 || pool > int(sizeof kCodes) - 1)
        return {};
    return QString(QLatin1Char(kCodes[pool - 1]));
}

QString poolMark(int pool)
{
    const QString code = poolCode(pool);
    return code.isEmpty() ? QString() : QStringLiteral("P") + code;
}

bool isPoolMark(const QString& dep)
{
    const QString trimmed = dep.trimmed();
    // Walks pools 1 to 16 and stops at 17, where poolCode is empty; " p1" matches "P1" after
    // trimming and with letter case ignored.
    for (int pool = 1; !poolCode(pool).isEmpty(); ++pool) {
        if (trimmed.compare(poolMark(pool), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

}  // namespace common::Fichier_Categorie
