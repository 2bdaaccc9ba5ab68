/*
 * Builds one table's editor as a chain: the bound ReferenceTableModel goes into a
 * SpareLineProxyModel, that into a HeadingProxyModel, and the QTableView shows the last. Typed
 * values pass through RefusalDelegate, which caps the editor's length and sends every refused
 * value to tellRefusal. Leaving a row stores the pending row or reverts it, and a refused store
 * brings the operator back to that row. addRow, deleteRow and storeBeforeLeaving follow the same
 * rule: the row being typed is stored or reverted before anything else, and each failure is shown
 * in a modal message through tell.
 */
#include "enrolda/frame/windows/reference_table_grid.h"

#include "enrolda/frame/enrolda_texts.h"
#include "enrolda/frame/reference_table_model.h"
#include "enrolda/frame/storable_text.h"
#include "enrolda/frame/windows/heading_proxy_model.h"
#include "enrolda/frame/windows/spare_line_proxy_model.h"
#include "platform/ui/dialogs.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace enrolda {

namespace {

// Rows a table shows at once in the window.
constexpr int kRangeesGrille = 10;

// Each number below goes with its French design into EnroldaTexts::text under this form.
constexpr const char* kForme = EnroldaTexts::kFormeParametres;
constexpr int kTexteNombre = 53;
// %1 is the column heading, %2 the typed text and %3 the field's length, as tellRefusal fills
// them.
constexpr char kNombre[] = "%1 : « %2 » n'est pas un nombre d'au plus %3 caractères.";
constexpr int kTexteTropLong = 54;
constexpr char kTropLong[] = "%1 : « %2 » ne tient pas dans ce champ de %3 caractères.";
constexpr int kTexteAjouter = 7020;
constexpr char kAjouter[] = "Ajouter une ligne";
constexpr int kTexteSupprimer = 7021;
constexpr char kSupprimer[] = "Supprimer la ligne";
constexpr int kTexteConfirmer = 7022;
// %1 is the row's non-blank stored cells joined by spaces.
constexpr char kConfirmer[] = "Supprimer la ligne « %1 » ?";
constexpr int kTexteFermerSans = 7023;
constexpr char kFermerSans[] = "Fermer sans cette ligne ?";
constexpr int kTexteAide = 7024;
constexpr char kAide[] =
    "Une nouvelle ligne se tape dans la ligne vide du bas ; une ligne est enregistrée quand on la quitte.";

// Tells why the grid refused a typed value, instead of putting the stored one
// back without a word. A text editor takes no more characters than the field
// holds, since the file would cut the rest.
class RefusalDelegate : public QStyledItemDelegate {
public:
    using Refused = std::function<void(const QModelIndex& index, const QString& typed)>;
    using Width = std::function<int(const QModelIndex& index)>;
    // `refused` is called with a value the model did not take; `width` gives the field length for
    // an index, 0 when there is none.
    RefusalDelegate(Refused refused, Width width, QObject* parent)
        : QStyledItemDelegate(parent), refused_(std::move(refused)), width_(std::move(width))
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // Only line editors are capped, and only for a positive width: a field of 20 characters
        // gives maxLength 20.
        if (auto* line = qobject_cast<QLineEdit*>(editor); line && width_(index) > 0)
            line->setMaxLength(width_(index));
        return editor;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // The editor's user property is read so that any editor kind works, not only QLineEdit.
        const QVariant typed = editor->property(editor->metaObject()->userProperty().name());
        const int width = width_(index);
        // A value that is too long is refused without calling setData, so the stored value stays;
        // a false from setData is refused the same way.
        if ((width > 0 && typed.toString().size() > width) || !model->setData(index, typed, Qt::EditRole))
            refused_(index, typed.toString());
    }

private:
    Refused refused_;
    Width width_;
};

}  // namespace

