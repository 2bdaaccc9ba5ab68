/*
 * The model fills the licence list from the window of row ids that LicenceBase::idsAround picks
 * around the base's current row in reading order. It reads those rows' four shown fields in one
 * query by rowid and puts them back in the base's order. follow redoes this and resets the whole
 * model; setBase and detach both end in it, and select moves the base's current row on a click,
 * falling back to follow when that row has gone. base_ is borrowed, never owned.
 */
#include "enrolda/registration/licence_list_model.h"

#include "enrolda/frame/enrolda_messages.h"
#include "enrolda/registration/licence_base.h"
#include "enrolda/registration/licence_base_format.h"
#include "platform/database.h"

#include <QSqlError>
#include <QSqlQuery>

#include <QHash>

namespace enrolda {

namespace fmt = licence_format;

namespace {

// Indexed by Column, so the order must match the enum; headerData guards the index with
// kColumnCount.
constexpr const char* kHeadings[] = {"Nom", "Code", "Olym. Code", "Date"};
constexpr char kDateShown[] = "dd/MM/yyyy";

}  // namespace

platform::Status LicenceListModel::setBase(LicenceBase* base)
{
    base_ = base;
    return follow();
}

void LicenceListModel::detach()
{
    base_ = nullptr;
    // Without a base the list reads nothing and cannot fail.
    static_cast<void>(follow());
}

// Reads rowid and the four shown fields of at most `limit` rows matching `where`, whose ? marks
// take `params` in order, with the limit bound last. Needs a non-null base_; rows come in no
// promised order.
platform::Result<QList<LicenceListModel::Line>> LicenceListModel::read(const QString& where,
                                                                      const QVariantList& params, int limit) const
{
    // Result columns 1 to 4 are Nom, IR, CodeOlympique and DATENAIS, which is the order the loop
    // below reads them in.
    const QString sql = QStringLiteral("SELECT rowid, %1, %2, %3, %4 FROM %5 %6 LIMIT ?")
                            .arg(QLatin1String(fmt::kChamps[fmt::Nom].nom), QLatin1String(fmt::kChamps[fmt::IR].nom),
                                 QLatin1String(fmt::kChamps[fmt::CodeOlympique].nom),
                                 QLatin1String(fmt::kChamps[fmt::DATENAIS].nom), QLatin1String(fmt::kTable), where);
    QSqlQuery q(base_->connection());
    // Each row is read once, front to back, so the query need not keep rows it has passed.
    q.setForwardOnly(true);
    bool ok = q.prepare(sql);
    if (ok) {
        for (const QVariant& value : params)
            q.addBindValue(value);
        q.addBindValue(limit);
        ok = q.exec();
    }
    if (!ok) {
        return platform::makeError(platform::ErrorKind::Io, platform::wording(messages::kLicenceListUnreadable)
                                                                .arg(base_->path(), platform::Database::errorText(q.lastError())));
    }
    QList<Line> lines;
    while (q.next()) {
        Line line;
        line.id = q.value(0).toLongLong();
        line.nom = q.value(1).toString();
        line.ir = q.value(2).toString();
        line.code = q.value(3).toString();
        // Another writer may have stored a time after the date.
        line.naissance = QDate::fromString(q.value(4).toString().left(10), QLatin1String(fmt::kFormatDate));
        lines.append(line);
    }
    return lines;
}

platform::Status LicenceListModel::follow()
{
    QList<Line> lines;
    int current = -1;
    if (base_) {
        // On error nothing is reset, so the list keeps its previous rows.
        platform::Result<QList<qint64>> ids = base_->idsAround(kBefore, kAfter, &current);
        if (!ids)
            return ids.error();
        QStringList marks;
        QVariantList params;
        for (const qint64 id : ids.value()) {
            marks << QStringLiteral("?");
            params << id;
        }
        if (!params.isEmpty()) {
            // IN returns rows in the file's order, not the ids' order, hence the reordering
            // through byId below.
            auto read = this->read(QStringLiteral("WHERE rowid IN (%1)").arg(marks.join(QLatin1Char(','))), params,
                                   int(params.size()));
            if (!read)
                return read.error();
            // The rows in the base's reading order; one deleted since the
            // order was read is left out.
            QHash<qint64, Line> byId;
            for (const Line& line : read.value())
                byId.insert(line.id, line);
            // The current id is kept because its place can shift: ids [5, 9, 7] with current 2 (id
            // 7), and 9 deleted, give lines [5, 7] with current 1.
            const qint64 currentId = current >= 0 ? ids.value().at(current) : -1;
            current = -1;
            for (const qint64 id : ids.value()) {
                const auto found = byId.constFind(id);
                if (found == byId.cend())
                    continue;
                if (id == currentId)
                    current = int(lines.size());
                lines.append(found.value());
            }
        }
    }
    // The window may shift entirely on any look-up, so the whole model is reset rather than
    // patched.
    beginResetModel();
    lines_ = lines;
    currentRow_ = current;
    endResetModel();
    return {};
}

platform::Status LicenceListModel::select(int row)
{
    if (!base_ || row < 0 || row >= lines_.size())
        return platform::makeError(platform::ErrorKind::Invalid, platform::wording(messages::kNoLicenceOnRow).arg(row));
    platform::Result<bool> moved = base_->moveTo(lines_.at(row).id);
    if (!moved)
        return moved.error();
    if (!moved.value()) {
        // Deleted meanwhile (the licence import may purge the base).
        return follow();
    }
    // The list is not reread: the clicked row is already in the window.
    currentRow_ = row;
    return {};
}

int LicenceListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(lines_.size());
}

int LicenceListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant LicenceListModel::data(const QModelIndex& index, int role) const
{
    // Only the display role is served; the row check guards against an index from before a reset.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= lines_.size())
        return {};
    const Line& line = lines_.at(index.row());
    switch (index.column()) {
    case Nom:
        return line.nom;
    case Code:
        return line.ir;
    case OlymCode:
        return line.code;
    case Date:
        return line.naissance.isValid() ? line.naissance.toString(QLatin1String(kDateShown)) : QString();
    default:
        return {};
    }
}

QVariant LicenceListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kColumnCount)
        return QString::fromUtf8(kHeadings[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace enrolda
