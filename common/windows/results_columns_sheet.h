#pragma once
// The drawing area of a results window: the competition title and two
// columns of lines (ResultsColumns) drawn as the window's text, in
// centimetres of the screen, on a light grey ground. Its size follows the
// text, so a scroll area around it shows every line however many classes
// there are.
//
// Owns copies of what it shows. One UI thread.

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace common {

class ResultsColumnsSheet : public QWidget {
    Q_OBJECT

public:
    explicit ResultsColumnsSheet(QWidget* parent = nullptr);

    void setColumns(const QString& title, const QList<QStringList>& columns);

    const QString& title() const { return title_; }
    const QList<QStringList>& columns() const { return columns_; }

    QSize sizeHint() const override { return extent_; }
    QSize minimumSizeHint() const override { return extent_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    QList<QStringList> columns_;
    QSize extent_;
};

}  // namespace common
