#include "enrolda/windows/entry_window.h"

#include "common/age_groups.h"
#include "common/catpoids.h"
#include "common/competition_system.h"
#include "common/program_language.h"
#include "enrolda/draw/weight_class_draw.h"
#include "enrolda/draw/windows/bracket_screens.h"
#include "enrolda/draw/windows/draw_controller.h"
#include "enrolda/frame/enrolda_ini_format.h"
#include "enrolda/frame/enrolda_texts.h"
#include "enrolda/frame/storable_text.h"
#include "enrolda/frame/windows/dialogs_language.h"
#include "enrolda/frame/windows/edition_artwork.h"
#include "enrolda/frame/windows/parameters_window.h"
#include "enrolda/registration/weight_class_model.h"
#include "enrolda/registration/windows/entry_tab.h"
#include "enrolda/results/windows/medal_grouping_dialog.h"
#include "enrolda/side_tools/windows/delete_file_dialog.h"
#include "enrolda/side_tools/windows/export_selection_dialog.h"
#include "enrolda/side_tools/windows/folder_list.h"
#include "enrolda/side_tools/windows/import_category_dialog.h"
#include "enrolda/side_tools/windows/licence_import_dialog.h"
#include "enrolda/side_tools/windows/printed_lists_dialog.h"
#include "enrolda/windows/competition_tab.h"
#include "platform/dbf_table_model.h"
#include "platform/folder_lookup.h"
#include "platform/print/print_destination.h"
#include "platform/profile_file.h"
#include "platform/settings_location.h"
#include "platform/system_clock.h"
#include "platform/system_random_source.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/window_placement.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace enrolda {

namespace {

constexpr const char* kFormeEntryWindow = EnroldaTexts::kFormeSaisie;

struct Caption {
    int text;
    const char* design;
};

// Told when "Résultats" is pressed with no category open (a text of the
// results' grouping window).
constexpr Caption kNoCategoryForResults{10, "Choisir d'abord le sexe et l'âge de la catégorie."};

constexpr Caption kTabs[] = {{109, "Compétition"}, {110, "Engagement"}, {111, "Tirage au sort"}};

// The toolbar: the button's position (the others are separators), its key,
// design tooltip and text number, its icon, and whether its window exists in
// this version of the program (until then its button stays disabled).
struct ToolbarKey {
    int button;
    const char* key;
    const char* tooltip;
    int text;
    QStyle::StandardPixmap icon;
    bool available;
};

// Buttons up to this one are usable only with a category open.
constexpr int kLastSwitchedButton = 14;

// Icons in colour or black: the style's grey ones (its bin, its drive) look
// disabled even while they work.
const ToolbarKey kToolbar[] = {
    {1, "key_imprime", "Imprimer", 1, QStyle::SP_FileDialogDetailedView, true},
    {3, "key_importe", "Ajouter d' Athlètes", 2, QStyle::SP_FileDialogNewFolder, true},
    {4, "key_sauve", "Enregistrer les séléctionnés", 3, QStyle::SP_DialogSaveButton, true},
    {7, "key_trier", "Trier", 5, QStyle::SP_ArrowDown, true},
    {8, "key_tirage", "Tirage au Sort", 4, QStyle::SP_BrowserReload, true},
    {11, "key_detruire", "Effacer un Fichier", 6, QStyle::SP_DialogCancelButton, true},
    {13, "key_base", "Importe base de donnée", 7, QStyle::SP_DriveNetIcon, true},
    {15, "key_PARAMETRE", "Fichier Paramêtre", 9, QStyle::SP_FileDialogInfoView, true},
    {19, "KEY_RESULTAT", "Résultats", 10, QStyle::SP_FileDialogListView, true},
    {23, "Key_Quitte", "Fin du Programme", 11, QStyle::SP_DialogCloseButton, true},
};

}  // namespace

