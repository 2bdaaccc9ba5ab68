/*
 * Moves a named competitor up the repechage ladder when the other slot of its fight is settled
 * empty. advanceRepechageBye reads the source record, finds the opponent slot through fightPair,
 * checks it with settledEmpty, then builds the advanced record and writes it to recCible when
 * allowed. It returns the name advanced, or an empty optional when nothing moves.
 */
#include "tableau/repechage/repechage_bye.h"

#include "common/repechage_byes.h"
#include "tableau/repechage/position_rep.h"
#include "tableau/repechage/repechage_result.h"

namespace tableau {

namespace {

namespace zone = common::Zone_Repechage;
using common::Enreg_Tirage;

constexpr int kFirstRepechageRecord = 129;

}  // namespace

platform::Result<bool> settledEmpty(common::DrawFile& file, int record, zone::Tables tables)
{
    return common::RepechageByes::settledEmpty(common::RepechageFill::readerOf(file), record, tables);
}

platform::Result<std::optional<QString>> advanceRepechageBye(common::DrawFile& file, int recSource, int recCible,
                                                             zone::Tables tables, bool mayWrite)
{
    // Without tables there is no ladder to advance in.
    if (tables == zone::Tables::None)
        return std::optional<QString>();
    auto source = file.read(recSource);
    if (!source.ok())
        return source.error();
    Enreg_Tirage competitor = source.value().record;
    if (!competitor.isNamed())
        return std::optional<QString>();
    const FightPair pair = fightPair(recSource, recCible);
    // The opponent is whichever pair member is not the source. For source 130 and target 132, d =
    // 2 gives the pair (130, 134), so the opponent is 134.
    const int other = pair.first == recSource ? pair.second : pair.first;
    auto empty = settledEmpty(file, other, tables);
    if (!empty.ok())
        return empty.error();
    if (!empty.value())
        return std::optional<QString>();

    // Links below record 129 point outside the repechage and are cleared. Scores and text are
    // blanked because the advance is unplayed.
    for (int k = 0; k < 5; ++k) {
        if (competitor.Liens[std::size_t(k)] < kFirstRepechageRecord)
            competitor.Liens[std::size_t(k)] = 0;
    }
    competitor.Score1.clear();
    competitor.Score2.clear();
    competitor.Texte.clear();
    // fightLink's slot is 1-based, so slot 1 is Liens[0].
    if (const std::optional<int> link = fightLink(recCible, recSource))
        competitor.Liens[std::size_t(*link - 1)] = static_cast<qint16>(other);
    // Without mayWrite nothing is written, but the name is still returned.
    if (mayWrite) {
        if (platform::Status wrote = writeIfChanged(file, recCible, competitor); !wrote.ok())
            return wrote.error();
    }
    return std::optional<QString>(competitor.Nom);
}

}  // namespace tableau
