#pragma once
// The slot area of a bracket screen: the control array Label1(0..63), 4
// columns of 16 labels laid out on a design of 9870 x 6120 twips and scaled
// with the widget, optionally over four coloured column bands (the first
// screen) or over a drawing kept as an image (the second screen's bracket
// lines).
//
// The names can slide into place one by one (label 0 first, then the others
// in a random order): the moves run on a QTimer, so the window answers its
// buttons meanwhile, and closing the window stops them. With the animation
// off the filled labels appear at once. Empty slots never become visible.
//
// Owns its labels, timer and image. One UI thread.

#include "enrolda/draw/bracket_screen_slots.h"

#include <QImage>
#include <QList>
#include <QTimer>
#include <QWidget>

#include <array>

class QLabel;

namespace platform {
class RandomSource;
}

namespace enrolda {

class BracketBoard : public QWidget {
    Q_OBJECT
public:
    enum class Background { Bands, Plain };

    // Design size of the slot area in twips.
    static constexpr int kDesignWidth = 9870;
    static constexpr int kDesignHeight = 6120;

    explicit BracketBoard(Background background, QWidget* parent = nullptr);

    // Texts and colours of the 64 labels; every label hidden until shown.
    void setSlots(const BracketScreenSlots& slots);
    // A drawing behind the labels, stretched over the whole area.
    void setDrawing(const QImage& drawing);

    QLabel* Label1(int k) const { return labels_.at(k); }

    // Shows the filled labels: at once, or sliding in with `random` choosing
    // their order when `animate`. The random source must outlive the moves.
    void present(bool animate, platform::RandomSource& random);
    bool isAnimating() const { return timer_.isActive(); }
    // Puts every filled label in its place now.
    void finishAnimation();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QRect designRect(int k) const;
    void layoutLabels();
    void step();

    Background background_;
    BracketScreenSlots slots_;
    QImage drawing_;
    std::array<QLabel*, BracketScreenSlots::kLabels> labels_{};
    std::array<bool, BracketScreenSlots::kLabels> placed_{};
    QList<int> order_;
    int current_ = 0;
    int frame_ = 0;
    QTimer timer_;
};

}  // namespace enrolda
