#include "enrolda/draw/weight_class_draw.h"

#include "common/fichier_categorie.h"
#include "common/format_texts.h"
#include "common/ligne_combattant.h"
#include "enrolda/draw/seed_list.h"
#include "enrolda/frame/enrolda_messages.h"
#include "platform/dbf_table.h"
#include "platform/vb_conversions.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace enrolda {

namespace {

namespace fc = common::Fichier_Categorie;
using platform::ErrorKind;
using platform::makeError;

namespace {
// Texts of the loading's refusals (form of the weight-class window, from
// which the loading runs).
constexpr char kFormePoids[] = "FORM6";
constexpr int kTexteTropDeValeurs = 610;
constexpr int kTexteGroupeComplet = 611;
}  // namespace

// The fields the loading reads, in the order of FieldIndexes.
enum LoadedField { fPDS, fQUOTA, fBONUS, fIR, fLIGUE, fCLUB, fDEP, fNOM, fGRADE, fPI, fPN, fXTYPE, fAGE,
                   kLoadedFields };
constexpr fc::Champ kLoadedChamps[kLoadedFields] = {
    fc::PDS, fc::QUOTA, fc::BONUS, fc::IR, fc::LIGUE, fc::CLUB, fc::DEP,
    fc::NOM, fc::GRADE, fc::PI, fc::PN, fc::XTYPE, fc::AGE,
};

int champWidth(fc::Champ champ)
{
    return fc::kChamps[champ].largeur;
}

// The separation field of each level "1" to "4".
struct Separation {
    LoadedField field;
    fc::Champ champ;
};
constexpr Separation kSeparations[] = {
    {fIR, fc::IR}, {fLIGUE, fc::LIGUE}, {fDEP, fc::DEP}, {fCLUB, fc::CLUB}};

constexpr int kPiAucun = 3;   // previous placing of a competitor not placed before
constexpr int kSeparationsCount = int(std::size(kSeparations));

QString padded(const QString& value, int width)
{
    return value.leftJustified(width, QLatin1Char(' '), true);
}

bool isPresent(const QString& xtype)
{
    return xtype != QLatin1String(fc::kAbsent);
}

// Section order of one sheet: position p holds 1 plus the bit reversal of p - 1.
constexpr int kSections64[] = {1, 9, 5, 13, 3, 11, 7, 15, 2, 10, 6, 14, 4, 12, 8, 16};
constexpr int kDebutNiveau64[] = {1, 3, 5, 9};
constexpr int kLongueurNiveau64[] = {2, 2, 4, 8};
constexpr int kDebutNiveau128[] = {1, 3, 5, 9, 16};
constexpr int kLongueurNiveau128[] = {2, 2, 4, 8, 32};
// Quarter cycle of the seeds: consecutive entries are always in opposite halves.
constexpr int kOrdreQuarts[] = {1, 3, 2, 4, 1, 3, 2, 4};

int halfOfQuarter(int q)
{
    return q <= 2 ? 1 : 2;
}

}  // namespace

WeightClassDraw::WeightClassDraw()
{
    for (auto& group : gMemberRow)
        group.fill(-1);
}

int WeightClassDraw::fewer(int one, int two)
{
    if (one < two)
        return 1;
    if (two < one)
        return 2;
    return 0;
}

int WeightClassDraw::nombrePlaces() const
{
    return gNbCombattants > kPlacesParFeuille ? 2 * kPlacesParFeuille : kPlacesParFeuille;
}

