#pragma once
// The import of a licence export into the licence base: the operator picks
// an export ("*.DAT"), may tick the box that empties the base first, and
// presses the import button. The export is checked first; the import then
// runs on this thread (LicenceImport) with its progress in the bar, the
// window staying responsive, and "Annuler" beside the bar stops it with the
// base unchanged. The end says how many licences were added, updated,
// skipped by the club code and malformed, names every line skipped with its
// number and why, and the window closes.
//
// The main window's connection to the base is let go for the import and the
// base reopened after it, on failure too, through the two callbacks.
//
// Owns its controls; the caller shows it modally through
// platform::Dialogs::exec. One UI thread.

#include "enrolda/side_tools/licence_import.h"

#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;
class QPushButton;

namespace enrolda {

class EnroldaTexts;
class FileList;
class FolderList;
class ProgressBox;

class LicenceImportDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr char kFormKey[] = "FORM14";

    struct Context {
        QString baseFolder;   // the folder of fichcbt.mdb
        QString startFolder;  // where the folder list starts
    };
    struct BaseHandover {
        std::function<void()> letGo;   // the main window closes its connection
        std::function<void()> reopen;  // and opens the base again
    };

    LicenceImportDialog(const Context& context, EnroldaTexts& texts, BaseHandover handover,
                        QWidget* parent = nullptr);

    void Command1_Click();
    // "Annuler": stops a running import.
    void Command2_Click();
    bool running() const { return running_; }

    QCheckBox* Check1 = nullptr;
    FolderList* Dir1 = nullptr;
    FileList* File1 = nullptr;
    QPushButton* Command1 = nullptr;
    ProgressBox* PicStatus = nullptr;
    QPushButton* Command2 = nullptr;

    // Lines between two looks at the window's events during an import.
    static constexpr int kLignesEntreEvenements = 64;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QString text(int number, const char* design) const;
    // Why a line was skipped, in the summary's words.
    QString why(const LicenceImport::SkippedLine& skipped) const;
    void setRunning(bool running);
    void tell(const QString& message, bool warning);
    // The start of a message saying why the base is unchanged.
    QString unchanged() const;

    Context context_;
    EnroldaTexts& texts_;
    BaseHandover handover_;
    bool running_ = false;
    bool cancelled_ = false;
};

}  // namespace enrolda
