#pragma once
// The drawing area of the results window: the competition title and the two
// columns of places (women at 0 cm, men at 9 cm) drawn as the window's text,
// in centimetres of the screen, on a light grey ground. Its size follows the
// text, so a scroll area around it shows every line however many classes the
// age group has.
//
// Owns copies of what it shows. One UI thread.

#include "common/results_pass.h"

#include <QList>
#include <QString>
#include <QWidget>

namespace enrolda {

class ResultsSheet : public QWidget {
    Q_OBJECT

public:
    explicit ResultsSheet(QWidget* parent = nullptr);

    void setContent(const QString& title, const QList<common::ResultsPass>& passes);

    const QString& title() const { return title_; }
    const QList<common::ResultsPass>& passes() const { return passes_; }

    QSize sizeHint() const override { return extent_; }
    QSize minimumSizeHint() const override { return extent_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    QList<common::ResultsPass> passes_;
    QSize extent_;
};

}  // namespace enrolda
