#pragma once
// A label that reports mouse presses (with their button), clicks and double
// clicks, as the scoreboard's cells and links, the fight orders, the final
// block and the counter buttons take them (the right button steps a counter back).

#include <QLabel>
#include <QMouseEvent>

namespace tableau {

class ClickLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

Q_SIGNALS:
    void pressed(Qt::MouseButton button);
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        Q_EMIT pressed(event->button());
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            Q_EMIT clicked();
        event->accept();
    }
};

// Gives a counter letter of a result dialog (I, W, Y, K, P) the look of a
// button, with the pointing hand and `tip` saying what a click does: a plain
// letter would not tell the operator that it counts.
inline void showAsCounterButton(QLabel& letter, const QString& tip)
{
    letter.setFrameStyle(QFrame::Panel | QFrame::Raised);
    letter.setLineWidth(2);
    letter.setAutoFillBackground(true);
    QPalette p = letter.palette();
    p.setColor(QPalette::Window, p.color(QPalette::Button));
    p.setColor(QPalette::WindowText, p.color(QPalette::ButtonText));
    letter.setPalette(p);
    letter.setCursor(Qt::PointingHandCursor);
    letter.setToolTip(tip);
}

}  // namespace tableau
