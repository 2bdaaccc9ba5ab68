/*
 * Builds and checks "scheme$count$salt$hash" lines. make() joins the four parts, and verify()
 * splits them back, checks each part and compares a fresh derivation with the stored hash.
 */
#include "platform/password_hash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace platform::password_hash {

namespace {

constexpr QChar kSeparator = u'$';
// The result is always kHashBytes long, whatever the iteration count.
QByteArray derive(const QString& secret, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, secret.toUtf8(), salt, iterations,
                                              kHashBytes);
}

bool isHex(const QString& text)
{
    // An odd length cannot decode to whole bytes, and an empty part would mean no salt or hash.
    if (text.isEmpty() || text.size() % 2 != 0)
        return false;
    for (QChar c : text) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return false;
    }
    return true;
}

bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Differences are OR-ed over every byte with no early exit, so the time depends only on the
    // length.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

}  // namespace

QString make(const QString& secret, const QByteArray& salt, int iterations)
{
    return QStringList{QString::fromLatin1(kScheme), QString::number(iterations), QString::fromLatin1(salt.toHex()),
                       QString::fromLatin1(derive(secret, salt, iterations).toHex())}
        .join(kSeparator);
}

QString make(const QString& secret)
{
    QByteArray salt(kSaltBytes, '\0');
    // kSaltBytes / 4 words of 32 bits fill the 16 bytes exactly.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), kSaltBytes / 4);
    return make(secret, salt);
}

Check verify(const QString& secret, const QString& line)
{
    const QStringList parts = line.split(kSeparator);
    // A line with an extra '$' splits into five parts and is refused.
    if (parts.size() != 4 || parts.at(0) != QLatin1String(kScheme))
        return Check::Malformed;
    bool number = false;
    const int iterations = parts.at(1).toInt(&number);
    // front() is reached only after toInt succeeded, so the part is not empty; this check refuses
    // a sign or anything else before the digits.
    if (!number || iterations <= 0 || iterations > kMaxIterations || !parts.at(1).front().isDigit())
        return Check::Malformed;
    // A 32-byte hash needs exactly 64 hex characters; the salt may be any even, non-zero length.
    if (!isHex(parts.at(2)) || !isHex(parts.at(3)) || parts.at(3).size() != 2 * kHashBytes)
        return Check::Malformed;
    const QByteArray salt = QByteArray::fromHex(parts.at(2).toLatin1());
    const QByteArray stored = QByteArray::fromHex(parts.at(3).toLatin1());
    return sameBytes(derive(secret, salt, iterations), stored) ? Check::Match : Check::NoMatch;
}

}  // namespace platform::password_hash
