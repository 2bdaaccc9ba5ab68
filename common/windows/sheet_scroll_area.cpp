#include "common/windows/sheet_scroll_area.h"

#include <QScreen>
#include <QScrollArea>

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
    QWidget* sheet = scroll.widget();
    sheet->resize(sheet->sizeHint());
    const int frame = 2 * scroll.frameWidth();
    QSize wanted = sheet->sizeHint() + QSize(frame, frame);
    if (window.screen())
        wanted = wanted.boundedTo(window.screen()->availableSize() * 8 / 10);
    scroll.setMinimumSize(wanted);
    window.resize(window.sizeHint());
    scroll.setMinimumSize(0, 0);
}

}  // namespace common
