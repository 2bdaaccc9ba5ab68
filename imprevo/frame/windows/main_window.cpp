// Imprevo's main window: its construction, the hooks the subsystems hang on
// it and what they read of it, its closing, and the helpers its other files
// share. Its menus and controls are built in main_window_building.cpp, its
// start-up, language and settings are in main_window_language.cpp, and what
// its menus and frames do in main_window_actions.cpp.
#include "imprevo/frame/windows/main_window.h"

#include "common/competition_system.h"
#include "imprevo/frame/windows/day_order_panel.h"
#include "imprevo/frame/windows/main_window_controls.h"
#include "imprevo/frame/windows/main_window_texts.h"
#include "imprevo/frame/windows/mat_boxes_panel.h"
#include "imprevo/frame/windows/print_options_panel.h"
#include "imprevo/frame/windows/weight_class_menu.h"
#include "platform/print/print_destination.h"
#include "platform/settings_location.h"
#include "platform/ui/dialogs.h"

#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPrinter>

namespace imprevo {

namespace {

using platform::Dialogs;
using platform::MessageButtons;
using platform::MessageIcon;
using controls::design;

// Text number of the notice told when the settings file was set aside.
constexpr int kParametresMisDeCote = 911;

}  // namespace

MainWindow::MainWindow(Services services, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services))
{
    setObjectName(QStringLiteral("FrmPrincipale"));
    setWindowTitle(design(main_window_texts::kTitreFenetre));
    state_.defaultSystemFolder = services_.defaultSystemFolder;

    // Set on the window, the bold font is taken up by the child widgets built after it.
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    // Menus and controls must exist before their changes are connected to keepBoxes, the tab order
    // is set and Form_Load runs the start-up on them.
    buildMenus();
    buildControls();
    keepBoxesAsTheyChange();
    setTabOrder();
    Form_Load();
    // Checked after Form_Load, so the notice is worded in the language the start-up chose and
    // names the competition system gMasters holds.
    if (platform::Status readable = services_.store.readable(); !readable)
        tell(common::unreadableSettingsNotice(readable.error().message,
                                              state_.gMasters ? common::CompetitionSystem::PlayOff
                                                              : common::CompetitionSystem::Repechage,
                                              [this](int number, const QString& french) {
                                                  return texts().text(ImprevoTexts::kFormePrincipale, number, french);
                                              }),
             true);
    // Told only now that the window is built, so the notice is in its language.
    if (services_.settingsAside)
        tell(message(kParametresMisDeCote, "Le fichier des paramètres est mis de côté :") + QLatin1Char('\n')
                 + platform::setAsideNotice(*services_.settingsAside),
             true);
}

MainWindow::~MainWindow() = default;

// ---------------------------------------------------------------- hooks and reading

MainWindowBoxes MainWindow::boxes() const
{
    // Each panel fills its own fields; the title and place boxes are read here.
    MainWindowBoxes b;
    mats_->fill(b);
    b.jours = frame3_->jours();
    b.titre = text5_[0]->text();
    b.lieu = text5_[1]->text();
    frame1_->fill(b);
    return b;
}

const WeightMenu& MainWindow::weightMenu() const
{
    return pds_->model();
}

ImprevoTexts MainWindow::texts() const
{
    // A new ImprevoTexts each call, from the current system folder and language, so a language
    // change is seen by the next text asked for.
    return ImprevoTexts(state_.systemFolderPath(), state_.gColLangue);
}

void MainWindow::setMatDispatch(std::function<void(int)> dispatch)
{
    matDispatch_ = std::move(dispatch);
    // Each hook setter enables its controls only while the hook is set; passing an empty function
    // disables them again.
    mats_->setDispatchEnabled(bool(matDispatch_));
}

void MainWindow::setFightOrderSheet(std::function<void()> print)
{
    fightOrderSheet_ = std::move(print);
    edition_->setEnabled(bool(fightOrderSheet_));
}

void MainWindow::setRepechageFile(std::function<void()> write)
{
    repechageFile_ = std::move(write);
    rep_->setEnabled(bool(repechageFile_));
}

void MainWindow::setRepechageOrder(std::function<void()> write)
{
    repechageOrder_ = std::move(write);
    j1_->setEnabled(bool(repechageOrder_));
}

void MainWindow::setFinalBlock(std::function<void()> prepare)
{
    finalBlock_ = std::move(prepare);
    // All five entries of the final block share the one hook.
    for (QAction* a : {j2_, pl31_, pl11_, pl12_, pl32_})
        a->setEnabled(bool(finalBlock_));
}

void MainWindow::setResults(std::function<void()> show)
{
    results_ = std::move(show);
    resul_->setEnabled(bool(results_));
}

void MainWindow::runFinalBlock(int phase, const QString& jour)
{
    // With no hook nothing happens and the phase and day stay as they were; otherwise they are
    // stored first so the hook finds them in state().
    if (!finalBlock_)
        return;
    state_.gPhase = phase;
    state_.gJour = jour;
    finalBlock_();
}

// ---------------------------------------------------------------- closing

void MainWindow::fin_Click()
{
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // ending_ makes the settings save and programEnded happen once; any later close event is only
    // accepted.
    if (!ending_) {
        ending_ = true;
        Sauve_Parametres();
        event->accept();
        Q_EMIT programEnded();
        return;
    }
    event->accept();
}

// ---------------------------------------------------------------- helpers

QPrinter* MainWindow::printer() const
{
    // Made on first need; while no printer is available it stays null and each call looks again.
    if (!printer_ && printersAvailable()) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageOrientation(QPageLayout::Portrait);
    }
    return printer_.get();
}

bool MainWindow::printersAvailable() const
{
    // The service's answer comes first; the system is asked only when the service gives none.
    return services_.printersAvailable ? services_.printersAvailable()
                                       : platform::PrintDestination::printerAvailable();
}

void MainWindow::tell(const QString& text, bool problem)
{
    // A problem gets the exclamation icon, anything else the information icon.
    Dialogs::message(this, text, MessageButtons::Ok, problem ? MessageIcon::Exclamation : MessageIcon::Information);
}

FileFilter MainWindow::fileFilter(int number, const char* frenchDescription, const char* pattern) const
{
    // The description is text `number` of the main form, with the French description as its
    // default; the pattern is used as given.
    return {texts().text(ImprevoTexts::kFormePrincipale, number, QString::fromUtf8(frenchDescription)), QString::fromLatin1(pattern)};
}

QString MainWindow::message(int id, const char* frenchDefault)
{
    return texts().text(ImprevoTexts::kFormePrincipale, id, QString::fromUtf8(frenchDefault));
}

}  // namespace imprevo
