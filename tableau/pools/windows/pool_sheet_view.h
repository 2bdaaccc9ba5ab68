#pragma once
// The pool sheet's own controls inside the main window's frame Cadre2: the
// six rows (rank box Text4(k), IR Label1(6+k), name Label1(k), club
// Label1(12+k), victories Label4(k), points Label4(6+k)), the score cells
// Text3(10 i + j) with the brown diagonal Label2(k), the fight-order frames
// Frame1(0..3) with their labels Label3(10 s + p), and Frame1(4), the black
// frame that covers the fight orders while typed scores are pending; its
// hint line, and each score cell's tooltip, say what a cell takes. A team
// class adds each row's encounters won (EncountersWon(k)) before its bouts
// won and points, under headings; the label of an encounter saved level,
// waiting for its deciding bout, is amber. A note under the grid names the
// places that are level and wait for their deciding contest. A click on a score
// cell the operator cannot type into is reported (cellClicked): in a team
// class it opens the encounter as its fight-order label does.
//
// Shows a PoolSheet (showSheet) and reports the operator's clicks and typing
// through signals; keeps no state of its own. Child of Cadre2; one UI thread.

#include "tableau/pools/pool_sheet.h"

#include <QWidget>

#include <array>
#include <map>

class QFrame;
class QLabel;
class QLineEdit;

namespace tableau {

class ClickLabel;

class PoolSheetView : public QWidget {
    Q_OBJECT
public:
    explicit PoolSheetView(QWidget* parent = nullptr);

    void showSheet(const PoolSheet& sheet);
    // What a score cell takes, in the window's language.
    void setScoreHint(const QString& hint);
    QLabel* scoreHint() const { return scoreHint_; }
    // The headings of the totals a team class shows (encounters won, bouts
    // won, points), each with its whole wording as tooltip.
    void setTotalsHeadings(const QStringList& headings, const QStringList& wordings);
    // The note under the grid on places that are level; hidden when empty.
    void setLevelNote(const QString& note);
    QLabel* levelNote() const { return levelNote_; }
    QLabel* totalsHeading(int index) const { return headings_[std::size_t(index)]; }
    // Encounters won of row k, in a team class.
    QLabel* EncountersWon(int k) const { return encounters_[std::size_t(k)]; }

    QLineEdit* Text3(int index) const { return text3_.at(index); }
    QLineEdit* Text4(int k) const { return text4_[std::size_t(k)]; }
    QLabel* Label1(int index) const { return label1_[std::size_t(index)]; }
    QLabel* Label4(int index) const { return label4_[std::size_t(index)]; }
    QLabel* Label2(int k) const { return label2_[std::size_t(k)]; }
    ClickLabel* Label3(int index) const { return label3_.at(index); }
    QFrame* Frame1(int index) const { return frame1_[std::size_t(index)]; }

Q_SIGNALS:
    void boutClicked(int labelIndex);
    void cellEdited(int i, int j, const QString& text);
    // The operator left cell Text3(10 i + j) (Enter, Tab or a click elsewhere).
    void cellFinished(int i, int j);
    void rankEdited(int row, const QString& text);
    // A click on cell Text3(10 i + j) while it takes no typing.
    void cellClicked(int i, int j);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QLineEdit*, PoolSheet::kRows> text4_{};
    std::array<QLabel*, 3 * PoolSheet::kRows> label1_{};
    std::array<QLabel*, 2 * PoolSheet::kRows> label4_{};
    std::array<QLabel*, PoolSheet::kRows> label2_{};
    std::map<int, QLineEdit*> text3_;
    std::map<int, ClickLabel*> label3_;
    std::array<QFrame*, 5> frame1_{};
    QLabel* scoreHint_ = nullptr;
    std::array<QLabel*, PoolSheet::kRows> encounters_{};
    std::array<QLabel*, 3> headings_{};  // encounters, bouts, points
    QLabel* levelNote_ = nullptr;
};

}  // namespace tableau
