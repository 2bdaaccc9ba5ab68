/*
 * Deletes one file of a competition folder. It first refuses a missing file and the category file
 * the main window has open. chemin builds the path that efface checks and then removes.
 */
#include "enrolda/side_tools/file_deletion.h"

#include "enrolda/frame/enrolda_messages.h"
#include "platform/file_lock.h"
#include "platform/platform_texts.h"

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
        return platform::makeError(platform::ErrorKind::NotFound, platform::wording(platform::texts::kFileMissing).arg(path));
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // The file exists at this point, so its canonical path is never empty. It cannot match an open
    // path whose canonical form fails to resolve.
    if (!openCategoryPath.isEmpty() && canonical == QFileInfo(openCategoryPath).canonicalFilePath()) {
        return platform::makeError(platform::ErrorKind::Invalid,
                                   platform::wording(messages::kDeleteOpenFile).arg(path));
    }
    return platform::removeFile(path);
}

}  // namespace enrolda
