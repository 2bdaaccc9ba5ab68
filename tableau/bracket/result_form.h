#pragma once
// What the result dialog holds, without the window: the winner's
// identity, the two score texts with their five counter boxes per side, the
// technique, and the rules of its counters and of Validation.
//
// Counters stay within 0 to 9: a count of 10 or -1 would push the penalty
// code out of the score's fifth place. A box typed into gives its side's
// score text at once, so that what the operator typed is what Validation
// stores; a typed count that is not a digit from 0 to 9 is refused there.
//
// Plain value; copyable; one UI thread.

#include "common/enreg_tirage.h"

#include <QString>

#include <array>
#include <optional>

namespace tableau {

struct ResultForm {
    static constexpr int kBoxes = 5;
    static constexpr int kPenaltyBox = 4;
    static constexpr int kLabels = 10;  // Label1(0..4) winner's I W Y K P, Label1(5..9) loser's

    // Identity of the winner: shown in the dialog, never edited there (a
    // slip would give him another club on every printout and medal list).
    QString nom;    // Etiquette1, 20 characters
    QString club;   // Text1
    QString ligue;  // Text3
    QString code;   // Text4
    QString grade;  // gGradeResultat

    // The other competitor of the fight, shown beside the winner (read
    // only; nothing when the caller does not know him).
    QString adversaire;      // Nom, 20 characters
    QString clubAdversaire;  // Club

    QString texte1 = QStringLiteral("0000 ");  // winner's score
    QString texte2 = QStringLiteral("0000 ");  // loser's score
    QString texte3;                            // technique
    std::array<QString, kBoxes> text2;  // winner's counter boxes
    std::array<QString, kBoxes> text5;  // loser's counter boxes
    // The count boxes (I, W, Y, K) the operator typed into.
    std::array<bool, kBoxes> typed2{};
    std::array<bool, kBoxes> typed5{};

    // The form for an entry: the clicked record's identity, the winner node's
    // stored texts (a blank score becomes "0000 "; the two scores swapped
    // when the node names another winner, so that each stands by its own
    // fighter), the boxes from them. The
    // name is shown at its full width; club, league, code and technique
    // without the blanks that pad them in the record. `opponent`: the other
    // competitor of the fight, as his record holds him.
    static ResultForm forEntry(const common::Enreg_Tirage& clicked, const common::Enreg_Tirage& winnerNode,
                               const common::Enreg_Tirage& opponent = {});

    // Sets the ten boxes from the two score texts' characters.
    void boxesFromTexts();

    // A press on Label1(k) with the left button (or another).
    void pressLabel(int k, bool leftButton);

    // The operator typed `text` into box k (0..4) of the winner's side or
    // the loser's: that side's score text becomes its five boxes joined.
    void typeBox(bool winnerSide, int k, const QString& text);

    enum class Refusal { None, WinnerCount, LoserCount, WinnerPenalty, LoserPenalty };
    // Validation's tests: the typed counts, then the two fifth characters.
    Refusal check() const;
    // For WinnerCount and LoserCount: the box (0..3) whose typed count is
    // refused; -1 otherwise.
    int refusedBox() const;

    // The fields Validation gives the record: identity, scores, technique in
    // lower case.
    common::Enreg_Tirage validated() const;
};

// Whether c may stand fifth in the winner's / loser's score (a text of four
// characters has none and passes).
bool winnerPenaltyAccepted(const QString& score);
bool loserPenaltyAccepted(const QString& score);

}  // namespace tableau
