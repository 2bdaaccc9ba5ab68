/*
 * Checks the header values first, then writes the message line by line. The headers come first,
 * then an empty text part, then the attachment as base64 lines, all between boundaries.
 */
#include "platform/mime_message.h"

#include "platform/platform_texts.h"

namespace platform {

namespace {

const QByteArray kCrlf = QByteArrayLiteral("\r\n");

bool hasControlCharacter(const QString& value)
{
    for (QChar c : value) {
        // Tab, CR, LF and DEL all count, so no value can break its header onto a new line.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    }
    return false;
}

bool isPrintableAscii(const QString& value)
{
    for (QChar c : value) {
        // An empty value passes, so an empty subject is written as it stands.
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}

// The value as it may stand in a header: itself when ASCII, else one UTF-8
// encoded word.
QByteArray headerText(const QString& value)
{
    if (isPrintableAscii(value))
        return value.toLatin1();
    // The whole value goes into one encoded word, e.g. "é" is two UTF-8 bytes, so its base64 text
    // is four characters.
    return "=?UTF-8?B?" + value.toUtf8().toBase64() + "?=";
}

// A file name as a quoted parameter value.
QByteArray quotedName(const QString& name)
{
    QByteArray text = headerText(name);
    // Backslashes are doubled before quotes are escaped; in the other order, the backslash added
    // before each quote would be doubled too.
    text.replace('\\', "\\\\");
    text.replace('"', "\\\"");
    return '"' + text + '"';
}

Error invalid(const char* header, const QString& value, const MessageText& why)
{
    return makeError(ErrorKind::Invalid,
                     wording(texts::kMailHeader).arg(QLatin1String(header), value, wording(why)));
}

}  // namespace

Status MimeMessage::checkRecipient(const QString& recipient)
{
    if (!isPrintableAscii(recipient))
        return invalid("To", recipient, texts::kMailAddressAscii);
    if (recipient.startsWith(QLatin1Char('-')))
        return invalid("To", recipient, texts::kMailAddressDash);
    return {};
}

Result<QByteArray> MimeMessage::toBytes() const
{
    // All checks run before any byte is written, so an invalid value yields an error and no
    // partial message.
    if (Status to = checkRecipient(recipient); !to)
        return to.error();
    if (hasControlCharacter(subject))
        return invalid("Subject", subject, texts::kMailSubjectControl);
    if (attachment.fileName.isEmpty() || hasControlCharacter(attachment.fileName))
        return invalid("Content-Disposition", attachment.fileName, texts::kMailAttachmentName);

    const QByteArray boundary(kBoundary);
    const QByteArray name = quotedName(attachment.fileName);
    QByteArray out;
    auto line = [&out](const QByteArray& text) { out += text + kCrlf; };

    // With no recipient there is no To header, and the mail client asks for one.
    if (!recipient.isEmpty())
        line("To: " + recipient.toLatin1());
    line("Subject: " + headerText(subject));
    line("MIME-Version: 1.0");
    // Mail clients open a message marked so as a draft to send.
    line("X-Unsent: 1");
    line("Content-Type: multipart/mixed; boundary=\"" + boundary + '"');
    // An empty line ends the headers; the multipart body follows.
    line({});
    line("--" + boundary);
    line("Content-Type: text/plain; charset=UTF-8");
    line("Content-Transfer-Encoding: 7bit");
    // One blank line ends the text part's headers and the next is its empty body.
    line({});
    line({});
    line("--" + boundary);
    line("Content-Type: application/octet-stream; name=" + name);
    line("Content-Transfer-Encoding: base64");
    line("Content-Disposition: attachment; filename=" + name);
    line({});
    const QByteArray encoded = attachment.content.toBase64();
    // Lines are cut every 76 characters, e.g. 58 bytes encode to 80 characters: one line of 76 and
    // one of 4.
    for (qsizetype at = 0; at < encoded.size(); at += kBase64LineLength)
        line(encoded.mid(at, kBase64LineLength));
    line("--" + boundary + "--");
    return out;
}

}  // namespace platform
