#pragma once
// The text of a results window: the competition title in Arial 24, an empty
// line in Arial 18, then up to two columns of lines in Arial 7, the first at
// 0 cm and the second at 9 cm, both from the same top. Enrolda's and
// Imprevo's results windows draw their places this way.
//
// Plain functions; one UI thread.

#include "platform/print/page_canvas.h"

#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace common {

struct ResultsColumns {
    static constexpr int kColumns = 2;

    // Draws on `canvas` in centimetres from its top-left corner; columns past
    // the second are not drawn. The canvas is left in centimetres; the caller
    // ends it.
    static void draw(platform::PageCanvas& canvas, const QString& title, const QList<QStringList>& columns);

    // The width and height the drawing takes on that canvas, in centimetres.
    static QSizeF size(platform::PageCanvas& canvas, const QString& title, const QList<QStringList>& columns);
};

}  // namespace common
