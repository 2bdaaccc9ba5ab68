#pragma once
// The picture of the open bracket (Form8), drawn on its window through a
// page canvas and drawn again at each resize and double-click. Read-only.
//
// Shown modeless from the bracket frame's button Command4. Holds the draw
// file by reference: the bracket window closes it when the class changes,
// which closes this window first (closeDrawing). One UI thread.

#include "tableau/bracket/bracket_drawing.h"
#include "tableau/frame/tableau_state.h"

#include <QImage>
#include <QWidget>

namespace common {
class DrawFile;
}

namespace tableau {

class BracketDrawingWindow : public QWidget {
    Q_OBJECT
public:
    BracketDrawingWindow(const TableauState& state, const common::DrawFile& file, QWidget* parent = nullptr);

    // The picture's header words in the language `state` has loaded.
    static BracketDrawingTexts texts(const TableauState& state);

    // Form_DblClick: draws the picture again.
    void Form_DblClick();
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    const TableauState& state_;
    const common::DrawFile& file_;
    QImage picture_;
};

}  // namespace tableau
