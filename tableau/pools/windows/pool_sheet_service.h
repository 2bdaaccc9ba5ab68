#pragma once
// The pool sheet on the main window: the PoolService that opens a pool
// class, with the sheet's controls added to Cadre2 and FRAME2, the handlers
// of their clicks and of the buttons "Poule Suivante", "Poule Précedente",
// "ENREGISTRER", "Modifier/Enregistrer Classement", "Finale" and "Retour",
// and the result dialog of the final block. Everything it does to files
// and state goes through PoolSheet; it shows the sheet and says what
// PoolSheet's notices say.
//
// Owned by the main window's services (installed by main.cpp); lives as
// long as the window. One UI thread.

#include "tableau/frame/windows/tableau_services.h"
#include "tableau/pools/pool_sheet.h"

#include <QObject>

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

private:
    void opened(const PoolOutcome& outcome);
    void Label3_Click(int index);
    void Label5_Click(int index);
    // The bout chosen on the board, or on the team class's encounter sheet.
    void showBoard();
    void showEncounterSheet();
    void cellFinished(int i, int j);
    void tell(const PoolOutcome& outcome, QWidget* parent = nullptr);
    void refresh();

    TableauState& state_;
    MainWindow& mainWindow_;
    PoolSheet sheet_;
    PoolSheetView* view_ = nullptr;
    FinalBlockView* blockView_ = nullptr;
    bool checkingCell_ = false;
};

}  // namespace tableau
