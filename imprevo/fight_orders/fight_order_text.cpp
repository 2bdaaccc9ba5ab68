/*
 * Builds a fight-order file's lines in memory and writes them out. The static helpers format
 * pieces of a line (zone padding, numbers, fighter text). The line methods append each finished
 * line to bytes_ as Windows-1252 with the format's line end. save writes bytes_ through QSaveFile,
 * optionally after the file's current content, so the target changes only on commit.
 */
#include "imprevo/fight_orders/fight_order_text.h"

#include "common/format_texts.h"
#include "common/text_line.h"
#include "imprevo/fight_orders/fight_order_format.h"
#include "imprevo/frame/imprevo_messages.h"
#include "platform/file_lock.h"
#include "platform/cp1252.h"
#include "platform/fixed_field.h"
#include "platform/vb_conversions.h"

#include <QFile>
#include <QSaveFile>

namespace imprevo {

namespace of = ordre_format;

QString FightOrderText::zoneMove(const QString& line)
{
    // Pads to the next multiple of the zone width W. A line of length W becomes 2W, an empty line
    // becomes W blanks, so at least one blank is always added.
    const qsizetype next = (line.size() / of::kZoneWidth + 1) * of::kZoneWidth;
    return line.leftJustified(next, QLatin1Char(' '));
}

QString FightOrderText::number(double n)
{
    return platform::vb::Str(n) + QLatin1Char(' ');
}

QString FightOrderText::numberText(double n)
{
    return platform::vb::Str(n).trimmed();
}

std::optional<int> FightOrderText::firstNumber(const QString& box)
{
    // A fight number fills at most the 20 characters of Nom; nine digits are plenty.
    constexpr qsizetype kMostDigits = 9;
    // At most nine digits keeps toInt within int (999,999,999 < 2³¹). Leading zeros pass: "007"
    // gives 7.
    const QString digits = platform::withoutOuterBlanks(box);
    if (digits.isEmpty() || digits.size() > kMostDigits)
        return std::nullopt;
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    return digits.toInt();
}

QString FightOrderText::fighterText(const QString& code, const QString& nom, const QString& blankCode)
{
    const QString shownCode = platform::isBlank(code) ? blankCode : code;
    // Both parts are cut or padded, so the result is always kCodeWidth + 1 + kNomWidth characters
    // long.
    return shownCode.leftJustified(of::kCodeWidth, QLatin1Char(' '), true) + QLatin1Char(' ')
           + nom.leftJustified(of::kNomWidth, QLatin1Char(' '), true);
}

void FightOrderText::heading(const QString& stem)
{
    // The heading starts with one whole zone of blanks.
    line(zoneMove(QString()) + stem.left(of::kHeadingLength));
}

void FightOrderText::line(const QString& text)
{
    bytes_ += platform::cp1252::encode(common::lineText(text));
    bytes_ += of::kLineEnd;
}

void FightOrderText::numberLine(double n, const QString& label)
{
    line(zoneMove(number(n)) + label);
}

void FightOrderText::fighterLine(const QString& text, const QString& colour, int record, const QString& drawFile)
{
    // Text and colour are padded to a zone, the record number to the next zone, then the draw file
    // name follows.
    line(zoneMove(zoneMove(text + colour) + number(record)) + drawFile);
}

void FightOrderText::fighterLine(const QString& text, const QString& colour)
{
    line(text + colour);
}

platform::Status FightOrderText::save(const QString& path, bool append) const
{
    QByteArray content;
    // Only append mode reads the existing file; a missing file simply receives bytes_.
    if (append) {
        QFile existing(path);
        if (existing.exists()) {
            if (platform::Status regular = platform::checkRegularFile(path); !regular)
                return regular;
            if (!existing.open(QIODevice::ReadOnly))
                return platform::makeError(platform::ErrorKind::Io,
                                           platform::wording(common::texts::kTitleCannotRead).arg(path, existing.errorString()));
            if (existing.size() > of::kMaxFileBytes)
                return platform::makeError(platform::ErrorKind::Invalid,
                                           platform::wording(messages::kFightOrderTooLarge)
                                               .arg(path)
                                               .arg(existing.size()));
            content = existing.readAll();
        }
    }
    content += bytes_;
    QSaveFile file(path);
    // A short write or failed commit leaves the existing file as it was, as QSaveFile replaces it
    // only on commit.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        return platform::makeError(platform::ErrorKind::Io,
                                   platform::wording(common::texts::kTitleCannotWrite).arg(path, file.errorString()));
    return {};
}

}  // namespace imprevo
