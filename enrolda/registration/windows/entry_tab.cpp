/*
 * Builds the competitor entry tab and ties its parts together: the entry grid over a category
 * model seen through a heading proxy, the weight class list, the club table sorted through a
 * reading-order proxy, and the licence panel with its number box. bindCategory opens the category
 * file, offers to repair a damaged tail, gives the model its callbacks and binds it; a file watch
 * and a timer then call followCategory, which reads outside changes when the operator is not
 * typing and rebinds when the file was replaced. The licence base is always released before
 * another is attached, and the destructor unhooks the grid's companions before Qt deletes the
 * children.
 */
#include "enrolda/registration/windows/entry_tab.h"

#include "common/catpoids.h"
#include "common/fichier_categorie.h"
#include "enrolda/draw/drawn_weight_classes.h"
#include "enrolda/frame/enrolda_ini_format.h"
#include "enrolda/frame/enrolda_texts.h"
#include "enrolda/frame/windows/heading_proxy_model.h"
#include "enrolda/registration/grid_shortcuts.h"
#include "enrolda/registration/licence_base.h"
#include "enrolda/registration/licence_list_model.h"
#include "enrolda/registration/weight_class_model.h"
#include "enrolda/registration/windows/entry_grid.h"
#include "enrolda/registration/windows/grid_fitting.h"
#include "enrolda/registration/windows/licence_number_box.h"
#include "enrolda/registration/windows/licence_panel.h"
#include "platform/dbf_table_model.h"
#include "platform/file_watch.h"
#include "platform/fixed_field.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/reading_order_proxy.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace enrolda {

namespace {

namespace eg = entry_grid;
// The form under which every text of this tab is looked up, with the design text as the fallback.
constexpr const char* kFormeEntryTab = EnroldaTexts::kFormeSaisie;

// The hint line under the entry grid: an ordinary class, a team class.
constexpr int kTexteAideSaisie = 7104;
constexpr int kTexteAideEquipe = 7105;
// A name entered with Enter that took no licence.
constexpr int kTexteSansLicence = 9300;
// The grid filtered by the toolbar's "Trier" (its tooltip, text 5).
constexpr int kTexteFiltre = 7152;
constexpr int kTexteTrier = 5;

// Design headings of the club list; their text numbers run from kGrid2FirstText upward, so "Nom du
// Club" is text 171 and "IR" text 174.
constexpr const char* kGrid2Columns[] = {"Nom du Club", "Dép.", "Ligue", "IR"};
constexpr int kGrid2FirstText = 171;
// Index of the "Ligue" heading, the club column applyLevelToGrids hides at the international
// level.
constexpr int kGrid2Ligue = 2;
// Characters per club column, in the order of kGrid2Columns; the club name takes the widest width
// grid_fitting knows.
constexpr int kClubColumnChars[] = {grid_fitting::kWidestColumn, 2, 10, 3};

// Built from the array on each call; translate uses it to fit the club columns and sideWidth to
// measure them.
QList<int> clubColumnChars()
{
    return QList<int>(std::begin(kClubColumnChars), std::end(kClubColumnChars));
}

// The flag picture beside the licence-number box.
constexpr QSize kFlagSize(48, 32);

// The group box of a grid and the tab page around it.
constexpr int kFrames = 24;

}  // namespace

