// The draw of one weight class: its tables, their erasing, and the draw
// itself (the draw order of the groups and their members, then the attempts
// of the placement). The loading, the checks, the seeds and the placement
// are in the weight_class_draw_*.cpp files beside this one.
#include "enrolda/draw/weight_class_draw.h"

#include "common/ligne_combattant.h"
#include "enrolda/draw/weight_class_draw_steps.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace enrolda {

namespace {

using platform::ErrorKind;
using platform::makeError;
using draw_steps::isPresent;
using draw_steps::kFormeTetes;
using draw_steps::kPiAucun;
using draw_steps::padded;

// Text of the draw's refusal when no attempt is accepted.
constexpr int kTexteSansTableau = 818;

// Section order of one sheet: position p holds 1 plus the bit reversal of p - 1.
constexpr int kSections64[] = {1, 9, 5, 13, 3, 11, 7, 15, 2, 10, 6, 14, 4, 12, 8, 16};
// On one sheet the four levels cover positions 1 to 16 in order: 1–2, 3–4, 5–8 and 9–16 of
// gTableSections.
constexpr int kDebutNiveau64[] = {1, 3, 5, 9};
constexpr int kLongueurNiveau64[] = {2, 2, 4, 8};
// Used instead when the competitors need two sheets, with a fifth level.
constexpr int kDebutNiveau128[] = {1, 3, 5, 9, 16};
constexpr int kLongueurNiveau128[] = {2, 2, 4, 8, 32};

}  // namespace

// -1 marks a member slot with no loaded row, since 0 is a valid row index.
WeightClassDraw::WeightClassDraw()
{
    for (auto& group : gMemberRow)
        group.fill(-1);
}

// Tells which of two values is smaller: fewer(3, 5) is 1, fewer(5, 3) is 2, and a tie is 0.
int WeightClassDraw::fewer(int one, int two)
{
    if (one < two)
        return 1;
    if (two < one)
        return 2;
    return 0;
}

// More competitors than one sheet holds take two sheets' worth of places.
int WeightClassDraw::nombrePlaces() const
{
    return gNbCombattants > kPlacesParFeuille ? 2 * kPlacesParFeuille : kPlacesParFeuille;
}

QString WeightClassDraw::Ligne_Combattant(const QString& codeGroupe, const QString& ligue, const QString& club,
                                    const QString& nom, const QString& grade)
{
    namespace lc = common::ligne_combattant;
    // Starts from a blank line of the full length so that empty parts stay blank; each part is
    // padded to its width and written over its own columns.
    QString line(lc::kLength, QLatin1Char(' '));
    const auto put = [&line](lc::Part part, const QString& text) {
        line.replace(part.from, part.width, padded(text, part.width));
    };
    put(lc::kCode, codeGroupe);
    put(lc::kLigue, ligue);
    put(lc::kClub, club);
    put(lc::kNom, nom);
    put(lc::kGrade, grade);
    return line;
}

// ---- Erasing -------------------------------------------------------------------

namespace {

// Numbers are cleared in one sweep: a redraw erases every table again, and
// the tables of one draw are a few ten thousand numbers.
template <class Table>
void erase(Table& table)
{
    // Arrays of plain numbers are zeroed in one memset. Containers of strings are walked element
    // by element, clearing each QString and recursing into nested arrays.
    if constexpr (std::is_trivially_copyable_v<Table>) {
        std::memset(static_cast<void*>(&table), 0, sizeof table);
    } else {
        for (auto& element : table) {
            if constexpr (std::is_same_v<std::decay_t<decltype(element)>, QString>)
                element.clear();
            else
                erase(element);
        }
    }
}

}  // namespace

// Erases the loaded members, then the draw.
void WeightClassDraw::Efface_Combattants()
{
    erase(gCleGroupe);
    erase(gEffectifGroupe);
    erase(gQuotaGroupe);
    erase(gBonusGroupe);
    erase(gCodeGroupe);
    erase(gNomMembre);
    erase(gLigueMembre);
    erase(gClubMembre);
    erase(gGradeMembre);
    erase(gIRMembre);
    erase(gPIMembre);
    erase(gPNMembre);
    erase(gXTypeMembre);
    // Refilled with -1 rather than zeroed, for the same reason as in the constructor.
    for (auto& group : gMemberRow)
        group.fill(-1);
    erase(gOrdreGroupes);
    Efface_Tirage();
}

