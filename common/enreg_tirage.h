#pragma once
// The draw file: one random-access file of fixed 91-byte records per weight
// class, with no file header. Enrolda writes it once after a draw; Tableau
// records every fight into it; Imprevo and Enrolda's draw sheets and results
// read it. Record n (from 1) starts at byte (n - 1) x 91.
//
// This header holds the layout (offsets, widths, record numbers) shared by
// every reader and writer, and `Enreg_Tirage`, one record in memory with its
// byte-by-byte encoding. The numbering of a bracket sheet's records is in
// arbre_tableau.h.
//
// Text fields are Windows-1252, left-aligned, padded with blanks, cut on the
// right at the field width. Files written by older programs leave NUL bytes
// in fields never written: they read as blanks (texts) and 0 (integers).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>

namespace common {

namespace tirage_format {

inline constexpr int kRecordLength = 91;

struct Field {
    int offset;
    int width;
};

inline constexpr Field kCode{0, 3};     // group code; record 193: number of competitors
inline constexpr Field kLigue{3, 10};   // first 4 characters of the league, then blanks
inline constexpr Field kClub{13, 15};
inline constexpr Field kNom{28, 20};    // 20 blanks: an empty slot or node
inline constexpr Field kGrade{48, 2};
inline constexpr Field kScore1{66, 5};  // the winner's fight score
inline constexpr Field kScore2{71, 5};  // the loser's fight score
inline constexpr Field kTexte{76, 15};  // technique of the fight, lower case

// Eight 16-bit signed little-endian integers: links 1..7 name the record of
// the opponent beaten in round k, link 8 holds the place code of a loser.
inline constexpr int kLiensOffset = 50;
inline constexpr int kLienWidth = 2;
inline constexpr int kLienCount = 8;

static_assert(kLiensOffset == kGrade.offset + kGrade.width);
static_assert(kScore1.offset == kLiensOffset + kLienCount * kLienWidth);
static_assert(kTexte.offset + kTexte.width == kRecordLength);

// Record numbers outside the bracket trees.
inline constexpr int kTitle1Record = 193;  // Code: competitor count; Nom/Ligue/Club: first title line
inline constexpr int kTitle2Record = 194;  // Nom/Ligue/Club: second title line (date and place)
inline constexpr int kDrawTimeRecord = 195;  // Nom: time of the draw; Club: its date
inline constexpr int kSheetHeaderRecord = 196;  // Tableau: header of its printed sheet
inline constexpr int kMatRecord = 197;          // Tableau: Code holds the mat number
inline constexpr int kSelection1Record = 199;   // Tableau: selection line of its printed sheet
inline constexpr int kFinalRecord = 200;        // Tableau: final between the two sheets' winners
inline constexpr int kSelection2Record = 201;   // Tableau: selection line of its printed sheet

// The last record written by the draw: 195 for one sheet, 492 for two.
inline constexpr int kLastHeaderRecord = kDrawTimeRecord;

// The last record any program writes: Tableau's systematic repechage copies
// the loser of the fight of slots 61 and 63 to record 62 + 620. A file
// holding more whole records than this is no draw file.
inline constexpr int kLastRecord = 682;

// A title line is spread over Nom (characters 1-20), Ligue (21-30) and Club (31-45).
inline constexpr int kTitleNomFrom = 0;
inline constexpr int kTitleLigueFrom = kNom.width;
inline constexpr int kTitleClubFrom = kNom.width + kLigue.width;

// Record 195: the time as "HH:MM:SS" in Nom, the date as "MM-DD-YYYY" in Club.
inline constexpr int kTimeLength = 8;
inline constexpr int kDateLength = 10;

}  // namespace tirage_format

// One draw-file record. Texts hold the field's characters without the blanks
// that pad it on the right (leading blanks are kept: " 25" in Code); encode()
// pads them again. A value longer than its field is cut on encoding.
struct Enreg_Tirage {
    QString Code;
    QString Ligue;
    QString Club;
    QString Nom;
    QString Grade;
    std::array<qint16, tirage_format::kLienCount> Liens{};  // Liens[k - 1] is link k
    QString Score1;
    QString Score2;
    QString Texte;

    // The 91 bytes of the record.
    QByteArray encode() const;

    // Reads a record's bytes. NUL bytes read as blanks in texts and as 0 in
    // integers; bytes missing at the end of a short view read as NUL.
    static Enreg_Tirage decode(QByteArrayView bytes);

    // A record is named when its Nom is not all blanks.
    bool isNamed() const;

    bool operator==(const Enreg_Tirage&) const = default;
};

}  // namespace common
