#pragma once
// Salted password hashes for secrets that a settings file must check without
// holding them: one text line "pbkdf2-sha256$<iterations>$<salt>$<hash>",
// salt and hash in lower-case hexadecimal, the hash PBKDF2-HMAC-SHA256 of the
// secret's UTF-8 bytes. The line holds no "=", quote or blank, so a settings
// file stores it as it stands.
//
// Plain functions without state; safe from any thread.

#include <QByteArray>
#include <QString>

namespace platform::password_hash {

inline constexpr char kScheme[] = "pbkdf2-sha256";
inline constexpr int kIterations = 120000;
inline constexpr int kSaltBytes = 16;
inline constexpr int kHashBytes = 32;
// The largest count a line may name: a few times the count written, so that a
// hostile or hand-edited line cannot make a check hang the program (each
// 120000 takes a fraction of a second, far more on a slow PC).
inline constexpr int kMaxIterations = 4 * kIterations;

// The line for `secret` with `salt` (not empty) and `iterations` (positive).
QString make(const QString& secret, const QByteArray& salt, int iterations = kIterations);

// The line for `secret` with a fresh random salt from the system's source.
QString make(const QString& secret);

enum class Check { Match, NoMatch, Malformed };

// Whether `secret` hashes to the line's hash under its salt and iterations.
// The hashes are compared in a time that does not depend on where they
// differ. Malformed: the line is not of the form above (wrong scheme, a
// count that is no positive number or above kMaxIterations, a salt or hash
// that is not hexadecimal, a hash of another length).
Check verify(const QString& secret, const QString& line);

}  // namespace platform::password_hash
