// An access-code line from any bytes, checked against a secret: the input's
// first line is the secret, the rest the stored line, as a settings file hands
// it over. A line that is not malformed names a count no greater than the cap,
// and matches exactly when writing the secret with its salt and count gives
// the line again (hexadecimal in lower case, the count without leading zeros);
// a line written for the secret always matches it.

#include "fuzz/fuzz_support.h"
#include "platform/cp1252.h"
#include "platform/password_hash.h"

#include <QStringList>

namespace {
constexpr int kLargestCountChecked = 2000;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    namespace ph = platform::password_hash;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype end = input.indexOf('\n');
    const QString secret = platform::cp1252::decode(end < 0 ? input : input.left(end));
    const QString line = end < 0 ? QString() : platform::cp1252::decode(input.mid(end + 1));

    // A count within the cap costs the same code as a small one, only longer:
    // under the sanitizers the largest take seconds and stall the run. Counts
    // above the cap still go through, as they must be refused before any work.
    if (const QStringList parts = line.split(QLatin1Char('$')); parts.size() == 4) {
        bool number = false;
        const int count = parts.at(1).toInt(&number);
        if (number && count > kLargestCountChecked && count <= ph::kMaxIterations)
            return 0;
    }

    const ph::Check check = ph::verify(secret, line);
    if (check != ph::Check::Malformed) {
        const QStringList parts = line.split(QLatin1Char('$'));
        FUZZ_CHECK(parts.size() == 4);
        const int count = parts.at(1).toInt();
        FUZZ_CHECK(count >= 1 && count <= ph::kMaxIterations);
        const QByteArray salt = QByteArray::fromHex(parts.at(2).toLatin1());
        const QString canonical = QStringList{parts.at(0), QString::number(count), parts.at(2).toLower(),
                                              parts.at(3).toLower()}
                                      .join(QLatin1Char('$'));
        FUZZ_CHECK_MSG((ph::make(secret, salt, count) == canonical) == (check == ph::Check::Match), line);
    }

    // Written for the secret with the input as salt and a small count.
    const QByteArray salt = input.isEmpty() ? QByteArray("salt") : input.left(64);
    const QString written = ph::make(secret, salt, 1 + int(size % 3));
    FUZZ_CHECK_MSG(ph::verify(secret, written) == ph::Check::Match, written);
    return 0;
}
