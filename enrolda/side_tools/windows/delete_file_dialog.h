#pragma once
// The deletion of a file ("Effacer des fichiers"): the operator picks a
// dBASE file with a short name (FileDeletion::kMotif: a category file, an
// export; the window says which names it lists) and presses "Effacer";
// after a yes to a question naming the file
// it is deleted (FileDeletion). The open category file and a file another
// program holds are refused with the reason. The window stays open.
//
// Laid out as every file tool (FileToolDialog). The caller shows it modally
// through platform::Dialogs::exec. One UI thread.

#include "enrolda/side_tools/windows/file_tool_dialog.h"

#include <QString>

namespace enrolda {

class DeleteFileDialog : public FileToolDialog {
    Q_OBJECT
public:
    static constexpr char kFormKey[] = "FORM13";

    struct Context {
        QString startFolder;       // where the folder list starts
        QString openCategoryPath;  // empty when no category is open
    };

    DeleteFileDialog(const Context& context, EnroldaTexts& texts, QWidget* parent = nullptr);

    void Command1_Click();

private:
    Context context_;
};

}  // namespace enrolda
