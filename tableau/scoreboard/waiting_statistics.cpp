/*
 * Holds back one key's statistics rows and writes them after the board repaints. append first
 * writes any rows still waiting, then stores the new ones and posts at most one write event to the
 * board. The board passes its events to handle, which clears the flag and writes. Rows are taken
 * out with std::exchange before writing, so a failed write drops them rather than retrying.
 */
#include "tableau/scoreboard/waiting_statistics.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <utility>

namespace tableau {

namespace {

// The write of a key's statistics rows, posted behind the repaint.
const QEvent::Type kWriteStatisticsEvent = QEvent::Type(QEvent::registerEventType());

}  // namespace

WaitingStatistics::WaitingStatistics(StatisticsWriter* writer, QObject& board,
                                     std::function<void(const QString&)> problem)
    : writer_(writer), board_(board), problem_(std::move(problem))
{
}

WaitingStatistics::~WaitingStatistics()
{
    (void)writeWaiting();
}

void WaitingStatistics::append(const QList<StatisticsRow>& rows)
{
    if (writer_ == nullptr)
        return;
    write();
    rows_ = rows;
    // A write already posted also serves the new rows, so only one event is ever queued.
    if (!posted_) {
        posted_ = true;
        // Qt posts a window's repaint at low priority: lower still is behind it.
        QCoreApplication::postEvent(&board_, new QEvent(kWriteStatisticsEvent), Qt::LowEventPriority - 1);
    }
}

platform::Status WaitingStatistics::writeWaiting()
{
    if (rows_.isEmpty() || writer_ == nullptr)
        return {};
    const QList<StatisticsRow> rows = std::exchange(rows_, {});
    return writer_->appendRows(rows);
}

void WaitingStatistics::write()
{
    if (const platform::Status written = writeWaiting(); !written && problem_)
        problem_(written.error().message);
}

bool WaitingStatistics::handle(QEvent* event)
{
    if (event->type() != kWriteStatisticsEvent)
        return false;
    posted_ = false;
    write();
    return true;
}

}  // namespace tableau
