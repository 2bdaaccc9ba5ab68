#pragma once
// The statistics rows of the board's last scoring key, not written yet. A
// row costs the file's flushes (more on a shared disk), which the operator
// would wait for before seeing the cell change. So the rows of a key wait
// until the board has repainted: their write is posted to the board behind
// the repaint, and a later key writes them first, so at most the last key's
// rows are ever waiting and they go to the file in the order of the keys.
//
// Holds the writer (none: nothing is written) and the board, which must
// outlive it; the board hands it its events. One UI thread.

#include "platform/result.h"
#include "tableau/scoreboard/scoreboard_services.h"

#include <QList>
#include <QString>

#include <functional>

class QEvent;
class QObject;

namespace tableau {

class WaitingStatistics {
public:
    // `problem` is told the message of a write that failed.
    WaitingStatistics(StatisticsWriter* writer, QObject& board, std::function<void(const QString&)> problem);
    // Writes the rows still waiting: closed however it closes, the board
    // leaves every row in the file. A failure is not told: the window that
    // would show it is going too.
    ~WaitingStatistics();

    WaitingStatistics(const WaitingStatistics&) = delete;
    WaitingStatistics& operator=(const WaitingStatistics&) = delete;

    // Writes the rows still waiting, then makes `rows` wait for the repaint.
    void append(const QList<StatisticsRow>& rows);
    // Writes the rows still waiting now.
    void write();
    // Whether `event` is the posted write, which it then runs.
    bool handle(QEvent* event);

private:
    platform::Status writeWaiting();

    StatisticsWriter* writer_;
    QObject& board_;
    std::function<void(const QString&)> problem_;
    QList<StatisticsRow> rows_;
    bool posted_ = false;
};

}  // namespace tableau
