// The rows of a pool database as the pool sheet and the printed sheets read
// them, from any bytes: every pool of the class reads the same alone as in
// the whole class, and a bout row written into the file reads back as
// written. A database that cannot be read, or that the programs refuse to
// open (another structure, a damaged page), says which file; one they open
// passed their check of every page, so each later read of it succeeds.

#include "common/base_categorie.h"
#include "common/pool_rows.h"
#include "fuzz/fuzz_support.h"
#include "platform/database.h"

namespace {

using namespace common::Base_Categorie;

bool sameFighters(const QList<PouleRow>& a, const QList<PouleRow>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].rowid != b[i].rowid || a[i].nom != b[i].nom || a[i].place != b[i].place || a[i].pts != b[i].pts
            || a[i].classement != b[i].classement)
            return false;
    }
    return true;
}

bool namesFile(const platform::Error& error)
{
    return error.message.contains(QLatin1String("MS3.mdb"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz_support::ensureApplication();
    const QString folder = fuzz_support::freshFolder();
    const QString path = fuzz_support::writeInput(folder, QStringLiteral("MS3.mdb"), data, size);
    auto db = common::Base_Categorie::open(path);
    if (!db) {
        FUZZ_CHECK_MSG(namesFile(db.error()), db.error().message);
        return 0;
    }
    const auto whole = readPoolClass(db.value());
    FUZZ_CHECK_MSG(whole.ok(), whole.error().message);
    for (const PoolClassRows::Pool& pool : whole.value().pools) {
        const auto alone = readPoule(db.value(), QString::number(pool.number));
        FUZZ_CHECK_MSG(alone.ok(), alone.error().message);
        FUZZ_CHECK(sameFighters(alone.value(), pool.fighters));
    }

    const platform::Status written = db.value().exec(
        QStringLiteral("INSERT INTO Combat (Poule, Combattant, Adversaire, Nom, score, Vict, Pts) "
                       "VALUES ('97', '1', '2', 'DUPONT Zoë', '0100 ', '1', '7')"));
    if (!written.ok()) {
        FUZZ_CHECK_MSG(namesFile(written.error()), written.error().message);
        return 0;
    }
    const auto bout = readCombat(db.value(), QStringLiteral("97 "), 1, 2);
    FUZZ_CHECK_MSG(bout.ok(), bout.error().message);
    FUZZ_CHECK(bout.value().has_value());
    FUZZ_CHECK(bout.value()->nom == QStringLiteral("DUPONT Zoë"));
    FUZZ_CHECK(bout.value()->score == QStringLiteral("0100 "));
    FUZZ_CHECK(bout.value()->vict == QStringLiteral("1") && bout.value()->pts == QStringLiteral("7"));
    return 0;
}
