/*
 * Works out what a repechage fill copies, reading draw records only through a Read callback, so a
 * live file and a byte snapshot give the same answer. beatenOpponents walks the winner's path
 * level by level through pathNodes, and half turns those links into EntryCopy targets from the
 * Zone_Repechage tables; sheet does the same over 64 from links already stored. Nothing is written
 * here; any read error is returned at once.
 */
#include "common/repechage_fill.h"

#include "common/arbre_tableau.h"

#include <map>
#include <memory>
#include <span>

namespace common {

namespace {

namespace zone = Zone_Repechage;
namespace arbre = Arbre_Tableau;
namespace deux = Zone_Repechage::DeuxFeuilles;

// The fifth character of a winner node's Score2 is the loser's decision
// code; X and W leave no link to the loser.
bool linksTheLoser(const Enreg_Tirage& node)
{
    // Padding first keeps a short or empty Score2 usable: its fifth character is then a space,
    // which links the loser.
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
        // With own level 3 (half 8) and L 1, j runs n-6, n-2, n+2, n+6 in steps of 4; at L equal
        // to own only n remains.
        const int half = 1 << own;
        for (int j = n - half + (1 << L); j <= n + half - (1 << L); j += 1 << (L + 1))
            nodes.push_back(j);
        return nodes;
    }
    // An ancestor that stops above L, or the winner node reached below it, yields no node.
    int ancestor = n;
    while (arbre::level(ancestor) < L && ancestor != arbre::kWinnerOffset)
        ancestor = arbre::parent(ancestor);
    if (arbre::level(ancestor) == L)
        nodes.push_back(ancestor);
    return nodes;
}

}  // namespace

RepechageFill::Read RepechageFill::readerOf(const DrawFile& file)
{
    // The file is read again at each call, so later writes to it show through.
    return [&file](int n) -> platform::Result<Enreg_Tirage> {
        auto got = file.read(n);
        if (!got.ok())
            return got.error();
        return got.value().record;
    };
}

RepechageFill::Read RepechageFill::readerOf(const QByteArray& bytes)
{
    // Shared, so every copy of the returned function uses one cache; the bytes are held by value.
    auto decoded = std::make_shared<std::map<int, Enreg_Tirage>>();
    return [bytes, decoded](int n) -> platform::Result<Enreg_Tirage> {
        if (const auto kept = decoded->find(n); kept != decoded->end())
            return kept->second;
        const qsizetype at = qsizetype(n - 1) * tirage_format::kRecordLength;
        Enreg_Tirage record;
        if (n >= 1 && at + tirage_format::kRecordLength <= bytes.size())
            record = Enreg_Tirage::decode(QByteArrayView(bytes).sliced(at, tirage_format::kRecordLength));
        // Blank records for an out-of-range n are cached too.
        decoded->emplace(n, record);
        return record;
    };
}

platform::Result<std::array<int, 5>> RepechageFill::beatenOpponents(const Read& read, int n, int deepest)
{
    auto winner = read(n);
    if (!winner.ok())
        return winner.error();
    const QString name = winner.value().Nom;
    std::array<int, 5> opponents{};
    for (int L = 1; L <= deepest; ++L) {
        for (const int j : pathNodes(n, L)) {
            auto node = read(j);
            if (!node.ok())
                return node.error();
            // Only a node with the winner's own name and a decision that links the loser marks the
            // fight he won at that level.
            if (node.value().Nom != name || !linksTheLoser(node.value()))
                continue;
            // At level L the two sides of node j are the records step below and above it; at level
            // 1, j-1 and j+1.
            const int step = 1 << (L - 1);
            auto first = read(j - step);
            if (!first.ok())
                return first.error();
            // The side not holding the winner is the beaten opponent; the level's remaining nodes
            // are left unread.
            opponents[std::size_t(L - 1)] = first.value().Nom == name ? j + step : j - step;
            break;
        }
    }
    return opponents;
}

