#include "common/replace_through_temporary.h"

#include "platform/file_lock.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QUuid>

#include <utility>

namespace common {

namespace {

constexpr int kTemporaryIdLength = 12;
const QString kJournalSuffix = QStringLiteral("-journal");

// A name no other writer picks: PCs sharing the folder may replace the same
// file at the same moment.
QString freshSibling(const QString& target)
{
    const QFileInfo info(target);
    for (;;) {
        const QString candidate = info.dir().filePath(QStringLiteral(".%1.%2.tmp").arg(
            info.fileName(), QUuid::createUuid().toString(QUuid::Id128).left(kTemporaryIdLength)));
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


int removeKilledTemporaries(const QString& target)
{
    const QFileInfo info(target);
    const QDir folder = info.dir();
    const QRegularExpression ours(QStringLiteral("^\\.%1\\.[0-9a-f]{%2}\\.tmp(%3)?$")
                                      .arg(QRegularExpression::escape(info.fileName()))
                                      .arg(kTemporaryIdLength)
                                      .arg(kJournalSuffix),
                                  QRegularExpression::CaseInsensitiveOption);
    QStringList left;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (ours.match(name).hasMatch())
            left.append(name);
    }
    int removed = 0;
    // The new files first: a journal goes only once its file is gone.
    for (const QString& name : std::as_const(left)) {
        if (name.endsWith(kJournalSuffix, Qt::CaseInsensitive))
            continue;
        if (platform::removeFile(folder.filePath(name)))
            ++removed;
    }
    for (const QString& name : std::as_const(left)) {
        if (!name.endsWith(kJournalSuffix, Qt::CaseInsensitive))
            continue;
        if (QFileInfo::exists(folder.filePath(name.chopped(kJournalSuffix.size()))))
            continue;
        if (QFile::remove(folder.filePath(name)))
            ++removed;
    }
    return removed;
}

}  // namespace common