EntryWindow::EntryWindow(EnroldaState& state, QWidget* parent) : QMainWindow(parent), state_(state)
{
    setObjectName(QStringLiteral("saisie"));
    setWindowTitle(QStringLiteral("Inscription et tirage au sort"));
    tirage_ = std::make_unique<WeightClassDraw>();
    random_ = std::make_unique<platform::SystemRandomSource>();
    clock_ = std::make_unique<platform::SystemClock>();
    draw_ = std::make_unique<DrawController>(state_, *tirage_, *random_, this);
    screens_ = std::make_unique<BracketScreens>(state_, *random_, *clock_, this);
    // One printer for the count window's set-up and the bracket sheets.
    draw_->setPrinter([this] { return printer(); });
    screens_->setPrinter([this] { return printer(); });
    draw_->setDrawnHandler([this](WeightClassDraw& tirage) { return screens_->Affiche_Tableau(tirage); });
    draw_->setCategoryChanged([this] { entryTab().rereadCategory(); });
    draw_->setChooseDrawMethod([this] { showDrawMethod(); });
    buildToolbar();

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    competition_ = new CompetitionTab(state_, tabs_);
    tabs_->addTab(competition_, QString::fromUtf8(kTabs[0].design));
    connect(competition_, &CompetitionTab::ageChosen, this, &EntryWindow::Option2_Click);
    entryPage_ = new QWidget(tabs_);
    auto* entryLayout = new QVBoxLayout(entryPage_);
    entryLayout->setContentsMargins(0, 0, 0, 0);
    tabs_->addTab(entryPage_, QString::fromUtf8(kTabs[1].design));
    tabs_->addTab(new QWidget(tabs_), QString::fromUtf8(kTabs[2].design));
    buildDrawTab(tabs_->widget(2));
    setCentralWidget(tabs_);
    connect(tabs_, &QTabWidget::currentChanged, this, &EntryWindow::SSTab1_Click);

    Form_Load();
    fitToContent();
}

EntryTab& EntryWindow::entryTab()
{
    if (entry_)
        return *entry_;
    entry_ = new EntryTab(state_, entryPage_);
    entryPage_->layout()->addWidget(entry_);
    // Its files were opened, and what failed told, at the load.
    entry_->load(std::move(startFiles_));
    EnroldaTexts texts(state_.settings);
    entry_->translate(texts);
    fitToContent();
    // Widened where it stands, the window would run off the screen's edge.
    if (isVisible() && !isMaximized() && !isFullScreen())
        platform::placeOnScreen(*this);
    return *entry_;
}

bool EntryWindow::commitGrid()
{
    return !entry_ || entry_->commitGrid();
}

bool EntryWindow::leaveGrid(QString* why)
{
    return !entry_ || entry_->leaveGrid(why);
}

QPrinter* EntryWindow::printer()
{
    if (!printer_ && (printerCheck_ ? printerCheck_() : platform::PrintDestination::printerAvailable()))
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return printer_.get();
}

void EntryWindow::setPrinterCheck(std::function<bool()> check)
{
    printerCheck_ = std::move(check);
    screens_->setPrintersAvailable(printerCheck_);
}

EntryWindow::~EntryWindow() = default;

FolderList* EntryWindow::folderList() const
{
    return competition_->folderList();
}

WeightClassModel* EntryWindow::data1() const
{
    return entry_ ? entry_->data1() : nullptr;
}

platform::DbfTableModel* EntryWindow::data2() const
{
    return entry_ ? entry_->data2() : nullptr;
}

LicenceBase* EntryWindow::licenceBase() const
{
    return entry_ ? entry_->licenceBase() : startFiles_.base.get();
}

LicenceListModel* EntryWindow::data7() const
{
    return entry_ ? entry_->data7() : nullptr;
}

