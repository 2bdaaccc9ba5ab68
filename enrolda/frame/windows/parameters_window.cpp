/*
 * Dialog that edits the competition parameters and, below them, the weight and club tables of the
 * system folder. The constructor builds and lays out the widgets, then Form_Load fills them from
 * state_.parametres, binds the two grids to tables opened from the settings' system folder and
 * translates the captions. Load failures from texts and tables gather in the red warning line.
 * Finishing an edit of the system box rebinds the grids to that folder's tables once each grid has
 * stored or dropped its pending row, and choosing a language retranslates at once. Closing through
 * done() lets the grids store their rows, copies the controls back, writes the ini file and calls
 * Charge_Parametres, only on the first pass.
 */
#include "enrolda/frame/windows/parameters_window.h"

#include "common/competition_system.h"
#include "enrolda/frame/club_table_model.h"
#include "enrolda/frame/enrolda_ini_format.h"
#include "enrolda/frame/enrolda_texts.h"
#include "enrolda/frame/weight_table_model.h"
#include "enrolda/frame/windows/dialogs_language.h"
#include "enrolda/frame/windows/reference_table_grid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/window_placement.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace enrolda {

namespace {

// Every text lookup of this window is keyed by this form name and a number. The French passed
// beside each number is what shows when no text is found.
constexpr const char* kFormeParametersWindow = EnroldaTexts::kFormeParametres;

// Why a ticked "Repechage O/N" prints no repechage while the settings file
// runs the Master system, whose box the window does not show.
constexpr int kTexteMaster = 7000;
constexpr char kMasterDesign[] =
    "Système Master (MASTER=OUI dans Enrolda.ini) : pas de repêchage sur les feuilles de tirage, un seul 3e aux "
    "résultats.";
// The folder whose tables the grids edit, and the question when a row being
// typed cannot go with the tables it was typed into.
constexpr int kTexteDossierTables = 7030;
constexpr char kDossierTables[] = "Tables des poids et des clubs du dossier système %1";
constexpr int kTexteChangerSans = 7031;
constexpr char kChangerSans[] =
    "Passer aux tables du dossier %1 sans cette ligne ? Non : le dossier système reste %2 pour corriger la ligne.";

// Labels created with an empty text, such as the warning and the notes, are filled in later by the
// window's own methods.
QLabel* label(const char* name, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

template <class Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace

ParametersWindow::ParametersWindow(EnroldaState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("SAISIEPARAM"));
    setWindowTitle(QStringLiteral("Paramêtres"));
    firstStart_ = !languageStored(state_.location);

    warning_ = label("Warning", {}, this);
    warning_->setWordWrap(true);
    warning_->setStyleSheet(QStringLiteral("color: #b00000"));
    warning_->hide();
    systemNote_ = label("CompetitionSystem", {}, this);
    systemNote_->setWordWrap(true);
    // The competition-system line is shown only on a first start, when no language has been stored
    // yet.
    systemNote_->setVisible(firstStart_);

    label1_ = label("Label1", QStringLiteral("Langue :"), this);
    list1_ = named(new QListWidget(this), "List1");
    list1_->setMaximumHeight(80);
    label2_ = label("Label2", QStringLiteral("Niveau"), this);
    list2_ = named(new QListWidget(this), "List2");
    list2_->addItems({QStringLiteral("NAT"), QStringLiteral("INT")});
    list2_->setMaximumHeight(80);

    check1_ = named(new QCheckBox(QStringLiteral("Poule O/N"), this), "Check1");
    check2_ = named(new QCheckBox(QStringLiteral("Repechage O/N"), this), "Check2");
    option1Double_ = named(new QPushButton(QStringLiteral("Double repechage"), this), "Option1_0");
    option1Simple_ = named(new QPushButton(QStringLiteral("Simple repechage"), this), "Option1_1");
    masterNote_ = label("MasterNote", QString::fromUtf8(kMasterDesign), this);
    masterNote_->setWordWrap(true);
    masterNote_->hide();
    // A button group is exclusive by default, so the two checkable buttons act as a pair of radio
    // buttons. Each of their toggles reruns showSystem.
    repechageKind_ = new QButtonGroup(this);
    for (QPushButton* b : {option1Double_, option1Simple_}) {
        b->setCheckable(true);
        repechageKind_->addButton(b);
    }

    // Set only by the settings reader: never shown.
    frame6_ = named(new QGroupBox(this), "Frame6");
    // Though hidden, this box still makes showSystem pick the play-off system, and takeControls
    // saves it.
    check5_ = named(new QCheckBox(QStringLiteral("Master"), frame6_), "Check5");
    (new QVBoxLayout(frame6_))->addWidget(check5_);
    frame6_->hide();
    frame5_ = named(new QGroupBox(this), "Frame5");
    label8_ = label("Label8", QStringLiteral("Nb CBT minimum:"), frame5_);
    // Hidden like the frame above, its text is still filled by showControls and saved by
    // takeControls.
    text5_ = named(new QLineEdit(frame5_), "Text5");
    auto* frame5Layout = new QHBoxLayout(frame5_);
    frame5Layout->addWidget(label8_);
    frame5Layout->addWidget(text5_);
    frame5_->hide();

    label3_ = label("Label3", QStringLiteral("Base de donnée"), this);
    text1_ = named(new QLineEdit(this), "Text1");
    label4_ = label("Label4", QStringLiteral("Report"), this);
    text2_ = named(new QLineEdit(this), "Text2");
    label5_ = label("Label5", QStringLiteral("Système"), this);
    text3_ = named(new QLineEdit(this), "Text3");

    tablesNote_ = label("TablesFolder", {}, this);
    // The path is shortened to the window's width: never widens it.
    tablesNote_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    tablesNote_->setMinimumWidth(1);

    check3_ = named(new QCheckBox(QStringLiteral("Modifier la base de donnée Poids"), this), "Check3");
    check4_ = named(new QCheckBox(QStringLiteral("Modifier la base de donnée Clubs"), this), "Check4");

    // Both grids read the same settings and stay hidden until check3_ or check4_ is ticked.
    grid1_ = new ReferenceTableGrid(state_.settings, "SSDBGrid1", this);
    grid2_ = new ReferenceTableGrid(state_.settings, "SSDBGrid2", this);
    grid1_->hide();
    grid2_->hide();

    command1_ = named(new QPushButton(QStringLiteral("End"), this), "Command1");

    // Ticking a box shows its grid and resizes the window through showGrid; unticking hides it the
    // same way.
    connect(check3_, &QCheckBox::toggled, this, [this](bool on) { showGrid(grid1_, on); });
    connect(check4_, &QCheckBox::toggled, this, [this](bool on) { showGrid(grid2_, on); });
    connect(command1_, &QPushButton::clicked, this, &ParametersWindow::Command1_Click);
    // editingFinished also fires when the box merely loses focus, which is why the destructor and
    // done() disconnect it first.
    connect(text3_, &QLineEdit::editingFinished, this, &ParametersWindow::followSystemBox);
    // showControls blocks this signal while it fills the list, so only a row the operator picks
    // changes the language.
    connect(list1_, &QListWidget::currentRowChanged, this, &ParametersWindow::showLanguage);
    connect(repechageKind_, &QButtonGroup::buttonToggled, this, [this] {
        EnroldaTexts texts(state_.settings);
        showSystem(texts);
    });

    auto* lists = new QGridLayout;
    lists->addWidget(label1_, 0, 0);
    lists->addWidget(list1_, 1, 0);
    lists->addWidget(label2_, 0, 1);
    lists->addWidget(list2_, 1, 1);

    auto* options = new QVBoxLayout;
    options->addWidget(check1_);
    options->addWidget(check2_);
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(option1Double_);
    kinds->addWidget(option1Simple_);
    options->addLayout(kinds);
    options->addStretch();

    auto* top = new QHBoxLayout;
    top->addLayout(lists, 1);
    top->addSpacing(16);
    top->addLayout(options);

    auto* folders = new QGridLayout;
    folders->addWidget(label5_, 0, 0);
    folders->addWidget(text3_, 0, 1);
    folders->addWidget(label3_, 1, 0);
    folders->addWidget(text1_, 1, 1);
    folders->addWidget(label4_, 2, 0);
    folders->addWidget(text2_, 2, 1);
    folders->setColumnStretch(1, 1);

    auto* tables = new QHBoxLayout;
    tables->addWidget(check3_);
    tables->addWidget(check4_);
    tables->addStretch();
    tables->addWidget(command1_);

    auto* grids = new QHBoxLayout;
    grids->addWidget(grid1_, 1);
    grids->addWidget(grid2_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(warning_);
    layout->addWidget(systemNote_);
    layout->addLayout(top);
    layout->addWidget(masterNote_);
    layout->addLayout(folders);
    layout->addWidget(frame6_);
    layout->addWidget(frame5_);
    layout->addLayout(tables);
    layout->addWidget(tablesNote_);
    // The stretch factor gives the grids any height the window gains.
    layout->addLayout(grids, 1);

    // Runs last, once every widget it fills, binds or translates exists.
    Form_Load();
}

ParametersWindow::~ParametersWindow()
{
    // The box loses its focus as it goes, after this window's part is gone.
    disconnect(text3_, nullptr, this, nullptr);
    // The grids go with the window's children, after the models: unbind first.
    grid1_->setModel(nullptr);
    grid2_->setModel(nullptr);
}

void ParametersWindow::showGrid(ReferenceTableGrid* frame, bool shown)
{
    frame->setVisible(shown);
    // The window grows to show the table and shrinks back without it, within
    // the screen.
    QSize wanted = sizeHint().expandedTo(minimumSizeHint());
    if (shown)
        wanted.setWidth(std::max(wanted.width(), 2 * frame->contentWidth() + 60));
    if (const QScreen* s = screen())
        wanted = wanted.boundedTo(s->availableSize() - QSize(40, 80));
    // The width never drops below the current one, while the height follows the computed size.
    resize(wanted.expandedTo(QSize(width(), 0)).width(), wanted.height());
    // Grown where it stands, it is moved back whole onto the screen.
    if (isVisible())
        platform::placeOnScreen(*this);
}

void ParametersWindow::Form_Load()
{
    // The controls show what the settings readers left: the main window's
    // load has just read the file.
    showControls();
    // Remembers the box text that matches the bound tables, so that a refused switch can put it
    // back.
    tablesBox_ = text3_->text();
    // Table and text failures are kept in separate lists, so followSystemBox and showLanguage can
    // each clear and refill their own list.
    bindGrids(state_.settings.systemFolderPath(), tableFailures_);
    translate(textFailures_);
    showFailures();
}

void ParametersWindow::showFailures()
{
    // Text failures come first, then table failures, one per line; with none, the warning is
    // hidden.
    const QStringList failures = textFailures_ + tableFailures_;
    warning_->setText(failures.join(QLatin1Char('\n')));
    warning_->setVisible(!failures.isEmpty());
}

void ParametersWindow::showTablesFolder()
{
    const QString folder = QDir::toNativeSeparators(tablesFolder_);
    // Looked up once: the line follows every resize of the window.
    if (tablesNoteText_.isEmpty())
        tablesNoteText_ = EnroldaTexts(state_.settings)
                              .text(kFormeParametersWindow, kTexteDossierTables, QString::fromUtf8(kDossierTables));
    // showLanguage clears this cache, so the next call looks the caption up in the new language.
    const QString& text = tablesNoteText_;
    // A folder of any length, its middle left out where the line is too
    // short for it; whole in the tip.
    const int room = std::max(tablesNote_->width(), tablesNote_->fontMetrics().averageCharWidth() * 40)
                     - tablesNote_->fontMetrics().horizontalAdvance(text.arg(QString()));
    // The room is the label width (at least 40 average characters) minus the caption with an empty
    // %1. A 400-pixel label with a 250-pixel caption leaves 150 pixels for the elided folder.
    tablesNote_->setText(text.arg(tablesNote_->fontMetrics().elidedText(folder, Qt::ElideMiddle, room)));
    tablesNote_->setToolTip(text.arg(folder));
}

void ParametersWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Each resize elides the folder again to fit the label's new width.
    showTablesFolder();
}

void ParametersWindow::followSystemBox()
{
    const QString folder = EnroldaSettings::systemFolderPathOf(text3_->text());
    // A box whose text still resolves to the bound folder keeps the tables and any row being
    // typed.
    if (folder == tablesFolder_)
        return;
    // A row being typed goes into the tables it was typed into, or is let go.
    const QString question =
        EnroldaTexts(state_.settings)
            .text(kFormeParametersWindow, kTexteChangerSans, QString::fromUtf8(kChangerSans))
            .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(tablesFolder_));
    for (ReferenceTableGrid* grid : {grid1_, grid2_}) {
        // The grids are asked in order: if the weights grid refuses, the clubs grid is not asked.
        if (!grid->storeBeforeLeaving(question)) {
            // Refused: the box goes back to the text of the bound folder, so the box and the grids
            // keep matching.
            text3_->setText(tablesBox_);
            return;
        }
    }
    tablesBox_ = text3_->text();
    tableFailures_.clear();
    // Only table failures are refreshed here; text failures from the last translation stay in the
    // warning.
    bindGrids(folder, tableFailures_);
    translateGrids();
    showFailures();
}

