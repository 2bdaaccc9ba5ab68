#include "tableau/sheets/sheet_records.h"

#include "common/arbre_tableau.h"
#include "common/competitor_count.h"
#include "common/draw_file.h"

#include <algorithm>

namespace tableau {

namespace {

constexpr int kLastFirstSheetRecord = common::tirage_format::kSelection2Record;  // 201
constexpr int kSecondSheetLast = common::Arbre_Tableau::kSecondSheetBase + 192;  // 492

void copyRange(const common::DrawFile& file, SheetRecords& records, int first, int last)
{
    for (int n = first; n <= last; ++n) {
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
    copyRange(file, records, 1, kLastFirstSheetRecord);
    const platform::Result<common::Enreg_Tirage> count = records.at(common::tirage_format::kTitle1Record);
    if (!count)
        return records;
    // A count no draw holds fails the header, so that the job reports the file.
    const platform::Result<int> competitors = common::competitorCount(file.path(), count.value().Code);
    if (!competitors)
        records.setFailure(common::tirage_format::kTitle1Record, competitors.error());
    else if (competitors.value() > common::Arbre_Tableau::kSlotsPerSheet)
        copyRange(file, records, common::Arbre_Tableau::kSecondSheetBase + 1, kSecondSheetLast);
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
