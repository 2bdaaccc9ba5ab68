#pragma once
// The menus "&Imprimer" and "Imprimante" of the main window: the printed
// sheets of the open weight class (team reports of a team class, the bracket
// sheet, the pool sheets) and the choice of the printer they go to.
//
// With a printer set up, a sheet goes at once to the printer chosen here (the
// system's default until the operator picks another); without one it is
// written as a PDF in the class's folder and the operator is told where.
// Steps of a sheet that could not be printed are named in one message after
// the document has ended.
//
// Lives as long as the main window (MainWindow owns it as its print service);
// owns the chosen printer. One UI thread.

#include "tableau/frame/tableau_state.h"
#include "tableau/frame/windows/tableau_services.h"
#include "tableau/sheets/bracket_print_input.h"

#include <QString>

#include <functional>
#include <memory>

class QPrinter;

namespace platform {
class PageCanvas;
}

namespace tableau {

class MainWindow;

class PrintMenu : public PrintService {
public:
    // UI texts of the print menu's messages (form "TAB1281").
    static constexpr int kTexteNonImprime = 100;
    static constexpr int kTexteEnPdf = 101;
    static constexpr int kTexteIncomplet = 102;
    static constexpr int kTextePasDImprimante = 103;

    // `printersAvailable`: whether the system lists a printer (tests answer
    // for it); empty: ask the system.
    PrintMenu(MainWindow& feuille, TableauState& state, std::function<bool()> printersAvailable = {});
    ~PrintMenu() override;

    void sort_Click() override;
    void impconf_Click() override;

    // The bracket sheet of the open class, one document.
    void Imprime_Tableau();
    // The pool sheets of the open class, one document.
    void Imprime_Poules();

    // The folder the PDF goes to when there is no printer: the class's folder.
    QString pdfFolder() const;

private:
    bool printersAvailable() const;
    QString text(int number, const QString& defaultText) const;
    void tell(const QString& message, bool problem) const;
    // One document drawn by `draw`, at once to the chosen printer or as a PDF.
    void print(const std::function<PrintOutcome(platform::PageCanvas&)>& draw);
    void notPrinted(const platform::Error& error) const;
    // Tells the operator where the sheet went (a PDF path; empty: the
    // printer) and what it lacks.
    void report(const QString& pdfPath, const PrintOutcome& outcome);

    MainWindow& mainWindow_;
    TableauState& state_;
    std::function<bool()> printersAvailable_;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace tableau
