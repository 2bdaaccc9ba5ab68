#pragma once
// An e-mail with one attached file, as a MIME message: what the programs hand
// to a mail client, or save as a .eml file that any mail client opens as a
// message ready to send.
//
// The message has a recipient (possibly none: the operator fills it in), a
// subject (possibly empty) and one attachment sent as base64 under its file
// name. Header values come from settings and file names, so they are checked:
// a line break in one would start a header of its own, and a recipient holds
// printable ASCII only. A non-ASCII subject or file name is written as a
// UTF-8 encoded word.
//
// A plain value; toBytes() is a pure function of it. Safe from any thread.

#include "platform/result.h"

#include <QByteArray>
#include <QString>

namespace platform {

struct MimeAttachment {
    QString fileName;  // the name the recipient sees, without folder
    QByteArray content;
};

class MimeMessage {
public:
    // The multipart boundary. It holds "=_", which base64 lines never do, so
    // it cannot occur inside the attachment.
    static constexpr char kBoundary[] = "=_judo_attachment_part";
    // Base64 lines are cut at this many characters, as MIME requires.
    static constexpr int kBase64LineLength = 76;

    QString recipient;
    QString subject;
    MimeAttachment attachment;

    // Ok when `recipient` can stand in a To header (and on a command line):
    // printable ASCII, not starting with "-". Invalid otherwise.
    static Status checkRecipient(const QString& recipient);

    // The message as CRLF-terminated lines: the headers, an empty text part
    // and the attachment. Invalid (naming the header) when a value holds a
    // line break or another control character, when the recipient is not
    // printable ASCII, or when the attachment has no file name.
    Result<QByteArray> toBytes() const;
};

}  // namespace platform
