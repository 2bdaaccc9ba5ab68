#pragma once
// What the entry grid's Enter key, its Ctrl+Insert store shortcut and its row
// change do beyond editing the row: fill a row from the licence base, store a
// competitor into the licence base and a new club into the club table, and
// find the flag picture of a row.
//
// Plain functions over the models the main window holds; they keep no state.
// One UI thread.

#include "common/club_table.h"
#include "enrolda/registration/entry_grid_model.h"
#include "enrolda/registration/licence.h"
#include "enrolda/registration/licence_base.h"
#include "enrolda/registration/licence_nearest_form.h"
#include "platform/dbf_table_model.h"
#include "platform/result.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QString>

#include <optional>

namespace enrolda::grid_shortcuts {

// The birth date the store shortcut gives a competitor typed without one.
inline constexpr char kDateNaissanceInconnue[] = "19010101";

// Enter in the Nom column: fills the row's identity cells (Nom, Club, Ligue,
// IR, Clef, Gde, Ne Le, Dép.) from `licence` when its sex is `gSexe`, each
// text in the nearest form the category file holds; `changes` (if given)
// receives the texts that changed so. Returns whether it filled; nothing is
// written to the file here.
bool fillFromLicence(EntryGridModel& grid, int row, const Licence& licence, const QString& gSexe,
                     QList<NearestFormChange>* changes = nullptr);

// Enter in the Nom column: whether `typed` names `licence`'s holder, that
// is, is the start of his name, letters compared without case and accents.
// The licence look-up stands on the nearest name at or after the text typed,
// which for a guest the base lacks is someone else: his identity and licence
// are not to be taken for the guest's. An empty text names nobody.
bool namesHolder(const QString& typed, const Licence& licence);

// The club list's row `clubRow` as a club (the fields the grid copies).
// Precondition: `clubs` is over club.dbf, 0 <= clubRow < clubs.rowCount().
common::ClubTable::Club clubOfRow(const platform::DbfTableModel& clubs, int clubRow);

// The codes a club typed in the Club column brings (the entry grid's club
// lookup): the club of `clubs` (the club list, may be null) whose NOM reads
// as `name` (letter case, accents and trailing blanks aside), else the codes
// most holders of that club share in `base` (may be null; a base that cannot
// be read knows no club). Nothing when neither knows it.
std::optional<common::ClubTable::Club> clubCodes(const QString& name, const platform::DbfTableModel* clubs,
                                                 LicenceBase* base);

// The first row of `model`, in its order, whose display text in `column` is
// at or after `text` (letter case aside); -1 when none. Positions the club
// list whatever proxy orders it.
int findAtOrAfter(const QAbstractItemModel& model, int column, const QString& text);

// The club step of the store shortcut: the row of `clubs` whose NOM equals
// `club.nom` without trailing blanks and letter case; when there is none,
// appends one (NOM width 20, IR 3, LIGUE 10, DEP 2, each followed by a blank
// before the cut) and writes it. Returns the club's model row; `added` says
// whether it is new. An empty name adds nothing (NotFound).
platform::Result<int> ensureClub(platform::DbfTableModel& clubs, const common::ClubTable::Club& club, bool* added);

struct StoreOutcome {
    bool licenceAdded = false;  // false: the licence row of that name was updated
    int clubRow = -1;           // the club's row in the club list, -1 without club list
    bool clubAdded = false;
};

// Ctrl+Insert: commits the grid's row, then adds the competitor to the
// licence base (an empty birth date first becomes 01/01/1901 in the row) or
// updates the row of that name (an empty birth date keeps the stored one),
// re-reads the base standing on that name, and adds the
// row's club to `clubs` when it lacks it (skipped when `clubs` is null).
// Errors name the file concerned; what was written before the error stays.
platform::Result<StoreOutcome> storeCompetitor(EntryGridModel& grid, int row, LicenceBase& base,
                                               platform::DbfTableModel* clubs, QDate today);

// The flag picture of inter-region or country code `ir`: the existing file
// FLAGS/<ir>.GIF of `baseFolder` (names in any letter case). Nothing for a
// code that is not letters and digits only, or a missing file.
std::optional<QString> flagPicturePath(const QString& baseFolder, const QString& ir);

}  // namespace enrolda::grid_shortcuts
