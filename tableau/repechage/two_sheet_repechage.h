#pragma once
// The repechage of a bracket over 64 competitors (two sheets): the entries of
// one sheet filled from the links of its two semi-finalists, the other
// sheet's beaten finalist, and the 21 boxes of the two-sheet repechage
// window, each showing one record of the sheet (records relative to the
// sheet's offset b: 0 for sheet 1, 22 for sheet 2).
//
// As the ladder up to 64, a fill writes a record only when its bytes change
// and only with the right to write results. Entries get the name, club,
// league and code of the competitor beaten; the other sheet's beaten finalist
// its name, league, code and club; the rest of each record stays.

#include "common/draw_file.h"
#include "platform/result.h"
#include "tableau/bracket/later_fights.h"
#include "tableau/frame/tableau_state.h"

#include <QString>

#include <array>
#include <optional>

namespace tableau {

inline constexpr int kRep2Boxes = 21;

// The record (sheet-1 row) shown by box i (0 to 20).
int rep2BoxRow(int box);

struct Rep2Fill {
    std::array<QString, kRep2Boxes> boxes;  // names as stored
    int written = 0;
};

// Affiche_Rep2: fills sheet gFeuilleRep2 (1 or 2) and reads its boxes.
platform::Result<Rep2Fill> Affiche_Rep2(common::DrawFile& file, TableauState& state);

// The bronze entry of each sheet (149, 171): the other sheet's beaten
// finalist, copied as Affiche_Rep2 copies him, so that "Barrage" shows both
// bronze fights whole once both sheets' finals are fought, whichever sheet
// "Rep." showed last. Writes as Affiche_Rep2 does; the records written.
platform::Result<int> fillBronzeEntries(common::DrawFile& file, bool modifAutorisee);

// The fight of a clicked box: the clicked competitor, its opponent, the
// fight record and the box that shows it (sheet-1 rows). None for box 20
// (the bronze winner) or a box outside 0..20.
struct Rep2Fight {
    int source;
    int opponent;
    int target;
    int targetBox;
    bool operator==(const Rep2Fight&) const = default;
};
std::optional<Rep2Fight> rep2Fight(int box);

// How the bracket's result dialog was closed, with its boxes.
enum class ResultDialogButton { Validation, Effacer, Annuler };
struct ResultDialogValues {
    QString nom;
    QString club;
    QString ligue;
    QString code;
    QString grade;
    QString score1;
    QString score2;
    QString texte;  // as typed; stored in lower case
};

// The target after the dialog: Validation gives it the clicked competitor's
// identity and grade with the dialog's scores and technique, Effacer blanks
// those fields; its links and place code stay. Annuler leaves it as it is.
// Writes under gModifAutorisee, only a changed record, and only while the
// records of `opened` (the fight as read at the click, when given) are
// unchanged. With `correction` (the later records the result empties, which
// the operator confirmed), the target and the emptying are written
// together, and only while none of them changed since. Nothing is written
// when `refused` says why.
struct Rep2Written {
    QString name;  // what the target's box shows
    CorrectionWrite refused = CorrectionWrite::Written;
};
platform::Result<Rep2Written> Rep2WriteResult(common::DrawFile& file, int target, ResultDialogButton button,
                                              const ResultDialogValues& values, bool modifAutorisee,
                                              const LaterFights* correction = nullptr, FightAsRead* opened = nullptr);

// The record the target would hold after the dialog, for the comparison of
// its winner with the one stored (its links aside).
common::Enreg_Tirage rep2Result(const common::Enreg_Tirage& stored, ResultDialogButton button,
                                const ResultDialogValues& values);

}  // namespace tableau
