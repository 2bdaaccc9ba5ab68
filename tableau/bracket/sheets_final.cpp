/*
 * Fills the three blocks of the final window and turns a click into a fight's records and a
 * written result. loadSheetsFinal takes a table of nine record numbers chosen by sheet count and
 * reads each box's name. For one sheet it then marks the blocks as the system requires: absent in
 * the play-off, or decided places from PlaceFinder. blockOf maps a box to a BlockClick.
 * recordBlockResult passes that click to writeOverAsRead, whose callback builds the new result
 * record with blockResultAfter.
 */
#include "tableau/bracket/sheets_final.h"

#include "common/arbre_tableau.h"
#include "common/place_finder.h"
#include "tableau/frame/tableau_messages.h"

namespace tableau {

namespace {

namespace tf = common::tirage_format;
using common::DrawFile;
using common::Enreg_Tirage;

// Each block takes three entries, in the order first, second, result. A 0 marks a box that is
// never read.
constexpr std::array<int, kBoitesBarrage> kOneSheet{160, 192, tf::kSelection1Record, 0, 0, 0, 32, 96, 64};
constexpr std::array<int, kBoitesBarrage> kTwoSheets{138, 149, 148, 160, 171, 170, 64, 364, tf::kFinalRecord};
constexpr int kFinalLink = 5;  // index of link 6

QString full(const QString& nom)
{
    // With truncation on, the name is cut or padded to exactly kNom's width.
    return nom.leftJustified(tf::kNom.width, QLatin1Char(' '), true);
}

// The competitors of the places `place` ('3' or '5') into the boxes of block b.
void placesInto(SheetsFinal& boxes, int b, const common::PlaceFinder::Places& places, char place)
{
    // Only boxes 3b and 3b+1 are filled. Further competitors with the same place are skipped, and
    // the result box 3b+2 is left untouched.
    int box = 3 * b;
    for (const common::PlaceFinder::Placed& placed : places.placed) {
        if (placed.place != place || box > 3 * b + 1)
            continue;
        boxes.records[std::size_t(box)] = placed.record;
        boxes.names[std::size_t(box)] = full(placed.competitor.Nom);
        ++box;
    }
}

}  // namespace

platform::Result<SheetsFinal> loadSheetsFinal(const DrawFile& file, int nbCombattants, bool playOff)
{
    SheetsFinal boxes;
    const bool oneSheet = common::Arbre_Tableau::sheetCount(nbCombattants) == 1;
    boxes.records = oneSheet ? kOneSheet : kTwoSheets;
    for (int k = 0; k < kBoitesBarrage; ++k) {
        if (boxes.records[std::size_t(k)] == 0)
            continue;
        auto got = file.read(boxes.records[std::size_t(k)]);
        // The first failed read aborts the whole load with its error.
        if (!got)
            return got.error();
        boxes.names[std::size_t(k)] = full(got.value().record.Nom);
    }
    if (!oneSheet) {
        boxes.captions = {BlockCaption::BronzeSheet1, BlockCaption::BronzeSheet2, BlockCaption::Final};
        return boxes;
    }
    if (playOff) {
        // One third, from the play-off; no fifth place in this system.
        boxes.kinds[1] = BlockKind::Absent;
        return boxes;
    }
    // Two thirds and two fifths, decided by the bronze fights, as the
    // results give them.
    const common::PlaceFinder::RecordSource source = [&file](int n) -> platform::Result<Enreg_Tirage> {
        auto got = file.read(n);
        if (!got)
            return got.error();
        return got.value().record;
    };
    auto places = common::PlaceFinder::read(source, nbCombattants, false);
    if (!places)
        return places.error();
    // Boxes 0..5, result boxes included, are cleared first, so a place not yet given stays at
    // record 0 with an empty name.
    for (int k = 0; k < 2 * 3; ++k) {
        boxes.records[std::size_t(k)] = 0;
        boxes.names[std::size_t(k)].clear();
    }
    boxes.kinds[0] = BlockKind::Decided;
    boxes.kinds[1] = BlockKind::Decided;
    boxes.captions[0] = BlockCaption::ThirdPlaces;
    boxes.captions[1] = BlockCaption::FifthPlaces;
    placesInto(boxes, 0, places.value(), '3');
    placesInto(boxes, 1, places.value(), '5');
    return boxes;
}

std::optional<BlockClick> blockOf(const SheetsFinal& boxes, int k)
{
    // The click is refused for an out-of-range box, a result box (k % 3 == 2) and any box of a
    // block that is not a Fight. For example, with k = 4, first is 3, the opponent is box 3 and
    // the result is box 5.
    if (k < 0 || k >= kBoitesBarrage || k % 3 == 2 || boxes.kinds[std::size_t(k / 3)] != BlockKind::Fight)
        return std::nullopt;
    const int first = k - k % 3;
    BlockClick click;
    click.competitor = boxes.records[std::size_t(k)];
    click.opponent = boxes.records[std::size_t(k % 3 == 0 ? first + 1 : first)];
    click.result = boxes.records[std::size_t(first + 2)];
    click.resultBox = first + 2;
    // Only the third block, boxes 6..8, is the final.
    click.final = first == 6;
    return click;
}

Enreg_Tirage blockResultAfter(const Enreg_Tirage& stored, const Enreg_Tirage& competitor, const BlockClick& click,
                              const DialogOutcome& outcome)
{
    // The outcome is applied to the stored record first. Then the competitor's carried links
    // overwrite the first carried.size() links.
    Enreg_Tirage r = withOutcome(stored, outcome);
    const auto carried = carriedLinksOf(competitor);
    for (std::size_t k = 0; k < carried.size(); ++k)
        r.Liens[k] = carried[k];
    if (click.final)
        r.Liens[kFinalLink] = static_cast<qint16>(click.opponent);
    return r;
}

platform::Result<std::optional<Enreg_Tirage>> recordBlockResult(DrawFile& file, const BlockClick& click,
                                                                const Enreg_Tirage& competitor,
                                                                const DialogOutcome& outcome, FightAsRead* opened)
{
    Enreg_Tirage written;
    // Without `opened`, an empty FightAsRead is passed in its place.
    FightAsRead none;
    auto done = writeOverAsRead(file, opened != nullptr ? *opened : none,
                                {{click.result, [&](const Enreg_Tirage& stored) {
                                      written = blockResultAfter(stored, competitor, click, outcome);
                                      return std::optional<Enreg_Tirage>(written);
                                  }}});
    if (!done)
        return platform::makeError(done.error().kind,
                                   platform::wording(messages::kRecordProblem).arg(click.result).arg(done.error().message));
    // Any outcome other than Written returns an empty optional rather than an error.
    if (done.value() != CorrectionWrite::Written)
        return std::optional<Enreg_Tirage>();
    return std::optional<Enreg_Tirage>(written);
}

}  // namespace tableau
