/*
 * Builds and prints the ranking box of a bracket sheet. rows() reads the sheet's records at fixed
 * record numbers, chosen by draw size and repechage table kind. It turns them into a list of rows,
 * each a place with its record, a selection line, or a blank. print() draws a box placed by draw
 * size and writes each row's name, club, league and code at fixed columns. A record read error
 * stops either method and is returned. When the record at 64 holds no name, nothing is built or
 * printed.
 */
#include "tableau/logic/ranking_block.h"

#include "platform/vb_conversions.h"

namespace tableau {

namespace {

using common::Enreg_Tirage;
using platform::Result;

// The width at which names are stored, compared and printed.
constexpr int kNom = 20;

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

// The records of one column of the block's table: up to 64 with the simple
// tables, up to 64 with the double tables, over 64.
struct Column {
    // The Else members are the records read instead when the first record holds the name it is
    // compared against (see pick in rows()).
    int first, second, secondElse;
    int master;
    int third1, third2;
    int fifth1, fifth1Else, fifth2, fifth2Else;
    int seventh1, seventh1Else, seventh2, seventh2Else;
};

constexpr Column kSimple{64, 32, 96, 199, 144, 176, 136, 152, 168, 184, 136, 152, 168, 184};
constexpr Column kDouble{64, 32, 96, 199, 160, 192, 144, 159, 176, 190, 136, 152, 168, 184};
constexpr Column kOver64{200, 64, 364, 148, 148, 170, 138, 149, 160, 171, 136, 146, 158, 168};

// A name made only of blanks counts as unnamed.
bool named(const Enreg_Tirage& r)
{
    return !r.Nom.trimmed().isEmpty();
}

// Collects ranking rows in order. With spacing, which rows() turns on only for draws of 32 or
// fewer, space() adds a blank row.
class RowBuilder {
public:
    RowBuilder(const SheetRecords& records, bool spacing) : records_(records), spacing_(spacing) {}

