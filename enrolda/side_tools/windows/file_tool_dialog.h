#pragma once
// The shape the side tools share that act on one file picked in a folder
// (deleting a file, importing a category file): the folder list on the left,
// the files the tool takes on the right with the line that says which names
// it lists, and the tool's one button under them. The title and the button's
// caption come from the tool's form of the UI texts. The tool itself
// connects the button and works on File1->chosen() in File1->folder().
//
// Owns its controls; shown modally through platform::Dialogs::exec. One UI
// thread.

#include <QDialog>
#include <QString>

class QPushButton;

namespace enrolda {

class EnroldaTexts;
class FileList;
class FolderList;

class FileToolDialog : public QDialog {
    Q_OBJECT
public:
    FolderList* Dir1 = nullptr;
    FileList* File1 = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    struct Caption {
        int number;
        const char* design;
    };
    struct Form {
        const char* key;         // of the UI texts, "FORM13"
        const char* objectName;  // "Form13"
        QString motif;           // the files listed
        Caption title;
        Caption button;
        Qt::Alignment buttonPlace;
    };

    // texts must outlive the window. The file list starts in startFolder.
    FileToolDialog(const Form& form, EnroldaTexts& texts, const QString& startFolder, QWidget* parent);

    // The text `number` of the tool's form; `design` when the row is missing.
    QString text(int number, const char* design) const;

private:
    const char* key_;
    EnroldaTexts& texts_;
};

}  // namespace enrolda
