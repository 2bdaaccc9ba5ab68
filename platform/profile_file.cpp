#include "platform/profile_file.h"

#include "platform/file_lock.h"
#include "platform/platform_texts.h"

#include "platform/cp1252.h"
#include "platform/folder_lookup.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

#include <sys/stat.h>

namespace platform {

namespace {

const QByteArray kNewLine = QByteArrayLiteral("\r\n");
const QChar kSectionOpen = u'[';
const QChar kSectionClose = u']';
const QChar kComment = u';';
const QChar kEquals = u'=';
constexpr qsizetype kMaxValueLength = ProfileFile::kReadBufferLength - 1;

// The blanks Win32 removes around names and values; 0x1A is the end-of-file
// mark that old DOS editors leave at the end of a text file.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f' || c == QChar(0x1A);
}

QString trimmed(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

QString valueWithoutTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && isBlank(text.at(end - 1)))
        --end;
    return text.left(end);
}

enum class LineKind { Blank, Comment, Section, Key, Odd };

struct Line {
    qsizetype start = 0;             // offset of the line in the file
    qsizetype length = 0;            // bytes without the line end
    qsizetype lineEndLength = 0;     // 2 for CR LF, 1 for LF, 0 on a last line without one
    LineKind kind = LineKind::Blank;
    QString name;                    // the section's or key's name, trimmed
    QString value;                   // a key's value, trimmed
    QString text;                    // the whole line, trimmed, for messages
    bool beforeAnySection = false;   // a key line above the first section
};

Line classify(const QString& raw)
{
    Line line;
    line.text = trimmed(raw);
    if (line.text.isEmpty()) {
        line.kind = LineKind::Blank;
    } else if (line.text.startsWith(kComment)) {
        line.kind = LineKind::Comment;
    } else if (line.text.startsWith(kSectionOpen)) {
        const qsizetype close = line.text.lastIndexOf(kSectionClose);
        line.kind = close > 0 ? LineKind::Section : LineKind::Odd;
        if (close > 0)
            line.name = trimmed(line.text.mid(1, close - 1));
    } else {
        const qsizetype equals = line.text.indexOf(kEquals);
        line.name = equals > 0 ? trimmed(line.text.left(equals)) : QString();
        line.kind = line.name.isEmpty() ? LineKind::Odd : LineKind::Key;
        if (line.kind == LineKind::Key)
            line.value = trimmed(line.text.mid(equals + 1));
    }
    return line;
}

QList<Line> parse(const QByteArray& content)
{
    QList<Line> lines;
    lines.reserve(content.count('\n') + 1);
    bool inSection = false;
    qsizetype start = 0;
    while (start < content.size()) {
        const qsizetype newLine = content.indexOf('\n', start);
        qsizetype end = newLine < 0 ? content.size() : newLine;
        qsizetype lineEnd = newLine < 0 ? 0 : 1;
        if (newLine >= 0 && end > start && content.at(end - 1) == '\r') {
            --end;
            ++lineEnd;
        }
        Line line = classify(cp1252::decode(QByteArrayView(content).sliced(start, end - start)));
        line.start = start;
        line.length = end - start;
        line.lineEndLength = lineEnd;
        if (line.kind == LineKind::Section)
            inSection = true;
        else if (line.kind == LineKind::Key && !inSection) {
            line.kind = LineKind::Odd;
            line.beforeAnySection = true;
        }
        lines.append(line);
        start = end + lineEnd;
    }
    return lines;
}

struct SectionSpan {
    qsizetype header = 0;  // index of the "[section]" line
    qsizetype end = 0;     // index one past its last line
};

std::optional<SectionSpan> findSection(const QList<Line>& lines, const QString& section)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).kind != LineKind::Section || lines.at(i).name.compare(section, Qt::CaseInsensitive) != 0)
            continue;
        qsizetype end = i + 1;
        while (end < lines.size() && lines.at(end).kind != LineKind::Section)
            ++end;
        return SectionSpan{i, end};
    }
    return std::nullopt;
}