ReferenceTableGrid::ReferenceTableGrid(const EnroldaSettings& settings, const char* name, QWidget* parent)
    : QGroupBox(parent), settings_(settings)
{
    // Every child's object name derives from `name`: "X" gives "XCaption", "XAdd", "XDelete" and
    // "XHint".
    setObjectName(QString::fromLatin1(name) + QStringLiteral("Caption"));
    grid_ = new QTableView(this);
    grid_->setObjectName(QString::fromLatin1(name));
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Room for a good part of the table, not a slit of two rows.
    grid_->setMinimumHeight(grid_->verticalHeader()->defaultSectionSize() * kRangeesGrille
                            + grid_->horizontalHeader()->sizeHint().height() + 2 * grid_->frameWidth());
    spare_ = new SpareLineProxyModel(this);
    headings_ = new HeadingProxyModel(this);
    headings_->setSourceModel(spare_);
    grid_->setModel(headings_);
    grid_->setItemDelegate(new RefusalDelegate(
        [this](const QModelIndex& index, const QString& typed) { tellRefusal(index, typed); },
        [this](const QModelIndex& index) {
            // While unbound the width is 0, so editors take any length; columns reach their field
            // through fieldOfColumn.
            return model_ ? model_->table().fields().at(model_->fieldOfColumn(index.column())).length : 0;
        },
        this));
    // The selection model exists only after grid_->setModel above, so this connection must follow
    // it.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &ReferenceTableGrid::leaveRow);

    add_ = new QPushButton(QString::fromUtf8(kAjouter), this);
    add_->setObjectName(QString::fromLatin1(name) + QStringLiteral("Add"));
    delete_ = new QPushButton(QString::fromUtf8(kSupprimer), this);
    delete_->setObjectName(QString::fromLatin1(name) + QStringLiteral("Delete"));
    hint_ = new QLabel(QString::fromUtf8(kAide), this);
    hint_->setObjectName(QString::fromLatin1(name) + QStringLiteral("Hint"));
    hint_->setWordWrap(true);
    connect(add_, &QPushButton::clicked, this, &ReferenceTableGrid::addRow);
    connect(delete_, &QPushButton::clicked, this, &ReferenceTableGrid::deleteRow);
    // On the grid itself: in a cell being typed, Delete erases a letter.
    auto* deleteKey = new QShortcut(QKeySequence::Delete, grid_, nullptr, nullptr, Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, &ReferenceTableGrid::deleteRow);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add_);
    buttons->addWidget(delete_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);
    layout->addWidget(hint_);
    // Leaves the buttons disabled until a table is bound.
    setModel(nullptr);
}

// Nothing pending in the previous model is stored here; callers use storeBeforeLeaving first.
// Headings are rebuilt only by translate.
void ReferenceTableGrid::setModel(ReferenceTableModel* model)
{
    model_ = model;
    spare_->setTable(model);
    add_->setEnabled(model != nullptr);
    delete_->setEnabled(model != nullptr);
}

QString ReferenceTableGrid::text(int number, const char* design) const
{
    // A fresh EnroldaTexts per call picks up the settings' current language.
    return EnroldaTexts(settings_).text(kForme, number, QString::fromUtf8(design));
}

void ReferenceTableGrid::translate(int number, const char* design)
{
    EnroldaTexts texts(settings_);
    auto shown = [&texts](int n, const char* d) { return texts.text(kForme, n, QString::fromUtf8(d)); };
    setTitle(EnroldaTexts::literal(shown(number, design)));
    add_->setText(EnroldaTexts::literal(shown(kTexteAjouter, kAjouter)));
    delete_->setText(EnroldaTexts::literal(shown(kTexteSupprimer, kSupprimer)));
    hint_->setText(shown(kTexteAide, kAide));
    QStringList headings;
    // With no model the headings list stays empty.
    for (int column = 0; model_ && column < model_->columnCount(); ++column)
        headings << model_->heading(column);
    headings_->setHeadings(headings);
}

int ReferenceTableGrid::contentWidth() const
{
    // Frames, the vertical scroll bar and every section add up; two columns of 80 and 120 px with
    // a 1 px frame and a 16 px scroll bar give 218 px, unless the group box's own hint is wider.
    int width = 2 * grid_->frameWidth() + grid_->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < grid_->horizontalHeader()->count(); ++c)
        width += grid_->horizontalHeader()->sectionSize(c);
    return std::max(width, QGroupBox::sizeHint().width());
}

void ReferenceTableGrid::leaveRow(const QModelIndex& current, const QModelIndex& previous)
{
    // Nothing happens without a model or a previous row, on a move within the same row, or when
    // the row left is not the pending one.
    if (!model_ || !previous.isValid() || current.row() == previous.row() || model_->pendingRow() != previous.row())
        return;
    // A pending row with no changes, such as a visit to the spare line, is reverted rather than
    // stored.
    if (!model_->hasPendingChanges()) {
        model_->revertRow();
        return;
    }
    if (platform::Status stored = model_->submitRow(); !stored) {
        tell(stored.error().message);
        // Back to the row, for the operator to mend it or delete it.
        const int row = previous.row();
        // The move back waits on a zero timer so it happens after the current change completes,
        // not inside its signal.
        QTimer::singleShot(0, this, [this, row] { goToRow(row); });
    }
}

