#pragma once
// The age groups that the programs offer for a category, one table for all
// three so that a category registered in Enrolda is the one Tableau's menus
// open: Enrolda's age options and Tableau's age menu list these groups, in
// this order, under these names (each program's text rows translate them).
// The letter is the AGE of the weight-category table and the age letter of
// a draw code (MC3); the code, the first three letters of the name, names the
// category file (MCAD.DBF).

namespace common {

struct AgeGroup {
    const char* letter;
    const char* code;
    const char* men;    // the name of the group, and of its men's categories
    const char* women;  // the name of its women's categories
};

inline constexpr AgeGroup kAgeGroups[] = {
    {"S", "SEN", "Seniors", "Seniors"},   {"J", "JUN", "Juniors", "Juniors"},
    {"C", "CAD", "Cadets", "Cadettes"},   {"M", "MIN", "Minimes", "Minimes"},
    {"B", "BEN", "Benjamins", "Benjamines"},
};

// The groups by their place in the table.
enum AgeGroupIndex { kSeniors, kJuniors, kCadets, kMinimes, kBenjamins };

}  // namespace common
