// The pool database of a weight class from any bytes (an SQLite file under
// its Access name): a member added to table Poule reads back as written; a
// new database made in place of the file takes members as well.

#include "common/base_categorie.h"
#include "fuzz/fuzz_support.h"
#include "platform/database.h"

#include <optional>

namespace {

using namespace common;

// A competitor line: code, league, club, name and grade at their places.
const QString kLine = QStringLiteral("IDF ") + QStringLiteral("PARI  ") + QStringLiteral("JC PARIS 15      ")
    + QStringLiteral("DUPONT Zoë            ") + QStringLiteral("1D");

// The Poule rows of the pool database as text, in insertion order; nothing
// when the database cannot be read (the error names it).
std::optional<QList<QStringList>> pouleRows(const QString& path)
{
    auto db = platform::Database::open(path, platform::Database::Mode::OpenExisting);
    auto rows = db ? db.value().query(QStringLiteral("SELECT Nom, Club, Poule, Place, PDS, NPoids FROM Poule ORDER BY rowid"))
                   : platform::Result<QSqlQuery>(db.error());
    if (!rows) {
        FUZZ_CHECK_MSG(rows.error().message.contains(QLatin1String("MS1.mdb")), rows.error().message);
        return std::nullopt;
    }
    QList<QStringList> result;
    while (rows.value().next()) {
        QStringList row;
        for (int i = 0; i < 6; ++i)
            row << rows.value().value(i).toString();
        result << row;
    }
    return result;
}

const QStringList kExpected = {QStringLiteral("DUPONT Zoë          "), QStringLiteral("JC PARIS 15    "),
                               QStringLiteral("3"), QStringLiteral("2"), QStringLiteral(" 1"), QStringLiteral("-60")};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz_support::ensureApplication();
    const QString folder = fuzz_support::freshFolder();
    const WeightClassDraw::PoolClass poolClass{folder, QStringLiteral("M"), QStringLiteral("S"), QStringLiteral(" 1"),
                                         QStringLiteral("-60"), QStringLiteral("SEN")};
    const QString path = fuzz_support::writeInput(folder, QStringLiteral("MS1.mdb"), data, size);

    const platform::Status added = WeightClassDraw::Ajoute_Combattant_Poule(poolClass, kLine, 3, 2);
    if (added.ok()) {
        // A damaged database may take the row and fail the next read.
        if (const auto rows = pouleRows(path))
            FUZZ_CHECK(!rows->isEmpty() && rows->last() == kExpected);
    } else {
        FUZZ_CHECK_MSG(added.error().message.contains(QLatin1String("MS1.mdb")), added.error().message);
    }

    const auto created = WeightClassDraw::Cree_Base_Poule(poolClass);
    FUZZ_CHECK_MSG(created.ok(), created.error().message);
    FUZZ_CHECK(WeightClassDraw::Ajoute_Combattant_Poule(poolClass, kLine, 3, 2).ok());
    FUZZ_CHECK(pouleRows(created.value()) == QList<QStringList>{kExpected});
    return 0;
}
