/*
 * Builds and runs the main window. It holds a toolbar, a competition tab where sex, age and draw
 * mode choose the category, the entry tab with its grids, and a draw tab of edition pictures. load
 * reads the settings, applies the language and pictures, keeps or clears the category choice and
 * translates every caption; it runs at start and again after the parameters window. Choosing a sex
 * and then an age opens the category file and its titles through the shared state's category
 * session. Toolbar commands and the draw tab commit the entry grid before they work on the stored
 * file.
 */
#include "enrolda/frame/windows/entry_window.h"

#include "common/age_groups.h"
#include "common/catpoids.h"
#include "common/program_language.h"
#include "enrolda/frame/enrolda_ini_format.h"
#include "enrolda/frame/enrolda_texts.h"
#include "enrolda/registration/entry_grid_model.h"
#include "enrolda/draw/weight_class_draw.h"
#include "enrolda/draw/windows/bracket_screens.h"
#include "enrolda/side_tools/windows/delete_file_dialog.h"
#include "enrolda/draw/windows/draw_controller.h"
#include "enrolda/frame/windows/edition_artwork.h"
#include "enrolda/registration/windows/entry_tab.h"
#include "enrolda/side_tools/windows/export_selection_dialog.h"
#include "enrolda/side_tools/windows/folder_list.h"
#include "enrolda/side_tools/windows/printed_lists_dialog.h"
#include "enrolda/side_tools/windows/import_category_dialog.h"
#include "enrolda/side_tools/windows/licence_import_dialog.h"
#include "enrolda/results/windows/medal_grouping_dialog.h"
#include "enrolda/frame/windows/parameters_window.h"
#include "platform/dbf_table_model.h"
#include "platform/folder_lookup.h"
#include "platform/print/print_destination.h"
#include "platform/settings_location.h"
#include "platform/system_clock.h"
#include "platform/system_random_source.h"
#include "platform/ui/dialogs.h"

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

namespace eg = entry_grid;
// The entry window's texts are those of form SAISIE.
constexpr const char* kFormeEntryWindow = EnroldaTexts::kFormeSaisie;

// Shown after "Version" on the competition tab.
constexpr char kVersion[] = "1.0";

// A caption: its number in the language file and the French design used without one.
struct Caption {
    int text;
    const char* design;
};

// Told when "Résultats" is pressed with no category open (a text of the
// results' grouping window).
constexpr Caption kNoCategoryForResults{10, "Choisir d'abord le sexe et l'âge de la catégorie."};

// The heading of the competition folder's category files.
constexpr Caption kCategoryFiles{7030, "Catégories de ce dossier :"};

// The options and their design captions.
constexpr Caption kOption1[] = {{101, "Féminines"}, {102, "Masculins"}};
// The age options name the suite's age groups, in its order.
constexpr Caption kOption2[] = {{103, common::kAgeGroups[common::kSeniors].men},
                                {104, common::kAgeGroups[common::kJuniors].men},
                                {105, common::kAgeGroups[common::kCadets].men},
                                {106, common::kAgeGroups[common::kMinimes].men},
                                {112, common::kAgeGroups[common::kBenjamins].men}};
