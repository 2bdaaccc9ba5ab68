#include "enrolda/registration/licence_list_model.h"

#include "enrolda/frame/enrolda_messages.h"
#include "enrolda/registration/licence_base.h"
#include "enrolda/registration/licence_base_format.h"
#include "platform/database.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace enrolda {

namespace fmt = licence_format;

namespace {

constexpr const char* kHeadings[] = {"Nom", "Code", "Olym. Code", "Date"};
constexpr char kDateShown[] = "dd/MM/yyyy";

// Orders of the name index, the same as the base's own searches.
constexpr char kAscending[] = "ORDER BY Nom, rowid";
constexpr char kDescending[] = "ORDER BY Nom DESC, rowid DESC";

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

platform::Result<QList<LicenceListModel::Line>> LicenceListModel::read(const QString& where,
                                                                      const QVariantList& params, int limit) const
{
    const QString sql = QStringLiteral("SELECT rowid, %1, %2, %3, %4 FROM %5 %6 LIMIT ?")
                            .arg(QLatin1String(fmt::kChamps[fmt::Nom].nom), QLatin1String(fmt::kChamps[fmt::IR].nom),
                                 QLatin1String(fmt::kChamps[fmt::CodeOlympique].nom),
                                 QLatin1String(fmt::kChamps[fmt::DATENAIS].nom), QLatin1String(fmt::kTable), where);
    QSqlQuery q(base_->connection());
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
        const std::optional<Licence>& licence = base_->current();
        if (!licence || licence->Nom.isNull()) {
            // No current licence, or one without a name (those come first in
            // name order): the list starts at the beginning of the base.
            auto first = read(QLatin1String(kAscending), {}, kBefore + 1 + kAfter);
            if (!first)
                return first.error();
            lines = first.value();
        } else {
            const QVariantList here{licence->Nom, licence->id};
            const QVariantList name{licence->Nom};
            // Each part is one range of the name index, so none reads more
            // rows than it keeps.
            auto sameBefore = read(QStringLiteral("WHERE Nom = ? AND rowid < ? ") + QLatin1String(kDescending), here,
                                   kBefore);
            if (!sameBefore)
                return sameBefore.error();
            QList<Line> before = sameBefore.value();
            if (before.size() < kBefore) {
                auto earlier = read(QStringLiteral("WHERE Nom < ? ") + QLatin1String(kDescending), name,
                                    kBefore - int(before.size()));
                if (!earlier)
                    return earlier.error();
                before += earlier.value();
            }
            auto sameAfter = read(QStringLiteral("WHERE Nom = ? AND rowid >= ? ") + QLatin1String(kAscending), here,
                                  kAfter + 1);
            if (!sameAfter)
                return sameAfter.error();
            QList<Line> after = sameAfter.value();
            if (after.size() < kAfter + 1) {
                auto later = read(QStringLiteral("WHERE Nom > ? ") + QLatin1String(kAscending), name,
                                  kAfter + 1 - int(after.size()));
                if (!later)
                    return later.error();
                after += later.value();
            }
            std::reverse(before.begin(), before.end());
            lines = before + after;
        }
        for (int row = 0; licence && row < lines.size() && current < 0; ++row) {
            if (lines.at(row).id == licence->id)
                current = row;
        }
    }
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