// gNbCombattants and gNbTetes are not touched here: drawOrder resets them, and Tirage_Au_Sort
// zeroes the count when it gives up.
void WeightClassDraw::Efface_Tirage()
{
    erase(gLignesCombattants);
    erase(gGroupeCombattant);
    erase(gPICombattant);
    erase(gPNCombattant);
    erase(gRangCombattant);
    erase(gRangsAleatoires);
    erase(gNbActifsGroupe);
    erase(gRangMaxGroupe);
    erase(gMembreRang);
    erase(gTableSections);
    erase(gDebutNiveau);
    erase(gLongueurNiveau);
    erase(gTableauPlaces);
    erase(gPermutation);
    erase(gTetesCombattant);
    erase(gTetesGroupe);
    erase(gTetesMembre);

    erase(gNbPlacesGroupe);
    erase(gQuartRang);
    erase(gNbMoitie);
    erase(gNbMoitieGroupe);
    erase(gNbQuart);
    erase(gNbQuartGroupe);
    erase(gNbHuitieme);
    erase(gListeHuitieme);
    erase(gNbHuitiemeGroupe);
    erase(gOrdreQuarts);
    erase(gListeTetes);
    erase(gValeursHuitieme);
    erase(gPositionCote);
    erase(gNbTetesCote);
    erase(gNbClassesCote);
    erase(gNbCote);
    erase(gNbCoteGroupe);
}

QString WeightClassDraw::Texte_Langue(const char* forme, int numero, const QString& defaut) const
{
    // With no text source set, the built-in default is used.
    return texteLangue_ ? texteLangue_(forme, numero, defaut) : defaut;
}

// ---- Draw ------------------------------------------------------------------------

platform::Result<int> WeightClassDraw::Tirage_Au_Sort(platform::RandomSource& random, int maxAttempts)
{
    // A refused draw leaves no partial draw behind: the draw tables are erased and the competitor
    // count is zero.
    const auto giveUp = [this](platform::Error error) -> platform::Result<int> {
        Efface_Tirage();
        gNbCombattants = 0;
        return error;
    };
    // The checks run once, before any attempt; a refusal there makes no random draw.
    if (const platform::Status check = Controle_Tirage(); !check)
        return giveUp(check.error());
    // Each attempt starts from erased tables and a fresh random order. The first placement that
    // succeeds returns its 1-based attempt number.
    for (int attempt = 1; attempt <= maxAttempts; ++attempt) {
        Efface_Tirage();
        drawOrder(random);
        if (Placement_Tableau(random))
            return attempt;
    }
    // Reached after maxAttempts failed placements. With maxAttempts of 0 or less, nothing is tried
    // and this refusal comes at once.
    return giveUp(makeError(ErrorKind::Invalid,
                            Texte_Langue(kFormeTetes, kTexteSansTableau,
                                         QStringLiteral("%1 : aucun tableau équilibré en %2 tirages ; les têtes "
                                                        "de série et les classés des groupes ne peuvent pas être "
                                                        "séparés. Changez les têtes de série ou la séparation, "
                                                        "et tirez à nouveau."))
                                .arg(shownWeight())
                                .arg(maxAttempts)));
}

// Fills gPermutation[1..gTaillePermutation] with the numbers 1 to that size in random order;
// callers set the size first.
void WeightClassDraw::Permutation_Aleatoire(platform::RandomSource& random)
{
    const int size = std::clamp(gTaillePermutation, 0, kMaxCombattants);
    for (int i = 1; i <= size; ++i)
        gPermutation[i] = 0;
    // Each number goes to a cell drawn uniformly among the free ones, so
    // every arrangement is equally likely.
    for (int v = 1; v <= size; ++v) {
        // skip counts the free cells to pass over. Example: size 3, v = 1, skip 2 passes free
        // cells 1 and 2, so cell 3 gets 1.
        int skip = random.nextInt(size - v + 1);
        int cell = 1;
        // Stops at the first free cell once skip reaches 0, so a filled cell is never taken.
        while (gPermutation[cell] != 0 || skip > 0) {
            if (gPermutation[cell] == 0)
                --skip;
            ++cell;
        }
        gPermutation[cell] = v;
    }
}

