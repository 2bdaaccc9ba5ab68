/*
 * Checks the password hashing against published PBKDF2-HMAC-SHA256 vectors and against the form of
 * the stored line: the algorithm name, the iteration count, then the salt and the derived key in
 * hexadecimal, all separated by '$'. make with an explicit salt and count must give exactly these
 * lines. verify reads a line back and answers Match, NoMatch or Malformed. make given only the
 * secret yields a different line on each call, and lines of another form, count or hex content are
 * Malformed rather than a mismatch.
 */
#include "platform/password_hash.h"

#include <gtest/gtest.h>

namespace {

namespace ph = platform::password_hash;

// Published PBKDF2-HMAC-SHA256 vectors (password "password", salt "salt"),
// so the hash is checked against the algorithm, not against itself.
TEST(PasswordHash, MatchesThePublishedVectors)
{
    EXPECT_EQ(ph::make("password", "salt", 1),
              "pbkdf2-sha256$1$73616c74$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    EXPECT_EQ(ph::make("password", "salt", 2),
              "pbkdf2-sha256$2$73616c74$ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
    EXPECT_EQ(ph::make("password", "salt", 4096),
              "pbkdf2-sha256$4096$73616c74$c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
}

TEST(PasswordHash, VerifiesTheSecretAndNothingElse)
{
    const QString line =
        "pbkdf2-sha256$2$73616c74$ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43";
    // Only the exact secret matches: a change of case, a trailing blank or an empty secret gives
    // NoMatch, not Malformed.
    EXPECT_EQ(ph::verify("password", line), ph::Check::Match);
    EXPECT_EQ(ph::verify("Password", line), ph::Check::NoMatch);
    EXPECT_EQ(ph::verify("password ", line), ph::Check::NoMatch);
    EXPECT_EQ(ph::verify("", line), ph::Check::NoMatch);
    // Upper-case hexadecimal written by hand reads the same.
    EXPECT_EQ(ph::verify("password", QString(line).replace("ae4d0c95", "AE4D0C95")), ph::Check::Match);
}

TEST(PasswordHash, EachNewLineHasItsOwnSalt)
{
    // Two lines made from the same secret differ, neither holds the secret in clear, and both
    // verify.
    const QString first = ph::make("QUILM");
    const QString second = ph::make("QUILM");
    EXPECT_NE(first, second);
    EXPECT_FALSE(first.contains("QUILM"));
    EXPECT_EQ(ph::verify("QUILM", first), ph::Check::Match);
    EXPECT_EQ(ph::verify("QUILM", second), ph::Check::Match);
}

TEST(PasswordHash, ALineOfAnotherFormIsMalformed)
{
    // Each line breaks one rule. They are, in order: empty, no fields, another algorithm, a count
    // of zero, a negative count, a count signed with '+', a count too large for an int, an empty
    // salt, a non-hexadecimal salt, a short key, and an extra separator.
    const char* const lines[] = {
        "",
        "QUILM",
        "pbkdf2-sha1$1$73616c74$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b",
        "pbkdf2-sha256$0$73616c74$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b",
        "pbkdf2-sha256$-1$73616c74$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b",
        "pbkdf2-sha256$+1$73616c74$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b",
        "pbkdf2-sha256$99999999999$73616c74$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b",
        "pbkdf2-sha256$1$$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b",
        "pbkdf2-sha256$1$7361zz74$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b",
        "pbkdf2-sha256$1$73616c74$120fb6",
        "pbkdf2-sha256$1$73616c74$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b$",
    };
    for (const char* line : lines)
        EXPECT_EQ(ph::verify("password", QString::fromLatin1(line)), ph::Check::Malformed) << line;
}

TEST(PasswordHash, ACountAboveTheCapIsMalformed)
{
    // 10 000 000 rounds would keep the program busy for a minute on a slow PC.
    for (const int count : {ph::kMaxIterations + 1, 10'000'000, 2'147'483'647}) {
        // A well-formed line whose key is 64 zeros, so only the count can make it Malformed. The
        // largest count tried is the int maximum.
        const QString line = QStringLiteral("pbkdf2-sha256$%1$73616c74$%2")
                                 .arg(count)
                                 .arg(QString(64, QLatin1Char('0')));
        EXPECT_EQ(ph::verify(QStringLiteral("password"), line), ph::Check::Malformed) << count;
    }
    // The default count kIterations must lie within the cap.
    EXPECT_GE(ph::kMaxIterations, ph::kIterations);
}

}  // namespace
