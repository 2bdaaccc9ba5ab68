/*
 * Holds the result dialog's values and applies its counter rules. forEntry fills the identity and
 * the two score texts from records, and boxesFromTexts splits each text into five one-character
 * boxes per side. pressLabel and typeBox change a box and then rewrite that side's text from its
 * boxes, so texte1/texte2 and text2/text5 stay in step. check and refusedBox test the typed boxes
 * first and then the fifth characters, and validated copies the result into a record.
 */
#include "tableau/bracket/result_form.h"

#include "common/score_combat.h"

#include <algorithm>

namespace tableau {

namespace {

constexpr int kFifth = common::Score_Combat::kCodePosition;
constexpr int kMaxCount = common::Score_Combat::kMaxCount;

// Positions of the counts among the boxes.
constexpr int kIppon = 0;
constexpr int kWaza = 1;
constexpr int kYuko = 2;
constexpr int kKoka = 3;

// A box that is blank or not a number counts as 0, so " " and "x" both give 0.
int valueOf(const QString& box)
{
    bool ok = false;
    const int v = box.trimmed().toInt(&ok);
    return ok ? v : 0;
}

void add(QString& box, int delta)
{
    // The sum is clamped to 0..kMaxCount, so a box at "0" stepped by -1 stays "0", and a blank box
    // stepped by +1 becomes "1".
    box = QString::number(std::clamp(valueOf(box) + delta, 0, kMaxCount));
}

// One step of the penalty code of `own`, crediting `opponent`'s counts.
void stepPenalty(QString& own, std::array<QString, ResultForm::kBoxes>& opponent, bool left)
{
    // The left button steps the code forward from blank through 1, 2, 3, 4, H to A, and the right
    // button steps it back. Each step between blank and 4 also moves the opponent's credit up or
    // down one rank. For example, "1" to "2" takes back the koka given at "1" and gives a yuko. A
    // code the chain does not name is left as it is.
    const QString p = own.trimmed();
    auto set = [&](const char* code) { own = QString::fromLatin1(code); };
    if (left) {
        if (p.isEmpty()) {
            set("1");
            add(opponent[kKoka], 1);
        } else if (p == QLatin1String("1")) {
            set("2");
            add(opponent[kYuko], 1);
            add(opponent[kKoka], -1);
        } else if (p == QLatin1String("2")) {
            set("3");
            add(opponent[kWaza], 1);
            add(opponent[kYuko], -1);
        } else if (p == QLatin1String("3")) {
            set("4");
            add(opponent[kIppon], 1);
            add(opponent[kWaza], -1);
        } else if (p == QLatin1String("4")) {
            set("H");
        } else if (p == QLatin1String("H")) {
            set("A");
        }
        // This return keeps the backward branch below from running after a forward step.
        return;
    }
    // Going back from "1" clears the code and takes back the koka it gave. A blank or "A" code has
    // no backward step.
    if (p == QLatin1String("1")) {
        own.clear();
        add(opponent[kKoka], -1);
    } else if (p == QLatin1String("2")) {
        set("1");
        add(opponent[kKoka], 1);
        add(opponent[kYuko], -1);
    } else if (p == QLatin1String("3")) {
        set("2");
        add(opponent[kYuko], 1);
        add(opponent[kWaza], -1);
    } else if (p == QLatin1String("4")) {
        set("3");
        add(opponent[kWaza], 1);
        add(opponent[kIppon], -1);
    } else if (p == QLatin1String("H")) {
        set("4");
    }
}

QString joined(const std::array<QString, ResultForm::kBoxes>& boxes)
{
    QString s;
    for (const QString& b : boxes)
        s += b;
    return s;
}

// A score with no character at kFifth passes. Otherwise that single character must appear in
// `accepted`.
bool penaltyAccepted(const QString& score, const QString& accepted)
{
    if (score.size() <= kFifth)
        return true;
    return accepted.contains(score.at(kFifth));
}

QString scoreOrStart(const QString& stored)
{
    // A blank stored score starts at "0000 ". Any other score is padded to kScore1's width, and a
    // longer text is not cut.
    return stored.trimmed().isEmpty() ? QStringLiteral("0000 ")
                                      : stored.leftJustified(common::tirage_format::kScore1.width, QLatin1Char(' '));
}

}  // namespace

bool winnerPenaltyAccepted(const QString& score)
{
    return penaltyAccepted(score, QStringLiteral(" 1234ABFHMW"));
}

bool loserPenaltyAccepted(const QString& score)
{
    // The loser's set is the winner's set plus 'X'.
    return penaltyAccepted(score, QStringLiteral(" 1234ABFHMWX"));
}

ResultForm ResultForm::forEntry(const common::Enreg_Tirage& clicked, const common::Enreg_Tirage& winnerNode,
                                const common::Enreg_Tirage& opponent)
{
    namespace f = common::tirage_format;
    ResultForm form;
    form.nom = clicked.Nom.leftJustified(f::kNom.width, QLatin1Char(' '));
    // The boxes show the stored texts without their padding; the record
    // pads them again on writing.
    form.club = clicked.Club;
    form.ligue = clicked.Ligue;
    form.code = clicked.Code;
    form.grade = clicked.Grade;
    // When the opponent's name is blank, adversaire and clubAdversaire stay empty.
    if (!opponent.Nom.trimmed().isEmpty()) {
        form.adversaire = opponent.Nom.leftJustified(f::kNom.width, QLatin1Char(' '));
        form.clubAdversaire = opponent.Club;
    }
    // The fight as stored, each score in its own fighter's boxes: opened on
    // the stored loser, his boxes show his score and his opponent's the
    // winner's, so that a counter counts on from what he was given.
    const bool clickedLost = !winnerNode.Nom.trimmed().isEmpty()
                             && (winnerNode.Nom.trimmed() != clicked.Nom.trimmed()
                                 || winnerNode.Club.trimmed() != clicked.Club.trimmed());
    // A blank winner name on the node counts as the clicked fighter having won, so the scores keep
    // their stored order.
    form.texte1 = scoreOrStart(clickedLost ? winnerNode.Score2 : winnerNode.Score1);
    form.texte2 = scoreOrStart(clickedLost ? winnerNode.Score1 : winnerNode.Score2);
    form.texte3 = winnerNode.Texte;
    form.boxesFromTexts();
    return form;
}

void ResultForm::boxesFromTexts()
{
    // The boxes now mirror stored text, so no box counts as typed until typeBox is called again.
    typed2 = {};
    typed5 = {};
    for (int k = 0; k < kBoxes; ++k) {
        // mid gives an empty string past the text's end, so a short score leaves its last boxes
        // empty.
        text2[std::size_t(k)] = texte1.mid(k, 1);
        text5[std::size_t(k)] = texte2.mid(k, 1);
    }
}

void ResultForm::pressLabel(int k, bool leftButton)
{
    // A count typed with blanks around it steps from its value and keeps
    // its own place in the score.
    text2 = common::Score_Combat::settledCounts(text2);
    text5 = common::Score_Combat::settledCounts(text5);
    // Labels 0..4 are the winner's boxes and 5..9 the loser's, so box = k - 5 on the loser's side.
    // A label outside both ranges changes no box, but the texts are still settled and rejoined.
    const bool winnerSide = k < kBoxes;
    auto& own = winnerSide ? text2 : text5;
    auto& opponent = winnerSide ? text5 : text2;
    const int box = winnerSide ? k : k - kBoxes;
    if (box == kPenaltyBox)
        stepPenalty(own[kPenaltyBox], opponent, leftButton);
    else if (box >= 0 && box < kPenaltyBox)
        add(own[std::size_t(box)], leftButton ? 1 : -1);
    // Both sides are rejoined by plain concatenation, even though the press changed only one of
    // them.
    texte1 = joined(text2);
    texte2 = joined(text5);
}

void ResultForm::typeBox(bool winnerSide, int k, const QString& text)
{
    // An out-of-range box is ignored, and no flag or text changes.
    if (k < 0 || k >= kBoxes)
        return;
    (winnerSide ? text2 : text5)[std::size_t(k)] = text;
    (winnerSide ? typed2 : typed5)[std::size_t(k)] = true;
    (winnerSide ? texte1 : texte2) = common::Score_Combat::joinTyped(winnerSide ? text2 : text5);
}

int ResultForm::refusedBox() const
{
    // The winner's side is tested first. -1 means neither side has a refused typed count.
    const int winner = common::Score_Combat::refusedTypedCount(text2, typed2);
    return winner >= 0 ? winner : common::Score_Combat::refusedTypedCount(text5, typed5);
}

ResultForm::Refusal ResultForm::check() const
{
    // The counts are tested before the penalties, so a form with both faults reports the count.
    if (common::Score_Combat::refusedTypedCount(text2, typed2) >= 0)
        return Refusal::WinnerCount;
    if (common::Score_Combat::refusedTypedCount(text5, typed5) >= 0)
        return Refusal::LoserCount;
    if (!winnerPenaltyAccepted(texte1))
        return Refusal::WinnerPenalty;
    if (!loserPenaltyAccepted(texte2))
        return Refusal::LoserPenalty;
    return Refusal::None;
}

common::Enreg_Tirage ResultForm::validated() const
{
    common::Enreg_Tirage r;
    r.Nom = nom;
    r.Club = club;
    r.Ligue = ligue;
    r.Code = code;
    r.Grade = grade;
    r.Score1 = texte1;
    r.Score2 = texte2;
    // Only the technique is changed, to lower case. Identity and scores are copied as held.
    r.Texte = texte3.toLower();
    return r;
}

}  // namespace tableau
