#pragma once
// Waiting, inside a GoogleTest test, for the event loop to bring a value
// about: the answer is an AssertionResult, so a wait that times out fails
// the test (ASSERT_TRUE or EXPECT_TRUE around it) and says what it saw last,
// and the checks after it still run or the test stops, as the caller
// chooses. QTest's QTRY_ macros return from the test body on a timeout
// without a GoogleTest failure: they have no place in these tests.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QString>
#include <QThread>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace wait_until {

// Long enough for any step on a loaded machine; a wait that needs more
// has found a fault.
inline constexpr int kDefaultTimeoutMs = 10000;

inline std::string shown(const QString& value)
{
    return "\"" + value.toStdString() + "\"";
}

template <typename T>
std::string shown(const T& value)
{
    std::ostringstream out;
    out << ::testing::PrintToString(value);
    return out.str();
}

// Processes events until `condition()` holds; fails after `timeoutMs`.
template <typename Condition>
::testing::AssertionResult holds(Condition condition, int timeoutMs = kDefaultTimeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (condition())
            return ::testing::AssertionSuccess();
        if (deadline.hasExpired())
            return ::testing::AssertionFailure() << "still false after " << timeoutMs << " ms";
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

// Processes events until `value()` equals `expected`; fails after
// `timeoutMs`, naming the last value seen.
template <typename Value, typename Expected>
::testing::AssertionResult equals(Value value, const Expected& expected, int timeoutMs = kDefaultTimeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const auto seen = value();
        if (seen == expected)
            return ::testing::AssertionSuccess();
        if (deadline.hasExpired())
            return ::testing::AssertionFailure() << "after " << timeoutMs << " ms it is " << shown(seen)
                                                 << ", expected " << shown(expected);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

}  // namespace wait_until
