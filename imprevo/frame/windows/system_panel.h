#pragma once
// SystemPanel: the system panel of Imprevo's main window (Frame5), shown in
// place of the competition layout while Système > Modifier is on: the path
// of the system folder (edited only after a double-click on its label), the
// languages of the text table, what went wrong reading it, and Valider.
//
// Owned by its parent widget; one UI thread.

#include "imprevo/frame/windows/main_window_controls.h"

#include <QGroupBox>

class QColor;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace imprevo {

class SystemPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit SystemPanel(QWidget* parent);

    // Text8: the system folder the program reads: `stored`, as the settings
    // name it, or `read` (the folder taken in its place) when none is stored.
    void setSystemFolder(const QString& stored, const QString& read);
    // The folder to store: what Text8 holds, or nothing while it shows,
    // untouched, the folder taken for want of a stored one, so that this one
    // keeps following the program's default.
    QString systemFolder() const;
    // Shows the folder's label and box (the panel opens with them).
    void showSystemFolder();
    // Label10's double-click: the folder's box takes input.
    void allowSystemFolderEdit();

    // List1: the languages of the text table; `row` is selected, none when
    // negative.
    void setLanguages(const QStringList& names);
    void selectLanguage(int row);
    // The row of the language chosen, negative when none is.
    int chosenLanguage() const;
    // What the panel says under the list: a choice to make, a problem (in
    // red), or nothing.
    void showHint(const QString& text);
    void showProblem(const QString& text);
    void clearNotice();
    void translate(const controls::Translate& translate);

Q_SIGNALS:
    // Valider.
    void validated();
    void systemFolderLabelDoubleClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* label10_ = nullptr;
    QLineEdit* text8_ = nullptr;
    QLabel* label11_ = nullptr;
    QListWidget* list1_ = nullptr;
    void showNotice(const QString& text, const QColor& colour);

    QPlainTextEdit* panelProblem_ = nullptr;
    QPushButton* command1_ = nullptr;
    // What Text8 was given to show for want of a stored folder, until the
    // operator types into it.
    QString shownDefault_;
};

}  // namespace imprevo
