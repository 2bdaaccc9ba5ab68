#pragma once
// The columns of the entry grid DBGrid1, in order: design heading, UI-text
// number of the heading, category-file field, the most characters a cell
// accepts, whether it is shown, and the values its drop-down list offers.
// Shared by the grid's model, its window and the main window that hosts it.

#include "common/fichier_categorie.h"

#include <QStringList>

#include <array>

namespace enrolda::entry_grid {

enum Colonne : int {
    Pds,
    Select,
    Nom,
    Club,
    Dep,
    Ligue,
    Ir,
    Gde,
    Pl,
    Ts,
    Ok,
    Poids,
    Bonus,
    Quota,
    Sexe,
    Age,
    NeLe,
    Clef,
};

inline constexpr int kNombreColonnes = 18;
// Column -1: the grid has no current column.
inline constexpr int kAucuneColonne = -1;

struct ColonneDef {
    const char* entete;  // design heading, the lookup's default
    int texte;           // UI-text number under form key "SAISIE"
    common::Fichier_Categorie::Champ champ;
    int longueur;
    bool visible;
    bool cacheeNiveauInt;  // hidden when an age group is chosen at level "INT"
};

using common::Fichier_Categorie::Champ;

inline constexpr std::array<ColonneDef, kNombreColonnes> kColonnes = {{
    {"pds", 151, Champ::PDS, 2, true, false},
    {"Select", 152, Champ::GROUPE, 1, true, true},
    {"Nom", 153, Champ::NOM, 20, true, false},
    {"Club", 154, Champ::CLUB, 15, true, false},
    {"Dép.", 155, Champ::DEP, 2, true, false},
    {"Ligue", 156, Champ::LIGUE, 10, true, false},
    {"IR", 157, Champ::IR, 3, true, false},
    {"Gde", 158, Champ::GRADE, 2, true, true},
    {"Pl.", 159, Champ::PI, 2, true, false},
    {"TS", 160, Champ::PN, 2, true, false},
    {"OK", 161, Champ::XTYPE, 1, true, false},
    {"Poids", 162, Champ::NPOIDS, 4, true, false},
    {"Bonus", 163, Champ::BONUS, 2, false, false},
    {"Quota", 164, Champ::QUOTA, 2, false, false},
    {"Sexe", 165, Champ::SEXE, 1, false, false},
    {"age", 166, Champ::AGE, 1, false, false},
    {"Ne Le", 167, Champ::DATENAIS, 10, true, false},
    {"Clef", 168, Champ::NLICENCE, 256, true, false},
}};

// The grid's caption and its text number.
inline constexpr char kLegende[] = "Fichier des Combattant(e)s";
inline constexpr int kTexteLegende = 150;

// The values of a column's drop-down list; empty for a column without one.
inline QStringList listeValeurs(int colonne)
{
    switch (colonne) {
    case Select:
        return {QStringLiteral("S"), QStringLiteral(" ")};
    case Pl:
        return {QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2")};
    case Ts:
        return {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                QStringLiteral("8")};
    case Ok:
        return {QStringLiteral("Q"), QStringLiteral("R"), QStringLiteral("H"), QStringLiteral("B")};
    default:
        return {};
    }
}

// The column that shows category-file field `champ`, or -1.
inline int colonneDuChamp(int champ)
{
    for (int c = 0; c < kNombreColonnes; ++c) {
        if (kColonnes[c].champ == champ)
            return c;
    }
    return -1;
}

}  // namespace enrolda::entry_grid
