#include "tableau/frame/windows/main_window.h"

#include "common/competition_system.h"
#include "common/program_language.h"
#include "platform/profile_file.h"
#include "platform/settings_location.h"
#include "platform/ui/dialogs.h"
#include "tableau/frame/access_code.h"
#include "tableau/frame/label_geometry.h"
#include "tableau/frame/start_up.h"
#include "tableau/frame/tableau_settings.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/frame/window_placement.h"
#include "tableau/frame/windows/access_code_dialog.h"
#include "tableau/frame/windows/folder_chooser.h"
#include "tableau/frame/windows/parameters_window.h"
#include "tableau/frame/windows/vb_colour.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

namespace tableau {

namespace {

constexpr double kTwipsParPouce = 1440;
// The scroll bar that takes the bracket's keys: records 0 to 112 of a sheet
// by steps of 16.
constexpr int kVerticalMaximum = 112;
constexpr int kVerticalPas = 16;
// The bracket frame's left edge in the first load (1 mm).
constexpr double kCadre1GaucheMm = 1;

// Texts of this window's own messages (form key "feuille").
constexpr int kTexteBoutonOk = 970;  // and the four answers after it
constexpr int kTexteLignesIgnorees = 954;
constexpr int kTexteParametresNonEnregistres = 955;
constexpr int kTexteTextesNonTraduits = 956;
constexpr int kTexteCodeIllisible = 957;
constexpr int kTexteMenuPoidsVide = 958;
constexpr int kTexteParametresMisDeCote = 959;
constexpr int kTexteLangueRefusee = 10600;
// Form "frmparametre": technique entry unticked by the fight clock.
constexpr int kTexteTechniquesDecochees = 1090;
constexpr int kTexteTechniquesIci = 1091;

// The pool sheet's buttons translated by the first load, with their tags.
constexpr int kTagCommand7 = 801;
constexpr int kTagCommand8 = 802;
constexpr int kTagCommand9 = 803;
constexpr int kTagCommand10_0 = 805;
constexpr int kTagCommand10_1 = 804;
constexpr int kTagCommand11 = 806;

QFont labelFont(double points)
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPointSizeF(std::max(1.0, points));
    return font;
}

}  // namespace

MainWindow::MainWindow(TableauState& state, QWidget* parent)
    : QMainWindow(parent), state_(state), categoryMenus_(state, menus_, frames_, *this)
{
    setObjectName(QStringLiteral("Feuille"));
    setWindowTitle(QStringLiteral("Tableau"));
    buildMenus();
    buildFrames();
    showMenus();
    showFrames();
}

MainWindow::~MainWindow() = default;

// ---- Building --------------------------------------------------------------

