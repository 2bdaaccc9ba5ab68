#include "imprevo/frame/windows/main_window.h"

#include "common/competition_system.h"
#include "common/program_language.h"
#include "imprevo/frame/windows/day_order_panel.h"
#include "imprevo/frame/windows/imprevo_artwork.h"
#include "imprevo/frame/windows/main_window_controls.h"
#include "imprevo/frame/windows/mat_boxes_panel.h"
#include "imprevo/frame/windows/print_options_panel.h"
#include "imprevo/frame/windows/system_panel.h"
#include "imprevo/frame/windows/weight_class_menu.h"
#include "platform/print/print_destination.h"
#include "platform/settings_location.h"
#include "platform/ui/dialogs.h"
#include "platform/vb_conversions.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace imprevo {

namespace {

using platform::Dialogs;
using platform::MessageButtons;
using platform::MessageIcon;
using controls::design;
using controls::shown;

constexpr char kFormeMainWindow[] = "frmprincipale";
constexpr char kProgramme[] = "IMPREVO";

// Texts of the main window: number and design caption.
constexpr int kTexteTitre = 1;
constexpr char kTitreFenetre[] = "Imprevo - Pesées, ordres des combats et résultats";
constexpr int kTexteBoutonOk = 940;  // and the four answers after it
constexpr int kTexteEdition = 2;
constexpr char kEditionKav[] = "KAV";
constexpr int kTexteSysteme = 3;
constexpr int kTexteModifier = 4;
constexpr int kTexteLegendeSysteme = 5;
constexpr int kTexteLegendeModifier = 6;

// Messages.
constexpr int kFichierNonOuvert = 904;
constexpr int kMenuPoidsIncomplet = 905;
constexpr int kPasDImprimante = 906;
constexpr int kParametresNonEnregistres = 907;
constexpr int kTextesIllisibles = 908;
constexpr int kChoisirLangue = 910;
constexpr int kParametresMisDeCote = 911;

// The file choices: text number, design description and pattern.
struct FiltreFichier {
    int texte;
    const char* description;
    const char* pattern;
};
constexpr FiltreFichier kFiltreMasculin{950, "Fichier (M*.dbf)", "m*.dbf"};
constexpr FiltreFichier kFiltreFeminin{951, "Fichier (F*.dbf)", "F*.dbf"};
constexpr FiltreFichier kFiltreOrdreMainWindow{952, "Tirage (*.txt)", "*.txt"};

}  // namespace

MainWindow::MainWindow(Services services, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services))
{
    setObjectName(QStringLiteral("FrmPrincipale"));
    setWindowTitle(design(kTitreFenetre));
    state_.defaultSystemFolder = services_.defaultSystemFolder;

    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    buildMenus();
    buildControls();
    setTabOrder();
    Form_Load();
    if (services_.settingsAside)
        tell(message(kParametresMisDeCote, "Le fichier des paramètres est mis de côté :") + QLatin1Char('\n')
                 + platform::setAsideNotice(*services_.settingsAside),
             true);
}

MainWindow::~MainWindow() = default;

// ---------------------------------------------------------------- building

