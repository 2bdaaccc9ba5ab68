// The draw's loading of a weight class from any category file, as the draw
// window runs it: the first byte chooses the weight code (1 to 3) and the
// separation level (1 to 4), the rest is MSEN.DBF. A file the category
// opener refuses is refused naming it; a loading that is not stopped holds
// every row of the class once, each member in the group of its separation
// value, with a previous placing and a seed number of two characters; the
// roll call counts no more present than loaded, and the seed list no more
// lines than members. The rows expected are read from the file's bytes on
// their own: a deleted record loads nobody.
//
// Then the roll call of the first group as the operator works it: its counts
// are those of the member tables; a double click turns a member's mark
// present or absent in its own row of the file, and "Modifier" writes each
// member's name, PI and PN there (a member it cannot write is named with the
// file and keeps his tables). The seeds list shows each seed once, at fixed
// width, with the method its numbers give; a seed renumbered counts anew.

#include "common/fichier_categorie.h"
#include "enrolda/draw/roll_call.h"
#include "enrolda/draw/seed_list.h"
#include "enrolda/draw/weight_class_draw.h"
#include "fuzz/fuzz_support.h"

#include <QDir>

#include <algorithm>

namespace fc = common::Fichier_Categorie;
using enrolda::WeightClassDraw;

namespace {

// Field `champ` of row `row` of the category file, as stored.
QString storedField(const QString& path, int row, fc::Champ champ)
{
    auto table = fc::openTable(path, platform::DbfTable::OpenMode::ReadOnly);
    FUZZ_CHECK_MSG(table.ok(), table.error().message);
    const int field = table.value().fieldIndex(QLatin1String(fc::kChamps[champ].nom));
    FUZZ_CHECK(field >= 0);
    const auto values = table.value().row(row);
    FUZZ_CHECK_MSG(values.ok(), values.error().message);
    return values.value().at(field);
}

void rollCallOfFirstGroup(WeightClassDraw& draw, const QString& path)
{
    if (draw.gNbGroupes < 1 || draw.gEffectifGroupe[1] < 1)
        return;
    const int effectif = std::min(draw.gEffectifGroupe[1], WeightClassDraw::kMaxMembres);
    enrolda::RollCall rollCall(draw, path);
    enrolda::RollCall::Counts expected;
    for (int m = 1; m <= effectif; ++m) {
        expected.presents += enrolda::RollCall::estPresent(draw.gXTypeMembre[1][m]) ? 1 : 0;
        expected.premiers += draw.gPIMembre[1][m] == 1 ? 1 : 0;
        expected.seconds += draw.gPIMembre[1][m] == 2 ? 1 : 0;
    }
    const auto counts = rollCall.Compte_Controle(1);
    FUZZ_CHECK(counts.presents == expected.presents && counts.premiers == expected.premiers
               && counts.seconds == expected.seconds);

    const QString named = QDir::toNativeSeparators(path);
    const QString mark = draw.gXTypeMembre[1][1];
    const platform::Status switched = rollCall.Label1_DblClick(1, 1);
    if (!switched) {
        FUZZ_CHECK_MSG(switched.error().message.contains(named), switched.error().message);
        FUZZ_CHECK(draw.gXTypeMembre[1][1] == mark);
    } else {
        const QString now = QLatin1String(mark == QLatin1String(fc::kPresent) ? fc::kAbsent : fc::kPresent);
        FUZZ_CHECK(draw.gXTypeMembre[1][1] == now);
        FUZZ_CHECK_MSG(storedField(path, draw.gMemberRow[1][1], fc::XTYPE).trimmed() == now,
                       storedField(path, draw.gMemberRow[1][1], fc::XTYPE));
    }

    QList<enrolda::RollCall::RowEdit> edits;
    for (int m = 1; m <= effectif; ++m)
        edits.append({QStringLiteral("RENOMME %1").arg(m), QStringLiteral("%1x").arg(m % 3), QStringLiteral("x")});
    QList<QString> names;
    for (int m = 1; m <= effectif; ++m)
        names.append(draw.gNomMembre[1][m]);
    const auto unwritten = rollCall.Commande2_Click(1, edits);
    int next = 0;
    for (int m = 1; m <= effectif; ++m) {
        if (next < unwritten.size() && unwritten.at(next).m == m) {
            FUZZ_CHECK_MSG(unwritten.at(next).error.message.contains(named), unwritten.at(next).error.message);
            FUZZ_CHECK(draw.gNomMembre[1][m] == names.at(m - 1));
            ++next;
            continue;
        }
        const QString nom = edits.at(m - 1).nom.leftJustified(fc::kChamps[fc::NOM].largeur);
        FUZZ_CHECK(draw.gNomMembre[1][m] == nom);
        FUZZ_CHECK(draw.gPIMembre[1][m] == m % 3 && draw.gPNMembre[1][m] == 0);
        const int row = draw.gMemberRow[1][m];
        FUZZ_CHECK_MSG(storedField(path, row, fc::NOM).trimmed() == edits.at(m - 1).nom, storedField(path, row, fc::NOM));
        FUZZ_CHECK(storedField(path, row, fc::PI).trimmed() == edits.at(m - 1).pi);
        FUZZ_CHECK(storedField(path, row, fc::PN).trimmed() == QStringLiteral("x"));
    }
    FUZZ_CHECK(next == unwritten.size());
    FUZZ_CHECK(enrolda::RollCall::normaliseNombre(edits.first().pi) == QString::number(1 % 3));
}

void checkSeeds(WeightClassDraw& draw, const enrolda::SeedList& seeds)
{
    using enrolda::SeedList;
    QList<int> numeros;
    for (const SeedList::Line& line : seeds.lines()) {
        FUZZ_CHECK(line.numero == draw.gPNMembre[line.groupe][line.membre] && line.numero != 0);
        FUZZ_CHECK(draw.gXTypeMembre[line.groupe][line.membre] != QLatin1String(fc::kAbsent));
        FUZZ_CHECK(line.texte == SeedList::ligne(draw.gNomMembre[line.groupe][line.membre],
                                                 draw.gLigueMembre[line.groupe][line.membre], line.numero));
        // The number takes a blank where it has no sign.
        const qsizetype number = QString::number(line.numero).size() + (line.numero < 0 ? 0 : 1);
        FUZZ_CHECK_MSG(line.texte.size() == 15 + 1 + 5 + 4 + number, line.texte);
        numeros.append(line.numero);
    }
    FUZZ_CHECK(seeds.methode() == SeedList::methodeTetes(numeros) && draw.gMethodeTetes == seeds.methode());
    if (!numeros.isEmpty()) {
        QList<int> sorted = numeros;
        std::sort(sorted.begin(), sorted.end());
        const bool listed = SeedList::patterns(int(numeros.size())).contains(sorted);
        FUZZ_CHECK_MSG(listed == (seeds.methode() != WeightClassDraw::MethodeRefusee), QString::number(seeds.methode()));
    }
    if (seeds.lines().isEmpty())
        return;
    // The first seed renumbered 1: the list shows it so, and counts anew.
    const SeedList::Line first = seeds.lines().first();
    SeedList::Modifie_Tete_Serie(draw, first, SeedList::kPremierNumero);
    FUZZ_CHECK(draw.gPNMembre[first.groupe][first.membre] == SeedList::kPremierNumero);
    const SeedList again = SeedList::Liste_Tetes_Serie(draw);
    FUZZ_CHECK(again.lines().size() == seeds.lines().size());
    numeros.first() = SeedList::kPremierNumero;
    FUZZ_CHECK(again.methode() == SeedList::methodeTetes(numeros));
}

}  // namespace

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

    // The class's rows from the file's bytes on their own, so that the
    // loading's reader and what is expected of it share no fault.
    const std::optional<fuzz_support::RawTable> raw = fuzz_support::rawTable(fuzz_support::readFile(path));
    FUZZ_CHECK(raw.has_value());
    const int separation[] = {0, fc::IR, fc::LIGUE, fc::DEP, fc::CLUB};
    QList<std::pair<QString, QString>> rows;  // separation value, name
    for (const QStringList& values : raw->liveRows()) {
        if (values.value(fc::PDS).trimmed() == code.trimmed())
            rows.append({values.value(separation[level]).trimmed(), values.value(fc::NOM).trimmed()});
    }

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
    checkSeeds(*draw, seeds);

    // The roll call's list: one line per group, its value or at level INT
    // its first member's club.
    const QStringList groups = draw->Liste_Groupes(draw->gNiveauSeparation);
    const QStringList clubs = draw->Liste_Groupes(QStringLiteral("INT"));
    FUZZ_CHECK(groups.size() == draw->gNbGroupes && clubs.size() == draw->gNbGroupes);
    for (int g = 1; g <= draw->gNbGroupes; ++g)
        FUZZ_CHECK(groups.at(g - 1) == draw->gCleGroupe[g] && clubs.at(g - 1) == draw->gClubMembre[g][1]);

    rollCallOfFirstGroup(*draw, path);
    return 0;
}
