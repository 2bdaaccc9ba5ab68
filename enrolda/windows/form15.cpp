#include "enrolda/windows/form15.h"

#include "enrolda/windows/saisie.h"

#include <QEvent>
#include <QTimer>

namespace enrolda {

Form15::Form15(EnroldaState& state, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state)
{
    setObjectName(QStringLiteral("Form15"));
    setWindowTitle(QStringLiteral("Enrolda"));
    setAutoFillBackground(true);
}

Form15::~Form15() = default;

void Form15::Form_Activate()
{
    if (state_.gPremierAffichage)
        return;
    saisie_ = std::make_unique<saisie>(state_);
    connect(saisie_.get(), &saisie::programEnded, this, &Form15::programEnded);
    saisie_->show();
}

bool Form15::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(event);
}

void Form15::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Without a window manager the backdrop may never be activated; its first
    // showing stands for the first activation then.
    QTimer::singleShot(0, this, &Form15::Form_Activate);
}

}  // namespace enrolda
