#pragma once
// The state of the pool result dialog (a final or bronze bout
// of two pools decided without the fight clock): the five counters of each
// side (ippon, waza-ari, yuko, koka, penalty code), the two score texts
// built from them, and the steps of the counter buttons.
//
// The winner side is the fighter clicked in the final block. A penalty step
// credits the opposite side: level 1 a koka, 2 a yuko, 3 a waza-ari, 4 an
// ippon, each step taking back the previous credit. Counts stay within 0 to
// 9, so a score text keeps its five characters. A counter typed into gives
// its side's score text at once, so that Validation stores what was typed; a
// typed count that is not a digit from 0 to 9 is refused there.
//
// Plain value; the dialog owns one per opening. Any thread.

#include <QString>

#include <array>

namespace tableau {

class PoolResultModel {
public:
    static constexpr int kCounters = 5;  // ippon, waza-ari, yuko, koka, penalty code

    // Form_Load: counters "0" and one blank, texts "0000 ".
    PoolResultModel();

    // Label1_MouseDown: label 0 to 4 steps the winner side's counter, 5 to 9
    // the other side's; leftButton false steps back. Rebuilds both texts.
    void Label1_MouseDown(int index, bool leftButton);

    // A counter typed by the operator; its side's text follows at once.
    void setCounter(bool winnerSide, int counter, const QString& text);
    // The first count (0..3) of a side typed into that is no digit from 0 to
    // 9; -1 when there is none.
    int refusedCount(bool winnerSide) const;
    // The score texts as typed; they stand until the next button.
    void setTexte1(const QString& text) { texte1_ = text; }
    void setTexte2(const QString& text) { texte2_ = text; }

    const QString& counter(bool winnerSide, int index) const
    {
        return (winnerSide ? text2_ : text5_)[std::size_t(index)];
    }
    const QString& Texte1() const { return texte1_; }  // the winner side's score
    const QString& Texte2() const { return texte2_; }

private:
    using Counters = std::array<QString, kCounters>;
    static void step(QString& counter, int delta);
    static void stepPenalty(QString& own, Counters& opposite, bool leftButton);
    void rebuild();

    Counters text2_;  // Text2(0..4), winner side
    Counters text5_;  // Text5(0..4)
    std::array<bool, kCounters> typed2_{};  // counters typed into, winner side
    std::array<bool, kCounters> typed5_{};
    QString texte1_;
    QString texte2_;
};

}  // namespace tableau
