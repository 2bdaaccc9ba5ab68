#pragma once
// FolderChooser: the directory chooser that picks the file of a weight class
// by drive, folder and name when the class chosen in the menus cannot be
// opened; its title and the line above its lists say so, and that a class
// of an age group the menus do not offer is opened this way. A picked file's name less its extension becomes
// gCodeCategorie and its folder gDossierCategorie; the caller then opens it
// (MainWindow::chooseClassFile). The program's current folder is not changed:
// the category folder is held in the module state.
//
// The drive list holds the mounted volumes; the folder list the parent
// (".."), then the folder's subfolders, entered by a double click or Enter;
// the file list the files of the folder that match the system's pattern;
// the label above them names the folder, then the file clicked.
// A click on a file picks it at once; "Suite" picks the selected file;
// "Annuler" closes without a pick.
//
// Built for one showing. Does not own the state. One UI thread.

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tableau {

struct TableauState;

class FolderChooser : public QDialog {
    Q_OBJECT
public:
    explicit FolderChooser(TableauState& state, QWidget* parent = nullptr);

    // The folder the folder list shows (Répertoire1's path).
    const QString& folder() const { return folder_; }
    // Répertoire1_Change: shows `folder` in the folder and file lists.
    void setFolder(const QString& folder);
    // The file list's pattern (*.tiv, *.tix or *.mdb).
    const QString& pattern() const { return pattern_; }

    // The line that says why the chooser shows and what it opens.
    QLabel* Raison() const { return raison_; }
    QLabel* Etiquette1() const { return etiquette1_; }
    QListWidget* Fichier1() const { return fichier1_; }
    QListWidget* Repertoire1() const { return repertoire1_; }
    QComboBox* Unite1() const { return unite1_; }
    QPushButton* Commande1() const { return commande1_; }
    QPushButton* Commande2() const { return commande2_; }

private:
    void Form_Load();
    bool pick(const QString& fileName);
    void Fichier1_Click(const QString& fileName);
    void Commande1_Click();

    TableauState& state_;
    QString folder_;
    QString pattern_;
    QLabel* raison_ = nullptr;
    QLabel* etiquette1_ = nullptr;
    QListWidget* fichier1_ = nullptr;
    QListWidget* repertoire1_ = nullptr;
    QComboBox* unite1_ = nullptr;
    QPushButton* commande1_ = nullptr;
    QPushButton* commande2_ = nullptr;
};

}  // namespace tableau