void ReferenceTableGrid::goToRow(int row)
{
    // Bounds come from the proxy, which counts the shown rows; the current column is kept, or
    // column 0 when there is none.
    if (row >= 0 && row < headings_->rowCount())
        grid_->setCurrentIndex(headings_->index(row, std::max(0, grid_->currentIndex().column())));
}

void ReferenceTableGrid::addRow()
{
    if (!model_)
        return;
    // The row being typed, the new line's too, is stored before a new one
    // starts.
    if (model_->hasPendingChanges()) {
        // A refused store keeps the operator on the pending row and opens no new line.
        if (platform::Status stored = model_->submitRow(); !stored) {
            tell(stored.error().message);
            goToRow(model_->pendingRow());
            return;
        }
    }
    // The editor opens on the first column of the model's new line.
    const QModelIndex first = headings_->index(model_->newLineRow(), 0);
    grid_->setFocus();
    grid_->setCurrentIndex(first);
    grid_->edit(first);
}

void ReferenceTableGrid::deleteRow()
{
    const int row = grid_->currentIndex().row();
    // Rows outside the model's row count are ignored.
    if (!model_ || row < 0 || row >= model_->rowCount())
        return;
    // The line being typed is no record yet: it only goes.
    if (!model_->storedValues(row).isEmpty()) {
        QStringList cells;
        for (int column = 0; column < model_->columnCount(); ++column) {
            const QString value = model_->storedValues(row).at(model_->fieldOfColumn(column)).trimmed();
            if (!value.isEmpty())
                cells << value;
        }
        if (platform::Dialogs::message(this, text(kTexteConfirmer, kConfirmer).arg(cells.join(QLatin1Char(' '))),
                                       platform::MessageButtons::YesNo, platform::MessageIcon::Question)
            != platform::MessageAnswer::Yes)
            return;
    }
    // A refused deletion is told and the row stays.
    if (platform::Status deleted = model_->deleteRow(row); !deleted)
        tell(deleted.error().message);
}

bool ReferenceTableGrid::storeBeforeClosing()
{
    return storeBeforeLeaving(text(kTexteFermerSans, kFermerSans));
}

bool ReferenceTableGrid::storeBeforeLeaving(const QString& question)
{
    // Nothing pending counts as stored; an unchanged pending row is reverted and counts as stored
    // too.
    if (!model_ || !model_->hasPendingRow())
        return true;
    if (!model_->hasPendingChanges()) {
        model_->revertRow();
        return true;
    }
    platform::Status stored = model_->submitRow();
    if (stored)
        return true;
    // The message is the model's error, a blank line, then `question`; yes drops the row, no
    // returns to it and keeps the caller where it is.
    if (platform::Dialogs::message(this, stored.error().message + QStringLiteral("\n\n") + question,
                                   platform::MessageButtons::YesNo, platform::MessageIcon::Exclamation)
        == platform::MessageAnswer::Yes) {
        model_->revertRow();
        return true;
    }
    goToRow(model_->pendingRow());
    return false;
}

void ReferenceTableGrid::tellRefusal(const QModelIndex& index, const QString& typed)
{
    if (!model_)
        return;
    const QString heading = index.model()->headerData(index.column(), Qt::Horizontal).toString();
    const int field = model_->fieldOfColumn(index.column());
    const platform::DbfField& definition = model_->table().fields().at(field);
    // Texts for whyUnstorable come from the entry form, not from this window's.
    const TextLookup saisieTexts = [this](int number, const QString& design) {
        return EnroldaTexts(settings_).text(EnroldaTexts::kFormeSaisie, number, design);
    };
    QString why;
    // The first reason that holds is told: text the files cannot store; a value that fits and
    // passes the table's check, so the model's own last error; a number field ('N'); otherwise a
    // value too long.
    if (const std::optional<QString> unstorable = whyUnstorable(saisieTexts, heading, typed))
        why = *unstorable;
    else if (typed.size() <= definition.length && model_->table().checkValue(field, typed).ok())
        why = model_->lastError().message;
    else if (definition.type == 'N')
        why = text(kTexteNombre, kNombre).arg(heading, typed).arg(definition.length);
    else
        why = text(kTexteTropLong, kTropLong).arg(heading, typed).arg(definition.length);
    tell(why);
}

void ReferenceTableGrid::tell(const QString& why)
{
    // Modal, with only an OK button.
    platform::Dialogs::message(this, why, platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
}

}  // namespace enrolda
