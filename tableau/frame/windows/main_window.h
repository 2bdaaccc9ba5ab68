#pragma once
// MainWindow, Tableau's main window and start-up object: the menu bar that
// names a weight class, the bracket frame Cadre1 with its 15 labels, the
// pool sheet's frame Cadre2, and the start-up sequence that reads the
// settings, translates the texts and asks the access code before the window
// is shown.
//
// The window shows the plain state that the menus and the start-up change
// (MenuBar, MainWindowFrames, TableauState); the parts built elsewhere reach
// the window through its controls and menus (accessors below) and are
// reached through TableauServices, which the window owns.
//
// Does not own the state. One UI thread. Closing it ends the program.

#include "platform/result.h"
#include "tableau/frame/category_menus.h"
#include "tableau/frame/menu_bar.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/frame/windows/tableau_services.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;

namespace tableau {

class AccessCodeDialog;
class ParametersWindow;

class MainWindow : public QMainWindow, private CategoryMenus::Host {
    Q_OBJECT
public:
    explicit MainWindow(TableauState& state, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The parts built elsewhere; install every one before Form_Initialize,
    // which stops the program when one is missing.
    TableauServices& services() { return services_; }

    // Form_Initialize: the start-up sequence, up to the moment the window is
    // shown (the caller shows it). Asks the access code modally when the
    // settings say so. Run once.
    void Form_Initialize();

    // Form_Load: the load step. The first run (and the first after a change
    // of language) loads the language and translates the window's texts;
    // every run allows the bracket's refresh, disables Age and Poids and
    // opens the statistics database again. Error: the texts could not be
    // translated (the rest of the step has run).
    platform::Status Form_Load();

    // Form_Resize: lays out the bracket frame and its labels from the
    // window's inner size.
    void Form_Resize();

    // The menu "Paramêtres": the parameters window, modally; on closing the
    // settings are written, read back and the load step runs again; after a
    // change of language the open class and every menu show in the new one.
    void param_Click();

    // At the program's first start (no language in the settings) the
    // parameters window opens, for the operator to choose the language.
    void askLanguageAtFirstStart();

    // The directory chooser, modally: a picked file becomes gCodeCategorie
    // and its folder gDossierCategorie, its weight row names the class, and
    // the class is opened. "Annuler" leaves no class open: the caption says
    // so.
    void chooseClassFile();

    // The menu "Rencontre" (also the print menu of a team class): the team
    // encounters' reports.
    void IMP_RENCONTRE_Click();

    // Focus_Vertical: the keyboard focus to the scroll bar that takes the
    // bracket's keys (a bracket click without the right to write).
    void Focus_Vertical();

    // The bracket labels' font: the layout's size, lowered so that every
    // caption given shows whole in the room its label has on screen (label 7
    // reaches past the window's edge). fitLabelCaption adds one caption
    // (a name changed since the opening) and lowers the font if it must.
    void fitLabelFont(const QStringList& captions);
    void fitLabelCaption(const QString& caption);
    // The room a bracket label has on screen, in pixels (0 before the frame
    // is laid out), and the width of `caption` in the labels' font at `points`.
    double labelRoom() const;
    double labelTextWidth(const QString& caption, double points) const;

    // Puts the scroll bar Vertical on the frame's right edge in the first-round
    // view of a bracket, where it moves the label window, and out of sight
    // otherwise, where it only takes the keys.
    void placeVertical();

    // The menu bar and the frames as plain state; after changing them, call
    // showMenus() or showFrames().
    MenuBar& menus() { return menus_; }
    MainWindowFrames& frames() { return frames_; }
    CategoryMenus& categoryMenus() { return categoryMenus_; }
    void showMenus();
    void showFrames();

    // The menu action or submenu's action of `menu`.
    QAction* action(Menu menu) const { return actions_[std::size_t(menu)]; }

    // Controls the bracket, pools and repechage fill.
    QGroupBox* Cadre1() const { return cadre1_; }
    QLabel* Etiquette1(int index) const { return etiquette1_[std::size_t(index)]; }
    QLabel* Etiquette2() const { return etiquette2_; }
    QScrollBar* Vertical() const { return vertical_; }
    QScrollBar* DefilementH1() const { return defilementH1_; }
    QPushButton* Command1() const { return command1_; }
    QPushButton* Command2() const { return command2_; }
    QFrame* Cadre2() const { return cadre2_; }
    QPushButton* Command7() const { return command7_; }
    QPushButton* Command8() const { return command8_; }
    QPushButton* Command9() const { return command9_; }
    QPushButton* Command10(int index) const { return command10_[std::size_t(index)]; }
    QPushButton* Command11() const { return command11_; }
    QFrame* FRAME2() const { return frame2_; }
    QPushButton* Command12() const { return command12_; }
    QLabel* Label6(int index) const { return label6_[std::size_t(index)]; }

    // The layout unit in twips (key Ecran), read at start.
    double uniteEcran() const { return uniteEcran_; }
    // The access dialog, created at start.
    AccessCodeDialog* accessDialog() const { return accessCodeDialog_.get(); }
    // A click that would write while results are locked: when the settings
    // ask the access code, it is asked again (the dialog says why); true
    // once it is given.
    bool askAccessCode();

Q_SIGNALS:
    void programEnded();
    // The parameters window changed the language and the window's own texts
    // are translated again: the parts built elsewhere translate theirs and
    // show the open class again.
    void languageChanged();
    // The parameters window closed and the settings were read again: what a
    // part shows from them (the mat in the bracket's heading) follows.
    void settingsRead();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildFrames();
    void applyLabelColours();
    void applyLabelFont();
    // The window's outer size (frame included) from the layout unit.
    void resizeOuter();
    // The window's frame, no less than a title bar over borders (the window
    // system knows none before the window is on the screen).
    QMargins outerFrame() const;
    void placeLabel(QLabel* label, const QRect& box);
    void applyPouleMenus();
    QString text(int number, const QString& defaultText);
    void report(const QString& message) override;

    // CategoryMenus::Host
    void runLoadStep() override;
    void closeOpenFiles() override;
    bool Ouvre_Tableau() override;
    bool Ouvre_Fichier_Poule() override;

    TableauState& state_;
    TableauServices services_;
    MenuBar menus_;
    MainWindowFrames frames_;
    CategoryMenus categoryMenus_;
    double uniteEcran_ = ini_format::kUniteEcranDefaut;
    bool centred_ = false;
    QSize tailleExterieure_;
    double labelLayoutPoints_ = 0;
    QStringList labelCaptions_;

    std::array<QAction*, kNombreMenus> actions_{};
    QWidget* central_ = nullptr;
    QGroupBox* cadre1_ = nullptr;
    std::array<QLabel*, 15> etiquette1_{};
    QLabel* etiquette2_ = nullptr;
    QScrollBar* vertical_ = nullptr;
    QScrollBar* defilementH1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QFrame* cadre2_ = nullptr;
    QPushButton* command7_ = nullptr;
    QPushButton* command8_ = nullptr;
    QPushButton* command9_ = nullptr;
    std::array<QPushButton*, 2> command10_{};
    QPushButton* command11_ = nullptr;
    QFrame* frame2_ = nullptr;
    QPushButton* command12_ = nullptr;
    std::array<QLabel*, 2> label6_{};

    std::unique_ptr<AccessCodeDialog> accessCodeDialog_;
    std::unique_ptr<ParametersWindow> parametersWindow_;
};

}  // namespace tableau