platform::Result<RepechageFill::HalfFill> RepechageFill::half(const Read& read, int rep, zone::Tables tables,
                                                              bool simpleRep)
{
    HalfFill fill;
    const bool isDouble = tables == zone::Tables::Double;
    const int h = rep - 1;
    const std::span<const zone::Searched> searched =
        isDouble ? std::span<const zone::Searched>(zone::kDoubleSearched[h])
                 : std::span<const zone::Searched>(zone::kSimpleSearched[h]);
    const std::span<const zone::Entry> entries = isDouble ? std::span<const zone::Entry>(zone::kDoubleEntries)
                                                          : std::span<const zone::Entry>(zone::kSimpleEntries);
    for (std::size_t w = 0; w < searched.size(); ++w) {
        const zone::Searched& winner = searched[w];
        auto record = read(winner.record);
        if (!record.ok())
            return record.error();
        // An unnamed winner gives no Searched entry and, when it is the first, no bronze copy
        // either.
        if (record.value().Nom.trimmed().isEmpty())
            continue;
        auto links = beatenOpponents(read, winner.record, zone::deepestLevel(simpleRep));
        if (!links.ok())
            return links.error();
        Searched s{winner.record, links.value(), {}, w == 0};
        for (std::size_t k = 0; k < entries.size(); ++k) {
            const int link = s.links[k];
            // Link k fills the k-th table entry, moved into this winner's part of the ladder by
            // its offsets; a zero link copies nothing.
            if (link > 0)
                s.copies.push_back({link, entries[k].record + winner.entryOffset, entries[k].box + winner.boxOffset});
        }
        fill.searched.push_back(std::move(s));
        if (w != 0 || !isDouble)
            continue;
        auto finalist = read(zone::kOtherFinalist[h]);
        if (!finalist.ok())
            return finalist.error();
        // Taken even when the link is 0, so the copy blanks the bronze entry.
        fill.bronze = EntryCopy{finalist.value().Liens[zone::kFinalistLink - 1], zone::kBronzeEntry[h],
                                zone::kBronzeEntryBox};
    }
    return fill;
}

platform::Result<std::vector<RepechageFill::EntryCopy>> RepechageFill::sheet(const Read& read, int sheet)
{
    std::vector<EntryCopy> copies;
    for (const zone::Searched& semi : deux::kSemiFinalists[sheet - 1]) {
        auto record = read(semi.record);
        if (!record.ok())
            return record.error();
        for (int k = 1; k <= deux::kRounds; ++k) {
            const int link = record.value().Liens[std::size_t(k - 1)];
            if (link != 0)
                copies.push_back({link, semi.entryOffset + deux::kEntryRows[k - 1], -1});
        }
    }
    // Sheet 1 reads sheet 2's winner (index 1), sheet 2 reads sheet 1's (index 0).
    auto otherWinner = read(deux::kSheetWinner[2 - sheet]);
    if (!otherWinner.ok())
        return otherWinner.error();
    if (const int link = otherWinner.value().Liens[deux::kFinalLoserLink - 1]; link != 0)
        copies.push_back({link, deux::kSheetOffset[sheet - 1] + deux::kOtherFinalLoser, -1});
    return copies;
}

platform::Result<bool> RepechageFill::ranSimple(const Read& read, int half)
{
    const int h = half - 1;
    // The last simple entry of this half; a semi-finalist found there shows the simple ladder ran.
    auto entry = read(zone::kSimpleEntries[4].record + zone::halfBase(half));
    if (!entry.ok())
        return entry.error();
    if (!entry.value().isNamed())
        return false;
    for (const zone::Searched& semi : zone::kDoubleSearched[h]) {
        auto semiFinalist = read(semi.record);
        if (!semiFinalist.ok())
            return semiFinalist.error();
        if (sameCompetitor(entry.value(), semiFinalist.value()))
            return true;
    }
    return false;
}

void RepechageFill::copyInto(Enreg_Tirage& entry, const Enreg_Tirage& identity, bool oneSheet)
{
    entry.Nom = identity.Nom;
    entry.Club = identity.Club;
    entry.Ligue = identity.Ligue;
    entry.Code = identity.Code;
    if (!oneSheet)
        return;
    entry.Grade = identity.Grade;
    entry.Score1.clear();
    entry.Score2.clear();
    entry.Texte.clear();
}

bool RepechageFill::sameCompetitor(const Enreg_Tirage& a, const Enreg_Tirage& b)
{
    // The grade is left out, as a copy over 64 does not carry it.
    return a.Nom == b.Nom && a.Club == b.Club && a.Ligue == b.Ligue && a.Code == b.Code;
}

}  // namespace common
