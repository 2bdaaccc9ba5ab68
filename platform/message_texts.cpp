/*
 * Keeps one process-wide table of loaded wordings, looked up by message number. wording() falls
 * back to a message's built-in English when the number is absent, and systemErrorText() maps errno
 * values onto those messages.
 */
#include "platform/message_texts.h"

#include "platform/platform_texts.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform {

namespace {

struct Loaded {
    QHash<int, QString> texts;
    int language = kWordingLanguage;
};

Loaded& loaded()
{
    // A function-local static is built on first call, so no lookup can run before the table
    // exists.
    static Loaded current;
    return current;
}

}  // namespace

QString wording(const MessageText& text)
{
    const QHash<int, QString>& texts = loaded().texts;
    const auto found = texts.constFind(text.number);
    return found != texts.constEnd() ? *found : QString::fromUtf8(text.english);
}

void setMessageTexts(QHash<int, QString> texts, int language)
{
    Loaded& current = loaded();
    // The language is read from `texts` before it is moved away; an empty table records
    // kWordingLanguage whatever `language` says.
    current.language = texts.isEmpty() ? kWordingLanguage : language;
    current.texts = std::move(texts);
}

int messageLanguage()
{
    return loaded().language;
}

QString systemErrorText(int error)
{
    using namespace texts;
    switch (error) {
    case EACCES:
    case EPERM:
        return wording(kSystemAccessRefused);
    case ENOENT:
        return wording(kSystemNoSuchFile);
    case ENOSPC:
    case EDQUOT:
        return wording(kSystemDiskFull);
    case EROFS:
        return wording(kSystemReadOnlyDisk);
    case EISDIR:
        return wording(kSystemIsFolder);
    case ENOTDIR:
        return wording(kSystemNotFolder);
    case EEXIST:
        return wording(kSystemExists);
    case EMFILE:
    case ENFILE:
        return wording(kSystemTooManyFiles);
    case EIO:
        return wording(kSystemDiskError);
    case EBUSY:
    case ETXTBSY:
        return wording(kSystemBusy);
    case ENAMETOOLONG:
        return wording(kSystemNameTooLong);
    case ENOLCK:
        return wording(kSystemNoLocks);
    case ELOOP:
        return wording(kSystemLinkLoop);
    default:
        // Codes without their own message keep the number and the C library's text, decoded from
        // the locale's encoding.
        return wording(kSystemOther).arg(error).arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

}  // namespace platform
