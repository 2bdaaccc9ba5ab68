#pragma once
// The import of competitors from another category file: the operator picks
// a dBASE file of the open group's sex and age letter in any folder (the
// group's category files and its exports, SelectionExport::motifFichiers;
// the window says which names it lists) and presses "Transfert"; the competitors
// whose names the open category file lacks are added to it (CategoryImport)
// and the main window's grid shows them at once. The window says how many
// were added and how many were there already, or why nothing was imported,
// and stays open for another transfer.
//
// Laid out as every file tool (FileToolDialog). The caller shows it modally
// through platform::Dialogs::exec. One UI thread.

#include "enrolda/side_tools/windows/file_tool_dialog.h"

#include <QString>

#include <functional>

namespace enrolda {

class ImportCategoryDialog : public FileToolDialog {
    Q_OBJECT
public:
    static constexpr char kFormKey[] = "FORM11";

    struct Context {
        QString sexe;          // of the open category
        QString codeAge;       // of the open category
        QString categoryPath;  // the open category file, the target
        QString startFolder;   // where the folder list starts
    };

    // texts: Enrolda's UI texts; they must outlive the window. `transferred`
    // runs after each transfer that added rows.
    ImportCategoryDialog(const Context& context, EnroldaTexts& texts,
                         std::function<void()> transferred, QWidget* parent = nullptr);

    void Command1_Click();

private:
    Context context_;
    std::function<void()> transferred_;
};

}  // namespace enrolda
