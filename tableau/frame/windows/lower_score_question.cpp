/*
 * Compares the two scores with Score_Combat::boutWinner and asks a yes/no question only when the
 * second, the loser's, comes out ahead. Every other outcome returns true without asking.
 */
#include "tableau/frame/windows/lower_score_question.h"

#include "common/score_combat.h"
#include "platform/ui/dialogs.h"
#include "tableau/frame/tableau_texts.h"

namespace tableau {

namespace {

// Form key and text numbers; the French literals stand in when no translation exists.
constexpr char kForme[] = "tabl_result";
constexpr int kTexteScorePlusFaible = 8220;
constexpr int kTexteSonAdversaire = 8221;

}  // namespace

bool lowerScoreConfirmed(QWidget* dialog, const TableauState& state, const QString& winner, const QString& opponent,
                         const QString& winnerScore, const QString& loserScore)
{
    using common::Score_Combat;
    if (Score_Combat::boutWinner(Score_Combat::fromField(winnerScore), Score_Combat::fromField(loserScore))
        != common::BoutWinner::Second)
        return true;
    TableauTexts texts(state);
    // A blank or whitespace-only opponent is named by the translated "son adversaire".
    const QString other = opponent.trimmed().isEmpty()
                              ? texts.text(kForme, kTexteSonAdversaire, QStringLiteral("son adversaire"))
                              : opponent.trimmed();
    // %1 to %4 take the trimmed winner, opponent, winner's score and loser's score, in that order.
    const QString question =
        texts.text(kForme, kTexteScorePlusFaible,
                   QStringLiteral("%1 gagne avec un score plus faible que %2 (%3 contre %4) : confirmer ?"))
            .arg(winner.trimmed(), other, winnerScore.trimmed(), loserScore.trimmed());
    // Only a Yes confirms; any other answer returns false.
    return platform::Dialogs::message(dialog, question, platform::MessageButtons::YesNo, platform::MessageIcon::Question)
           == platform::MessageAnswer::Yes;
}

}  // namespace tableau
