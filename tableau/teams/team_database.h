#pragma once
// Base_Equipe, the team database of a team weight class: one row per fighter
// of each club (Combattants1) with nine opponent slots, and one row per bout
// of each encounter (equipecbt). In the bracket system it is a file of its own
// beside the draw file (MS3EQ.mdb); in the pool system its two tables live in
// the class's pool database (MS3.mdb).
//
// This header owns the layout (tables, fields in order, sizes) and the names
// of the slot columns. Slot column names are only ever built here, from the
// fixed stems and a slot number 1..9, so no outside text reaches a statement
// as a name. Booleans are stored as 1 (true) and 0 (false); columns never
// written hold NULL.
//
// Plain functions; one UI thread.

#include "platform/database.h"
#include "platform/result.h"

#include <QString>

#include <array>

namespace tableau::Base_Equipe {

struct Column {
    const char* name;
    int width;  // characters of a Text field; 0 for a Boolean
};

inline constexpr int kSlotCount = 9;
inline constexpr int kMaxBouts = 7;

// Combattants1's six leading fields; then kSlotCount slots of five fields.
inline constexpr std::array<Column, 6> kFighterColumns = {{
    {"PDS", 2},  // the weight code whole, "1" to "15"
    {"NPoids", 4},
    {"Nom", 20},
    {"Club", 15},
    {"Sexe", 1},
    {"Selectionne", 0},
}};

enum class SlotField { EquipeAdverse, Cat, Score, Victoire, W };

inline constexpr std::array<Column, 5> kSlotColumns = {{
    {"EquipeAdverse", 15},
    {"Cat", 4},
    {"Score", 5},
    {"Victoire", 0},
    {"W", 0},
}};

inline constexpr int kFighterFieldCount = 6 + 5 * kSlotCount;  // 51

inline constexpr std::array<Column, 13> kBoutColumns = {{
    {"Eq1", 20},
    {"Pds1", 4},
    {"Nom1", 20},
    {"score1", 5},
    {"Vict1", 1},
    {"Pts1", 3},
    {"Eq2", 20},
    {"Pds2", 4},
    {"Nom2", 20},
    {"score2", 5},
    {"Vict2", 1},
    {"Pts2", 3},
    {"Reference", 4},
}};

inline constexpr const char* kFighterTable = "Combattants1";
inline constexpr const char* kBoutTable = "equipecbt";

// The name of a slot's field, as "cat3" or "equipeadverse1". Precondition:
// 1 <= slot <= kSlotCount.
QString slotColumn(SlotField field, int slot);

// A club's fighters are its competitors of the individual weight classes 1
// to 7, by number: the club's own rows in the team classes (8 on, "EQU") are
// teams, not fighters, though an import made before this rule stored them.
inline constexpr int kFirstFighterWeight = 1;
inline constexpr int kLastFighterWeight = 7;

// Whether a weight code, blanks aside, is the number of a fighter's class.
bool isFighterWeight(const QString& pds);

// The condition on Combattants1 that keeps the fighters' rows only, for a
// WHERE clause: constant text.
QString fighterRows();

// Every field of Combattants1 in creation order ("PDS", ..., "W9").
std::array<QString, kFighterFieldCount> fighterFieldNames();

// The file stem: the category code followed by "EQ" in the bracket system,
// the code alone (the pool database) in the pool system.
QString stem(const QString& codeCategorie, bool systemeTableau);

// The database's path in the category folder (empty: the current folder):
// an existing file found without regard to case, else stem + ".mdb".
platform::Result<QString> path(const QString& dossierCategorie, const QString& codeCategorie, bool systemeTableau);

// Cree_Base_Equipe: the two tables, each made only when missing, in one
// transaction. A database that has them already is left as it is.
platform::Status Cree_Base_Equipe(platform::Database& db);

// Opens the team database of the class, creating the file (bracket system)
// or the tables (both systems) when missing. The pool database itself must
// exist (NotFound otherwise). Errors name the file.
platform::Result<platform::Database> open(const QString& dossierCategorie, const QString& codeCategorie,
                                          bool systemeTableau);

}  // namespace tableau::Base_Equipe
