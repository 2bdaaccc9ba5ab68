#include "platform/ui/after_first_paint.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace platform {

namespace {

// Watches the window's events until its first paint; owned by the window.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& window, std::function<void()> task)
        : QObject(&window), window_(window), task_(std::move(task))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Paint) {
            window_.removeEventFilter(this);
            // After the paint in hand, so that it reaches the screen first.
            QTimer::singleShot(0, &window_, std::move(task_));
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> task_;
};

}  // namespace

void afterFirstPaint(QWidget& window, std::function<void()> task)
{
    new FirstPaintWatch(window, std::move(task));
}

}  // namespace platform
