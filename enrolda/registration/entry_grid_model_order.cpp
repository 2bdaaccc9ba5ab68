// The entry grid's model: the order and the filter of its rows, the name
// search, and the counts of the status line, read from the category file as
// it stands on disk.

#include "enrolda/registration/entry_grid_model.h"

#include "enrolda/frame/enrolda_messages.h"
#include "enrolda/registration/entry_grid_compare.h"
#include "platform/reading_order.h"

#include <QSet>

namespace enrolda {

using common::Fichier_Categorie::Champ;
namespace Fc = common::Fichier_Categorie;
namespace eg = entry_grid;
using entry_grid::sameStoredText;
using entry_grid::sameText;

namespace {

// Rows ordered by these fields as text, as people read them: an accented
// capital with its letter.
platform::DbfTableModel::RowLess textOrder(QList<int> fields)
{
    // The comparator walks the fields in the given order and the first field that differs decides.
    // Rows equal in every listed field return false both ways, so neither goes before the other.
    // The field list is moved into the lambda, so each comparator owns its copy.
    return [fields = std::move(fields)](const QStringList& a, const QStringList& b) {
        for (int field : fields) {
            const int order = platform::compareAsRead(a[field], b[field]);
            if (order != 0)
                return order < 0;
        }
        return false;
    };
}

// The fields of a header-click order: the clicked column's field, then its
// suffix fields.
QList<int> sortFields(int column)
{
    // Used only by the default case. A click on any column other than these three sorts by its own
    // field, then weight code, presence and placing, so rows of one value stay grouped by class.
    const int field = eg::kColonnes[column].champ;
    switch (column) {
    // The weight column orders the rows inside a class by IR code before presence and placing.
    case eg::Pds:
        return {Champ::PDS, Champ::IR, Champ::XTYPE, Champ::PI};
    // Name alone: findNameAtOrAfter assumes the rows are in name order.
    case eg::Nom:
        return {Champ::NOM};
    // Dép. groups the rows by club inside each département before the weight class.
    case eg::Dep:
        return {Champ::DEP, Champ::CLUB, Champ::PDS, Champ::XTYPE, Champ::PI};
    default:
        return {field, Champ::PDS, Champ::XTYPE, Champ::PI};
    }
}

}  // namespace

// The ordering is stored as given, so ordering() returns it even when out of range. An
// out-of-range field or column falls back to no filter and to file order. A valid filter wins over
// sortColumn, and its rows are always in PDS, XTYPE, PI order. It takes effect at the next
// refresh().
void EntryGridModel::setOrdering(const Ordering& ordering)
{
    ordering_ = ordering;
    const bool filtered = ordering.filterField >= 0 && ordering.filterField < Fc::kNombreChamps;
    const bool sorted = ordering.sortColumn >= 0 && ordering.sortColumn < eg::kNombreColonnes;
    if (filtered) {
        // The value is only ever compared, never put into a query.
        const int field = ordering.filterField;
        const QString value = ordering.filterValue;
        // The value is copied into the filter, so later calls of setOrdering do not change a
        // filter already set. sameStoredText ignores trailing blanks and letter case.
        setRowFilter([field, value](const QStringList& values) { return sameStoredText(values.at(field), value); });
        setRowOrder(textOrder({Champ::PDS, Champ::XTYPE, Champ::PI}));
    } else {
        setRowFilter({});
        // A default RowLess means no sort: the rows stay in file order.
        setRowOrder(sorted ? textOrder(sortFields(ordering.sortColumn)) : RowLess());
    }
    Q_EMIT orderingChanged();
}

platform::Status EntryGridModel::sortByColumn(int column)
{
    if (column < 0 || column >= eg::kNombreColonnes)
        return platform::makeError(platform::ErrorKind::Invalid, platform::wording(messages::kNoGridColumn).arg(column));
    // A failed commit returns its status before the ordering changes, so the pending edit is
    // neither lost nor re-read away.
    if (platform::Status s = submitRow(); !s)
        return s;
    // Clearing the filter field ends the sort command's filter: every row is shown again, in the
    // clicked column's order.
    setOrdering({column, -1, {}});
    return refresh();
}

platform::Status EntryGridModel::filterByCell(int row, int column)
{
    if (column < 0 || column >= eg::kNombreColonnes)
        return platform::makeError(platform::ErrorKind::Invalid, platform::wording(messages::kNoGridColumn).arg(column));
    if (row < 0 || row >= rowCount())
        return platform::makeError(platform::ErrorKind::Invalid, platform::wording(messages::kNoGridRow).arg(row));
    if (platform::Status s = submitRow(); !s)
        return s;
    // The field comes from the grid's own column table.
    const int field = eg::kColonnes[column].champ;
    // The value is taken after the commit, so it is the one now written in the file, in file form.
    setOrdering({-1, field, rowValues(row).at(field)});
    return refresh();
}

int EntryGridModel::findNameAtOrAfter(const QString& text) const
{
    // Takes the first row in the grid's current order that is at or after the text. This is the
    // right row only when the rows are in name order (sortByName).
    for (int row = 0; row < rowCount(); ++row) {
        const QString& name = rowValues(row).at(Champ::NOM);
        // Blank names are skipped, so an empty new line never stops the search.
        if (!name.isEmpty() && platform::compareAsRead(name, text) >= 0)
            return row;
    }
    return -1;
}

EntryGridModel::Counters EntryGridModel::counters(int row, int column) const
{
    Counters counters;
    int parPoids = 0;
    int parIr = 0;
    // An out-of-range row, or one with no stored values, gives an empty class and IR code.
    // parPoids and parIr then stay 0.
    const QStringList current = row >= 0 && row < rowCount() ? storedValues(row) : QStringList();
    const QString pds = current.isEmpty() ? QString() : current.at(Champ::PDS);
    const QString ir = current.isEmpty() ? QString() : current.at(Champ::IR);
    const bool grouped = column >= 0 && column < eg::kNombreColonnes;
    const int groupField = grouped ? eg::kColonnes[column].champ : 0;
    const QString absent = QString::fromLatin1(Fc::kAbsent);
    QSet<QString> groups;
    int total = 0;
    const platform::Status read = table().forEachRow([&](int, const QStringList& stored) {
        // A row marked absent counts in none of the counters, not even the total.
        if (sameText(stored.at(Champ::XTYPE), absent))
            return true;
        ++total;
        if (!pds.isEmpty() && sameText(stored.at(Champ::PDS), pds))
            ++parPoids;
        if (!ir.isEmpty() && sameText(stored.at(Champ::IR), ir))
            ++parIr;
        // Values are upper-cased, so "Paris" and "PARIS" count as one group.
        if (grouped)
            groups.insert(stored.at(groupField).toUpper());
        return true;
    });
    // A failed read leaves all four counters empty, never partly counted.
    if (!read)
        return counters;
    counters.parPoids = parPoids;
    counters.parIr = parIr;
    // With column -1, only parPoids and parIr are set.
    if (grouped) {
        counters.parGroupe = int(groups.size());
        counters.total = total;
    }
    return counters;
}

int EntryGridModel::rowOfCompetitor(const QStringList& kept, int record) const
{
    // A list of another length is no row of this file. Returning -1 keeps the at() calls below in
    // range.
    if (kept.size() != Fc::kNombreChamps)
        return -1;
    auto holdsHim = [&kept](const QStringList& values) {
        return sameStoredText(values.at(Champ::NOM), kept.at(Champ::NOM))
               && sameStoredText(values.at(Champ::NLICENCE), kept.at(Champ::NLICENCE));
    };
    int first = -1;
    for (int row = 0; row < rowCount(); ++row) {
        const QStringList stored = storedValues(row);
        // The new line has no stored values and is never taken for him.
        if (stored.isEmpty() || !holdsHim(stored))
            continue;
        // His old record wins while it still holds him. Otherwise the first matching row is
        // returned: if record 12 now holds someone else and he is found at row 30, the result is
        // 30.
        if (recordOfRow(row) == record)
            return row;
        if (first < 0)
            first = row;
    }
    return first;
}

}  // namespace enrolda
