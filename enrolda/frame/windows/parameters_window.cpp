#include "enrolda/frame/windows/parameters_window.h"

#include "common/catpoids.h"
#include "common/club_table.h"
#include "enrolda/frame/enrolda_texts.h"
#include "enrolda/frame/windows/heading_proxy_model.h"
#include "enrolda/registration/entry_grid_model.h"
#include "platform/dbf_table_model.h"
#include "platform/folder_lookup.h"
#include "platform/ui/dialogs.h"
#include "platform/vb_conversions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QListWidget>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace enrolda {

namespace {

// Rows a weight or club table shows at once in the window.
constexpr int kRangeesGrille = 10;

constexpr const char* kFormeParametersWindow = EnroldaTexts::kFormeParametres;

// The grids' columns: field, design heading, text number (0: not translated).
struct Column {
    const char* field;
    const char* heading;
    int text;
};
constexpr Column kWeightColumns[] = {
    {common::Catpoids::kSexe, "SEXE", 41},          {common::Catpoids::kAge, "AGE", 42},
    {common::Catpoids::kPds, "PDS", 43},            {common::Catpoids::kPoids, "POIDS", 44},
    {common::Catpoids::kTempsMinutes, "TEMPSMINUT", 45}, {common::Catpoids::kTempsSecondes, "TEMPSSECON", 46},
};
constexpr Column kClubColumns[] = {
    {common::ClubTable::kNom, "NOM", 21},   {common::ClubTable::kDep, "DEP", 22},
    {common::ClubTable::kLigue, "Ligue", 23}, {common::ClubTable::kIr, "IR", 24},
    {common::ClubTable::kNclub, " Club", 25}, {common::ClubTable::kNligue, " Ligue", 26},
};
// Texts of the grids' refusals.
constexpr int kTexteNombre = 53;
constexpr int kTexteTropLong = 54;
// Why a ticked "Repechage O/N" prints no repechage while the settings file
// runs the Master system, whose box the window does not show.
constexpr int kTexteMaster = 7000;
constexpr char kMasterDesign[] =
    "Système Master (MASTER=OUI dans Enrolda.ini) : pas de repêchage sur les feuilles de tirage, un seul 3e aux "
    "résultats.";

// Tells why a grid refused a typed value, instead of putting the stored one
// back without a word.
// A text editor takes no more characters than the field holds, since the
// file would cut the rest.
class RefusalDelegate : public QStyledItemDelegate {
public:
    using Refused = std::function<void(const QModelIndex& index, const QString& typed)>;
    using Width = std::function<int(const QModelIndex& index)>;
    RefusalDelegate(Refused refused, Width width, QObject* parent)
        : QStyledItemDelegate(parent), refused_(std::move(refused)), width_(std::move(width))
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor); line && width_(index) > 0)
            line->setMaxLength(width_(index));
        return editor;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const QVariant typed = editor->property(editor->metaObject()->userProperty().name());
        const int width = width_(index);
        if ((width > 0 && typed.toString().size() > width) || !model->setData(index, typed, Qt::EditRole))
            refused_(index, typed.toString());
    }

private:
    Refused refused_;
    Width width_;
};

constexpr int kWeightSexe = 0;
constexpr int kWeightAge = 1;
constexpr int kWeightPds = 2;