void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    auto action = [this](QWidget* owner, const char* objectName, const char* caption) {
        auto* a = new QAction(design(caption), this);
        a->setObjectName(QString::fromLatin1(objectName));
        owner->addAction(a);
        return a;
    };
    auto menu = [](QWidget* owner, const char* objectName, const char* caption) {
        auto* m = new QMenu(design(caption), owner);
        m->setObjectName(QString::fromLatin1(objectName));
        if (auto* parentMenu = qobject_cast<QMenu*>(owner))
            parentMenu->addMenu(m);
        else
            static_cast<QMenuBar*>(owner)->addMenu(m);
        return m;
    };

    sx_ = menu(bar, "sx", "Fichier");
    mas_ = action(sx_, "mas", "Masculin");
    fem_ = action(sx_, "fem", "Féminin");
    connect(mas_, &QAction::triggered, this, &MainWindow::mas_Click);
    connect(fem_, &QAction::triggered, this, &MainWindow::fem_Click);

    pds_ = new WeightClassMenu(bar);
    bar->addMenu(pds_);
    connect(pds_, &WeightClassMenu::classChosen, this, &MainWindow::XPDS_Click);
    connect(pds_, &WeightClassMenu::peseeChosen, this, &MainWindow::pesee_Click);
    connect(pds_, &WeightClassMenu::judogiChosen, this, &MainWindow::judogi_Click);

    combat_ = menu(bar, "combat", "Combat");
    prepare_ = menu(combat_, "prepare", "Prépare");
    prepare_->menuAction()->setVisible(false);
    j1_ = action(prepare_, "J1", "Eliminatoires");
    j2_ = action(prepare_, "J2", "F. Tabl. et Rep.");
    j3_ = menu(prepare_, "J3", "Samedi");
    pl31_ = action(j3_, "PL31", "Place 3");
    pl11_ = action(j3_, "PL11", "Place 1");
    j4_ = menu(prepare_, "J4", "Dimanche");
    pl12_ = action(j4_, "PL12", "Place 1");
    pl32_ = action(j4_, "PL32", "Place 3");
    rep_ = action(combat_, "rep", "t");
    // Present, never shown: nothing in this window offers them.
    for (QAction* hidden : {j1_, j2_, j3_->menuAction(), pl31_, pl11_, j4_->menuAction(), pl12_, pl32_, rep_})
        hidden->setVisible(false);
    edition_ = action(combat_, "edition", "Edition");
    voir_ = action(combat_, "voir", "Voir");
    connect(j1_, &QAction::triggered, this, [this] {
        if (repechageOrder_)
            repechageOrder_();
    });
    connect(j2_, &QAction::triggered, this, [this] { runFinalBlock(1, state_.gJour); });
    connect(pl31_, &QAction::triggered, this, [this] { runFinalBlock(3, QStringLiteral("S")); });
    connect(pl11_, &QAction::triggered, this, [this] { runFinalBlock(4, QStringLiteral("S")); });
    connect(pl12_, &QAction::triggered, this, [this] { runFinalBlock(4, QStringLiteral("D")); });
    connect(pl32_, &QAction::triggered, this, [this] { runFinalBlock(3, QStringLiteral("D")); });
    connect(rep_, &QAction::triggered, this, [this] {
        if (repechageFile_)
            repechageFile_();
    });
    connect(edition_, &QAction::triggered, this, [this] {
        if (fightOrderSheet_)
            fightOrderSheet_();
    });
    connect(voir_, &QAction::triggered, this, &MainWindow::voir_Click);

    imprime_ = action(bar, "imprime", "Imprimante");
    resul_ = action(bar, "resul", "Résultats");
    catTapis_ = action(bar, "Cat_tapis", "Cat Tapis");
    ordrecat_ = action(bar, "Ordrecat", "Ordre Cat");
    connect(imprime_, &QAction::triggered, this, &MainWindow::imprime_Click);
    connect(resul_, &QAction::triggered, this, [this] {
        if (results_)
            results_();
    });
    connect(catTapis_, &QAction::triggered, this, &MainWindow::Cat_tapis_Click);
    connect(ordrecat_, &QAction::triggered, this, &MainWindow::Ordrecat_Click);

    fichSystem_ = menu(bar, "fich_system", "Système");
    fichModif_ = action(fichSystem_, "fich_modif", "Modifier");
    fichModif_->setCheckable(true);
    // The handler owns the mark: it inverts it whoever calls it.
    connect(fichModif_, &QAction::triggered, this, [this] {
        fichModif_->setChecked(!fichModif_->isChecked());
        fich_modif_Click();
    });

    fin_ = action(bar, "fin", "Fin");
    connect(fin_, &QAction::triggered, this, &MainWindow::fin_Click);

    // Until the fight orders and the results hang on the window.
    for (QAction* a : {j1_, j2_, pl31_, pl11_, pl12_, pl32_, rep_, edition_, resul_})
        a->setEnabled(false);
}

