/*
 * Computes column widths for the entry tab's grids from a character count and the heading text.
 * fitColumns applies fittedWidth to every column that both the model and the count list have.
 * gridWidth adds the same widths to the frame, scroll bar and row header to give a whole grid's
 * width.
 */
#include "enrolda/registration/windows/grid_fitting.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace enrolda::grid_fitting {

int fittedWidth(const QTableView* grid, const QString& heading, int chars)
{
    const int letter = grid->fontMetrics().horizontalAdvance(QLatin1Char('X'));
    const int margin = 2 * grid->style()->pixelMetric(QStyle::PM_HeaderMargin) + 8;
    // The width of 'X' stands for one character, and counts are capped at kWidestColumn, so 30
    // characters are sized as 20.
    const int content = letter * std::min(chars, kWidestColumn);
    const int title = grid->horizontalHeader()->fontMetrics().horizontalAdvance(heading);
    return std::max(content, title) + margin;
}

void fitColumns(QTableView* grid, const QList<int>& chars)
{
    for (int column = 0; column < chars.size() && column < grid->model()->columnCount(); ++column)
        grid->setColumnWidth(column,
                             fittedWidth(grid, grid->model()->headerData(column, Qt::Horizontal).toString(), chars[column]));
}

int gridWidth(const QTableView* grid, const QStringList& headings, const QList<int>& chars, const QList<bool>& shown)
{
    // The vertical scroll bar is always counted, whether or not it shows, and the row header adds
    // room for four digits.
    int width = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width();
    if (grid->verticalHeader()->isVisible())
        width += grid->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 8;
    for (int column = 0; column < chars.size(); ++column) {
        if (shown.value(column, true))
            width += fittedWidth(grid, headings.value(column), chars[column]);
    }
    return width;
}

}  // namespace enrolda::grid_fitting
