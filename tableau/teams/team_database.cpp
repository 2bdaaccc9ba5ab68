/*
 * Builds and checks the team database's schema from the header's column tables and opens the
 * class's file. Each column declaration is made from a name and a width, where 0 means a boolean.
 * The five slot fields are repeated with suffixes 1 to kSlotCount. open() resolves the path, opens
 * the file, checks any tables already there against the expected columns and runs a quick check.
 * Only then does it create the missing tables, so an unexpected file is refused before anything is
 * written.
 */
#include "tableau/teams/team_database.h"

#include "platform/folder_lookup.h"
#include "tableau/frame/tableau_messages.h"

#include <QStringList>

namespace tableau::Base_Equipe {

namespace {

QString declaration(const QString& name, int width)
{
    // Width 0 declares BOOLEAN and any other width TEXT(width); for example, "Cat3" with width 4
    // gives "Cat3 TEXT(4)".
    const QString type = width == 0 ? QStringLiteral("BOOLEAN") : QStringLiteral("TEXT(%1)").arg(width);
    return QStringLiteral("%1 %2").arg(name, type);
}

QString declaration(const Column& column)
{
    return declaration(QLatin1String(column.name), column.width);
}

QString fighterTableDefinition()
{
    QStringList fields;
    for (const Column& column : kFighterColumns)
        fields << declaration(column);
    // The leading fields come first, then for each slot the five slot fields with its number
    // added. This gives the same order that fighterFieldNames lists.
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        for (const Column& column : kSlotColumns)
            fields << declaration(QLatin1String(column.name) + QString::number(slot), column.width);
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(QLatin1String(kFighterTable), fields.join(QStringLiteral(", ")));
}

QString boutTableDefinition()
{
    QStringList fields;
    for (const Column& column : kBoutColumns)
        fields << declaration(column);
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(QLatin1String(kBoutTable), fields.join(QStringLiteral(", ")));
}

platform::Database::Column checked(const QString& name, int width)
{
    // Only the name and affinity are checked: booleans as numbers, everything else as text; widths
    // are not compared.
    return {name, width == 0 ? platform::Database::Affinity::Number : platform::Database::Affinity::Text};
}

// The tables that are there keep what is written into them, and the file is
// sound, before anything is written.
platform::Status checkDatabase(platform::Database& db)
{
    // An absent table is not an error here, because Cree_Base_Equipe creates it afterwards.
    if (db.hasTable(QLatin1String(kFighterTable))) {
        QList<platform::Database::Column> columns;
        for (const Column& column : kFighterColumns)
            columns.append(checked(QLatin1String(column.name), column.width));
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            for (const Column& column : kSlotColumns)
                columns.append(checked(QLatin1String(column.name) + QString::number(slot), column.width));
        }
        if (platform::Status s = db.checkColumns(QLatin1String(kFighterTable), columns); !s)
            return s;
    }
    if (db.hasTable(QLatin1String(kBoutTable))) {
        QList<platform::Database::Column> columns;
        for (const Column& column : kBoutColumns)
            columns.append(checked(QLatin1String(column.name), column.width));
        if (platform::Status s = db.checkColumns(QLatin1String(kBoutTable), columns); !s)
            return s;
    }
    return db.quickCheck();
}

}  // namespace

bool isFighterWeight(const QString& pds)
{
    const QString code = pds.trimmed();
    // An empty code is not digits. A code longer than 9 digits is refused before toInt, which
    // keeps it within int range. Example: " 07" gives 7, a fighter; "12" and "EQU" are not.
    bool digits = !code.isEmpty();
    for (const QChar c : code)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!digits || code.size() > 9)
        return false;
    const int number = code.toInt();
    return number >= kFirstFighterWeight && number <= kLastFighterWeight;
}

QString fighterRows()
{
    // Digits only, leading zeros aside, one digit within the range.
    static_assert(kFirstFighterWeight >= 1 && kLastFighterWeight <= 9);
    // The SQL form of isFighterWeight. The first GLOB refuses any non-digit. The second requires
    // exactly one digit in range once leading zeros are stripped, so "003" passes while "0", "10"
    // and a NULL PDS do not.
    return QStringLiteral("(trim(PDS) NOT GLOB '*[^0-9]*' AND ltrim(trim(PDS), '0') GLOB '[%1-%2]')")
        .arg(kFirstFighterWeight)
        .arg(kLastFighterWeight);
}

QString slotColumn(SlotField field, int slot)
{
    Q_ASSERT(slot >= 1 && slot <= kSlotCount);
    // The lower-cased stem plus the slot number: Cat with slot 3 gives "cat3". Q_ASSERT checks the
    // range in debug builds only.
    return QString::fromLatin1(kSlotColumns[static_cast<std::size_t>(field)].name).toLower() + QString::number(slot);
}

std::array<QString, kFighterFieldCount> fighterFieldNames()
{
    std::array<QString, kFighterFieldCount> names;
    // Filled in the same order that fighterTableDefinition declares the columns.
    std::size_t i = 0;
    for (const Column& column : kFighterColumns)
        names[i++] = QLatin1String(column.name);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        for (const Column& column : kSlotColumns)
            names[i++] = QLatin1String(column.name) + QString::number(slot);
    }
    return names;
}

QString stem(const QString& codeCategorie, bool systemeTableau)
{
    return systemeTableau ? codeCategorie + QStringLiteral("EQ") : codeCategorie;
}

platform::Result<QString> path(const QString& dossierCategorie, const QString& codeCategorie, bool systemeTableau)
{
    // A blank category code means no weight class is open; it is refused before any file lookup.
    if (codeCategorie.trimmed().isEmpty())
        return platform::makeError(platform::ErrorKind::Invalid, platform::wording(messages::kNoWeightClassOpen));
    const QString folder = dossierCategorie.isEmpty() ? QStringLiteral(".") : dossierCategorie;
    return platform::pathInFolder(folder, stem(codeCategorie, systemeTableau) + QStringLiteral(".mdb"));
}

platform::Status Cree_Base_Equipe(platform::Database& db)
{
    // Each table is created only when missing, inside one transaction; a table already there is
    // never altered.
    return db.transaction([&db]() -> platform::Status {
        if (!db.hasTable(QLatin1String(kFighterTable))) {
            if (platform::Status s = db.exec(fighterTableDefinition()); !s)
                return s;
        }
        if (!db.hasTable(QLatin1String(kBoutTable))) {
            if (platform::Status s = db.exec(boutTableDefinition()); !s)
                return s;
        }
        return {};
    });
}

platform::Result<platform::Database> open(const QString& dossierCategorie, const QString& codeCategorie,
                                          bool systemeTableau)
{
    platform::Result<QString> file = path(dossierCategorie, codeCategorie, systemeTableau);
    if (!file)
        return file.error();
    // Only the bracket system may create the file. In the pool system the file is the pool
    // database and must already exist.
    const auto mode = systemeTableau ? platform::Database::Mode::CreateIfMissing : platform::Database::Mode::OpenExisting;
    platform::Result<platform::Database> db = platform::Database::open(file.value(), mode);
    if (!db)
        return db.error();
    // The check runs before Cree_Base_Equipe, so a file with unexpected columns is refused before
    // a table is added to it.
    if (platform::Status s = checkDatabase(db.value()); !s)
        return s.error();
    if (platform::Status s = Cree_Base_Equipe(db.value()); !s)
        return s.error();
    return db;
}

}  // namespace tableau::Base_Equipe