void EntryWindow::fitToContent()
{
    // The window's frame and title bar take their part of the screen too.
    const QSize room = (screen() ? screen()->availableSize() : QSize(1000, 720)) - QSize(16, 48);
    // Wide enough for every shown column of the entry tab's grids where the
    // screen allows; on a narrow screen the grids scroll. Until that tab is
    // built, the competition tab's layout sets the width.
    int wanted = sizeHint().width();
    if (entry_) {
        wanted = entry_->contentWidth();
        if (wanted <= room.width())
            entry_->widenToContent();
    }
    // A window on the screen keeps what the operator gave it, filling the
    // screen included.
    if (isMaximized() || isFullScreen())
        return;
    const QSize now = isVisible() ? size() : QSize();
    resize(std::max(now.width(), std::min(wanted, room.width())), std::max(now.height(), std::min(800, room.height())));
}

void EntryWindow::buildToolbar()
{
    toolbar_ = addToolBar(QStringLiteral("Toolbar1"));
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setMovable(false);
    toolbar_->setIconSize(QSize(28, 28));
    int position = 1;
    for (const ToolbarKey& key : kToolbar) {
        if (key.button > position)
            toolbar_->addSeparator();
        QAction* button = toolbar_->addAction(style()->standardIcon(key.icon), QString::fromUtf8(key.tooltip));
        button->setObjectName(QString::fromLatin1(key.key));
        button->setToolTip(QString::fromUtf8(key.tooltip));
        button->setData(key.button);
        keyedButtons_.append(button);
        position = key.button + 1;
    }
    connect(toolbar_, &QToolBar::actionTriggered, this, &EntryWindow::Toolbar1_ButtonClick);
}

void EntryWindow::buildDrawTab(QWidget* tab)
{
    auto* layout = new QHBoxLayout(tab);
    layout->addStretch();
    for (EditionPictures::Picture large : {EditionPictures::Image1, EditionPictures::Image2, EditionPictures::Image3}) {
        auto* picture = new QLabel(tab);
        picture->setObjectName(QStringLiteral("Image%1").arg(int(large) + 1));
        picture->setPixmap(drawEditionPicture(large, QSize(300, 220)));
        picture->setFixedSize(300, 220);
        picture->setVisible(large == EditionPictures::Image3);
        images_[large] = picture;
        layout->addWidget(picture);
    }
    layout->addStretch();
}

void EntryWindow::Form_Load()
{
    load(false);
}

void EntryWindow::load(bool keepCategory)
{
    state_.gPremierAffichage = true;
    state_.gAnimationTableau2 = true;
    QStringList failures;
    platform::Status lu = ChargeInit(state_.location, state_.settings, state_.parametres);
    // The messages of the start speak the language the settings name, though
    // the settings file was met before it.
    common::applyLanguage(common::kTextesEnrolda, state_.settings.systemFolderPath(),
                          state_.settings.gColLangue - ini_format::kPremiereColonneTexte);
    // Its failure was worded before that language was known: read again, it
    // says the same in the words the program now speaks (French, since the
    // texts could not be read).
    if (!lu)
        lu = ChargeInit(state_.location, state_.settings, state_.parametres);
    if (state_.location.setAside)
        failures.append(platform::setAsideNotice(*state_.location.setAside));
    if (platform::Status readable = platform::ProfileFile::checkReadable(state_.location.iniPath); !readable) {
        EnroldaTexts texts(state_.settings);
        const common::CompetitionSystem system = state_.settings.gMaster ? common::CompetitionSystem::PlayOff
                                                 : state_.settings.gDoubleRepechage
                                                     ? common::CompetitionSystem::DoubleRepechage
                                                     : common::CompetitionSystem::SimpleRepechage;
        failures.append(common::unreadableSettingsNotice(
            readable.error().message, system,
            [&texts](int number, const QString& french) { return texts.text(EnroldaTexts::kFormeParametres, number, french); }));
    }
    if (!lu)
        failures.append(lu.error().message);
    applyEditionPictures();

    const bool kept = keepCategory && categoryStillShown();
    if (!kept) {
        // Leaving another tab clears the choice; doing it before the tabs are
        // disabled keeps the tab bar from moving to the draw tab by itself.
        tabs_->setCurrentIndex(0);
        clearChoice();
    }
    state_.gSaisieChargee = true;
    // A tab not built yet loads the rest of its part as it is built.
    if (entry_) {
        entry_->load(failures);
    } else {
        startFiles_ = {};
        startFiles_ = openEntryTabFiles(state_, failures);
    }
    translateCaptions(failures);

    if (kept)
        entryTab().showOpenCategoryAgain(failures);
    competition_->showCategoryFiles();

    // The settings load clears the pool mode; the option shown decides it, so
    // that what the operator sees is what the draw does.
    state_.settings.gModePoule = competition_->poolMode();

    if (!failures.isEmpty())
        report(failures.join(QLatin1Char('\n')));
}