// Every widget is parented to this tab or one of its frames, so Qt deletes them with it; the
// licence panel is made before the number box, which is given it.
EntryTab::EntryTab(EnroldaState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    frame4_ = new QGroupBox(QStringLiteral("Nom && prénom"), this);
    frame4_->setObjectName(QStringLiteral("Frame4"));
    text3_ = new QLineEdit(frame4_);
    text3_->setObjectName(QStringLiteral("Text3"));
    text3_->hide();
    (new QHBoxLayout(frame4_))->addWidget(text3_);
    command5_ = new QPushButton(QStringLiteral("Tête Série"), this);
    command5_->setObjectName(QStringLiteral("Command5"));
    image9_ = new QLabel(this);
    image9_->setObjectName(QStringLiteral("Image9"));
    // Scaled contents with a fixed size: any flag picture is stretched to 48 by 32 pixels.
    image9_->setFixedSize(kFlagSize);
    image9_->setScaledContents(true);

    dbGrid1Frame_ = new QGroupBox(QStringLiteral("Fichier des Combattant(e)s"), this);
    dbGrid1Frame_->setObjectName(QStringLiteral("DBGrid1Caption"));
    dbGrid1_ = new EntryGrid(dbGrid1Frame_);
    // The rows the "Trier" command left out are not gone: said over the grid.
    filter_ = new QLabel(dbGrid1Frame_);
    filter_->setObjectName(QStringLiteral("DBGrid1Filter"));
    filter_->setWordWrap(true);
    filter_->setStyleSheet(QStringLiteral("QLabel { background: #fff4c2; color: #5a4500; padding: 3px; }"));
    filter_->hide();
    auto* gridColumn = new QVBoxLayout(dbGrid1Frame_);
    gridColumn->addWidget(filter_);
    gridColumn->addWidget(dbGrid1_);
    grid1Headings_ = new HeadingProxyModel(this);
    // No model yet: bindCategory binds the category model once a file is open, and until then the
    // heading proxy has no source.
    dbGrid1_->bind(nullptr, grid1Headings_);
    // Rows are the font's height plus 6 pixels, so the text is never clipped.
    dbGrid1_->verticalHeader()->setDefaultSectionSize(dbGrid1_->fontMetrics().height() + 6);
    connect(command5_, &QPushButton::clicked, dbGrid1_, &EntryGrid::Command5_Click);

    // Empty until showCategory or showOpenCategoryAgain loads the weight table of the open
    // category.
    data1_ = new WeightClassModel(this);
    dbList1_ = new QListView(this);
    dbList1_->setObjectName(QStringLiteral("DBList1"));
    dbList1_->setModel(data1_);
    dbList1_->setToolTip(QStringLiteral("Double clic : changer le poids du combattant"));
    dbList1_->setMaximumWidth(90);
    // Hidden until a category is shown.
    dbList1_->hide();
    dbGrid1_->setWeightList(dbList1_);

    dbGrid2_ = new QTableView(this);
    dbGrid2_->setObjectName(QStringLiteral("DBGrid2"));
    dbGrid2_->setToolTip(QStringLiteral("Double clic : copier le club dans la fiche"));
    // The club table reaches the view through two proxies: reading order below, headings above;
    // bindClubTable sets the bottom source.
    clubOrder_ = new platform::ReadingOrderProxy(this);
    grid2Headings_ = new HeadingProxyModel(this);
    grid2Headings_->setSourceModel(clubOrder_);
    dbGrid2_->setModel(grid2Headings_);
    dbGrid2_->verticalHeader()->hide();
    dbGrid2_->verticalHeader()->setDefaultSectionSize(dbGrid2_->fontMetrics().height() + 6);
    dbGrid2_->setSelectionBehavior(QAbstractItemView::SelectRows);

    licences_ = new LicencePanel(this);
    // Takes the panel, grid, weight list and its model, all made above.
    box_ = new LicenceNumberBox(state_, *licences_, *dbGrid1_, *dbList1_, *data1_, this);
    connect(dbGrid1_, &EntryGrid::licenceMoved, licences_, &LicencePanel::follow);
    connect(dbGrid1_, &EntryGrid::flagChanged, this, &EntryTab::showFlag);
    // The grid queues this when storing a row finds the file changed under it, so the model is
    // rebuilt outside the failed write.
    connect(dbGrid1_, &EntryGrid::categoryFileReplaced, this, &EntryTab::bindCategoryAgain);
    watch_ = new platform::FileWatch(this);
    // The watch and the timer both lead to followCategory; neither runs until bindCategory starts
    // them on an open file.
    connect(watch_, &platform::FileWatch::changed, this, &EntryTab::followCategory);
    followTimer_ = new QTimer(this);
    followTimer_->setObjectName(QStringLiteral("CategoryFollowTimer"));
    followTimer_->setInterval(platform::kRereadPeriodMs);
    connect(followTimer_, &QTimer::timeout, this, &EntryTab::followCategory);

    // What the grid takes that its columns cannot show: the forms of a date,
    // the presence marks, or, for a team class, how a team is entered.
    hint_ = new QLabel(this);
    hint_->setObjectName(QStringLiteral("DBGrid1Hint"));
    hint_->setWordWrap(true);
    // A guest the licence base lacks is stored as typed: said where the
    // operator looks, without a message box that would take the next keys.
    notice_ = new QLabel(this);
    notice_->setObjectName(QStringLiteral("DBGrid1Notice"));
    notice_->setWordWrap(true);
    notice_->setStyleSheet(QStringLiteral("QLabel { color: #9c1c1c; font-weight: bold; }"));
    notice_->hide();
    connect(dbGrid1_, &EntryGrid::nameEntered, this, &EntryTab::showNameNotice);
    // Only one message at a time: the red notice goes away and the number box tells about the
    // holder instead.
    connect(dbGrid1_, &EntryGrid::holderAlreadyInFile, this, [this](const QString& number, const QString& nom) {
        notice_->hide();
        box_->tellAlreadyInFile(number, nom);
    });
    connect(box_, &LicenceNumberBox::licenceTaken, notice_, &QWidget::hide);
    // The hint follows the weight class picked, since a team class takes other input.
    connect(dbList1_->selectionModel(), &QItemSelectionModel::currentChanged, this, &EntryTab::showEntryHint);

    statusBar1_ = new QStatusBar(this);
    statusBar1_->setObjectName(QStringLiteral("StatusBar1"));
    statusBar1_->setSizeGripEnabled(false);
    // One panel per initial text, named Panel1, Panel2 and so on, because the count is read before
    // the panel is appended.
    for (const QString& t : dbGrid1_->initialPanels()) {
        auto* panel = new QLabel(t, statusBar1_);
        panel->setObjectName(QStringLiteral("Panel%1").arg(panels_.size() + 1));
        statusBar1_->addWidget(panel, 1);
        panels_ << panel;
    }
    connect(dbGrid1_, &EntryGrid::statusPanelsChanged, this, [this](const QStringList& texts) {
        // Only as many panels as both lists hold are set; extra texts are dropped and extra panels
        // keep their text.
        for (int i = 0; i < panels_.size() && i < texts.size(); ++i)
            panels_[i]->setText(texts[i]);
    });

    auto* top = new QHBoxLayout;
    top->addWidget(box_->label());
    top->addWidget(box_->box());
    top->addWidget(frame4_);
    top->addWidget(command5_);
    top->addStretch();
    top->addWidget(image9_);

    auto* side = new QVBoxLayout;
    // Club list and licence panel share the side column equally.
    side->addWidget(dbGrid2_, 1);
    side->addWidget(licences_, 1);
    // The refused numbers stay in view whichever list shows above them.
    side->addStretch();
    side->addWidget(box_->refusedFrame());

    auto* middle = new QHBoxLayout;
    middle->addWidget(dbList1_);
    // The grid frame takes five parts of the width, the side column two.
    middle->addWidget(dbGrid1Frame_, 5);
    middle->addLayout(side, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addWidget(notice_);
    layout->addWidget(hint_);
    layout->addWidget(statusBar1_);
}

EntryTab::~EntryTab()
{
    // The grid's companions and model go before the grid itself; it must not
    // reach them while it is torn down.
    dbGrid1_->bind(nullptr);
    dbGrid1_->setLicenceBase(nullptr);
    dbGrid1_->setClubList(nullptr, nullptr);
    dbGrid1_->setWeightList(nullptr);
    licences_->list()->detach();
}

LicenceBase* EntryTab::licenceBase() const
{
    return licences_->base();
}

LicenceListModel* EntryTab::data7() const
{
    return licences_->list();
}

// Errors of opening go into failures; the old base is let go before the files are opened.
void EntryTab::load(QStringList& failures)
{
    // The base file is let go before it is opened again.
    releaseLicenceBase();
    load(openEntryTabFiles(state_, failures));
}

// The grid is told it is loaded and gets its folder and text lookup before the base and club table
// are attached.
void EntryTab::load(EntryTabFiles files)
{
    dbGrid1_->setLoaded(true);
    dbGrid1_->setBaseFolder(baseFolder());
    dbGrid1_->setTextLookup(textLookup());
    attachLicenceBase(std::move(files.base));
    bindClubTable(std::move(files.clubs));
}

// Each title, tooltip and heading is replaced by the text of the settings' language, with the
// design text when none is found.
void EntryTab::translate(EnroldaTexts& texts)
{
    auto text = [&texts](int number, const char* design) {
        return texts.text(kFormeEntryTab, number, QString::fromUtf8(design));
    };
    dbGrid1Frame_->setTitle(EnroldaTexts::literal(text(150, "Fichier des Combattant(e)s")));
    dbGrid2_->setToolTip(text(140, "Double clic : copier le club dans la fiche"));
    frame4_->setTitle(EnroldaTexts::literal(text(149, "Nom & prénom")));
    dbList1_->setToolTip(text(131, "Double clic : changer le poids du combattant"));
    QStringList grid1;
    // Headings follow kColonnes, so the proxy's sections match the grid's columns.
    for (const eg::ColonneDef& column : eg::kColonnes)
        grid1.append(text(column.texte, column.entete));
    grid1Headings_->setHeadings(grid1);
    box_->translate(texts);
    QStringList grid2;
    for (int i = 0; i < int(std::size(kGrid2Columns)); ++i)
        grid2.append(text(kGrid2FirstText + i, kGrid2Columns[i]));
    grid2Headings_->setHeadings(grid2);
    licences_->translate(texts);
    // Fitted again because the new headings can be wider than the old.
    grid_fitting::fitColumns(dbGrid2_, clubColumnChars());
    command5_->setText(EnroldaTexts::literal(text(148, "Tête Série")));
    showEntryHint();
    showFilter();
    // With a category model bound the panels show its counters; only without one are the initial
    // texts put back in the new language.
    if (!data2_) {
        const QStringList panels = dbGrid1_->initialPanels();
        for (int i = 0; i < panels_.size() && i < panels.size(); ++i)
            panels_[i]->setText(panels[i]);
    }
}

// The grid and the proxy let go of the old table before data3_ is replaced, since the move deletes
// it; a null table leaves both without a club list.
void EntryTab::bindClubTable(std::unique_ptr<platform::DbfTableModel> clubs)
{
    dbGrid1_->setClubList(nullptr, nullptr);
    clubOrder_->setSourceModel(nullptr);
    data3_ = std::move(clubs);
    if (!data3_)
        return;
    clubOrder_->setSourceModel(data3_.get());
    // Sorted on the first column, the club name.
    clubOrder_->sort(0);
    dbGrid1_->setClubList(dbGrid2_, data3_.get());
}

// Hidden when a licence was taken or nothing was typed; otherwise it names the typed text in red.
void EntryTab::showNameNotice(const QString& typed, bool licenceTaken)
{
    if (licenceTaken || typed.isEmpty()) {
        notice_->hide();
        return;
    }
    notice_->setText(EnroldaTexts(state_.settings)
                         .text(kFormeEntryTab, kTexteSansLicence,
                               QStringLiteral("« %1 » : aucune licence prise. Aucun licencié de cette catégorie n'a un "
                                              "nom qui commence ainsi ; la ligne garde ce qui est tapé, sans club, date "
                                              "de naissance ni numéro de licence repris. Ctrl+Inser l'ajoute au fichier "
                                              "des licenciés."))
                         .arg(typed));
    notice_->show();
}

// The watch, timer and bindings are all dropped before data2_ is reset, so nothing holds the old
// model when it is freed; on any failure the grid stays unbound and unwatched.
void EntryTab::bindCategory(const EntryGridModel::Ordering& ordering)
{
    notice_->hide();
    watch_->watch(QString());
    followTimer_->stop();
    dbGrid1_->bind(nullptr, grid1Headings_);
    grid1Headings_->setSourceModel(nullptr);
    data2_.reset();
    auto table = common::Fichier_Categorie::openTable(state_.category.gCheminFichier(),
                                                      platform::DbfTable::OpenMode::ReadWrite);
    // A damaged tail goes to offerRepair, which hands back either this table or the repaired file
    // opened again.
    if (table && table.value().damagedTail())
        table = offerRepair(table.value());
    if (!table) {
        report(table.error().message);
        return;
    }
    auto grid = std::make_unique<EntryGridModel>(table.value());
    // The model takes the open category's sex, age code and the settings' weigh-in control,
    // trimmed.
    grid->setContext({state_.category.gSexe(), state_.category.gCodeAge(), state_.settings.gControlePesee.trimmed()});
    grid->setTextLookup(textLookup());
    // A competitor whom his class's draw holds stays in the file.
    grid->setDrawnCheck([this](int code, const QString& nom, const QString& club) {
        const CategorySession& open = state_.category;
        return drawnAs(open.gRepertoireTirage(), open.gSexe(), open.ageLetter(), code, nom, club);
    });
    // Asks with a modal Yes/No box; only Yes counts as true.
    grid->setQuestion([this](const QString& question) {
        return platform::Dialogs::message(this, question, platform::MessageButtons::YesNo,
                                          platform::MessageIcon::Question)
               == platform::MessageAnswer::Yes;
    });
    // Reads the club table and licence base at call time, so either may be one attached after this
    // binding, or null.
    grid->setClubLookup([this](const QString& name) {
        return grid_shortcuts::clubCodes(name, data3_.get(), licences_->base());
    });
    grid->setOrdering(ordering);
    connect(grid.get(), &EntryGridModel::orderingChanged, this, &EntryTab::showFilter);
    // The raw pointer is taken before ownership moves into data2_.
    EntryGridModel* entry = grid.get();
    data2_ = std::move(grid);
    // A failed read is reported, but the model is still bound so the grid shows what was read.
    if (platform::Status lu = data2_->refresh(); !lu)
        report(lu.error().message);
    grid1Headings_->setSourceModel(data2_.get());
    dbGrid1_->bind(entry, grid1Headings_);
    // Watching starts only on a bound model; followCategory returns at once without one.
    watch_->watch(entry->table().path());
    followTimer_->start();
    QList<int> chars;
    for (const eg::ColonneDef& column : eg::kColonnes)
        chars << column.longueur;
    grid_fitting::fitColumns(dbGrid1_, chars);
    box_->showCategory(entry->table().path());
    showFilter();
}

// Hidden when no model is bound, the ordering has no filter field, or the field has no grid
// column; the text names the command, the column heading and the value without trailing blanks.
void EntryTab::showFilter()
{
    EntryGridModel* entry = dbGrid1_->entryModel();
    const int field = entry ? entry->ordering().filterField : -1;
    const int column = field >= 0 ? eg::colonneDuChamp(field) : -1;
    if (column < 0) {
        filter_->hide();
        return;
    }
    EnroldaTexts texts(state_.settings);
    const eg::ColonneDef& def = eg::kColonnes[column];
    filter_->setText(texts.text(kFormeEntryTab, kTexteFiltre,
                                QStringLiteral("Grille filtrée par « %1 » : seules les lignes dont « %2 » vaut « %3 » "
                                               "sont montrées, les autres restent dans le fichier. Cliquez le titre "
                                               "d'une colonne pour revoir toutes les lignes."))
                         .arg(texts.text(kFormeEntryTab, kTexteTrier, QStringLiteral("Trier")),
                              texts.text(kFormeEntryTab, def.texte, QString::fromUtf8(def.entete)),
                              platform::withoutTrailingBlanks(entry->ordering().filterValue)));
    filter_->show();
}

// bindCategory destroys the old model, so everything needed to find the cursor again is copied
// first.
void EntryTab::bindCategoryAgain()
{
    // A row number means another competitor once the rows are read again in
    // another order: the record and the order are kept instead.
    EntryGridModel* before = dbGrid1_->entryModel();
    const QModelIndex current = dbGrid1_->currentIndex();
    const EntryGridModel::Ordering ordering = before ? before->ordering() : EntryGridModel::Ordering{};
    const bool kept = before && current.isValid();
    const int record = kept ? before->recordOfRow(current.row()) : -1;
    const QStringList competitor = kept ? before->storedValues(current.row()) : QStringList();
    // A cursor on the new line goes back to the new line, not to a stored row.
    const bool onNewLine = kept && current.row() == before->newLineRow();
    const int column = current.column();
    bindCategory(ordering);
    EntryGridModel* now = dbGrid1_->entryModel();
    if (!kept || !now)
        return;
    // The competitor is found by stored values and record number; if he is gone the cursor falls
    // back to the new line, and stays unset when there is none.
    int row = onNewLine ? -1 : now->rowOfCompetitor(competitor, record);
    if (row < 0)
        row = now->newLineRow();
    if (row >= 0) {
        dbGrid1_->setCurrentIndex(dbGrid1_->model()->index(row, column));
        dbGrid1_->scrollTo(dbGrid1_->currentIndex());
    }
}

// Skipped while there is no model, while the grid is being typed in, or while a modal box or popup
// is open; the timer tries again on its next tick.
void EntryTab::followCategory()
{
    EntryGridModel* entry = dbGrid1_->entryModel();
    if (!entry || following_ || dbGrid1_->typing() || QApplication::activeModalWidget()
        || QApplication::activePopupWidget())
        return;
    // Blocks a second call from the watch or the timer while this one runs.
    following_ = true;
    const platform::Result<platform::DbfTableModel::FileChange> change = entry->follow();
    // Counts for the whole category are shown only when no cell is current, as a current cell
    // shows its own.
    if (change && change.value() == platform::DbfTableModel::FileChange::Rows && !dbGrid1_->currentIndex().isValid())
        dbGrid1_->showCategoryCounters();
    if (change && change.value() == platform::DbfTableModel::FileChange::Replaced) {
        // The copy now at the path is opened as a write would find it; one
        // that cannot be opened yet (a copy under way) waits for the next tick.
        auto table = common::Fichier_Categorie::openTable(entry->table().path(), platform::DbfTable::OpenMode::ReadWrite);
        // A damaged copy is left alone too, so no repair question is asked from a tick.
        if (table && !table.value().damagedTail())
            bindCategoryAgain();
    }
    following_ = false;
}

// A weight table that cannot be read leaves the list empty and is reported in a message box.
void EntryTab::showCategory()
{
    auto classes = state_.category.weightClasses(state_.settings.systemFolderPath());
    data1_->setWeightClasses(classes ? classes.value() : QList<common::Catpoids::WeightClass>{});
    if (!classes)
        report(classes.error().message);

    dbList1_->show();
    showEntryHint();
    if (LicenceBase* base = licences_->base()) {
        // The licence view is read again for each category, standing on its first row.
        if (platform::Status lu = base->reread(); !lu)
            report(lu.error().message);
        licences_->follow();
    }
    applyLevelToGrids();
}

// Same steps as showCategory but failures are gathered for the caller instead of shown one by one.
void EntryTab::showOpenCategoryAgain(QStringList& failures)
{
    // The grid takes the settings' language and weigh-in control, the weight
    // list the weight table as the parameters window left it, at the cell
    // the operator stood on.
    bindCategoryAgain();
    auto classes = state_.category.weightClasses(state_.settings.systemFolderPath());
    data1_->setWeightClasses(classes ? classes.value() : QList<common::Catpoids::WeightClass>{});
    if (!classes)
        failures.append(classes.error().message);
    if (LicenceBase* base = licences_->base()) {
        if (platform::Status lu = base->reread(); !lu)
            failures.append(lu.error().message);
        licences_->follow();
    }
    applyLevelToGrids();
}

platform::Result<platform::DbfTable> EntryTab::offerRepair(const platform::DbfTable& damaged)
{
    EnroldaTexts texts(state_.settings);
    // Example: a header promising 40 competitors with 37 whole fills the text with 40 and 37, and
    // the repair keeps those 37.
    const platform::DbfTable::DamagedTail tail = *damaged.damagedTail();
    const QString present = QString::number(tail.present);
    const QString question =
        texts.text(kFormeEntryTab, 610,
                   QStringLiteral("Le fichier %1 est endommagé : son en-tête annonce %2 combattant(e)s, il n'en "
                                  "contient que %3 en entier (copie interrompue ?). Il est affiché en lecture seule."))
            .arg(QDir::toNativeSeparators(damaged.path()), QString::number(tail.promised), present)
        + QStringLiteral("\n\n")
        + texts.text(kFormeEntryTab, 611,
                     QStringLiteral("Le réparer maintenant ? Les %1 combattant(e)s lus sont enregistrés à sa place "
                                    "et l'original est gardé à côté."))
              .arg(present);
    // Escape leaves the file as it is: "No" writes nothing.
    if (platform::Dialogs::question(window(), question, platform::MessageAnswer::No) != platform::MessageAnswer::Yes)
        return damaged;
    // On success the result is the path where the damaged original was kept.
    auto kept = state_.category.repairDamagedTail(damaged);
    if (!kept) {
        report(kept.error().message);
        return damaged;
    }
    platform::Dialogs::message(
        window(),
        texts.text(kFormeEntryTab, 612, QStringLiteral("Fichier réparé. L'original endommagé est gardé sous %1."))
            .arg(QDir::toNativeSeparators(kept.value())),
        platform::MessageButtons::Ok, platform::MessageIcon::Information);
    // The repaired file is opened again; a failure here is returned for bindCategory to report.
    return common::Fichier_Categorie::openTable(damaged.path(), platform::DbfTable::OpenMode::ReadWrite);
}

QString EntryTab::baseFolder() const
{
    return licenceBaseFolder(state_);
}

// The grid forgets the base and list before the panel releases the base it owns.
void EntryTab::releaseLicenceBase()
{
    dbGrid1_->setLicenceBase(nullptr);
    dbGrid1_->setLicenceList(nullptr);
    licences_->release();
}

void EntryTab::openLicenceBase(QStringList& failures)
{
    releaseLicenceBase();
    attachLicenceBase(enrolda::openLicenceBase(state_, failures));
}

// The grid gets the base's raw pointer before ownership moves into the panel; the panel is hidden
// whether or not a base comes.
void EntryTab::attachLicenceBase(std::unique_ptr<LicenceBase> base)
{
    licences_->hide();
    // Without its base the box has nothing to look a number up in.
    box_->setBaseOpen(base != nullptr);
    if (!base)
        return;
    dbGrid1_->setLicenceBase(base.get());
    dbGrid1_->setLicenceList(licences_);
    licences_->attach(std::move(base));
}

void EntryTab::showEntryHint()
{
    EnroldaTexts texts(state_.settings);
    auto heading = [&texts](int column) {
        const eg::ColonneDef& def = eg::kColonnes[column];
        return texts.text(kFormeEntryTab, def.texte, QString::fromUtf8(def.entete));
    };
    // The hint for teams is chosen by the label of the current weight class.
    if (common::Catpoids::isTeamLabel(dbList1_->currentIndex().data(WeightClassModel::kLabelRole).toString())) {
        hint_->setText(texts.text(kFormeEntryTab, kTexteAideEquipe,
                                  QStringLiteral("Catégorie par équipes : une ligne par équipe, le nom du club dans "
                                                 "« %1 » et dans « %2 » (Entrée dans « %2 » reprend le club de la "
                                                 "liste). Ses combattants sont les judokas de ce club inscrits dans "
                                                 "les catégories de poids 1 à 7."))
                           .arg(heading(eg::Nom), heading(eg::Club)));
        return;
    }
    hint_->setText(texts.text(kFormeEntryTab, kTexteAideSaisie,
                              QStringLiteral("%1 : JJ/MM/AAAA, JJ.MM.AAAA ou AAAA-MM-JJ. %2 : Q présent, R absent, H "
                                             "ou B présent aussi, marqué à part (Ctrl+F1 absent, Ctrl+F2 "
                                             "présent)."))
                       .arg(heading(eg::NeLe), heading(eg::Ok)));
}

// An empty path or a missing file clears the flag.
void EntryTab::showFlag(const QString& path)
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

// Stores the row being edited as a file read would need it; false means the row was not stored,
// with the reason in why when given.
bool EntryTab::commitGrid(QString* why)
{
    return dbGrid1_->storeEditedRow(why);
}

// Same, but as leaving the grid, which the grid's rule may decide differently.
bool EntryTab::leaveGrid(QString* why)
{
    return dbGrid1_->storeEditedRow(why, true);
}

// Nothing to read without a category model; a failed read is reported.
void EntryTab::rereadCategory()
{
    if (!data2_)
        return;
    if (platform::Status lu = data2_->refresh(); !lu)
        report(lu.error().message);
}

// Captures this and builds texts from the current settings on each call, so a change of language
// is seen.
EntryGridModel::TextLookup EntryTab::textLookup()
{
    return [this](int number, const QString& design) {
        return EnroldaTexts(state_.settings).text(kFormeEntryTab, number, design);
    };
}

// The edited row is stored first; if it cannot be, nothing is filtered.
void EntryTab::sortByCurrentCell()
{
    EntryGridModel* entry = dbGrid1_->entryModel();
    const QModelIndex current = dbGrid1_->currentIndex();
    if (!entry || !current.isValid() || !commitGrid())
        return;
    const int column = current.column();
    if (platform::Status s = entry->filterByCell(current.row(), column); !s) {
        report(s.error().message);
        return;
    }
    // The cursor goes to the first row, in the column that was filtered on.
    if (entry->rowCount() > 0)
        dbGrid1_->setCurrentIndex(dbGrid1_->model()->index(0, column));
}

// The international level hides the club list's league column and the grid's Select and Gde
// columns.
void EntryTab::applyLevelToGrids()
{
    const bool international = state_.settings.gNiveau == QLatin1String(ini_format::kInternational);
    dbGrid2_->setColumnHidden(kGrid2Ligue, international);
    dbGrid1_->setColumnHidden(eg::Select, international);
    dbGrid1_->setColumnHidden(eg::Gde, international);
}

// Width of the grid's shown columns, measured from headings and character counts.
int EntryTab::entryGridWidth() const
{
    QList<int> chars;
    QList<bool> shown;
    for (const eg::ColonneDef& column : eg::kColonnes) {
        chars << column.longueur;
        shown << column.visible;
    }
    return grid_fitting::gridWidth(dbGrid1_, grid1Headings_->headings(), chars, shown);
}

// The wider of the club list and the licence panel's content plus 24 pixels.
int EntryTab::sideWidth() const
{
    const int clubs = grid_fitting::gridWidth(dbGrid2_, grid2Headings_->headings(), clubColumnChars(), {});
    return std::max(clubs, licences_->contentWidth() + 24);
}

// Example: the weight list's 90 pixels, the grid, one frame of 24, the side column and three more
// frames of 24 each.
int EntryTab::contentWidth() const
{
    // Every shown column of the entry grid and of the club list; on a narrow
    // screen the grids scroll.
    return dbList1_->maximumWidth() + entryGridWidth() + kFrames + sideWidth() + 3 * kFrames;
}

// Only minimums are set; the layout can still give more.
void EntryTab::widenToContent()
{
    const int side = sideWidth();
    dbGrid1Frame_->setMinimumWidth(entryGridWidth() + kFrames);
    dbGrid2_->setMinimumWidth(side);
    licences_->setMinimumWidth(side);
}

// A modal message box over the window, with the exclamation icon.
void EntryTab::report(const QString& text)
{
    platform::Dialogs::message(window(), text, platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
}

}  // namespace enrolda