void MainWindow::buildFrames()
{
    central_ = new QWidget(this);
    central_->setObjectName(QStringLiteral("FeuilleFond"));
    central_->setAutoFillBackground(true);
    QPalette fond = central_->palette();
    fond.setColor(QPalette::Window, Qt::black);
    central_->setPalette(fond);
    setCentralWidget(central_);

    cadre1_ = new QGroupBox(central_);
    cadre1_->setObjectName(QStringLiteral("Cadre1"));
    // The class, its count and the mat stand in the frame's caption, on black.
    QPalette legende = fond;
    legende.setColor(QPalette::WindowText, Qt::white);
    legende.setColor(QPalette::Text, Qt::white);
    cadre1_->setPalette(legende);
    for (int i = 0; i < kNombreEtiquettes; ++i) {
        auto* label = new QLabel(cadre1_);
        label->setObjectName(QStringLiteral("Etiquette1(%1)").arg(i));
        label->setAutoFillBackground(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->hide();
        etiquette1_[std::size_t(i)] = label;
    }
    command1_ = new QPushButton(cadre1_);
    command1_->setObjectName(QStringLiteral("Command1"));
    command2_ = new QPushButton(cadre1_);
    command2_->setObjectName(QStringLiteral("Command2"));
    defilementH1_ = new QScrollBar(Qt::Horizontal, cadre1_);
    defilementH1_->setObjectName(QStringLiteral("DefilementH1"));
    etiquette2_ = new QLabel(central_);
    etiquette2_->setObjectName(QStringLiteral("Etiquette2"));
    etiquette2_->hide();
    // Out of sight (no room at all): it only takes the keys.
    vertical_ = new QScrollBar(Qt::Vertical, central_);
    vertical_->setObjectName(QStringLiteral("Vertical"));
    vertical_->setGeometry(0, 0, 0, 0);

    cadre2_ = new QFrame(central_);
    cadre2_->setObjectName(QStringLiteral("Cadre2"));
    cadre2_->setAutoFillBackground(true);
    auto* poolButtons = new QHBoxLayout;
    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), cadre2_);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    command7_ = button("Command7", "Poule Suivante");
    command8_ = button("Command8", "Poule Précedente");
    command9_ = button("Command9", "ENREGISTRER");
    command10_[0] = button("Command10(0)", "Modifier Classement");
    command10_[1] = button("Command10(1)", "Enregistrer Classement");
    command11_ = button("Command11", "Finale");
    for (QPushButton* b : {command8_, command7_, command9_, command10_[0], command10_[1], command11_})
        poolButtons->addWidget(b);
    poolButtons->addStretch();
    frame2_ = new QFrame(cadre2_);
    frame2_->setObjectName(QStringLiteral("FRAME2"));
    auto* finalBlock = new QHBoxLayout(frame2_);
    label6_[0] = new QLabel(QStringLiteral("Finale"), frame2_);
    label6_[0]->setObjectName(QStringLiteral("Label6(0)"));
    label6_[1] = new QLabel(QStringLiteral("Bronze"), frame2_);
    label6_[1]->setObjectName(QStringLiteral("Label6(1)"));
    command12_ = new QPushButton(QStringLiteral("Retour"), frame2_);
    command12_->setObjectName(QStringLiteral("Command12"));
    finalBlock->addWidget(label6_[0]);
    finalBlock->addWidget(label6_[1]);
    finalBlock->addWidget(command12_);
    auto* poolLayout = new QVBoxLayout(cadre2_);
    poolLayout->addLayout(poolButtons);
    poolLayout->addWidget(frame2_);
    poolLayout->addStretch();
}

// ---- Showing the plain state -----------------------------------------------

void MainWindow::showFrames()
{
    cadre1_->setVisible(frames_.cadre1);
    cadre2_->setVisible(frames_.cadre2);
    frame2_->setVisible(frames_.frame2);
    command11_->setVisible(frames_.command11);
    vertical_->setVisible(frames_.vertical);
    defilementH1_->setVisible(frames_.defilementH1);
    command1_->setVisible(frames_.command1);
    command2_->setVisible(frames_.command2);
    etiquette2_->setText(frames_.etiquette2);
    placeVertical();
}

void MainWindow::applyLabelColours()
{
    for (int i = 0; i < kNombreEtiquettes; ++i) {
        QLabel* label = etiquette1_[std::size_t(i)];
        QPalette p = label->palette();
        p.setColor(QPalette::Window,
                   isColouredLabel(i) ? fromVbColour(state_.settings.gCouleurFond1) : QColor(Qt::white));
        p.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(p);
    }
}

void MainWindow::applyPouleMenus()
{
    if (state_.settings.gPoule == QLatin1String("1"))
        menus_.Menus_Poule();
    else
        menus_.Menus_Tableau();
    menus_.show({Menu::param});
}

QString MainWindow::text(int number, const QString& defaultText)
{
    return TableauTexts(state_).text(TableauTexts::kFormeFeuille, number, defaultText);
}