// The weight classes by sex, age letter and the numeric value of the code,
// so that "2" comes before "10".
class WeightOrder : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override
    {
        auto value = [this](const QModelIndex& at, int column) {
            return sourceModel()->index(at.row(), column).data().toString();
        };
        for (int column : {kWeightSexe, kWeightAge}) {
            const int order = QString::compare(value(left, column), value(right, column), Qt::CaseInsensitive);
            if (order != 0)
                return order < 0;
        }
        return platform::vb::Val(value(left, kWeightPds)) < platform::vb::Val(value(right, kWeightPds));
    }
};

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

    warning_ = label("Warning", {}, this);
    warning_->setWordWrap(true);
    warning_->setStyleSheet(QStringLiteral("color: #b00000"));
    warning_->hide();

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
    repechageKind_ = new QButtonGroup(this);
    for (QPushButton* b : {option1Double_, option1Simple_}) {
        b->setCheckable(true);
        repechageKind_->addButton(b);
    }

    // Set only by the settings reader: never shown.
    frame6_ = named(new QGroupBox(this), "Frame6");
    check5_ = named(new QCheckBox(QStringLiteral("Master"), frame6_), "Check5");
    (new QVBoxLayout(frame6_))->addWidget(check5_);
    frame6_->hide();
    frame5_ = named(new QGroupBox(this), "Frame5");
    label8_ = label("Label8", QStringLiteral("Nb CBT minimum:"), frame5_);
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

    check3_ = named(new QCheckBox(QStringLiteral("Modifier la base de donnée Poids"), this), "Check3");
    check4_ = named(new QCheckBox(QStringLiteral("Modifier la base de donnée Clubs"), this), "Check4");

    auto makeGrid = [this](QGroupBox*& frame, QTableView*& grid, const QString& caption, const char* name) {
        frame = new QGroupBox(caption, this);
        frame->setObjectName(QString::fromLatin1(name) + QStringLiteral("Caption"));
        grid = named(new QTableView(frame), name);
        grid->verticalHeader()->hide();
        grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
        grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        // Room for a good part of the table, not a slit of two rows.
        grid->setMinimumHeight(grid->verticalHeader()->defaultSectionSize() * kRangeesGrille +
                               grid->horizontalHeader()->sizeHint().height() + 2 * grid->frameWidth());
        (new QVBoxLayout(frame))->addWidget(grid);
        frame->hide();
    };
    makeGrid(grid1Frame_, ssdbGrid1_, QStringLiteral("Base de donnée Poids"), "SSDBGrid1");
    makeGrid(grid2Frame_, ssdbGrid2_, QStringLiteral("Base de donnée Clubs"), "SSDBGrid2");
    order1_ = new WeightOrder(this);
    order2_ = new QSortFilterProxyModel(this);
    order2_->setSortCaseSensitivity(Qt::CaseInsensitive);
    headings1_ = new HeadingProxyModel(this);
    headings1_->setSourceModel(order1_);
    headings2_ = new HeadingProxyModel(this);
    headings2_->setSourceModel(order2_);
    ssdbGrid1_->setModel(headings1_);
    ssdbGrid2_->setModel(headings2_);
    const auto widthIn = [](const platform::DbfTableModel* data, const QModelIndex& index) {
        return data ? data->table().fields().at(data->fieldOfColumn(index.column())).length : 0;
    };
    ssdbGrid1_->setItemDelegate(new RefusalDelegate(
        [this](const QModelIndex& index, const QString& typed) { tellRefusal(data1_.get(), index, typed); },
        [this, widthIn](const QModelIndex& index) { return widthIn(data1_.get(), index); }, this));
    ssdbGrid2_->setItemDelegate(new RefusalDelegate(
        [this](const QModelIndex& index, const QString& typed) { tellRefusal(data2_.get(), index, typed); },
        [this, widthIn](const QModelIndex& index) { return widthIn(data2_.get(), index); }, this));

    command1_ = named(new QPushButton(QStringLiteral("End"), this), "Command1");

    connect(check3_, &QCheckBox::toggled, this, [this](bool on) { showGrid(grid1Frame_, on); });
    connect(check4_, &QCheckBox::toggled, this, [this](bool on) { showGrid(grid2Frame_, on); });
    connect(command1_, &QPushButton::clicked, this, &ParametersWindow::Command1_Click);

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
    options->addWidget(masterNote_);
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
    grids->addWidget(grid1Frame_, 1);
    grids->addWidget(grid2Frame_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(warning_);
    layout->addLayout(top);
    layout->addLayout(folders);
    layout->addWidget(frame6_);
    layout->addWidget(frame5_);
    layout->addLayout(tables);
    layout->addLayout(grids, 1);

    Form_Load();
}

ParametersWindow::~ParametersWindow() = default;

void ParametersWindow::showGrid(QGroupBox* frame, bool shown)
{
    frame->setVisible(shown);
    // The window grows to show the table and shrinks back without it, within
    // the screen.
    QSize wanted = sizeHint().expandedTo(minimumSizeHint());
    if (shown) {
        QTableView* grid = frame->findChild<QTableView*>();
        int columns = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width();
        for (int c = 0; c < grid->horizontalHeader()->count(); ++c)
            columns += grid->horizontalHeader()->sectionSize(c);
        wanted.setWidth(std::max(wanted.width(), 2 * columns + 60));
    }
    if (const QScreen* s = screen())
        wanted = wanted.boundedTo(s->availableSize() - QSize(40, 80));
    resize(wanted.expandedTo(QSize(width(), 0)).width(), wanted.height());
}

void ParametersWindow::Form_Load()
{
    // The controls show what the settings readers left: the main window's
    // load has just read the file.
    QStringList failures;
    showControls();
    translate(failures);
    bindGrids(failures);
    if (!failures.isEmpty()) {
        warning_->setText(failures.join(QLatin1Char('\n')));
        warning_->show();
    }
}

void ParametersWindow::showControls()
{
    const ParameterControls& c = state_.parametres;
    list1_->clear();
    list1_->addItems(c.languages);
    list1_->setCurrentRow(c.languageIndex);
    list2_->setCurrentRow(c.levelIndex);
    check1_->setChecked(c.pouleTicked);
    check2_->setChecked(c.repechageTicked);
    (c.doubleSelected ? option1Double_ : option1Simple_)->setChecked(true);
    check5_->setChecked(c.masterTicked);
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
    grid1Frame_->setTitle(EnroldaTexts::literal(texts.text(kFormeParametersWindow, 40, QStringLiteral("Base de donnée Poids"))));
    grid2Frame_->setTitle(EnroldaTexts::literal(texts.text(kFormeParametersWindow, 20, QStringLiteral("Base de donnée Clubs"))));
    setLiteral(command1_, 10, "End");
    setLiteral(check3_, 17, "Modifier la base de donnée Poids");
    setLiteral(check4_, 18, "Modifier la base de donnée Clubs");
    set(label4_, 13, "Report");
    set(label5_, 15, "Système");
    setWindowTitle(texts.text(kFormeParametersWindow, 8100, QStringLiteral("Paramêtres")));

    auto headings = [&texts](const auto& columns) {
        QStringList out;
        for (const Column& c : columns) {
            const QString design = QString::fromLatin1(c.heading);
            out.append(c.text ? texts.text(kFormeParametersWindow, c.text, design) : design);
        }
        return out;
    };
    headings1_->setHeadings(headings(kWeightColumns));
    headings2_->setHeadings(headings(kClubColumns));
    // The window still opens, so that a wrong system folder can be corrected.
    if (!texts.failure().ok())
        failures.append(texts.text(kFormeParametersWindow, 50, QStringLiteral("Les textes restent en français : %1"))
                            .arg(texts.failure().error().message));
}

