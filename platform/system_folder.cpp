#include "platform/system_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {

QString defaultSystemFolder()
{
    const QString fromEnvironment = qEnvironmentVariable(kSystemFolderVariable);
    const QString folder =
        fromEnvironment.isEmpty()
            ? QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../data/system")))
            : fromEnvironment;
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

}  // namespace platform
