// STAT.mdb from any bytes (an SQLite file under its Access name): either the
// opening turns statistics off, or a row appended by the board reads back in
// its fight's view as written, and a technique attached to it reads back. The
// technique window's lists read, or are refused naming the file; so is every
// other step a file of another shape refuses.

#include "fuzz/fuzz_support.h"
#include "tableau/statistics/statistics_database.h"

#include <algorithm>

namespace {

bool namesFile(const platform::Error& error)
{
    return error.message.contains(QLatin1String("STAT.mdb"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tableau;
    fuzz_support::ensureApplication();
    const QString folder = fuzz_support::freshFolder();
    fuzz_support::writeInput(folder, QStringLiteral("STAT.mdb"), data, size);
    TableauState state;
    state.settings.gDossierStat = folder;
    state.settings.gStatistique = true;
    StatisticsDatabase db(state);
    db.Ouvre_Base_Stat();
    FUZZ_CHECK(db.isOpen() == state.settings.gStatistique);
    if (!db.isOpen())
        return 0;

    StatisticsRow row;
    row.nom = QStringLiteral("D'ANNECY \"JO\"       ");
    row.categ = QStringLiteral("MS");
    row.poids = QStringLiteral("-100 kg");
    row.elapsedSeconds = 75;
    row.point = QStringLiteral("Waza");
    row.res = QStringLiteral("0100 ");
    row.tour = 4;
    const auto classes = db.classes();
    if (!classes) {
        FUZZ_CHECK_MSG(namesFile(classes.error()), classes.error().message);
    } else {
        for (int classe = 1; classe <= std::min<int>(int(classes.value().size()), 3); ++classe) {
            const auto techniques = db.techniques(classe);
            FUZZ_CHECK_MSG(techniques.ok() || namesFile(techniques.error()), techniques.error().message);
        }
    }

    const auto added = db.appendRow(row);
    if (!added) {
        // A table of another shape: refused with its message.
        FUZZ_CHECK_MSG(namesFile(added.error()), added.error().message);
        return 0;
    }
    const auto rows = db.fightRows(row.categ, row.poids, row.nom, 4);
    if (!rows) {
        FUZZ_CHECK_MSG(namesFile(rows.error()), rows.error().message);
        return 0;
    }
    const auto mine = std::find_if(rows.value().cbegin(), rows.value().cend(),
                                   [&](const TechniqueViewRow& r) { return r.id == added.value(); });
    FUZZ_CHECK(mine != rows.value().cend());
    FUZZ_CHECK_MSG(mine->time == QStringLiteral("0:01:15") && mine->point == row.point && mine->res == row.res,
                   mine->time + QLatin1Char('|') + mine->point + QLatin1Char('|') + mine->res);
    const platform::Status attached = db.setTechnique(added.value(), 11, true);
    if (attached) {
        const auto stored = db.nmouvement(added.value());
        FUZZ_CHECK(stored.ok() && stored.value() == 11);
    } else {
        FUZZ_CHECK_MSG(namesFile(attached.error()), attached.error().message);
    }
    return 0;
}
