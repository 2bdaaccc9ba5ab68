#pragma once
// What the tests of the entry tab do to its lists as the operator does: a
// weight class chosen in the weight list, a competitor found in the grid by
// the name it shows, a column heading clicked.

#include "enrolda/registration/entry_grid_columns.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace enrolda_test {

// Makes the weight list's row of `label` current.
inline void chooseWeight(QAbstractItemView* weights, const QString& label)
{
    for (int row = 0; row < weights->model()->rowCount(); ++row) {
        if (weights->model()->index(row, 0).data().toString() == label) {
            weights->setCurrentIndex(weights->model()->index(row, 0));
            return;
        }
    }
    ADD_FAILURE() << "no weight class " << label.toStdString();
}

// The grid's row whose Nom cell shows `nom`; -1 when none does.
inline int rowOfName(const QAbstractItemView* grid, const QString& nom)
{
    const QAbstractItemModel* shown = grid->model();
    for (int row = 0; row < shown->rowCount(); ++row) {
        if (shown->index(row, enrolda::entry_grid::Nom).data().toString() == nom)
            return row;
    }
    return -1;
}

// A click on the heading of `column`.
inline void clickHeading(QTableView* grid, int column)
{
    QHeaderView* headings = grid->horizontalHeader();
    QTest::mouseClick(headings->viewport(), Qt::LeftButton, {},
                      QPoint(headings->sectionViewportPosition(column) + 4, headings->height() / 2));
}

}  // namespace enrolda_test
