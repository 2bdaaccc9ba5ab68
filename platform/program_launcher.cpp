/*
 * Starts other programs through QProcess: start() launches one detached and returns at once,
 * findProgram() looks a name up on the search path, and run() starts a process it owns, waits up
 * to kWaitMs and reports either its exit code and error output or that it is still running.
 */
#include "platform/program_launcher.h"

#include "platform/platform_texts.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

Status DetachedProgramLauncher::start(const QString& program, const QStringList& arguments)
{
    if (QProcess::startDetached(program, arguments))
        return {};
    return makeError(ErrorKind::Io, wording(texts::kProgramNotStarted).arg(program));
}

std::optional<QString> DetachedProgramLauncher::findProgram(const QString& name) const
{
    const QString found = QStandardPaths::findExecutable(name);
    // findExecutable gives an empty string when nothing is found.
    if (found.isEmpty())
        return std::nullopt;
    return found;
}

Result<LaunchOutcome> DetachedProgramLauncher::run(const QString& program, const QStringList& arguments)
{
    // On the heap: a program still running after the wait must outlive this
    // call, and a QProcess destroyed while its program runs would kill it.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(program);
    process->setArguments(arguments);
    process->start();
    if (!process->waitForStarted()) {
        const QString why = process->errorString();
        // The program never started, so deleting its QProcess ends nothing.
        delete process;
        return makeError(ErrorKind::Io, wording(texts::kProgramCannotStart).arg(program, why));
    }
    if (!process->waitForFinished(kWaitMs)) {
        // Not deleted here: the QProcess deletes itself once the program ends, and until then the
        // application object is its parent.
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        LaunchOutcome outcome;
        outcome.stillRunning = true;
        return outcome;
    }
    LaunchOutcome outcome;
    // A crash gives -1, since exitCode() means nothing after one.
    outcome.exitCode = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    outcome.errorOutput = QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
    delete process;
    return outcome;
}

}  // namespace platform
