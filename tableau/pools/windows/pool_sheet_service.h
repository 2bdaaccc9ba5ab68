#pragma once
// The pool sheet on the main window: the PoolService that opens a pool
// class, with the sheet's controls added to Cadre2 and FRAME2, the handlers
// of their clicks and of the buttons "Poule Suivante", "Poule Précedente",
// "ENREGISTRER", "Modifier/Enregistrer Classement", "Finale" and "Retour",
// and the result dialog of the final block. Everything it does to files
// and state goes through PoolSheet; it shows the sheet and says what
// PoolSheet's notices say.
//
// With the refresh setting ("Rafraichir") on, the sheet follows its pool
// database as the bracket follows its draw file, from the moment the class
// is open: at once when the disk tells of a change of the file, and at each
// tick of the re-reading where it does not (a shared disk). A re-reading
// due while the operator types a bout or ranks, or while a board, an
// encounter sheet or the result dialog is open, waits until that ends.
//
// Owned by the main window's services (installed by main.cpp); lives as
// long as the window. One UI thread.

#include "tableau/frame/windows/tableau_services.h"
#include "tableau/pools/pool_sheet.h"

#include <QObject>

class QTimer;

namespace platform {
class FileWatch;
}

namespace tableau {

class MainWindow;
class FinalBlockView;

// A pool notice as the operator reads it: the UI text and its detail.
QString poolNoticeText(const TableauState& state, const PoolNotice& notice);

class PoolSheetView;

class PoolSheetService : public QObject, public PoolService {
    Q_OBJECT
public:
    PoolSheetService(TableauState& state, MainWindow& feuille);

    bool Ouvre_Fichier_Poule() override;
    void Ouvre_Poule() override;
    void closePoolDatabase() override;

    PoolSheet& sheet() { return sheet_; }
    PoolSheetView* view() const { return view_; }
    FinalBlockView* blockView() const { return blockView_; }

    // The periodic re-reading and the file watched (empty when none).
    QTimer* refreshTimer() const { return refreshTimer_; }
    QString watchedPath() const;
    // One re-reading, as the timer's tick and the file's change run it.
    void followPoolDatabase();

private:
    void opened(const PoolOutcome& outcome);
    void Label3_Click(int index);
    // A click on a score cell of the grid: a team encounter opens as its
    // label under the grid opens it.
    void Text3_Click(int i, int j);
    void Label5_Click(int index);
    // The bout chosen on the board, or on the team class's encounter sheet.
    void showBoard();
    void showEncounterSheet();
    void cellFinished(int i, int j);
    void tell(const PoolOutcome& outcome, QWidget* parent = nullptr);
    void refresh();
    // The re-reading runs now, or once the entry under way ends.
    bool busy() const;
    // Watches the open database, or nothing once it is closed.
    void followOpenDatabase();

    TableauState& state_;
    MainWindow& mainWindow_;
    PoolSheet sheet_;
    PoolSheetView* view_ = nullptr;
    FinalBlockView* blockView_ = nullptr;
    bool checkingCell_ = false;
    platform::FileWatch* watch_ = nullptr;
    QTimer* refreshTimer_ = nullptr;
    int windowsOpen_ = 0;     // a board, an encounter sheet or the result dialog
    bool followDue_ = false;  // a re-reading waits for the entry to end
    bool following_ = false;
};

}  // namespace tableau
