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

}  // namespace tableau