QString WeightClassDraw::Ligne_Combattant(const QString& codeGroupe, const QString& ligue, const QString& club,
                                    const QString& nom, const QString& grade)
{
    namespace lc = common::ligne_combattant;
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

// ---- Loading -----------------------------------------------------------------

platform::Result<WeightClassDraw::Chargement> WeightClassDraw::Charge_Categorie(const SourceChargement& source)
{
    gIndexMembre = 0;
    gNbGroupes = 0;
    gTitre1 = source.titre1;
    gTitre2 = source.titre2;

    bool levelOk = false;
    const int level = gNiveauSeparation.trimmed().toInt(&levelOk);
    if (!levelOk || level < 1 || level > kSeparationsCount)
        return makeError(ErrorKind::Invalid,
                         platform::wording(messages::kSeparationLevel).arg(gNiveauSeparation));
    const Separation separation = kSeparations[level - 1];
    const int separationWidth = champWidth(separation.champ);

    auto opened = fc::openTable(source.cheminFichier, platform::DbfTable::OpenMode::ReadOnly);
    if (!opened)
        return opened.error();
    const platform::DbfTable& table = opened.value();

    QList<int> fields(kLoadedFields);
    for (int f = 0; f < kLoadedFields; ++f) {
        fields[f] = table.fieldIndex(QLatin1String(fc::kChamps[kLoadedChamps[f]].nom));
        if (fields[f] < 0)
            return makeError(ErrorKind::Malformed,
                             platform::wording(common::texts::kReferenceFieldMissing)
                                 .arg(QDir::toNativeSeparators(source.cheminFichier),
                                      QLatin1String(fc::kChamps[kLoadedChamps[f]].nom)));
    }

    struct Row {
        int number;
        QStringList values;
    };
    QList<Row> rows;
    const QString code = gCodePoids.trimmed();
    const platform::Status read = table.forEachRow([&](int number, const QStringList& values) {
        if (values.value(fields[fPDS]).trimmed() == code)
            rows.append(Row{number, values});
        return true;
    });
    if (!read)
        return read.error();

    // The category query orders the rows by the separation field alone; rows
    // with equal values keep the file's order.
    const int key = fields[separation.field];
    std::stable_sort(rows.begin(), rows.end(), [key](const Row& a, const Row& b) {
        return QString::compare(a.values.value(key), b.values.value(key), Qt::CaseInsensitive) < 0;
    });

    const QString field = QLatin1String(fc::kChamps[separation.champ].nom);
    Chargement outcome;
    bool ageSeen = false;
    for (const Row& row : rows) {
        const QString trimmed = row.values.value(key).trimmed();
        int g = 1;
        while (g <= gNbGroupes && gCleGroupe[g].trimmed() != trimmed)
            ++g;
        const bool newGroup = g > gNbGroupes;
        const int m = newGroup ? 1 : gEffectifGroupe[g] + 1;
        if (newGroup && g > kMaxGroupes) {
            outcome.arret = Chargement::Arret::TropDeGroupes;
            outcome.message = Texte_Langue(kFormePoids, kTexteTropDeValeurs,
                                           QStringLiteral("La catégorie %1 compte plus de %2 valeurs de %3 : "
                                                          "choisissez une autre séparation."))
                                  .arg(gLibellePoids.trimmed())
                                  .arg(kMaxGroupes)
                                  .arg(field);
        } else if (m > kMaxMembres) {
            outcome.arret = Chargement::Arret::GroupePlein;
            outcome.message = Texte_Langue(kFormePoids, kTexteGroupeComplet,
                                           QStringLiteral("La catégorie %1 compte plus de %2 judokas de %3 « %4 » : "
                                                          "choisissez une autre séparation."))
                                  .arg(gLibellePoids.trimmed())
                                  .arg(kMaxMembres)
                                  .arg(field, trimmed);
        }
        if (outcome.arret != Chargement::Arret::Aucun) {
            gIndexMembre = kChargementArrete;
            break;
        }
        gEffectifGroupe[g] = m;
        gIndexMembre = m;
        if (newGroup)
            gNbGroupes = g;
        Lit_Combattant(g, m, row.number, row.values, fields, key, separationWidth);
        const QString age = row.values.value(fields[fAGE]).trimmed();
        if (!age.isEmpty()) {
            gAgeFichier = age;
            ageSeen = true;
        }
    }

    if (!ageSeen) {
        gAgeFichier = source.codeAge.left(1);
        outcome.ageDeRepli = gNbGroupes > 0;
    }
    if (outcome.arret != Chargement::Arret::Aucun)
        return outcome;

    // A group keeps one member with each of the placings 1 and 2: later ones
    // count as not placed for the draw (the file keeps what it holds).
    for (int g = 1; g <= gNbGroupes; ++g) {
        bool first = false;
        bool second = false;
        for (int m = 1; m <= gEffectifGroupe[g]; ++m) {
            int& pi = gPIMembre[g][m];
            if (pi == 1) {
                if (first)
                    pi = kPiAucun;
                first = true;
            } else if (pi == 2) {
                if (second)
                    pi = kPiAucun;
                second = true;
            }
        }
    }
    return outcome;
}

void WeightClassDraw::Lit_Combattant(int g, int m, int row, const QStringList& values, const QList<int>& fields,
                               int separationField, int separationWidth)
{
    const auto text = [&](LoadedField f) { return values.value(fields[f]); };
    gQuotaGroupe[g] = platform::vb::Val(text(fQUOTA));
    gBonusGroupe[g] = platform::vb::Val(text(fBONUS));
    gLigueMembre[g][m] = padded(text(fLIGUE), champWidth(fc::LIGUE));
    gClubMembre[g][m] = padded(text(fCLUB), champWidth(fc::CLUB));
    gCleGroupe[g] = padded(values.value(separationField), separationWidth);
    gCodeGroupe[g] = gCleGroupe[g];
    gNomMembre[g][m] = padded(text(fNOM), champWidth(fc::NOM));
    gGradeMembre[g][m] = padded(text(fGRADE), champWidth(fc::GRADE));
    const QString pi = text(fPI).trimmed();
    // The category file's structure holds PI and PN to two characters.
    gPIMembre[g][m] = pi.isEmpty() ? kPiAucun : platform::vb::ValInRange(pi, -9, 99).value_or(kPiAucun);
    gPNMembre[g][m] = platform::vb::ValInRange(text(fPN), -9, 99).value_or(0);
    const QString xtype = text(fXTYPE);
    gXTypeMembre[g][m] = xtype.isEmpty() ? QString::fromLatin1(fc::kAbsent) : xtype;
    const QString ir = text(fIR);
    gIRMembre[g][m] = ir.isEmpty() ? QString(champWidth(fc::IR), QLatin1Char(' ')) : ir;
    gMemberRow[g][m] = row;
}

QStringList WeightClassDraw::Liste_Groupes(const QString& niveau) const
{
    QStringList lines;
    for (int g = 1; g <= gNbGroupes; ++g)
        lines.append(niveau == QLatin1String("INT") ? gClubMembre[g][1] : gCleGroupe[g]);
    return lines;
}

// ---- Erasing -------------------------------------------------------------------

namespace {

// Numbers are cleared in one sweep: a redraw erases every table again, and
// the tables of one draw are a few ten thousand numbers.
template <class Table>
void erase(Table& table)
{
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
    for (auto& group : gMemberRow)
        group.fill(-1);
    erase(gOrdreGroupes);
    Efface_Tirage();
}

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

// ---- Checks before a draw ---------------------------------------------------------

namespace {
// Texts of the draw's refusals (form of the seeds window, which shows them).
constexpr char kFormeTetes[] = "FORM8";
constexpr int kTexteTropDeGroupes = 811;
constexpr int kTexteGroupeTropGrand = 812;
constexpr int kTexteTropDePresents = 813;
constexpr int kTexteTropDeTetes = 814;
constexpr int kTexteSeedsRefuses = 815;
constexpr int kTexteAucunPresent = 816;
constexpr int kTexteAucun = 817;
constexpr int kTexteSansTableau = 818;
}  // namespace

QString WeightClassDraw::Texte_Langue(const char* forme, int numero, const QString& defaut) const
{
    return texteLangue_ ? texteLangue_(forme, numero, defaut) : defaut;
}

QString WeightClassDraw::refusSeeds(const QList<int>& numeros) const
{
    const auto listed = [this](const QList<int>& numbers) {
        QStringList texts;
        for (int numero : numbers)
            texts.append(QString::number(numero));
        return texts.isEmpty() ? Texte_Langue(kFormeTetes, kTexteAucun, QStringLiteral("(aucun)")) : texts.join(u", ");
    };
    // The sets accepted for this many seeds, from the table the draw applies,
    // so that the message never promises what the draw refuses.
    QStringList accepted;
    for (const QList<int>& pattern : SeedList::patterns(int(numeros.size())))
        accepted << listed(pattern);
    return Texte_Langue(kFormeTetes, kTexteSeedsRefuses,
                        QStringLiteral("Les numéros de têtes de série %1 ne correspondent à aucune méthode de "
                                       "tirage. Pour %2 tête(s) de série, le tirage prend : %3. Changez un numéro, "
                                       "ou revenez au contrôle."))
        .arg(listed(numeros), QString::number(numeros.size()),
             accepted.isEmpty() ? listed({}) : accepted.join(QStringLiteral(" ; ")));
}

platform::Status WeightClassDraw::Controle_Tirage() const
{
    if (gNbGroupes < 0 || gNbGroupes > kMaxGroupes)
        return makeError(ErrorKind::Invalid,
                         Texte_Langue(kFormeTetes, kTexteTropDeGroupes,
                                      QStringLiteral("%1 groupes de séparation : un tirage en garde au plus %2."))
                             .arg(gNbGroupes)
                             .arg(kMaxGroupes));
    int present = 0;
    QList<int> seeds;
    for (int g = 1; g <= gNbGroupes; ++g) {
        if (gEffectifGroupe[g] < 0 || gEffectifGroupe[g] > kMaxMembres)
            return makeError(ErrorKind::Invalid,
                             Texte_Langue(kFormeTetes, kTexteGroupeTropGrand,
                                          QStringLiteral("Le groupe « %1 » compte %2 judokas : un groupe en "
                                                         "garde au plus %3."))
                                 .arg(gCleGroupe[g].trimmed())
                                 .arg(gEffectifGroupe[g])
                                 .arg(kMaxMembres));
        for (int m = 1; m <= gEffectifGroupe[g]; ++m) {
            if (!isPresent(gXTypeMembre[g][m]))
                continue;
            ++present;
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
                             .arg(gLibellePoids.trimmed()));
    if (present > kMaxCombattants)
        return makeError(ErrorKind::Invalid,
                         Texte_Langue(kFormeTetes, kTexteTropDePresents,
                                      QStringLiteral("%1 judokas sont présents : un tableau en garde au plus %2."))
                             .arg(present)
                             .arg(kMaxCombattants));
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
    case MethodeSansTetes:
        if (n != 0)
            return refuse();
        break;
    case MethodeParNumero:
        for (int seed : seeds) {
            if (seed < 1 || seed > n || taken[seed])
                return refuse();
            taken[seed] = true;
        }
        break;
    case MethodeAleatoire:
        if (n == 0 || std::any_of(seeds.begin(), seeds.end(), [](int seed) { return seed != 1; }))
            return refuse();
        break;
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
    default:
        return refuse();
    }
    return {};
}

// ---- Draw ------------------------------------------------------------------------

platform::Result<int> WeightClassDraw::Tirage_Au_Sort(platform::RandomSource& random, int maxAttempts)
{
    const auto giveUp = [this](platform::Error error) -> platform::Result<int> {
        Efface_Tirage();
        gNbCombattants = 0;
        return error;
    };
    if (const platform::Status check = Controle_Tirage(); !check)
        return giveUp(check.error());
    for (int attempt = 1; attempt <= maxAttempts; ++attempt) {
        Efface_Tirage();
        drawOrder(random);
        if (Placement_Tableau(random))
            return attempt;
    }
    return giveUp(makeError(ErrorKind::Invalid,
                            Texte_Langue(kFormeTetes, kTexteSansTableau,
                                         QStringLiteral("%1 : aucun tableau équilibré en %2 tirages ; les têtes "
                                                        "de série et les classés des groupes ne peuvent pas être "
                                                        "séparés. Changez les têtes de série ou la séparation, "
                                                        "et tirez à nouveau."))
                                .arg(gLibellePoids.trimmed())
                                .arg(maxAttempts)));
}

void WeightClassDraw::Permutation_Aleatoire(platform::RandomSource& random)
{
    const int size = std::clamp(gTaillePermutation, 0, kMaxCombattants);
    for (int i = 1; i <= size; ++i)
        gPermutation[i] = 0;
    // Each number goes to a cell drawn uniformly among the free ones, so
    // every arrangement is equally likely.
    for (int v = 1; v <= size; ++v) {
        int skip = random.nextInt(size - v + 1);
        int cell = 1;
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
    Permutation_Aleatoire(random);
    for (int k = 1; k <= gNbGroupesTirage; ++k)
        gOrdreGroupes[k] = gPermutation[k];

    for (int k = 1; k <= gNbGroupesTirage; ++k) {
        const int g = gOrdreGroupes[k];
        gNbActifsGroupe[k] = 0;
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
            if ((pi == 1 || pi == 2) && gMembreRang[pi][k] == 0)
                numberMember(g, m, k, pi, pi);
            else
                drawsRank[m] = true;
        }
        gRangMaxGroupe[k] =
            gNbActifsGroupe[k] + (gMembreRang[1][k] == 0 ? 1 : 0) + (gMembreRang[2][k] == 0 ? 1 : 0);
        if (gRangMaxGroupe[k] >= 3) {
            gTaillePermutation = gRangMaxGroupe[k] - 2;
            Permutation_Aleatoire(random);
            for (int j = 1; j <= gTaillePermutation; ++j)
                gRangsAleatoires[j] = gPermutation[j] + 2;
            int j = 0;
            for (int m = 1; m <= gEffectifGroupe[g]; ++m) {
                if (drawsRank[m])
                    numberMember(g, m, k, kPiAucun, gRangsAleatoires[++j]);
            }
        }
    }
    setSectionTables();
}

void WeightClassDraw::numberMember(int g, int m, int k, int pi, int rank)
{
    const int n = ++gNbCombattants;
    QString& code = gCodeGroupe[g];
    const QString head = (code + QStringLiteral("  ")).left(3);
    if (code.trimmed().size() < 3)
        code = head;
    gLignesCombattants[n] =
        Ligne_Combattant(head, gLigueMembre[g][m], gClubMembre[g][m], gNomMembre[g][m], gGradeMembre[g][m]);
    gGroupeCombattant[n] = k;
    gPICombattant[n] = pi;
    gPNCombattant[n] = gPNMembre[g][m];
    gRangCombattant[n] = rank;
    gMembreRang[rank][k] = n;
    if (gPNMembre[g][m] != 0) {
        ++gNbTetes;
        gTetesNumero[gNbTetes] = gPNMembre[g][m];
        gTetesCombattant[gNbTetes] = n;
    }
}

void WeightClassDraw::setSectionTables()
{
    if (gNbCombattants <= kPlacesParFeuille) {
        for (int p = 1; p <= 16; ++p)
            gTableSections[p] = kSections64[p - 1];
        for (int level = 1; level <= 4; ++level) {
            gDebutNiveau[level] = kDebutNiveau64[level - 1];
            gLongueurNiveau[level] = kLongueurNiveau64[level - 1];
        }
    } else {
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

// ---- Placement -------------------------------------------------------------------

bool WeightClassDraw::Placement_Tableau(platform::RandomSource& random)
{
    attemptFault_ = false;
    if (!buildSeedList(random))
        return false;
    if (gNbTetes != 0)
        placeSeeds(random);

    const auto placed = [this](int r, int k) { return gQuartRang[r][k] != 0; };
    const auto placeIfThere = [&](int r, int k) {
        if (!placed(r, k) && gMembreRang[r][k] != 0)
            placeMember(r, k, random);
    };
    for (int r = 1; r <= 2; ++r) {
        for (int s = 1; s <= gNbTetes; ++s)
            placeIfThere(r, gGroupeCombattant[gListeTetes[s]]);
        for (int k = 1; k <= gNbGroupesTirage; ++k)
            placeIfThere(r, k);
    }
    const auto placeRest = [&](int k) {
        for (int r = 3; r <= gRangMaxGroupe[k]; ++r)
            placeIfThere(r, k);
    };
    for (int k = 1; k <= gNbGroupesTirage; ++k) {
        if (gNbPlacesGroupe[k] > 4)
            placeRest(k);
    }
    for (int k = 1; k <= gNbGroupesTirage; ++k) {
        if (gNbActifsGroupe[k] >= 4 && gNbPlacesGroupe[k] < 4) {
            for (int r = 3; r <= gRangMaxGroupe[k] && gNbPlacesGroupe[k] < 4; ++r)
                placeIfThere(r, k);
        }
    }
    for (int k = 1; k <= gNbGroupesTirage; ++k) {
        if (gNbActifsGroupe[k] < 4 && gRangMaxGroupe[k] >= 3)
            placeRest(k);
    }
    for (int k = 1; k <= gNbGroupesTirage; ++k) {
        if (gNbActifsGroupe[k] > 4)
            placeRest(k);
    }

    for (int e = 1; e <= 8; ++e) {
        if (!Place_Huitieme(e, random))
            attemptFault_ = true;
    }
    return !attemptFault_ && isBalanced() && slotsAreSound();
}

bool WeightClassDraw::buildSeedList(platform::RandomSource& random)
{
    if (gNbTetes > kMaxTetesPlacees)
        return false;
    switch (gMethodeTetes) {
    case MethodeParNumero:
        for (int i = 1; i <= gNbTetes; ++i) {
            const int number = gTetesNumero[i];
            if (number < 1 || number > kMaxTetesPlacees)
                return false;
            gListeTetes[number] = gTetesCombattant[i];
        }
        break;
    case MethodeAleatoire:
        gTaillePermutation = gNbTetes;
        Permutation_Aleatoire(random);
        for (int i = 1; i <= gNbTetes; ++i)
            gListeTetes[i] = gTetesCombattant[gPermutation[i]];
        break;
    case MethodePaires:
    case MethodePairesEtendues: {
        int x = random.nextInt(2) + 1;
        for (int i = 1; i <= gNbTetes; ++i) {
            const int number = gTetesNumero[i];
            if (number == 3 || number == 5 || number == 7) {
                int position = number;
                while (position <= kMaxTetesPlacees && gListeTetes[position] != 0)
                    ++position;
                if (position > kMaxTetesPlacees)
                    return false;
                gListeTetes[position] = gTetesCombattant[i];
            } else {
                gListeTetes[x] = gTetesCombattant[i];
                x = 3 - x;
            }
        }
        break;
    }
    default:
        break;
    }
    // Every seed must stand at one of the positions the seeds' phase reads.
    for (int i = 1; i <= gNbTetes; ++i) {
        if (gListeTetes[i] == 0)
            return false;
    }
    return true;
}

void WeightClassDraw::placeSeeds(platform::RandomSource& random)
{
    for (int i = 1; i <= 8; ++i)
        gOrdreQuarts[i] = kOrdreQuarts[i - 1];
    int cursor = random.nextInt(4) + 1;
    for (int s = 1; s <= gNbTetes; ++s) {
        const int offset = random.nextInt(2) - 1;
        const int n = gListeTetes[s];
        const int q = gOrdreQuarts[cursor];
        const int h = halfOfQuarter(q);
        int e;
        switch (fewer(gNbHuitieme[2 * q - 1], gNbHuitieme[2 * q])) {
        case 1: e = 2 * q - 1; break;
        case 2: e = 2 * q; break;
        default: e = 2 * q + offset; break;
        }
        book(n, gRangCombattant[n], gGroupeCombattant[n], h, q, e);
        cursor = cursor % 4 + 1;
    }
}

void WeightClassDraw::placeMember(int r, int k, platform::RandomSource& random)
{
    const int n = gMembreRang[r][k];
    const auto chooseOfTwo = [&random](int first, int groupOne, int groupTwo, int allOne, int allTwo) {
        int side = fewer(groupOne, groupTwo);
        if (side == 0)
            side = fewer(allOne, allTwo);
        if (side == 0)
            side = random.nextInt(2) + 1;
        return first + side - 1;
    };

    int h = 0;
    if ((r == 1 || r == 2) && gQuartRang[3 - r][k] != 0)
        h = 3 - halfOfQuarter(gQuartRang[3 - r][k]);
    else
        h = chooseOfTwo(1, gNbMoitieGroupe[1][k], gNbMoitieGroupe[2][k], gNbMoitie[1], gNbMoitie[2]);
    const int q = chooseOfTwo(2 * h - 1, gNbQuartGroupe[2 * h - 1][k], gNbQuartGroupe[2 * h][k],
                              gNbQuart[2 * h - 1], gNbQuart[2 * h]);
    const int e = chooseOfTwo(2 * q - 1, gNbHuitiemeGroupe[2 * q - 1][k], gNbHuitiemeGroupe[2 * q][k],
                              gNbHuitieme[2 * q - 1], gNbHuitieme[2 * q]);
    book(n, r, k, h, q, e);
}

void WeightClassDraw::book(int n, int r, int k, int h, int q, int e)
{
    if (gNbHuitieme[e] >= kMaxParHuitieme) {
        // Far out of balance: the attempt is refused whatever follows.
        attemptFault_ = true;
        gQuartRang[r][k] = q;
        return;
    }
    ++gNbMoitie[h];
    ++gNbQuart[q];
    ++gNbHuitieme[e];
    ++gNbMoitieGroupe[h][k];
    ++gNbQuartGroupe[q][k];
    ++gNbHuitiemeGroupe[e][k];
    gListeHuitieme[e][gNbHuitieme[e]] = n;
    gQuartRang[r][k] = q;
    ++gNbPlacesGroupe[k];
}

bool WeightClassDraw::isBalanced() const
{
    const auto close = [](int a, int b) { return std::abs(a - b) <= 1; };
    if (!close(gNbMoitie[1], gNbMoitie[2]) || !close(gNbQuart[1], gNbQuart[2]) ||
        !close(gNbQuart[3], gNbQuart[4]))
        return false;
    for (int e = 1; e <= 7; e += 2) {
        if (!close(gNbHuitieme[e], gNbHuitieme[e + 1]))
            return false;
    }
    return true;
}

bool WeightClassDraw::slotsAreSound() const
{
    std::array<int, kMaxCombattants + 1> seen{};
    const int slots = nombrePlaces();
    for (int s = 1; s <= kMaxCombattants; ++s) {
        const int n = gTableauPlaces[s];
        if (n == 0)
            continue;
        if (s > slots || n < 1 || n > gNbCombattants || ++seen[n] > 1)
            return false;
    }
    for (int n = 1; n <= gNbCombattants; ++n) {
        if (seen[n] != 1)
            return false;
    }
    return true;
}

}  // namespace enrolda
