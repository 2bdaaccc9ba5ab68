#include "tableau/sheets/sheet_records.h"

#include "common/arbre_tableau.h"
#include "common/competitor_count.h"
#include "common/draw_file.h"

#include <algorithm>

namespace tableau {

namespace {

constexpr int kLastFirstSheetRecord = common::tirage_format::kSelection2Record;  // 201
constexpr int kSecondSheetLast = common::Arbre_Tableau::kSecondSheetBase + 192;  // 492

// Records first..last from the bytes of one read of the whole file: a
// record it does not hold reads blank, as from DrawFile::read. Without those
// bytes each record is read on its own, and one that cannot be keeps its
// error.
void copyRange(const common::DrawFile& file, const platform::Result<QByteArray>& all, SheetRecords& records,
               int first, int last)
{
    constexpr int length = common::tirage_format::kRecordLength;
    for (int n = first; n <= last; ++n) {
        if (all) {
            const qsizetype at = qsizetype(n - 1) * length;
            const QByteArrayView bytes(all.value());
            records.set(n, common::Enreg_Tirage::decode(at + length <= bytes.size() ? bytes.sliced(at, length)
                                                                                     : QByteArrayView()));
            continue;
        }
        platform::Result<common::DrawFile::Read> read = file.read(n);
        if (read)
            records.set(n, read.value().record);
        else
            records.setFailure(n, read.error());
    }
}

}  // namespace

SheetRecords SheetRecords::load(const common::DrawFile& file)
{
    SheetRecords records;
    // One read under one lock: every record as it stood at one moment, and
    // quicker than a lock taken for each of some four hundred records.
    const platform::Result<QByteArray> all = file.readAll();
    copyRange(file, all, records, 1, kLastFirstSheetRecord);
    const platform::Result<common::Enreg_Tirage> count = records.at(common::tirage_format::kTitle1Record);
    if (!count)
        return records;
    // A count no draw holds fails the header, so that the job reports the file.
    const platform::Result<int> competitors = common::competitorCount(file.path(), count.value().Code);
    if (!competitors)
        records.setFailure(common::tirage_format::kTitle1Record, competitors.error());
    else if (competitors.value() > common::Arbre_Tableau::kSlotsPerSheet)
        copyRange(file, all, records, common::Arbre_Tableau::kSecondSheetBase + 1, kSecondSheetLast);
    return records;
}

platform::Result<common::Enreg_Tirage> SheetRecords::at(int n) const
{
    if (auto failed = failures_.constFind(n); failed != failures_.constEnd())
        return failed.value();
    return records_.value(n);
}

QList<int> SheetRecords::failedRecords() const
{
    QList<int> numbers = failures_.keys();
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

QString stored(const QString& text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '), true);
}

QString stored(const QString& text, common::tirage_format::Field field)
{
    return stored(text, field.width);
}

QString rightTrimmed(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

}  // namespace tableau