std::optional<qsizetype> findKey(const QList<Line>& lines, const SectionSpan& span, const QString& key)
{
    for (qsizetype i = span.header + 1; i < span.end; ++i) {
        if (lines.at(i).kind == LineKind::Key && lines.at(i).name.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return std::nullopt;
}

// The value as Win32 hands it over: without a pair of enclosing quotes, cut
// to what the buffer holds.
QString deliveredValue(const QString& value)
{
    QString delivered = value;
    if (delivered.size() >= 2 && (delivered.front() == u'"' || delivered.front() == u'\'')
        && delivered.back() == delivered.front())
        delivered = delivered.mid(1, delivered.size() - 2);
    return delivered.left(kMaxValueLength);
}

// The settings file's path, with its name as the folder spells it when a file
// of that name exists in another case.
QString resolvedPath(const QString& filePath)
{
    const QFileInfo info(filePath);
    const std::optional<QString> real = findInFolder(info.path(), info.fileName());
    return real ? QDir(info.path()).filePath(*real) : filePath;
}

enum class ReadOutcome { Read, Missing, Failed };

ReadOutcome readFile(const QString& path, QByteArray& content, QString& failure)
{
    // A link in a loop names no file, yet it is there: it is not read, and
    // no write may put a file in its place.
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 && errno == ELOOP) {
        failure = wording(texts::kSettingsLinkLoop);
        return ReadOutcome::Failed;
    }
    QFile file(path);
    if (!file.exists())
        return ReadOutcome::Missing;
    if (!checkRegularFile(path)) {
        failure = wording(texts::kFileNotRegular);
        return ReadOutcome::Failed;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        failure = file.errorString();
        return ReadOutcome::Failed;
    }
    if (file.size() > ProfileFile::kMaxFileBytes) {
        failure = wording(texts::kSettingsTooLarge).arg(file.size());
        return ReadOutcome::Failed;
    }
    // As much as the file holds, within the bound: a buffer of the bound's
    // size for every read would cost more than the settings themselves.
    content = file.read(std::min(file.size(), ProfileFile::kMaxFileBytes));
    if (file.error() != QFileDevice::NoError) {
        failure = file.errorString();
        return ReadOutcome::Failed;
    }
    // Windows-1252 text never holds a zero byte; a file saved in UTF-16 holds
    // one in every character, and its keys would read as none.
    if (content.contains('\0')) {
        failure = wording(texts::kSettingsNotText);
        return ReadOutcome::Failed;
    }
    return ReadOutcome::Read;
}

bool hasLineBreak(const QString& text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

// `what` names the section or the key; it is worded only for a refusal, which
// a window writing a score of keys at each closing hardly ever meets.
Status checkName(const QString& path, const MessageText& what, const QString& name, QChar forbidden)
{
    if (name.isEmpty() || hasLineBreak(name) || name.contains(forbidden) || name.startsWith(kComment)
        || name.startsWith(kSectionOpen)) {
        return makeError(ErrorKind::Invalid,
                         wording(texts::kSettingsBadName)
                             .arg(path, wording(what), name));
    }
    if (!cp1252::firstUnencodable(name))
        return {};
    return cp1252::checkEncodable(name, wording(texts::kSettingsNameIn).arg(wording(what), name, path));
}

}  // namespace

namespace {

QString contentsKey(const QString& section, const QString& key)
{
    return section.toCaseFolded() + QLatin1Char('\n') + key.toCaseFolded();
}

}  // namespace

ProfileFile::Contents ProfileFile::Contents::read(const QString& filePath, const QByteArray& whenUnreadable)
{
    QByteArray content;
    QString failure;
    switch (readFile(resolvedPath(filePath), content, failure)) {
    case ReadOutcome::Read:
        return parsed(content);
    case ReadOutcome::Missing:
        return {};
    case ReadOutcome::Failed:
        break;
    }
    return parsed(whenUnreadable);
}

ProfileFile::Contents ProfileFile::Contents::parsed(const QByteArray& content)
{
    Contents contents;
    // Only the first section of a name counts, and in it the first key of a name.
    QSet<QString> sectionsSeen;
    std::optional<QString> section;
    for (const Line& line : parse(content)) {
        if (line.kind == LineKind::Section) {
            const QString name = line.name.toCaseFolded();
            section = sectionsSeen.contains(name) ? std::nullopt : std::optional<QString>(line.name);
            sectionsSeen.insert(name);
        } else if (line.kind == LineKind::Key && section) {
            const QString key = contentsKey(*section, line.name);
            if (!contents.values_.contains(key))
                contents.values_.insert(key, deliveredValue(line.value));
        }
    }
    return contents;
}

QString ProfileFile::Contents::readString(const QString& section, const QString& key,
                                          const QString& defaultValue) const
{
    const auto found = values_.constFind(contentsKey(trimmed(section), trimmed(key)));
    if (found != values_.constEnd())
        return *found;
    return valueWithoutTrailingBlanks(defaultValue).left(kMaxValueLength);
}

QString ProfileFile::readString(const QString& filePath, const QString& section, const QString& key,
                                const QString& defaultValue)
{
    return Contents::read(filePath).readString(section, key, defaultValue);
}

std::optional<ProfileFile::SetAside> ProfileFile::setAsideIfTooLarge(const QString& filePath)
{
    const QString path = resolvedPath(filePath);
    const QFileInfo info(path);
    if (!info.exists() || info.size() <= kMaxFileBytes)
        return std::nullopt;
    QString aside = path + QStringLiteral(".too-large");
    for (int n = 2; QFileInfo::exists(aside) || findInFolder(info.path(), QFileInfo(aside).fileName()); ++n)
        aside = path + QStringLiteral(".too-large-%1").arg(n);
    const bool moved = QFile::rename(path, aside);
    return SetAside{path, info.size(), QFileInfo(aside).fileName(), moved};
}

namespace {

// The refusal of a section, key or value that the file cannot hold, naming `path`.
Status checkEntry(const QString& path, const QString& sectionName, const QString& keyName, const QString& value)
{
    if (Status status = checkName(path, texts::kSettingsSection, sectionName, kSectionClose); !status)
        return status;
    if (Status status = checkName(path, texts::kSettingsKey, keyName, kEquals); !status)
        return status;
    if (hasLineBreak(value)) {
        return makeError(ErrorKind::Invalid,
                         wording(texts::kSettingsLineBreak)
                             .arg(path, sectionName, keyName));
    }
    if (!cp1252::firstUnencodable(value))
        return {};
    return cp1252::checkEncodable(value, wording(texts::kSettingsValueOf).arg(sectionName, keyName, path));
}

// A settings file being changed: its lines as parsed, each with its bytes
// and line end. A window writes a score of keys at once; each one changes
// the lines in place instead of parsing the whole file again.
class EditedFile {
public:
    explicit EditedFile(const QByteArray& content) : lines_(parse(content))
    {
        bytes_.reserve(lines_.size());
        for (const Line& line : std::as_const(lines_))
            bytes_.append(content.mid(line.start, line.length + line.lineEndLength));
    }

    // Sets key in section to value, both already checked, as writeString describes.
    void set(const QString& sectionName, const QString& keyName, const QString& value)
    {
        const std::optional<SectionSpan> span = findSection(lines_, sectionName);
        const std::optional<qsizetype> at = span ? findKey(lines_, *span, keyName) : std::nullopt;
        if (at) {
            // The key keeps the spelling the file gives it; only its value changes.
            const Line& line = lines_.at(*at);
            bytes_[*at] = cp1252::encode(line.name + kEquals + value) + bytes_.at(*at).right(line.lineEndLength);
            return;
        }
        const QByteArray entry = cp1252::encode(keyName + kEquals + value) + kNewLine;
        if (span) {
            qsizetype last = span->header;
            for (qsizetype i = span->header + 1; i < span->end; ++i) {
                if (lines_.at(i).kind != LineKind::Blank && lines_.at(i).kind != LineKind::Comment)
                    last = i;
            }
            endLine(last);
            insert(last + 1, LineKind::Key, keyName, entry);
        } else {
            if (!lines_.isEmpty())
                endLine(lines_.size() - 1);
            insert(lines_.size(), LineKind::Section, sectionName,
                   cp1252::encode(kSectionOpen + sectionName + kSectionClose) + kNewLine);
            insert(lines_.size(), LineKind::Key, keyName, entry);
        }
    }

    QByteArray content() const { return bytes_.join(); }

private:
    // A last line without its line end gets one before anything follows it.
    void endLine(qsizetype i)
    {
        if (lines_.at(i).lineEndLength != 0)
            return;
        bytes_[i] += kNewLine;
        lines_[i].lineEndLength = kNewLine.size();
    }

    void insert(qsizetype i, LineKind kind, const QString& name, const QByteArray& bytes)
    {
        Line line;
        line.kind = kind;
        line.name = name;
        line.lineEndLength = kNewLine.size();
        lines_.insert(i, line);
        bytes_.insert(i, bytes);
    }

    QList<Line> lines_;
    QList<QByteArray> bytes_;
};

Status save(const QString& path, const QByteArray& updated, const QString& section, const QString& key)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(updated) != updated.size() || !file.commit()) {
        return makeError(ErrorKind::Io, wording(texts::kSettingsCannotSave)
                                            .arg(path, trimmed(section), trimmed(key), file.errorString()));
    }
    return {};
}

}  // namespace

