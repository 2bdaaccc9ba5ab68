#include "tableau/bracket/windows/bracket_window.h"

#include "common/arbre_tableau.h"
#include "platform/file_watch.h"
#include "platform/folder_lookup.h"
#include "platform/ui/dialogs.h"
#include "tableau/bracket/bracket_labels.h"
#include "tableau/bracket/class_fights.h"
#include "tableau/bracket/correction_question.h"
#include "tableau/bracket/result_form.h"
#include "tableau/bracket/sheets_final.h"
#include "tableau/bracket/windows/bracket_drawing_window.h"
#include "tableau/bracket/windows/competitor_details_dialog.h"
#include "tableau/bracket/windows/result_dialog.h"
#include "tableau/bracket/windows/sheets_final_dialog.h"
#include "tableau/frame/fight_sides.h"
#include "tableau/frame/label_geometry.h"
#include "tableau/frame/refresh_period.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/frame/windows/error_window.h"
#include "tableau/frame/windows/main_window.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <limits>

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
constexpr int kRafraichissementMs = kRefreshPeriodMs;
constexpr int kEtiquetteDuVainqueur = 7;  // the label no click enters a result from
constexpr int kVueDerniersTours = 32;
constexpr int kPasDerniersTours = 8;
constexpr int kDernierEmplacement = 127;  // the last first-fight slot of a sheet
constexpr int kNiveauPremierTour = 1;
constexpr int kNiveauDerniersTours = 4;
constexpr int kBoutonDroit = 2;
constexpr int kErreurLecture = 75;  // Affiche_Erreur's number: path or file access

// The VB mouse-button numbers of a press.
int vbButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return kBoutonDroit;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

