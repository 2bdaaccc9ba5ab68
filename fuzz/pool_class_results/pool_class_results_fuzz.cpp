// The results of a class fought in pools, from any pool database: the class
// is either placed, from its final block when it has two pools (first,
// second, third, in that order; unfinished while the first or the third is
// missing) or from its ranking when it has one (one place a member holding a
// rank, by rank, none past the pool's size; each other member named as
// undecided), each a competitor the database holds, or named with why (a
// pool's unfought bouts named); a database that cannot be read is told
// naming its file. Read as a team class ("EQU"), a class of one pool is
// placed only while none of its encounters waits for its deciding bout, and
// named with each that waits among its bouts still to fight.

#include "common/base_categorie.h"
#include "common/final_block_places.h"
#include "common/fought_bouts.h"
#include "common/results_pass.h"
#include "fuzz/fuzz_support.h"
#include "platform/fixed_field.h"

#include <QDir>

namespace {

namespace Base = common::Base_Categorie;

// What the database holds, as far as it can be read: the names of its
// Poule rows, trailing blanks dropped, and the members of each numbered pool.
struct Held {
    QStringList names;
    QList<qsizetype> sizes;
    QStringList awaiting;  // of a class of one pool: its encounters waiting for their deciding bout
};

Held held(const QString& path)
{
    Held h;
    auto db = Base::open(path);
    if (!db)
        return h;
    if (auto rows = Base::readAllPoule(db.value())) {
        for (const Base::PouleRow& row : rows.value())
            h.names << platform::withoutTrailingBlanks(row.nom);
    }
    if (auto rows = Base::readPoolClass(db.value())) {
        for (const Base::PoolClassRows::Pool& p : rows.value().pools)
            h.sizes << p.fighters.size();
        if (rows.value().pools.size() == 1) {
            const Base::PoolClassRows::Pool& p = rows.value().pools.first();
            for (const common::PoolBout& bout : common::poolFightOrder(int(p.fighters.size()))) {
                if (Base::awaitsDecidingBout(p.bouts, bout.smaller(), bout.larger()))
                    h.awaiting << bout.caption();
            }
        }
    }
    return h;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz_support::ensureApplication();
    const QString folder = fuzz_support::freshFolder();
    const QString pool = fuzz_support::writeInput(folder, QStringLiteral("MS3.mdb"), data, size);
    const QString draw = QDir(folder).filePath(QStringLiteral("MS3.TIV"));

    const common::PassReading reading = common::readResultsPass(
        common::ResultsPass::Heading::Masculins, {{QStringLiteral("MS3"), QStringLiteral("-73"), draw, pool}}, false);
    for (const platform::Error& problem : reading.problems)
        FUZZ_CHECK_MSG(problem.message.contains(QLatin1String("MS3.mdb")), problem.message);
    const qsizetype told = reading.problems.size() + reading.pass.categories.size() + reading.pass.skipped.size();
    FUZZ_CHECK_MSG(told == 1, QStringLiteral("the class was told %1 times").arg(told));
    FUZZ_CHECK(!QFileInfo::exists(draw));

    const Held database = held(pool);
    const QStringList& names = database.names;
    const QList<qsizetype>& sizes = database.sizes;
    const bool onePool = sizes.size() == 1;
    for (const common::ResultsCategory& category : reading.pass.categories) {
        const QList<common::PlaceFinder::Placed>& placed = category.places.placed;
        if (onePool) {
            FUZZ_CHECK(placed.size() + category.undecided.size() == sizes.first());
            for (const QString& nom : category.undecided)
                FUZZ_CHECK_MSG(names.contains(nom), nom);
            FUZZ_CHECK(!category.places.unfinished);
        } else {
            FUZZ_CHECK(!placed.isEmpty() && placed.size() <= 3);
            FUZZ_CHECK(category.undecided.isEmpty());
            const bool podium = placed.first().place == '1' && placed.last().place == '3';
            FUZZ_CHECK(category.places.unfinished == !podium);
        }
        char previous = '0';
        for (const common::PlaceFinder::Placed& placed : category.places.placed) {
            if (onePool)
                FUZZ_CHECK(placed.place >= std::max(previous, '1') && placed.place <= '0' + std::min<qsizetype>(sizes.first(), 9));
            else
                FUZZ_CHECK(placed.place > previous && placed.place <= '3');
            previous = placed.place;
            FUZZ_CHECK(placed.record == 0);
            FUZZ_CHECK_MSG(names.contains(placed.competitor.Nom), placed.competitor.Nom);
        }
    }
    for (const common::SkippedClass& skipped : reading.pass.skipped) {
        FUZZ_CHECK((skipped.why == common::SkippedClass::Why::PoolUnfought) == onePool);
        FUZZ_CHECK((skipped.why == common::SkippedClass::Why::PoolUnfought) == !skipped.missing.isEmpty());
    }

    // The same class as a team class.
    const common::PassReading team = common::readResultsPass(
        common::ResultsPass::Heading::Masculins, {{QStringLiteral("MS3"), QStringLiteral("EQU"), draw, pool}}, false);
    if (!onePool || !team.problems.isEmpty())
        return 0;
    for (const common::ResultsCategory& category : team.pass.categories) {
        Q_UNUSED(category);
        FUZZ_CHECK_MSG(database.awaiting.isEmpty(), database.awaiting.join(u' '));
    }
    for (const common::SkippedClass& skipped : team.pass.skipped) {
        for (const QString& bout : database.awaiting)
            FUZZ_CHECK_MSG(skipped.missing.contains(bout), bout);
    }
    return 0;
}
