#include "tableau/bracket/later_fights.h"

#include "common/fight_number.h"
#include "tableau/bracket/avance_exempts.h"

#include <algorithm>
#include <set>

namespace tableau {

namespace {

using common::DrawFile;
using common::Enreg_Tirage;
namespace tf = common::tirage_format;

// The same competitor: the fields every copy of him carries (the grade is
// not always copied).
bool sameFighter(const Enreg_Tirage& a, const Enreg_Tirage& b)
{
    return a.Nom == b.Nom && a.Club == b.Club && a.Ligue == b.Ligue && a.Code == b.Code;
}

// A fight's result stands in its winner record: a competitor with the
// scores of the fight. A competitor carried past a bye has none.
bool holdsResult(const Enreg_Tirage& record)
{
    return common::holdsRecordedWinner(record)
           && !(record.Score1.trimmed().isEmpty() && record.Score2.trimmed().isEmpty());
}

// Record n of the bytes readAll gave; past their end, the NUL bytes an
// update reads there.
QByteArray recordBytes(const QByteArray& all, int n)
{
    const qsizetype at = qsizetype(n - 1) * tf::kRecordLength;
    if (at + tf::kRecordLength > all.size())
        return QByteArray(tf::kRecordLength, '\0');
    return all.mid(at, tf::kRecordLength);
}

}  // namespace

std::vector<int> followingRecords(const ClassFights& fights, int record)
{
    std::set<int> reached{record};
    for (bool grew = true; grew;) {
        grew = false;
        for (const ClassFight& f : fights.fights) {
            if ((reached.count(f.first) != 0 || reached.count(f.second) != 0) && reached.insert(f.winner).second)
                grew = true;
        }
        for (const RepechageFeed& feed : fights.feeds) {
            if (reached.count(feed.source) != 0 && reached.insert(feed.entry).second)
                grew = true;
        }
    }
    reached.erase(record);
    return {reached.begin(), reached.end()};
}

bool redecides(const Enreg_Tirage& stored, const Enreg_Tirage& next)
{
    if (!common::holdsRecordedWinner(stored))
        return false;
    return !next.isNamed() || !sameFighter(stored, next);
}

platform::Result<LaterFights> readLaterFights(const DrawFile& file, const ClassFights& fights, int node,
                                              const Enreg_Tirage* storedBefore)
{
    auto all = file.readAll();
    if (!all)
        return all.error();
    const QByteArray& bytes = all.value();
    const qsizetype held = bytes.size() / tf::kRecordLength;
    LaterFights later;
    later.nbCombattants = fights.nbCombattants;
    later.node = node;
    const auto record = [&](int n) {
        return n == node && storedBefore != nullptr ? *storedBefore : Enreg_Tirage::decode(recordBytes(bytes, n));
    };
    // The node is written whatever the file holds: past its end, as an
    // update reads it there.
    later.asRead[node] = recordBytes(bytes, node);
    later.stored = record(node);
    std::set<int> withResult;
    for (const int n : followingRecords(fights, node)) {
        if (n > held)
            continue;
        later.asRead[n] = recordBytes(bytes, n);
        const Enreg_Tirage r = record(n);
        if (!common::holdsRecordedWinner(r))
            continue;
        later.toEmpty.push_back(n);
        if (fights.fightInto(n) != nullptr && holdsResult(r))
            withResult.insert(n);
    }
    for (const ClassFight& f : fights.fights) {
        if (withResult.count(f.winner) != 0)
            later.fought.push_back({f, record(f.first), record(f.second), record(f.winner)});
    }
    return later;
}

platform::Result<std::optional<LaterFights>> correctionOf(const DrawFile& file, const ClassFights& fights, int node,
                                                          const Enreg_Tirage& next)
{
    auto later = readLaterFights(file, fights, node);
    if (!later)
        return later.error();
    if (!redecides(later.value().stored, next) || later.value().toEmpty.empty())
        return std::optional<LaterFights>{};
    return std::optional<LaterFights>{std::move(later).value()};
}

platform::Result<bool> stillAsRead(const DrawFile& file, const ClassFights& fights, const LaterFights& later)
{
    auto now = readLaterFights(file, fights, later.node);
    if (!now)
        return now.error();
    return now.value().asRead == later.asRead;
}

platform::Result<CorrectionWrite> writeCorrection(DrawFile& file, const LaterFights& later,
                                                  const std::function<Enreg_Tirage(const Enreg_Tirage&)>& nodeAfter)
{
    // Every record goes twice through one update under one lock: the first
    // round compares each with what was read for the question and changes
    // nothing, the second writes, unless the first found a change.
    QList<qint64> numbers;
    for (const auto& [n, bytes] : later.asRead)
        numbers.append(n);
    const qsizetype checks = numbers.size();
    numbers.append(numbers);
    qsizetype calls = 0;
    bool changedSince = false;
    auto written = file.updateBytes(numbers, [&](qint64 n, const platform::RecordFile::RecordRead& current)
                                                 -> std::optional<QByteArray> {
        if (calls++ < checks) {
            if (current.bytes != later.asRead.at(int(n)))
                changedSince = true;
            return std::nullopt;
        }
        if (changedSince)
            return std::nullopt;
        if (n == later.node)
            return nodeAfter(Enreg_Tirage::decode(current.bytes)).encode();
        if (std::find(later.toEmpty.begin(), later.toEmpty.end(), int(n)) != later.toEmpty.end())
            return Enreg_Tirage{}.encode();
        return std::nullopt;
    });
    if (!written)
        return written.error();
    if (changedSince)
        return CorrectionWrite::ChangedSince;
    if (!later.toEmpty.empty()) {
        auto advanced = Avance_Exempts(file, later.nbCombattants);
        if (!advanced)
            return advanced.error();
    }
    return CorrectionWrite::Written;
}

}  // namespace tableau
