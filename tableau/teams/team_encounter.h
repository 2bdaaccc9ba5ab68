#pragma once
// Ouvre_Rencontre_Equipe: one team encounter of a team weight class, from the
// opening of its team database to the filled score sheet.
//
// For each team, in order: its fighters are imported when the club has none
// of the class's sex yet; its opponent slot is found on its first row (the
// slot naming the opponent) or a new one is taken (the first empty slot,
// written into every row of the club); the operator lines the team up in the
// slot's Cat column (TeamComposition); the line-up fills the team's side of
// the sheet. Team 1's slot is K1, team 2's K2, each team numbering its own
// opponents.
//
// Clubs and opponents are stored trimmed and compared trimmed; every value
// is a bound parameter and slot column names come from Base_Equipe only.
// Without the right to write results nothing is imported or allocated: a
// team without a slot for this opponent shows an empty side.
//
// Owns the open team database for the encounter's life (the composition, the
// sheet and the save work on it). One UI thread.

#include "platform/database.h"
#include "platform/result.h"
#include "tableau/teams/encounter_sheet.h"
#include "tableau/teams/team_import.h"

#include <QString>

#include <array>
#include <optional>

namespace tableau {

struct EncounterClass {
    QString codeCategorie;
    QString dossierCategorie;  // empty: the current folder
    bool systemeTableau = true;
    bool eqDivision7 = false;
    bool eqDivisionF7 = false;
};

// Team `side`'s side of the sheet from the line-up stored in `db`: the rows of
// the club (of sex `sexe`) whose slot `slot` names `opponent` and holds a
// bout number, in bout order; a later row with the same number wins. Slot 0
// fills nothing.
platform::Status fillLineUp(platform::Database& db, const QString& sexe, const QString& club,
                            const QString& opponent, int slot, int side, EncounterSheet& sheet);

class TeamEncounter {
public:
    // Opens (creating when needed) the class's team database and takes the
    // team size and category table of the code's prefix. Errors: Invalid
    // for a code outside the prefix table or an empty team name, and those
    // of the database, each naming the file.
    static platform::Result<TeamEncounter> open(const EncounterClass& classe, const QString& equipe1,
                                                const QString& equipe2);

    TeamEncounter(TeamEncounter&&) = default;
    TeamEncounter& operator=(TeamEncounter&&) = default;

    // Team `side` (0 or 1): imports its fighters when it has none, then finds
    // or takes its slot for the other team. Without writes allowed neither is
    // done and a missing slot stays 0. Returns the import's counts (zero
    // when nothing was imported). Errors: Invalid when the club already met
    // nine other teams (no slot left), the import's and the database's.
    platform::Result<TeamImport> prepareTeam(int side, bool writesAllowed);

    // Fills team `side`'s name, fighters, weights and stored scores into the
    // sheet from its line-up (slot's Cat above a blank, in Cat order).
    platform::Status fillSheet(int side, EncounterSheet& sheet);

    // The encounter was saved before: a fighter of either team lined up in
    // it holds a stored score (a save writes one for every fighter on the
    // sheet; a line-up alone writes none).
    platform::Result<bool> saved();

    // A blank sheet of this class's team size.
    EncounterSheet blankSheet() const;

    // The team database as it stands at its path: opened anew when another
    // file was put in its place since (a copy, as Enrolda opens its category
    // file anew), returning true; false while it is still the file opened.
    // Errors: Changed (kTeamDatabaseGone) when nothing stands at the path
    // any more; in the pool system, where the file is the pool database the
    // pool sheet holds open too, Invalid (kPoolDatabaseReplaced: the class
    // is to be opened again); and the opening's. The open database is kept
    // then, and writes into it fail.
    platform::Result<bool> openAnewIfReplaced();
    // The team database was opened anew since open(): another file stands
    // where the encounter was read from.
    bool openedAnew() const { return openedAnew_; }

    const QString& team(int side) const { return teams_[std::size_t(side)]; }
    int slot(int side) const { return slots_[std::size_t(side)]; }
    const QString& sexe() const { return sexe_; }
    int tailleEquipe() const { return tailleEquipe_; }
    const QString& tableCategorie() const { return tableCategorie_; }
    const QString& categoryFolder() const { return categoryFolder_; }
    platform::Database& database() { return db_; }

private:
    TeamEncounter(platform::Database db) : db_(std::move(db)) {}

    platform::Result<bool> hasFighters(int side);
    platform::Result<int> findOrTakeSlot(int side, bool writesAllowed);

    platform::Database db_;
    EncounterClass classe_;
    std::array<QString, 2> teams_;
    std::array<int, 2> slots_{};
    QString sexe_;
    QString tableCategorie_;
    QString categoryFolder_;
    int tailleEquipe_ = 0;
    bool openedAnew_ = false;
};

}  // namespace tableau
