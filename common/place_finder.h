#pragma once
// The places of one weight class, read from fixed records of its draw file:
// the winner, the beaten finalist, the thirds, fifths and sevenths, each with
// the draw record that holds the competitor. Enrolda's and Imprevo's results
// and Tableau's printed ranking block all read places here, so that a class
// gets one podium in the three programs.
//
// A place is given once the fight that decides it is fought, and only
// then: the first and the second once the final has a winner; a third once
// the bronze fight (or the play-off) has one; a fifth, the loser of that
// bronze fight, and a seventh, the loser of the fight before it, once that
// fight has a winner, whether or not the final is fought (a correction that
// empties the final or one half's fights leaves the places of the fights
// that stand). A place whose competitor is blank is not given. The place
// codes Tableau stores in the records are not read: a place follows from
// where a competitor stands.
//
// What each competition system awards:
//
// - The play-off system (Tableau's and Enrolda's MASTER, Imprevo's Masters
//   box): the first, the second and one third, the winner of the play-off
//   between the two bronze winners, at 199 (above 64 competitors, 148); no
//   fifth or seventh.
// - Otherwise two thirds, two fifths and, on the double ladder and on two
//   sheets, two sevenths. The repechage each half ran is read from the file,
//   as the results cannot see Tableau's settings:
//   - up to 64 competitors, a half whose ladder record 152 (184) bears the
//     name of one of its semi-finalists 16 or 48 (80 or 112) ran the simple
//     ladder: its third is the winner at 144 (176) of 136 v 152 (168 v 184),
//     its fifth the loser of that fight; no seventh. Any other half ran the
//     double ladder: its third is the winner at 160 (192) of the bronze fight
//     159 v 144 (190 v 176), its fifth the loser; its seventh the loser of
//     136 v 152 (168 v 184), whose winner stands at 144 (176).
//   - above 64 competitors (record 193), the two sheets meet in the final at
//     200, the second is the other sheet winner, 64 or 364; each sheet has
//     its own repechage: thirds at 148 and 170 (bronze fights 138 v 149 and
//     160 v 171), sevenths the losers of 136 v 146 (winner 138) and 158 v 168
//     (winner 160).
//
// Up to 64 competitors the second is the finalist named by link 6 of record
// 64, 32 or 96, when it is not the winner's own record; no link (a loser marked W or X
// keeps none) gives no second.
// Of two fighters, the loser is the first unless it is the winner: the same
// name (whole 20-character fields), club, league and code, the fields every
// copy of a competitor carries, so that two namesakes stay two. A record that
// holds a fight number (isFightNumber) reads as blank.
//
// A class fought in one pool is placed from its pool's ranking instead
// (readPool): the ranks Tableau stored in Classement when it ranked the
// pool, once every bout of the pool's fight order is fought.
//
// Reads only: a draw file is opened read-only and never created, written or
// deleted. Plain functions; one UI thread.

#include "common/draw_file.h"
#include "common/enreg_tirage.h"
#include "common/pool_rows.h"
#include "platform/result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace common {

namespace place_records {

inline constexpr int kFirstSheetWinner = 64;
inline constexpr int kSecondSheetWinner = 364;
inline constexpr int kBeatenFinalistLink = 6;  // link of a sheet winner naming the beaten finalist
inline constexpr int kFinalists[] = {32, 96};  // the finalists of a sheet of up to 64
inline constexpr int kFinalOverTwoSheets = 200;
inline constexpr int kMastersThird = 199;
inline constexpr int kMastersThirdOverTwoSheets = 148;
inline constexpr int kOneSheetMaximum = 64;  // competitors on one sheet

}  // namespace place_records

class PlaceFinder {
public:
    struct Placed {
        char place = '1';   // '1', '2', '3', '5' or '7'
        int record = 0;     // the record the competitor was read from
        Enreg_Tirage competitor;
    };

    struct Places {
        QString drawDate;           // Club of record 195 as stored: "MM-DD-YYYY", blanks after
        QList<Placed> placed;       // in the order 1, 2, 3, 3, 5, 5, 7, 7, those decided
        // The final is fought and the system has fifths and sevenths: the
        // class's list of places closes with a line of its own.
        bool repechagePlaces = false;
        // Places are given while a fight that gives another is still to be
        // fought: the final, a bronze or seventh-place fight that has its two
        // competitors and no winner, or, up to 64 competitors, the third of
        // a semi-final that had two competitors (as after a correction
        // emptied the repechage), or a repechage competitor alone for good
        // in a fight whose winner's box is still empty (waiting); on the
        // play-off system, the play-off while it can still be fought
        // (RepechageByes::playOffToCome). The class is not fought to its
        // end, and its printouts say so.
        bool unfinished = false;
        // The repechage competitors the mat is still to move on alone in
        // "Rep." (common::RepechageByes::waiting), their names as stored.
        QStringList waiting = {};
    };

    // Record n of a draw, from its file or from a copy of its records; a
    // record the source does not hold reads blank.
    using RecordSource = std::function<platform::Result<Enreg_Tirage>(int n)>;

    // The places of a draw of `competitors` (record 193's count). `playOff`:
    // the class runs the play-off system. Errors: the source's, naming the
    // file and record.
    static platform::Result<Places> read(const RecordSource& source, int competitors, bool playOff);

    // The places of the open draw file, its count read from record 193.
    // Precondition: the file holds record 1.
    static platform::Result<Places> read(const DrawFile& draw, bool playOff);

    // The places of the draw file at path, opened read-only. Nothing when the
    // file is missing or does not hold record 1 (a class not drawn as a
    // bracket). Errors: InUse, Io, naming the file.
    static platform::Result<std::optional<Places>> readFile(const QString& path, bool playOff);

    // The places of a class fought in one pool, or what is still missing.
    struct PoolPlaces {
        std::optional<Places> places;  // the pool fought: its members ranked
        QStringList unfought;          // else the bouts not fought to their end yet, in fight order ("1x3")
        // The pool fought, its members without a rank, in place order: places
        // not decided yet (Tableau leaves level places unranked until their
        // deciding contest, and a rank typed by hand may be blank).
        QStringList undecided;
    };

    // The pool's places once every bout of the pool's fight order is fought
    // to its end (fought_bouts.h boutsToFight: a bout saved with nothing in
    // its cells is not, nor, in a team pool (`team`), an encounter waiting
    // for its deciding bout): one
    // per member holding a rank from 1 to the pool's size in Classement, as
    // written when Tableau ranked the pool (two members of one rank share
    // its place), by rank then by place in the pool, each read from the
    // member's Poule row (its record is 0); the members without such a rank
    // are undecided. A class of one, which has no bout, places its
    // competitor first.
    static PoolPlaces readPool(const Base_Categorie::PoolClassRows::Pool& pool, bool team);

    // A pool member as a place reads him: the fields a draw record would
    // hold for him, trimmed.
    static Enreg_Tirage competitorOf(const Base_Categorie::PouleRow& row);
};

}  // namespace common