void ParametersWindow::bindGrids(QStringList& failures)
{
    const QString folder = state_.settings.systemFolderPath();
    auto bind = [&](const char* file, const auto& columns, std::unique_ptr<platform::DbfTableModel>& data,
                    QSortFilterProxyModel* order) {
        const QString name = QString::fromLatin1(file);
        auto table = platform::DbfTable::open(
            QDir(folder).filePath(platform::findInFolder(folder, name).value_or(name)),
            platform::DbfTable::OpenMode::ReadWrite);
        if (!table) {
            failures.append(table.error().message);
            return;
        }
        QList<int> fields;
        for (const Column& c : columns) {
            const int index = table.value().fieldIndex(QString::fromLatin1(c.field));
            if (index < 0) {
                failures.append(EnroldaTexts(state_.settings)
                                    .text(kFormeParametersWindow, 51, QStringLiteral("%1 : le champ %2 manque"))
                                    .arg(table.value().path(), QString::fromLatin1(c.field)));
                return;
            }
            fields.append(index);
        }
        data = std::make_unique<platform::DbfTableModel>(table.value(), fields);
        if (platform::Status lu = data->refresh(); !lu)
            failures.append(lu.error().message);
        order->setSourceModel(data.get());
        order->sort(0);
    };
    bind(common::Catpoids::kNomFichier, kWeightColumns, data1_, order1_);
    bind(common::ClubTable::kNomFichier, kClubColumns, data2_, order2_);
}

void ParametersWindow::tellRefusal(const platform::DbfTableModel* data, const QModelIndex& index, const QString& typed)
{
    if (!data)
        return;
    EnroldaTexts texts(state_.settings);
    const QString heading = index.model()->headerData(index.column(), Qt::Horizontal).toString();
    const platform::DbfField& field = data->table().fields().at(data->fieldOfColumn(index.column()));
    QString why;
    const EntryGridModel::TextLookup saisieTexts = [&texts](int number, const QString& design) {
        return texts.text(EnroldaTexts::kFormeSaisie, number, design);
    };
    if (const std::optional<QString> unstorable = EntryGridModel::unstorable(saisieTexts, heading, typed))
        why = *unstorable;
    else if (typed.size() <= field.length && data->table().checkValue(data->fieldOfColumn(index.column()), typed).ok())
        why = data->lastError().message;
    else if (field.type == 'N')
        why = texts.text(kFormeParametersWindow, kTexteNombre, QStringLiteral("%1 : « %2 » n'est pas un nombre d'au plus %3 caractères."))
                  .arg(heading, typed)
                  .arg(field.length);
    else
        why = texts.text(kFormeParametersWindow, kTexteTropLong, QStringLiteral("%1 : « %2 » ne tient pas dans ce champ de %3 caractères."))
                  .arg(heading, typed)
                  .arg(field.length);
    platform::Dialogs::message(this, why, platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
}

void ParametersWindow::takeControls()
{
    ParameterControls& c = state_.parametres;
    // An empty list (text database unreadable) chose nothing: the stored
    // language is kept.
    if (list1_->count() > 0)
        c.languageIndex = list1_->currentRow();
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
    accept();
}

void ParametersWindow::done(int result)
{
    if (!saved_) {
        saved_ = true;
        QStringList failures;
        takeControls();
        if (platform::Status ecrit = EnregistreParametres(state_.location.iniPath, state_.parametres); !ecrit)
            failures.append(EnroldaTexts(state_.settings)
                                .text(kFormeParametersWindow, 52, QStringLiteral("Les paramètres n'ont pas tous été enregistrés : %1"))
                                .arg(ecrit.error().message));
        for (platform::DbfTableModel* data : {data1_.get(), data2_.get()}) {
            if (data && data->hasPendingRow()) {
                if (platform::Status stocke = data->submitRow(); !stocke)
                    failures.append(stocke.error().message);
            }
        }
        if (!failures.isEmpty())
            platform::Dialogs::message(this, failures.join(QLatin1Char('\n')), platform::MessageButtons::Ok,
                                       platform::MessageIcon::Exclamation);
        // A failure here is told by the main window's load, which follows.
        static_cast<void>(Charge_Parametres(state_.location, state_.settings, state_.parametres));
    }
    QDialog::done(result);
}

}  // namespace enrolda
