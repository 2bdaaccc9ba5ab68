#include "enrolda/side_tools/file_deletion.h"

#include "platform/file_lock.h"

#include <QDir>
#include <QFileInfo>

namespace enrolda {

QString FileDeletion::chemin(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(name);
}

platform::Status FileDeletion::efface(const QString& folder, const QString& name, const QString& openCategoryPath)
{
    const QString path = chemin(folder, name);
    if (name.isEmpty() || !QFileInfo(path).isFile())
        return platform::makeError(platform::ErrorKind::NotFound, QStringLiteral("%1 does not exist").arg(path));
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!openCategoryPath.isEmpty() && canonical == QFileInfo(openCategoryPath).canonicalFilePath()) {
        return platform::makeError(platform::ErrorKind::Invalid,
                                   QStringLiteral("%1 is the category file open in this window").arg(path));
    }
    return platform::removeFile(path);
}

}  // namespace enrolda
