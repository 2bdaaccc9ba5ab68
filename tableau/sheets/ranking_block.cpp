/*
 * Builds and prints the ranking block of a bracket sheet. rows() reads the places through
 * PlaceFinder from the sheet's records and turns them into place, note, empty and selection rows.
 * print() takes that list and draws a frame placed by the competitor count and the repechage
 * display. It then shrinks the font, or drops empty rows, until the list fits the frame, and
 * prints each row with its name, club, league and code kept to their columns.
 */
#include "tableau/sheets/ranking_block.h"

#include "common/place_finder.h"
#include "platform/fixed_field.h"
#include "platform/vb_conversions.h"
#include "common/print/sheet_fit.h"

#include <algorithm>

namespace tableau {

namespace {

using common::Enreg_Tirage;
using common::PlaceFinder;
using platform::Result;

constexpr int kNom = 20;
constexpr double kColumnGap = 0.5;

struct Frame {
    double top;
    double height;
    double firstLine;
};

Frame frameFor(int count, bool afficheRepechage)
{
    if (count > 32)
        return {150, 28, 154};
    if (afficheRepechage)
        return {134, 30, 136};
    return {164, 15, 166};
}

// Only a record whose Nom holds more than blanks counts, so an empty selection record adds no row.
bool named(const Enreg_Tirage& r)
{
    return !platform::isBlank(r.Nom);
}

}  // namespace

Result<QList<RankingRow>> RankingBlock::rows(const SheetRecords& records, int count,
                                             const BracketPrintSettings& settings, const BracketSheetTexts& texts)
{
    const PlaceFinder::RecordSource source = [&records](int n) { return records.at(n); };
    const Result<PlaceFinder::Places> places = PlaceFinder::read(source, count, settings.master);
    // A failed read of the places stops the block with that error; no places at all give an empty
    // list, which print() draws as nothing.
    if (!places)
        return places.error();
    if (places.value().placed.isEmpty())
        return QList<RankingRow>{};

    // A small sheet leaves a line between the places; without the repechage
    // display the block holds the podium only.
    const bool spacing = count <= 32;
    QList<RankingRow> rows;
    for (const PlaceFinder::Placed& placed : places.value().placed) {
        // The place is a digit character, so subtracting '0' gives its number: '3' becomes 3.
        const int place = placed.place - '0';
        if (!settings.afficheRepechage && place > 3)
            continue;
        rows.append({RankingRow::Kind::Place, place, placed.record, {}});
        // In master mode the third place gets no spacing line after it.
        if (spacing && !(settings.master && place == 3))
            rows.append(RankingRow{});
    }
    if (places.value().unfinished)
        rows.append({RankingRow::Kind::Note, 0, 0, texts.unfinished});
    // Three empty rows close the places; being the last empty rows, they are the first that
    // print() drops when room runs short.
    for (int i = 0; i < 3; ++i)
        rows.append(RankingRow{});

    // Selections are listed only when the repechage display and doubleRep are both set; failing to
    // read either selection record fails the whole list.
    if (settings.afficheRepechage && settings.doubleRep) {
        const std::pair<int, QString> selections[2] = {{common::tirage_format::kSelection1Record, texts.selection3},
                                                        {common::tirage_format::kSelection2Record, texts.selection5}};
        for (const auto& [record, label] : selections) {
            const Result<Enreg_Tirage> r = records.at(record);
            if (!r)
                return r.error();
            if (named(r.value()))
                rows.append({RankingRow::Kind::Selection, 0, record, label});
        }
    }
    return rows;
}

platform::Status RankingBlock::print(platform::PageCanvas& canvas, const SheetRecords& records, int count,
                                     const BracketPrintSettings& settings, const BracketSheetTexts& texts)
{
    const Result<QList<RankingRow>> list = rows(records, count, settings, texts);
    if (!list)
        return list.error();
    if (list.value().isEmpty())
        return {};

    using platform::PrintEnd;
    const Frame frame = frameFor(count, settings.afficheRepechage);
    canvas.setCurrentX(kFrameX);
    canvas.setCurrentY(frame.top);
    canvas.lineRelative(QPointF(kFrameX, frame.top), QPointF(kFrameWidth, frame.height), platform::LineShape::Box);
    canvas.setCurrentY(frame.firstLine);
    // Every line inside the frame: a long list is printed smaller rather
    // than over the repechage blocks beneath.
    // A selection line takes two: its label's, then its competitor's. Where
    // even the smallest size leaves too little room, empty lines go, the
    // last first.
    const double own = canvas.font().size;
    const double room = frame.top + frame.height - frame.firstLine;
    QList<RankingRow> shown = list.value();
    const auto lines = [&shown] {
        return double(shown.size() + std::count_if(shown.begin(), shown.end(), [](const RankingRow& row) {
                          return row.kind == RankingRow::Kind::Selection;
                      }));
    };
    // The font steps down by 0.5 until the lines fit or the smallest size of sheet_fit is reached.
    while (canvas.font().size > common::sheet_fit::kSmallestSize && lines() * canvas.textHeight() > room)
        canvas.setFontSize(canvas.font().size - 0.5);
    // Still too tall at the smallest size: empty rows are removed from the end until it fits or
    // none remain; then the rest prints regardless.
    while (lines() * canvas.textHeight() > room) {
        const auto empty = std::find_if(shown.rbegin(), shown.rend(),
                                        [](const RankingRow& row) { return row.kind == RankingRow::Kind::Empty; });
        if (empty == shown.rend())
            break;
        // std::next(empty).base() turns the reverse iterator into the forward iterator of the same
        // element, which erase needs.
        shown.erase(std::next(empty).base());
    }

    // Each column's texts are kept to the column, smaller when they are long.
    const auto inColumn = [&canvas](double x, double end, const QStringList& parts, PrintEnd printEnd) {
        const double own = canvas.font().size;
        const double y = canvas.currentY();
        canvas.setFontSize(common::sheet_fit::sizeFor(canvas, parts.join(QString()), end - x - kColumnGap));
        canvas.setCurrentX(x);
        for (const QString& part : parts)
            canvas.print(part, PrintEnd::Adjacent);
        // The size and the line's Y are put back, so the next column starts on the same line at
        // the block's size.
        canvas.setFontSize(own);
        canvas.setCurrentY(y);
        if (printEnd == PrintEnd::NewLine)
            canvas.print();
    };
    const auto tail = [&inColumn](const Enreg_Tirage& r) {
        inColumn(kClubX, kLigueX, {stored(r.Club, 15)}, PrintEnd::Adjacent);
        inColumn(kLigueX, kCodeX, {stored(r.Ligue, 10)}, PrintEnd::Adjacent);
        inColumn(kCodeX, kFrameX + kFrameWidth, {stored(r.Code, 3)}, PrintEnd::NewLine);
    };
    for (const RankingRow& row : shown) {
        switch (row.kind) {
        case RankingRow::Kind::Empty:
            canvas.print();
            break;
        case RankingRow::Kind::Place: {
            const Enreg_Tirage r = records.at(row.record).value();
            inColumn(kPlaceX, kClubX, {platform::vb::Str(row.place) + QStringLiteral(" - "), stored(r.Nom, kNom)},
                     PrintEnd::Adjacent);
            tail(r);
            break;
        }
        case RankingRow::Kind::Note:
            inColumn(kPlaceX, kFrameX + kFrameWidth, {row.label}, PrintEnd::NewLine);
            break;
        case RankingRow::Kind::Selection: {
            const Enreg_Tirage r = records.at(row.record).value();
            canvas.setCurrentX(kFrameX);
            canvas.print(row.label);
            inColumn(kPlaceX, kClubX, {platform::withoutOuterBlanks(r.Nom)}, PrintEnd::Adjacent);
            tail(r);
            break;
        }
        }
    }
    // Puts back the size the canvas had before the block was shrunk to fit.
    canvas.setFontSize(own);
    return {};
}

}  // namespace tableau