void MainWindow::report(const QString& message)
{
    platform::Dialogs::message(this, text(kTexteMenuPoidsVide, QStringLiteral("Le menu Poids n'offre aucune catégorie :"))
                                         + QLatin1Char('\n') + message,
                               platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
}

void MainWindow::IMP_RENCONTRE_Click()
{
    requiredPart(services_.teamReports, "team reports").IMP_RENCONTRE_Click();
}

// ---- Start-up ----------------------------------------------------------------

void MainWindow::Form_Initialize()
{
    services_.requireAll();
    const QString& ini = state_.location.iniPath;
    uniteEcran_ = tableau::uniteEcran(ini);
    Charge_Parametres(state_);
    applyPouleMenus();
    parametersWindow_ = std::make_unique<ParametersWindow>(state_, this);
    const platform::Status loaded = Form_Load();

    // Worded in the language just loaded, though the settings file was met
    // before it.
    QStringList startMessages;
    if (state_.location.setAside)
        startMessages.append(text(kTexteParametresMisDeCote, QStringLiteral("Le fichier de paramètres est mis de côté :"))
                             + QLatin1Char('\n') + platform::setAsideNotice(*state_.location.setAside));
    if (platform::Status readable = platform::ProfileFile::checkReadable(ini); !readable) {
        TableauTexts texts(state_);
        const common::CompetitionSystem system = state_.settings.gMaster     ? common::CompetitionSystem::PlayOff
                                                 : state_.settings.gDoubleRep ? common::CompetitionSystem::DoubleRepechage
                                                                              : common::CompetitionSystem::SimpleRepechage;
        startMessages.append(common::unreadableSettingsNotice(
            readable.error().message, system, [&texts](int number, const QString& french) {
                return texts.text(TableauTexts::kFormeParametres, number, french);
            }));
    } else if (platform::Status lines = platform::ProfileFile::check(ini); !lines)
        startMessages.append(text(kTexteLignesIgnorees, QStringLiteral("Des lignes du fichier de paramètres sont ignorées :"))
                             + QLatin1Char('\n') + lines.error().message);
    if (!loaded)
        startMessages.append(text(kTexteTextesNonTraduits, QStringLiteral("Les textes ne peuvent pas être traduits :"))
                             + QLatin1Char('\n') + loaded.error().message);
    // The languages the parameters window lists, or its two design entries.
    const int langues = std::max(2, int(state_.langue.gListeLangues.size()));
    if (const std::optional<QString> refused = languageNotAccepted(ini, langues))
        startMessages.append(text(kTexteLangueRefusee,
                                  QStringLiteral("Langue=%1 du fichier de paramètres ne désigne aucune langue : Tableau "
                                                 "s'ouvre en français. Valeurs acceptées : de 0 à %2 (0 français, 1 "
                                                 "anglais)."))
                                 .arg(*refused)
                                 .arg(langues - 1));
    frames_.cadre2 = false;
    // "Tableau 2", "Barrage" and "Pts" stay as the system's menus left them,
    // whatever the language: a class over 64 gets its final between the
    // sheets on every PC.
    menus_.Init_Menus();
    state_.run.gModeReseau = modeReseau(state_.run.commandLine);
    const bool asked = accessCodeAsked(state_.settings.gMotDePasse);
    state_.run.gModifAutorisee = !asked;
    menus_.show({Menu::xcorpo}, false);
    showMenus();
    showFrames();

    accessCodeDialog_ = std::make_unique<AccessCodeDialog>(state_, menus_, this);
    connect(accessCodeDialog_.get(), &AccessCodeDialog::validated, this, &MainWindow::showMenus);
    if (const QString notice = requiredPart(services_.statistics, "statistics database").unusableNotice();
        !notice.isEmpty())
        startMessages.append(notice);
    if (asked && AccessCode::check(QString(), state_.settings.codeAcces) == AccessCode::Check::Unreadable)
        startMessages.append(text(kTexteCodeIllisible, QStringLiteral("Le code d'accès du fichier de paramètres est "
                                                                      "illisible : les résultats restent verrouillés."))
                             + QLatin1Char('\n') + QDir::toNativeSeparators(ini));
    for (const QString& message : startMessages)
        platform::Dialogs::message(this, message, platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
    if (asked)
        platform::Dialogs::exec(*accessCodeDialog_);

    state_.parametres.fill(state_);
}

bool MainWindow::askAccessCode()
{
    if (!accessCodeDialog_ || !accessCodeAsked(state_.settings.gMotDePasse))
        return false;
    return accessCodeDialog_->askAgain();
}

platform::Status MainWindow::Form_Load()
{
    // Until the load is complete the bracket's window stays where it stands:
    // the scroll bar put back to the top below does not move it.
    state_.bracket.gRafraichirAutorise = false;
    LanguageState& langue = state_.langue;
    langue.gProgramme = QString::fromLatin1(TableauTexts::kProgramme);
    langue.gForme = QString::fromLatin1(TableauTexts::kFormeFeuille);
    platform::Status translated;
    if (!langue.gLangueChargee) {
        translated = TableauTexts::Charge_Langue(state_);
        if (translated) {
            TableauTexts texts(state_);
            const char* forme = TableauTexts::kFormeFeuille;
            const std::pair<QPushButton*, int> buttons[] = {
                {command7_, kTagCommand7},       {command8_, kTagCommand8},       {command9_, kTagCommand9},
                {command10_[0], kTagCommand10_0}, {command10_[1], kTagCommand10_1}, {command11_, kTagCommand11},
            };
            for (const auto& [b, tag] : buttons)
                b->setText(texts.text(forme, tag, b->text()));
            // Every box of the program speaks the language chosen, its buttons too.
            platform::Dialogs::setAnswerCaptionsFrom(
                [&texts, forme](int number, const QString& design) { return texts.text(forme, number, design); },
                kTexteBoutonOk);
            common::applyLanguage(common::kTextesTableau, state_.settings.systemFolderPath(),
                                  langue.gColLangue - LanguageState::kColonneFrancais);
            menus_.translate(texts);
            langue.gForme = QString::fromLatin1(TableauTexts::kFormeFinalePoule);
            command12_->setText(texts.text(TableauTexts::kFormeFinalePoule, 1, command12_->text()));
            label6_[0]->setText(texts.text(TableauTexts::kFormeFinalePoule, 2, label6_[0]->text()));
            label6_[1]->setText(texts.text(TableauTexts::kFormeFinalePoule, 3, label6_[1]->text()));
            translated = texts.failure();
        } else {
            // Without its table the program speaks French, its messages too;
            // the failure, worded before that, is read again in those words.
            common::applyLanguage(common::kTextesTableau, state_.settings.systemFolderPath(),
                                  langue.gColLangue - LanguageState::kColonneFrancais);
            common::applyLanguage(common::kTextesTableau, state_.settings.systemFolderPath(),
                                  langue.gColLangue - LanguageState::kColonneFrancais);
            if (platform::Status again = TableauTexts::Charge_Langue(state_); !again)
                translated = again;
        }

        vertical_->setRange(0, kVerticalMaximum);
        vertical_->setValue(0);
        vertical_->setSingleStep(kVerticalPas);
        vertical_->setPageStep(kVerticalPas);
        applyLabelColours();
        const double pixelsParMm = logicalDpiX() / 25.4;
        cadre1_->move(int(kCadre1GaucheMm * pixelsParMm), 0);
        const double parTwipX = logicalDpiX() / kTwipsParPouce;
        const double parTwipY = logicalDpiY() / kTwipsParPouce;
        if (!isMaximized()) {
            const WindowSize size = loadWindowSize(uniteEcran_);
            tailleExterieure_ = QSize(int(size.width * parTwipX), int(size.height * parTwipY));
            resizeOuter();
        }
        const LabelLayout layout = loadLayout(uniteEcran_);
        for (int i = 0; i < kNombreEtiquettes; ++i) {
            QLabel* label = etiquette1_[std::size_t(i)];
            const LabelBox& box = layout[std::size_t(i)];
            label->hide();
            label->clear();
            placeLabel(label, QRect(int(box.left * parTwipX), int(box.top * parTwipY), int(box.width * parTwipX),
                                    int(box.height * parTwipY)));
            label->setFont(labelFont(box.fontPoints));
            labelLayoutPoints_ = box.fontPoints;
        }
        // Without the text database the next load tries again.
        langue.gLangueChargee = translated.ok();
    }

    state_.bracket.gRafraichirAutorise = true;
    menus_.enable({Menu::age, Menu::pds}, false);
    requiredPart(services_.statistics, "statistics database").Ouvre_Base_Stat();
    showMenus();
    return translated;
}

void MainWindow::Form_Resize()
{
    const double twipsParPixelX = kTwipsParPouce / logicalDpiX();
    const double twipsParPixelY = kTwipsParPouce / logicalDpiY();
    const QSize inner = central_->size();
    cadre1_->setGeometry(0, 0, inner.width(), inner.height());
    cadre2_->setGeometry(0, 0, inner.width(), inner.height());
    const LabelLayout layout = resizeLayout(inner.width() * twipsParPixelX, inner.height() * twipsParPixelY);
    for (int i = 0; i < kNombreEtiquettes; ++i) {
        QLabel* label = etiquette1_[std::size_t(i)];
        const LabelBox& box = layout[std::size_t(i)];
        placeLabel(label, QRect(qRound(box.left / twipsParPixelX), qRound(box.top / twipsParPixelY),
                                qRound(box.width / twipsParPixelX), qRound(box.height / twipsParPixelY)));
        labelLayoutPoints_ = box.fontPoints;
        label->show();
    }
    applyLabelColours();
    placeVertical();
}

void MainWindow::placeLabel(QLabel* label, const QRect& box)
{
    // Label 7 of the layout reaches past the frame's right edge: it ends
    // there, its name being fitted to the room in sight anyway.
    QRect inFrame = box;
    if (cadre1_->width() > box.left())
        inFrame.setRight(std::min(box.right(), cadre1_->width() - 1));
    label->setGeometry(inFrame);
}

void MainWindow::placeVertical()
{
    const bool inView = frames_.cadre1 && frames_.vertical && state_.bracket.gVueDerniersTours == 0;
    const int width = vertical_->sizeHint().width();
    if (inView) {
        vertical_->setGeometry(central_->width() - width, 0, width, central_->height());
        vertical_->raise();
    } else {
        vertical_->setGeometry(0, 0, 0, 0);
    }
    applyLabelFont();
}

double MainWindow::labelRoom() const
{
    // The frame's width less the scroll bar when it stands on its edge.
    int right = cadre1_->width();
    if (vertical_->width() > 0)
        right = std::min(right, vertical_->x());
    double room = right;
    for (const QLabel* label : etiquette1_)
        room = std::min<double>(room, std::min(label->geometry().right() + 1, right) - label->x());
    // A pixel on each side for the font's overhang.
    return room - 2;
}

void MainWindow::fitLabelFont(const QStringList& captions)
{
    labelCaptions_ = captions;
    applyLabelFont();
}

void MainWindow::fitLabelCaption(const QString& caption)
{
    if (labelCaptions_.contains(caption))
        return;
    labelCaptions_.append(caption);
    applyLabelFont();
}

double MainWindow::labelTextWidth(const QString& caption, double points) const
{
    return QFontMetricsF(labelFont(points), etiquette1_[0]).horizontalAdvance(caption);
}

void MainWindow::applyLabelFont()
{
    // Before the frame is laid out there is no room to measure.
    const double room = labelRoom();
    const double points = room <= 0 ? labelLayoutPoints_ : fittingPoints(labelLayoutPoints_, room, labelCaptions_,
                                        [this](const QString& caption, double size) {
                                            return labelTextWidth(caption, size);
                                        });
    const QFont font = labelFont(points);
    for (QLabel* label : etiquette1_)
        label->setFont(font);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Centred on the screen when it is first shown.
    if (!centred_ && !isMaximized() && screen()) {
        centred_ = true;
        // The frame is known once the window has a native window.
        resizeOuter();
        const QRect free = screen()->availableGeometry();
        const QMargins known = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        QRect placed = placedOnScreen(size().grownBy(known), free);
        // Low enough that a title bar the window system has not drawn yet
        // stays on the screen with the rest.
        const QMargins reserved = outerFrame();
        const int whole = size().height() + reserved.top() + reserved.bottom();
        placed.moveTop(std::max(free.top(), std::min(placed.top(), free.bottom() + 1 - whole)));
        move(placed.topLeft());
    }
}

QMargins MainWindow::outerFrame() const
{
    const QMargins known = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    // Window managers draw their title bars in about two lines of text.
    const int titleBar = std::max(style()->pixelMetric(QStyle::PM_TitleBarHeight), 2 * fontMetrics().height());
    return frameAtLeast(known, titleBar, style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
}

void MainWindow::resizeOuter()
{
    if (tailleExterieure_.isEmpty())
        return;
    const QMargins known = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    QSize inner = tailleExterieure_.shrunkBy(known);
    // The size of the layout, or less where the screen is smaller: then its
    // title bar, not known before the window is on the screen, is reserved.
    if (screen())
        inner = inner.boundedTo(screen()->availableGeometry().size().shrunkBy(outerFrame()));
    resize(inner);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Every result is written when it is validated: nothing to save.
    event->accept();
    Q_EMIT programEnded();
}

// ---- Menus reaching other windows ---------------------------------------------

void MainWindow::param_Click()
{
    // The class menus as they stand: the operator goes on from the class
    // shown once the parameters close.
    const MenuBar before = menus_;
    const QString pouleBefore = state_.settings.gPoule;
    parametersWindow_->Form_Load();
    platform::Dialogs::exec(*parametersWindow_);
    const ParametersModel::Closing& closing = parametersWindow_->closing();
    if (closing.languageChanged)
        Form_Resize();
    if (!closing.written)
        platform::Dialogs::message(this,
                                   text(kTexteParametresNonEnregistres,
                                        QStringLiteral("Les paramètres n'ont pas tous été enregistrés :"))
                                       + QLatin1Char('\n') + closing.written.error().message,
                                   platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
    if (closing.techniqueEntryUnticked) {
        TableauTexts texts(state_);
        const char* forme = TableauTexts::kFormeParametres;
        const QString why = texts.text(
            forme, kTexteTechniquesDecochees,
            QStringLiteral("« Entrée des Techniques » est décoché : il sert au PC qui entre les techniques, sans "
                           "chronomètre. Ici « Chronomêtre Oui/Non » est coché (« Statistiques » et « Equipe "
                           "Oui/Non » le cochent) : un clic sur un combat ouvre le tableau de marque."));
        const QString what = texts.text(forme, kTexteTechniquesIci,
                                        QStringLiteral("Pour entrer les techniques sur ce PC, décochez ces trois "
                                                       "cases et cochez « Entrée des Techniques »."));
        platform::Dialogs::message(this, why + QLatin1Char(' ') + what, platform::MessageButtons::Ok,
                                   platform::MessageIcon::Information);
    }
    Charge_Parametres(state_);
    // Reading the settings stops the refresh: the bracket shown takes the
    // setting just chosen at once, without a view chosen again.
    if (requiredPart(services_.bracket, "bracket").drawFile())
        state_.bracket.gRafraichirFeuille = state_.settings.gRafraichir;
    applyPouleMenus();
    const platform::Status loaded = Form_Load();
    if (const QString notice = requiredPart(services_.statistics, "statistics database").unusableNotice();
        !notice.isEmpty())
        platform::Dialogs::message(this, notice, platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
    if (!loaded && closing.languageChanged)
        platform::Dialogs::message(this,
                                   text(kTexteTextesNonTraduits, QStringLiteral("Les textes ne peuvent pas être traduits :"))
                                       + QLatin1Char('\n') + loaded.error().message,
                                   platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
    if (closing.languageChanged && loaded) {
        // The load step emptied the labels: the class open is shown again,
        // and every menu, in the new language.
        categoryMenus_.translateAgeItems();
        Form_Resize();
        Q_EMIT languageChanged();
    }
    // The load step greyed Age and Poids, the system's menus "Tableau 2",
    // and a system chosen anew hid or showed the bracket's menus: the class
    // menus stay as the operator left them, and the class on the screen
    // keeps the menus of the system it was opened in. A new system takes
    // effect with the next class opened, or at once when none is shown.
    const bool classShown = frames_.cadre1 || frames_.cadre2;
    const bool keepSystemMenus = classShown || state_.settings.gPoule == pouleBefore;
    for (const Menu m : {Menu::age, Menu::pds, Menu::tablplus64, Menu::Tableau, Menu::finale, Menu::rep,
                         Menu::xfinale}) {
        const bool systemMenu = m != Menu::age && m != Menu::pds;
        if (systemMenu && !keepSystemMenus)
            continue;
        menus_[m].enabled = before[m].enabled;
        menus_[m].visible = before[m].visible;
    }
    showMenus();
    showFrames();
    Q_EMIT settingsRead();
}

void MainWindow::askLanguageAtFirstStart()
{
    if (!languageStored(state_.location.iniPath))
        param_Click();
}

void MainWindow::chooseClassFile()
{
    FolderChooser chooser(state_, this);
    if (platform::Dialogs::exec(chooser) != QDialog::Accepted) {
        // The class chosen could not be opened and none was picked instead.
        setWindowTitle(QStringLiteral("Tableau"));
        return;
    }
    CategoryMenus::takePickedClass(state_.classe, state_.settings.systemFolderPath());
    if (state_.classe.gSystemeTableau)
        Ouvre_Tableau();
    else
        requiredPart(services_.pools, "pool sheet").Ouvre_Poule();
    showMenus();
    showFrames();
}

void MainWindow::Focus_Vertical()
{
    vertical_->setFocus();
}

// ---- CategoryMenus::Host ----------------------------------------------------------

void MainWindow::runLoadStep()
{
    static_cast<void>(Form_Load());
}

void MainWindow::closeOpenFiles()
{
    requiredPart(services_.bracket, "bracket").closeDrawFile();
    requiredPart(services_.pools, "pool sheet").closePoolDatabase();
}

bool MainWindow::Ouvre_Tableau()
{
    return requiredPart(services_.bracket, "bracket").Ouvre_Tableau();
}

bool MainWindow::Ouvre_Fichier_Poule()
{
    return requiredPart(services_.pools, "pool sheet").Ouvre_Fichier_Poule();
}

}  // namespace tableau
