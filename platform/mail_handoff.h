#pragma once
// Handing a message with one attached file to the operator's mail client.
//
// The desktop's mail client gets the message through xdg-email, started with
// an argument vector (the file and the recipient each one argument), and
// opens its compose window: the operator can still change the message or
// cancel it there. The message counts as handed over only when xdg-email
// says so (it ends with success). When the desktop has no mail client
// (xdg-email missing, or it finds no client to start), and when xdg-email
// has not answered by the end of the launcher's wait (a loaded PC, a client
// that never comes up), the message is saved as a .eml file beside the
// attachment, named after it, which any mail client opens as a message ready
// to send; the caller tells the operator where it is, and which of the two
// happened.
//
// A plain function over a ProgramLauncher; one UI thread.

#include "platform/program_launcher.h"
#include "platform/result.h"

#include <QString>

namespace platform {

struct MailRequest {
    QString recipient;       // may be empty: the operator fills it in
    QString subject;         // may be empty
    QString attachmentPath;  // an existing file
};

struct MailHandoff {
    // The program that hands the message to the mail client.
    static constexpr char kProgram[] = "xdg-email";
    // Its exit code when it finds no mail client to start.
    static constexpr int kNoMailClient = 3;

    // Set when the message went to a .eml file instead of a mail client.
    QString savedMessagePath;
    // Set, with savedMessagePath, when xdg-email was still running at the end
    // of the wait: the mail client may yet open the message too.
    bool mailClientSilent = false;

    bool handedToMailClient() const { return savedMessagePath.isEmpty(); }

    // The path of the .eml file for `attachmentPath`: its folder, its name
    // without extension, ".eml".
    static QString messagePathFor(const QString& attachmentPath);

    // Hands the message over, or saves it (see above). Errors: the attachment cannot be read, the
    // .eml cannot be written (Io, naming the file), xdg-email cannot be
    // started or ends with a failure (Io, with its own error text), a header
    // value refused by MimeMessage (Invalid).
    static Result<MailHandoff> send(ProgramLauncher& launcher, const MailRequest& request);
};

}  // namespace platform
