/*
 * Turns a click on a bracket label into a fight, reads that fight's three records in one go,
 * builds the winner node from the dialog's outcome and writes it. The calls go in order:
 * locateEntry gives the EntryTarget, beginEntry reads the records, and recordEntry writes the
 * node. The records beginEntry read (EntryStart::asRead) are the ones the write checks, so a
 * result saved by another PC since the click stops it. After a successful write in the systematic
 * variant, the loser, or the blank node, is copied to a repechage record.
 */
#include "tableau/bracket/result_entry.h"

#include "common/arbre_tableau.h"
#include "common/code_place.h"
#include "common/score_combat.h"
#include "tableau/frame/tableau_messages.h"

#include <bit>

namespace tableau {

namespace {

using common::DrawFile;
using common::Enreg_Tirage;
using platform::ErrorKind;
using platform::makeError;

// Labels of the last-rounds view stand 8 records apart.
constexpr int kLastRoundsStep = 8;
// Links 1 to 5 of the clicked record go with the winner.
constexpr int kCarriedLinks = 5;
// The loop in winnerNodeAfter clears links from `level` up to, but not including, this index, so
// the place code survives it.
constexpr int kPlaceLink = 7;  // index of the place code among the eight integers

// Keeps the error's kind and puts the record number into its message.
platform::Error readError(int record, const platform::Error& error)
{
    return makeError(error.kind, platform::wording(messages::kRecordProblem).arg(record).arg(error.message));
}

// The first fights of the upper half of sheet 1 and where their losers go in
// the systematic variant.
struct SystematicBand {
    int first;
    int last;
    int offset;
};
// A clicked odd record in [first, last] sends the fight's loser to winnerNode + offset. For
// example, record 3 has winner node 2, so the copy goes to 129.
constexpr SystematicBand kSystematicBands[] = {
    {1, 15, 127},
    {17, 31, 302},
    {33, 47, 445},
    {49, 63, 620},
};

}  // namespace

int labelRecord(const LabelWindow& window, int label)
{
    // Last-rounds labels stand every 8 records from the sheet's base: label 0 is record base+8 and
    // label 1 is base+16.
    if (window.vueDerniersTours > 0)
        return window.baseFeuille + kLastRoundsStep * (label + 1);
    return window.baseFeuille + window.decalageVertical + label + 1;
}

std::optional<EntryTarget> locateEntry(const LabelWindow& window, int label)
{
    int r = window.baseFeuille + 1 + label + window.decalageVertical;
    if (r == 0)
        return std::nullopt;
    // In the last-rounds view, label position d maps to record base+8·d. For example, label 0
    // gives 1, then 8, at level 4 with winner 16 and opponent 24. Position 8 is left as it is.
    if (window.vueDerniersTours > 0) {
        const int d = r - window.baseFeuille;
        if (d >= 1 && d <= 15 && d != kLastRoundsStep)
            r = window.baseFeuille + kLastRoundsStep * d;
    }
    const int p = r - window.decalageVertical - window.baseFeuille;
    if (p <= 0)
        return std::nullopt;
    EntryTarget t;
    t.record = r;
    // The lowest set bit of the position gives the level. For example, p=2 gives level 2 and p=8
    // gives level 4.
    t.level = 1 + std::countr_zero(static_cast<unsigned>(p));
    const int half = 1 << (t.level - 1);
    // This is the label distance to the winner. First-round labels follow records one for one, so
    // it equals half. Last-rounds labels stand 8 records apart, so it is half/8.
    const int step = t.level <= 3 ? half : 1 << (t.level - 4);
    const int d = r - window.baseFeuille;
    // The lower side of a pair sits half a step above a multiple of 2^(level+1). For example,
    // record 1 at level 1 (1 % 4 == 1) has winner 2 and opponent 3, while record 3 has winner 2
    // and opponent 1.
    const bool firstOfPair = d % (1 << (t.level + 1)) == half;
    t.winnerNode = firstOfPair ? r + half : r - half;
    t.opponent = firstOfPair ? r + 2 * half : r - 2 * half;
    t.winnerLabel = firstOfPair ? label + step : label - step;
    return t;
}

platform::Result<EntryStart> beginEntry(const DrawFile& file, const EntryTarget& target)
{
    // The three records from one read: what the dialog shows is what the
    // result will be written over.
    auto read = readFightAsRead(file, {target.record, target.opponent, target.winnerNode});
    if (!read)
        return readError(target.winnerNode, read.error());
    EntryStart start;
    start.asRead = std::move(read).value();
    const auto record = [&start](int n) { return Enreg_Tirage::decode(start.asRead.records.at(n)); };
    start.clicked = record(target.record);
    start.opponent = record(target.opponent);
    start.winner = record(target.winnerNode);
    start.carriedLinks = carriedLinksOf(start.clicked);
    return start;
}

Enreg_Tirage withOutcome(Enreg_Tirage record, const DialogOutcome& outcome)
{
    // Stored leaves every field, links included, as read under the lock.
    if (outcome.kind == DialogOutcome::Kind::Stored)
        return record;
    const bool cleared = outcome.kind == DialogOutcome::Kind::Cleared;
    const Enreg_Tirage& r = outcome.result;
    record.Code = cleared ? QString() : r.Code;
    record.Ligue = cleared ? QString() : r.Ligue;
    record.Club = cleared ? QString() : r.Club;
    record.Nom = cleared ? QString() : r.Nom;
    record.Grade = cleared ? QString() : r.Grade;
    record.Score1 = cleared ? QString() : r.Score1;
    record.Score2 = cleared ? QString() : r.Score2;
    record.Texte = cleared ? QString() : r.Texte.toLower();
    return record;
}

std::array<qint16, kCarriedLinks> carriedLinksOf(const Enreg_Tirage& competitor)
{
    std::array<qint16, kCarriedLinks> links{};
    for (int k = 0; k < kCarriedLinks; ++k)
        links[std::size_t(k)] = competitor.Liens[std::size_t(k)];
    if (competitor.Nom.trimmed().isEmpty())
        links[kCarriedLinks - 1] = 0;
    return links;
}

Enreg_Tirage winnerNodeAfter(const Enreg_Tirage& stored, const EntryTarget& target, const EntryStart& start,
                             const DialogOutcome& outcome)
{
    Enreg_Tirage node = withOutcome(stored, outcome);
    if (outcome.kind != DialogOutcome::Kind::Stored) {
        for (int k = 0; k < kCarriedLinks; ++k)
            node.Liens[std::size_t(k)] = start.carriedLinks[std::size_t(k)];
    }
    // A blank node names no beaten opponent.
    const int opponent = node.Nom.trimmed().isEmpty() ? 0 : target.opponent;
    // When the score withholds the link, the level's link and those above it keep what the node
    // had. Otherwise, at level 2, link index 1 names the opponent and indexes 2 to 6 become 0.
    if (!common::Score_Combat::fromField(node.Score2).withholdsLink()) {
        node.Liens[std::size_t(target.level - 1)] = static_cast<qint16>(opponent);
        for (int k = target.level; k < kPlaceLink; ++k)
            node.Liens[std::size_t(k)] = 0;
    }
    // When the level has no place code, the stored one stays.
    if (auto place = common::Code_Place::forWinnerNode(common::FightRound{target.level, 0}))
        node.Liens[kPlaceLink] = place->stored();
    return node;
}

std::optional<int> systematicTarget(const EntryTarget& target, int nbCombattants)
{
    // Only single-sheet classes qualify, and a click on an even record never copies.
    if (common::Arbre_Tableau::sheetCount(nbCombattants) != 1 || target.record % 2 == 0)
        return std::nullopt;
    for (const SystematicBand& band : kSystematicBands) {
        if (target.record >= band.first && target.record <= band.last)
            return target.winnerNode + band.offset;
    }
    return std::nullopt;
}

platform::Result<RecordedEntry> recordEntry(DrawFile& file, const EntryTarget& target, const EntryStart& start,
                                            const DialogOutcome& outcome, bool systematique, int nbCombattants,
                                            const LaterFights* correction)
{
    RecordedEntry recorded;
    // Builds the node from the record as read under the write lock and keeps it as written, for
    // the copy and the caller.
    const auto nodeAfter = [&](const Enreg_Tirage& stored) {
        recorded.winnerNode = winnerNodeAfter(stored, target, start, outcome);
        return recorded.winnerNode;
    };
    // The write updates `opened`, so it works on a copy and `start` keeps the click's records.
    FightAsRead opened = start.asRead;
    // The correction applies only when it was read for this very node; otherwise the node alone is
    // written over the records read at the click.
    platform::Result<CorrectionWrite> written =
        correction != nullptr && correction->node == target.winnerNode
            ? writeCorrection(file, *correction, nodeAfter, &opened)
            : writeOverAsRead(file, opened, {{target.winnerNode, [&](const Enreg_Tirage& stored) {
                                                  return std::optional<Enreg_Tirage>(nodeAfter(stored));
                                              }}});
    if (!written)
        return readError(target.winnerNode, written.error());
    if (written.value() != CorrectionWrite::Written) {
        recorded.written = false;
        recorded.savedElsewhere = written.value() == CorrectionWrite::SavedElsewhere;
        return recorded;
    }
    if (!systematique)
        return recorded;
    const std::optional<int> copyTo = systematicTarget(target, nbCombattants);
    if (!copyTo)
        return recorded;
    // A node left blank has no opponent: the copy then takes the blank node.
    const bool blank = recorded.winnerNode.Nom.trimmed().isEmpty();
    Enreg_Tirage copy = recorded.winnerNode;
    if (!blank) {
        auto loser = file.read(target.opponent);
        if (!loser)
            return readError(target.opponent, loser.error());
        copy = loser.value().record;
    }
    if (platform::Status s = file.write(*copyTo, copy); !s)
        return readError(*copyTo, s.error());
    recorded.systematicCopy = copyTo;
    recorded.systematicName = copy.Nom;
    return recorded;
}

}  // namespace tableau
