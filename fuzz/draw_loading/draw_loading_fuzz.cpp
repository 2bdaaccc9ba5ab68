// The draw's loading of a weight class from any category file, as the draw
// window runs it: the first byte chooses the weight code (1 to 3) and the
// separation level (1 to 4), the rest is MSEN.DBF. A file the category
// opener refuses is refused naming it; a loading that is not stopped holds
// every row of the class once, each member in the group of its separation
// value, with a previous placing and a seed number of two characters; the
// roll call counts no more present than loaded, and the seed list no more
// lines than members.

#include "common/fichier_categorie.h"
#include "enrolda/draw/roll_call.h"
#include "enrolda/draw/seed_list.h"
#include "enrolda/draw/weight_class_draw.h"
#include "fuzz/fuzz_support.h"

#include <QDir>

#include <algorithm>

namespace fc = common::Fichier_Categorie;
using enrolda::WeightClassDraw;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QString code = QStringLiteral(" %1").arg(1 + data[0] % 3);
    const int level = 1 + (data[0] / 3) % 4;
    const QString path = fuzz_support::writeInput(fuzz_support::freshFolder(), QStringLiteral("MSEN.DBF"), data + 1, size - 1);

    auto draw = std::make_unique<WeightClassDraw>();
    draw->Efface_Combattants();
    draw->gNiveauSeparation = QString::number(level);
    draw->gCodePoids = code;
    const auto loaded = draw->Charge_Categorie({path, QStringLiteral("SEN"), QStringLiteral("Open"), QStringLiteral("Paris")});
    if (!loaded) {
        FUZZ_CHECK_MSG(loaded.error().message.contains(QDir::toNativeSeparators(path)), loaded.error().message);
        return 0;
    }
    if (loaded.value().arret != WeightClassDraw::Chargement::Arret::Aucun)
        return 0;

    auto table = fc::openTable(path, platform::DbfTable::OpenMode::ReadOnly);
    FUZZ_CHECK_MSG(table.ok(), table.error().message);
    const int separation[] = {0, fc::IR, fc::LIGUE, fc::DEP, fc::CLUB};
    QList<std::pair<QString, QString>> rows;  // separation value, name
    FUZZ_CHECK(table.value()
                   .forEachRow([&](int, const QStringList& values) {
                       if (values.value(fc::PDS).trimmed() == code.trimmed())
                           rows.append({values.value(separation[level]).trimmed(), values.value(fc::NOM).trimmed()});
                       return true;
                   })
                   .ok());

    int members = 0;
    for (int g = 1; g <= draw->gNbGroupes; ++g) {
        for (int h = 1; h < g; ++h)
            FUZZ_CHECK(draw->gCleGroupe[g].trimmed() != draw->gCleGroupe[h].trimmed());
        for (int m = 1; m <= draw->gEffectifGroupe[g]; ++m) {
            ++members;
            const auto found = std::find(rows.begin(), rows.end(),
                                         std::pair{draw->gCleGroupe[g].trimmed(), draw->gNomMembre[g][m].trimmed()});
            FUZZ_CHECK_MSG(found != rows.end(), draw->gNomMembre[g][m]);
            rows.erase(found);
            FUZZ_CHECK(draw->gPIMembre[g][m] >= -9 && draw->gPIMembre[g][m] <= 99);
            FUZZ_CHECK(draw->gPNMembre[g][m] >= -9 && draw->gPNMembre[g][m] <= 99);
        }
    }
    FUZZ_CHECK(rows.isEmpty());

    enrolda::RollCall rollCall(*draw, path);
    const int present = rollCall.Compte_Presents();
    FUZZ_CHECK(present >= 0 && present <= members);
    const enrolda::SeedList seeds = enrolda::SeedList::Liste_Tetes_Serie(*draw);
    FUZZ_CHECK(seeds.lines().size() <= members);
    return 0;
}
