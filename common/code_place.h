#pragma once
// Code_Place: the place the competitor of a draw record has secured, kept in
// the eighth 16-bit integer of the record. A loser's record holds the place it
// got by losing; a winner's node the place it keeps if it loses its next fight.
// Values 33, 17, 9, 7, 5, 3, 2, 1; 0 until a result concerns the record.
//
// A plain value over the stored integer; any stored integer is kept as it is.
// Copyable, no shared state, usable from any thread.

#include <QtGlobal>

#include <array>
#include <optional>

namespace common {

// The round of the fight being recorded: its level in the main table
// (1 = first round) or its repechage round (1 = first repechage round).
// During a recording exactly one of them is non-zero.
struct FightRound {
    int tourTableau = 0;
    int tourRepechage = 0;

    // One rule for every writer of a fight's place codes and link: the
    // main-table round decides when it is non-zero, the repechage round
    // otherwise. A round left over from another fight must never pick the
    // link while the place codes follow the main table.
    constexpr bool inMainTable() const { return tourTableau != 0; }
    constexpr int level() const { return inMainTable() ? tourTableau : tourRepechage; }
};

class Code_Place {
public:
    // No result concerns the record yet.
    constexpr Code_Place() = default;
    constexpr explicit Code_Place(qint16 stored) : stored_(stored) {}

    constexpr qint16 stored() const { return stored_; }
    constexpr bool isSet() const { return stored_ != 0; }

    // The place of the record from which the loser fought (its first-round
    // slot or the node it reached). No value means the integer is left as it is.
    static constexpr std::optional<Code_Place> forLoser(FightRound round)
    {
        return lookUp(round, kLoserMainTable, kLoserRepechage);
    }

    // The place of the node that receives the winner. No value means the
    // integer is left as it is.
    static constexpr std::optional<Code_Place> forWinnerNode(FightRound round)
    {
        return lookUp(round, kWinnerMainTable, kWinnerRepechage);
    }

    friend constexpr bool operator==(Code_Place, Code_Place) = default;

private:
    // Indexed by round 1 to 7; 0 marks a round with no entry. Up to round 6 the
    // loser's place of round r is the winner's place of round r - 1, so a node
    // already holds the place its competitor gets by losing the next fight.
    using Scale = std::array<qint16, 8>;
    static constexpr Scale kLoserMainTable{0, 33, 17, 9, 7, 5, 2, 1};
    static constexpr Scale kLoserRepechage{0, 33, 17, 9, 7, 5, 3, 3};
    static constexpr Scale kWinnerMainTable{0, 17, 9, 7, 5, 2, 1, 0};
    static constexpr Scale kWinnerRepechage{0, 17, 9, 7, 5, 3, 1, 0};

    // The main-table round decides when it is non-zero, the repechage round
    // otherwise; a round of 0, below 0 or above 7 has no entry.
    static constexpr std::optional<Code_Place> lookUp(FightRound round, const Scale& mainTable,
                                                      const Scale& repechage)
    {
        const int r = round.level();
        if (r < 1 || r >= static_cast<int>(mainTable.size()))
            return std::nullopt;
        const qint16 place = (round.inMainTable() ? mainTable : repechage)[static_cast<std::size_t>(r)];
        if (place == 0)
            return std::nullopt;
        return Code_Place(place);
    }

    qint16 stored_ = 0;
};

}  // namespace common
