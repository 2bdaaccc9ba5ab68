#pragma once
// What a fill of the repechage copies into a draw's ladders, worked out from
// the bracket as it stands: Tableau's ladder windows write it (AFREP up to 64
// competitors, Affiche_Rep2 over 64), and the results, which never write a
// draw file, read the ladders as a fill would leave them. One reckoning, so
// that the mat and the results agree on who stands where.
//
// Up to 64 competitors (common/zone_repechage.h): the opponents a
// semi-finalist (double tables) or a finalist (simple tables) beat are found
// on the winner's own path: at a level up to the winner's own, the nodes of
// that level inside the winner's subtree; above it, the winner's ancestor. A
// namesake elsewhere in the bracket is never taken. An opponent whose
// decision code is X or W (either case) is not taken.
//
// Over 64 (DeuxFeuilles): a sheet's entries come from links 1 to 5 of its two
// semi-finalists, which the bracket's results write, and the other sheet's
// beaten finalist from link 6 of that sheet's winner.
//
// Plain functions over a record reader; one UI thread.

#include "common/draw_file.h"
#include "common/enreg_tirage.h"
#include "common/zone_repechage.h"
#include "platform/result.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace common {

class RepechageFill {
public:
    // Record n of the draw as the caller sees it; a record past the end of
    // the file reads blank.
    using Read = std::function<platform::Result<Enreg_Tirage>(int n)>;

    // The records of `file`, as they stand at each read. The file outlives
    // the reader.
    static Read readerOf(const DrawFile& file);

    // The records of a file's bytes as DrawFile::readAll gives them, each
    // decoded once; a record past them reads blank.
    static Read readerOf(const QByteArray& bytes);

    // A copy of the fill: the competitor of record `source` (nobody when
    // source < 1) into entry `target`, shown on box `box` of the ladder
    // window (-1 over 64, whose window shows records by row).
    struct EntryCopy {
        int source;
        int target;
        int box;
        bool operator==(const EntryCopy&) const = default;
    };

    // A winner whose beaten opponents fill entries of the half: its record,
    // its links 1 to 5 as the search sets them, and the copies of the links
    // that name an opponent. `first`: the first winner of its half, whose
    // knowing shows the half's fights and brings its bronze entry.
    struct Searched {
        int record;
        std::array<int, 5> links;
        std::vector<EntryCopy> copies;
        bool first;
    };

    // The fill of one half up to 64: its named winners in order, then, on
    // the double tables once the first is named, the bronze entry from the
    // other half's finalist (also when that names nobody: the entry goes
    // blank).
    struct HalfFill {
        std::vector<Searched> searched;
        std::optional<EntryCopy> bronze;
    };

    // RECHERCHE_BATTU's search: the opponents winner record n beat at levels
    // 1 to deepest (4 or 5), 0 where none.
    static platform::Result<std::array<int, 5>> beatenOpponents(const Read& read, int n, int deepest);

    // AFREP's copies for half `rep` (1 or 2) on `tables` (not None);
    // `simpleRep`: SIMPLE_REP set, which searches five levels.
    static platform::Result<HalfFill> half(const Read& read, int rep, Zone_Repechage::Tables tables, bool simpleRep);

    // Affiche_Rep2's copies for sheet 1 or 2 of a draw over 64, in the order
    // it makes them (entries of the first semi-finalist, of the second, then
    // the other sheet's beaten finalist once that sheet has a winner).
    static platform::Result<std::vector<EntryCopy>> sheet(const Read& read, int sheet);

    // Whether half 1 or 2 of a draw up to 64 was filled with the simple
    // tables: its record 152 (184) holds one of its semi-finalists, the
    // beaten finalist the simple ladder takes last. The results cannot see
    // Tableau's settings and read the system from the file.
    static platform::Result<bool> ranSimple(const Read& read, int half);

    // What a copy does to entry `entry`: it takes the identity of
    // `identity` (a blank record for nobody); up to 64 (`oneSheet`) the
    // grade too, and the entry's result is cleared; over 64 the entry keeps
    // its grade and result.
    static void copyInto(Enreg_Tirage& entry, const Enreg_Tirage& identity, bool oneSheet);

    // The same competitor: every field a copy carries along (the grade is
    // not always copied), so that two namesakes of different clubs stay two.
    static bool sameCompetitor(const Enreg_Tirage& a, const Enreg_Tirage& b);
};

}  // namespace common
