#pragma once
// The rows of a pool database (Base_Categorie) as the programs that run and
// print the pools read them: the fighters of each pool from table Poule, the
// bouts from table Combat, and the pseudo-pools "F" (final) and "B" (bronze
// fight) that a class of two pools adds.
//
// Texts are handed back as stored, trailing blanks included (the draw cuts
// names from fixed-width lines); a NULL text reads as the empty text, and
// the few fields where NULL means something else are optionals. Pools and
// places are compared without trailing blanks, as the Access engine the
// files come from compared texts.
//
// Each function works on an open Database and keeps nothing; one UI thread.

#include "platform/database.h"
#include "platform/result.h"

#include <QList>
#include <QString>

#include <optional>

namespace common::Base_Categorie {

inline constexpr char kPouleFinale[] = "F";
inline constexpr char kPouleBronze[] = "B";

struct PouleRow {
    qint64 rowid = 0;  // the row in its table, for updates of this very row
    QString poule;
    QString place;
    QString nom;
    QString club;
    QString ir;
    QString ligue;
    QString dep;
    QString grade;
    QString sexe;
    QString age;
    QString pds;
    QString npoids;
    std::optional<int> pts;   // NULL until one of the fighter's bouts is saved
    std::optional<int> vict;
    std::optional<QString> classement;  // NULL until the pool is ranked

    // Place as a number (0 when it is not one).
    int placeNumber() const;
    // The same row, every field alike: nothing written to it meanwhile.
    friend bool operator==(const PouleRow&, const PouleRow&) = default;
    // Classement as the whole number it writes ("01" and " 1" are 1): ranks
    // compare as numbers, never as texts, where "10" would sort before "2".
    // Nothing when it is NULL, blank or not a whole number.
    std::optional<int> rank() const;
};

struct CombatRow {
    qint64 rowid = 0;
    QString poule;
    QString combattant;
    QString adversaire;
    QString nom;
    std::optional<QString> score;  // NULL until the bout is saved
    std::optional<QString> vict;
    std::optional<QString> pts;

    friend bool operator==(const CombatRow&, const CombatRow&) = default;
};

// An SQL condition that holds when column `column` of a row holds place
// `?` written as digits, blanks and leading zeros aside ("01" is place 1):
// places are matched as numbers wherever a row is looked up, as they are
// ordered. The place is bound as a whole number.
QString placeIs(const QString& column);

// The fighters of pool `poule` ("1", "F", ...) in place order.
platform::Result<QList<PouleRow>> readPoule(platform::Database& db, const QString& poule);

// Every Poule row, pools and pseudo-pools, in table order.
platform::Result<QList<PouleRow>> readAllPoule(platform::Database& db);

// The numbered pools that have rows, ascending by number ("F" and "B" left
// out, and any pool name that is not a number).
platform::Result<QList<int>> poolNumbers(platform::Database& db);

// The Combat rows of pool `poule`, by fighter, then opponent (as numbers).
platform::Result<QList<CombatRow>> readCombats(platform::Database& db, const QString& poule);

// The Combat row of fighter `combattant` against `adversaire` in `poule`;
// the first when several were written.
platform::Result<std::optional<CombatRow>> readCombat(platform::Database& db, const QString& poule, int combattant,
                                                      int adversaire);

// Everything a printed sheet of the class needs, read in one pass.
struct PoolClassRows {
    struct Pool {
        int number = 0;
        QList<PouleRow> fighters;
        QList<CombatRow> bouts;
    };
    QList<Pool> pools;            // numbered pools, ascending
    QList<PouleRow> finalRows;    // pseudo-pool "F"
    QList<PouleRow> bronzeRows;   // pseudo-pool "B"
    QList<CombatRow> finalBouts;  // Combat rows of "F" and "B"
};

platform::Result<PoolClassRows> readPoolClass(platform::Database& db);

}  // namespace common::Base_Categorie
