#pragma once
// Layout of the licence base fichcbt.mdb, shared by its reader and writers:
// the file name, the table, its sixteen fields in order with their widths,
// and the two indexes.

#include <array>

namespace enrolda::licence_format {

inline constexpr char kNomFichier[] = "fichcbt.mdb";
inline constexpr char kTable[] = "Fichcbt";

enum Champ : int {
    CodeOlympique,
    Nom,
    Club,
    Ligue,
    Dep,
    IR,
    Sexe,
    Age,
    PDS,
    NPoids,
    DATENAIS,
    DATEFEM,
    Grade,
    DATEcreation,
    DATEMisejour,
    operateur,
};

struct ChampDef {
    const char* nom;
    bool date;    // date and time; otherwise text of `largeur` characters
    int largeur;  // 0 for dates
};

inline constexpr int kNombreChamps = 16;

inline constexpr std::array<ChampDef, kNombreChamps> kChamps = {{
    {"CodeOlympique", false, 16},
    {"Nom", false, 20},
    {"Club", false, 15},
    {"Ligue", false, 10},
    {"Dep", false, 2},
    {"IR", false, 3},
    {"Sexe", false, 1},
    {"Age", false, 1},
    {"PDS", false, 1},
    {"NPoids", false, 4},
    {"DATENAIS", true, 0},
    {"DATEFEM", true, 0},
    {"Grade", false, 2},
    {"DATEcreation", true, 0},
    {"DATEMisejour", true, 0},
    {"operateur", false, 20},
}};

// Indexes, neither unique nor primary: two rows may share a name or a number.
inline constexpr char kIndexNom[] = "Nom";
inline constexpr char kIndexCode[] = "codeolympique";

// Dates are stored as ISO text, which sorts and compares as dates do.
inline constexpr char kFormatDate[] = "yyyy-MM-dd";

}  // namespace enrolda::licence_format
