#pragma once
// The printed-lists dialog: the operator picks the weigh-in list, the seeds
// list or the participants list of the open category and, for the first and
// the last, a sort, then prints it ("Imprimer") or looks at its pages
// ("Afficher"). The dialog stays open so that several lists can follow one
// another; each list starts from settings of its own.
//
// Printing goes to the printer chosen in the print dialog; on a machine
// without a printer the list is saved as a PDF file in the competition folder
// and the operator is told where. Failures (an unreadable category file, a
// printer that fails) are told through the message seam.
//
// The controls keep the names of the window's design so that callers and
// tests reach them. Owns its controls; the caller shows it modally through
// platform::Dialogs::exec. One UI thread.

#include "enrolda/side_tools/windows/competitor_lists.h"
#include "platform/print/report_registry.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class QAction;
class QGroupBox;
class QListWidget;
class QRadioButton;
class QToolBar;

namespace common {
class Texte_Langue;
}

namespace enrolda {

class PrintedListsDialog : public QDialog {
    Q_OBJECT

public:
    struct Context {
        CompetitorLists::Context lists;
        QString competitionFolder;  // where a PDF goes when there is no printer
        QString categoryName;       // gNomTable, names the PDF
    };

    static constexpr const char* kFormKey = CompetitorLists::kFormeTextes;
    static constexpr char kKeyImprime[] = "key_imprime";
    static constexpr char kKeyView[] = "key_view";
    static constexpr char kKeyOut[] = "key_out";

    // texts: the UI-text lookup in the language in use, or null for the
    // design captions; it must outlive the load.
    PrintedListsDialog(const Context& context, const common::Texte_Langue* texts, QWidget* parent = nullptr);
    ~PrintedListsDialog() override;

    // Whether the machine has a printer; PrintDestination::printerAvailable
    // unless replaced (tests never depend on the printers installed).
    void setPrinterCheck(std::function<bool()> check) { printerCheck_ = std::move(check); }

    // The toolbar command of the button with this key; other keys do nothing.
    void Toolbar1_ButtonClick(const QString& key);

    QAction* button(const QString& key) const;

    QListWidget* List1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    // Option1(0) to Option1(5), by index.
    std::array<QRadioButton*, 6> Option1{};
    QToolBar* Toolbar1 = nullptr;

private:
    void Form_Load(const common::Texte_Langue* texts);
    void List1_Click();
    bool chosen(CompetitorLists::Liste& liste, CompetitorLists::Tri& tri) const;
    QString documentName(CompetitorLists::Liste liste) const;
    void imprime(CompetitorLists::Liste liste, CompetitorLists::Tri tri);
    void affiche(CompetitorLists::Liste liste, CompetitorLists::Tri tri);
    void tell(const QString& text);

    Context context_;
    platform::ReportRegistry registry_;
    std::function<bool()> printerCheck_;
    QString sansImprimante_;  // the no-printer notice, in the window's language
};

}  // namespace enrolda
