/*
 * Resolves file names against folder contents without regard to case, turns Windows-style paths
 * into local ones, and matches Windows file-list wildcards. findInFolder tries the name as
 * spelled, then falls back to a FolderEntries snapshot that maps each case-folded name to one real
 * entry. pathInFolder walks the name's components and resolves each one in the path built so far,
 * until one is missing; from then on the rest are kept as spelled. A pattern is tokenized once and
 * matched recursively by matchFrom, and listMatching sorts the hits case-insensitively.
 */
#include "platform/folder_lookup.h"

#include "platform/platform_texts.h"

#include <QDir>
#include <QFileInfo>
#include <QList>

#include <algorithm>
#include <functional>

namespace platform {

namespace {

const QChar kWindowsSeparator = u'\\';
const QChar kSeparator = u'/';
const QChar kDot = u'.';

bool isSeparator(QChar c)
{
    return c == kWindowsSeparator || c == kSeparator;
}

bool hasDriveLetter(const QString& path)
{
    // Only an ASCII letter followed by ':' counts as a drive, so "1:x" or "é:x" stay relative
    // names.
    return path.size() >= 2 && path.at(1) == u':' && path.at(0).isLetter() && path.at(0).unicode() < 0x80;
}

bool sameIgnoringCase(QChar a, QChar b)
{
    return a.toCaseFolded() == b.toCaseFolded();
}

// Windows reads a file-list pattern with three wildcards beside "*" (the
// file system's DOS_STAR, DOS_QM and DOS_DOT): a "*" before a "." stops at
// the name's last dot, every "?" may stand for nothing at a dot or at the end,
// and a "." before a wildcard or at the end may stand for nothing at the end.
enum class TokenKind { Literal, Star, StarToLastDot, QuestionMark, DotOrEnd };

struct Token {
    TokenKind kind;
    QChar literal;
};

// A "*" or "." gets its kind from the next character only: "*." gives StarToLastDot, and a "."
// before "?" or "*" or at the end gives DotOrEnd. For example, "*.*" becomes StarToLastDot,
// DotOrEnd, Star.
QList<Token> tokenize(const QString& pattern)
{
    QList<Token> tokens;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        const QChar next = i + 1 < pattern.size() ? pattern.at(i + 1) : QChar();
        if (c == u'?')
            tokens.append({TokenKind::QuestionMark, c});
        else if (c == u'*')
            tokens.append({next == kDot ? TokenKind::StarToLastDot : TokenKind::Star, c});
        else if (c == kDot && (next.isNull() || next == u'?' || next == u'*'))
            tokens.append({TokenKind::DotOrEnd, c});
        else
            tokens.append({TokenKind::Literal, c});
    }
    return tokens;
}

// Backtracking matcher: t indexes tokens and n the name, and success needs both used up together.
// Each star tries every split point, so the cost grows with the number of stars.
bool matchFrom(const QList<Token>& tokens, qsizetype t, const QString& name, qsizetype n)
{
    if (t == tokens.size())
        return n == name.size();
    const Token& token = tokens.at(t);
    const bool atEnd = n == name.size();
    switch (token.kind) {
    case TokenKind::Literal:
        return !atEnd && sameIgnoringCase(name.at(n), token.literal) && matchFrom(tokens, t + 1, name, n + 1);
    case TokenKind::Star:
        for (qsizetype k = n; k <= name.size(); ++k) {
            if (matchFrom(tokens, t + 1, name, k))
                return true;
        }
        return false;
    case TokenKind::StarToLastDot: {
        const qsizetype lastDot = name.lastIndexOf(kDot);
        // The star may stop no later than the last dot when that dot lies at or after n; with no
        // dot left it may take the rest. "*." against "MSEN" lets the star take all four
        // characters and DotOrEnd match the end, but against "A.B" the "B" is left over, so it
        // fails.
        const qsizetype limit = lastDot >= n ? lastDot : name.size();
        for (qsizetype k = n; k <= limit; ++k) {
            if (matchFrom(tokens, t + 1, name, k))
                return true;
        }
        return false;
    }
    case TokenKind::QuestionMark:
        if (atEnd || name.at(n) == kDot) {
            qsizetype after = t;
            while (after < tokens.size() && tokens.at(after).kind == TokenKind::QuestionMark)
                ++after;
            return matchFrom(tokens, after, name, n);
        }
        return matchFrom(tokens, t + 1, name, n + 1);
    case TokenKind::DotOrEnd:
        if (atEnd)
            return matchFrom(tokens, t + 1, name, n);
        // Away from the end a real dot is needed. This is how "*.*" matches "MSEN": the star takes
        // everything and DotOrEnd matches the end.
        return name.at(n) == kDot && matchFrom(tokens, t + 1, name, n + 1);
    }
    return false;
}

bool isPlainLookupName(const QString& name)
{
    // A name holding a separator, or "." or "..", is never looked up, so a lookup cannot step into
    // another folder.
    return !name.isEmpty() && std::none_of(name.cbegin(), name.cend(), isSeparator) && name != QLatin1String(".")
           && name != QLatin1String("..");
}

}  // namespace

FolderEntries::FolderEntries(const QString& folder) : folder_(folder)
{
    // Hidden and system entries are included here, unlike in listMatching, so any existing entry
    // is found.
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                 QDir::Unsorted);
    // Sorting first makes the entry stored for each folded name the lowest in sorted order.
    std::sort(entries.begin(), entries.end());
    names_.reserve(entries.size());
    folded_.reserve(entries.size());
    for (const QString& entry : entries) {
        names_.insert(entry);
        const QString folded = entry.toCaseFolded();
        // Only the first spelling of each folded name is kept; the other case variants are still
        // found by exact spelling through names_.
        if (!folded_.contains(folded))
            folded_.insert(folded, entry);
    }
}

