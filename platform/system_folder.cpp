/*
 * Both functions give a folder ending with "/". A non-empty environment variable wins; otherwise
 * the folder is resolved from the program's folder.
 */
#include "platform/system_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {

QString defaultSystemFolder()
{
    const QString fromEnvironment = qEnvironmentVariable(kSystemFolderVariable);
    // An empty variable counts as unset.
    if (fromEnvironment.isEmpty())
        return shippedSystemFolder();
    // Only a missing final separator is added; the path is not cleaned.
    return fromEnvironment.endsWith(QLatin1Char('/')) ? fromEnvironment : fromEnvironment + QLatin1Char('/');
}

QString shippedSystemFolder()
{
    // A clean path ends with no separator, the root's aside.
    const QString folder =
        QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../data/system")));
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

}  // namespace platform
