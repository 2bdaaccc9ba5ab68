// Opening and closing a class's draw file on the main window, the frame
// dressed for it (captions, sheet toggles, drawing button, menus), the
// windows the bracket opens, and the events of its controls.
#include "tableau/bracket/windows/bracket_window.h"

#include "common/arbre_tableau.h"
#include "platform/file_watch.h"
#include "platform/folder_lookup.h"
#include "platform/ui/dialogs.h"
#include "tableau/bracket/bracket_labels.h"
#include "tableau/bracket/sheets_final.h"
#include "tableau/bracket/windows/bracket_drawing_window.h"
#include "tableau/bracket/windows/sheets_final_dialog.h"
#include "tableau/frame/label_geometry.h"
#include "tableau/frame/required_part.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/frame/windows/main_window.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

namespace tableau {

namespace {

constexpr int kTexteFeuille1Sur2 = 960;
constexpr int kTexteFeuille2Sur2 = 961;
constexpr int kTexteMenuFeuille2 = 962;
constexpr int kTexteMenuFeuille1 = 963;
constexpr int kTexteNombreCombattants = 964;
constexpr int kTexteTapis = 965;
constexpr int kTexteIllisible = 966;
constexpr int kTexteDessin = 967;

constexpr int kPremierTimerMs = 800;

}  // namespace

BracketWindow::BracketWindow(TableauState& state, MainWindow& feuille)
    : state_(state), mainWindow_(feuille)
{
    command3_ = new QPushButton(text(kTexteFeuille1Sur2, QStringLiteral("Tableau 1/2")), mainWindow_.Cadre1());
    command3_->setObjectName(QStringLiteral("Command3"));
    command3_->setFocusPolicy(Qt::NoFocus);
    command3_->hide();
    connect(command3_, &QPushButton::clicked, this, [this] { Command3_Click(); });
    command4_ = new QPushButton(text(kTexteDessin, QStringLiteral("Dessin")), mainWindow_.Cadre1());
    command4_->setObjectName(QStringLiteral("Command4"));
    command4_->setFocusPolicy(Qt::NoFocus);
    command4_->hide();
    connect(command4_, &QPushButton::clicked, this, [this] { Command4_Click(); });
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    watch_ = new platform::FileWatch(this);
    connect(watch_, &platform::FileWatch::changed, this, &BracketWindow::drawFileChanged);
    connect(&mainWindow_, &MainWindow::languageChanged, this, &BracketWindow::showInNewLanguage);
    connect(&mainWindow_, &MainWindow::settingsRead, this, [this] {
        if (open_)
            showFrameCaption();
    });

    mainWindow_.Cadre1()->installEventFilter(this);
    mainWindow_.Vertical()->installEventFilter(this);
    // The scroll bar in sight moves the first-round window with the mouse as
    // its keys do.
    connect(mainWindow_.Vertical(), &QScrollBar::valueChanged, this, [this](int value) {
        const BracketView& view = state_.bracket;
        if (open_ && view.gVueDerniersTours == 0 && view.gRafraichirAutorise && value != view.gDecalageVertical)
            fillFirstRounds(value);
    });
    for (int k = 0; k < kNombreEtiquettes; ++k) {
        QLabel* label = mainWindow_.Etiquette1(k);
        label->installEventFilter(this);
        label->setMouseTracking(true);
    }
}

BracketWindow::~BracketWindow() = default;

QString BracketWindow::text(int number, const QString& defaultText) const
{
    return TableauTexts(state_).text(TableauTexts::kFormeFeuille, number, defaultText);
}

common::DrawFile* BracketWindow::drawFile()
{
    return open_ ? open_->file.get() : nullptr;
}

QString BracketWindow::watchedPath() const
{
    return watch_->path();
}

void BracketWindow::closeDrawFile()
{
    timer1_->stop();
    watch_->watch(QString());
    drawing_.reset();
    command4_->hide();
    open_.reset();
}

// A new class starts on its first sheet, both toggles saying so: a class of
// 64 or fewer must never be shown, nor written, at base 300.
void BracketWindow::resetSheet()
{
    state_.bracket.gBaseFeuille = 0;
    translateCaptions();
}

void BracketWindow::translateCaptions()
{
    const bool second = state_.bracket.gBaseFeuille != 0;
    command3_->setText(second ? text(kTexteFeuille2Sur2, QStringLiteral("Tableau 2/2"))
                              : text(kTexteFeuille1Sur2, QStringLiteral("Tableau 1/2")));
    command4_->setText(text(kTexteDessin, QStringLiteral("Dessin")));
    mainWindow_.menus()[Menu::tablplus64].caption = second ? text(kTexteMenuFeuille1, QStringLiteral("Tableau 1"))
                                                        : text(kTexteMenuFeuille2, QStringLiteral("Tableau 2"));
}

void BracketWindow::showInNewLanguage()
{
    translateCaptions();
    mainWindow_.showMenus();
    if (!open_)
        return;
    showFrameCaption();
    placeButtons();
    fitLabelsToClass();
    if (state_.bracket.gVueDerniersTours > 0) {
        fillLastRounds();
        return;
    }
    // The load step put the scroll bar back to the top: it shows again where
    // the window stands, so that the refresh keeps it there.
    const int offset = state_.bracket.gDecalageVertical;
    fillFirstRounds(offset);
    mainWindow_.Vertical()->setValue(offset);
}

void BracketWindow::showFrameCaption()
{
    const OpenClass& classe = state_.classe;
    mainWindow_.Cadre1()->setTitle(frameCaption(classe.gCodeCategorie,
                                             text(kTexteNombreCombattants, QStringLiteral("  Nombre combattant(e)s:")),
                                             classe.gNbCombattants, text(kTexteTapis, QStringLiteral("Tapis N° ")),
                                             matShown(open_->tapis, state_.settings.gTapis)));
}

bool BracketWindow::Ouvre_Tableau()
{
    return openDrawFile(true);
}

bool BracketWindow::openDrawFile(bool fresh)
{
    const BracketView kept = state_.bracket;
    const int niveauKept = niveauFenetre_;
    closeDrawFile();
    resetSheet();
    OpenClass& classe = state_.classe;
    classe.gDossierCategorie = correctionRacine(classe.gDossierCategorie);
    auto opened = tableau::Ouvre_Tableau(classe.gDossierCategorie, classe.gCodeCategorie,
                                         state_.settings.gSystematique, state_.run.gModifAutorisee);
    if (!opened) {
        // A missing file is not an error of the disk: the chooser simply
        // offers another. Anything else, an empty file or one that cannot be
        // a draw included, is named first with the reason.
        if (opened.error().kind != platform::ErrorKind::NotFound)
            platform::Dialogs::message(&mainWindow_,
                                       text(kTexteIllisible, QStringLiteral("Ce tableau ne peut pas être ouvert :"))
                                           + QLatin1Char('\n') + opened.error().message,
                                       platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
        mainWindow_.showMenus();
        mainWindow_.chooseClassFile();
        return open_.has_value();
    }
    open_ = std::move(opened.value());
    // A file cut short is said before it is shown as it stands.
    if (!open_->cutShort.isEmpty())
        platform::Dialogs::message(&mainWindow_, open_->cutShort, platform::MessageButtons::Ok,
                                   platform::MessageIcon::Exclamation);
    classe.gNbCombattants = open_->nbCombattants;
    classe.gTitre1 = open_->titre1;
    classe.gTitre2 = open_->titre2;
    const bool deuxFeuilles = common::Arbre_Tableau::sheetCount(classe.gNbCombattants) == 2;

    MenuBar& menus = mainWindow_.menus();
    menus[Menu::tablplus64].visible = deuxFeuilles;
    menus[Menu::tablplus64].enabled = deuxFeuilles;
    MainWindowFrames& frames = mainWindow_.frames();
    frames.cadre1 = true;
    frames.vertical = true;
    frames.defilementH1 = false;
    mainWindow_.showFrames();
    mainWindow_.setWindowTitle(windowCaption(classe.shownWeight(), classe.gTitre1, classe.gTitre2));
    command3_->setVisible(deuxFeuilles);
    command4_->show();
    placeButtons();
    showFrameCaption();
    for (int k = 0; k < kNombreEtiquettes; ++k) {
        auto got = open_->file->read(state_.bracket.gBaseFeuille + k + 1);
        if (got)
            mainWindow_.Etiquette1(k)->setText(openingCaption(got.value().record));
    }
    fitLabelsToClass();
    timer1_->start(kPremierTimerMs);
    watch_->watch(open_->file->path());
    // A PC that shows the class follows the others from now on, however the
    // class was opened (its menu, the chooser, a new file at the path).
    state_.bracket.gRafraichirFeuille = state_.settings.gRafraichir;
    menus[Menu::rep].enabled = true;
    menus[Menu::Tableau].enabled = true;
    menus[Menu::finale].enabled = true;
    mainWindow_.showMenus();
    BracketView& view = state_.bracket;
    if (fresh) {
        showOpeningView();
    } else {
        // The same class in a new file: the operator stays where he was.
        niveauFenetre_ = niveauKept;
        view.gBaseFeuille = deuxFeuilles ? kept.gBaseFeuille : 0;
        view.gVueDerniersTours = kept.gVueDerniersTours;
        view.gDecalageVertical = kept.gDecalageVertical;
        translateCaptions();
        mainWindow_.showMenus();
        readViewAgain();
    }
    return true;
}

void BracketWindow::xfinale_Click()
{
    if (!open_)
        return;
    // Over 64 the bronze fights take the other sheet's beaten finalist,
    // copied as "Rep." copies him, whichever sheet "Rep." showed last.
    if (common::Arbre_Tableau::sheetCount(state_.classe.gNbCombattants) == 2)
        requiredPart(routes_.bronzeEntries, "bracket's bronze entries over 64")();
    auto boxes = loadSheetsFinal(*open_->file, state_.classe.gNbCombattants, state_.settings.gMaster);
    if (!boxes) {
        reportEntryError(boxes.error());
        return;
    }
    SheetsFinalDialog dialog(state_, *open_->file, boxes.value(), &mainWindow_);
    platform::Dialogs::exec(dialog);
    // A final entered there gives the sheet its champion: the bracket shows
    // it at once, whether or not the PC follows the file.
    readViewAgain();
}

void BracketWindow::Command4_Click()
{
    if (!open_)
        return;
    drawing_ = std::make_unique<BracketDrawingWindow>(state_, *open_->file);
    drawing_->resize(mainWindow_.size());
    drawing_->show();
    drawing_->raise();
}

bool BracketWindow::wheelOverSheet(const QWheelEvent& event)
{
    if (!open_ || state_.bracket.gVueDerniersTours != 0)
        return false;
    // One window of the first-round view a notch; a touchpad's small steps
    // add up to one.
    wheelDelta_ += event.angleDelta().y();
    const int notches = wheelDelta_ / QWheelEvent::DefaultDeltasPerStep;
    wheelDelta_ -= notches * QWheelEvent::DefaultDeltasPerStep;
    QScrollBar* vertical = mainWindow_.Vertical();
    if (notches != 0)
        vertical->setValue(vertical->value() - notches * vertical->singleStep());
    return true;
}

void BracketWindow::placeButtons()
{
    QGroupBox* cadre = mainWindow_.Cadre1();
    const int top = cadre->fontMetrics().height() + 4;
    // Clear of the scroll bar that stands on the frame's right edge.
    int right = cadre->width() - 8 - mainWindow_.Vertical()->sizeHint().width();
    for (QPushButton* button : {command3_, command4_}) {
        button->adjustSize();
        button->move(right - button->width(), top);
        button->raise();
        right -= button->width() + 8;
    }
}

bool BracketWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mainWindow_.Cadre1()) {
        if (event->type() == QEvent::Resize)
            placeButtons();
        // The wheel over the sheet, its labels or the frame between them,
        // moves it as the scroll bar does.
        if (event->type() == QEvent::Wheel)
            return wheelOverSheet(*static_cast<QWheelEvent*>(event));
        return false;
    }
    if (watched == mainWindow_.Vertical()) {
        if (event->type() == QEvent::KeyRelease)
            Vertical_KeyUp(static_cast<QKeyEvent*>(event)->key());
        return false;
    }
    for (int k = 0; k < kNombreEtiquettes; ++k) {
        if (watched != mainWindow_.Etiquette1(k))
            continue;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            Etiquette1_MouseDown(k, static_cast<QMouseEvent*>(event)->button());
            return true;
        case QEvent::MouseButtonRelease:
            if (mainWindow_.Etiquette1(k)->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
                Etiquette1_Click(k);
            return true;
        case QEvent::MouseButtonDblClick:
            Etiquette1_DBLClick(k);
            return true;
        case QEvent::Wheel:
            return wheelOverSheet(*static_cast<QWheelEvent*>(event));
        case QEvent::Enter:
        case QEvent::MouseMove:
            Info_Etiquette(k);
            return false;
        default:
            return false;
        }
    }
    return false;
}

}  // namespace tableau