void MainWindow::buildControls()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    central->setAutoFillBackground(true);
    QPalette white = central->palette();
    white.setColor(QPalette::Window, Qt::white);
    central->setPalette(white);

    auto* emblem = new QLabel(central);
    emblem->setObjectName(QStringLiteral("Image5"));
    emblem->setPixmap(drawEmblem(QSize(94, 93)));
    emblem->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    // The column beside the print options: the printer, and the weigh-in
    // times, hidden, which only the settings keep.
    auto* side = new QWidget(central);
    auto* sideLayout = new QGridLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    image1_ = new QToolButton(side);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setIcon(QIcon(drawPrinter(QSize(32, 32))));
    image1_->setIconSize(QSize(32, 32));
    image1_->setAutoRaise(true);
    connect(image1_, &QToolButton::clicked, this, &MainWindow::imprime_Click);
    label7_ = controls::label(QStringLiteral("Label7"), "P. Officieuse", side);
    text4_ = controls::lineEdit(QStringLiteral("Text4"), side);
    text4_->setText(QStringLiteral("6h00 - 7h00"));
    label6_ = controls::label(QStringLiteral("Label6"), "P. Officielle", side);
    text3_ = controls::lineEdit(QStringLiteral("Text3"), side);
    text3_->setText(QStringLiteral("7h00 - 8h00"));
    sideLayout->addWidget(image1_, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    sideLayout->addWidget(label7_, 1, 0);
    sideLayout->addWidget(text4_, 2, 0);
    sideLayout->addWidget(label6_, 3, 0);
    sideLayout->addWidget(text3_, 4, 0);
    sideLayout->setRowStretch(5, 1);
    for (QWidget* hidden : std::initializer_list<QWidget*>{label7_, text4_, label6_, text3_})
        hidden->setVisible(false);

    auto* layoutPage = new QWidget(central);
    auto* pageGrid = new QGridLayout(layoutPage);
    pageGrid->setContentsMargins(0, 0, 0, 0);
    pageGrid->addWidget(emblem, 0, 0, Qt::AlignTop);
    frame1_ = new PrintOptionsPanel(this);
    pageGrid->addWidget(frame1_, 0, 1, Qt::AlignTop);
    pageGrid->addWidget(side, 0, 2, Qt::AlignTop);
    frame3_ = new DayOrderPanel(this);
    connect(frame3_, &DayOrderPanel::mastersClicked, this, &MainWindow::Check3_Click);
    pageGrid->addWidget(frame3_, 0, 3, Qt::AlignTop | Qt::AlignRight);
    pageGrid->setColumnStretch(2, 1);
    mats_ = new MatBoxesPanel(this);
    connect(mats_, &MatBoxesPanel::commandClicked, this, &MainWindow::Command_Click);
    connect(mats_, &MatBoxesPanel::frameDoubleClicked, this, &MainWindow::Frame2_DblClick);
    connect(mats_, &MatBoxesPanel::arrowClicked, this, &MainWindow::Image4_Click);
    pageGrid->addWidget(mats_, 1, 0, 1, 4);
    pageGrid->setRowStretch(2, 1);

    upper_ = new QStackedWidget(central);
    upper_->setObjectName(QStringLiteral("upper"));
    upper_->addWidget(layoutPage);
    frame5_ = new SystemPanel(this);
    connect(frame5_, &SystemPanel::validated, this, &MainWindow::fich_modif_Click);
    connect(frame5_, &SystemPanel::systemFolderLabelDoubleClicked, this, &MainWindow::Label10_DblClick);
    upper_->addWidget(frame5_);

    auto* titles = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        label9_[i] = controls::label(controls::name("Label9", i), i == 0 ? "Compétition" : "Lieu/Date", central);
        text5_[i] = controls::lineEdit(controls::name("Text5", i), central);
        controls::widen(text5_[i], 30);
        titles->addWidget(label9_[i], i, 0);
        titles->addWidget(text5_[i], i, 1);
    }

    auto* footer = new QHBoxLayout;
    auto* label2 = new QLabel(QStringLiteral("Imprevo"), central);
    label2->setObjectName(QStringLiteral("Label2"));
    QFont small = label2->font();
    small.setBold(false);
    small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.75));
    label2->setFont(small);
    auto* image3 = new QLabel(central);
    image3->setObjectName(QStringLiteral("Image3"));
    image3->setPixmap(drawListMark(QSize(31, 43)));
    footer->addWidget(label2, 0, Qt::AlignBottom);
    footer->addStretch(1);
    footer->addWidget(image3);

    auto* layout = new QVBoxLayout(central);
    layout->addWidget(upper_, 1);
    layout->addLayout(titles);
    layout->addLayout(footer);
    setCentralWidget(central);
}

