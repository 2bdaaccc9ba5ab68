#include "enrolda/frame/windows/entry_window.h"

#include "common/age_groups.h"
#include "common/catpoids.h"
#include "common/club_table.h"
#include "common/fichier_categorie.h"
#include "common/program_language.h"
#include "enrolda/frame/enrolda_ini_format.h"
#include "enrolda/frame/enrolda_texts.h"
#include "enrolda/registration/entry_grid_model.h"
#include "enrolda/registration/licence_base.h"
#include "enrolda/registration/licence_list_model.h"
#include "enrolda/registration/licence_number_entry.h"
#include "enrolda/draw/weight_class_draw.h"
#include "enrolda/registration/weight_class_model.h"
#include "enrolda/draw/windows/bracket_screens.h"
#include "enrolda/side_tools/windows/delete_file_dialog.h"
#include "enrolda/draw/windows/draw_controller.h"
#include "enrolda/frame/windows/edition_artwork.h"
#include "enrolda/registration/windows/entry_grid.h"
#include "enrolda/side_tools/windows/export_selection_dialog.h"
#include "enrolda/side_tools/windows/folder_list.h"
#include "enrolda/side_tools/windows/printed_lists_dialog.h"
#include "enrolda/frame/windows/heading_proxy_model.h"
#include "enrolda/side_tools/windows/import_category_dialog.h"
#include "enrolda/side_tools/windows/licence_import_dialog.h"
#include "enrolda/results/windows/medal_grouping_dialog.h"
#include "enrolda/frame/windows/parameters_window.h"
#include "platform/dbf_table_model.h"
#include "platform/fixed_field.h"
#include "platform/folder_lookup.h"
#include "platform/print/print_destination.h"
#include "platform/settings_location.h"
#include "platform/system_clock.h"
#include "platform/system_random_source.h"
#include "platform/ui/dialogs.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace enrolda {

namespace {

namespace eg = entry_grid;
constexpr const char* kFormeEntryWindow = EnroldaTexts::kFormeSaisie;

constexpr char kVersion[] = "1.0";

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
// What the licence-number box says when it adds nothing.
constexpr int kTexteLicenceInconnue = 915;
constexpr int kTexteAutreSexe = 916;
// The hint line under the entry grid: an ordinary class, a team class.
constexpr int kTexteAideSaisie = 7104;
constexpr int kTexteAideEquipe = 7105;
constexpr Caption kOption3[] = {{133, "Tableau"}, {134, "Poule"}, {135, "Tableau Final"}};
constexpr Caption kTabs[] = {{109, "Compétition"}, {110, "Engagement"}, {111, "Tirage au sort"}};
constexpr const char* kSexes[] = {"F", "M"};

constexpr const char* kGrid2Columns[] = {"Nom du Club", "Dép.", "Ligue", "IR"};
constexpr const char* kGrid2Fields[] = {common::ClubTable::kNom, common::ClubTable::kDep,
                                        common::ClubTable::kLigue, common::ClubTable::kIr};
constexpr int kGrid2FirstText = 171;
constexpr int kGrid2Ligue = 2;
constexpr const char* kGrid3Columns[] = {"Nom", "Code", "Olym. Code"};
constexpr int kGrid3FirstText = 201;

// Characters shown in full in a column: its field width, up to a name's.
constexpr int kWidestColumn = 20;
constexpr int kClubColumnChars[] = {kWidestColumn, 2, 10, 3};
constexpr int kLicenceColumnChars[] = {kWidestColumn, 3, 16, 10};

// A column as wide as its field holds, or as its heading when wider, so that
// the grids show whole values without the operator widening columns.
int fittedWidth(const QTableView* grid, const QString& heading, int chars)
{
    const int letter = grid->fontMetrics().horizontalAdvance(QLatin1Char('X'));
    const int margin = 2 * grid->style()->pixelMetric(QStyle::PM_HeaderMargin) + 8;
    const int content = letter * std::min(chars, kWidestColumn);
    const int title = grid->horizontalHeader()->fontMetrics().horizontalAdvance(heading);
    return std::max(content, title) + margin;
}

void fitColumns(QTableView* grid, const QList<int>& chars)
{
    for (int column = 0; column < chars.size() && column < grid->model()->columnCount(); ++column)
        grid->setColumnWidth(column,
                             fittedWidth(grid, grid->model()->headerData(column, Qt::Horizontal).toString(), chars[column]));
}

// The width a grid needs to show its shown columns whole, its frame and
// scroll bar included.
int gridWidth(const QTableView* grid, const QStringList& headings, const QList<int>& chars,
              const QList<bool>& shown)
{
    int width = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width();
    if (grid->verticalHeader()->isVisible())
        width += grid->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 8;
    for (int column = 0; column < chars.size(); ++column) {
        if (shown.value(column, true))
            width += fittedWidth(grid, headings.value(column), chars[column]);
    }
    return width;
}

// The flag picture beside the licence-number box.
constexpr QSize kFlagSize(48, 32);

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
    tirage_ = std::make_unique<WeightClassDraw>();
    random_ = std::make_unique<platform::SystemRandomSource>();
    clock_ = std::make_unique<platform::SystemClock>();
    draw_ = std::make_unique<DrawController>(state_, *tirage_, *random_, this);
    screens_ = std::make_unique<BracketScreens>(state_, *random_, *clock_, this);
    // One printer for the count window's set-up and the bracket sheets.
    draw_->setPrinter([this] { return printer(); });
    screens_->setPrinter([this] { return printer(); });
    draw_->setDrawnHandler([this](WeightClassDraw& tirage) { return screens_->Affiche_Tableau(tirage); });
    draw_->setCategoryChanged([this] { rereadCategory(); });
    buildToolbar();

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    for (const Caption& tab : kTabs)
        tabs_->addTab(new QWidget(tabs_), QString::fromUtf8(tab.design));
    buildCompetitionTab(tabs_->widget(0));
    buildEntryTab(tabs_->widget(1));
    buildDrawTab(tabs_->widget(2));
    setCentralWidget(tabs_);
    connect(tabs_, &QTabWidget::currentChanged, this, &EntryWindow::SSTab1_Click);

