#include "enrolda/windows/backdrop_window.h"

#include "enrolda/windows/entry_window.h"
#include "platform/ui/window_placement.h"

#include <QEvent>
#include <QTimer>

namespace enrolda {

BackdropWindow::BackdropWindow(EnroldaState& state, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state)
{
    setObjectName(QStringLiteral("BackdropWindow"));
    setWindowTitle(QStringLiteral("Enrolda"));
    setAutoFillBackground(true);
}

BackdropWindow::~BackdropWindow() = default;

void BackdropWindow::Form_Activate()
{
    if (state_.gPremierAffichage)
        return;
    entryWindow_ = std::make_unique<EntryWindow>(state_);
    connect(entryWindow_.get(), &EntryWindow::programEnded, this, &BackdropWindow::programEnded);
    platform::placeOnScreen(*entryWindow_);
    entryWindow_->show();
    // Once the main window stands, so that the choice opens over it.
    QTimer::singleShot(0, entryWindow_.get(), &EntryWindow::askLanguageAtFirstStart);
}

bool BackdropWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(event);
}

void BackdropWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Without a window manager the backdrop may never be activated; its first
    // showing stands for the first activation then.
    QTimer::singleShot(0, this, &BackdropWindow::Form_Activate);
}

}  // namespace enrolda
