#pragma once
// The drive list and folder list of the main window (DRIVE1 and Dir1): the
// competition folder is the folder shown. A double click (or Enter) on a
// subfolder enters it, on ".." goes up; the drive list (on this system, the
// roots of the file systems) moves to a drive, and a drive that cannot be
// read leaves the folder as it was.
//
// Reads the folders synchronously on the UI thread when the folder changes;
// holds no file open. Owned by its parent widget.
//
// The main window shows the drive list above the folders; the side windows
// show it below them.

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;

namespace enrolda {

class FolderList : public QWidget {
    Q_OBJECT
public:
    enum class DriveList { Above, Below };

    explicit FolderList(QWidget* parent = nullptr, DriveList drives = DriveList::Above);

    // The folder shown, absolute, with "/" separators and no final one
    // except for a root.
    const QString& folder() const { return folder_; }
    // Shows `folder`; a folder that cannot be read is refused (false).
    bool setFolder(const QString& folder);

Q_SIGNALS:
    // Another folder is shown (the file lists beside it follow).
    void folderChanged(const QString& folder);

private:
    void enter(QListWidgetItem* item);
    void chooseDrive(int index);

    QComboBox* drives_;
    QLabel* path_;
    QListWidget* list_;
    QString folder_;
};

}  // namespace enrolda