void MainWindow::setTabOrder()
{
    // The day boxes first in index order, then the mat boxes.
    const auto& days = frame3_->dayBoxes();
    QWidget* previous = days[0];
    for (int i = 1; i < int(days.size()); ++i) {
        QWidget::setTabOrder(previous, days[i]);
        previous = days[i];
    }
    for (QLineEdit* box : mats_->categoryBoxes()) {
        QWidget::setTabOrder(previous, box);
        previous = box;
    }
}

// ---------------------------------------------------------------- hooks and reading

MainWindowBoxes MainWindow::boxes() const
{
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
    return ImprevoTexts(state_.systemFolderPath(), state_.gColLangue);
}

void MainWindow::setMatDispatch(std::function<void(int)> dispatch)
{
    matDispatch_ = std::move(dispatch);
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
    if (!finalBlock_)
        return;
    state_.gPhase = phase;
    state_.gJour = jour;
    finalBlock_();
}

// ---------------------------------------------------------------- start-up

void MainWindow::Form_Load()
{
    state_.gProgramme = QString::fromLatin1(kProgramme);
    state_.gForme = QString::fromLatin1(kFormeMainWindow);
    Charge_Langue();

    ImprevoTexts texts = this->texts();
    const QString edition = texts.text(kFormeMainWindow, kTexteEdition, QStringLiteral("TALMO"));
    // The edition word only ever hid an entry that no edition shows.
    if (QStringView(edition).trimmed() == QLatin1String(kEditionKav))
        pds_->hideSecondList();
    translateCaptions(texts);

    if (printer_)
        printer_->setPageOrientation(QPageLayout::Portrait);
    // The date in the language the texts speak: a column naming no listed
    // language reads French.
    const QLocale language = common::languageLocale(
        std::max(state_.gColLangue - ImprevoTexts::kColonneFrancais, 0), frame5_->languages());
    frame1_->setDateImprimee(language.toString(services_.clock.now().date(), QStringLiteral("dd MMM yyyy")));
    applySettings(Charge_Parametres(services_.store));
    mats_->setEnlarged(false);
}

void MainWindow::Charge_Langue()
{
    applySettings(Charge_Parametres(services_.store));
    // The reason a text table cannot be read is worded in the language the
    // panel then speaks, not in the one loaded before.
    common::applyLanguage(common::kTextesImprevo, state_.systemFolderPath(),
                          state_.gLangue - ImprevoTexts::kColonneFrancais);
    const LanguageLoad load = imprevo::Charge_Langue(state_.systemFolderPath(), state_.gLangue);
    // The list shows the languages of the table now in use, and nothing else.
    frame5_->setLanguages(load.names);
    if (!load.status) {
        if (load.choiceNeeded)
            // The first start: the panel also says which system the
            // results count places by.
            frame5_->showHint(message(kChoisirLangue, "Choisissez une langue dans la liste, puis Valider.")
                              + QLatin1Char('\n')
                              + common::competitionSystemLine(state_.gMasters ? common::CompetitionSystem::PlayOff
                                                                              : common::CompetitionSystem::Repechage,
                                                              [this](int number, const QString& french) {
                                                                  return texts().text(kFormeMainWindow, number, french);
                                                              }));
        else
            frame5_->showProblem(message(kTextesIllisibles, "Les textes et les langues n'ont pas pu être lus :")
                                 + QLatin1Char('\n') + load.status.error().message);
        fich_modif_Click();
        return;
    }
    frame5_->clearNotice();
    frame5_->selectLanguage(load.selection);
    state_.gColLangue = state_.gLangue;
}

