#pragma once
// ReferenceTableGrid: one of the parameters window's two tables (the weight
// classes, the clubs): its caption, the grid over a ReferenceTableModel, and
// the buttons that add and delete rows.
//
// A row is typed into the blank line at the end ("Add a row" stores the row
// being typed and goes there); it is stored when the operator leaves it, for
// which a blank line always follows the one typed into, and a refused row is
// told and gone back to. "Delete the row" (or the Delete key on the grid)
// deletes the current row once the operator confirms. Every refusal says
// why, through platform::Dialogs, in the language of the settings.
//
// Does not own the model, which must outlive its binding (setModel(nullptr)
// first). Owned by its parent widget. One UI thread.

#include "enrolda/frame/enrolda_settings.h"

#include <QGroupBox>

class QLabel;
class QModelIndex;
class QPushButton;
class QTableView;

namespace enrolda {

class HeadingProxyModel;
class ReferenceTableModel;
class SpareLineProxyModel;

class ReferenceTableGrid : public QGroupBox {
    Q_OBJECT
public:
    // `name`: the grid's object name (the caption is `name` + "Caption").
    // The settings give the language of the texts and must outlive the grid.
    ReferenceTableGrid(const EnroldaSettings& settings, const char* name, QWidget* parent);

    void setModel(ReferenceTableModel* model);
    ReferenceTableModel* model() const { return model_; }
    QTableView* grid() const { return grid_; }

    // The caption (text `number` of the parameters window, French `design`),
    // the buttons, the hint and the column headings, in the settings' language.
    void translate(int number, const char* design);

    // The width that shows every column whole.
    int contentWidth() const;

    // Stores the row being typed before the window closes. When it is
    // refused, tells why and asks whether to close without it: yes forgets
    // the row (true); no goes back to it (false).
    bool storeBeforeClosing();
    // The same before the grid leaves its table for another, `question`
    // asking whether to go without the row.
    bool storeBeforeLeaving(const QString& question);

    void addRow();
    void deleteRow();

private:
    void leaveRow(const QModelIndex& current, const QModelIndex& previous);
    // Tells why the model refused `typed` at `index` (an index of the grid).
    void tellRefusal(const QModelIndex& index, const QString& typed);
    void tell(const QString& why);
    void goToRow(int row);
    QString text(int number, const char* design) const;

    const EnroldaSettings& settings_;
    ReferenceTableModel* model_ = nullptr;
    SpareLineProxyModel* spare_ = nullptr;
    HeadingProxyModel* headings_ = nullptr;
    QTableView* grid_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* delete_ = nullptr;
    QLabel* hint_ = nullptr;
};

}  // namespace enrolda
