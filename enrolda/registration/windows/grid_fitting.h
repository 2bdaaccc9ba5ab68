#pragma once
// Column widths of the entry tab's grids: a column as wide as its field
// holds, or as its heading when wider, so that the grids show whole values
// without the operator widening columns.
//
// Plain functions over grids that have a model; call on the UI thread.

#include <QList>
#include <QStringList>

class QTableView;

namespace enrolda::grid_fitting {

// Characters shown in full in a column: its field width, up to a name's.
constexpr int kWidestColumn = 20;

// The width of a column of `chars` characters under `heading`.
int fittedWidth(const QTableView* grid, const QString& heading, int chars);
// Sets each column's width from its characters, under the model's heading.
void fitColumns(QTableView* grid, const QList<int>& chars);
// The width a grid needs to show its shown columns whole, its frame and
// scroll bar included; a column not named in `shown` is shown.
int gridWidth(const QTableView* grid, const QStringList& headings, const QList<int>& chars, const QList<bool>& shown);

}  // namespace enrolda::grid_fitting
