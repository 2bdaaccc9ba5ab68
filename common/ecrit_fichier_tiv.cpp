#include "common/ecrit_fichier_tiv.h"

#include "common/format_texts.h"

#include "common/arbre_tableau.h"
#include "common/draw_file.h"
#include "common/enreg_tirage.h"
#include "common/ligne_combattant.h"
#include "common/replace_through_temporary.h"

#include <QList>

namespace common::WeightClassDraw {

namespace {

using platform::ErrorKind;
using platform::makeError;
namespace at = Arbre_Tableau;
namespace lc = ligne_combattant;

// Records 1..last, index 0 unused; every record starts blank.
using FileImage = QList<Enreg_Tirage>;

// A part of the competitor's line with a blank for each control character
// (a tab imported with a name): no draw holds one, and every program refuses
// a draw file that does as holding other bytes than a draw's.
QString cutWithoutControls(const QString& line, lc::Part part)
{
    QString text = lc::cut(line, part);
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control)
            c = QChar(u' ');
    }
    return text;
}

Enreg_Tirage slotRecord(const QString& line)
{
    Enreg_Tirage record;
    if (lc::isEmptySlot(line))
        return record;
    record.Code = cutWithoutControls(line, lc::kCode);
    record.Ligue = cutWithoutControls(line, lc::kLigue);
    record.Club = cutWithoutControls(line, lc::kClub);
    record.Nom = cutWithoutControls(line, lc::kNom);
    record.Grade = cutWithoutControls(line, lc::kGrade);
    return record;
}

// The count as the readers expect it: left-aligned, a blank before fewer than
// three digits (" 9 ", " 25", "128").
QString countCode(int count)
{
    const QString digits = QString::number(count);
    return digits.size() < 3 ? QLatin1Char(' ') + digits : digits;
}

Enreg_Tirage titleRecord(const QString& title)
{
    Enreg_Tirage record;
    record.Nom = title.mid(tirage_format::kTitleNomFrom, tirage_format::kNom.width);
    record.Ligue = title.mid(tirage_format::kTitleLigueFrom, tirage_format::kLigue.width);
    record.Club = title.mid(tirage_format::kTitleClubFrom, tirage_format::kClub.width);
    return record;
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

Enreg_Tirage drawTimeRecord(const QDateTime& now)
{
    const QTime time = now.time();
    const QDate date = now.date();
    Enreg_Tirage record;
    record.Nom = QStringLiteral("%1:%2:%3").arg(twoDigits(time.hour()), twoDigits(time.minute()),
                                                twoDigits(time.second()));
    record.Club = QStringLiteral("%1-%2-%3").arg(twoDigits(date.month()), twoDigits(date.day()))
                      .arg(date.year(), 4, 10, QLatin1Char('0'));
    return record;
}

// Carries every competitor whose side of the tree is empty into the parent
// node, level by level, so that a copy made at one level is seen by the next.
// Above level 1 a competitor moves up only when the far child of the empty
// side is blank too: the near child may still be waiting for its own fight.
void advanceByes(FileImage& image, int b)
{
    for (int lv = 1; lv <= at::kTopLevel; ++lv) {
        const int d = 1 << lv;
        const int h = d / 2;
        const int q = d / 4;
        for (int r = b + h; r < b + at::kFirstRepechageOffset; r += 2 * d) {
            const bool lowNamed = image[r].isNamed();
            const bool highNamed = image[r + d].isNamed();
            int from = 0;
            if (lowNamed && !highNamed && (lv == 1 || !image[r + d + q].isNamed()))
                from = r;
            else if (!lowNamed && highNamed && (lv == 1 || !image[r - q].isNamed()))
                from = r + d;
            if (from == 0)
                continue;
            Enreg_Tirage moved = image[from];
            moved.Score1.clear();
            moved.Score2.clear();
            moved.Texte.clear();
            image[r + h] = moved;
        }
    }
}

platform::Status checkInput(const DrawFileInput& input)
{
    if (input.competitorCount < 0 || input.competitorCount > at::kMaxCompetitors)
        return makeError(ErrorKind::Invalid, platform::wording(texts::kDrawCount)
                                                 .arg(input.competitorCount)
                                                 .arg(at::kMaxCompetitors));
    const int slots = at::sheetCount(input.competitorCount) * at::kSlotsPerSheet;
    for (qsizetype s = 1; s < input.places.size(); ++s) {
        const int n = input.places.at(s);
        if (n == 0)
            continue;
        if (n < 0 || n > input.competitorCount || lc::isEmptySlot(input.lines.value(n)))
            return makeError(ErrorKind::Invalid,
                             platform::wording(texts::kDrawSlotNoLine)
                                 .arg(s)
                                 .arg(n));
        if (s > slots)
            return makeError(ErrorKind::Invalid,
                             platform::wording(texts::kDrawSlotOutside)
                                 .arg(s)
                                 .arg(input.competitorCount)
                                 .arg(slots));
    }
    return {};
}

FileImage buildImage(const DrawFileInput& input, const platform::Clock& clock)
{
    const int sheets = at::sheetCount(input.competitorCount);
    const int last = sheets == 1 ? tirage_format::kLastHeaderRecord
                                 : at::base(2) + at::kLastRepechageOffset;
    FileImage image(last + 1);

    for (int sheet = 1; sheet <= sheets; ++sheet) {
        const int b = at::base(sheet);
        const int firstSlot = (sheet - 1) * at::kSlotsPerSheet + 1;
        for (int t = 1; t <= at::kSlotsPerSheet; ++t) {
            const int n = input.places.value(firstSlot + t - 1, 0);
            image[at::slotRecord(b, t)] = slotRecord(input.lines.value(n));
        }
        advanceByes(image, b);
    }

    image[tirage_format::kTitle1Record] = titleRecord(input.title1);
    image[tirage_format::kTitle1Record].Code = countCode(input.competitorCount);
    image[tirage_format::kTitle2Record] = titleRecord(input.title2);
    image[tirage_format::kDrawTimeRecord] = drawTimeRecord(clock.now());
    return image;
}

}  // namespace

platform::Result<QString> Ecrit_Fichier_TIV(const DrawFileInput& input, const platform::Clock& clock)
{
    if (platform::Status valid = checkInput(input); !valid.ok())
        return valid.error();
    auto path = DrawFile::pathIn(input.folder, input.sex, input.ageLetter, input.weightCode);
    if (!path.ok())
        return path.error();

    const FileImage image = buildImage(input, clock);
    const platform::Status written = replaceThroughTemporary(path.value(), [&](const QString& temporary) {
        auto file = DrawFile::open(temporary, DrawFile::Mode::ReadWrite);
        if (!file.ok())
            return platform::Status(file.error());
        if (platform::Status status = file.value()->writeRecords(1, image.mid(1)); !status.ok())
            return status;
        return file.value()->flush();
    });
    if (!written.ok())
        return written.error();
    return path.value();
}

}  // namespace common::WeightClassDraw
