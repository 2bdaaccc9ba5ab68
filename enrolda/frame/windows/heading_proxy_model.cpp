/*
 * Replaces the horizontal display headings with a stored list. Every other orientation, role or
 * section falls back to the identity proxy, which passes through the source model's own header.
 */
#include "enrolda/frame/windows/heading_proxy_model.h"

namespace enrolda {

void HeadingProxyModel::setHeadings(const QStringList& headings)
{
    headings_ = headings;
    // With no columns there is no valid range to announce, so no signal is sent.
    if (columnCount() > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

QVariant HeadingProxyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < headings_.size())
        return headings_.at(section);
    return QIdentityProxyModel::headerData(section, orientation, role);
}

}  // namespace enrolda
