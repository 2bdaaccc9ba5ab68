/*
 * Holds the pool result dialog's counters for the two sides and rebuilds each side's score text
 * from them. The winner side is text2_ with texte1_, and the other side is text5_ with texte2_. A
 * button click first settles both sides' counts. It then steps one counter, or the penalty code,
 * which moves credits on the opposite side, and concatenates the five counters of each side again.
 * A typed counter instead rebuilds only its own side's text, through joinTyped, and marks that
 * counter as typed so that refusedCount can check it.
 */
#include "tableau/pools/pool_result_model.h"

#include "common/score_combat.h"
#include "platform/vb_conversions.h"

#include <algorithm>

namespace tableau {

namespace {

enum Counter { Ippon = 0, WazaAri = 1, Yuko = 2, Koka = 3, Penalty = 4 };

}  // namespace

PoolResultModel::PoolResultModel()
{
    for (Counters* side : {&text2_, &text5_}) {
        for (int k = 0; k < Penalty; ++k)
            (*side)[std::size_t(k)] = QStringLiteral("0");
        (*side)[Penalty] = QStringLiteral(" ");
    }
    // Four zero counts and the blank penalty code, the same text rebuild() gives for the counters
    // set above.
    texte1_ = QStringLiteral("0000 ");
    texte2_ = QStringLiteral("0000 ");
}

void PoolResultModel::step(QString& counter, int delta)
{
    // A counter past the score's range steps from its nearer end.
    const int kMax = common::Score_Combat::kMaxCount;
    // A text that is not a count within 0 to kMaxCount starts from 0 when it reads negative and
    // from kMaxCount otherwise, so "-3" stepped by +1 becomes "1".
    const int value = platform::vb::ValInRange(counter, 0, kMax).value_or(platform::vb::Val(counter) < 0 ? 0 : kMax) + delta;
    // The clamp keeps a click at either end from leaving the range, so stepping "0" by -1 stays
    // "0".
    counter = QString::number(std::clamp(value, 0, common::Score_Combat::kMaxCount));
}

void PoolResultModel::stepPenalty(QString& own, Counters& opposite, bool leftButton)
{
    struct Step {
        const char* from;
        const char* to;
        int credit;    // opposite counter raised by one, -1 none
        int takeBack;  // opposite counter lowered by one, -1 none
    };
    // Each forward level credits the opposite side the next larger counter and takes back the
    // credit of the level before, so "2" to "3" gives a waza-ari and removes the yuko.
    static constexpr std::array<Step, 6> kForward = {{{" ", "1", Koka, -1},
                                                      {"1", "2", Yuko, Koka},
                                                      {"2", "3", WazaAri, Yuko},
                                                      {"3", "4", Ippon, WazaAri},
                                                      {"4", "H", -1, -1},
                                                      {"H", "A", -1, -1}}};
    // Stepping back reverses one forward step, so "3" to "2" credits a yuko and takes back a
    // waza-ari; "1" goes to an empty code.
    static constexpr std::array<Step, 5> kBack = {{{"1", "", -1, Koka},
                                                   {"2", "1", Koka, Yuko},
                                                   {"3", "2", Yuko, WazaAri},
                                                   {"4", "3", WazaAri, Ippon},
                                                   {"H", "4", -1, -1}}};
    // An empty code counts as the blank, so it can step forward to "1".
    const QString code = own.isEmpty() ? QStringLiteral(" ") : own;
    auto apply = [&](const auto& steps) {
        for (const Step& s : steps) {
            // A code that has no row in the table, such as "A" going forward or the blank going
            // back, changes nothing on either side.
            if (code != QLatin1String(s.from))
                continue;
            own = QString::fromLatin1(s.to);
            if (s.credit >= 0)
                step(opposite[std::size_t(s.credit)], 1);
            if (s.takeBack >= 0)
                step(opposite[std::size_t(s.takeBack)], -1);
            return;
        }
    };
    if (leftButton)
        apply(kForward);
    else
        apply(kBack);
}

void PoolResultModel::Label1_MouseDown(int index, bool leftButton)
{
    // Labels 0 to 4 step the winner side and labels 5 to 9 step the other side; any other index is
    // ignored.
    if (index < 0 || index >= 2 * kCounters)
        return;
    // A count typed with blanks around it steps from its value and keeps
    // its own place in the score.
    text2_ = common::Score_Combat::settledCounts(text2_);
    text5_ = common::Score_Combat::settledCounts(text5_);
    // For example, index 7 gives the other side and k = 2, its yuko.
    const bool winnerSide = index < kCounters;
    Counters& own = winnerSide ? text2_ : text5_;
    Counters& opposite = winnerSide ? text5_ : text2_;
    const int k = index % kCounters;
    if (k == Penalty)
        stepPenalty(own[Penalty], opposite, leftButton);
    else
        step(own[std::size_t(k)], leftButton ? 1 : -1);
    // Both texts are concatenated again, which replaces any text set through setTexte1 or
    // setTexte2.
    rebuild();
}

void PoolResultModel::setCounter(bool winnerSide, int counter, const QString& text)
{
    if (counter < 0 || counter >= kCounters)
        return;
    Counters& side = winnerSide ? text2_ : text5_;
    side[std::size_t(counter)] = text;
    (winnerSide ? typed2_ : typed5_)[std::size_t(counter)] = true;
    (winnerSide ? texte1_ : texte2_) = common::Score_Combat::joinTyped(side);
}

int PoolResultModel::refusedCount(bool winnerSide) const
{
    return common::Score_Combat::refusedTypedCount(winnerSide ? text2_ : text5_, winnerSide ? typed2_ : typed5_);
}

void PoolResultModel::rebuild()
{
    // Plain concatenation of the five counters, for example "0","1","0","2","3" gives "01023".
    texte1_ = text2_[0] + text2_[1] + text2_[2] + text2_[3] + text2_[4];
    texte2_ = text5_[0] + text5_[1] + text5_[2] + text5_[3] + text5_[4];
}

}  // namespace tableau
