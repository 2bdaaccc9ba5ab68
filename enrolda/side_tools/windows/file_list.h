#pragma once
// The file list of the side windows (File1): the files of one folder whose
// names match a Windows file-list pattern ("MS??????.DBF", "*.DAT"), sorted
// without regard to case. A click on a name chooses it.
//
// Reads the folder when it is set or refreshed; holds no file open. Owned
// by its parent widget. One UI thread.

#include <QListWidget>

class QLabel;
#include <QString>

namespace enrolda {

class EnroldaTexts;
class FolderList;

class FileList : public QListWidget {
    Q_OBJECT
public:
    FileList(QString pattern, QWidget* parent = nullptr);

    const QString& pattern() const { return pattern_; }

    // A label that tells the operator which file names the list shows: its
    // pattern and what a "?" stands for, in the language of `texts`.
    QLabel* patternLabel(EnroldaTexts& texts, QWidget* parent) const;
    const QString& folder() const { return folder_; }

    // Shows the files of the folder that `folders` shows, following it from
    // `startFolder` on (from the folder list's own folder when that one
    // cannot be read).
    void follow(FolderList& folders, const QString& startFolder);

    // Shows the matching files of `folder`; none are chosen.
    void setFolder(const QString& folder);
    // Reads the folder again, keeping the chosen name when it is still there.
    void refresh();

    // The chosen file's name, empty when none is chosen.
    QString chosen() const;
    // Chooses `name` when the list shows it; returns whether it does.
    bool choose(const QString& name);

Q_SIGNALS:
    // A file was chosen.
    void fileChosen(const QString& name);

private:
    QString pattern_;
    QString folder_;
};

}  // namespace enrolda
