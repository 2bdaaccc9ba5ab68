#pragma once
// The category file of one sex and age group: a dBASE III table holding one
// row per registered competitor, named by the sex letter and the three-letter
// age code (MSEN.DBF, FJUN.DBF). Enrolda writes it; Tableau and Imprevo read it
// and write some fields back, so its layout is shared here by every program.
//
// Nothing here keeps a file open: each function opens, works and closes within
// the call. One UI thread; the functions hold no state.

#include "platform/dbf_table.h"
#include "platform/result.h"

#include <QDate>
#include <QString>

#include <array>

namespace common::Fichier_Categorie {

// Field positions, counted from 0, in the order of the table.
enum Champ : int {
    PDS,       // weight-class number, the PDS of the catpoids.dbf row
    GROUPE,    // selection mark: "S", "C" or blank
    NBGROUPE,  // written by no program
    DEP,       // departement, or the pool mark ("P1", "PA") of a qualified pool fighter
    QUOTA,
    BONUS,
    IR,        // inter-region code
    LIGUE,
    CLUB,
    NOM,       // name and first name, the key of the import and the pool ranking
    GRADE,
    PI,        // previous placing, "1", "2" or "3"
    PN,        // seed number, "0" for none
    XTYPE,     // presence mark: "Q" present, "R" absent or not retained, "H", "B"
    AGE,       // age letter
    SEXE,
    DATENAIS,  // birth date
    NLICENCE,  // licence number
    NPOIDS,    // weight-class label, the POIDS of the catpoids.dbf row
    controle,  // written by no program
    PLACE,     // written by no program
};

struct ChampDef {
    const char* nom;
    char type;  // dBASE type letter
    int largeur;
};

inline constexpr int kNombreChamps = 21;

// The most rows a category file holds: the competitors of one sex and age
// group, many times over. A header counting more is no category file, and
// its rows would fill the memory of the grid that shows them.
inline constexpr int kMaxLignes = 20000;

// Names as the table defines them, with their dBASE types and widths.
inline constexpr std::array<ChampDef, kNombreChamps> kChamps = {{
    {"PDS", 'C', 2},
    {"GROUPE", 'C', 1},
    {"NBGROUPE", 'C', 2},
    {"DEP", 'C', 2},
    {"QUOTA", 'C', 3},
    {"BONUS", 'C', 2},
    {"IR", 'C', 3},
    {"LIGUE", 'C', 10},
    {"CLUB", 'C', 15},
    {"NOM", 'C', 20},
    {"GRADE", 'C', 2},
    {"PI", 'C', 2},
    {"PN", 'C', 2},
    {"XTYPE", 'C', 1},
    {"AGE", 'C', 1},
    {"SEXE", 'C', 1},
    {"DATENAIS", 'D', 8},
    {"NLICENCE", 'C', 16},
    {"NPOIDS", 'C', 4},
    {"controle", 'C', 1},
    {"PLACE", 'C', 1},
}};

// Deletion flag plus the widths above.
inline constexpr int kLongueurEnregistrement = 100;

// Values of a new row (the entry grid sets them).
inline constexpr char kQuotaNouveau[] = "0";
inline constexpr char kBonusNouveau[] = "50";
inline constexpr char kPiNouveau[] = "3";
inline constexpr char kPnNouveau[] = "0";
inline constexpr char kPresent[] = "Q";
inline constexpr char kAbsent[] = "R";
inline constexpr char kSelectionne[] = "S";

// A table name is the sex letter and three letters of age code.
inline constexpr int kLongueurCodeAge = 3;
inline constexpr char kExtension[] = ".DBF";

// The one-character code of pool 1 to 16 in a pool mark: "1" to "9", then
// "A" to "G", so that every mark fits DEP's two characters. Empty outside
// 1 to 16.
QString poolCode(int pool);

// The pool mark written into DEP of a pool's qualified fighters: "P" and the
// pool code ("P1", pool 11 "PB"). Empty outside 1 to 16.
QString poolMark(int pool);

// `dep` is the mark of one of those pools (any letter case), not a
// departement: none begins with "P".
bool isPoolMark(const QString& dep);

// The age code of an age option: the first three characters of its caption as
// shown, upper-cased ("Seniors" gives "SEN", "Cadets" "CAD").
QString codeAge(const QString& legendeAge);

// The table name gNomTable: sex letter ("M" or "F") followed by the age code.
// Refuses a sex other than M or F and a code that could not name a file in the
// competition folder (a caption such as "../" or "A:b" from the settings).
platform::Result<QString> nomTable(const QString& sexe, const QString& codeAge);

// Creates the empty category file `nomTable`.DBF in `dossier`, dated
// `dateDuJour`. Never replaces a file of that name in any letter case: one
// already there is an error naming it.
platform::Status Creer_fichier_DBF(const QString& dossier, const QString& nomTable,
                                   QDate dateDuJour);

// Ok when `table` has the 21 fields of kChamps in their order, with their
// types and widths (names in any letter case, as the database engine matched
// them). Otherwise Malformed, naming the file and what differs: every reader
// of the category file reads fields by these positions.
platform::Status checkStructure(const platform::DbfTable& table);

// Ok when `table` holds every row its header promises; Malformed naming the
// file and both counts when it is cut short (DbfTable::damagedTail()): a
// reader that prints or marks from it would take its rows for the whole
// category.
platform::Status checkWhole(const platform::DbfTable& table);

// Opens the category file at `path` and checks its structure and its size
// (at most kMaxLignes rows, else Malformed naming the file). A file cut
// short opens read-only (see DbfTable::damagedTail()).
platform::Result<platform::DbfTable> openTable(const QString& path, platform::DbfTable::OpenMode mode);

// Finds the category file `nomTable` in `dossier` in any letter case, creating
// it empty when there is none, and checks that it reads as a category file.
// Returns its path (gCheminFichier). A file that exists but does not open
// (locked, damaged, another structure) is reported and left as it is.
platform::Result<QString> OuvreFichierDBF(const QString& dossier, const QString& nomTable,
                                          QDate dateDuJour);

}  // namespace common::Fichier_Categorie
