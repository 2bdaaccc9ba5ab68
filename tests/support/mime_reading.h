#pragma once
// Reads a saved mail message back the way a mail client does, written
// from the MIME rules rather than from our writer: headers up to the first
// empty line, the boundary from the Content-Type header, the parts between
// "--boundary" lines, each with its own headers, and a base64 body decoded.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>

namespace test_mime {

struct Part {
    QMap<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;                       // raw, line ends as CRLF
};

struct Message {
    bool ok = false;
    QString why;
    QMap<QByteArray, QByteArray> headers;
    QList<Part> parts;
};

inline QMap<QByteArray, QByteArray> readHeaders(const QList<QByteArray>& lines, int& at)
{
    QMap<QByteArray, QByteArray> headers;
    for (; at < lines.size() && !lines[at].isEmpty(); ++at) {
        const int colon = lines[at].indexOf(':');
        if (colon > 0)
            headers.insert(lines[at].left(colon).trimmed().toLower(), lines[at].mid(colon + 1).trimmed());
    }
    ++at;  // the empty line
    return headers;
}

inline Message parse(const QByteArray& bytes)
{
    Message m;
    if (bytes.contains("\n") && bytes.count("\r\n") != bytes.count("\n")) {
        m.why = QStringLiteral("a line does not end with CRLF");
        return m;
    }
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines)
        line.chop(line.endsWith('\r') ? 1 : 0);
    int at = 0;
    m.headers = readHeaders(lines, at);
    const QRegularExpression boundaryPattern(QStringLiteral("boundary=\"([^\"]+)\""));
    const auto match = boundaryPattern.match(QString::fromLatin1(m.headers.value("content-type")));
    if (!m.headers.value("content-type").startsWith("multipart/mixed") || !match.hasMatch()) {
        m.why = QStringLiteral("not multipart/mixed with a boundary");
        return m;
    }
    const QByteArray delimiter = "--" + match.captured(1).toLatin1();
    const QByteArray closing = delimiter + "--";
    for (; at < lines.size() && lines[at] != delimiter; ++at) {
    }
    while (at < lines.size() && lines[at] == delimiter) {
        ++at;
        Part part;
        part.headers = readHeaders(lines, at);
        QList<QByteArray> body;
        for (; at < lines.size() && lines[at] != delimiter && lines[at] != closing; ++at)
            body << lines[at];
        part.body = body.join("\r\n");
        if (part.headers.value("content-transfer-encoding") == "base64")
            part.body = QByteArray::fromBase64(part.body.replace("\r\n", ""));
        m.parts << part;
    }
    if (at >= lines.size() || lines[at] != closing) {
        m.why = QStringLiteral("no closing boundary");
        return m;
    }
    m.ok = true;
    return m;
}

// The first part sent as an attachment, or null.
inline const Part* attachment(const Message& m)
{
    for (const Part& part : m.parts) {
        if (part.headers.value("content-disposition").startsWith("attachment"))
            return &part;
    }
    return nullptr;
}

}  // namespace test_mime
