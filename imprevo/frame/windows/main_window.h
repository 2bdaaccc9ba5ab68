#pragma once
// MainWindow: Imprevo's main window, open for the whole run. It holds the
// competition layout (categories per mat with their first fight numbers, the
// phase to write, the order of the categories on the two days, title and
// place) and the print options, keeps them between runs in the store
// "sort_kav", and starts every feature from its menus and buttons: the choice
// of a category file and a weight class, the weigh-in lists, the printer
// set-up, the viewing of a fight-order file, the system panel.
//
// The weigh-in lists, the fight orders and the results hang on this window
// through hooks (imprevo_program.h hangs them all): until a hook is set, the
// controls that start it (Pesée and Pesée N°2, the mat buttons and the
// double-click on a mat, Edition, the hidden Prepare and repechage entries,
// Résultats) stay disabled or do nothing. They read the window through
// boxes(), state(), chooser() and workingFolder().
//
// Its panels are widgets of their own beside this file: the print options,
// the day order, the mats, the system panel and the weight menu. Its own
// code stands in four files by what it does: main_window.cpp (construction,
// hooks, closing, helpers), main_window_building.cpp (menus and controls),
// main_window_language.cpp (start-up, texts, settings, the system panel) and
// main_window_actions.cpp (what its menus and frames do).
//
// Owns its widgets, its state and its printer; the services it is given must
// outlive it. One UI thread.

#include "imprevo/frame/imprevo_settings.h"
#include "imprevo/frame/imprevo_state.h"
#include "imprevo/frame/imprevo_texts.h"
#include "imprevo/frame/main_window_boxes.h"
#include "imprevo/frame/shared_file_chooser.h"
#include "imprevo/frame/weight_menu.h"
#include "platform/clock.h"
#include "platform/profile_file.h"
#include "platform/program_launcher.h"
#include "platform/registry_settings.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QStackedWidget;
class QToolButton;

namespace imprevo {

class DayOrderPanel;
class MatBoxesPanel;
class PrintOptionsPanel;
class SystemPanel;
class WeightClassMenu;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    struct Services {
        platform::SettingsStore& store;
        SharedFileChooser& chooser;
        platform::ProgramLauncher& launcher;
        const platform::Clock& clock;
        // The system folder used while the settings name none.
        QString defaultSystemFolder;
        // Whether a printer is set up; empty asks the system. Without one,
        // lists are written as PDF files into the working folder.
        std::function<bool()> printersAvailable;
        // What the start did with a settings file too large to read (see
        // platform::ProfileFile::setAsideIfTooLarge), told once the window
        // is up, in its language; nothing when nothing.
        std::optional<platform::ProfileFile::SetAside> settingsAside;
    };