void ParametersWindow::showLanguage(int row)
{
    // A row of -1 means there is no current item, so no language is chosen.
    if (row < 0)
        return;
    EnroldaSettings& s = state_.settings;
    // Row 0 maps to column kPremiereColonneTexte and row 1 to the next, so the list order must
    // follow the text columns.
    s.gColLangue = row + ini_format::kPremiereColonneTexte;
    // Any row other than 0 is named GBR.
    s.gNomLangue = row == 0 ? QStringLiteral("FRA") : QStringLiteral("GBR");
    textFailures_.clear();
    translate(textFailures_);
    tablesNoteText_.clear();
    showTablesFolder();
    showFailures();
    EnroldaTexts texts(s);
    // The shared dialogs take the new language too, not only this window.
    useLanguageInDialogs(s, texts);
}

void ParametersWindow::showControls()
{
    const ParameterControls& c = state_.parametres;
    // Filling the list chooses no language: it shows the one in use.
    const QSignalBlocker filling(list1_);
    list1_->clear();
    list1_->addItems(c.languages);
    // The list was just cleared under the blocker, so this row is set without announcing a
    // language change.
    list1_->setCurrentRow(c.languageIndex);
    list2_->setCurrentRow(c.levelIndex);
    check1_->setChecked(c.pouleTicked);
    check2_->setChecked(c.repechageTicked);
    (c.doubleSelected ? option1Double_ : option1Simple_)->setChecked(true);
    check5_->setChecked(c.masterTicked);
    // The Master note is shown only when the settings reader ticked the hidden Master box.
    masterNote_->setVisible(c.masterTicked);
    text5_->setText(c.miniCbtText);
    text3_->setText(c.systemBox);
    text1_->setText(c.baseBox);
    text2_->setText(c.reportBox);
}