void EntryWindow::setToolbarButtons(bool firstFourteen)
{
    for (QAction* button : keyedButtons_) {
        const int position = button->data().toInt();
        bool enabled = position <= kLastSwitchedButton ? firstFourteen : true;
        for (const ToolbarKey& key : kToolbar) {
            if (key.button == position)
                enabled = enabled && key.available;
        }
        button->setEnabled(enabled);
    }
}

void EntryWindow::translateCaptions(QStringList& failures)
{
    EnroldaTexts texts(state_.settings);
    auto text = [&texts](const Caption& c) { return texts.text(kFormeEntryWindow, c.text, QString::fromUtf8(c.design)); };
    auto literal = [&text](const Caption& c) { return EnroldaTexts::literal(text(c)); };
    // Every box of the program speaks the language chosen, its buttons too.
    useLanguageInDialogs(state_.settings, texts);

    setWindowTitle(text({903, "Inscription et tirage au sort"}));
    for (int i = 0; i < tabs_->count(); ++i)
        tabs_->setTabText(i, literal(kTabs[i]));
    competition_->translate(texts);
    for (int i = 0; i < int(keyedButtons_.size()); ++i) {
        const QString tip = text({kToolbar[i].text, kToolbar[i].tooltip});
        keyedButtons_[i]->setToolTip(tip);
        keyedButtons_[i]->setText(tip);
    }
    if (entry_)
        entry_->translate(texts);

    if (!texts.failure().ok())
        failures.append(text({910, "Les textes restent en français : %1"}).arg(texts.failure().error().message));
}

void EntryWindow::applyEditionPictures()
{
    const EditionPictures pictures = EditionPictures::forImage(state_.settings.gImage);
    competition_->applyEditionPictures(pictures);
    for (EditionPictures::Picture large : {EditionPictures::Image1, EditionPictures::Image2, EditionPictures::Image3})
        showAsChosen(images_[large], pictures.visibility(large));
}

void EntryWindow::Option2_Click(int index)
{
    competition_->checkAge(index);

    platform::Status ouvert = state_.category.OuvreFichierDBF(
        competition_->folder(), index, state_.settings.ageCaption, QDate::currentDate());
    if (!ouvert) {
        competition_->uncheckAge(index);
        report(ouvert.error().message);
        return;
    }
    EntryTab& entry = entryTab();
    entry.bindCategory();
    competition_->showCategoryFiles();
    competition_->showTitles();
    entry.showCategory();
    tabs_->setTabEnabled(1, true);
    tabs_->setTabEnabled(2, true);
    // The category's commands (the licence import among them) serve from the
    // moment it is open, whichever tab shows.
    setToolbarButtons(true);
}

void EntryWindow::startDraw()
{
    // The draw reads the category file as stored.
    if (!commitGrid())
        return;
    // The titles go into the draw file's header, which keeps Windows-1252
    // only: a character it cannot hold is refused as the grid refuses it.
    for (const auto& [label, typed] : competition_->labelledTitles()) {
        if (const std::optional<QString> why = whyUnstorable(entryTab().textLookup(), label, typed)) {
            report(*why);
            return;
        }
    }
    draw_->start(competition_->title(), competition_->dateLieu());
}

void EntryWindow::showDrawMethod()
{
    keepChoice_ = true;
    tabs_->setCurrentIndex(0);
    keepChoice_ = false;
    competition_->focusDrawMethod();
}

