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

// A record's fields as its bytes give them back: cut to their widths, the
// blanks that pad them dropped.
Enreg_Tirage asStored(const Enreg_Tirage& record)
{
    return Enreg_Tirage::decode(record.encode());
}

// A record a write must find as it was read.
struct Expected {
    int n;
    const QByteArray* bytes;
    CorrectionWrite otherwise;  // what a change there means
};

// Every record goes twice through one update under one lock: the first
// round compares each expected one with what was read and changes nothing,
// the second writes, unless the first found a change. Once written,
// `opened` (when given) takes what its records hold, read in a third round
// under the same lock.
platform::Result<CorrectionWrite> writeChecked(DrawFile& file, const std::vector<Expected>& expected,
                                               const std::vector<std::pair<int, RecordChange>>& changes,
                                               FightAsRead* opened)
{
    QList<qint64> numbers;
    for (const Expected& e : expected)
        numbers.append(e.n);
    const qsizetype checks = numbers.size();
    for (const auto& [n, change] : changes)
        numbers.append(n);
    if (opened != nullptr) {
        // Read once more after the writes' round, to know what they hold.
        for (const auto& [n, bytes] : opened->records)
            numbers.append(n);
    }
    const qsizetype writes = checks + qsizetype(changes.size());
    qsizetype calls = 0;
    std::optional<CorrectionWrite> refused;
    std::map<int, QByteArray> leftAs;
    auto written = file.updateBytes(numbers, [&](qint64 n, const platform::RecordFile::RecordRead& current)
                                                 -> std::optional<QByteArray> {
        const qsizetype call = calls++;
        if (call < checks) {
            const Expected& e = expected[std::size_t(call)];
            // A change of the fight itself says more than one of its later fights.
            if (current.bytes != *e.bytes
                && (!refused || e.otherwise == CorrectionWrite::SavedElsewhere))
                refused = e.otherwise;
            return std::nullopt;
        }
        if (refused)
            return std::nullopt;
        if (call < writes) {
            const RecordChange& change = changes[std::size_t(call - checks)].second;
            const std::optional<Enreg_Tirage> after = change(Enreg_Tirage::decode(current.bytes));
            if (!after)
                return std::nullopt;
            const QByteArray bytes = after->encode();
            leftAs[int(n)] = bytes;
            return bytes;
        }
        if (leftAs.count(int(n)) == 0)
            leftAs[int(n)] = current.bytes;
        return std::nullopt;
    });
    if (!written)
        return written.error();
    if (refused)
        return *refused;
    if (opened != nullptr) {
        for (auto& [n, bytes] : opened->records)
            bytes = leftAs.at(n);
    }
    return CorrectionWrite::Written;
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
    return !next.isNamed() || !sameFighter(asStored(stored), asStored(next));
}

platform::Result<FightAsRead> readFightAsRead(const DrawFile& file, const std::vector<int>& records)
{
    auto all = file.readAll();
    if (!all)
        return all.error();
    FightAsRead fight;
    for (const int n : records)
        fight.records[n] = recordBytes(all.value(), n);
    return fight;
}

platform::Result<bool> stillAsRead(const DrawFile& file, const FightAsRead& fight)
{
    std::vector<int> records;
    for (const auto& [n, bytes] : fight.records)
        records.push_back(n);
    auto now = readFightAsRead(file, records);
    if (!now)
        return now.error();
    return now.value().records == fight.records;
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
                                                          const Enreg_Tirage& next, const Enreg_Tirage* storedBefore)
{
    auto later = readLaterFights(file, fights, node, storedBefore);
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

platform::Result<CorrectionWrite> writeOverAsRead(DrawFile& file, FightAsRead& opened,
                                                  const std::vector<std::pair<int, RecordChange>>& changes)
{
    std::vector<Expected> expected;
    for (const auto& [n, bytes] : opened.records)
        expected.push_back({n, &bytes, CorrectionWrite::SavedElsewhere});
    return writeChecked(file, expected, changes, &opened);
}

platform::Result<CorrectionWrite> writeCorrection(DrawFile& file, const LaterFights& later,
                                                  const std::function<Enreg_Tirage(const Enreg_Tirage&)>& nodeAfter,
                                                  FightAsRead* opened,
                                                  const std::vector<std::pair<int, RecordChange>>& extra)
{
    std::vector<Expected> expected;
    if (opened != nullptr) {
        for (const auto& [n, bytes] : opened->records)
            expected.push_back({n, &bytes, CorrectionWrite::SavedElsewhere});
    }
    for (const auto& [n, bytes] : later.asRead)
        expected.push_back({n, &bytes, CorrectionWrite::ChangedSince});
    std::vector<std::pair<int, RecordChange>> changes;
    changes.emplace_back(later.node, [&nodeAfter](const Enreg_Tirage& stored) {
        return std::optional<Enreg_Tirage>(nodeAfter(stored));
    });
    for (const int n : later.toEmpty)
        changes.emplace_back(n, [](const Enreg_Tirage&) { return std::optional<Enreg_Tirage>(Enreg_Tirage{}); });
    changes.insert(changes.end(), extra.begin(), extra.end());
    auto written = writeChecked(file, expected, changes, opened);
    if (!written || written.value() != CorrectionWrite::Written)
        return written;
    if (!later.toEmpty.empty()) {
        auto advanced = Avance_Exempts(file, later.nbCombattants);
        if (!advanced)
            return advanced.error();
    }
    return CorrectionWrite::Written;
}

}  // namespace tableau
