/*
 * Ties the backdrop's programEnded signal to application quit, so after start() the program runs
 * until the backdrop signals its end.
 */
#include "enrolda/enrolda_program.h"

#include <QCoreApplication>

namespace enrolda {

EnroldaProgram::EnroldaProgram(EnroldaState& state) : backdrop_(state)
{
    QObject::connect(&backdrop_, &BackdropWindow::programEnded, QCoreApplication::instance(),
                     &QCoreApplication::quit);
}

EnroldaProgram::~EnroldaProgram() = default;

void EnroldaProgram::start()
{
    backdrop_.Form_Activate();
}

}  // namespace enrolda
