#pragma once
// The drawing area of a report window that keeps what was drawn on it: the
// drawing is held as a function over a page canvas and drawn again on every
// repaint, in the window's own fonts, from its top-left corner. Its size
// follows the drawing, so a scroll area around it shows every line.
//
// Owns its drawing function. One UI thread.

#include "platform/print/page_canvas.h"

#include <QSize>
#include <QWidget>

#include <functional>

namespace tableau {

class DrawingSheet : public QWidget {
    Q_OBJECT

public:
    using Drawing = std::function<void(platform::PageCanvas&)>;

    explicit DrawingSheet(QWidget* parent = nullptr);

    // Replaces the drawing and sizes the area to it.
    void setDrawing(Drawing drawing);

    // Draws the area's contents on another canvas (a test's recording).
    void drawOn(platform::PageCanvas& canvas) const;

    QSize sizeHint() const override { return extent_; }
    QSize minimumSizeHint() const override { return extent_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Drawing drawing_;
    QSize extent_;
};

}  // namespace tableau
