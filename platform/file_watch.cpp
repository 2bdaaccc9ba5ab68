#include "platform/file_watch.h"

#include <QFileInfo>

namespace platform {

FileWatch::FileWatch(QObject* parent) : QObject(parent)
{
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &FileWatch::changed);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &FileWatch::noticed);
}

void FileWatch::watch(const QString& path)
{
    if (!watcher_.files().isEmpty())
        watcher_.removePaths(watcher_.files());
    settle_.stop();
    path_ = path;
    if (!path_.isEmpty() && QFileInfo::exists(path_))
        watcher_.addPath(path_);
}

void FileWatch::noticed()
{
    // A file removed or renamed away is no longer watched: the one now at
    // the path is.
    if (!watcher_.files().contains(path_) && QFileInfo::exists(path_))
        watcher_.addPath(path_);
    if (!settle_.isActive())
        settle_.start();
}

}  // namespace platform