void MainWindow::translateCaptions(ImprevoTexts& texts)
{
    // Every box of the program speaks the language chosen, its buttons too.
    platform::Dialogs::setAnswerCaptionsFrom(
        [&texts](int number, const QString& design) { return texts.text(kFormeMainWindow, number, design); }, kTexteBoutonOk);
    common::applyLanguage(common::kTextesImprevo, state_.systemFolderPath(),
                          state_.gColLangue - ImprevoTexts::kColonneFrancais);
    auto translate = [&texts](int id, const QString& current) { return texts.text(kFormeMainWindow, id, current); };
    auto menuTitle = [&](QMenu* m, int id) {
        m->setTitle(ImprevoTexts::literal(translate(id, shown(m->title()))));
    };
    auto actionText = [&](QAction* a, int id) {
        a->setText(ImprevoTexts::literal(translate(id, shown(a->text()))));
    };
    setWindowTitle(translate(kTexteTitre, design(kTitreFenetre)));
    menuTitle(sx_, 100);
    actionText(mas_, 101);
    actionText(fem_, 102);
    pds_->translate(translate);
    menuTitle(combat_, 210);
    actionText(edition_, 211);
    actionText(voir_, 212);
    actionText(imprime_, 220);
    actionText(resul_, 230);
    actionText(catTapis_, 240);
    actionText(ordrecat_, 250);
    actionText(fin_, 260);

    // Two texts switch the System menu and its entry on or off; a text that
    // is no truth value leaves them as they are.
    if (const auto on = platform::vb::CBool(translate(kTexteSysteme, shown(fichSystem_->title()))))
        fichSystem_->setEnabled(*on);
    if (const auto on = platform::vb::CBool(translate(kTexteModifier, shown(fichModif_->text()))))
        fichModif_->setEnabled(*on);
    menuTitle(fichSystem_, kTexteLegendeSysteme);
    actionText(fichModif_, kTexteLegendeModifier);

    const std::pair<QLabel*, int> labels[] = {{label6_, 305}, {label7_, 306}, {label9_[0], 320}, {label9_[1], 321}};
    for (const auto& [l, id] : labels)
        l->setText(translate(id, l->text()));
    frame1_->translate(translate);
    frame3_->translate(translate);
    frame5_->translate(translate);
    mats_->translate(translate);
}

void MainWindow::applySettings(const ImprevoSettings& s)
{
    frame3_->setJours(s.jours);
    text4_->setText(s.officieuse);
    text3_->setText(s.officielle);
    text5_[0]->setText(s.titre);
    text5_[1]->setText(s.lieu);
    state_.gDossierSysteme = s.systeme;
    state_.gLangue = s.langue;
    frame5_->setSystemFolder(s.systeme, state_.systemFolderPath());
    frame3_->setMasters(s.masters);
    state_.gMasters = s.masters;
    mats_->setTapis(s.tapis);
    frame1_->setCouleur(s.couleur);
}

ImprevoSettings MainWindow::settings() const
{
    const MainWindowBoxes b = boxes();
    ImprevoSettings s;
    s.jours = b.jours;
    s.langue = state_.gLangue;
    s.systeme = frame5_->systemFolder();
    s.couleur = b.couleur;
    s.officieuse = text4_->text();
    s.officielle = text3_->text();
    s.titre = b.titre;
    s.lieu = b.lieu;
    s.tapis = b.tapis;
    s.masters = state_.gMasters;
    return s;
}

void MainWindow::Sauve_Parametres()
{
    const platform::Status saved = imprevo::Sauve_Parametres(services_.store, settings());
    if (!saved)
        tell(message(kParametresNonEnregistres, "Les paramètres n'ont pas pu être enregistrés :") + QLatin1Char('\n')
                 + saved.error().message,
             true);
}

// ---------------------------------------------------------------- panels and frames

void MainWindow::fich_modif_Click()
{
    const bool open = !fichModif_->isChecked();
    fichModif_->setChecked(open);
    if (open) {
        upper_->setCurrentWidget(frame5_);
        frame5_->showSystemFolder();
        return;
    }
    upper_->setCurrentIndex(0);
    const int language = frame5_->chosenLanguage();
    state_.gLangue = language < 0 ? LanguageLoad::kAucuneLangue : language + ImprevoTexts::kColonneFrancais;
    Sauve_Parametres();
    Form_Load();
}

void MainWindow::Label10_DblClick()
{
    frame5_->allowSystemFolderEdit();
}

void MainWindow::Image4_Click(int index)
{
    mats_->setEnlarged(index == 1);
}