    Form_Load();
    fitToContent();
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

void EntryWindow::fitToContent()
{
    // Wide enough for every shown column of the entry grid and of the club
    // list where the screen allows; on a narrow screen the grids scroll.
    QList<int> chars;
    QList<bool> shown;
    for (const eg::ColonneDef& column : eg::kColonnes) {
        chars << column.longueur;
        shown << column.visible;
    }
    const int entries = gridWidth(dbGrid1_, grid1Headings_->headings(), chars, shown);
    const int clubs = gridWidth(dbGrid2_, grid2Headings_->headings(),
                                QList<int>(std::begin(kClubColumnChars), std::end(kClubColumnChars)), {});
    const int licences = gridWidth(dbGrid3_, grid3Headings_->headings(),
                                   QList<int>(std::begin(kLicenceColumnChars), std::end(kLicenceColumnChars)), {});
    const int side = std::max(clubs, licences + 24);
    const int frames = 24;  // the group box of the grid and the tab page around it
    const int wanted = dbList1_->maximumWidth() + entries + frames + side + 3 * frames;
    // The window's frame and title bar take their part of the screen too.
    const QSize room = (screen() ? screen()->availableSize() : QSize(1000, 720)) - QSize(16, 48);
    if (wanted <= room.width()) {
        dbGrid1Frame_->setMinimumWidth(entries + frames);
        dbGrid2_->setMinimumWidth(side);
        dbGrid3Frame_->setMinimumWidth(side);
    }
    resize(std::min(wanted, room.width()), std::min(800, room.height()));
}

EntryWindow::~EntryWindow()
{
    // The grid's companions and model go before the grid itself; it must not
    // reach them while it is torn down.
    dbGrid1_->bind(nullptr);
    dbGrid1_->setLicenceBase(nullptr);
    dbGrid1_->setClubList(nullptr, nullptr);
    dbGrid1_->setWeightList(nullptr);
    data7_->detach();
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

void EntryWindow::buildCompetitionTab(QWidget* tab)
{
    dir1_ = new FolderList(tab);
    categoryFilesLabel_ = new QLabel(QString::fromUtf8(kCategoryFiles.design), tab);
    categoryFilesLabel_->setObjectName(QStringLiteral("CategoryFilesLabel"));
    categoryFiles_ = new QListWidget(tab);
    categoryFiles_->setObjectName(QStringLiteral("CategoryFiles"));
    categoryFiles_->setSelectionMode(QAbstractItemView::NoSelection);
    categoryFiles_->setFocusPolicy(Qt::NoFocus);
    connect(dir1_, &FolderList::folderChanged, this, &EntryWindow::showCategoryFiles);

    auto makeFrame = [tab](const char* name, const QString& caption) {
        auto* frame = new QGroupBox(caption, tab);
        frame->setObjectName(QString::fromLatin1(name));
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
        option2_[i]->setAutoExclusive(false);
        frame2_->layout()->addWidget(option2_[i]);
        connect(option2_[i], &QRadioButton::clicked, this, [this, i] { Option2_Click(i); });
    }
    static_cast<QVBoxLayout*>(frame2_->layout())->addStretch();
    setAgeOptions(false);

    frame5_ = makeFrame("Frame5", QStringLiteral("Tirage"));
    for (int i = 0; i < int(option3_.size()); ++i) {
        option3_[i] = new QRadioButton(QString::fromUtf8(kOption3[i].design), frame5_);
        option3_[i]->setObjectName(QStringLiteral("Option3_%1").arg(i));
        frame5_->layout()->addWidget(option3_[i]);
        connect(option3_[i], &QRadioButton::clicked, this, [this, i] { Option3_Click(i); });
    }
    static_cast<QVBoxLayout*>(frame5_->layout())->addStretch();
    option3_[0]->setChecked(true);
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
        box->installEventFilter(this);
        box->hide();
        connect(box, &QLineEdit::textEdited, this, &EntryWindow::EnregistreFichierPar);
    }
    label3_ = new QLabel(QStringLiteral("Version ") + QLatin1String(kVersion), tab);
    label3_->setObjectName(QStringLiteral("Label3"));

    for (EditionPictures::Picture small : {EditionPictures::Image4, EditionPictures::Image7}) {
        auto* logo = new QLabel(tab);
        logo->setObjectName(small == EditionPictures::Image4 ? QStringLiteral("Image4") : QStringLiteral("Image7"));
        logo->setPixmap(drawEditionPicture(small, QSize(56, 56)));
        logo->setFixedSize(56, 56);
        images_[small] = logo;
    }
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

void EntryWindow::buildEntryTab(QWidget* tab)
{
    label4_ = new QLabel(QStringLiteral("Saisie du n° de Licence"), tab);
    label4_->setObjectName(QStringLiteral("Label4"));
    text4_ = new QLineEdit(tab);
    text4_->setObjectName(QStringLiteral("Text4"));
    connect(text4_, &QLineEdit::returnPressed, this, &EntryWindow::Text4_Enter);
    frame4_ = new QGroupBox(QStringLiteral("Nom && prénom"), tab);
    frame4_->setObjectName(QStringLiteral("Frame4"));
    text3_ = new QLineEdit(frame4_);
    text3_->setObjectName(QStringLiteral("Text3"));
    text3_->hide();
    (new QHBoxLayout(frame4_))->addWidget(text3_);
    command5_ = new QPushButton(QStringLiteral("Tête Série"), tab);
    command5_->setObjectName(QStringLiteral("Command5"));
    image9_ = new QLabel(tab);
    image9_->setObjectName(QStringLiteral("Image9"));
    image9_->setFixedSize(kFlagSize);
    image9_->setScaledContents(true);

    dbGrid1Frame_ = new QGroupBox(QStringLiteral("Fichier des Combattant(e)s"), tab);
    dbGrid1Frame_->setObjectName(QStringLiteral("DBGrid1Caption"));
    dbGrid1_ = new EntryGrid(dbGrid1Frame_);
    (new QVBoxLayout(dbGrid1Frame_))->addWidget(dbGrid1_);
    grid1Headings_ = new HeadingProxyModel(this);
    dbGrid1_->bind(nullptr, grid1Headings_);
    dbGrid1_->verticalHeader()->setDefaultSectionSize(dbGrid1_->fontMetrics().height() + 6);
    connect(command5_, &QPushButton::clicked, dbGrid1_, &EntryGrid::Command5_Click);

    data1_ = new WeightClassModel(this);
    dbList1_ = new QListView(tab);
    dbList1_->setObjectName(QStringLiteral("DBList1"));
    dbList1_->setModel(data1_);
    dbList1_->setToolTip(QStringLiteral("Double clic : changer le poids du combattant"));
    dbList1_->setMaximumWidth(90);
    dbList1_->hide();
    dbGrid1_->setWeightList(dbList1_);

    dbGrid2_ = new QTableView(tab);
    dbGrid2_->setObjectName(QStringLiteral("DBGrid2"));
    dbGrid2_->setToolTip(QStringLiteral("Double clic : copier le club dans la fiche"));
    clubOrder_ = new QSortFilterProxyModel(this);
    clubOrder_->setSortCaseSensitivity(Qt::CaseInsensitive);
    grid2Headings_ = new HeadingProxyModel(this);
    grid2Headings_->setSourceModel(clubOrder_);
    dbGrid2_->setModel(grid2Headings_);
    dbGrid2_->verticalHeader()->hide();
    dbGrid2_->verticalHeader()->setDefaultSectionSize(dbGrid2_->fontMetrics().height() + 6);
    dbGrid2_->setSelectionBehavior(QAbstractItemView::SelectRows);

    // The licence list: read-only, its current row the base's current licence.
    dbGrid3Frame_ = new QGroupBox(QStringLiteral("Fichier des licenciés"), tab);
    dbGrid3Frame_->setObjectName(QStringLiteral("DBGrid3Caption"));
    dbGrid3_ = new QTableView(dbGrid3Frame_);
    dbGrid3_->setObjectName(QStringLiteral("DBGrid3"));
    (new QVBoxLayout(dbGrid3Frame_))->addWidget(dbGrid3_);
    data7_ = new LicenceListModel(this);
    data7_->setObjectName(QStringLiteral("Data7"));
    grid3Headings_ = new HeadingProxyModel(this);
    grid3Headings_->setSourceModel(data7_);
    dbGrid3_->setModel(grid3Headings_);
    dbGrid3_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbGrid3_->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbGrid3_->setSelectionMode(QAbstractItemView::SingleSelection);
    dbGrid3_->verticalHeader()->hide();
    dbGrid3_->verticalHeader()->setDefaultSectionSize(dbGrid3_->fontMetrics().height() + 6);
    dbGrid3_->horizontalHeader()->setStretchLastSection(true);
    connect(dbGrid3_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &EntryWindow::DBGrid3_RowChange);
    connect(dbGrid1_, &EntryGrid::licenceMoved, this, &EntryWindow::followLicence);
    connect(dbGrid1_, &EntryGrid::flagChanged, this, &EntryWindow::showFlag);
    connect(dbGrid1_, &EntryGrid::categoryFileReplaced, this, &EntryWindow::bindCategory);

    // What the grid takes that its columns cannot show: the forms of a date,
    // the presence marks, or, for a team class, how a team is entered.
    hint_ = new QLabel(tab);
    hint_->setObjectName(QStringLiteral("DBGrid1Hint"));
    hint_->setWordWrap(true);
    connect(dbList1_->selectionModel(), &QItemSelectionModel::currentChanged, this, &EntryWindow::showEntryHint);

    statusBar1_ = new QStatusBar(tab);
    statusBar1_->setObjectName(QStringLiteral("StatusBar1"));
    statusBar1_->setSizeGripEnabled(false);
    for (const QString& t : dbGrid1_->initialPanels()) {
        auto* panel = new QLabel(t, statusBar1_);
        panel->setObjectName(QStringLiteral("Panel%1").arg(panels_.size() + 1));
        statusBar1_->addWidget(panel, 1);
        panels_ << panel;
    }
    connect(dbGrid1_, &EntryGrid::statusPanelsChanged, this, [this](const QStringList& texts) {
        for (int i = 0; i < panels_.size() && i < texts.size(); ++i)
            panels_[i]->setText(texts[i]);
    });

    auto* top = new QHBoxLayout;
    top->addWidget(label4_);
    top->addWidget(text4_);
    top->addWidget(frame4_);
    top->addWidget(command5_);
    top->addStretch();
    top->addWidget(image9_);

    auto* side = new QVBoxLayout;
    side->addWidget(dbGrid2_, 1);
    side->addWidget(dbGrid3Frame_, 1);

    auto* middle = new QHBoxLayout;
    middle->addWidget(dbList1_);
    middle->addWidget(dbGrid1Frame_, 5);
    middle->addLayout(side, 2);

    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addWidget(hint_);
    layout->addWidget(statusBar1_);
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
    const platform::Status lu = ChargeInit(state_.location, state_.settings, state_.parametres);
    // The messages of the start speak the language the settings name, though
    // the settings file was met before it.
    common::applyLanguage(common::kTextesEnrolda, state_.settings.systemFolderPath(),
                          state_.settings.gColLangue - ini_format::kPremiereColonneTexte);
    if (state_.location.setAside)
        failures.append(platform::setAsideNotice(*state_.location.setAside));
    if (!lu)
        failures.append(lu.error().message);
    dbGrid3Frame_->hide();
    applyEditionPictures();

    const bool kept = keepCategory && categoryStillShown();
    if (!kept) {
        // Leaving another tab clears the choice; doing it before the tabs are
        // disabled keeps the tab bar from moving to the draw tab by itself.
        tabs_->setCurrentIndex(0);
        clearChoice();
    }
    state_.gSaisieChargee = true;
    dbGrid1_->setLoaded(true);
    dbGrid1_->setBaseFolder(baseFolder());
    dbGrid1_->setTextLookup(textLookup());

    openLicenceBase(failures);
    bindClubTable(failures);
    translateCaptions(failures);

    if (kept)
        showOpenCategoryAgain(failures);
    showCategoryFiles();

    // The settings load clears the pool mode; the option shown decides it, so
    // that what the operator sees is what the draw does.
    state_.settings.gModePoule = option3_[1]->isChecked();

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

void EntryWindow::setAgeOptions(bool enabled)
{
    for (QRadioButton* age : option2_) {
        age->setEnabled(enabled);
        age->setChecked(false);
    }
}

void EntryWindow::translateAgeCaptions()
{
    EnroldaTexts texts(state_.settings);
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
    dbGrid1Frame_->setTitle(literal({150, "Fichier des Combattant(e)s"}));
    dbGrid2_->setToolTip(text({140, "Double clic : copier le club dans la fiche"}));
    frame4_->setTitle(literal({149, "Nom & prénom"}));
    for (int i = 0; i < int(keyedButtons_.size()); ++i) {
        const QString tip = text({kToolbar[i].text, kToolbar[i].tooltip});
        keyedButtons_[i]->setToolTip(tip);
        keyedButtons_[i]->setText(tip);
    }
    dbList1_->setToolTip(text({131, "Double clic : changer le poids du combattant"}));
    QStringList grid1;
    for (const eg::ColonneDef& column : eg::kColonnes)
        grid1.append(text({column.texte, column.entete}));
    grid1Headings_->setHeadings(grid1);
    label4_->setText(text({145, "Saisie du n° de Licence"}));
    QStringList grid2;
    for (int i = 0; i < int(std::size(kGrid2Columns)); ++i)
        grid2.append(text({kGrid2FirstText + i, kGrid2Columns[i]}));
    grid2Headings_->setHeadings(grid2);
    dbGrid3Frame_->setTitle(literal({200, "Fichier des licenciés"}));
    QStringList grid3;
    for (int i = 0; i < int(std::size(kGrid3Columns)); ++i)
        grid3.append(text({kGrid3FirstText + i, kGrid3Columns[i]}));
    grid3Headings_->setHeadings(grid3);
    fitColumns(dbGrid2_, QList<int>(std::begin(kClubColumnChars), std::end(kClubColumnChars)));
    fitColumns(dbGrid3_, QList<int>(std::begin(kLicenceColumnChars), std::end(kLicenceColumnChars)));
    command5_->setText(literal({148, "Tête Série"}));
    showEntryHint();
    if (!data2_) {
        const QStringList panels = dbGrid1_->initialPanels();
        for (int i = 0; i < panels_.size() && i < panels.size(); ++i)
            panels_[i]->setText(panels[i]);
    }

    if (!texts.failure().ok())
        failures.append(text({910, "Les textes restent en français : %1"}).arg(texts.failure().error().message));
}

void EntryWindow::bindClubTable(QStringList& failures)
{
    const QString folder = state_.settings.systemFolderPath();
    const QString name = QString::fromLatin1(common::ClubTable::kNomFichier);
    auto table = platform::DbfTable::open(QDir(folder).filePath(platform::findInFolder(folder, name).value_or(name)),
                                          platform::DbfTable::OpenMode::ReadWrite);
    dbGrid1_->setClubList(nullptr, nullptr);
    clubOrder_->setSourceModel(nullptr);
    data3_.reset();
    if (!table) {
        failures.append(table.error().message);
        return;
    }
    QList<int> columns;
    for (const char* field : kGrid2Fields) {
        const int index = table.value().fieldIndex(QString::fromLatin1(field));
        if (index < 0) {
            failures.append(EnroldaTexts(state_.settings)
                                .text(kFormeEntryWindow, 911, QStringLiteral("%1 : le champ %2 manque"))
                                .arg(table.value().path(), QString::fromLatin1(field)));
            return;
        }
        columns.append(index);
    }
    data3_ = std::make_unique<platform::DbfTableModel>(table.value(), columns);
    if (platform::Status lu = data3_->refresh(); !lu)
        failures.append(lu.error().message);
    clubOrder_->setSourceModel(data3_.get());
    clubOrder_->sort(0);
    dbGrid1_->setClubList(dbGrid2_, data3_.get());
}

void EntryWindow::applyEditionPictures()
{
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
    text1_->hide();
    text2_->hide();
    setAgeOptions(true);
    for (int i = 0; i < int(option1_.size()); ++i)
        option1_[i]->setChecked(i == index);
    translateAgeCaptions();
    state_.category.setSexe(QString::fromLatin1(kSexes[index]));
}

void EntryWindow::Option2_Click(int index)
{
    for (int i = 0; i < int(option2_.size()); ++i)
        option2_[i]->setChecked(i == index);

    platform::Status ouvert = state_.category.OuvreFichierDBF(
        dir1_->folder(), index, state_.settings.ageCaption, QDate::currentDate());
    if (!ouvert) {
        option2_[index]->setChecked(false);
        report(ouvert.error().message);
        return;
    }
    bindCategory();
    showCategoryFiles();
    text1_->show();
    text2_->show();
    titleFailureShown_ = false;

    const common::Fichier_Titre affiche{text1_->text(), text2_->text()};
    auto titres = state_.category.OuvreFichierPar(affiche);
    if (titres) {
        text1_->setText(titres.value().titre);
        text2_->setText(titres.value().dateLieu);
    } else {
        titleFailureShown_ = true;
        report(titres.error().message);
    }

    auto classes = state_.category.weightClasses(state_.settings.systemFolderPath());
    data1_->setWeightClasses(classes ? classes.value() : QList<common::Catpoids::WeightClass>{});
    if (!classes)
        report(classes.error().message);

    dbList1_->show();
    showEntryHint();
    if (licenceBase_) {
        // The licence view is read again for each category, standing on its first row.
        if (platform::Status lu = licenceBase_->reread(); !lu)
            report(lu.error().message);
        followLicence();
    }
    applyLevelToGrids();
    tabs_->setTabEnabled(1, true);
    tabs_->setTabEnabled(2, true);
}

void EntryWindow::bindCategory()
{
    dbGrid1_->bind(nullptr, grid1Headings_);
    grid1Headings_->setSourceModel(nullptr);
    data2_.reset();
    auto table = common::Fichier_Categorie::openTable(state_.category.gCheminFichier(),
                                                      platform::DbfTable::OpenMode::ReadWrite);
    if (table && table.value().damagedTail())
        table = offerRepair(table.value());
    if (!table) {
        report(table.error().message);
        return;
    }
    auto grid = std::make_unique<EntryGridModel>(table.value());
    grid->setContext({state_.category.gSexe(), state_.category.gCodeAge(), state_.settings.gControlePesee.trimmed()});
    grid->setTextLookup(textLookup());
    EntryGridModel* entry = grid.get();
    data2_ = std::move(grid);
    if (platform::Status lu = data2_->refresh(); !lu)
        report(lu.error().message);
    grid1Headings_->setSourceModel(data2_.get());
    dbGrid1_->bind(entry, grid1Headings_);
    QList<int> chars;
    for (const eg::ColonneDef& column : eg::kColonnes)
        chars << column.longueur;
    fitColumns(dbGrid1_, chars);
}

platform::Result<platform::DbfTable> EntryWindow::offerRepair(const platform::DbfTable& damaged)
{
    EnroldaTexts texts(state_.settings);
    const platform::DbfTable::DamagedTail tail = *damaged.damagedTail();
    const QString present = QString::number(tail.present);
    const QString question =
        texts.text(kFormeEntryWindow, 610,
                   QStringLiteral("Le fichier %1 est endommagé : son en-tête annonce %2 combattant(e)s, il n'en "
                                  "contient que %3 en entier (copie interrompue ?). Il est affiché en lecture seule."))
            .arg(QDir::toNativeSeparators(damaged.path()), QString::number(tail.promised), present)
        + QStringLiteral("\n\n")
        + texts.text(kFormeEntryWindow, 611,
                     QStringLiteral("Le réparer maintenant ? Les %1 combattant(e)s lus sont enregistrés à sa place "
                                    "et l'original est gardé à côté."))
              .arg(present);
    if (platform::Dialogs::message(this, question, platform::MessageButtons::YesNo, platform::MessageIcon::Question)
        != platform::MessageAnswer::Yes)
        return damaged;
    auto kept = state_.category.repairDamagedTail(damaged);
    if (!kept) {
        report(kept.error().message);
        return damaged;
    }
    platform::Dialogs::message(
        this,
        texts.text(kFormeEntryWindow, 612, QStringLiteral("Fichier réparé. L'original endommagé est gardé sous %1."))
            .arg(QDir::toNativeSeparators(kept.value())),
        platform::MessageButtons::Ok, platform::MessageIcon::Information);
    return common::Fichier_Categorie::openTable(damaged.path(), platform::DbfTable::OpenMode::ReadWrite);
}

QString EntryWindow::baseFolder() const
{
    // The setting ends with its separator, as a prefix of file names does.
    return QDir::cleanPath(platform::fromWindowsPath(state_.settings.gDossierBase));
}

void EntryWindow::releaseLicenceBase()
{
    dbGrid1_->setLicenceBase(nullptr);
    dbGrid1_->setLicenceList(nullptr);
    data7_->detach();
    licenceBase_.reset();
}

void EntryWindow::openLicenceBase(QStringList& failures)
{
    releaseLicenceBase();
    dbGrid3Frame_->hide();

    // The per-user data folder that stands in for the base folder by default
    // does not exist on a fresh machine; a folder the operator configured is
    // never made up (a drive not mounted would get an empty base).
    const QString folder = baseFolder();
    if (folder == QDir::cleanPath(state_.location.defaultBaseFolder) && !QFileInfo::exists(folder))
        QDir().mkpath(folder);
    auto opened = LicenceBase::open(folder);
    // Without its base the box has nothing to look a number up in.
    label4_->setEnabled(opened.ok());
    text4_->setEnabled(opened.ok());
    if (!opened) {
        failures.append(opened.error().message + QLatin1Char('\n') +
                        EnroldaTexts(state_.settings)
                            .text(kFormeEntryWindow, 912,
                                  QStringLiteral("Les numéros de licence et les noms ne sont pas cherchés tant que la "
                                                 "base ne peut pas être ouverte.")));
        return;
    }
    licenceBase_ = std::make_unique<LicenceBase>(std::move(opened).value());
    dbGrid1_->setLicenceBase(licenceBase_.get());
    dbGrid1_->setLicenceList(dbGrid3Frame_);
    followLicence();
}

void EntryWindow::followLicence()
{
    platform::Status read = data7_->setBase(licenceBase_.get());
    if (!read && !licenceListFailureShown_) {
        // Told once: the look-up runs at every letter typed.
        licenceListFailureShown_ = true;
        report(read.error().message);
    }
    const int row = data7_->currentRow();
    followingLicence_ = true;
    if (row >= 0) {
        const QModelIndex current = grid3Headings_->index(row, LicenceListModel::Nom);
        dbGrid3_->setCurrentIndex(current);
        dbGrid3_->scrollTo(current, QAbstractItemView::PositionAtCenter);
    } else {
        dbGrid3_->setCurrentIndex({});
    }
    followingLicence_ = false;
}

void EntryWindow::DBGrid3_RowChange(const QModelIndex& current)
{
    if (followingLicence_ || !current.isValid() || !licenceBase_)
        return;
    if (platform::Status moved = data7_->select(current.row()); !moved)
        report(moved.error().message);
}

void EntryWindow::showEntryHint()
{
    EnroldaTexts texts(state_.settings);
    auto heading = [&texts](int column) {
        const eg::ColonneDef& def = eg::kColonnes[column];
        return texts.text(kFormeEntryWindow, def.texte, QString::fromUtf8(def.entete));
    };
    if (common::Catpoids::isTeamLabel(dbList1_->currentIndex().data().toString())) {
        hint_->setText(texts.text(kFormeEntryWindow, kTexteAideEquipe,
                                  QStringLiteral("Catégorie par équipes : une ligne par équipe, le nom du club dans "
                                                 "« %1 » et dans « %2 » (Entrée dans « %2 » reprend le club de la "
                                                 "liste). Ses combattants sont les judokas de ce club inscrits dans "
                                                 "les catégories de poids 1 à 7."))
                           .arg(heading(eg::Nom), heading(eg::Club)));
        return;
    }
    hint_->setText(texts.text(kFormeEntryWindow, kTexteAideSaisie,
                              QStringLiteral("%1 : JJ/MM/AAAA, JJ.MM.AAAA ou AAAA-MM-JJ. %2 : Q présent, R absent, H "
                                             "ou B (Ctrl+F1 absent, Ctrl+F2 présent)."))
                       .arg(heading(eg::NeLe), heading(eg::Ok)));
}

void EntryWindow::showFlag(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        image9_->clear();
        return;
    }
    // A picture that cannot be read leaves the one shown.
    QPixmap flag;
    if (flag.load(path))
        image9_->setPixmap(flag);
}

void EntryWindow::Text4_Enter()
{
    if (!licenceBase_ || !data2_ || !state_.category.isOpen())
        return;
    // The number's row is appended to the file: what the grid holds goes first.
    if (!commitGrid())
        return;

    LicenceNumberEntry::Context context{state_.category.gCheminFichier(), state_.category.gSexe(),
                                        state_.category.gCodeAge().left(1), std::nullopt};
    const QString selected = dbList1_->currentIndex().data().toString();
    for (const common::Catpoids::WeightClass& weight : data1_->weightClasses()) {
        if (!selected.isEmpty() && weight.label == selected) {
            context.weight = SelectedWeight{QString::number(weight.code), weight.label};
            break;
        }
    }
    const QString typed = text4_->text();
    QList<NearestFormChange> changes;
    auto outcome = LicenceNumberEntry::Text4_Enter(*licenceBase_, typed, context, &changes);
    followLicence();
    if (!outcome) {
        report(outcome.error().message);
        return;
    }
    switch (outcome.value()) {
    case LicenceNumberEntry::Outcome::AlreadyInFile:
        platform::Dialogs::message(
            this, EnroldaTexts(state_.settings).text(kFormeEntryWindow, 914, LicenceNumberEntry::kDejaDansLeFichier));
        break;
    case LicenceNumberEntry::Outcome::Added: {
        rereadCategory();
        // The grid shows the new competitor: the last row of that number.
        const QString key = LicenceBase::licenceNumberKey(typed);
        auto* entry = dbGrid1_->entryModel();
        for (int row = entry ? entry->rowCount() - 1 : -1; row >= 0; --row) {
            if (entry->cell(row, eg::Clef).trimmed().compare(key, Qt::CaseInsensitive) == 0) {
                dbGrid1_->setCurrentIndex(dbGrid1_->model()->index(row, eg::Nom));
                dbGrid1_->scrollTo(dbGrid1_->currentIndex());
                break;
            }
        }
        dbGrid1_->tellNearestForms(changes);
        break;
    }
    case LicenceNumberEntry::Outcome::NotInBase:
        platform::Dialogs::message(
            this, EnroldaTexts(state_.settings)
                      .text(kFormeEntryWindow, kTexteLicenceInconnue,
                            QStringLiteral("Le numéro de licence « %1 » n'est pas dans la base des licenciés."))
                      .arg(typed.trimmed()));
        break;
    case LicenceNumberEntry::Outcome::OtherSex: {
        // The search left the licence found as the base's current row.
        const Licence licence = licenceBase_->current().value_or(Licence{});
        platform::Dialogs::message(
            this, EnroldaTexts(state_.settings)
                      .text(kFormeEntryWindow, kTexteAutreSexe,
                            QStringLiteral("%1 (licence %2) est de sexe « %3 » dans la base des licenciés : pas "
                                           "d'inscription dans une catégorie de sexe « %4 »."))
                      .arg(platform::withoutTrailingBlanks(licence.Nom), typed.trimmed(),
                           platform::withoutTrailingBlanks(licence.Sexe), state_.category.gSexe()));
        break;
    }
    }
    if (LicenceNumberEntry::clearsBox(outcome.value()))
        text4_->clear();
}

bool EntryWindow::commitGrid()
{
    if (!data2_ || !data2_->hasPendingRow())
        return true;
    if (platform::Status written = data2_->submitRow(); !written) {
        report(written.error().message);
        return false;
    }
    return true;
}

void EntryWindow::rereadCategory()
{
    if (!data2_)
        return;
    if (platform::Status lu = data2_->refresh(); !lu)
        report(lu.error().message);
}

EntryGridModel::TextLookup EntryWindow::textLookup()
{
    return [this](int number, const QString& design) { return EnroldaTexts(state_.settings).text(kFormeEntryWindow, number, design); };
}

void EntryWindow::startDraw()
{
    // The draw reads the category file as stored.
    if (!commitGrid())
        return;
    // The titles go into the draw file's header, which keeps Windows-1252
    // only: a character it cannot hold is refused as the grid refuses it.
    for (const auto& [label, box] : {std::pair{label1_, text1_}, std::pair{label2_, text2_}}) {
        if (const std::optional<QString> why = EntryGridModel::unstorable(textLookup(), label->text(), box->text())) {
            report(*why);
            return;
        }
    }
    draw_->start(text1_->text(), text2_->text());
}

void EntryWindow::showLists()
{
    if (!state_.category.isOpen() || !commitGrid())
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

void EntryWindow::finishTyping()
{
    // A cell being typed into holds the value the operator sees: it goes
    // into the row before the row is stored and the grid read again.
    const QModelIndex current = dbGrid1_->currentIndex();
    if (QWidget* editor = current.isValid() ? dbGrid1_->indexWidget(current) : nullptr) {
        Q_EMIT dbGrid1_->itemDelegate()->commitData(editor);
        Q_EMIT dbGrid1_->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void EntryWindow::sortByCurrentCell()
{
    EntryGridModel* entry = dbGrid1_->entryModel();
    const QModelIndex current = dbGrid1_->currentIndex();
    if (!entry || !current.isValid())
        return;
    finishTyping();
    const int column = current.column();
    if (platform::Status s = entry->filterByCell(current.row(), column); !s) {
        report(s.error().message);
        return;
    }
    if (entry->rowCount() > 0)
        dbGrid1_->setCurrentIndex(dbGrid1_->model()->index(0, column));
}

void EntryWindow::applyLevelToGrids()
{
    const bool international = state_.settings.gNiveau == QLatin1String(ini_format::kInternational);
    dbGrid2_->setColumnHidden(kGrid2Ligue, international);
    dbGrid1_->setColumnHidden(eg::Select, international);
    dbGrid1_->setColumnHidden(eg::Gde, international);
}

void EntryWindow::Option3_Click(int index)
{
    for (int i = 0; i < int(option3_.size()); ++i)
        option3_[i]->setChecked(i == index);
    state_.settings.gModePoule = index == 1;
    state_.gModeTableauFinal = index == 2;
}

void EntryWindow::clearChoice()
{
    toolbar_->setEnabled(true);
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
    default:
        startDraw();
        break;
    }
}

void EntryWindow::showParameters()
{
    // The category is shown again from its file when the window closes.
    finishTyping();
    if (!commitGrid())
        return;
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
    return code && code.value() == state_.category.gCodeAge();
}

void EntryWindow::showOpenCategoryAgain(QStringList& failures)
{
    // The grid takes the settings' language and weigh-in control, the weight
    // list the weight table as the parameters window left it, at the cell
    // the operator stood on.
    const QModelIndex at = dbGrid1_->currentIndex();
    bindCategory();
    if (at.isValid() && at.row() < dbGrid1_->model()->rowCount())
        dbGrid1_->setCurrentIndex(dbGrid1_->model()->index(at.row(), at.column()));
    auto classes = state_.category.weightClasses(state_.settings.systemFolderPath());
    data1_->setWeightClasses(classes ? classes.value() : QList<common::Catpoids::WeightClass>{});
    if (!classes)
        failures.append(classes.error().message);
    if (licenceBase_) {
        if (platform::Status lu = licenceBase_->reread(); !lu)
            failures.append(lu.error().message);
        followLicence();
    }
    applyLevelToGrids();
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
        sortByCurrentCell();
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
                                                state_.category.gCheminFichier(), dir1_->folder()};
    ImportCategoryDialog dialog(context, texts, [this] { rereadCategory(); }, this);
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
                                                 dir1_->folder(),
                                                 text1_->text(),
                                                 state_.settings.gDestinataireMail,
                                                 QDate::currentDate()};
    ExportSelectionDialog dialog(context, texts, this);
    platform::Dialogs::exec(dialog);
    showCategoryFiles();
}

void EntryWindow::deleteFile()
{
    if (!commitGrid())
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
    if (!commitGrid())
        return;
    EnroldaTexts texts(state_.settings);
    const LicenceImportDialog::Context context{baseFolder(), dir1_->folder()};
    LicenceImportDialog::BaseHandover handover{[this] { releaseLicenceBase(); },
                                               [this] {
                                                   QStringList failures;
                                                   openLicenceBase(failures);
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
    return QMainWindow::eventFilter(watched, event);
}

void EntryWindow::closeEvent(QCloseEvent* event)
{
    if (data2_ && data2_->hasPendingRow()) {
        if (platform::Status written = data2_->submitRow(); !written) {
            const QString question =
                written.error().message + QStringLiteral("\n\n") +
                EnroldaTexts(state_.settings).text(kFormeEntryWindow, 913, QStringLiteral("Quitter sans ce judoka ?"));
            if (platform::Dialogs::message(this, question, platform::MessageButtons::YesNo,
                                           platform::MessageIcon::Exclamation)
                != platform::MessageAnswer::Yes) {
                event->ignore();
                return;
            }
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