Status ProfileFile::writeString(const QString& filePath, const QString& section, const QString& key,
                                const QString& value)
{
    return writeStrings(filePath, section, {{key, value}});
}

Status ProfileFile::writeStrings(const QString& filePath, const QString& section,
                                 const QList<std::pair<QString, QString>>& entries)
{
    const QString path = resolvedPath(filePath);
    if (entries.isEmpty())
        return {};
    QByteArray content;
    QString failure;
    if (readFile(path, content, failure) == ReadOutcome::Failed) {
        return makeError(ErrorKind::Io, wording(texts::kSettingsCannotReadToChange)
                                            .arg(path, trimmed(section), trimmed(entries.front().first), failure));
    }
    EditedFile edited(content);
    const QString sectionName = trimmed(section);
    Status refused;
    bool changed = false;
    for (const auto& [key, value] : entries) {
        const QString keyName = trimmed(key);
        if (Status status = checkEntry(path, sectionName, keyName, value); !status) {
            if (refused.ok())
                refused = status;
            continue;
        }
        edited.set(sectionName, keyName, value);
        changed = true;
    }
    if (!changed)
        return refused;
    if (Status saved = save(path, edited.content(), section, entries.front().first); !saved)
        return saved;
    return refused;
}

Status ProfileFile::checkReadable(const QString& filePath)
{
    const QString path = resolvedPath(filePath);
    QByteArray content;
    QString failure;
    if (readFile(path, content, failure) == ReadOutcome::Failed)
        return makeError(ErrorKind::Io, wording(texts::kSettingsCannotRead).arg(path, failure));
    return {};
}

