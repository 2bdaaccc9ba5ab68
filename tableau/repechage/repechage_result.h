#pragma once
// A repechage fight entered without the fight clock: the clicked competitor
// is taken as the fight's provisional winner (Copie_Combattant, into the
// copy buffers only), the result dialog shows the competitor and the fight
// record's earlier result (Affiche_Resultat_Tableau), and the dialog either
// writes the fight (Validation) or leaves it (Annuler).
//
// Nothing reaches the draw file before Validation: a display PC, Imprevo or
// Enrolda reading the file while the dialog or its later-fights question is
// open sees the fight as it was, and Annuler has nothing to put back. The
// write is one record read again and written under its lock, only when its
// bytes change, only with the right to write results, and only while the
// fight stands as the ladder read it at the click.

#include "common/draw_file.h"
#include "common/enreg_tirage.h"
#include "platform/result.h"
#include "tableau/bracket/later_fights.h"
#include "tableau/frame/tableau_state.h"

#include <QString>

#include <optional>

namespace tableau {

// The boxes of the result dialog.
struct RepechageResultTexts {
    QString nom;     // Etiquette1
    QString club;    // Text1
    QString ligue;   // Text3
    QString code;    // Text4
    QString score1;  // Texte1
    QString score2;  // Texte2
    QString texte;   // Texte3
};

// Writes record n as `record`, read again under its lock, only when its bytes
// change.
platform::Status writeIfChanged(common::DrawFile& file, int n, const common::Enreg_Tirage& record);

// Affiche_Resultat_Tableau: the competitor of recSource with the scores and
// technique stored in recCible (its result before the provisional copy).
platform::Result<RepechageResultTexts> Affiche_Resultat_Tableau(common::DrawFile& file, int recSource, int recCible);

// Copie_Combattant: fills the copy buffers from gRecSource. Returns the
// fight record gRecCible as it stands, the result the dialog may replace.
platform::Result<common::Enreg_Tirage> Copie_Combattant(const common::DrawFile& file, TableauState& state);

// The fifth character of a score string that the dialog accepts: none (a
// shorter text), 1 to 4, B, A, blank, H, W, M, F; upper case only.
bool acceptedDecisionCode(const QString& score);

// The link that records the fight into target from source: 1 to 4 by the
// distance 1, 2, 4, 8; 5 for the third-place fights 160 and 192; none else.
std::optional<int> fightLink(int target, int source);

// The record linked by Validation: the opponent 2 target - source, or for
// the third-place fights the source's fixed partner (144 for 159, 176 for
// 190, 159 for 144, 190 otherwise).
int linkedOpponent(int target, int source);

enum class ValidationOutcome {
    Written,         // the fight record holds the result (or the right is missing: nothing to write)
    FirstRefused,    // Texte1's fifth character is not accepted; nothing written
    SecondRefused,   // Texte2's
    ChangedSince,    // the later fights of a correction changed since they were read; nothing written
    SavedElsewhere,  // another PC saved the fight since the click; nothing written
};

// Validation: the clicked competitor (gRecSource) with the dialog's texts into
// gRecCible, its grade and links kept and the link of this fight set; sets
// gCopieAutorisee and gRecAdversaire. Writes under gModifAutorisee when the
// name is not blank, and only while the records of `opened` (the fight as
// read at the click, when given) are unchanged. With `correction` (the
// later records the result empties, which the operator confirmed), the
// fight record and the emptying are written together, and only while none
// of them changed since.
platform::Result<ValidationOutcome> Validation(common::DrawFile& file, const RepechageResultTexts& texts,
                                               TableauState& state, const LaterFights* correction = nullptr,
                                               FightAsRead* opened = nullptr);

// Annuler: clears gCopieAutorisee and gRecAdversaire; writes nothing.
// Returns the fight record's name as it stands.
platform::Result<QString> Annuler(const common::DrawFile& file, TableauState& state);

}  // namespace tableau
