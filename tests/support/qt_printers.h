#pragma once
// How a failed check shows Qt's values and our own: a text as its
// characters, a byte string as its bytes escaped, a date as a date, never as
// "2-byte object <4D-00>" rows. A test source includes it before it
// compares or takes as a parameter such a value, so GoogleTest finds these
// printers wherever it prints one.

#include "platform/result.h"

#include <QByteArray>
#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringView>
#include <QTime>
#include <QVariant>

#include <ostream>
#include <string>

namespace qt_printers {

// `text` between quotes, a control character or a quote escaped so that
// what the value holds shows whatever it holds.
inline void quoted(QStringView text, std::ostream* os)
{
    std::string shown = "\"";
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'"' || u == u'\\') {
            shown += '\\';
            shown += char(u);
        } else if (u < 0x20 || u == 0x7F) {
            static constexpr char kHex[] = "0123456789abcdef";
            shown += "\\x";
            shown += kHex[(u >> 4) & 0xF];
            shown += kHex[u & 0xF];
        } else {
            shown += QString(c).toStdString();
        }
    }
    shown += '"';
    *os << shown;
}

}  // namespace qt_printers

inline void PrintTo(const QChar& c, std::ostream* os)
{
    *os << "'";
    qt_printers::quoted(QStringView(&c, 1), os);
    *os << "'";
}

inline void PrintTo(const QString& text, std::ostream* os)
{
    qt_printers::quoted(text, os);
}

inline void PrintTo(QStringView text, std::ostream* os)
{
    qt_printers::quoted(text, os);
}

inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    std::string shown = "\"";
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '"' || b == '\\') {
            shown += '\\';
            shown += c;
        } else if (b < 0x20 || b >= 0x7F) {
            static constexpr char kHex[] = "0123456789abcdef";
            shown += "\\x";
            shown += kHex[b >> 4];
            shown += kHex[b & 0xF];
        } else {
            shown += c;
        }
    }
    shown += '"';
    *os << shown;
}

inline void PrintTo(const QDate& date, std::ostream* os)
{
    *os << (date.isValid() ? date.toString(Qt::ISODate).toStdString() : std::string("no date"));
}

inline void PrintTo(const QTime& time, std::ostream* os)
{
    *os << (time.isValid() ? time.toString(Qt::ISODateWithMs).toStdString() : std::string("no time"));
}

inline void PrintTo(const QDateTime& moment, std::ostream* os)
{
    *os << (moment.isValid() ? moment.toString(Qt::ISODateWithMs).toStdString() : std::string("no moment"));
}

inline void PrintTo(const QSize& size, std::ostream* os)
{
    *os << size.width() << "x" << size.height();
}

inline void PrintTo(const QPoint& point, std::ostream* os)
{
    *os << "(" << point.x() << ", " << point.y() << ")";
}

inline void PrintTo(const QRect& rect, std::ostream* os)
{
    *os << rect.width() << "x" << rect.height() << " at (" << rect.x() << ", " << rect.y() << ")";
}

inline void PrintTo(const QVariant& value, std::ostream* os)
{
    if (value.isNull()) {
        *os << "NULL";
        return;
    }
    *os << value.typeName() << " ";
    qt_printers::quoted(value.toString(), os);
}

namespace platform {

inline void PrintTo(ErrorKind kind, std::ostream* os)
{
    switch (kind) {
    case ErrorKind::NotFound: *os << "NotFound"; return;
    case ErrorKind::Malformed: *os << "Malformed"; return;
    case ErrorKind::InUse: *os << "InUse"; return;
    case ErrorKind::Io: *os << "Io"; return;
    case ErrorKind::Invalid: *os << "Invalid"; return;
    case ErrorKind::Unsupported: *os << "Unsupported"; return;
    case ErrorKind::Cancelled: *os << "Cancelled"; return;
    case ErrorKind::Changed: *os << "Changed"; return;
    }
    *os << "ErrorKind " << int(kind);
}

inline void PrintTo(const Error& error, std::ostream* os)
{
    PrintTo(error.kind, os);
    *os << " ";
    qt_printers::quoted(error.message, os);
}

}  // namespace platform