void EntryWindow::showLists()
{
    if (!state_.category.isOpen() || !commitGrid())
        return;
    EnroldaTexts texts(state_.settings);
    const QString chemin = state_.category.gCheminFichier();
    PrintedListsDialog::Context context{
        {chemin, platform::fromWindowsPath(state_.settings.gDossierReport), competition_->title(), state_.settings.gLangue},
        QFileInfo(chemin).absolutePath(),
        state_.category.gNomTable()};
    context.lists.weightClasses = entryTab().data1()->weightClasses();
    PrintedListsDialog lists(context, &texts.lookup(), this);
    platform::Dialogs::exec(lists);
}

void EntryWindow::showResults()
{
    // The results read the files as stored, the row being typed included.
    if (!commitGrid())
        return;
    EnroldaTexts texts(state_.settings);
    if (!state_.category.isOpen()) {
        report(texts.text(MedalGroupingDialog::kFormKey, kNoCategoryForResults.text,
                          QString::fromUtf8(kNoCategoryForResults.design)));
        return;
    }
    const ResultsWindow::Context context{state_.category.gRepertoireTirage(),
                                         state_.settings.systemFolderPath(),
                                         state_.category.ageLetter(),
                                         competition_->title(),
                                         competition_->dateLieu(),
                                         platform::fromWindowsPath(state_.settings.gDossierReport),
                                         state_.settings.gMaster,
                                         state_.category.gCodeAge(),
                                         ownAgeGroupName()};
    MedalGroupingDialog grouping(context, texts, *clock_, this);
    platform::Dialogs::exec(grouping);
}

void EntryWindow::clearChoice()
{
    toolbar_->setEnabled(true);
    setToolbarButtons(false);
    tabs_->setTabEnabled(1, false);
    tabs_->setTabEnabled(2, false);
    competition_->clearChoice();
}

void EntryWindow::SSTab1_Click(int tab)
{
    switch (tab) {
    case 0:
        // The open category is let go: the row being typed is stored first,
        // or the entry tab stays, saying why.
        if (!keepChoice_ && !leaveGrid()) {
            tabs_->setCurrentIndex(1);
            return;
        }
        if (!keepChoice_)
            clearChoice();
        break;
    case 1:
        toolbar_->setEnabled(true);
        setToolbarButtons(true);
        tabs_->setTabEnabled(1, true);
        tabs_->setTabEnabled(2, true);
        break;
    default:
        startDraw();
        break;
    }
}

void EntryWindow::showParameters()
{
    // The category is shown again from its file when the window closes.
    if (!leaveGrid())
        return;
    ParametersWindow parametres(state_, this);
    platform::Dialogs::exec(parametres);
    load(true);
}

bool EntryWindow::categoryStillShown() const
{
    if (!state_.category.isOpen())
        return false;
    const int index = state_.category.indexFichier();
    // At level INT the last two age groups are not offered.
    if (index > CategorySession::kOptionAgeReglee
        && state_.settings.gNiveau == QLatin1String(ini_format::kInternational))
        return false;
    // The settings may name the third age group otherwise: another file.
    const platform::Result<QString> code = CategorySession::codeAge(index, state_.settings.ageCaption);
    return code && code.value() == state_.category.gCodeAge();
}

QString EntryWindow::ownAgeGroupName() const
{
    if (!state_.category.isOpen() || state_.category.indexFichier() != CategorySession::kOptionAgeReglee)
        return {};
    return state_.settings.ageCaption.trimmed();
}

void EntryWindow::askLanguageAtFirstStart()
{
    if (!languageStored(state_.location))
        showParameters();
}

