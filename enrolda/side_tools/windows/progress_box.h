#pragma once
// The progress bar of a long task (PicStatus): WeightClassDraw::Barre_Progression
// drawn on an image the size of the box, repainted at once whenever the
// percentage it shows changes, so that a task running on the UI thread shows
// its progress without repainting at every step.
//
// Owned by its parent widget. One UI thread.

#include <QImage>
#include <QString>
#include <QWidget>

namespace enrolda {

class ProgressBox : public QWidget {
    Q_OBJECT
public:
    explicit ProgressBox(QWidget* parent = nullptr);

    // Shows `fraction` (0 to 1) exactly; returns whether the box changed.
    bool setFraction(float fraction);
    // Back to an empty box.
    void clear();

    // What the box shows: the percentage text (empty when cleared), the picture.
    const QString& shownText() const { return shownText_; }
    const QImage& picture() const { return picture_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void redraw();

    float fraction_ = 0;
    bool shown_ = false;
    QString shownText_;
    QImage picture_;
};

}  // namespace enrolda
