#pragma once
// A pass-through model that gives a grid its own column headings (the
// translated captions) over a model whose headings are field names.
//
// Does not own the source model. One UI thread.

#include <QIdentityProxyModel>
#include <QStringList>

namespace enrolda {

class HeadingProxyModel : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Headings by column; a column without one shows the source's.
    void setHeadings(const QStringList& headings);
    const QStringList& headings() const { return headings_; }

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList headings_;
};

}  // namespace enrolda