    // Runs the start-up (Form_Load) before returning.
    explicit MainWindow(Services services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // What the boxes and options hold now.
    MainWindowBoxes boxes() const;
    ImprevoState& state() { return state_; }
    const ImprevoState& state() const { return state_; }
    SharedFileChooser& chooser() { return services_.chooser; }
    WorkingFolder& workingFolder() { return services_.chooser.workingFolder(); }
    // The texts in the language in use, for a window or a printed document.
    ImprevoTexts texts() const;
    // The printer the set-up dialog configures; null when none is set up.
    // Made when first asked for, not with the window: looking the printers
    // up may wait on the print service, and the window shows without it.
    QPrinter* printer() const;
    // Whether a printer is set up (the service's answer, else the system's).
    bool printersAvailable() const;
    const WeightMenu& weightMenu() const;
    // A choice of files for the shared chooser, its description (text
    // `number` of the main window's form) in the language in use.
    FileFilter fileFilter(int number, const char* frenchDescription, const char* pattern) const;

    // The weigh-in lists' hook (pesee, judogi): the list of the weight class
    // chosen, of every competitor or of the selected ones only. The weight
    // menu enables them once a category file is read.
    void setWeighInLists(std::function<void(bool selectedOnly)> print) { weighInLists_ = std::move(print); }
    // Hooks of the fight orders and the results; each enables what starts it.
    void setMatDispatch(std::function<void(int mat)> dispatch);   // Frame2, Command
    void setFightOrderSheet(std::function<void()> print);          // edition
    void setRepechageFile(std::function<void()> write);            // rep
    void setRepechageOrder(std::function<void()> write);           // J1
    void setFinalBlock(std::function<void()> prepare);             // J2, PL31, PL11, PL12, PL32
    void setResults(std::function<void()> show);                   // resul

Q_SIGNALS:
    // The program ends: the window was closed, or Fin was chosen.
    void programEnded();

public Q_SLOTS:
    void Form_Load();
    void mas_Click();
    void fem_Click();
    void pds_Click();
    void XPDS_Click(int index);
    void pesee_Click();
    void judogi_Click();
    void voir_Click();
    void imprime_Click();
    void Cat_tapis_Click();
    void Ordrecat_Click();
    void fich_modif_Click();
    void fin_Click();
    void Image4_Click(int index);
    void Frame2_DblClick(int index);
    void Command_Click(int index);
    void Label10_DblClick();
    void Check3_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildControls();
    void setTabOrder();

    void Charge_Langue();
    void translateCaptions(ImprevoTexts& texts);
    void applySettings(const ImprevoSettings& settings);
    ImprevoSettings settings() const;
    void Sauve_Parametres();
    void tellNotSaved(const platform::Error& error);
    // Stores the boxes as they stand, at each change the operator makes, so
    // that a program killed or a PC switched off loses nothing typed. A
    // failure is told once, until a later store succeeds.
    void keepBoxes();
    void keepBoxesAsTheyChange();
    void chooseCategoryFile(const FileFilter& filter);
    void runFinalBlock(int phase, const QString& jour);
    void tell(const QString& text, bool problem);
    QString message(int id, const char* frenchDefault);

    Services services_;
    ImprevoState state_;
    mutable std::unique_ptr<QPrinter> printer_;
    bool ending_ = false;
    bool keepFailureTold_ = false;

    std::function<void(bool)> weighInLists_;
    std::function<void(int)> matDispatch_;
    std::function<void()> fightOrderSheet_;
    std::function<void()> repechageFile_;
    std::function<void()> repechageOrder_;
    std::function<void()> finalBlock_;
    std::function<void()> results_;

    // Menus.
    QMenu* sx_ = nullptr;
    QAction* mas_ = nullptr;
    QAction* fem_ = nullptr;
    WeightClassMenu* pds_ = nullptr;
    QMenu* combat_ = nullptr;
    QMenu* prepare_ = nullptr;
    QAction* j1_ = nullptr;
    QAction* j2_ = nullptr;
    QMenu* j3_ = nullptr;
    QAction* pl31_ = nullptr;
    QAction* pl11_ = nullptr;
    QMenu* j4_ = nullptr;
    QAction* pl12_ = nullptr;
    QAction* pl32_ = nullptr;
    QAction* rep_ = nullptr;
    QAction* edition_ = nullptr;
    QAction* voir_ = nullptr;
    QAction* imprime_ = nullptr;
    QAction* resul_ = nullptr;
    QAction* catTapis_ = nullptr;
    QAction* ordrecat_ = nullptr;
    QMenu* fichSystem_ = nullptr;
    QAction* fichModif_ = nullptr;
    QAction* fin_ = nullptr;

    // Panels and the controls between them.
    QStackedWidget* upper_ = nullptr;
    PrintOptionsPanel* frame1_ = nullptr;
    DayOrderPanel* frame3_ = nullptr;
    MatBoxesPanel* mats_ = nullptr;
    SystemPanel* frame5_ = nullptr;
    std::array<QLineEdit*, 2> text5_{};
    std::array<QLabel*, 2> label9_{};
    QLineEdit* text3_ = nullptr;
    QLabel* label6_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QLabel* label7_ = nullptr;
    QToolButton* image1_ = nullptr;
};

}  // namespace imprevo