constexpr Caption kOption3[] = {{133, "Tableau"}, {134, "Poule"}, {135, "Tableau Final"}};
constexpr Caption kTabs[] = {{109, "Compétition"}, {110, "Engagement"}, {111, "Tirage au sort"}};
// Index i of the sex options gives the sex stored in the category: 0 is F, 1 is M.
constexpr const char* kSexes[] = {"F", "M"};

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
    setWindowTitle(QStringLiteral("Tirage au Sort"));
    // The draw, the random source and the clock are owned here and lent by reference to the draw
    // controller and the bracket screens, so they are made first.
    tirage_ = std::make_unique<WeightClassDraw>();
    random_ = std::make_unique<platform::SystemRandomSource>();
    clock_ = std::make_unique<platform::SystemClock>();
    draw_ = std::make_unique<DrawController>(state_, *tirage_, *random_, this);
    screens_ = std::make_unique<BracketScreens>(state_, *random_, *clock_, this);
    // One printer for the count window's set-up and the bracket sheets.
    draw_->setPrinter([this] { return printer(); });
    screens_->setPrinter([this] { return printer(); });
    // A finished draw hands its weight class to the bracket screens; when the draw changes the
    // category, the entry tab reads it again.
    draw_->setDrawnHandler([this](WeightClassDraw& tirage) { return screens_->Affiche_Tableau(tirage); });
    draw_->setCategoryChanged([this] { entry_->rereadCategory(); });
    // The toolbar is built before the tabs. keyedButtons_ then holds one button per kToolbar
    // entry, in the same order, which translateCaptions relies on.
    buildToolbar();

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    // Tabs 0 and 2 start as empty widgets that buildCompetitionTab and buildDrawTab fill.
    // SSTab1_Click relies on the order 0, 1, 2.
    tabs_->addTab(new QWidget(tabs_), QString::fromUtf8(kTabs[0].design));
    entry_ = new EntryTab(state_, tabs_);
    tabs_->addTab(entry_, QString::fromUtf8(kTabs[1].design));
    tabs_->addTab(new QWidget(tabs_), QString::fromUtf8(kTabs[2].design));
    buildCompetitionTab(tabs_->widget(0));
    buildDrawTab(tabs_->widget(2));
    setCentralWidget(tabs_);
    // Connected before Form_Load, so a tab change that load makes also reaches SSTab1_Click.
    connect(tabs_, &QTabWidget::currentChanged, this, &EntryWindow::SSTab1_Click);

    Form_Load();
    // Sized after load, so the width counts the entry tab as loaded.
    fitToContent();
}

QPrinter* EntryWindow::printer()
{
    // Made once, on first request, and only when a printer is found, by the check setPrinterCheck
    // set or else by the platform's. Until then it returns null and asks again on the next call.
    if (!printer_ && (printerCheck_ ? printerCheck_() : platform::PrintDestination::printerAvailable()))
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return printer_.get();
}

void EntryWindow::setPrinterCheck(std::function<bool()> check)
{
    printerCheck_ = std::move(check);
    // The bracket screens use the same check.
    screens_->setPrintersAvailable(printerCheck_);
}

EntryWindow::~EntryWindow() = default;

WeightClassModel* EntryWindow::data1() const
{
    return entry_->data1();
}

platform::DbfTableModel* EntryWindow::data2() const
{
    return entry_->data2();
}

LicenceBase* EntryWindow::licenceBase() const
{
    return entry_->licenceBase();
}

LicenceListModel* EntryWindow::data7() const
{
    return entry_->data7();
}

void EntryWindow::fitToContent()
{
    // Wide enough for every shown column of the entry tab's grids where the
    // screen allows; on a narrow screen the grids scroll.
    const int wanted = entry_->contentWidth();
    // The window's frame and title bar take their part of the screen too.
    const QSize room = (screen() ? screen()->availableSize() : QSize(1000, 720)) - QSize(16, 48);
    // Columns get their full width only when all of them fit; otherwise the grids keep their width
    // and scroll.
    if (wanted <= room.width())
        entry_->widenToContent();
    // Example: an available 1280 by 1024 gives a room of 1264 by 976, and a wanted width of 1100
    // gives a 1100 by 800 window.
    resize(std::min(wanted, room.width()), std::min(800, room.height()));
}

void EntryWindow::buildToolbar()
{
    toolbar_ = addToolBar(QStringLiteral("Toolbar1"));
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setMovable(false);
    toolbar_->setIconSize(QSize(28, 28));
    int position = 1;
    for (const ToolbarKey& key : kToolbar) {
        // A gap in the positions means a separator, one however wide the gap: button 1 then button
        // 3 puts one between them, 3 then 4 none.
        if (key.button > position)
            toolbar_->addSeparator();
        QAction* button = toolbar_->addAction(style()->standardIcon(key.icon), QString::fromUtf8(key.tooltip));
        button->setObjectName(QString::fromLatin1(key.key));
        button->setToolTip(QString::fromUtf8(key.tooltip));
        // The position is kept in the action's data for setToolbarButtons.
        button->setData(key.button);
        keyedButtons_.append(button);
        position = key.button + 1;
    }
    // Every button reaches one slot, which acts on the button's object name.
    connect(toolbar_, &QToolBar::actionTriggered, this, &EntryWindow::Toolbar1_ButtonClick);
}

