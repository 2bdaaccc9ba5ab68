/*
 * Builds an export file name from the typed code, then copies the selected rows of a category file
 * into a new dBASE file. selectionnes reads and reshapes the rows, and both nombreSelectionnes and
 * exporte go through it, so the count shown to the operator matches what is written. exporte
 * creates the file under a temporary path handed over by replaceThroughTemporary and appends every
 * row there. No table stays open after a call returns.
 */
#include "enrolda/side_tools/selection_export.h"

#include "common/fichier_categorie.h"
#include "common/replace_through_temporary.h"
#include "enrolda/frame/enrolda_messages.h"
#include "platform/folder_lookup.h"

#include <QDir>

namespace enrolda {

namespace {

namespace fc = common::Fichier_Categorie;
using platform::ErrorKind;
using platform::makeError;

// The name given to the export's field at index fc::controle, in place of the name that field has
// in the category layout.
constexpr char kControle[] = "Controle";
constexpr char kPasDeTeteDeSerie[] = "0";
constexpr char kMarqueEffacee[] = " ";

// True for an empty string. Only ASCII A–Z, a–z and 0–9 pass, so an accented letter, a blank or a
// hyphen makes the code invalid.
bool lettresEtChiffres(const QString& code)
{
    for (QChar c : code) {
        const bool ascii = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                           || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
        if (!ascii)
            return false;
    }
    return true;
}

}  // namespace

platform::Result<QString> SelectionExport::nomExport(const QString& sexe, const QString& codeAge, const QString& code,
                                                     const QString& nomCategorie)
{
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty())
        return makeError(ErrorKind::Invalid, platform::wording(messages::kExportCodeEmpty));
    // What follows the sixth character never reaches the name.
    const QString dansLeNom = trimmed.left(kLongueurCode);
    if (!lettresEtChiffres(dansLeNom)) {
        return makeError(ErrorKind::Invalid,
                         platform::wording(messages::kExportCodeCharacters).arg(dansLeNom));
    }
    // An empty codeAge adds nothing. Example: "F", "JUN" and " 0175A03 " give "F" + "J" + "0175A0"
    // = "FJ0175A0".
    const QString nom = sexe + codeAge.left(1) + dansLeNom;
    // The comparison ignores case, so "fj0175a0" is refused for the open category "FJ0175A0". The
    // error quotes both the typed code and the rejected name.
    if (nom.compare(nomCategorie, Qt::CaseInsensitive) == 0) {
        return makeError(ErrorKind::Invalid,
                         platform::wording(messages::kExportCodeOpenFile)
                             .arg(trimmed, nom));
    }
    return nom;
}

QString SelectionExport::motifFichiers(const QString& sexe, const QString& codeAge)
{
    // The whole pattern, extension included, is upper-cased.
    return (sexe + codeAge.left(1) + QString(kLongueurCode, QLatin1Char('?')) + QLatin1String(fc::kExtension)).toUpper();
}

QString SelectionExport::cheminExport(const QString& dossier, const QString& nom)
{
    const QString fichier = nom + QLatin1String(fc::kExtension);
    // An existing file matching `fichier` in the folder is reused under its own spelling; when
    // none is found, the built name is used as it is.
    return QDir(dossier).filePath(platform::findInFolder(dossier, fichier).value_or(fichier));
}

QList<platform::DbfField> SelectionExport::champs()
{
    QList<platform::DbfField> fields;
    // Takes the first kNombreChamps definitions of the category layout, each with zero decimals,
    // and then renames the one at fc::controle.
    for (int i = 0; i < kNombreChamps; ++i) {
        const fc::ChampDef& def = fc::kChamps[i];
        fields.append({QString::fromLatin1(def.nom), def.type, def.largeur, 0});
    }
    fields[fc::controle].name = QString::fromLatin1(kControle);
    return fields;
}

platform::Status SelectionExport::Creer_fichier_DBF(const QString& path, QDate today)
{
    return platform::DbfTable::create(path, champs(), today);
}

platform::Result<QList<QStringList>> SelectionExport::selectionnes(const QString& categoryPath)
{
    auto category = platform::DbfTable::open(categoryPath, platform::DbfTable::OpenMode::ReadOnly);
    if (!category)
        return category.error();
    // A file with fewer than fc::controle fields is refused before any row is read, since each row
    // is cut to its first fc::controle values and its PN and GROUPE are overwritten.
    if (category.value().fieldCount() < fc::controle) {
        return makeError(ErrorKind::Malformed, platform::wording(messages::kExportFieldCount)
                                                   .arg(categoryPath)
                                                   .arg(category.value().fieldCount())
                                                   .arg(fc::kNombreChamps));
    }
    QList<QStringList> selected;
    platform::Status read = category.value().forEachRow([&selected](int, const QStringList& values) {
        // GROUPE is upper-cased before the comparison. Returning true, kept or not, lets the walk
        // go on to the next row.
        if (values[fc::GROUPE].toUpper() != QLatin1String(fc::kSelectionne))
            return true;
        // The row keeps its values before fc::controle, and one empty value is appended for the
        // Controle field.
        QStringList row = values.mid(0, fc::controle);
        row[fc::PN] = QString::fromLatin1(kPasDeTeteDeSerie);
        row[fc::GROUPE] = QString::fromLatin1(kMarqueEffacee);
        row << QString();
        selected << row;
        return true;
    });
    if (!read)
        return read.error();
    return selected;
}

platform::Result<int> SelectionExport::nombreSelectionnes(const QString& categoryPath)
{
    auto selected = selectionnes(categoryPath);
    if (!selected)
        return selected.error();
    return int(selected.value().size());
}

platform::Result<int> SelectionExport::exporte(const QString& categoryPath, const QString& exportPath, QDate today)
{
    // The rows are read before the export is touched, so a category that cannot be read leaves an
    // existing export file alone.
    auto read = selectionnes(categoryPath);
    if (!read)
        return read.error();
    const QList<QStringList>& selected = read.value();

    platform::Status written = common::replaceThroughTemporary(exportPath, [&](const QString& temporary) {
        // Each step returns its own failing status at once, so the later steps never run on a
        // half-built temporary file.
        if (platform::Status created = Creer_fichier_DBF(temporary, today); !created)
            return created;
        auto table = platform::DbfTable::open(temporary, platform::DbfTable::OpenMode::ReadWrite);
        if (!table)
            return platform::Status(table.error());
        // The header is stamped with `today` once the table is open for writing.
        table.value().setUpdateDate(today);
        for (const QStringList& row : selected) {
            if (auto added = table.value().append(row); !added)
                return platform::Status(added.error());
        }
        return platform::Status();
    });
    if (!written)
        return written.error();
    // The rows read are the rows returned: every one of them was appended once `written` succeeds.
    return int(selected.size());
}

}  // namespace enrolda
