#include "common/replace_through_temporary.h"

#include "platform/file_lock.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

namespace common {

namespace {

// A name no other writer picks: PCs sharing the folder may replace the same
// file at the same moment.
QString freshSibling(const QString& target)
{
    const QFileInfo info(target);
    for (;;) {
        const QString candidate = info.dir().filePath(
            QStringLiteral(".%1.%2.tmp").arg(info.fileName(), QUuid::createUuid().toString(QUuid::Id128).left(12)));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

}  // namespace

platform::Status replaceThroughTemporary(const QString& target,
                                         const std::function<platform::Status(const QString&)>& write)
{
    // Refuse early, before writing anything, when a mat holds the file; the
    // replace below checks again under its exclusive lock.
    if (platform::Status free = platform::checkNotInUse(target); !free.ok())
        return free;
    if (platform::Status writable = platform::checkWritable(target); !writable)
        return writable;

    const QString temporary = freshSibling(target);
    platform::Status status = write(temporary);
    if (status.ok())
        status = platform::replaceFile(target, temporary);
    if (!status.ok() && QFileInfo::exists(temporary))
        (void)platform::removeFile(temporary);
    return status;
}

}  // namespace common
