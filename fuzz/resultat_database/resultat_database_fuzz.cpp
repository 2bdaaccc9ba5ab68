// The results database from any bytes (an SQLite file under its Access
// name), the first byte choosing what is done with the rest (bit 0): the
// medal tables read or the error names the file; or a build puts a sound
// database in its place, whose medal tables count the rows given.

#include "common/resultat_database.h"
#include "fuzz/fuzz_support.h"

namespace {

using common::ResultatDatabase;
using MedalRow = ResultatDatabase::MedalRow;

const QList<ResultatDatabase::Column> kColumns = {{"place", 1}, {"nom", 20}, {"code", 3}, {"sexe", 1}};

QVariantList row(const char* place, const char* nom, const char* code, const char* sexe)
{
    return {QLatin1String(place), QString::fromUtf8(nom), QLatin1String(code), QLatin1String(sexe)};
}

const QList<QVariantList> kRows = {row("1", "DUPONT Zoë", "IDF", "F"), row("2", "MARTIN Léa", "NOR", "F"),
                                   row("3", "PETIT Eva", "IDF", "F"), row("5", "DURAND Ana", "SUD", "F"),
                                   row("1", "MÜLLER Jan", "NOR", "M")};

const QList<MedalRow> kSortieT = {{QStringLiteral("NOR"), 2, 1, 1, {}, {}}, {QStringLiteral("IDF"), 2, 1, {}, 1, {}}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz_support::ensureApplication();
    const QString folder = fuzz_support::freshFolder();
    const QString path = fuzz_support::writeInput(folder, QStringLiteral("resultat.mdb"), data + 1, size - 1);

    if ((data[0] & 1) == 0) {
        for (const char* table : {"sortieM", "sortieF", "sortieT"}) {
            const auto rows = ResultatDatabase::medalTable(path, QLatin1String(table));
            if (!rows)
                FUZZ_CHECK_MSG(rows.error().message.contains(QLatin1String("resultat.mdb")), rows.error().message);
        }
        return 0;
    }

    const platform::Status built = ResultatDatabase::build(folder, kColumns, kRows);
    FUZZ_CHECK_MSG(built.ok(), built.error().message);
    const auto sortieT = ResultatDatabase::medalTable(path, QStringLiteral("sortieT"));
    FUZZ_CHECK_MSG(sortieT.ok(), sortieT.error().message);
    FUZZ_CHECK(sortieT.value() == kSortieT);
    return 0;
}
