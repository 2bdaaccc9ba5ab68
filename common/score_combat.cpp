/*
 * Keeps a bout's score as the text of its stored field: count digits, then a decision code
 * character. Scores come from a stored field, from counts checked to fit one digit each, or from
 * the typed boxes of a score editor; value() reads the leading digits as one number that
 * boutWinner() compares.
 */
#include "common/score_combat.h"

#include "common/format_texts.h"

namespace common {

namespace {

// Number of leading characters that make up a score's value.
constexpr int kValueWidth = 4;

// A stored field keeps its first five characters; the draw leaves NUL bytes
// where no result was ever written, which read as blanks. Trailing blanks are
// only the field's padding.
QString normalisedField(const QString& field)
{
    // For example "12" followed by three NUL bytes becomes "12   ", then "12".
    QString text = field.left(Score_Combat::kFieldWidth).replace(QChar(u'\0'), QChar(u' '));
    while (text.endsWith(QChar(u' ')))
        text.chop(1);
    return text;
}

bool isAsciiDigit(QChar c)
{
    return c >= QChar(u'0') && c <= QChar(u'9');
}

}  // namespace

Score_Combat Score_Combat::emptyScore()
{
    return Score_Combat(QStringLiteral("0000"));
}

Score_Combat Score_Combat::fromField(const QString& field)
{
    return Score_Combat(normalisedField(field));
}

platform::Result<Score_Combat> Score_Combat::fromCounts(int ippon, int wazaAri, int yuko, int koka,
                                                        Code_Decision code)
{
    const int counts[] = {ippon, wazaAri, yuko, koka};
    QString text;
    for (int count : counts) {
        // Each count must fit a single digit, so '0' + count is its character.
        if (count < 0 || count > kMaxCount) {
            return platform::makeError(
                platform::ErrorKind::Invalid,
                platform::wording(texts::kScoreCounts)
                    .arg(ippon).arg(wazaAri).arg(yuko).arg(koka).arg(kMaxCount));
        }
        text += QChar(u'0' + count);
    }
    // Other has no character of its own, so it is refused; the error names the digits already
    // built.
    if (code == Code_Decision::Other) {
        return platform::makeError(platform::ErrorKind::Invalid,
                                   platform::wording(texts::kScoreCode)
                                       .arg(text));
    }
    text += characterOf(code);
    // Normalising drops a blank code character, giving the same text fromField() would read back.
    return Score_Combat(normalisedField(text));
}

QString Score_Combat::field() const
{
    return text_.leftJustified(kFieldWidth, QChar(u' '), true);
}

QChar Score_Combat::codeCharacter() const
{
    // Text whose trailing blanks were chopped reads as a blank code.
    return text_.size() > kCodePosition ? text_.at(kCodePosition) : QChar(u' ');
}

bool Score_Combat::withholdsLink() const
{
    const Code_Decision c = code();
    return c == Code_Decision::NoLinkW || c == Code_Decision::NoLinkX;
}

std::optional<int> Score_Combat::typedCount(const QString& box)
{
    const QString digit = box.trimmed();
    // After trimming, only one digit from 0 to kMaxCount counts; "3 " gives 3, while "12" and ""
    // give none.
    if (digit.size() != 1 || digit.at(0) < QLatin1Char('0') || digit.at(0) > QLatin1Char('0' + kMaxCount))
        return std::nullopt;
    return digit.at(0).unicode() - '0';
}

QString Score_Combat::joinTyped(const std::array<QString, kFieldWidth>& boxes)
{
    QString text;
    for (int k = 0; k < kFieldWidth; ++k) {
        const QString& box = boxes[std::size_t(k)];
        // Only the count boxes before kCodePosition are normalised; a refused count and the code
        // box are kept as typed.
        const std::optional<int> count = k < kCodePosition ? typedCount(box) : std::nullopt;
        text += count ? QString::number(*count) : box;
    }
    return text;
}

std::array<QString, Score_Combat::kFieldWidth> Score_Combat::settledCounts(std::array<QString, kFieldWidth> boxes)
{
    for (int k = 0; k < kCodePosition; ++k) {
        if (const std::optional<int> count = typedCount(boxes[std::size_t(k)]))
            boxes[std::size_t(k)] = QString::number(*count);
    }
    return boxes;
}

int Score_Combat::refusedTypedCount(const std::array<QString, kFieldWidth>& boxes,
                                    const std::array<bool, kFieldWidth>& typed)
{
    for (int k = 0; k < kCodePosition; ++k) {
        // The first typed count box that is not a valid digit is returned; -1 when every typed box
        // is valid.
        if (typed[std::size_t(k)] && !typedCount(boxes[std::size_t(k)]))
            return k;
    }
    return -1;
}

int Score_Combat::value() const
{
    int result = 0;
    // Blanks are skipped and the first non-digit ends the number, so "1 02W" reads as 102 and
    // "10A" as 10.
    for (QChar c : QStringView(text_).left(kValueWidth)) {
        if (c == QChar(u' '))
            continue;
        if (!isAsciiDigit(c))
            break;
        result = result * 10 + (c.unicode() - u'0');
    }
    return result;
}

BoutWinner Score_Combat::boutWinner(const Score_Combat& first, const Score_Combat& second)
{
    const int a = first.value();
    const int b = second.value();
    if (a > b)
        return BoutWinner::First;
    if (b > a)
        return BoutWinner::Second;
    return BoutWinner::None;
}

int Score_Combat::digitAt(int position) const
{
    // A position past the text or holding a non-digit reads as 0.
    if (position >= text_.size())
        return 0;
    const QChar c = text_.at(position);
    return isAsciiDigit(c) ? c.unicode() - u'0' : 0;
}

}  // namespace common
