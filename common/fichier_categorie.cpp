#include "common/fichier_categorie.h"

#include "platform/dbf_table.h"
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
    for (QChar c : code) {
        if (!c.isLetterOrNumber())
            return false;
    }
    return true;
}

}  // namespace

QString codeAge(const QString& legendeAge)
{
    return legendeAge.left(kLongueurCodeAge).toUpper();
}

platform::Result<QString> nomTable(const QString& sexe, const QString& code)
{
    if (sexe != QLatin1String("M") && sexe != QLatin1String("F"))
        return makeError(ErrorKind::Invalid,
                         QStringLiteral("Sex \"%1\" is neither M nor F").arg(sexe));
    if (code.isEmpty() || !nomDeFichierSur(code))
        return makeError(ErrorKind::Invalid,
                         QStringLiteral("Age code \"%1\" cannot name a category file").arg(code));
    return sexe + code;
}

platform::Status Creer_fichier_DBF(const QString& dossier, const QString& nom, QDate dateDuJour)
{
    const QString fichier = nom + QLatin1String(kExtension);
    if (const auto existant = platform::findInFolder(dossier, fichier))
        return makeError(ErrorKind::Invalid,
                         QStringLiteral("%1 already exists and is not replaced")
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
    const QString chemin = QDir(dossier).filePath(existant.value_or(fichier));
    auto table = platform::DbfTable::open(chemin, platform::DbfTable::OpenMode::ReadWrite);
    if (!table)
        return table.error();
    return chemin;
}

}  // namespace common::Fichier_Categorie
