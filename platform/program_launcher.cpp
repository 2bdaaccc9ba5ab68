#include "platform/program_launcher.h"

#include <QProcess>

namespace platform {

Status DetachedProgramLauncher::start(const QString& program, const QStringList& arguments)
{
    if (QProcess::startDetached(program, arguments))
        return {};
    return makeError(ErrorKind::Io, QStringLiteral("%1 could not be started").arg(program));
}

}  // namespace platform