void EntryWindow::buildCompetitionTab(QWidget* tab)
{
    dir1_ = new FolderList(tab);
    categoryFilesLabel_ = new QLabel(QString::fromUtf8(kCategoryFiles.design), tab);
    categoryFilesLabel_->setObjectName(QStringLiteral("CategoryFilesLabel"));
    categoryFiles_ = new QListWidget(tab);
    categoryFiles_->setObjectName(QStringLiteral("CategoryFiles"));
    // The list only shows the category files; it takes no selection and no focus.
    categoryFiles_->setSelectionMode(QAbstractItemView::NoSelection);
    categoryFiles_->setFocusPolicy(Qt::NoFocus);
    // Choosing another folder lists that folder's category files.
    connect(dir1_, &FolderList::folderChanged, this, &EntryWindow::showCategoryFiles);

    auto makeFrame = [tab](const char* name, const QString& caption) {
        auto* frame = new QGroupBox(caption, tab);
        frame->setObjectName(QString::fromLatin1(name));
        // A maximum height keeps the frames from growing into the space below them.
        frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        new QVBoxLayout(frame);
        return frame;
    };
    frame1_ = makeFrame("Frame1", QStringLiteral("&Sexe"));
    frame1_->setToolTip(QStringLiteral("Choix du sexe de la catégorie"));
    for (int i = 0; i < int(option1_.size()); ++i) {
        option1_[i] = new QRadioButton(QString::fromUtf8(kOption1[i].design), frame1_);
        option1_[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        frame1_->layout()->addWidget(option1_[i]);
        connect(option1_[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }
    static_cast<QVBoxLayout*>(frame1_->layout())->addStretch();

    frame2_ = makeFrame("Frame2", QStringLiteral("Age"));
    frame2_->setToolTip(QStringLiteral("Choix de la catégorie d'âge"));
    for (int i = 0; i < int(option2_.size()); ++i) {
        option2_[i] = new QRadioButton(QString::fromUtf8(kOption2[i].design), frame2_);
        option2_[i]->setObjectName(QStringLiteral("Option2_%1").arg(i));
        // Not auto-exclusive: Option2_Click checks one option itself, and setAgeOptions must be
        // able to uncheck all of them, which Qt refuses for the checked button of an exclusive
        // group.
        option2_[i]->setAutoExclusive(false);
        frame2_->layout()->addWidget(option2_[i]);
        connect(option2_[i], &QRadioButton::clicked, this, [this, i] { Option2_Click(i); });
    }
    static_cast<QVBoxLayout*>(frame2_->layout())->addStretch();
    // The ages stay disabled and unchecked until a sex is chosen.
    setAgeOptions(false);

    frame5_ = makeFrame("Frame5", QStringLiteral("Tirage"));
    for (int i = 0; i < int(option3_.size()); ++i) {
        option3_[i] = new QRadioButton(QString::fromUtf8(kOption3[i].design), frame5_);
        option3_[i]->setObjectName(QStringLiteral("Option3_%1").arg(i));
        frame5_->layout()->addWidget(option3_[i]);
        connect(option3_[i], &QRadioButton::clicked, this, [this, i] { Option3_Click(i); });
    }
    static_cast<QVBoxLayout*>(frame5_->layout())->addStretch();
    // "Tableau" is the default mode; load takes gModePoule from the option checked.
    option3_[0]->setChecked(true);
    // Not auto-exclusive, so that clearChoice can uncheck both sexes.
    for (QRadioButton* sex : option1_)
        sex->setAutoExclusive(false);

    label1_ = new QLabel(QStringLiteral("Titre de la Compétition"), tab);
    label1_->setObjectName(QStringLiteral("Label1"));
    label2_ = new QLabel(QStringLiteral("Date et Lieu"), tab);
    label2_->setObjectName(QStringLiteral("Label2"));
    text1_ = new QLineEdit(tab);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setToolTip(QStringLiteral("Double CLICK pour enregistrer"));
    text2_ = new QLineEdit(tab);
    text2_->setObjectName(QStringLiteral("Text2"));
    for (QLineEdit* box : {text1_, text2_}) {
        // The filter catches double clicks, which store the titles.
        box->installEventFilter(this);
        // The title boxes show only once a category is open.
        box->hide();
        // Every keystroke stores the titles.
        connect(box, &QLineEdit::textEdited, this, &EntryWindow::EnregistreFichierPar);
    }
    label3_ = new QLabel(QStringLiteral("Version ") + QLatin1String(kVersion), tab);
    label3_->setObjectName(QStringLiteral("Label3"));

    for (EditionPictures::Picture small : {EditionPictures::Image4, EditionPictures::Image7}) {
        auto* logo = new QLabel(tab);
        logo->setObjectName(small == EditionPictures::Image4 ? QStringLiteral("Image4") : QStringLiteral("Image7"));
        logo->setPixmap(drawEditionPicture(small, QSize(56, 56)));
        logo->setFixedSize(56, 56);
        // images_ is indexed by picture, so applyEditionPictures reaches each label by number.
        images_[small] = logo;
    }
    // Hidden at first; the settings' edition may show it.
    images_[EditionPictures::Image4]->hide();

    auto* options = new QHBoxLayout;
    options->addWidget(frame1_);
    options->addWidget(frame2_);
    options->addWidget(frame5_);

    auto* titles = new QGridLayout;
    titles->addWidget(label1_, 0, 0);
    titles->addWidget(text1_, 0, 1);
    titles->addWidget(label2_, 1, 0);
    titles->addWidget(text2_, 1, 1);
    titles->setColumnStretch(1, 1);

    auto* logos = new QHBoxLayout;
    logos->addWidget(images_[EditionPictures::Image4]);
    logos->addWidget(images_[EditionPictures::Image7]);
    logos->addStretch();
    logos->addWidget(label3_, 0, Qt::AlignBottom);

    auto* right = new QVBoxLayout;
    right->addLayout(options);
    right->addSpacing(12);
    right->addLayout(titles);
    right->addStretch();
    right->addLayout(logos);

    auto* left = new QVBoxLayout;
    left->addWidget(dir1_, 3);
    left->addWidget(categoryFilesLabel_);
    left->addWidget(categoryFiles_, 1);

    auto* layout = new QHBoxLayout(tab);
    layout->addLayout(left, 2);
    layout->addLayout(right, 5);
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
        // Only the third shows until applyEditionPictures applies the settings.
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
    // Raised again on every load, at start and after the parameters window alike.
    state_.gPremierAffichage = true;
    state_.gAnimationTableau2 = true;
    QStringList failures;
    // A failed read does not stop the load. Its message joins the others, shown together at the
    // end.
    const platform::Status lu = ChargeInit(state_.location, state_.settings, state_.parametres);
    // The messages of the start speak the language the settings name, though
    // the settings file was met before it.
    common::applyLanguage(common::kTextesEnrolda, state_.settings.systemFolderPath(),
                          state_.settings.gColLangue - ini_format::kPremiereColonneTexte);
    // When the location has set something aside, its notice is told first.
    if (state_.location.setAside)
        failures.append(platform::setAsideNotice(*state_.location.setAside));
    if (!lu)
        failures.append(lu.error().message);
    applyEditionPictures();

    // A category is kept when the caller asks for it, as after the parameters window, and the new
    // settings still offer it.
    const bool kept = keepCategory && categoryStillShown();
    if (!kept) {
        // Leaving another tab clears the choice; doing it before the tabs are
        // disabled keeps the tab bar from moving to the draw tab by itself.
        tabs_->setCurrentIndex(0);
        clearChoice();
    }
    state_.gSaisieChargee = true;
    entry_->load(failures);
    // Captions are translated after the entry tab's load, and the entry tab's captions are
    // translated with them.
    translateCaptions(failures);

    // A kept category is shown again from its file.
    if (kept)
        entry_->showOpenCategoryAgain(failures);
    showCategoryFiles();

    // The settings load clears the pool mode; the option shown decides it, so
    // that what the operator sees is what the draw does.
    state_.settings.gModePoule = option3_[1]->isChecked();

    // Every failure of the load appears in one box, one per line.
    if (!failures.isEmpty())
        report(failures.join(QLatin1Char('\n')));
}

void EntryWindow::setToolbarButtons(bool firstFourteen)
{
    for (QAction* button : keyedButtons_) {
        const int position = button->data().toInt();
        // Example: with no category open, positions 1 to 14 are off and 15, 19 and 23 are on; a
        // button marked not available stays off either way.
        bool enabled = position <= kLastSwitchedButton ? firstFourteen : true;
        for (const ToolbarKey& key : kToolbar) {
            if (key.button == position)
                enabled = enabled && key.available;
        }
        button->setEnabled(enabled);
    }
}

void EntryWindow::setAgeOptions(bool enabled)
{
    for (QRadioButton* age : option2_) {
        age->setEnabled(enabled);
        age->setChecked(false);
    }
}

void EntryWindow::translateAgeCaptions()
{
    // Built afresh, so the captions follow the language the settings name at this moment.
    EnroldaTexts texts(state_.settings);
    // The options up to the third (kOptionAgeReglee) always show; the ones after it depend on the
    // level.
    for (int i = 0; i <= CategorySession::kOptionAgeReglee; ++i)
        option2_[i]->setText(
            EnroldaTexts::literal(texts.text(kFormeEntryWindow, kOption2[i].text, QString::fromUtf8(kOption2[i].design))));
    // The third option is named by the settings. Left at its default it is
    // the suite's third age group, translated as the others; a name of the
    // settings shows as it stands, since its first letters name the
    // category's files.
    const QString& ageCaption = state_.settings.ageCaption;
    if (ageCaption != QLatin1String(ini_format::kAgeDefaut))
        option2_[CategorySession::kOptionAgeReglee]->setText(EnroldaTexts::literal(ageCaption));
    // At level INT the options after the third are hidden, still translated; at NAT they show with
    // the captions they already have.
    const bool international = state_.settings.gNiveau == QLatin1String(ini_format::kInternational);
    for (int i = CategorySession::kOptionAgeReglee + 1; i < int(option2_.size()); ++i) {
        if (international)
            option2_[i]->setText(
                EnroldaTexts::literal(texts.text(kFormeEntryWindow, kOption2[i].text, QString::fromUtf8(kOption2[i].design))));
        option2_[i]->setVisible(!international);
    }
}

void EntryWindow::translateCaptions(QStringList& failures)
{
    EnroldaTexts texts(state_.settings);
    auto text = [&texts](const Caption& c) { return texts.text(kFormeEntryWindow, c.text, QString::fromUtf8(c.design)); };
    auto literal = [&text](const Caption& c) { return EnroldaTexts::literal(text(c)); };
    // Every box of the program speaks the language chosen, its buttons too.
    platform::Dialogs::setAnswerCaptionsFrom(
        [&texts](int number, const QString& design) { return texts.text(kFormeEntryWindow, number, design); }, 940);
    common::applyLanguage(common::kTextesEnrolda, state_.settings.systemFolderPath(),
                          state_.settings.gColLangue - ini_format::kPremiereColonneTexte);

    for (int i = 0; i < int(option1_.size()); ++i)
        option1_[i]->setText(literal(kOption1[i]));
    for (int i = 0; i < int(option2_.size()); ++i)
        option2_[i]->setText(literal(kOption2[i]));
    for (int i = 0; i < int(option3_.size()); ++i)
        option3_[i]->setText(literal(kOption3[i]));
    // Run after the loop, which gave every age option its plain caption; this applies the
    // settings' third age name and the level.
    translateAgeCaptions();

    setWindowTitle(text({903, "Tirage au Sort"}));
    text1_->setToolTip(text({904, "Double CLICK pour enregistrer"}));
    label3_->setText(text({905, "Version"}) + QLatin1Char(' ') + QLatin1String(kVersion));
    categoryFilesLabel_->setText(text(kCategoryFiles));
    label1_->setText(text({107, "Titre de la Compétition"}));
    label2_->setText(text({108, "Date et Lieu"}));
    for (int i = 0; i < tabs_->count(); ++i)
        tabs_->setTabText(i, literal(kTabs[i]));
    frame1_->setTitle(text({930, "&Sexe"}));
    frame2_->setTitle(text({931, "Age"}));
    frame5_->setTitle(text({932, "Tirage"}));
    frame1_->setToolTip(text({123, "Choix du sexe de la catégorie"}));
    frame2_->setToolTip(text({124, "Choix de la catégorie d'âge"}));
    // keyedButtons_ and kToolbar share their order, one button per entry.
    for (int i = 0; i < int(keyedButtons_.size()); ++i) {
        const QString tip = text({kToolbar[i].text, kToolbar[i].tooltip});
        keyedButtons_[i]->setToolTip(tip);
        keyedButtons_[i]->setText(tip);
    }
    entry_->translate(texts);

    // When the language file cannot be read, the captions stay in French and the reason joins the
    // load's failures.
    if (!texts.failure().ok())
        failures.append(text({910, "Les textes restent en français : %1"}).arg(texts.failure().error().message));
}

void EntryWindow::applyEditionPictures()
{
    // Each picture label is shown, hidden or left as it is, by the edition that the settings name.
    const EditionPictures pictures = EditionPictures::forImage(state_.settings.gImage);
    for (int i = 0; i < EditionPictures::kPictureCount; ++i) {
        switch (pictures.visibility(EditionPictures::Picture(i))) {
        case EditionPictures::Visibility::Shown:
            images_[i]->setVisible(true);
            break;
        case EditionPictures::Visibility::Hidden:
            images_[i]->setVisible(false);
            break;
        case EditionPictures::Visibility::Unchanged:
            break;
        }
    }
}

void EntryWindow::Option1_Click(int index)
{
    // A new sex hides the titles until an age opens the category, and enables the ages unchecked.
    text1_->hide();
    text2_->hide();
    setAgeOptions(true);
    // Checked by hand, since the sex options are not auto-exclusive.
    for (int i = 0; i < int(option1_.size()); ++i)
        option1_[i]->setChecked(i == index);
    translateAgeCaptions();
    // Index 0 gives F, 1 gives M.
    state_.category.setSexe(QString::fromLatin1(kSexes[index]));
}

void EntryWindow::Option2_Click(int index)
{
    for (int i = 0; i < int(option2_.size()); ++i)
        option2_[i]->setChecked(i == index);

    // Opens the file of the chosen sex and age in the folder shown, with the settings' third age
    // name and today's date.
    platform::Status ouvert = state_.category.OuvreFichierDBF(
        dir1_->folder(), index, state_.settings.ageCaption, QDate::currentDate());
    // A failed open unchecks the age, so no category seems chosen.
    if (!ouvert) {
        option2_[index]->setChecked(false);
        report(ouvert.error().message);
        return;
    }
    entry_->bindCategory();
    showCategoryFiles();
    text1_->show();
    text2_->show();
    // A new category may show a title failure once again.
    titleFailureShown_ = false;

    // The titles currently in the boxes go with the read; on success the boxes show what it
    // returns.
    const common::Fichier_Titre affiche{text1_->text(), text2_->text()};
    auto titres = state_.category.OuvreFichierPar(affiche);
    if (titres) {
        text1_->setText(titres.value().titre);
        text2_->setText(titres.value().dateLieu);
    } else {
        // Marked as shown, so a title write failing right after does not open a second box.
        titleFailureShown_ = true;
        report(titres.error().message);
    }

    entry_->showCategory();
    // The entry and draw tabs open once a category is open.
    tabs_->setTabEnabled(1, true);
    tabs_->setTabEnabled(2, true);
}

void EntryWindow::startDraw()
{
    // The draw reads the category file as stored.
    if (!entry_->commitGrid())
        return;
    // The titles go into the draw file's header, which keeps Windows-1252
    // only: a character it cannot hold is refused as the grid refuses it.
    for (const auto& [label, box] : {std::pair{label1_, text1_}, std::pair{label2_, text2_}}) {
        // The labels' texts head the refusal, in the shown language.
        if (const std::optional<QString> why = EntryGridModel::unstorable(entry_->textLookup(), label->text(), box->text())) {
            report(*why);
            return;
        }
    }
    draw_->start(text1_->text(), text2_->text());
}

void EntryWindow::showLists()
{
    // Nothing is done without an open category, or when the grid refuses its pending row.
    if (!state_.category.isOpen() || !entry_->commitGrid())
        return;
    EnroldaTexts texts(state_.settings);
    const QString chemin = state_.category.gCheminFichier();
    PrintedListsDialog::Context context{
        {chemin, platform::fromWindowsPath(state_.settings.gDossierReport), text1_->text(), state_.settings.gLangue},
        QFileInfo(chemin).absolutePath(),
        state_.category.gNomTable()};
    PrintedListsDialog lists(context, &texts.lookup(), this);
    platform::Dialogs::exec(lists);
}

void EntryWindow::showResults()
{
    EnroldaTexts texts(state_.settings);
    // Told in the grouping window's own texts, under its form key.
    if (!state_.category.isOpen()) {
        report(texts.text(MedalGroupingDialog::kFormKey, kNoCategoryForResults.text,
                          QString::fromUtf8(kNoCategoryForResults.design)));
        return;
    }
    const ResultsWindow::Context context{state_.category.gRepertoireTirage(),
                                         state_.settings.systemFolderPath(),
                                         state_.category.ageLetter(),
                                         text1_->text(),
                                         text2_->text(),
                                         platform::fromWindowsPath(state_.settings.gDossierReport),
                                         state_.settings.gMaster};
    MedalGroupingDialog grouping(context, texts, *clock_, this);
    platform::Dialogs::exec(grouping);
}

void EntryWindow::Option3_Click(int index)
{
    for (int i = 0; i < int(option3_.size()); ++i)
        option3_[i]->setChecked(i == index);
    // Index 1 is pool, 2 is final table, 0 is plain table with both flags clear.
    state_.settings.gModePoule = index == 1;
    state_.gModeTableauFinal = index == 2;
}

void EntryWindow::clearChoice()
{
    toolbar_->setEnabled(true);
    // Positions up to 14 need a category, so they are disabled.
    setToolbarButtons(false);
    tabs_->setTabEnabled(1, false);
    tabs_->setTabEnabled(2, false);
    setAgeOptions(false);
    for (QRadioButton* sex : option1_)
        sex->setChecked(false);
    text1_->hide();
    text2_->hide();
}

void EntryWindow::SSTab1_Click(int tab)
{
    switch (tab) {
    case 0:
        clearChoice();
        break;
    case 1:
        toolbar_->setEnabled(true);
        setToolbarButtons(true);
        tabs_->setTabEnabled(1, true);
        tabs_->setTabEnabled(2, true);
        break;
    // Any other index, that is the draw tab, starts the draw each time the tab is entered.
    default:
        startDraw();
        break;
    }
}

void EntryWindow::showParameters()
{
    // The category is shown again from its file when the window closes.
    entry_->finishTyping();
    // When the grid refuses its pending row, the parameters window does not open.
    if (!entry_->commitGrid())
        return;
    // Modal; on return the settings are read again, and the category is kept when it is still
    // offered.
    ParametersWindow parametres(state_, this);
    platform::Dialogs::exec(parametres);
    load(true);
}

void EntryWindow::showCategoryFiles()
{
    categoryFiles_->clear();
    categoryFiles_->addItems(CategorySession::categoryFiles(dir1_->folder()));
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
    // Kept only when the age code that the current settings give for the open index matches the
    // category's. Renaming the third age group gives another code, so the choice is cleared.
    return code && code.value() == state_.category.gCodeAge();
}

void EntryWindow::askLanguageAtFirstStart()
{
    // With no language stored yet, the parameters window opens so that the operator picks one.
    if (!languageStored(state_.location))
        showParameters();
}

void EntryWindow::Toolbar1_ButtonClick(QAction* button)
{
    // Object names come from kToolbar's keys.
    const QString key = button->objectName();
    if (key == QLatin1String("key_PARAMETRE")) {
        showParameters();
    } else if (key == QLatin1String("key_imprime")) {
        showLists();
    } else if (key == QLatin1String("KEY_RESULTAT")) {
        showResults();
    } else if (key == QLatin1String("key_trier")) {
        entry_->sortByCurrentCell();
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
    if (!state_.category.isOpen() || !entry_->commitGrid())
        return;
    EnroldaTexts texts(state_.settings);
    const ImportCategoryDialog::Context context{state_.category.gSexe(), state_.category.gCodeAge(),
                                                state_.category.gCheminFichier(), dir1_->folder()};
    // After a transfer, the entry tab reads the category again.
    ImportCategoryDialog dialog(context, texts, [this] { entry_->rereadCategory(); }, this);
    platform::Dialogs::exec(dialog);
}

void EntryWindow::exportSelection()
{
    // The export reads the file as stored, the row being typed included.
    if (!state_.category.isOpen() || !entry_->commitGrid())
        return;
    EnroldaTexts texts(state_.settings);
    const ExportSelectionDialog::Context context{state_.category.gSexe(),
                                                 state_.category.gCodeAge(),
                                                 state_.category.gNomTable(),
                                                 state_.category.gCheminFichier(),
                                                 dir1_->folder(),
                                                 text1_->text(),
                                                 state_.settings.gDestinataireMail,
                                                 QDate::currentDate()};
    ExportSelectionDialog dialog(context, texts, this);
    platform::Dialogs::exec(dialog);
    // Read again, since the folder's files may have changed while the dialog was open.
    showCategoryFiles();
}

void EntryWindow::deleteFile()
{
    if (!entry_->commitGrid())
        return;
    EnroldaTexts texts(state_.settings);
    const DeleteFileDialog::Context context{dir1_->folder(),
                                            state_.category.isOpen() ? state_.category.gCheminFichier() : QString()};
    DeleteFileDialog dialog(context, texts, this);
    platform::Dialogs::exec(dialog);
    showCategoryFiles();
}

void EntryWindow::importLicences()
{
    if (!entry_->commitGrid())
        return;
    EnroldaTexts texts(state_.settings);
    const LicenceImportDialog::Context context{entry_->baseFolder(), dir1_->folder()};
    // The entry tab lets go of the licence base before the import and opens it again after,
    // reporting what fails.
    LicenceImportDialog::BaseHandover handover{[this] { entry_->releaseLicenceBase(); },
                                               [this] {
                                                   QStringList failures;
                                                   entry_->openLicenceBase(failures);
                                                   if (!failures.isEmpty())
                                                       report(failures.join(QLatin1Char('\n')));
                                               }};
    LicenceImportDialog dialog(context, texts, std::move(handover), this);
    platform::Dialogs::exec(dialog);
}

void EntryWindow::EnregistreFichierPar()
{
    if (!state_.category.isOpen())
        return;
    platform::Status ecrit = state_.category.EnregistreFichierPar({text1_->text(), text2_->text()});
    if (ecrit) {
        titleFailureShown_ = false;
    } else if (!titleFailureShown_) {
        titleFailureShown_ = true;
        report(ecrit.error().message);
    }
}

bool EntryWindow::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == text1_ || watched == text2_) && event->type() == QEvent::MouseButtonDblClick)
        EnregistreFichierPar();
    // The event passes on, so the box still gets the double click.
    return QMainWindow::eventFilter(watched, event);
}

void EntryWindow::closeEvent(QCloseEvent* event)
{
    platform::DbfTableModel* entries = entry_->data2();
    // On close, only a row being typed is written.
    if (entries && entries->hasPendingRow()) {
        if (platform::Status written = entries->submitRow(); !written) {
            const QString question =
                written.error().message + QStringLiteral("\n\n") +
                EnroldaTexts(state_.settings).text(kFormeEntryWindow, 913, QStringLiteral("Quitter sans ce judoka ?"));
            // Yes quits without the refused row; any other answer keeps the window open.
            if (platform::Dialogs::message(this, question, platform::MessageButtons::YesNo,
                                           platform::MessageIcon::Exclamation)
                != platform::MessageAnswer::Yes) {
                event->ignore();
                return;
            }
        }
    }
    event->accept();
    // Emitted only when the close is accepted.
    Q_EMIT programEnded();
}

void EntryWindow::report(const QString& text)
{
    platform::Dialogs::message(this, text, platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
}

}  // namespace enrolda