void ParametersWindow::translate(QStringList& failures)
{
    EnroldaTexts texts(state_.settings);
    auto set = [&texts](auto* widget, int number, const char* design) {
        widget->setText(texts.text(kFormeParametersWindow, number, QString::fromUtf8(design)));
    };
    auto setLiteral = [&texts](auto* widget, int number, const char* design) {
        widget->setText(EnroldaTexts::literal(texts.text(kFormeParametersWindow, number, QString::fromUtf8(design))));
    };
    setLiteral(option1Double_, 6, "Double repechage");
    setLiteral(option1Simple_, 7, "Simple repechage");
    set(label1_, 2, "Langue :");
    setLiteral(check1_, 4, "Poule O/N");
    setLiteral(check2_, 5, "Repechage O/N");
    set(masterNote_, kTexteMaster, kMasterDesign);
    set(label2_, 3, "Niveau");
    set(label3_, 11, "Base de donnée");
    set(label8_, 8, "Nb CBT minimum:");
    // Grid captions are retranslated with the rest, so that a language change reaches the tables
    // as well.
    translateGrids();
    // Two captions designed in English: without the texts the window speaks
    // French, as every other caption of it does.
    command1_->setText(EnroldaTexts::literal(
        texts.text(kFormeParametersWindow, 10, QStringLiteral("Fin"), QStringLiteral("End"))));
    setLiteral(check3_, 17, "Modifier la base de donnée Poids");
    setLiteral(check4_, 18, "Modifier la base de donnée Clubs");
    label4_->setText(
        texts.text(kFormeParametersWindow, 13, QStringLiteral("Dossier des états"), QStringLiteral("Report")));
    set(label5_, 15, "Système");
    setWindowTitle(texts.text(kFormeParametersWindow, 8100, QStringLiteral("Paramêtres")));
    // showSystem gets this same texts object, so the system line comes out in the same language as
    // the captions.
    showSystem(texts);

    // The window still opens, so that a wrong system folder can be corrected.
    if (!texts.failure().ok())
        failures.append(texts.text(kFormeParametersWindow, 50, QStringLiteral("Les textes restent en français : %1"))
                            .arg(texts.failure().error().message));
}

