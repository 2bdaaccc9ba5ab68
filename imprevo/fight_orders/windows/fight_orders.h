#pragma once
// FightOrders: the fight orders hung on Imprevo's main window. It sets the
// window's hooks (the mat buttons and the double-click on a mat, Edition, the
// hidden Prepare and repechage entries), gathers the boxes and options the
// window holds at that moment, runs the plain writers and tells the operator
// what could not be done, through the message seam.
//
// Keeps the state of the last mat dispatch for the hidden entry that writes
// the repechages alone. The window must outlive it. One UI thread.

#include "imprevo/fight_orders/final_block.h"
#include "imprevo/fight_orders/mat_dispatch.h"

#include <QObject>
#include <QStringList>

#include <optional>
#include <utility>

namespace imprevo {

class MainWindow;

class FightOrders : public QObject {
    Q_OBJECT
public:
    // Sets the window's hooks; the window owns the object.
    explicit FightOrders(MainWindow& window);

    // Frame2_DblClick, Command_Click: the fight order of mat `mat` (0..3).
    void Frame2_DblClick(int mat);
    // J1: the repechages alone on the last mat dispatched.
    void J1_Click();
    // rep: the repechage file of a draw chosen.
    void rep_Click();
    // Choix_Tirage: the final block of a draw chosen, in the phase and day
    // that the window's hidden entry has just set.
    void Choix_Tirage();
    // Edition: prints a fight-order file chosen.
    void Imprime_Ordre_Combats();

    const MatDispatchState& dispatchState() const { return state_; }

private:
    QString text(int id, const char* frenchDefault) const;
    void tell(const QString& text, bool problem) const;
    // What a run could not list, with why, in one message; none when all
    // went well.
    struct Left {
        QStringList missing;   // draws not found
        QStringList pools;     // pool classes: their bouts are on the pool sheet
        QList<platform::Error> damaged;  // draws cut short, each with what it lacks
        QStringList unmarked;  // finalists not found in the category file
        QList<platform::Error> problems;
        // Boxes with fights not listed yet, each "box : why".
        QStringList waiting = {};
    };
    void tellProblems(const Left& left) const;
    // A mat dispatch's report: its refusal, or its problems.
    void tellReport(const FightOrderReport& report) const;
    // Why the run was refused: the first fight number typed in `box`.
    void refuseFirstNumber(const QString& box) const;
    // A draw file the operator chooses, checked: its path and its draw;
    // nothing when none was chosen, it is no draw, it is cut short or it is
    // a pool class's, its pool database beside it (said).
    std::optional<std::pair<QString, FightOrderDraw>> chooseDraw() const;

    MainWindow& window_;
    MatDispatchState state_;
};

}  // namespace imprevo