void MainWindow::Cat_tapis_Click()
{
    mats_->toggleShown();
}

void MainWindow::Ordrecat_Click()
{
    frame3_->setVisible(frame3_->isHidden());
}

void MainWindow::Check3_Click()
{
    state_.gMasters = frame3_->masters();
}

void MainWindow::Frame2_DblClick(int index)
{
    if (matDispatch_)
        matDispatch_(index);
}

void MainWindow::Command_Click(int index)
{
    Frame2_DblClick(index);
}

// ---------------------------------------------------------------- category and weight

void MainWindow::mas_Click()
{
    chooseCategoryFile(fileFilter(kFiltreMasculin.texte, kFiltreMasculin.description, kFiltreMasculin.pattern));
}

void MainWindow::fem_Click()
{
    chooseCategoryFile(fileFilter(kFiltreFeminin.texte, kFiltreFeminin.description, kFiltreFeminin.pattern));
}

void MainWindow::chooseCategoryFile(const FileFilter& filter)
{
    const std::optional<QString> chosen = services_.chooser.chooseFile(filter);
    if (!chosen)
        return;
    state_.gFichierCategorie = *chosen;
    pds_->setEnabled(true);
    WeightMenu& menu = pds_->model();
    for (int i = 0; i + 1 < WeightMenu::kItems; ++i)
        menu.items[i].enabled = false;
    const platform::Status loaded =
        Charge_Categories(state_.gFichierCategorie, state_.systemFolderPath(), menu, state_.gCategorie);
    pds_->apply();
    if (!loaded)
        tell(message(kMenuPoidsIncomplet, "Le menu des poids est incomplet :") + QLatin1Char('\n')
                 + loaded.error().message,
             true);
}

void MainWindow::pds_Click()
{
    pds_->enableLists();
}

void MainWindow::XPDS_Click(int index)
{
    state_.NumPoids = QString::number(index);
}

// ---------------------------------------------------------------- printing and viewing

void MainWindow::pesee_Click()
{
    if (weighInLists_)
        weighInLists_(false);
}

void MainWindow::judogi_Click()
{
    if (weighInLists_)
        weighInLists_(true);
}

void MainWindow::imprime_Click()
{
    if (!printer()) {
        tell(message(kPasDImprimante, "Aucune imprimante n'est installée : les listes sont écrites en fichiers "
                                      "PDF dans le dossier de travail."),
             false);
        return;
    }
    QPrintDialog setup(printer_.get(), this);
    Dialogs::exec(setup);
}

void MainWindow::voir_Click()
{
    const std::optional<QString> chosen =
        services_.chooser.chooseFile(fileFilter(kFiltreOrdreMainWindow.texte, kFiltreOrdreMainWindow.description, kFiltreOrdreMainWindow.pattern));
    if (!chosen)
        return;
    const platform::Status started =
        services_.launcher.start(QString::fromLatin1(platform::kDesktopOpener), {*chosen});
    if (!started)
        tell(message(kFichierNonOuvert, "Le fichier n'a pas pu être ouvert :") + QLatin1Char('\n')
                 + QDir::toNativeSeparators(*chosen) + QLatin1Char('\n') + started.error().message,
             true);
}

// ---------------------------------------------------------------- closing

void MainWindow::fin_Click()
{
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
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
    if (!printer_ && printersAvailable()) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageOrientation(QPageLayout::Portrait);
    }
    return printer_.get();
}

bool MainWindow::printersAvailable() const
{
    return services_.printersAvailable ? services_.printersAvailable()
                                       : platform::PrintDestination::printerAvailable();
}

void MainWindow::tell(const QString& text, bool problem)
{
    Dialogs::message(this, text, MessageButtons::Ok, problem ? MessageIcon::Exclamation : MessageIcon::Information);
}

FileFilter MainWindow::fileFilter(int number, const char* frenchDescription, const char* pattern) const
{
    return {texts().text(kFormeMainWindow, number, QString::fromUtf8(frenchDescription)), QString::fromLatin1(pattern)};
}

QString MainWindow::message(int id, const char* frenchDefault)
{
    return texts().text(kFormeMainWindow, id, QString::fromUtf8(frenchDefault));
}

}  // namespace imprevo
