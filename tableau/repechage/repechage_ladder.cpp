#include "tableau/repechage/repechage_ladder.h"

#include "common/arbre_tableau.h"

#include <span>

namespace tableau {

namespace {

namespace zone = common::Zone_Repechage;
namespace arbre = common::Arbre_Tableau;
using common::Enreg_Tirage;

// The fifth character of a winner node's Score2 is the loser's decision
// code; X and W leave no link to the loser.
bool linksTheLoser(const Enreg_Tirage& node)
{
    const QChar code = node.Score2.leftJustified(5, QLatin1Char(' ')).at(4).toUpper();
    return code != QLatin1Char('X') && code != QLatin1Char('W');
}

// The nodes of level L on the path of the winner at node n: inside n's
// subtree up to n's level, n's ancestor above it; ascending.
std::vector<int> pathNodes(int n, int L)
{
    const int own = arbre::level(n);
    std::vector<int> nodes;
    if (L <= own) {
        const int half = 1 << own;
        for (int j = n - half + (1 << L); j <= n + half - (1 << L); j += 1 << (L + 1))
            nodes.push_back(j);
        return nodes;
    }
    int ancestor = n;
    while (arbre::level(ancestor) < L && ancestor != arbre::kWinnerOffset)
        ancestor = arbre::parent(ancestor);
    if (arbre::level(ancestor) == L)
        nodes.push_back(ancestor);
    return nodes;
}

}  // namespace

platform::Status RECHERCHE_BATTU(DrawEdits& pass, int n, bool simpleRep)
{
    auto winner = pass.read(n);
    if (!winner.ok())
        return winner.error();
    const QString name = winner.value().Nom;
    std::array<int, 5> opponents{};
    for (int L = 1; L <= zone::deepestLevel(simpleRep); ++L) {
        for (const int j : pathNodes(n, L)) {
            auto node = pass.read(j);
            if (!node.ok())
                return node.error();
            if (node.value().Nom != name || !linksTheLoser(node.value()))
                continue;
            const int step = 1 << (L - 1);
            auto first = pass.read(j - step);
            if (!first.ok())
                return first.error();
            opponents[L - 1] = first.value().Nom == name ? j + step : j - step;
            break;
        }
    }
    return pass.edit(n, [opponents](Enreg_Tirage& record) {
        for (int k = 0; k < 5; ++k)
            record.Liens[k] = static_cast<qint16>(opponents[k]);
    });
}

platform::Result<QString> Mise_Jour_Repechage(DrawEdits& pass, int source, int target, RepechageState& state)
{
    Enreg_Tirage identity;
    if (source >= 1) {
        auto got = pass.read(source);
        if (!got.ok())
            return got.error();
        identity = got.value();
    }
    state.gCopieNom = identity.Nom;
    state.gCopieClub = identity.Club;
    state.gCopieCode = identity.Code;
    state.gCopieLigue = identity.Ligue;
    const platform::Status edited = pass.edit(target, [identity](Enreg_Tirage& record) {
        record.Nom = identity.Nom;
        record.Code = identity.Code;
        record.Club = identity.Club;
        record.Ligue = identity.Ligue;
        record.Grade = identity.Grade;
        record.Score1.clear();
        record.Score2.clear();
        record.Texte.clear();
    });
    if (!edited.ok())
        return edited.error();
    return identity.Nom;
}

platform::Result<LadderFill> AFREP(common::DrawFile& file, int rep, TableauState& state)
{
    LadderFill fill;
    state.fight.gTourTableau = 0;
    state.repechage.gBaseRep = zone::halfBase(rep);
    state.repechage.gCopieAutorisee = true;
    fill.tables = zone::tablesInForce(state.settings.gDoubleRep, state.settings.gSimpleRep);
    if (fill.tables == zone::Tables::None)
        return fill;

    const bool isDouble = fill.tables == zone::Tables::Double;
    const int half = rep - 1;
    const std::span<const zone::Searched> searched =
        isDouble ? std::span<const zone::Searched>(zone::kDoubleSearched[half])
                 : std::span<const zone::Searched>(zone::kSimpleSearched[half]);
    const std::span<const zone::Entry> entries = isDouble ? std::span<const zone::Entry>(zone::kDoubleEntries)
                                                          : std::span<const zone::Entry>(zone::kSimpleEntries);
    const std::span<const zone::Entry> fights = isDouble ? std::span<const zone::Entry>(zone::kDoubleFights)
                                                         : std::span<const zone::Entry>(zone::kSimpleFights);

    DrawEdits pass(file);
    for (std::size_t w = 0; w < searched.size(); ++w) {
        const zone::Searched& winner = searched[w];
        auto record = pass.read(winner.record);
        if (!record.ok())
            return record.error();
        if (record.value().Nom.trimmed().isEmpty())
            continue;
        if (platform::Status found = RECHERCHE_BATTU(pass, winner.record, state.settings.gSimpleRep); !found.ok())
            return found.error();
        record = pass.read(winner.record);
        for (std::size_t k = 0; k < entries.size(); ++k) {
            const int link = record.value().Liens[k];
            if (link <= 0)
                continue;
            auto name = Mise_Jour_Repechage(pass, link, entries[k].record + winner.entryOffset, state.repechage);
            if (!name.ok())
                return name.error();
            fill.boxes[entries[k].box + winner.boxOffset] = name.value();
        }
        if (w != 0)
            continue;
        for (const zone::Entry& fight : fights) {
            auto shown = pass.read(fight.record + winner.entryOffset);
            if (!shown.ok())
                return shown.error();
            fill.boxes[fight.box] = shown.value().Nom;
        }
        if (isDouble) {
            auto finalist = pass.read(zone::kOtherFinalist[half]);
            if (!finalist.ok())
                return finalist.error();
            const int beaten = finalist.value().Liens[zone::kFinalistLink - 1];
            auto name = Mise_Jour_Repechage(pass, beaten, zone::kBronzeEntry[half], state.repechage);
            if (!name.ok())
                return name.error();
            fill.boxes[zone::kBronzeEntryBox] = name.value();
        }
    }
    auto written = pass.commit(state.run.gModifAutorisee);
    if (!written.ok())
        return written.error();
    fill.written = written.value();
    fill.fileReads = pass.fileReads();
    return fill;
}

}  // namespace tableau
