/*
 * Shows the licence base as a read-only single-row list that follows the base's current licence.
 * follow() reads the base into the list model and puts the view's cursor on the current row, with
 * followingLicence_ set so the view's row-change slot ignores that move. A row the operator picks
 * goes the other way and makes that licence the base's current one through select(). The base is
 * held here between attach() and release(), and the list model is detached before the base goes.
 */
#include "enrolda/registration/windows/licence_panel.h"

#include "enrolda/frame/enrolda_texts.h"
#include "enrolda/frame/windows/heading_proxy_model.h"
#include "enrolda/registration/licence_base.h"
#include "enrolda/registration/licence_list_model.h"
#include "enrolda/registration/windows/grid_fitting.h"
#include "platform/ui/dialogs.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include <iterator>

namespace enrolda {

namespace {

constexpr const char* kGrid3Columns[] = {"Nom", "Code", "Olym. Code"};
constexpr int kGrid3FirstText = 201;
// Characters shown in full in a column: its field width, up to a name's.
constexpr int kLicenceColumnChars[] = {grid_fitting::kWidestColumn, 3, 16, 10};

QList<int> licenceColumnChars()
{
    return QList<int>(std::begin(kLicenceColumnChars), std::end(kLicenceColumnChars));
}

}  // namespace

LicencePanel::LicencePanel(QWidget* parent) : QGroupBox(QStringLiteral("Fichier des licenciés"), parent)
{
    setObjectName(QStringLiteral("DBGrid3Caption"));
    dbGrid3_ = new QTableView(this);
    dbGrid3_->setObjectName(QStringLiteral("DBGrid3"));
    (new QVBoxLayout(this))->addWidget(dbGrid3_);
    data7_ = new LicenceListModel(this);
    data7_->setObjectName(QStringLiteral("Data7"));
    grid3Headings_ = new HeadingProxyModel(this);
    grid3Headings_->setSourceModel(data7_);
    dbGrid3_->setModel(grid3Headings_);
    dbGrid3_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbGrid3_->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbGrid3_->setSelectionMode(QAbstractItemView::SingleSelection);
    dbGrid3_->verticalHeader()->hide();
    // Row height is the font height plus a margin; the row header itself is hidden.
    dbGrid3_->verticalHeader()->setDefaultSectionSize(dbGrid3_->fontMetrics().height() + 6);
    dbGrid3_->horizontalHeader()->setStretchLastSection(true);
    // The birth date tells homonyms apart: beside the names, in view
    // whatever the width of the panel.
    dbGrid3_->horizontalHeader()->moveSection(LicenceListModel::Date, LicenceListModel::Nom + 1);
    connect(dbGrid3_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &LicencePanel::DBGrid3_RowChange);
}

LicencePanel::~LicencePanel()
{
    // The list model must not reach the base while both are torn down.
    data7_->detach();
}

void LicencePanel::attach(std::unique_ptr<LicenceBase> base)
{
    base_ = std::move(base);
    follow();
}

void LicencePanel::release()
{
    // Detaching first keeps the list model from holding a pointer to the base that reset() is
    // about to destroy.
    data7_->detach();
    base_.reset();
}

void LicencePanel::follow()
{
    platform::Status read = data7_->setBase(base_.get());
    if (!read && !licenceListFailureShown_) {
        // Told once: the look-up runs at every letter typed.
        licenceListFailureShown_ = true;
        report(read.error().message);
    }
    const int row = data7_->currentRow();
    followingLicence_ = true;
    // A negative row, meaning no current licence, clears the view's cursor instead of leaving it
    // on a stale row.
    if (row >= 0) {
        const QModelIndex current = grid3Headings_->index(row, LicenceListModel::Nom);
        dbGrid3_->setCurrentIndex(current);
        dbGrid3_->scrollTo(current, QAbstractItemView::PositionAtCenter);
    } else {
        dbGrid3_->setCurrentIndex({});
    }
    followingLicence_ = false;
}

void LicencePanel::DBGrid3_RowChange(const QModelIndex& current)
{
    // Ignores moves made by follow(), cleared cursors, and picks made while no base is open.
    if (followingLicence_ || !current.isValid() || !base_)
        return;
    if (platform::Status moved = data7_->select(current.row()); !moved)
        report(moved.error().message);
}

void LicencePanel::translate(EnroldaTexts& texts)
{
    setTitle(EnroldaTexts::literal(texts.text(EnroldaTexts::kFormeSaisie, 200, QStringLiteral("Fichier des licenciés"))));
    QStringList grid3;
    // The headings use text numbers 201, 202 and 203, in kGrid3Columns order.
    for (int i = 0; i < int(std::size(kGrid3Columns)); ++i)
        grid3.append(texts.text(EnroldaTexts::kFormeSaisie, kGrid3FirstText + i, QString::fromUtf8(kGrid3Columns[i])));
    grid3Headings_->setHeadings(grid3);
    grid_fitting::fitColumns(dbGrid3_, licenceColumnChars());
}

int LicencePanel::contentWidth() const
{
    // An empty shown list counts every column as shown.
    return grid_fitting::gridWidth(dbGrid3_, grid3Headings_->headings(), licenceColumnChars(), {});
}

void LicencePanel::report(const QString& text)
{
    platform::Dialogs::message(window(), text, platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
}

}  // namespace enrolda
