#pragma once
// TeamLineUpWindow, "Composition d'une equipe": the team's fighters in a
// grid (Nom, Poids, Cat., Sél.) where the operator types each fighter's bout
// number for the encounter being set up, or ticks Sél. to give him the first
// free bout. Each value is stored at once through TeamComposition; a name
// can be corrected after a double-click on it. Without the right to write
// results the grid is read-only.
//
// Owns its widgets; the composition outlives it. One UI thread.

#include "tableau/teams/team_composition.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace tableau {

class TeamLineUpWindow : public QDialog {
    Q_OBJECT

public:
    // The UI-text lookup of this window's form key.
    using Texts = std::function<QString(int number, const QString& designCaption)>;

    static constexpr char kForme[] = "frmcompose_equipe";

    TeamLineUpWindow(TeamComposition& composition, bool writable, const Texts& texts, QWidget* parent = nullptr);

    QTableWidget* DBGrid1() const { return grid_; }
    QLabel* Label1() const { return label1_; }
    QPushButton* Command1() const { return command1_; }

private:
    void load();
    void cellChanged(QTableWidgetItem* item);
    void DBGrid1_DblClick(int row, int column);

    TeamComposition& composition_;
    bool writable_;
    bool loading_ = false;
    Texts texts_;
    QLabel* label1_;
    QTableWidget* grid_;
    QPushButton* command1_;
};

}  // namespace tableau