void ParametersWindow::showSystem(EnroldaTexts& texts)
{
    // As the boxes stand: what a save will write.
    const common::CompetitionSystem system = check5_->isChecked()        ? common::CompetitionSystem::PlayOff
                                             : option1Double_->isChecked() ? common::CompetitionSystem::DoubleRepechage
                                                                           : common::CompetitionSystem::SimpleRepechage;
    // competitionSystemLine asks for each of its texts by number, with its French as the fallback,
    // through this lookup. A ticked Master box wins over whichever repechage button is down.
    systemNote_->setText(common::competitionSystemLine(system, [&texts](int number, const QString& french) {
        return texts.text(kFormeParametersWindow, number, french);
    }));
}

void ParametersWindow::translateGrids()
{
    grid1_->translate(40, "Base de donnée Poids");
    grid2_->translate(20, "Base de donnée Clubs");
}

void ParametersWindow::bindGrids(const QString& folder, QStringList& failures)
{
    // Unbound before their models go.
    grid1_->setModel(nullptr);
    grid2_->setModel(nullptr);
    // The models are freed only after both grids have let go of them.
    data1_.reset();
    data2_.reset();
    // Recorded even if opening fails, so followSystemBox compares the next box text against the
    // folder asked for.
    tablesFolder_ = folder;
    showTablesFolder();
    // Each lookup builds its own EnroldaTexts from the current settings, so the models get the
    // language in use when they ask.
    const ReferenceTableModel::TextLookup texts = [this](int number, const QString& design) {
        return EnroldaTexts(state_.settings).text(kFormeParametersWindow, number, design);
    };
    // Each table is opened on its own: a failing weights table leaves its grid without a model
    // while the clubs grid is still bound.
    if (auto weights = WeightTableModel::open(folder, texts)) {
        data1_ = std::move(weights).value();
        grid1_->setModel(data1_.get());
    } else {
        failures.append(weights.error().message);
    }
    if (auto clubs = ClubTableModel::open(folder, texts)) {
        data2_ = std::move(clubs).value();
        grid2_->setModel(data2_.get());
    } else {
        failures.append(clubs.error().message);
    }
}