std::optional<QString> FolderEntries::find(const QString& name) const
{
    if (!isPlainLookupName(name))
        return std::nullopt;
    // An exact spelling wins over any case variant.
    if (names_.contains(name))
        return name;
    if (auto found = folded_.constFind(name.toCaseFolded()); found != folded_.constEnd())
        return *found;
    return std::nullopt;
}

std::optional<QString> findInFolder(const QString& folder, const QString& name)
{
    if (!isPlainLookupName(name))
        return std::nullopt;
    // The name as spelled wins, and needs no reading of the whole folder (on
    // a disk that ignores case it names the same entry as its real name).
    if (QFileInfo::exists(QDir(folder).filePath(name)))
        return name;
    return FolderEntries(folder).find(name);
}

namespace {

// pathInFolder() with the way the real name of its first component is found.
Result<QString> pathInFolder(const QString& folder, const QString& name,
                             const std::function<std::optional<QString>(const QString&)>& findFirst)
{
    const auto refuse = [&](const MessageText& why) {
        return makeError(ErrorKind::Invalid, wording(why).arg(name, folder));
    };
    if (name.isEmpty())
        return refuse(texts::kFileNameEmpty);
    // A leading separator or drive letter would make the name absolute.
    if (isSeparator(name.at(0)) || hasDriveLetter(name))
        return refuse(texts::kFileNameOutside);

    QString path = folder;
    bool existing = true;
    bool first = true;
    QString component;
    // Empty, "." and ".." components are refused. Once a component is not found, existing stays
    // false and the rest are appended as spelled, without reading folders that cannot exist. For
    // example, folder "/d" and "flags\fra.gif" give "/d/FLAGS/FRA.gif" when that file exists, and
    // "/d/flags/fra.gif" when FLAGS is missing.
    const auto appendComponent = [&]() -> bool {
        if (component.isEmpty() || component == QStringLiteral(".") || component == QStringLiteral(".."))
            return false;
        std::optional<QString> real;
        if (existing)
            real = first ? findFirst(component) : findInFolder(path, component);
        first = false;
        existing = real.has_value();
        // With an empty folder no separator is put in front, so the result stays relative.
        if (!path.isEmpty() && !path.endsWith(kSeparator))
            path.append(kSeparator);
        path.append(real.value_or(component));
        component.clear();
        return true;
    };
    for (const QChar c : name) {
        if (!isSeparator(c)) {
            component.append(c);
            continue;
        }
        if (!appendComponent())
            return refuse(texts::kFileNameBadPart);
    }
    // The last component is added after the loop; a trailing separator leaves it empty, and that
    // is refused too.
    if (!appendComponent())
        return refuse(texts::kFileNameBadPart);
    return path;
}

}  // namespace

Result<QString> pathInFolder(const QString& folder, const QString& name)
{
    return pathInFolder(folder, name, [&](const QString& component) { return findInFolder(folder, component); });
}

Result<QString> pathInFolder(const FolderEntries& entries, const QString& name)
{
    // The snapshot answers first; a name it lacks is looked up again, as it may have been created
    // since.
    return pathInFolder(entries.folder(), name, [&](const QString& component) {
        if (std::optional<QString> known = entries.find(component))
            return known;
        return findInFolder(entries.folder(), component);
    });
}

QString fromWindowsPath(const QString& path)
{
    QString rest = path;
    QString prefix;
    // Two leading separators of either kind keep "//" in front of a network name: "\\srv\judo"
    // becomes "//srv/judo".
    if (rest.size() >= 2 && isSeparator(rest.at(0)) && isSeparator(rest.at(1))) {
        prefix = QStringLiteral("//");
        rest.remove(0, 2);
    } else if (hasDriveLetter(rest)) {
#ifdef Q_OS_WIN
        prefix = rest.left(2);
#endif
        rest.remove(0, 2);
        if (rest.isEmpty() || !isSeparator(rest.at(0)))
            rest.prepend(kSeparator);
    }
    QString out = prefix;
    out.reserve(path.size());
    for (const QChar c : rest) {
        // Runs of separators collapse to one. Because the "//" prefix already ends with "/", a
        // further separator right after it is dropped as well.
        if (isSeparator(c)) {
            if (!out.endsWith(kSeparator))
                out.append(kSeparator);
            continue;
        }
        out.append(c);
    }
    return out;
}

QString withTrailingSeparator(const QString& path)
{
    if (path.isEmpty() || isSeparator(path.back()))
        return path;
    return path + kWindowsSeparator;
}

bool matchesPattern(const QString& name, const QString& pattern)
{
    return matchFrom(tokenize(pattern), 0, name, 0);
}

QStringList listMatching(const QString& folder, const QString& pattern)
{
    const QList<Token> tokens = tokenize(pattern);
    QStringList matching;
    // QDir::Files without QDir::Hidden leaves out folders and hidden files.
    const QStringList files = QDir(folder).entryList(QDir::Files);
    for (const QString& file : files) {
        if (matchFrom(tokens, 0, file, 0))
            matching.append(file);
    }
    // Ties under case-insensitive order fall back to plain comparison, so names that differ only
    // by case get a fixed order: "A.dbf" comes before "a.dbf".
    std::sort(matching.begin(), matching.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return matching;
}

}  // namespace platform
