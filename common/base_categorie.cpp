/*
 * Implements the pool database of one weight class. sqlType and createStatement turn the header's
 * column tables into SQL, and open checks an existing file against those same tables before
 * anything uses it. The two WeightClassDraw operations build a new file and append Poule rows.
 * Cree_Base_Poule has to run first, because Ajoute_Combattant_Poule goes through
 * Base_Categorie::open, which requires the file to exist. Each function opens its own connection
 * and keeps none between calls.
 */
#include "common/base_categorie.h"

#include "common/format_texts.h"

#include "common/ligne_combattant.h"
#include "common/replace_through_temporary.h"
#include "common/weight_class_file.h"
#include "platform/database.h"
#include "platform/platform_texts.h"

#include <QStringList>
#include <QVariantList>

namespace common {

namespace {

using platform::ErrorKind;
using platform::makeError;


// Gives, for example, "CREATE TABLE Poule (PDS TEXT(2), NPoids TEXT(4), ..., Pts SMALLINT, Vict
// SMALLINT, Classement TEXT(2))", the same declared types that open later checks.
QString createStatement(const Base_Categorie::Table& table)
{
    QStringList columns;
    for (const Base_Categorie::Column& column : table.columns)
        columns << QStringLiteral("%1 %2").arg(QLatin1String(column.name), Base_Categorie::sqlType(column));
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(QLatin1String(table.name), columns.join(QStringLiteral(", ")));
}

// Returns the width of a Poule column by name, or 0 when the name is not in the table; a 0 makes
// any non-empty value too wide for the check in Ajoute_Combattant_Poule.
int pouleWidth(const char* name)
{
    for (const Base_Categorie::Column& column : Base_Categorie::kPouleColumns) {
        if (qstrcmp(column.name, name) == 0)
            return column.width;
    }
    return 0;
}

}  // namespace

namespace Base_Categorie {

QString sqlType(const Column& column)
{
    return column.width == 0 ? QStringLiteral("SMALLINT") : QStringLiteral("TEXT(%1)").arg(column.width);
}

platform::Result<platform::Database> open(const QString& path)
{
    auto db = platform::Database::open(path, platform::Database::Mode::OpenExisting);
    if (!db)
        return db.error();
    // Only the first kTablesNeeded tables (Poule, Combat) must exist. A missing OrdreCombat or
    // FINALE is skipped, while every table that is present has all of its columns checked.
    for (std::size_t i = 0; i < kTables.size(); ++i) {
        const Table& table = kTables[i];
        if (!db.value().hasTable(QLatin1String(table.name))) {
            if (i < kTablesNeeded)
                return makeError(ErrorKind::Malformed,
                                 platform::wording(platform::texts::kDatabaseNoTable).arg(path, QLatin1String(table.name)));
            continue;
        }
        // Width 0 maps to number affinity and any other width to text, matching what sqlType
        // declares for the same column.
        QList<platform::Database::Column> columns;
        for (const Column& column : table.columns)
            columns.append({QLatin1String(column.name), column.width == 0 ? platform::Database::Affinity::Number
                                                            : platform::Database::Affinity::Text});
        if (platform::Status s = db.value().checkColumns(QLatin1String(table.name), columns); !s)
            return s.error();
    }
    // The integrity check runs after the schema checks, so a damaged file is refused before a
    // caller writes into it.
    if (platform::Status sound = db.value().quickCheck(); !sound)
        return sound.error();
    return db;
}

QString fileName(const QString& sex, const QString& ageLetter, const QString& weightCode)
{
    return weightClassFileName(sex, ageLetter, weightCode, QString::fromLatin1(Base_Categorie::kExtension));
}

platform::Result<QString> pathIn(const QString& folder, const QString& sex, const QString& ageLetter,
                                 const QString& weightCode)
{
    return weightClassFilePath(folder, sex, ageLetter, weightCode, QString::fromLatin1(Base_Categorie::kExtension));
}

}  // namespace Base_Categorie

namespace WeightClassDraw {

platform::Result<QString> Cree_Base_Poule(const PoolClass& poolClass)
{
    auto path = Base_Categorie::pathIn(poolClass.folder, poolClass.sex, poolClass.ageLetter, poolClass.weightCode);
    if (!path.ok())
        return path.error();

    // The tables are built in a temporary file that then takes the place of the class's file. All
    // four CREATE statements run in one transaction, and the lambda returns the status of the
    // first one that fails.
    const platform::Status built = replaceThroughTemporary(path.value(), [](const QString& temporary) {
        auto db = platform::Database::open(temporary, platform::Database::Mode::CreateIfMissing);
        if (!db.ok())
            return platform::Status(db.error());
        return db.value().transaction([&]() -> platform::Status {
            for (const Base_Categorie::Table& table : Base_Categorie::kTables) {
                if (platform::Status status = db.value().exec(createStatement(table)); !status.ok())
                    return status;
            }
            return {};
        });
    });
    if (!built.ok())
        return built.error();
    return path.value();
}

platform::Status Ajoute_Combattant_Poule(const PoolClass& poolClass, const QString& ligne, qint16 poule,
                                         qint16 place)
{
    namespace lc = ligne_combattant;
    auto path = Base_Categorie::pathIn(poolClass.folder, poolClass.sex, poolClass.ageLetter, poolClass.weightCode);
    if (!path.ok())
        return path.error();

    struct Value {
        const char* column;
        QString text;
    };
    // In the order the row is filled.
    const Value values[] = {
        {"IR", lc::cut(ligne, lc::kCode)},
        {"Ligue", lc::cut(ligne, lc::kLigue)},
        {"Club", lc::cut(ligne, lc::kClub)},
        {"Nom", lc::cut(ligne, lc::kNom)},
        {"Grade", lc::cut(ligne, lc::kGrade)},
        {"PDS", poolClass.weightCode},
        {"Sexe", poolClass.sex},
        {"Age", poolClass.ageCode.left(1)},
        {"Poule", QString::number(poule)},
        {"Place", QString::number(place)},
        {"NPoids", poolClass.weightLabel},
    };

    QStringList columns;
    QStringList markers;
    QVariantList params;
    // Every value is checked against its column width before the database is opened, so a value
    // that is too wide is refused without touching the file. For example, pool number 100 gives
    // "100", three characters for a width of 2, and returns Invalid.
    for (const Value& value : values) {
        const int width = pouleWidth(value.column);
        if (value.text.size() > width)
            return makeError(ErrorKind::Invalid,
                             platform::wording(texts::kPoolColumnWidth)
                                 .arg(path.value(), QLatin1String(value.column))
                                 .arg(width)
                                 .arg(value.text));
        columns << QLatin1String(value.column);
        markers << QStringLiteral("?");
        params << value.text;
    }

    // Opening through Base_Categorie::open checks the schema before the insert. The INSERT names
    // the eleven columns in the order of values, with one bound marker each, so no text is spliced
    // into the SQL.
    auto db = Base_Categorie::open(path.value());
    if (!db.ok())
        return db.error();
    return db.value().exec(QStringLiteral("INSERT INTO Poule (%1) VALUES (%2)")
                               .arg(columns.join(QStringLiteral(", ")), markers.join(QStringLiteral(", "))),
                           params);
}

}  // namespace WeightClassDraw

}  // namespace common
