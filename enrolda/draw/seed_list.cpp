/*
 * Gathers the seeds of a loaded weight class into display lines and picks the seeding method by
 * matching their numbers against a fixed list of accepted sets. Liste_Tetes_Serie walks every
 * group and member and keeps those not marked absent that have a nonzero PN. It copies the first
 * kMaxTetes of them into the draw's seed tables and stores the method there too. patterns lists
 * the sets the form may offer for a given count. Modifie_Tete_Serie changes a PN in the member
 * tables only, so the list must be rebuilt to show the change.
 */
#include "enrolda/draw/seed_list.h"

#include "common/fichier_categorie.h"
#include "platform/vb_conversions.h"

#include <algorithm>
#include <initializer_list>

namespace enrolda {

namespace {

// Widths of the name and league parts of a displayed line.
constexpr int kLargeurNom = 15;
constexpr int kLargeurLigue = 5;

struct Pattern {
    // Must stay ascending: methodeTetes sorts the numbers before comparing.
    std::initializer_list<int> numeros;  // in ascending order
    int methode;
};

// Every accepted set of seed numbers. Numbered seeds (1, 2, ... n) are
// accepted from three on; two seeds only as 1, 1.
const Pattern kPatterns[] = {
    {{1}, WeightClassDraw::MethodeParNumero},
    {{1, 1}, WeightClassDraw::MethodeAleatoire},
    {{1, 1, 1}, WeightClassDraw::MethodeAleatoire},
    {{1, 2, 3}, WeightClassDraw::MethodeParNumero},
    {{1, 1, 3}, WeightClassDraw::MethodePairesEtendues},
    {{1, 1, 1, 1}, WeightClassDraw::MethodeAleatoire},
    {{1, 1, 3, 3}, WeightClassDraw::MethodePaires},
    {{1, 2, 3, 4}, WeightClassDraw::MethodeParNumero},
    {{1, 2, 3, 4, 5}, WeightClassDraw::MethodeParNumero},
    {{1, 1, 1, 1, 1}, WeightClassDraw::MethodeAleatoire},
    {{1, 1, 3, 3, 3}, WeightClassDraw::MethodePairesEtendues},
    {{1, 1, 3, 3, 5}, WeightClassDraw::MethodePairesEtendues},
    {{1, 2, 3, 4, 5, 6}, WeightClassDraw::MethodeParNumero},
    {{1, 1, 1, 1, 1, 1}, WeightClassDraw::MethodeAleatoire},
    {{1, 1, 3, 3, 3, 3}, WeightClassDraw::MethodePairesEtendues},
    {{1, 1, 3, 3, 5, 5}, WeightClassDraw::MethodePairesEtendues},
    {{1, 2, 3, 4, 5, 6, 7}, WeightClassDraw::MethodeParNumero},
    {{1, 1, 1, 1, 1, 1, 1}, WeightClassDraw::MethodeAleatoire},
    {{1, 1, 3, 3, 3, 3, 3}, WeightClassDraw::MethodePairesEtendues},
    {{1, 1, 3, 3, 5, 5, 7}, WeightClassDraw::MethodePairesEtendues},
    {{1, 2, 3, 4, 5, 6, 7, 8}, WeightClassDraw::MethodeParNumero},
    {{1, 1, 1, 1, 1, 1, 1, 1}, WeightClassDraw::MethodeAleatoire},
    {{1, 1, 3, 3, 3, 3, 3, 3}, WeightClassDraw::MethodePairesEtendues},
    {{1, 1, 3, 3, 5, 5, 7, 7}, WeightClassDraw::MethodePairesEtendues},
    {{1, 1, 3, 3, 5, 5, 5, 5}, WeightClassDraw::MethodePairesEtendues},
};

// Only the absent mark keeps a member out here. Unlike the roll-call's present test, an empty or
// unknown mark takes part.
bool takesPart(const QString& xtype)
{
    return xtype != QLatin1String(common::Fichier_Categorie::kAbsent);
}

}  // namespace

int SeedList::methodeTetes(QList<int> numeros)
{
    // No seed at all is its own method, not a refusal.
    if (numeros.isEmpty())
        return WeightClassDraw::MethodeSansTetes;
    // Products and sums of the numbers would also let through sets such as
    // 1, 1, 1, 9: only the listed sets are accepted.
    std::sort(numeros.begin(), numeros.end());
    // Sorting first makes order irrelevant: {3, 1, 1} becomes {1, 1, 3} and matches extended
    // pairs. The four-iterator equal also requires the same length, so {1, 1} never matches {1, 1,
    // 1}.
    for (const Pattern& pattern : kPatterns) {
        if (std::equal(numeros.begin(), numeros.end(), pattern.numeros.begin(), pattern.numeros.end()))
            return pattern.methode;
    }
    // Example refusals: {1, 2} (two numbered seeds), {1, 1, 1, 9}, and any set of nine or more,
    // since no listed set has more than eight.
    return WeightClassDraw::MethodeRefusee;
}

QList<QList<int>> SeedList::patterns(int n)
{
    QList<QList<int>> sets;
    for (const Pattern& pattern : kPatterns) {
        // For n = 3 this gives {1, 1, 1}, {1, 2, 3} and {1, 1, 3}; for n = 0 or n of 9 and more it
        // gives none.
        if (int(pattern.numeros.size()) == n)
            sets.append(QList<int>(pattern.numeros.begin(), pattern.numeros.end()));
    }
    return sets;
}

QString SeedList::ligne(const QString& nom, const QString& ligue, int numero)
{
    // left() cuts but does not pad, so a name shorter than 15 characters gives a shorter line.
    return nom.left(kLargeurNom) + QLatin1Char(' ') + ligue.left(kLargeurLigue) + QStringLiteral(" N° ")
           + platform::vb::Str(numero);
}

SeedList SeedList::Liste_Tetes_Serie(WeightClassDraw& tirage)
{
    SeedList list;
    QList<int> numeros;
    for (int g = 1; g <= std::min(tirage.gNbGroupes, WeightClassDraw::kMaxGroupes); ++g) {
        const int effectif = std::clamp(tirage.gEffectifGroupe[g], 0, WeightClassDraw::kMaxMembres);
        for (int m = 1; m <= effectif; ++m) {
            const int numero = tirage.gPNMembre[g][m];
            // Skips absent members and members with seed number 0.
            if (!takesPart(tirage.gXTypeMembre[g][m]) || numero == 0)
                continue;
            list.lines_.append(Line{g, m, numero, ligne(tirage.gNomMembre[g][m], tirage.gLigueMembre[g][m], numero)});
            numeros.append(numero);
        }
    }
    const int count = int(list.lines_.size());
    // The displayed lines keep every seed, but the draw's seed tables hold at most kMaxTetes of
    // them, filled 1-based in list order.
    tirage.gNbTetes = std::min(count, WeightClassDraw::kMaxTetes);
    for (int i = 1; i <= tirage.gNbTetes; ++i) {
        const Line& line = list.lines_.at(i - 1);
        tirage.gTetesGroupe[i] = line.groupe;
        tirage.gTetesMembre[i] = line.membre;
        tirage.gTetesNumero[i] = line.numero;
    }
    // The method is decided from all the numbers, including seeds beyond the table limit, so an
    // overfull set is refused rather than cut.
    list.methode_ = methodeTetes(numeros);
    tirage.gMethodeTetes = list.methode_;
    return list;
}

void SeedList::Modifie_Tete_Serie(WeightClassDraw& tirage, const Line& line, int numero)
{
    // Neither the list nor the seed tables change here; a new Liste_Tetes_Serie is needed to see
    // the new number and method.
    tirage.gPNMembre[line.groupe][line.membre] = numero;
}

}  // namespace enrolda
