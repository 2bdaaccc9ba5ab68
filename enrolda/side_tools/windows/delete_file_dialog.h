#pragma once
// The deletion of a file ("Effacer des fichiers"): the operator picks a
// dBASE file with a short name (FileDeletion::kMotif: a category file, an
// export; the window says which names it lists) and presses "Effacer";
// after a yes to a question naming the file
// it is deleted (FileDeletion). The open category file and a file another
// program holds are refused with the reason. The window stays open.
//
// Owns its controls; the caller shows it modally through
// platform::Dialogs::exec. One UI thread.

#include <QDialog>
#include <QString>

class QPushButton;

namespace enrolda {

class EnroldaTexts;
class FileList;
class FolderList;

class DeleteFileDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr char kFormKey[] = "FORM13";

    struct Context {
        QString startFolder;       // where the folder list starts
        QString openCategoryPath;  // empty when no category is open
    };

    DeleteFileDialog(const Context& context, EnroldaTexts& texts, QWidget* parent = nullptr);

    void Command1_Click();

    FolderList* Dir1 = nullptr;
    FileList* File1 = nullptr;
    QPushButton* Command1 = nullptr;

private:
    QString text(int number, const char* design) const;

    Context context_;
    EnroldaTexts& texts_;
};

}  // namespace enrolda
