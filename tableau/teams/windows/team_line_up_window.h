#pragma once
// TeamLineUpWindow, "Composition d'une equipe": the team's fighters in a
// grid (Nom, Poids, Cat., Sél.) where the operator types each fighter's bout
// number for the encounter being set up, or ticks Sél. to give him the bout
// of his weight. Each value is stored at once through TeamComposition; a
// name can be corrected after a double-click on it. "Enregistrer l'Equipe"
// refuses, saying so, while nobody holds a bout of the encounter. A change
// made while another PC changed the team's line-up since this window read
// it is refused, saying so, and the grid shows the line-up as it stands. A
// window opened from a score sheet works on a draft and is given the check
// of its encounter (setSaveCheck): its Enregistrer reads the encounter
// again, and when another PC saved it since the sheet read it, the change
// is refused there, saying so, the grid shows the team's line-up as it now
// stands and takes no more changes (refused()). A window opened with an
// encounter not saved yet is given the check that it still is not, and
// refuses so when another PC saved it meanwhile. The close
// box closes all the same (the caller then gives the encounter up). The
// window opens with every fighter and every column in view, as far as the
// screen goes. Without the right to write results the grid is read-only.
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

    struct SaveCheck {
        // Ok while the encounter is as its sheet read it; Changed, saying
        // so, when another PC saved it since.
        std::function<platform::Status()> stillAsRead;
        // The team's line-up as the team database now holds it.
        std::function<platform::Result<QList<TeamComposition::Row>>()> standing;
        // What the operator is told of a refusal, from its error.
        std::function<QString(const platform::Error&)> refusal;
    };
    void setSaveCheck(SaveCheck check) { saveCheck_ = std::move(check); }
    // Enregistrer was refused: nothing of this window's change holds.
    bool refused() const { return refused_; }

    QTableWidget* DBGrid1() const { return grid_; }
    QLabel* Label1() const { return label1_; }
    QPushButton* Command1() const { return command1_; }

private:
    void load();
    // The grid's values from the rows as they stand, in place.
    void refresh(const QList<TeamComposition::Row>& rows);
    // A change refused as another PC changed the line-up: said, and shown.
    bool changedElsewhere(const platform::Error& error);
    // Enregistrer over an encounter another PC saved: refused, said, and
    // the line-up shown as it stands. False when the encounter is as read.
    bool refusedAsSavedElsewhere();
    void fitToRows();
    void Command1_Click();
    void cellChanged(QTableWidgetItem* item);
    void DBGrid1_DblClick(int row, int column);

    TeamComposition& composition_;
    bool writable_;
    bool loading_ = false;
    Texts texts_;
    QLabel* label1_;
    QTableWidget* grid_;
    QPushButton* command1_;
    SaveCheck saveCheck_;
    bool refused_ = false;
};

}  // namespace tableau
