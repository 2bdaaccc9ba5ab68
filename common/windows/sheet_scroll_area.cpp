/*
 * Puts a sheet widget in a scroll area painted with the sheet's ground, and sizes a window as it
 * opens so the whole sheet shows, within eight tenths of the screen. The area's minimum size is
 * raised only while the window takes its size.
 */
#include "common/windows/sheet_scroll_area.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace common {

QScrollArea* sheetScrollArea(QWidget* sheet, QWidget* parent)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setWidget(sheet);
    scroll->setBackgroundRole(QPalette::Window);
    scroll->setPalette(sheet->palette());
    return scroll;
}

void openWithSheetInView(QWidget& window, QScrollArea& scroll)
{
    openWithSheetInView(window, scroll, QSize(0, 0));
}

void openWithSheetInView(QWidget& window, QScrollArea& scroll, QSize designSize)
{
    QWidget* sheet = scroll.widget();
    sheet->resize(sheet->sizeHint());
    const int frame = 2 * scroll.frameWidth();
    const QSize whole = sheet->sizeHint() + QSize(frame, frame);
    QSize wanted = whole;
    // Capped at eight tenths of the screen's free area: a free area of 1280x800 keeps the scroll
    // area within 1024x640.
    if (window.screen())
        wanted = wanted.boundedTo(window.screen()->availableSize() * 8 / 10);
    // A sheet too tall for the screen scrolls down: its bar takes room across,
    // which the area gets too, so that it never scrolls across as well.
    if (wanted.height() < whole.height() && wanted.width() == whole.width())
        wanted.rwidth() += scroll.verticalScrollBar()->sizeHint().width();
    if (wanted.width() < whole.width() && wanted.height() == whole.height())
        wanted.rheight() += scroll.horizontalScrollBar()->sizeHint().height();
    scroll.setMinimumSize(wanted);
    QSize size = window.sizeHint();
    if (window.screen())
        designSize = designSize.boundedTo(window.screen()->availableSize() * 9 / 10);
    size = size.expandedTo(designSize);
    if (window.isVisible())
        size = size.expandedTo(window.size());
    window.resize(size);
    // Released after the resize: the window keeps its size, yet the user can make it smaller.
    scroll.setMinimumSize(0, 0);
}

}  // namespace common
