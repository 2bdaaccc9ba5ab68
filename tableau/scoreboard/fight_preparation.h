#pragma once
// Prepare_Combat_Chrono: the bracket label the operator clicked turned into
// the fight the scoreboard runs: its round, the records of both competitors
// and of the node that receives the winner, the label that will show the
// winner, the names and codes. Nothing is written; the board starts from no
// score whatever the node holds.
//
// One UI thread.

#include "common/draw_file.h"
#include "platform/result.h"
#include "tableau/frame/tableau_state.h"

#include <QString>

namespace tableau {

// Where the fight lies in the draw file, from the clicked label.
struct FightPosition {
    int index = 0;        // label of the upper competitor (the clicked index normalised)
    int recEtiquette = 0; // R: the first (upper, coloured) competitor's record
    int tour = 0;         // L: round 1 to 6
    int recCombat = 0;    // N: the node that receives the winner
    int recAdversaire = 0;  // O: the second (white) competitor's record
    int etiquetteCombat = 0;  // label that shows N
    bool operator==(const FightPosition&) const = default;
};

// Steps 1 to 5 over the bracket window's position. Precondition: index 0..14,
// not 7.
FightPosition fightPosition(int indexEtiquette, int baseFeuille, int decalageVertical, int vueDerniersTours);

struct PreparedFight {
    FightPosition position;
    QString nom1, nom2;    // 20 characters, blanks kept
    QString code1, code2;  // 3 characters
    QString grade;         // the first competitor's grade, 2 characters
};

// Reads both competitors' records. Errors name the file and the record.
platform::Result<PreparedFight> prepareFight(const common::DrawFile& file, const BracketView& view);

// Sets the fight's module state (gIndexEtiquette, gRecEtiquette, gRec1,
// gRec2, gRecCombat, gRecVainqueur, gRecAdversaire, gEtiquetteCombat, gNom1,
// gNom2, gCode1, gCode2, gGradeResultat, gTourTableau).
void applyPreparedFight(const PreparedFight& fight, TableauState& state);

// A draw-record text as its fixed field holds it: padded with blanks, cut at
// the width.
QString fixedField(const QString& text, int width);

}  // namespace tableau
