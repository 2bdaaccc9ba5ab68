// The checks before a draw: whether the present members of a loaded weight
// class can be drawn at all, and the refusal of seed numbers that fit no
// seeding method.
#include "enrolda/draw/weight_class_draw.h"

#include "enrolda/draw/seed_list.h"
#include "enrolda/draw/weight_class_draw_steps.h"

#include <algorithm>
#include <array>

namespace enrolda {

namespace {

using platform::ErrorKind;
using platform::makeError;
using draw_steps::isPresent;
using draw_steps::kFormeTetes;

// Texts of the draw's refusals.
constexpr int kTexteTropDeGroupes = 811;
// Text numbers of the refusals below, looked up under kFormeTetes; each use passes its French
// default, so a missing translation still gives a readable message.
constexpr int kTexteGroupeTropGrand = 812;
constexpr int kTexteTropDePresents = 813;
constexpr int kTexteTropDeTetes = 814;
constexpr int kTexteSeedsRefuses = 815;
constexpr int kTexteAucunPresent = 816;
constexpr int kTexteAucun = 817;

}  // namespace

// Builds the refusal from three parts: the given numbers, their count, and every accepted set that
// SeedList::patterns gives for that count. For example, numbers {1, 1, 4} give "1, 1, 4" and a
// count of 3. Sets are separated by " ; ", and "(aucun)" (text 817) stands for an empty list.
QString WeightClassDraw::refusSeeds(const QList<int>& numeros) const
{
    const auto listed = [this](const QList<int>& numbers) {
        QStringList texts;
        for (int numero : numbers)
            texts.append(QString::number(numero));
        // An empty list shows text 817 instead of an empty string, both for no seeds and for a
        // count with no accepted set.
        return texts.isEmpty() ? Texte_Langue(kFormeTetes, kTexteAucun, QStringLiteral("(aucun)")) : texts.join(u", ");
    };
    // The sets accepted for this many seeds, from the table the draw applies,
    // so that the message never promises what the draw refuses.
    QStringList accepted;
    // The accepted sets come from the same SeedList table the placement uses, so the message and
    // the draw agree on what passes.
    for (const QList<int>& pattern : SeedList::patterns(int(numeros.size())))
        accepted << listed(pattern);
    return Texte_Langue(kFormeTetes, kTexteSeedsRefuses,
                        QStringLiteral("Les numéros de têtes de série %1 ne correspondent à aucune méthode de "
                                       "tirage. Pour %2 tête(s) de série, le tirage prend : %3. Changez un numéro, "
                                       "ou revenez au contrôle."))
        .arg(listed(numeros), QString::number(numeros.size()),
             accepted.isEmpty() ? listed({}) : accepted.join(QStringLiteral(" ; ")));
}

// The checks run in a fixed order, and the first failing one gives the message: group count, each
// group's size, nobody present, too many present, too many seeds, then seed numbers against
// gMethodeTetes.
platform::Status WeightClassDraw::Controle_Tirage() const
{
    // Checked before any table is indexed by g, so the loop below stays inside gCleGroupe and
    // gEffectifGroupe.
    if (gNbGroupes < 0 || gNbGroupes > kMaxGroupes)
        return makeError(ErrorKind::Invalid,
                         Texte_Langue(kFormeTetes, kTexteTropDeGroupes,
                                      QStringLiteral("%1 groupes de séparation : un tirage en garde au plus %2."))
                             .arg(gNbGroupes)
                             .arg(kMaxGroupes));
    int present = 0;
    QList<int> seeds;
    for (int g = 1; g <= gNbGroupes; ++g) {
        // Bounds the member loop to the 20 columns of the member tables.
        if (gEffectifGroupe[g] < 0 || gEffectifGroupe[g] > kMaxMembres)
            return makeError(ErrorKind::Invalid,
                             Texte_Langue(kFormeTetes, kTexteGroupeTropGrand,
                                          QStringLiteral("Le groupe « %1 » compte %2 judokas : un groupe en "
                                                         "garde au plus %3."))
                                 .arg(gCleGroupe[g].trimmed())
                                 .arg(gEffectifGroupe[g])
                                 .arg(kMaxMembres));
        for (int m = 1; m <= gEffectifGroupe[g]; ++m) {
            // Absent members count neither as present nor as seeds, whatever their PN holds.
            if (!isPresent(gXTypeMembre[g][m]))
                continue;
            ++present;
            // A PN of 0 means not a seed. Any other value, negative ones included, joins the list
            // and is judged by the method below.
            if (gPNMembre[g][m] != 0)
                seeds.append(gPNMembre[g][m]);
        }
    }
    // An empty draw would still write a draw file, a pool database and a
    // sheet that the mats would take for a weight class to run.
    if (present == 0)
        return makeError(ErrorKind::Invalid,
                         Texte_Langue(kFormeTetes, kTexteAucunPresent,
                                      QStringLiteral("Aucun judoka présent en %1 : il n'y a rien à tirer au "
                                                     "sort, et rien n'est écrit."))
                             .arg(shownWeight()));
    if (present > kMaxCombattants)
        return makeError(ErrorKind::Invalid,
                         Texte_Langue(kFormeTetes, kTexteTropDePresents,
                                      QStringLiteral("%1 judokas sont présents : un tableau en garde au plus %2."))
                             .arg(present)
                             .arg(kMaxCombattants));
    // At most eight seeds, which keeps every index into taken within 1..8.
    const int n = int(seeds.size());
    if (n > kMaxTetesPlacees)
        return makeError(ErrorKind::Invalid,
                         Texte_Langue(kFormeTetes, kTexteTropDeTetes,
                                      QStringLiteral("%1 judokas présents sont têtes de série : le tirage en "
                                                     "sépare au plus %2. Otez le numéro des autres au contrôle."))
                             .arg(n)
                             .arg(kMaxTetesPlacees));

    // The seeds list of the placement must fill positions 1..n exactly once.
    const auto refuse = [&] { return makeError(ErrorKind::Invalid, refusSeeds(seeds)); };
    std::array<bool, kMaxTetesPlacees + 1> taken{};
    switch (gMethodeTetes) {
    // Without seeding, any numbered present member refuses the draw.
    case MethodeSansTetes:
        if (n != 0)
            return refuse();
        break;
    // The numbers must be 1..n, each exactly once. {2, 1, 3} passes; {1, 1} and {1, 3} are
    // refused, the last because 3 > n.
    case MethodeParNumero:
        for (int seed : seeds) {
            if (seed < 1 || seed > n || taken[seed])
                return refuse();
            taken[seed] = true;
        }
        break;
    case MethodeAleatoire:
        // At least one seed is needed, and every seed must be numbered 1.
        if (n == 0 || std::any_of(seeds.begin(), seeds.end(), [](int seed) { return seed != 1; }))
            return refuse();
        break;
    // Exactly two seeds numbered 1, and the rest numbered 3, 5 or 7. Each of those takes the first
    // free position from its own number up to n. With n = 4, {1, 1, 3, 3} fills positions 3 and 4
    // and passes. With n = 3, the second 3 finds no position and is refused. Positions 1 and 2 are
    // never marked.
    case MethodePaires:
    case MethodePairesEtendues: {
        int ones = 0;
        for (int seed : seeds) {
            if (seed == 1) {
                ++ones;
                continue;
            }
            if (seed != 3 && seed != 5 && seed != 7)
                return refuse();
            int position = seed;
            while (position <= n && taken[position])
                ++position;
            if (position > n)
                return refuse();
            taken[position] = true;
        }
        if (ones != 2)
            return refuse();
        break;
    }
    // MethodeRefusee and any value outside the enum are refused.
    default:
        return refuse();
    }
    // An empty Status means the draw may go on.
    return {};
}

}  // namespace enrolda
