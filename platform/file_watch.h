#pragma once
// Notice that one file changed on disk, written by another program or by
// this one: the file system's own notice where the disk gives one (a local
// disk), none where it does not (many shared disks), so a caller that must
// follow the file keeps its own periodic re-reading beside it. The writes of
// one save, close together, give one notice a moment after the first.
//
// A file replaced by another under the same name (a new draw, a copy) is
// watched again as soon as it is back at the path.
//
// Owned by its QObject parent. One UI thread.

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

namespace platform {

// How often a program that shows a file other PCs write reads it again,
// beside the notices, where the disk gives none (many shared disks).
inline constexpr int kRereadPeriodMs = 2800;

class FileWatch : public QObject {
    Q_OBJECT
public:
    // How long after a first notice the changes are reported together.
    static constexpr int kSettleMs = 50;

    explicit FileWatch(QObject* parent = nullptr);

    // Watches `path` in place of what was watched; an empty path stops.
    void watch(const QString& path);
    const QString& path() const { return path_; }

Q_SIGNALS:
    void changed();

private:
    void noticed();

    QFileSystemWatcher watcher_;
    QTimer settle_;
    QString path_;
};

}  // namespace platform