void WeightClassDraw::drawOrder(platform::RandomSource& random)
{
    gNbTetes = 0;
    gNbCombattants = 0;
    gNbGroupesTirage = gNbGroupes;
    gTaillePermutation = gNbGroupes;
    // gOrdreGroupes[k] is the group drawn at position k. The group tables below (gNbActifsGroupe,
    // gMembreRang) are indexed by that position k, not by the group g.
    Permutation_Aleatoire(random);
    for (int k = 1; k <= gNbGroupesTirage; ++k)
        gOrdreGroupes[k] = gPermutation[k];

    for (int k = 1; k <= gNbGroupesTirage; ++k) {
        const int g = gOrdreGroupes[k];
        gNbActifsGroupe[k] = 0;
        // An empty group adds no competitor, and its ranks stay at the erased zeros.
        if (gEffectifGroupe[g] == 0)
            continue;
        // A placing 1 or 2 already held in the group, or any other value,
        // draws a rank like a competitor not placed before: every member
        // taking part gets exactly one rank.
        std::array<bool, kMaxMembres + 1> drawsRank{};
        for (int m = 1; m <= gEffectifGroupe[g]; ++m) {
            if (!isPresent(gXTypeMembre[g][m]))
                continue;
            ++gNbActifsGroupe[k];
            const int pi = gPIMembre[g][m];
            // Only the first member of a group with PI 1, and the first with PI 2, keeps that
            // rank; any later one draws a random rank.
            if ((pi == 1 || pi == 2) && gMembreRang[pi][k] == 0)
                numberMember(g, m, k, pi, pi);
            else
                drawsRank[m] = true;
        }
        // Each taken top rank removes one empty slot, so gRangMaxGroupe - 2 equals the number of
        // members that draw a rank. Example: 3 present, none placed, gives 3 + 1 + 1 = 5 and ranks
        // 3 to 5 to draw, leaving ranks 1 and 2 empty.
        gRangMaxGroupe[k] =
            gNbActifsGroupe[k] + (gMembreRang[1][k] == 0 ? 1 : 0) + (gMembreRang[2][k] == 0 ? 1 : 0);
        // Below 3, no member draws a rank.
        if (gRangMaxGroupe[k] >= 3) {
            gTaillePermutation = gRangMaxGroupe[k] - 2;
            Permutation_Aleatoire(random);
            for (int j = 1; j <= gTaillePermutation; ++j)
                gRangsAleatoires[j] = gPermutation[j] + 2;
            int j = 0;
            for (int m = 1; m <= gEffectifGroupe[g]; ++m) {
                // The shuffled ranks are handed out in member order, one per flagged member.
                if (drawsRank[m])
                    numberMember(g, m, k, kPiAucun, gRangsAleatoires[++j]);
            }
        }
    }
    // The section tables depend on the final competitor count, so they are set only after every
    // member is numbered.
    setSectionTables();
}

void WeightClassDraw::numberMember(int g, int m, int k, int pi, int rank)
{
    // Competitors are numbered from 1 in draw order: group by group in the drawn order, placed
    // members first.
    const int n = ++gNbCombattants;
    QString& code = gCodeGroupe[g];
    // The group code is blank-padded and cut to three characters. A code "7" becomes "7  " and is
    // stored back that way; "ABCD" is shown as "ABC" but left stored as it was.
    const QString head = (code + QStringLiteral("  ")).left(3);
    if (code.trimmed().size() < 3)
        code = head;
    gLignesCombattants[n] =
        Ligne_Combattant(head, gLigueMembre[g][m], gClubMembre[g][m], gNomMembre[g][m], gGradeMembre[g][m]);
    gGroupeCombattant[n] = k;
    gPICombattant[n] = pi;
    gPNCombattant[n] = gPNMembre[g][m];
    gRangCombattant[n] = rank;
    // Records which competitor holds each rank of draw position k; drawOrder reads it to know
    // whether ranks 1 and 2 are taken.
    gMembreRang[rank][k] = n;
    // Every numbered competitor with a seed number becomes a seed of this draw, rebuilding the
    // seed list in competitor order.
    if (gPNMembre[g][m] != 0) {
        ++gNbTetes;
        gTetesNumero[gNbTetes] = gPNMembre[g][m];
        gTetesCombattant[gNbTetes] = n;
    }
}

void WeightClassDraw::setSectionTables()
{
    // One sheet: the 16 sections come straight from kSections64.
    if (gNbCombattants <= kPlacesParFeuille) {
        for (int p = 1; p <= 16; ++p)
            gTableSections[p] = kSections64[p - 1];
        for (int level = 1; level <= 4; ++level) {
            gDebutNiveau[level] = kDebutNiveau64[level - 1];
            gLongueurNiveau[level] = kLongueurNiveau64[level - 1];
        }
    } else {
        // Two sheets: each one-sheet section is followed by its twin 16 higher, so positions 1 and
        // 2 hold 1 and 17, and positions 3 and 4 hold 9 and 25.
        for (int p = 1; p <= 16; ++p) {
            gTableSections[2 * p - 1] = kSections64[p - 1];
            gTableSections[2 * p] = kSections64[p - 1] + 16;
        }
        for (int level = 1; level <= 5; ++level) {
            gDebutNiveau[level] = kDebutNiveau128[level - 1];
            gLongueurNiveau[level] = kLongueurNiveau128[level - 1];
        }
    }
}

}  // namespace enrolda
