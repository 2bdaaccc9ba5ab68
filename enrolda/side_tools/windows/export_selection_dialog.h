#pragma once
// The export of the selected competitors ("Enregistrer"): the operator picks
// a folder and types a code; the competitors marked "S" in the open category
// file are written into a new file named sex + age letter + code
// (SelectionExport), their list is printed ("ListeCbt.rpt" on the new file,
// by league, under the competition title) and the file goes to the mail
// client as an attachment (platform::MailHandoff), where the operator can
// still change or cancel the message. The window then closes.
//
// The file takes the code's first six characters, and the name it will have
// stands under the code box as the code is typed. A code that cannot name the
// file is refused with the reason; an existing export of that name is
// replaced only after a question naming it. Without a printer the list goes
// to a PDF, and the message to a .eml file unless the mail client took it
// (see platform::MailHandoff), both beside the export; the summary says where
// each went.
//
// Owns its controls and, unless one is given, the program launcher; the
// caller shows it modally through platform::Dialogs::exec. One UI thread.

#include "platform/print/report_registry.h"

#include <QDate>
#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class ProgramLauncher;
}

namespace enrolda {

class EnroldaTexts;
class FileList;
class FolderList;

class ExportSelectionDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr char kFormKey[] = "FORM12";
    // The start of the message that a failed hand-off to the mail client shows.
    static constexpr char kEchecConnexion[] = "Echec de la connexion: ";

    struct Context {
        QString sexe;           // of the open category
        QString codeAge;        // of the open category
        QString nomTable;       // the open category's table name (MSEN)
        QString categoryPath;   // the open category file
        QString startFolder;    // where the folder list starts
        QString title;          // the competition title, the list's title
        QString recipient;      // of the message; empty: the operator fills it in
        QDate today;            // the export file's date
    };

    ExportSelectionDialog(const Context& context, EnroldaTexts& texts, QWidget* parent = nullptr);
    ~ExportSelectionDialog() override;

    // Whether the machine has a printer; PrintDestination::printerAvailable
    // unless replaced (tests never depend on the printers installed).
    void setPrinterCheck(std::function<bool()> check) { printerCheck_ = std::move(check); }
    // The launcher of the mail hand-off; not owned, must outlive the window.
    void setLauncher(platform::ProgramLauncher* launcher) { launcher_ = launcher; }

    void Command1_Click();

    FolderList* Dir1 = nullptr;
    FileList* File1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* NameNote = nullptr;
    QPushButton* Command1 = nullptr;

private:
    // Shows under the box the name the code typed gives the file.
    void showName();
    QString text(int number, const char* design) const;
    void tell(const QString& message, bool warning);

    Context context_;
    EnroldaTexts& texts_;
    platform::ReportRegistry registry_;
    std::function<bool()> printerCheck_;
    std::unique_ptr<platform::ProgramLauncher> systemLauncher_;
    platform::ProgramLauncher* launcher_ = nullptr;
};

}  // namespace enrolda
