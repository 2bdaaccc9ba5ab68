#pragma once
// The results window of Imprevo (FrmDOC1 of the design): loading it reads the
// places of every category of the main window's two day orders from the
// draw files of the working folder, rebuilds the three result text files and
// resultat.mdb with its medal tables (CompetitionResults), says which classes
// they now hold, and shows one line
// per placed competitor under the competition title, Saturday's categories
// at 0 cm and Sunday's at 9 cm. "Imprimer" prints the results page and the
// medal page (ResultsPrintout) on the main window's printer, or into a PDF
// file of the working folder when no printer is set up.
//
// Not modal: it stays open until the operator closes it; closing deletes
// it. Résultats while it is open loads it again (the results files and
// database written anew), so it always shows what its last run wrote. What
// could not be read or written is told in one message once it shows. It
// opens at its own size (that of its design) or larger, to show the whole
// sheet where the screen allows, and a run again never shrinks it.
//
// A child window of the main window, which must outlive it, as must the
// clock. One UI thread.

#include "common/windows/results_columns_sheet.h"
#include "imprevo/results/competition_results.h"
#include "platform/clock.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;

namespace imprevo {

class MainWindow;

class ResultsWindow : public QWidget {
    Q_OBJECT

public:
    // Form key of this window's captions, the printed headings and its messages.
    static constexpr char kFormeResultats[] = "DOC1";

    ResultsWindow(MainWindow& principale, const platform::Clock& clock);
    ~ResultsWindow() override;

    // Hangs the results on Résultats of `principale`: shows its results
    // window, loaded first, or loaded again and brought forward when open.
    static void attachTo(MainWindow& principale, const platform::Clock& clock);

    // The loading: captions, then the results built and drawn.
    void Form_Load();
    // The problems of the loading, told in one message; none, nothing.
    void tellProblems();

    void Imprimer_Click();

    const CompetitionResults::Outcome& outcome() const { return outcome_; }

    QPushButton* Imprimer = nullptr;
    // Which classes the result files and resultat.mdb hold after this run.
    QLabel* filesHeld = nullptr;
    common::ResultsColumnsSheet* sheet = nullptr;

private:
    QString message(int number, const char* french) const;
    // The texts beside the places, in the window's language.
    ResultsTexts texts() const;
    void tell(const QString& text, bool problem);
    void tellList(const QString& heading, const QList<platform::Error>& problems);

    MainWindow& principale_;
    const platform::Clock& clock_;
    QScrollArea* scroll_ = nullptr;
    CompetitionResults::Outcome outcome_;
};

}  // namespace imprevo