void EntryWindow::Toolbar1_ButtonClick(QAction* button)
{
    const QString key = button->objectName();
    if (key == QLatin1String("key_PARAMETRE")) {
        showParameters();
    } else if (key == QLatin1String("key_imprime")) {
        showLists();
    } else if (key == QLatin1String("KEY_RESULTAT")) {
        showResults();
    } else if (key == QLatin1String("key_trier")) {
        entryTab().sortByCurrentCell();
    } else if (key == QLatin1String("key_tirage")) {
        // Selecting the draw tab starts the draw; already there, the command
        // starts it itself. Either way it starts once.
        if (tabs_->currentIndex() != 2)
            tabs_->setCurrentIndex(2);
        else
            startDraw();
    } else if (key == QLatin1String("key_importe")) {
        importCategory();
    } else if (key == QLatin1String("key_sauve")) {
        exportSelection();
    } else if (key == QLatin1String("key_detruire")) {
        deleteFile();
    } else if (key == QLatin1String("key_base")) {
        importLicences();
    } else if (key == QLatin1String("Key_Quitte")) {
        close();
    }
}

void EntryWindow::importCategory()
{
    // The transfer appends to the file as stored: what the grid holds goes first.
    if (!state_.category.isOpen() || !commitGrid())
        return;
    EnroldaTexts texts(state_.settings);
    const ImportCategoryDialog::Context context{state_.category.gSexe(), state_.category.gCodeAge(),
                                                state_.category.gCheminFichier(), competition_->folder()};
    ImportCategoryDialog dialog(context, texts, [this] { entryTab().rereadCategory(); }, this);
    platform::Dialogs::exec(dialog);
}

void EntryWindow::exportSelection()
{
    // The export reads the file as stored, the row being typed included.
    if (!state_.category.isOpen() || !commitGrid())
        return;
    EnroldaTexts texts(state_.settings);
    const ExportSelectionDialog::Context context{state_.category.gSexe(),
                                                 state_.category.gCodeAge(),
                                                 state_.category.gNomTable(),
                                                 state_.category.gCheminFichier(),
                                                 competition_->folder(),
                                                 competition_->title(),
                                                 state_.settings.gDestinataireMail,
                                                 QDate::currentDate()};
    ExportSelectionDialog dialog(context, texts, this);
    platform::Dialogs::exec(dialog);
    competition_->showCategoryFiles();
}

void EntryWindow::deleteFile()
{
    if (!commitGrid())
        return;
    EnroldaTexts texts(state_.settings);
    const DeleteFileDialog::Context context{competition_->folder(),
                                            state_.category.isOpen() ? state_.category.gCheminFichier() : QString()};
    DeleteFileDialog dialog(context, texts, this);
    platform::Dialogs::exec(dialog);
    competition_->showCategoryFiles();
}

void EntryWindow::importLicences()
{
    if (!commitGrid())
        return;
    EnroldaTexts texts(state_.settings);
    const LicenceImportDialog::Context context{entryTab().baseFolder(), competition_->folder()};
    LicenceImportDialog::BaseHandover handover{[this] { entryTab().releaseLicenceBase(); },
                                               [this] {
                                                   QStringList failures;
                                                   entryTab().openLicenceBase(failures);
                                                   if (!failures.isEmpty())
                                                       report(failures.join(QLatin1Char('\n')));
                                               }};
    LicenceImportDialog dialog(context, texts, std::move(handover), this);
    platform::Dialogs::exec(dialog);
}

void EntryWindow::closeEvent(QCloseEvent* event)
{
    // A cell left typed while the operator was away stays open: what it
    // shows is stored with the row, a competitor typed into the new line as
    // Enter stores him; a row that cannot be written asks whether to quit.
    if (QString why; !leaveGrid(&why)) {
        const QString question =
            why + QStringLiteral("\n\n") +
            EnroldaTexts(state_.settings).text(kFormeEntryWindow, 913, QStringLiteral("Quitter sans ce judoka ?"));
        if (platform::Dialogs::message(this, question, platform::MessageButtons::YesNo, platform::MessageIcon::Exclamation)
            != platform::MessageAnswer::Yes) {
            event->ignore();
            return;
        }
    }
    event->accept();
    Q_EMIT programEnded();
}

void EntryWindow::report(const QString& text)
{
    platform::Dialogs::message(this, text, platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
}

}  // namespace enrolda
