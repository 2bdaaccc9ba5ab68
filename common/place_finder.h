#pragma once
// The places of one weight class, read from fixed records of its draw file:
// the winner, the beaten finalist, the thirds, fifths and sevenths, each with
// the draw record that holds the competitor. Enrolda's and Imprevo's results
// both read places here, so their lists, files and medal tables agree.
//
// The place codes Tableau stores in the records are not read: a place follows
// from where a competitor stands. The results cannot see Tableau's settings,
// so the repechage each half ran is read from the file itself:
//
// - Up to 64 competitors, a half whose ladder record 152 (184) bears the name
//   of one of its semi-finalists 16 or 48 (80 or 112) ran the simple ladder:
//   its third is the winner at 144 (176), its fifth the other fighter of that
//   fight, 136 or 152 (168 or 184), and it has no seventh. Any other half ran
//   the double ladder: third at 160 (192), fifth 159 or 144 (190 or 176),
//   seventh 136 or 152 (168 or 184).
// - Above 64 competitors (record 193), the two sheets meet in the final at
//   200; the second is the other sheet winner, 64 or 364; the thirds stand at
//   148 and 170, the fifths at 138 or 149 (160 or 171), the sevenths at 136 or
//   146 (158 or 168).
// - The Masters option gives one third, from 199 (148 above 64), and no
//   fifth or seventh.
//
// Of two fighters, the loser is the first unless it bears the winner's name,
// names being compared as whole 20-character fields. Fifths and sevenths are
// read only once the first place has a name. A winner record that holds a
// fight number (isFightNumber) reads as blank; the record named by link 6 of
// record 64 is read only when the file holds it.
//
// Reads only: a draw file is opened read-only and never created, written or
// deleted. Plain functions; one UI thread.

#include "common/draw_file.h"
#include "common/enreg_tirage.h"
#include "platform/result.h"

#include <QList>
#include <QString>

#include <optional>

namespace common {

namespace place_records {

inline constexpr int kFirstSheetWinner = 64;
inline constexpr int kSecondSheetWinner = 364;
inline constexpr int kBeatenFinalistLink = 6;  // link of a sheet winner naming the beaten finalist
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
        Enreg_Tirage competitor;  // blank for a place not yet decided
    };

    struct Places {
        QString drawDate;           // Club of record 195 as stored: "MM-DD-YYYY", blanks after
        QList<Placed> placed;       // in the order 1, 2, 3, 3, 5, 5, 7, 7 (those found)
        bool repechagePlaces = false;  // fifths and sevenths were read (first place named, not Masters)
    };

    // The places of the open draw file. Precondition: the file holds record 1.
    // Errors: the file's read errors, naming the file and record.
    static platform::Result<Places> read(const DrawFile& draw, bool masters);

    // The places of the draw file at path, opened read-only. Nothing when the
    // file is missing or does not hold record 1 (a class not drawn as a
    // bracket). Errors: InUse, Io, naming the file.
    static platform::Result<std::optional<Places>> readFile(const QString& path, bool masters);
};

}  // namespace common
