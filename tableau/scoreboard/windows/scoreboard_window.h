#pragma once
// The full-screen scoreboard of one fight: black board, clock digits, score
// and penalty cells with their bars, names, codes, flags, banner and the
// operator's small links. Both names stay in sight the whole fight: large
// across the board before it starts, over the codes once the cells show. It shows what its Scoreboard holds and passes it
// every key and click; laid out from the reference board of 12105 x 8955
// twips scaled to the main window's size.
//
// Keys are seen by the board before its controls, but for the time box:
// opened, it takes the focus and every key that types a character (Shift
// included), the board keeping its Ctrl and Alt commands and Space; a time
// it cannot read is refused with a message and the box stays open.
// One UI thread.

#include "tableau/scoreboard/scoreboard.h"

#include <QDialog>
#include <QHash>
#include <QRect>

#include <array>

class QLabel;
class QLineEdit;
class QWidget;

namespace tableau {

class ClickLabel;
class HoldDownWindow;

class ScoreboardWindow : public QDialog {
    Q_OBJECT

public:
    // size: the main window's outer size, in pixels.
    ScoreboardWindow(Scoreboard& board, QSize size, QWidget* parent = nullptr);
    ~ScoreboardWindow() override;

    Scoreboard& board() { return board_; }

    // Controls by their names, for tests.
    ClickLabel* Label4(int i) const { return label4_.at(std::size_t(i)); }
    ClickLabel* Label8(int i) const { return label8_.at(std::size_t(i)); }
    ClickLabel* Label5(int i) const { return label5_.at(std::size_t(i)); }
    ClickLabel* Label16() const { return label16_; }
    ClickLabel* Digit(int i) const { return digits_.at(std::size_t(i)); }
    QWidget* Shape2(int i) const { return bars_.at(std::size_t(i)); }
    ClickLabel* Label11() const { return label11_; }
    ClickLabel* Label12() const { return label12_; }
    ClickLabel* Label18() const { return label18_; }
    ClickLabel* Label7(int i) const { return label7_.at(std::size_t(i)); }
    ClickLabel* Label15(int i) const { return label15_.at(std::size_t(i)); }
    QLineEdit* Text1() const { return text1_; }
    // The mark of messages to the mat's computers that did not go.
    QLabel* sendMark() const { return sendMark_; }
    HoldDownWindow* holdDownWindow() const { return holdDownWindow_; }

    // Applies the board's state to the controls.
    void refresh();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ClickLabel* makeLabel(const QString& name);
    // Places every control; in the scoring view the names stand over the
    // codes, left of the cells.
    void layOut(QSize size, bool scoring);
    void handleKey(QKeyEvent* event);
    void runHoldDown();
    // Every label's text shown whole in its room: its font lowered from the
    // layout's size as far as it must be; labels sized to their text take
    // that size, within their room. Both names share one size.
    void fitTexts();
    static double fittingPoints(const QLabel& label, double points, const QSize& room);

    Scoreboard& board_;
    double twipsPerPixel_ = 15;
    bool scoringLaidOut_ = false;
    std::array<ClickLabel*, 3> digits_{};
    std::array<QWidget*, 2> dots_{};
    std::array<ClickLabel*, 8> label4_{};
    std::array<ClickLabel*, 4> label10_{};
    std::array<ClickLabel*, 2> label8_{};
    std::array<QWidget*, 8> bars_{};
    std::array<ClickLabel*, 4> label5_{};
    std::array<ClickLabel*, 2> image1_{};
    std::array<ClickLabel*, 2> label7_{};
    std::array<ClickLabel*, 2> label15_{};
    std::array<ClickLabel*, 4> label9_{};
    std::array<ClickLabel*, 4> label13_{};
    ClickLabel* label16_ = nullptr;
    ClickLabel* label11_ = nullptr;
    ClickLabel* label12_ = nullptr;
    ClickLabel* label18_ = nullptr;
    QLabel* sendMark_ = nullptr;
    QLineEdit* text1_ = nullptr;
    HoldDownWindow* holdDownWindow_ = nullptr;
    // Where each label's text may stand, in pixels, and its layout's size;
    // the text and size it was last fitted for.
    struct TextRoom {
        QRect room;
        double points = 0;
        bool sizedToText = false;
        bool rightAligned = false;
        QString fittedText;
        double fittedFor = -1;
    };
    QHash<QLabel*, TextRoom> rooms_;
    // A label sized to its text: as large as its text in its font, within
    // its room, from the room's left (or right) edge.
    static void placeSizedToText(QLabel& label, const TextRoom& room);
};

// The key and character codes a Qt key event stands for on the board: the
// upper-case letter's code, F11 122, F12 123; and the typed character
// (Ctrl+letter gives 1..26), or 0 when none is typed.
int boardKeyCode(const QKeyEvent& event);
int boardCharacter(const QKeyEvent& event);
KeyModifiers boardModifiers(const QKeyEvent& event);

}  // namespace tableau
