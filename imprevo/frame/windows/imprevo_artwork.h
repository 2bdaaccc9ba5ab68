#pragma once
// The pictures of Imprevo's main window, drawn here in code: the emblem at
// the top left, the small mark at the bottom right and the printer that opens
// the printer set-up.
//
// Plain functions; call on the UI thread (QPixmap).

#include <QPixmap>
#include <QSize>

namespace imprevo {

// Two judoka's belts crossed on a mat: the emblem of the top left corner.
QPixmap drawEmblem(QSize size);
// A sheet with a list on it: the small mark of the bottom right corner.
QPixmap drawListMark(QSize size);
// A printer.
QPixmap drawPrinter(QSize size);

}  // namespace imprevo