Status ProfileFile::check(const QString& filePath)
{
    const QString path = resolvedPath(filePath);
    QByteArray content;
    QString failure;
    switch (readFile(path, content, failure)) {
    case ReadOutcome::Missing:
        return {};
    case ReadOutcome::Failed:
        return makeError(ErrorKind::Io, wording(texts::kSettingsCannotRead).arg(path, failure));
    case ReadOutcome::Read:
        break;
    }
    QStringList problems;
    const QList<Line> lines = parse(content);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line& line = lines.at(i);
        if (line.kind != LineKind::Odd)
            continue;
        problems.append(wording(line.beforeAnySection ? texts::kSettingsLineBeforeSection : texts::kSettingsLineOdd)
                            .arg(path, QString::number(i + 1), line.text));
    }
    if (problems.isEmpty())
        return {};
    return makeError(ErrorKind::Malformed, problems.join(u'\n'));
}

int ProfileFile::removeStaleTemporaries(const QString& filePath, const QDateTime& now)
{
    const QFileInfo settings(filePath);
    const QRegularExpression temporary(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(settings.fileName())),
        QRegularExpression::CaseInsensitiveOption);
    const QDateTime staleBefore = now.addSecs(-kStaleTemporaryAgeSeconds);
    int removed = 0;
    const QFileInfoList entries = settings.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        if (!temporary.match(entry.fileName()).hasMatch() || entry.lastModified() >= staleBefore)
            continue;
        if (QFile::remove(entry.filePath()))
            ++removed;
    }
    return removed;
}

}  // namespace platform
