#pragma once
// The pool database `Base_Categorie` of one weight class drawn into pools: an
// SQLite file kept under the Access name the programs look for (MS3.mdb, the
// stem of the class's draw file), with the four tables `Poule`, `Combat`,
// `OrdreCombat` and `FINALE`. Enrolda creates it and adds one `Poule` row per
// pool member; Tableau runs the pools in it (bouts into `Combat`, sums and
// ranks into `Poule`, the pool final "F" and bronze fight "B" as pools of
// their own). `OrdreCombat` and `FINALE` stay empty.
//
// No table has a key, an index, a default or a required column; the two
// number columns are 16-bit integers, the others texts of the width given.
//
// Threading: one UI thread. Each operation opens the database, works and
// closes it; nothing stays open between calls.

#include "platform/database.h"
#include "platform/result.h"

#include <QString>

#include <array>
#include <span>

namespace common {

namespace Base_Categorie {

struct Column {
    const char* name;
    int width;  // characters of a text column; 0 for a 16-bit integer column
};

struct Table {
    const char* name;
    std::span<const Column> columns;
};

inline constexpr std::array<Column, 15> kPouleColumns = {{
    {"PDS", 2},         // weight code as chosen, a blank before a single digit
    {"NPoids", 4},      // weight label
    {"Nom", 20},        // joins Poule, Combat and the category file's rows
    {"Club", 15},
    {"IR", 3},          // the competitor's separation code
    {"Ligue", 10},      // first four characters of the league
    {"Dep", 2},         // not used for pools
    {"Sexe", 1},
    {"Age", 1},
    {"Grade", 2},
    {"Poule", 2},       // "1".."16"; "F" pool final, "B" bronze fight
    {"Place", 2},       // position in the pool's fight order
    {"Pts", 0},         // sum of bout points, written by Tableau
    {"Vict", 0},        // won bouts, written by Tableau
    {"Classement", 2},  // rank in the pool, written by Tableau
}};

inline constexpr std::array<Column, 7> kCombatColumns = {{
    {"Poule", 2},
    {"Combattant", 2},  // Place of the fighter whose result the row holds
    {"Adversaire", 2},  // Place of the opponent
    {"Nom", 20},
    {"score", 5},       // the fighter's Score_Combat
    {"Vict", 1},        // "1" when the fighter won
    {"Pts", 3},
}};

inline constexpr std::array<Column, 4> kOrdreCombatColumns = {{
    {"Poule", 2},
    {"Ordre", 2},
    {"Combat1", 2},
    {"Combat2", 2},
}};

inline constexpr std::array<Column, 8> kFinaleColumns = {{
    {"Poule", 2},
    {"Niveau", 2},
    {"Combattant", 2},
    {"Adversaire", 2},
    {"Nom", 20},
    {"score", 5},
    {"Vict", 1},
    {"Pts", 3},
}};

// In the order the tables are created.
inline constexpr std::array<Table, 4> kTables = {{
    {"Poule", kPouleColumns},
    {"Combat", kCombatColumns},
    {"OrdreCombat", kOrdreCombatColumns},
    {"FINALE", kFinaleColumns},
}};

// The first tables of kTables, Poule and Combat, are the ones every reader
// and writer of a pool uses; the others may be missing from a file.
inline constexpr std::size_t kTablesNeeded = 2;

// The declared SQL type of a column: "TEXT(n)" or "SMALLINT".
QString sqlType(const Column& column);

// The pool database's name: its class's draw code, then this.
inline constexpr char kExtension[] = ".mdb";

// Opens the pool database at `path`, which must exist, and checks it before
// anything reads or writes it: tables Poule and Combat are there, every
// table of kTables that is there has its columns with a declared type that
// stores them as written (a score "0100 " stays text, a total a number), and
// the file is sound (a damaged page would lose what is written into it).
// Errors name the file, and the table and column when one is wrong
// (Malformed), or as platform::Database::open.
platform::Result<platform::Database> open(const QString& path);

// "MS3.mdb" for sex "M", AGE letter "S" and weight code " 3".
QString fileName(const QString& sex, const QString& ageLetter, const QString& weightCode);

// The pool database of that class in folder, found without regard to case,
// else as spelled; errors as weightClassFilePath.
platform::Result<QString> pathIn(const QString& folder, const QString& sex, const QString& ageLetter,
                                 const QString& weightCode);

}  // namespace Base_Categorie

namespace WeightClassDraw {

// The weight class being drawn, as the draw's state describes it.
struct PoolClass {
    QString folder;       // gRepertoireTirage, as a path of this system; empty = current folder
    QString sex;          // gSexe
    QString ageLetter;    // gAgeFichier: the AGE letter of the class's competitors
    QString weightCode;   // gCodePoids, untrimmed: stored so in PDS, trimmed in the file name
    QString weightLabel;  // gLibellePoids
    QString ageCode;      // gCodeAge: its first letter goes into Age
};

// Creates the pool database of the class with its four tables empty and
// returns its path. An earlier database of the class, with any results in
// it, is replaced whole; the new one is built beside it first, so a failure
// leaves the earlier one intact. Errors: InUse ("<path>: file in use" while
// another program, such as a mat, has it open), Invalid, Io.
platform::Result<QString> Cree_Base_Poule(const PoolClass& poolClass);

// Appends one member to table Poule of the class's database: IR, Ligue, Club,
// Nom and Grade cut from the competitor line as they stand (blanks
// included), the class's weight code, label, sex and age letter, the pool
// number and the place as text. Dep, Pts, Vict and Classement stay NULL.
// Errors: NotFound (no database yet), InUse, Invalid (a value wider than its
// column), Io.
platform::Status Ajoute_Combattant_Poule(const PoolClass& poolClass, const QString& ligne, qint16 poule,
                                         qint16 place);

}  // namespace WeightClassDraw

}  // namespace common
