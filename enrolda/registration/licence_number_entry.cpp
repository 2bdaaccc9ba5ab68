/*
 * A typed licence number is looked up in the licence base and refused when the base lacks it, when
 * the open category file already holds it, or when the holder is of the other sex. Otherwise a row
 * is built from the licence in its nearest forms plus the grid's defaults and appended. inFile
 * scans the file's rows for the number.
 */
#include "enrolda/registration/licence_number_entry.h"

#include "common/fichier_categorie.h"
#include "platform/dbf_table.h"
#include "platform/fixed_field.h"

namespace enrolda {

namespace cat = common::Fichier_Categorie;

platform::Result<bool> LicenceNumberEntry::inFile(const platform::DbfTable& table, const QString& number, int except)
{
    const QString key = platform::withoutTrailingBlanks(number);
    // An empty key answers false without reading the file.
    if (key.isEmpty())
        return false;
    bool held = false;
    platform::Status searched = table.forEachRow([&](int record, const QStringList& values) {
        held = record != except
               && platform::withoutTrailingBlanks(values.value(cat::NLICENCE)).compare(key, Qt::CaseInsensitive) == 0;
        // Returning false stops the scan at the first match, so held stays true; a non-matching
        // row resets it only while the scan goes on.
        return !held;
    });
    if (!searched)
        return searched.error();
    return held;
}

platform::Result<LicenceNumberEntry::Outcome> LicenceNumberEntry::Text4_Enter(LicenceBase& base,
                                                                              const QString& boxText,
                                                                              const Context& context,
                                                                              QList<NearestFormChange>* changes)
{
    // Cleared first, so any error or refusal leaves it empty.
    if (changes)
        changes->clear();
    // NLICENCE and CodeOlympique have the same width, so one key serves both.
    const QString key = LicenceBase::licenceNumberKey(boxText);
    platform::Result<bool> found = base.findLicenceNumber(boxText);
    if (!found.ok())
        return found.error();
    if (!found.value())
        return Outcome::NotInBase;
    // A copy, so the nearest forms never touch the base's current row.
    Licence licence = *base.current();

    platform::Result<platform::DbfTable> opened =
        cat::openTable(context.gCheminFichier, platform::DbfTable::OpenMode::ReadWrite);
    if (!opened.ok())
        return opened.error();
    platform::DbfTable& table = opened.value();
    platform::Result<bool> already = inFile(table, key);
    if (!already)
        return already.error();
    // Checked before the sex, so a holder already entered is reported as such whatever his sex.
    if (already.value())
        return Outcome::AlreadyInFile;
    if (licence.Sexe != context.gSexe)
        return Outcome::OtherSex;

    const QList<NearestFormChange> nearest = takeNearestForms(licence);
    // A nearest form may spell a letter as two: each text is cut to its field.
    auto fitted = [](const QString& text, int champ) {
        // Trailing blanks go before the cut: "ABCD  " in a field three wide becomes "ABC".
        return platform::withoutTrailingBlanks(text).left(cat::kChamps[champ].largeur);
    };
    QStringList row(cat::kNombreChamps);
    row[cat::NOM] = fitted(licence.Nom, cat::NOM);
    row[cat::CLUB] = fitted(licence.Club, cat::CLUB);
    row[cat::DEP] = fitted(licence.Dep, cat::DEP);
    row[cat::LIGUE] = fitted(licence.Ligue, cat::LIGUE);
    row[cat::IR] = fitted(licence.IR, cat::IR);
    // Leading blanks of the grade go too.
    row[cat::GRADE] = fitted(licence.Grade.trimmed(), cat::GRADE);
    // For example, 7 March 2009 becomes "20090307"; an invalid date leaves the field empty.
    row[cat::DATENAIS] = licence.DATENAIS.isValid() ? licence.DATENAIS.toString(QStringLiteral("yyyyMMdd")) : QString();
    row[cat::NLICENCE] = licence.CodeOlympique;
    // The defaults the entry grid gives every row it stores.
    row[cat::XTYPE] = QLatin1String(cat::kPresent);
    row[cat::PN] = QLatin1String(cat::kPnNouveau);
    row[cat::PI] = QLatin1String(cat::kPiNouveau);
    row[cat::BONUS] = QLatin1String(cat::kBonusNouveau);
    row[cat::QUOTA] = QLatin1String(cat::kQuotaNouveau);
    row[cat::SEXE] = context.gSexe;
    row[cat::AGE] = context.ageLetter;
    // With no weight selected, PDS and NPOIDS stay empty.
    if (context.weight) {
        row[cat::PDS] = context.weight->pds;
        row[cat::NPOIDS] = context.weight->poids;
    }
    platform::Result<int> appended = table.append(row);
    if (!appended.ok())
        return appended.error();
    // Filled only after the append succeeded, so a failed write reports no changes.
    if (changes)
        *changes = nearest;
    return Outcome::Added;
}

}  // namespace enrolda
