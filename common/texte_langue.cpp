#include "common/texte_langue.h"

#include "platform/database.h"
#include "platform/folder_lookup.h"

#include <QDir>
#include <QSqlRecord>
#include <QVariant>

namespace common {

namespace {

using platform::Database;

// The first row of a text number wins: two PCs that add the same missing text
// at once leave two equal rows, and every lookup then reads the older one.
const QString kTrouveTexte = QStringLiteral(
    "SELECT * FROM langue WHERE upper(PROGRAMME) = ? AND upper(FORME) = upper(?) AND ID = ? "
    "ORDER BY rowid LIMIT 1");
const QString kAjouteTexte =
    QStringLiteral("INSERT INTO langue (PROGRAMME, FORME, ID, fra) VALUES (?, ?, ?, ?)");
const QString kListeLangues =
    QStringLiteral("SELECT fra FROM langue WHERE upper(PROGRAMME) = ? ORDER BY ID, rowid");

}  // namespace

Texte_Langue::Texte_Langue(const TexteLanguePolicy& policy, QString systemFolder)
    : policy_(policy), systemFolder_(std::move(systemFolder))
{
}

QString Texte_Langue::databasePath() const
{
    const QString nom = QString::fromLatin1(langue_format::kNomBase);
    return QDir(systemFolder_).filePath(platform::findInFolder(systemFolder_, nom).value_or(nom));
}

platform::Result<QStringList> Texte_Langue::languages() const
{
    auto db = Database::open(databasePath(), Database::Mode::OpenExisting);
    if (!db)
        return db.error();
    QStringList noms;
    {
        auto rows = db.value().query(kListeLangues,
                                     {QString::fromLatin1(langue_format::kProgrammeLangue)});
        if (!rows)
            return rows.error();
        while (rows.value().next()) {
            if (policy_.maxLanguages > 0 && noms.size() == policy_.maxLanguages)
                break;
            // A language row without a name still holds its column's place.
            noms.append(rows.value().value(0).toString());
        }
    }
    return noms;
}

platform::Status Texte_Langue::selectLanguage(int storedSetting)
{
    position_ = 0;
    auto noms = languages();
    if (!noms)
        return noms.error();
    const int position = storedSetting - policy_.firstLanguageSetting;
    if (position >= 0 && position < noms.value().size())
        position_ = position;
    return {};
}

platform::Result<QString> Texte_Langue::text(const QString& formKey, int number,
                                             const QString& defaultText) const
{
    auto db = Database::open(databasePath(), Database::Mode::OpenExisting);
    if (!db)
        return db.error();
    const QString programme = QString::fromLatin1(policy_.programKey);
    {
        auto rows = db.value().query(kTrouveTexte, {programme, formKey, number});
        if (!rows)
            return rows.error();
        QSqlQuery& q = rows.value();
        if (q.next()) {
            const int colonne = langue_format::kColonneFrancais + position_;
            QVariant texte = colonne < q.record().count() ? q.value(colonne) : QVariant();
            if (texte.isNull())
                texte = q.value(langue_format::kColonneFrancais);
            return texte.isNull() ? defaultText : texte.toString();
        }
    }
    if (platform::Status ajoute = db.value().exec(kAjouteTexte, {programme, formKey, number, defaultText});
        !ajoute)
        return ajoute.error();
    return defaultText;
}

}  // namespace common
