/*
 * Returns the list row of the first selected item, or -1 when nothing is selected.
 */
#include "enrolda/draw/windows/list_selection.h"

#include <QListWidget>

namespace enrolda {

int selectedRow(const QListWidget& list)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.first());
}

}  // namespace enrolda