// Labels whose scoreboard fight feeds the repechage.
bool feedsRepechage(int label, int niveau)
{
    return label == 1 || label == 5 || label == 9 || (label == 13 && niveau == kNiveauDerniersTours);
}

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
    if (state_.bracket.gVueDerniersTours > 0)
        fillLastRounds();
    else
        fillFirstRounds(state_.bracket.gDecalageVertical);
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
                                         state_.settings.gSystematique);
    if (!opened) {
        // A missing or empty file is not an error of the disk: the chooser
        // simply offers another. Anything else is named first.
        const auto kind = opened.error().kind;
        if (kind != platform::ErrorKind::NotFound && kind != platform::ErrorKind::Malformed)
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
    mainWindow_.setWindowTitle(windowCaption(classe.gPoidsCategorie, classe.gTitre1, classe.gTitre2));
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
        niveauFenetre_ = kNiveauPremierTour;
        view.gVueDerniersTours = 0;
        view.gDecalageVertical = 0;
        mainWindow_.Vertical()->setValue(0);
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

void BracketWindow::fillLabel(int k, int record)
{
    if (!open_)
        return;
    auto got = open_->file->read(record);
    if (!got)
        return;
    const QString caption = captionOf(got.value().record);
    mainWindow_.fitLabelCaption(caption);
    mainWindow_.Etiquette1(k)->setText(caption);
}

QString BracketWindow::captionOf(const common::Enreg_Tirage& record) const
{
    // A name is cut only where its label cannot hold it in a readable font:
    // wherever the sheet has room it shows whole, in the font all the
    // labels then share.
    const double room = mainWindow_.labelRoom();
    const auto width = [this](const QString& caption) {
        qsizetype end = caption.size();
        while (end > 0 && caption.at(end - 1) == QLatin1Char(' '))
            --end;
        return mainWindow_.labelTextWidth(caption.left(end), kPointsLisibles);
    };
    return fittedName(record.Nom, width, room > 0 ? room : std::numeric_limits<double>::max());
}

void BracketWindow::fitLabelsToClass()
{
    // Every name the labels can show stands in a first-fight slot (the odd
    // records of each sheet); nodes hold copies of them.
    QStringList captions;
    const int sheets = common::Arbre_Tableau::sheetCount(state_.classe.gNbCombattants);
    for (int sheet = 0; sheet < sheets; ++sheet) {
        const int base = sheet == 0 ? 0 : common::Arbre_Tableau::kSecondSheetBase;
        for (int slot = 1; slot <= kDernierEmplacement; slot += 2) {
            auto got = open_->file->read(base + slot);
            if (got)
                captions.append(captionOf(got.value().record));
        }
    }
    captions.removeDuplicates();
    mainWindow_.fitLabelFont(captions);
}

void BracketWindow::fillFirstRounds(int offset)
{
    state_.bracket.gDecalageVertical = offset;
    for (int k = 0; k < kNombreEtiquettes; ++k)
        fillLabel(k, state_.bracket.gBaseFeuille + offset + k + 1);
}

void BracketWindow::fillLastRounds()
{
    for (int k = 0; k < kNombreEtiquettes; ++k)
        fillLabel(k, state_.bracket.gBaseFeuille + kPasDerniersTours * (k + 1));
}

void BracketWindow::Tableau_Click()
{
    // Chosen again while it is shown, the view is read again where the
    // operator stands: he asks for what the other PCs wrote, not for the top.
    const bool shown = open_ && niveauFenetre_ == kNiveauPremierTour && state_.bracket.gVueDerniersTours == 0;
    showFirstRounds(shown ? state_.bracket.gDecalageVertical : 0);
}

void BracketWindow::showFirstRounds(int offset)
{
    state_.bracket.gRafraichirFeuille = state_.settings.gRafraichir;
    niveauFenetre_ = kNiveauPremierTour;
    MainWindowFrames& frames = mainWindow_.frames();
    frames.vertical = true;
    frames.command1 = false;
    frames.command2 = false;
    mainWindow_.showFrames();
    fillFirstRounds(offset);
    state_.bracket.gVueDerniersTours = 0;
    // The scroll bar in sight shows where the window stands; left elsewhere,
    // the next refresh would move the window to it.
    mainWindow_.Vertical()->setValue(offset);
    mainWindow_.placeVertical();
    // It takes the bracket's keys from the moment a class is shown.
    mainWindow_.Focus_Vertical();
}

void BracketWindow::finale_Click()
{
    state_.bracket.gRafraichirFeuille = state_.settings.gRafraichir;
    niveauFenetre_ = kNiveauDerniersTours;
    fillLastRounds();
    state_.bracket.gDecalageVertical = 0;
    state_.bracket.gVueDerniersTours = kVueDerniersTours;
    mainWindow_.placeVertical();
    mainWindow_.Focus_Vertical();
}

void BracketWindow::Command3_Click()
{
    showSheet(state_.bracket.gBaseFeuille == 0 ? common::Arbre_Tableau::kSecondSheetBase : 0);
}

void BracketWindow::tablplus64_Click()
{
    showSheet(state_.bracket.gBaseFeuille == 0 ? common::Arbre_Tableau::kSecondSheetBase : 0);
}

// The button and the menu both follow the sheet shown, whichever of them
// turned it: the button names the sheet shown, the menu the other one.
void BracketWindow::showSheet(int base)
{
    state_.bracket.gBaseFeuille = base;
    translateCaptions();
    mainWindow_.showMenus();
    showFirstRounds(0);
}

void BracketWindow::xfinale_Click()
{
    if (!open_)
        return;
    auto boxes = loadSheetsFinal(*open_->file, state_.classe.gNbCombattants, state_.settings.gMaster);
    if (!boxes) {
        reportEntryError(boxes.error());
        return;
    }
    SheetsFinalDialog dialog(state_, *open_->file, boxes.value(), &mainWindow_);
    platform::Dialogs::exec(dialog);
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

void BracketWindow::Vertical_KeyUp(int key)
{
    BracketView& view = state_.bracket;
    if (view.gVueDerniersTours > 0) {
        mainWindow_.Focus_Vertical();
        return;
    }
    if (key == Qt::Key_Left)
        showFirstRounds(0);
    else if (key == Qt::Key_Right)
        finale_Click();
    mainWindow_.Focus_Vertical();
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (view.gRafraichirAutorise && view.gVueDerniersTours == 0)
            fillFirstRounds(mainWindow_.Vertical()->value());
        break;
    default:
        break;
    }
}

void BracketWindow::Timer1_Timer()
{
    if (!state_.bracket.gRafraichirFeuille || !state_.classe.gSystemeTableau)
        return;
    timer1_->setInterval(kRafraichissementMs);
    readViewAgain();
}

void BracketWindow::drawFileChanged()
{
    if (state_.bracket.gRafraichirFeuille && state_.classe.gSystemeTableau)
        readViewAgain();
}

void BracketWindow::readViewAgain()
{
    if (!open_)
        return;
    if (!open_->file->checkStillAtPath()) {
        // Another PC, or a copy, put a new file in place: follow it.
        openDrawFile(false);
        return;
    }
    if (state_.bracket.gVueDerniersTours > 0)
        finale_Click();
    else if (state_.bracket.gRafraichirAutorise)
        fillFirstRounds(mainWindow_.Vertical()->value());
}

LabelWindow BracketWindow::labelWindow() const
{
    const BracketView& v = state_.bracket;
    return LabelWindow{v.gBaseFeuille, v.gDecalageVertical, v.gVueDerniersTours};
}

void BracketWindow::Info_Etiquette(int k)
{
    state_.bracket.gRecEtiquette = labelRecord(labelWindow(), k);
    if (!open_)
        return;
    auto got = open_->file->read(state_.bracket.gRecEtiquette);
    if (got)
        mainWindow_.Etiquette1(k)->setToolTip(tooltipOf(got.value().record));
}

void BracketWindow::Etiquette1_MouseDown(int /*index*/, Qt::MouseButton button)
{
    state_.bracket.gBoutonSouris = vbButton(button);
}

void BracketWindow::Etiquette1_Click(int index)
{
    state_.bracket.gIndexEtiquette = index;
    if (!state_.run.gModifAutorisee) {
        mainWindow_.Focus_Vertical();
        return;
    }
    if (index == kEtiquetteDuVainqueur)
        return;
    if (!state_.settings.gChrono) {
        Saisie_Resultat();
        return;
    }
    if (refusedForAnEmptySide(index))
        return;
    state_.fight.laterFightsEmptied = false;
    requiredPart(routes_.scoreboard, "bracket's scoreboard route")(index);
    reopenIfReplaced();
    if (state_.fight.laterFightsEmptied) {
        state_.fight.laterFightsEmptied = false;
        readViewAgain();
    }
    if (feedsRepechage(index, niveauFenetre_))
        requiredPart(routes_.refreshRepechage, "bracket's repechage refresh")();
}

void BracketWindow::Etiquette1_DBLClick(int index)
{
    state_.bracket.gIndexEtiquette = index;
    if (state_.run.gModifAutorisee && index != kEtiquetteDuVainqueur)
        Saisie_Resultat();
}

bool BracketWindow::refusedForAnEmptySide(int index)
{
    if (!open_)
        return false;
    const auto target = locateEntry(labelWindow(), index);
    if (!target)
        return false;
    auto start = beginEntry(*open_->file, *target);
    if (!start) {
        reportEntryError(start.error());
        return true;
    }
    const QString refusal = emptySideRefusal(state_, start.value().clicked.Nom, start.value().opponent.Nom);
    if (refusal.isEmpty())
        return false;
    tellWhy(refusal);
    return true;
}

void BracketWindow::tellWhy(const QString& refusal)
{
    platform::Dialogs::message(&mainWindow_, refusal, platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
}

void BracketWindow::reportEntryError(const platform::Error& error)
{
    Affiche_Erreur(state_, &mainWindow_, error.message, kErreurLecture);
}

void BracketWindow::reopenIfReplaced()
{
    if (open_ && !open_->file->checkStillAtPath())
        openDrawFile(false);
}

void BracketWindow::Saisie_Resultat()
{
    if (!open_)
        return;
    const int index = state_.bracket.gIndexEtiquette;
    const auto target = locateEntry(labelWindow(), index);
    if (!target)
        return;
    FightEntry& fight = state_.fight;
    state_.bracket.gRecEtiquette = target->record;
    fight.gRecVainqueur = target->winnerNode;
    fight.gRecAdversaire = target->opponent;
    fight.gEtiquetteCombat = target->winnerLabel;
    auto start = beginEntry(*open_->file, *target);
    if (!start) {
        reportEntryError(start.error());
        return;
    }
    if (state_.bracket.gBoutonSouris == kBoutonDroit) {
        showDetails(start.value().clicked);
        return;
    }
    if (const QString refusal = emptySideRefusal(state_, start.value().clicked.Nom, start.value().opponent.Nom);
        !refusal.isEmpty()) {
        tellWhy(refusal);
        return;
    }
    fight.gGradeResultat = start.value().clicked.Grade;
    fight.gTourTableau = target->level;

    const OpenClass& classe = state_.classe;
    QWidget* asking = &mainWindow_;
    ResultDialog* shown = nullptr;
    // Another PC saved this fight since the click: its result stands, the
    // operator is told, and the bracket shows it.
    const auto savedElsewhere = [&]() -> platform::Status {
        platform::Dialogs::message(asking, fightSavedElsewhere(state_), platform::MessageButtons::Ok,
                                   platform::MessageIcon::Exclamation);
        fight.laterFightsEmptied = true;
        if (shown != nullptr)
            shown->abandon();
        return platform::makeError(platform::ErrorKind::Cancelled, {});
    };
    auto write = [&](const DialogOutcome& outcome) -> platform::Status {
        // Another winner (or none) for a fight whose winner or loser went on
        // to later fights: those are named and emptied only on a yes.
        std::optional<LaterFights> correction;
        if (outcome.kind != DialogOutcome::Kind::Stored) {
            auto still = stillAsRead(*open_->file, start.value().asRead);
            if (!still)
                return still.error();
            if (!still.value())
                return savedElsewhere();
            auto later = correctionOf(*open_->file, classFights(classSystemOf(state_)), target->winnerNode,
                                      withOutcome(common::Enreg_Tirage{}, outcome));
            if (!later)
                return later.error();
            correction = std::move(later).value();
            if (correction && correction->anyFought()
                && platform::Dialogs::message(asking, correctionQuestion(state_, *correction, correction->stored,
                                                                         withOutcome(common::Enreg_Tirage{}, outcome)),
                                              platform::MessageButtons::YesNo, platform::MessageIcon::Question)
                       != platform::MessageAnswer::Yes)
                return platform::makeError(platform::ErrorKind::Cancelled, {});
        }
        auto recorded = recordEntry(*open_->file, *target, start.value(), outcome, state_.settings.gSystematique,
                                    classe.gNbCombattants, correction ? &*correction : nullptr);
        if (!recorded)
            return recorded.error();
        if (recorded.value().savedElsewhere)
            return savedElsewhere();
        if (!recorded.value().written) {
            platform::Dialogs::message(asking, correctionChangedSince(state_), platform::MessageButtons::Ok,
                                       platform::MessageIcon::Exclamation);
            return platform::makeError(platform::ErrorKind::Cancelled, {});
        }
        if (correction)
            fight.laterFightsEmptied = true;
        if (recorded.value().winnerNode.Nom.trimmed().isEmpty())
            fight.gRecAdversaire = 0;
        if (recorded.value().systematicCopy)
            requiredPart(routes_.systematicCopy, "bracket's systematic repechage copy")(
                *recorded.value().systematicCopy, recorded.value().systematicName);
        return {};
    };

    if (state_.settings.gChrono) {
        fight.laterFightsEmptied = false;
        if (platform::Status s = write(DialogOutcome{DialogOutcome::Kind::Stored, {}});
            !s && s.error().kind != platform::ErrorKind::Cancelled)
            reportEntryError(s.error());
        reopenIfReplaced();
        if (fight.laterFightsEmptied) {
            fight.laterFightsEmptied = false;
            readViewAgain();
        }
        return;
    }
    if (state_.settings.gStatTechnique) {
        fight.gRec1 = target->record;
        fight.gRec2 = target->opponent;
        fight.gRecCombat = target->winnerNode;
        requiredPart(routes_.statistics, "bracket's technique window route")();
        return;
    }
    state_.fight.gResultatHorsFeuille = 0;
    fight.laterFightsEmptied = false;
    ResultDialog dialog(state_, ResultForm::forEntry(start.value().clicked, start.value().winner, start.value().opponent),
                        write, &mainWindow_);
    asking = &dialog;
    shown = &dialog;
    platform::Dialogs::exec(dialog);
    if (fight.laterFightsEmptied) {
        fight.laterFightsEmptied = false;
        readViewAgain();
    }
    const auto& outcome = dialog.outcome();
    if (!outcome) {
        reopenIfReplaced();
        return;
    }
    const int winnerLabel = target->winnerLabel;
    if (winnerLabel >= 0 && winnerLabel < kNombreEtiquettes)
        mainWindow_.Etiquette1(winnerLabel)->setText(
            outcome->kind == DialogOutcome::Kind::Cleared ? QString() : dialog.form().nom);
}

void BracketWindow::showDetails(const common::Enreg_Tirage& loaded)
{
    const int k = state_.bracket.gIndexEtiquette;
    state_.bracket.gDecalageFiche = decalageFiche(state_.bracket.gVueDerniersTours, k);
    CompetitorDetailsDialog details(state_, *open_->file, state_.bracket.gRecEtiquette, loaded, routes_.victories,
                                    &mainWindow_);
    if (platform::Dialogs::exec(details) == QDialog::Accepted)
        mainWindow_.Etiquette1(k)->setText(details.nameShown());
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