void ParametersWindow::takeControls()
{
    ParameterControls& c = state_.parametres;
    // An empty list (text database unreadable) chose nothing: the stored
    // language is kept.
    if (list1_->count() > 0)
        c.languageIndex = list1_->currentRow();
    // The level list is fixed to two items and always copied, unlike the language list above.
    c.levelIndex = list2_->currentRow();
    c.pouleTicked = check1_->isChecked();
    c.repechageTicked = check2_->isChecked();
    c.doubleSelected = option1Double_->isChecked();
    c.masterTicked = check5_->isChecked();
    c.miniCbtText = text5_->text();
    c.systemBox = text3_->text();
    c.reportBox = text2_->text();
    c.baseBox = text1_->text();
}

void ParametersWindow::Command1_Click()
{
    // accept() passes through done() below, where the tables are stored and the parameters saved.
    accept();
}

void ParametersWindow::done(int result)
{
    // Later calls skip straight to closing, so the rows, controls and ini file are handled once
    // per window.
    if (!saved_) {
        // A row refused stops the closing unless the operator lets it go.
        for (ReferenceTableGrid* grid : {grid1_, grid2_}) {
            // Any way of closing, including rejection, passes here, and a grid that keeps a row
            // open keeps the window open.
            if (!grid->storeBeforeClosing())
                return;
        }
        saved_ = true;
        // The box loses its focus as the window closes: the tables stay.
        disconnect(text3_, nullptr, this, nullptr);
        takeControls();
        // A failed write is reported, but the window still closes and the reload below still runs.
        if (platform::Status ecrit = EnregistreParametres(state_.location.iniPath, state_.parametres); !ecrit)
            platform::Dialogs::message(
                this,
                EnroldaTexts(state_.settings)
                    .text(kFormeParametersWindow, 52, QStringLiteral("Les paramètres n'ont pas tous été enregistrés : %1"))
                    .arg(ecrit.error().message),
                platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
        // A failure here is told by the main window's load, which follows.
        static_cast<void>(Charge_Parametres(state_.location, state_.settings, state_.parametres));
    }
    // Reached whether the save succeeded or failed, closing with the result given.
    QDialog::done(result);
}

}  // namespace enrolda