    Result<Enreg_Tirage> read(int n) const { return records_.at(n); }
    void place(int place, int record) { rows_.append({RankingRow::Kind::Place, place, record, {}}); }
    void empty() { rows_.append(RankingRow{}); }
    void space()
    {
        if (spacing_)
            empty();
    }
    QList<RankingRow>& rows() { return rows_; }

private:
    const SheetRecords& records_;
    bool spacing_;
    QList<RankingRow> rows_;
};

}  // namespace

Result<QList<RankingRow>> RankingBlock::rows(const SheetRecords& records, int count,
                                             const BracketPrintSettings& settings)
{
    const Result<Enreg_Tirage> winner = records.at(64);
    if (!winner)
        return winner.error();
    // A name starting with a blank or a control character also counts as no result, giving an
    // empty list.
    if (winner.value().Nom.isEmpty() || winner.value().Nom.at(0) <= QChar(u' '))
        return QList<RankingRow>{};

    // Draws over 64 use kOver64 whatever the table kind.
    const Column& c = count > 64 ? kOver64 : settings.tables == RepechageTables::Simple ? kSimple : kDouble;
    RowBuilder b(records, count <= 32);

    // Reads `record`, or `replacement` when its name equals `name`; the
    // stored name first read is kept in `firstName` when asked.
    const auto pick = [&](int record, int replacement, const QString& name,
                          QString* firstName) -> Result<std::pair<int, Enreg_Tirage>> {
        // For the second place with kSimple, the winner's name from record 64 is compared with
        // record 32. When they match, record 96 is read and placed instead.
        Result<Enreg_Tirage> r = b.read(record);
        if (!r)
            return r.error();
        const QString nom = stored(r.value().Nom, kNom);
        if (firstName)
            *firstName = nom;
        if (nom != name)
            return std::pair{record, r.value()};
        Result<Enreg_Tirage> other = b.read(replacement);
        if (!other)
            return other.error();
        return std::pair{replacement, other.value()};
    };

    const Result<Enreg_Tirage> first = b.read(c.first);
    if (!first)
        return first.error();
    const QString nom1 = stored(first.value().Nom, kNom);
    // The first place is always written, named or not.
    b.place(1, c.first);
    b.space();

    const auto second = pick(c.second, c.secondElse, nom1, nullptr);
    if (!second)
        return second.error();
    b.place(2, second.value().first);
    b.space();

    // Without repechage shown only 3 passes run, so fifth and seventh places are skipped.
    const int passes = settings.afficheRepechage ? 5 : 3;
    // A master result places a single third from c.master and nothing below it.
    if (settings.master) {
        const Result<Enreg_Tirage> third = b.read(c.master);
        if (!third)
            return third.error();
        if (named(third.value()))
            b.place(3, c.master);
    } else {
        QString thirdNames[2];
        const int thirds[2] = {c.third1, c.third2};
        for (int i = 0; i < 2; ++i) {
            const Result<Enreg_Tirage> third = b.read(thirds[i]);
            if (!third)
                return third.error();
            // The third names become the comparison names for the fifth picks of the same index.
            thirdNames[i] = stored(third.value().Nom, kNom);
            if (named(third.value()))
                b.place(3, thirds[i]);
            b.space();
        }
        QString fifthNames[2];
        if (passes >= 4) {
            const int fifths[2][2] = {{c.fifth1, c.fifth1Else}, {c.fifth2, c.fifth2Else}};
            // When the first place's stored name starts with three blanks, a named fifth gets a
            // blank row in place of its place line.
            const bool firstNamed = nom1.left(3) != QStringLiteral("   ");
            for (int i = 0; i < 2; ++i) {
                // fifthNames receives the stored name of the record first read, which then feeds
                // the seventh pick of the same index.
                const auto fifth = pick(fifths[i][0], fifths[i][1], thirdNames[i], &fifthNames[i]);
                if (!fifth)
                    return fifth.error();
                if (named(fifth.value().second)) {
                    if (firstNamed)
                        b.place(5, fifth.value().first);
                    else
                        b.empty();
                }
                b.space();
            }
        }
        // Requires passes equal to 5, which means repechage is shown, so the fifths and their
        // names were read above.
        if (passes == 5 && settings.doubleRep) {
            const int sevenths[2][2] = {{c.seventh1, c.seventh1Else}, {c.seventh2, c.seventh2Else}};
            for (int i = 0; i < 2; ++i) {
                const auto seventh = pick(sevenths[i][0], sevenths[i][1], fifthNames[i], nullptr);
                if (!seventh)
                    return seventh.error();
                if (named(seventh.value().second))
                    b.place(7, seventh.value().first);
                b.space();
            }
        }
    }
    // Three blank rows always separate the places from the selection lines.
    for (int i = 0; i < 3; ++i)
        b.empty();

    // Selection lines appear only when repechage is shown with doubleRep, and only for named
    // records.
    if (settings.afficheRepechage && settings.doubleRep) {
        const std::pair<int, const char*> selections[2] = {{common::tirage_format::kSelection1Record, "Sel.3ème: "},
                                                            {common::tirage_format::kSelection2Record, "Sel. 5ème: "}};
        for (const auto& [record, label] : selections) {
            const Result<Enreg_Tirage> r = b.read(record);
            if (!r)
                return r.error();
            if (named(r.value()))
                b.rows().append({RankingRow::Kind::Selection, 0, record, QString::fromUtf8(label)});
        }
    }
    return b.rows();
}

platform::Status RankingBlock::print(platform::PageCanvas& canvas, const SheetRecords& records, int count,
                                     const BracketPrintSettings& settings)
{
    const Result<QList<RankingRow>> list = rows(records, count, settings);
    if (!list)
        return list.error();
    // An empty list means no result, so nothing is drawn and success is returned.
    if (list.value().isEmpty())
        return {};

    using platform::PrintEnd;
    const Frame frame = frameFor(count, settings.afficheRepechage);
    canvas.setCurrentX(kFrameX);
    canvas.setCurrentY(frame.top);
    canvas.lineRelative(QPointF(kFrameX, frame.top), QPointF(kFrameWidth, frame.height), platform::LineShape::Box);
    canvas.setCurrentY(frame.firstLine);

    // Club, league and code are cut to 15, 10 and 3 characters. The code is the only print that
    // ends the line.
    const auto tail = [&canvas](const Enreg_Tirage& r) {
        canvas.setCurrentX(kClubX);
        canvas.print(stored(r.Club, 15), PrintEnd::Adjacent);
        canvas.setCurrentX(kLigueX);
        canvas.print(stored(r.Ligue, 10), PrintEnd::Adjacent);
        canvas.setCurrentX(kCodeX);
        canvas.print(stored(r.Code, 3));
    };
    for (const RankingRow& row : list.value()) {
        switch (row.kind) {
        case RankingRow::Kind::Empty:
            canvas.print();
            break;
        case RankingRow::Kind::Place: {
            // Reads the record again; rows() emits only record numbers it has already read without
            // error.
            const Enreg_Tirage r = records.at(row.record).value();
            canvas.setCurrentX(kPlaceX);
            canvas.print(platform::vb::Str(row.place) + QStringLiteral(" - "), PrintEnd::Adjacent);
            canvas.print(stored(r.Nom, kNom), PrintEnd::Adjacent);
            tail(r);
            break;
        }
        case RankingRow::Kind::Selection: {
            const Enreg_Tirage r = records.at(row.record).value();
            canvas.setCurrentX(kFrameX);
            canvas.print(row.label);
            canvas.setCurrentX(kPlaceX);
            // The label prints on its own line at the frame edge. The name follows on the next
            // line, trimmed but not cut to kNom.
            canvas.print(r.Nom.trimmed(), PrintEnd::Adjacent);
            tail(r);
            break;
        }
        }
    }
    return {};
}

}  // namespace tableau
