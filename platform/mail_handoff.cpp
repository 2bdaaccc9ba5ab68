/*
 * Hands a file to a mail program as an attachment, through a program the launcher finds. When the
 * program is missing, gives no answer or reports that there is no mail client, it writes the
 * message as a .eml file beside the attachment instead. send checks the attachment and the
 * recipient before anything is launched; saveMessage builds the MIME message and writes it. A
 * default MailHandoff means the hand-over took place; a set savedMessagePath means a file was
 * written instead.
 */
#include "platform/mail_handoff.h"

#include "platform/platform_texts.h"

#include "platform/mime_message.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

namespace {

Result<MailHandoff> saveMessage(const MailRequest& request)
{
    // The whole attachment is read into memory to be embedded in the message.
    QFile attachment(request.attachmentPath);
    if (!attachment.open(QIODevice::ReadOnly)) {
        return makeError(ErrorKind::Io,
                         wording(texts::kFileCannotRead).arg(request.attachmentPath, attachment.errorString()));
    }
    MimeMessage message;
    message.recipient = request.recipient;
    message.subject = request.subject;
    message.attachment = {QFileInfo(request.attachmentPath).fileName(), attachment.readAll()};
    Result<QByteArray> bytes = message.toBytes();
    if (!bytes.ok())
        return bytes.error();

    MailHandoff saved;
    saved.savedMessagePath = MailHandoff::messagePathFor(request.attachmentPath);
    // QSaveFile puts the file in place only on commit(), so a failed or short write leaves any
    // earlier .eml untouched.
    QSaveFile file(saved.savedMessagePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.value()) != bytes.value().size() || !file.commit()) {
        return makeError(ErrorKind::Io,
                         wording(texts::kFileCannotWrite).arg(saved.savedMessagePath, file.errorString()));
    }
    return saved;
}

}  // namespace

QString MailHandoff::messagePathFor(const QString& attachmentPath)
{
    const QFileInfo info(attachmentPath);
    // completeBaseName drops only the last suffix: "MSEN.tiv.bak" gives "MSEN.tiv.eml".
    return QDir(info.path()).filePath(info.completeBaseName() + QStringLiteral(".eml"));
}

Result<MailHandoff> MailHandoff::send(ProgramLauncher& launcher, const MailRequest& request)
{
    // isFile also refuses a folder, so nothing but an existing file is handed to the program.
    if (!QFileInfo(request.attachmentPath).isFile())
        return makeError(ErrorKind::NotFound, wording(texts::kFileMissing).arg(request.attachmentPath));
    // The recipient comes from the settings and goes on a command line: it
    // must not pass for an option.
    if (Status to = MimeMessage::checkRecipient(request.recipient); !to)
        return to.error();
    const std::optional<QString> program = launcher.findProgram(QString::fromLatin1(kProgram));
    if (!program)
        return saveMessage(request);

    QStringList arguments{QStringLiteral("--utf8")};
    if (!request.subject.isEmpty())
        arguments << QStringLiteral("--subject") << request.subject;
    // The absolute path keeps the attachment findable whatever the launched program's working
    // directory is. An empty recipient is left off entirely.
    arguments << QStringLiteral("--attach") << QFileInfo(request.attachmentPath).absoluteFilePath();
    if (!request.recipient.isEmpty())
        arguments << request.recipient;
    Result<LaunchOutcome> launched = launcher.run(*program, arguments);
    if (!launched.ok())
        return launched.error();
    const LaunchOutcome& outcome = launched.value();
    // A program still running when the launcher returns gives no result, so the message is saved
    // as well and flagged for the caller.
    if (outcome.stillRunning) {
        // No answer is no hand-over: the operator must still find the message.
        Result<MailHandoff> saved = saveMessage(request);
        if (saved.ok())
            saved.value().mailClientSilent = true;
        return saved;
    }
    if (outcome.exitCode == 0)
        return MailHandoff{};
    // This exit code means the program ran but found no mail client; any other non-zero code
    // becomes an Io error carrying the code and any error output.
    if (outcome.exitCode == kNoMailClient)
        return saveMessage(request);
    QString why = wording(texts::kProgramEnded).arg(QString::fromLatin1(kProgram)).arg(outcome.exitCode);
    if (!outcome.errorOutput.isEmpty())
        why += QStringLiteral(": ") + outcome.errorOutput;
    return makeError(ErrorKind::Io, why);
}

}  // namespace platform
