#pragma once
// The bracket on the main window: opening a weight class's draw file
// (Ouvre_Tableau), the 15 labels in the first-round and last-rounds views,
// the sheet toggles Command3 and "Tableau 2", the keys of the scroll bar
// Vertical, the refresh timer Timer1, the tooltips, and result entry from a
// click on a label (Saisie_Resultat with the result dialog).
//
// Installed as MainWindow's BracketService. It reaches the window through
// MainWindow's controls and adds its own: Command3 and Timer1. The draw file
// stays open here while the class is shown; every read goes to the file, so
// the refresh shows what another PC wrote, and every write is an update of
// one record under its lock.
//
// With the refresh setting on, the labels follow what the mat's other PCs
// write from the moment the class is open: at once when the disk tells of a
// change of the draw file, and at every tick of Timer1 where it does not
// (a shared disk).
//
// Its code stands in three files: bracket_window.cpp opens and closes the
// class and dresses the frame, bracket_window_views.cpp fills the two views,
// bracket_window_results.cpp enters a result from a label.
//
// Lives as long as the main window. One UI thread.

#include "tableau/bracket/bracket_opening.h"
#include "tableau/bracket/result_entry.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/frame/windows/tableau_services.h"

#include <QObject>

#include <memory>
#include <optional>

class QPushButton;
class QTimer;
class QWheelEvent;

namespace platform {
class FileWatch;
}

namespace tableau {

class BracketDrawingWindow;
class MainWindow;

class BracketWindow : public QObject, public BracketService {
    Q_OBJECT
public:
    BracketWindow(TableauState& state, MainWindow& feuille);
    ~BracketWindow() override;

    // BracketService
    bool Ouvre_Tableau() override;
    // "1er Tour": the first-round view where the first-round fights of the
    // sheet shown stand (opening_view.h), from wherever the operator is.
    void Tableau_Click() override;
    void finale_Click() override;
    void tablplus64_Click() override;
    void xfinale_Click() override;
    void closeDrawFile() override;
    common::DrawFile* drawFile() override;
    BracketRoutes& routes() override { return routes_; }

    // The competitors of the open bracket (gNbCombattants as the opening settled it).
    const OpenBracket* openBracket() const { return open_ ? &*open_ : nullptr; }

    void Command3_Click();
    // The picture of the bracket, modeless.
    void Command4_Click();
    // Vertical_KeyUp: after the scroll bar has handled the key (a Qt::Key).
    void Vertical_KeyUp(int key);
    void Timer1_Timer();
    // The draw file changed on disk: the labels are read again now.
    void drawFileChanged();
    void Info_Etiquette(int k);
    void Etiquette1_Click(int index);
    void Etiquette1_DBLClick(int index);
    void Etiquette1_MouseDown(int index, Qt::MouseButton button);
    void Saisie_Resultat();

    static constexpr int kNiveauPremierTour = 1;
    static constexpr int kNiveauDerniersTours = 4;
    // kNiveauPremierTour in the first-round view, kNiveauDerniersTours in the
    // last-rounds view.
    int NiveauFenetre() const { return niveauFenetre_; }
    QPushButton* Command3() const { return command3_; }
    QPushButton* Command4() const { return command4_; }
    BracketDrawingWindow* drawingWindow() const { return drawing_.get(); }
    QTimer* Timer1() const { return timer1_; }
    // The draw file watched for the other PCs' results (empty when none).
    QString watchedPath() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString text(int number, const QString& defaultText) const;
    LabelWindow labelWindow() const;
    // Fills label k from record n; a failed read leaves the label as it was.
    void fillLabel(int k, int record);
    // A label's caption: Nom, cut only when it does not fit its label even
    // in the smallest readable font.
    QString captionOf(const common::Enreg_Tirage& record) const;
    // The label font from every name of the open class.
    void fitLabelsToClass();
    void fillFirstRounds(int offset);
    void fillLastRounds();
    // The first-round view from `offset` (0, the top of the sheet, for the
    // left arrow).
    void showFirstRounds(int offset);
    // Where the first-round view of the sheet shown stands on entering it.
    int firstRoundsPlace() const;
    // A class just opened: the view of its first fights to be fought.
    void showOpeningView();
    // Opens the class's draw file; a fresh opening starts at the top of the
    // first sheet, a reopening (the file replaced) keeps the view shown. A
    // fresh opening of a class with a pool database asks first
    // (poolClassAsBracketConfirmed) and, declined, opens nothing.
    bool openDrawFile(bool fresh);
    // Whether the class opens as a bracket: true when it has no pool
    // database; otherwise the operator is told that it is a pool class and
    // that "Poules" opens it as one, and asked.
    bool poolClassAsBracketConfirmed();
    // Reads the labels of the view shown again, as the refresh does.
    void readViewAgain();
    void resetSheet();
    // The captions of the sheet toggles, the drawing button and the menu
    // "Tableau 2", for the sheet shown, in the language loaded.
    void translateCaptions();
    // Shows the sheet at `base` (0 or 300) from its top, both toggles
    // naming it.
    void showSheet(int base);
    void showFrameCaption();
    // After a change of language: the captions translated again and the
    // open class shown again in the view it was in.
    void showInNewLanguage();
    void placeButtons();
    // The mouse wheel over the sheet in the first-round view: the window
    // moves by a notch's worth. Whether the wheel was taken.
    bool wheelOverSheet(const QWheelEvent& event);
    void reportEntryError(const platform::Error& error);
    // A fight with an empty side opens nothing: says why and gives true.
    bool refusedForAnEmptySide(int index);
    void tellWhy(const QString& refusal);
    // A draw file replaced on disk takes no write (the write says so): the
    // class is opened again, so that the next result goes to the file now
    // at the path.
    void reopenIfReplaced();
    // Form3 for gRecEtiquette, from the record read at the click.
    void showDetails(const common::Enreg_Tirage& loaded);

    TableauState& state_;
    MainWindow& mainWindow_;
    BracketRoutes routes_;
    std::optional<OpenBracket> open_;
    int niveauFenetre_ = kNiveauPremierTour;
    QPushButton* command3_ = nullptr;
    QPushButton* command4_ = nullptr;
    std::unique_ptr<BracketDrawingWindow> drawing_;
    QTimer* timer1_ = nullptr;
    platform::FileWatch* watch_ = nullptr;
    int wheelDelta_ = 0;  // of the wheel, short of a notch
};

}  // namespace tableau
