#pragma once
// The results window of an age group: loading it reads the places of every
// weight class of the open age group from the draw files, rebuilds the three
// result text files and resultat.mdb with its medal tables (AgeGroupResults),
// says which classes they now hold, and shows the places in two columns,
// women on the left, men on the right, each under its heading, under the
// competition title. "Imprimer" prints the three medal reports,
// counted from the places the window shows, "Fermer" closes the window.
//
// What could not be read or written is told in one message when the window
// loads; the window then shows what was read. Reports go to the printer
// chosen in the print dialog, or, on a machine without a printer, into PDF
// files in the competition folder; a report that fails is told and the
// others still print.
//
// The controls keep the names of the window's design. Owns its controls; the
// caller calls Form_Load() and shows it modally through platform::Dialogs::exec.
// One UI thread.

#include "enrolda/results/age_group_results.h"
#include "enrolda/results/medal_reports.h"
#include "platform/clock.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QScrollArea;

namespace enrolda {

class EnroldaTexts;
class ResultsSheet;

class ResultsWindow : public QDialog {
    Q_OBJECT

public:
    // What the window takes from the main window.
    struct Context {
        QString competitionFolder;  // the open category's folder: draw files, results, PDFs
        QString systemFolder;       // catpoids.dbf
        QString ageLetter;          // first letter of the open category's age code
        QString text1;              // competition title
        QString text2;              // date and place
        QString reportFolder;       // gDossierReport, put in front of the report file names
        bool master = false;        // gMaster: the play-off system, one third place
        QString ageCode = {};       // gCodeAge ("SEN"): its category files tell where competitors are registered
        // The name of the open age group when the settings name it (Age=
        // "Vétérans"): the heading of a class whose letter no shipped
        // group has. Empty for the groups of the fixed options.
        QString ageName = {};
    };

    static constexpr char kFormKey[] = "FORMDOC1";

    // texts: the UI texts in the language in use; clock: today's date names
    // the text files. Both must outlive the window.
    ResultsWindow(const Context& context, int grouping, EnroldaTexts& texts,
                  const platform::Clock& clock, QWidget* parent = nullptr);
    ~ResultsWindow() override;

    // The loading: captions, then the results built and shown.
    void Form_Load();

    // Whether the machine has a printer; PrintDestination::printerAvailable
    // unless replaced (tests never depend on the printers installed).
    void setPrinterCheck(std::function<bool()> check) { printerCheck_ = std::move(check); }

    void Imprimer_Click();
    void Command1_Click();

    const AgeGroupResults::Outcome& outcome() const { return outcome_; }

    QPushButton* Imprimer = nullptr;
    QPushButton* Command1 = nullptr;
    // Which classes the result files and resultat.mdb hold after this run.
    QLabel* filesHeld = nullptr;
    ResultsSheet* sheet = nullptr;

private:
    QString text(int number, const char* design) const;
    MedalReports::Texts reportTexts() const;
    void tell(const QString& message);

    Context context_;
    int grouping_;
    EnroldaTexts& texts_;
    const platform::Clock& clock_;
    std::function<bool()> printerCheck_;
    QScrollArea* scroll_ = nullptr;
    AgeGroupResults::Outcome outcome_;
};

}  // namespace enrolda
