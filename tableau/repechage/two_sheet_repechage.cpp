/*
 * Fills and edits the two-sheet repechage. fillSheet applies the copies that RepechageFill::sheet
 * plans for one sheet inside a DrawEdits pass. Affiche_Rep2 reads the window's 21 boxes back from
 * that pass, and fillBronzeEntries repeats the fill for both sheets but copies only each sheet's
 * bronze entry. A clicked box maps through kBoxRows and deux::kFights to its fight, and rep2Result
 * with Rep2WriteResult turn the result dialog into the stored fight record. Rows are sheet-1 rows:
 * Affiche_Rep2 adds the sheet offset, while rep2Fight and Rep2WriteResult use rows as given.
 */
#include "tableau/repechage/two_sheet_repechage.h"

#include "common/repechage_fill.h"
#include "common/zone_repechage.h"
#include "tableau/repechage/draw_edits.h"

namespace tableau {

namespace {

namespace deux = common::Zone_Repechage::DeuxFeuilles;
using common::Enreg_Tirage;

// Boxes 0 to 9 show the odd entries 129 to 147 and boxes 10 to 18 the fight rows. Box 19 shows 149
// and box 20 shows 148.
constexpr std::array<int, kRep2Boxes> kBoxRows = {129, 131, 133, 135, 137, 139, 141, 143, 145, 147, 130,
                                                  132, 134, 136, 140, 142, 144, 146, 138, 149, 148};
constexpr int kFirstFightBox = 10;
constexpr int kFinalLoserBox = 19;
constexpr int kBronzeWinnerBox = 20;

// Linear search that returns -1 when no box shows the row; rep2Fight passes that value on as
// targetBox.
int boxOfRow(int row)
{
    for (int i = 0; i < kRep2Boxes; ++i) {
        if (kBoxRows[i] == row)
            return i;
    }
    return -1;
}

}  // namespace

int rep2BoxRow(int box)
{
    // There is no bounds check, so box must be in 0 to 20.
    return kBoxRows[box];
}

namespace {

// The fill of sheet 1 or 2 into the pass: every entry, or only the other
// sheet's beaten finalist into its bronze entry.
platform::Status fillSheet(DrawEdits& pass, int sheet, bool bronzeEntryOnly)
{
    // The bronze entry sits at the same row on both sheets, shifted by the sheet's offset.
    const int bronzeEntry = deux::kSheetOffset[sheet - 1] + deux::kOtherFinalLoser;
    auto copies = common::RepechageFill::sheet(pass.reader(), sheet);
    if (!copies.ok())
        return copies.error();
    for (const common::RepechageFill::EntryCopy& c : copies.value()) {
        // With bronzeEntryOnly every other planned copy is skipped, so the sheet's other entries
        // stay as stored.
        if (bronzeEntryOnly && c.target != bronzeEntry)
            continue;
        auto beaten = pass.read(c.source);
        if (!beaten.ok())
            return beaten.error();
        const Enreg_Tirage identity = beaten.value();
        const platform::Status edited = pass.edit(
            c.target, [identity](Enreg_Tirage& entry) { common::RepechageFill::copyInto(entry, identity, false); });
        if (!edited.ok())
            return edited.error();
    }
    return {};
}

}  // namespace

platform::Result<Rep2Fill> Affiche_Rep2(common::DrawFile& file, TableauState& state)
{
    // Any value other than 2 shows sheet 1.
    const int sheet = state.repechage.gFeuilleRep2 == 2 ? 2 : 1;
    const int b = deux::kSheetOffset[sheet - 1];
    DrawEdits pass(file);
    if (platform::Status filled = fillSheet(pass, sheet, false); !filled.ok())
        return filled.error();
    Rep2Fill fill;
    for (int i = 0; i < kRep2Boxes; ++i) {
        // Boxes are read from the pass, so they show the fill even when commit writes nothing.
        auto shown = pass.read(b + kBoxRows[i]);
        if (!shown.ok())
            return shown.error();
        fill.boxes[i] = shown.value().Nom;
    }
    auto written = pass.commit(state.run.gModifAutorisee);
    if (!written.ok())
        return written.error();
    fill.written = written.value();
    return fill;
}

platform::Result<int> fillBronzeEntries(common::DrawFile& file, bool modifAutorisee)
{
    DrawEdits pass(file);
    // Both sheets go into one pass and one commit, and the number of records written is returned.
    for (int sheet = 1; sheet <= deux::kSheets; ++sheet) {
        if (platform::Status filled = fillSheet(pass, sheet, true); !filled.ok())
            return filled.error();
    }
    return pass.commit(modifAutorisee);
}

std::optional<Rep2Fight> rep2Fight(int box)
{
    if (box < 0 || box >= kRep2Boxes || box == kBronzeWinnerBox)
        return std::nullopt;
    const int row = kBoxRows[box];
    for (const common::Zone_Repechage::Fight& fight : deux::kFights) {
        if (row == fight.first || row == fight.second) {
            // The opponent is the other side of the fight the row belongs to, and the first
            // matching fight in kFights is taken.
            const int opponent = row == fight.first ? fight.second : fight.first;
            return Rep2Fight{row, opponent, fight.winner, boxOfRow(fight.winner)};
        }
    }
    return std::nullopt;
}

Enreg_Tirage rep2Result(const Enreg_Tirage& stored, ResultDialogButton button, const ResultDialogValues& values)
{
    // Annuler returns the stored record untouched, without the encode round trip.
    if (button == ResultDialogButton::Annuler)
        return stored;
    Enreg_Tirage record = stored;
    // Effacer runs the same assignments with empty strings, so only identity, grade and result
    // fields are blanked.
    const bool keep = button == ResultDialogButton::Validation;
    record.Nom = keep ? values.nom : QString();
    record.Club = keep ? values.club : QString();
    record.Ligue = keep ? values.ligue : QString();
    record.Code = keep ? values.code : QString();
    record.Grade = keep ? values.grade : QString();
    record.Score1 = keep ? values.score1 : QString();
    record.Score2 = keep ? values.score2 : QString();
    record.Texte = keep ? values.texte.toLower() : QString();
    // The round trip fits each field to the record's widths.
    return Enreg_Tirage::decode(record.encode());
}

platform::Result<Rep2Written> Rep2WriteResult(common::DrawFile& file, int target, ResultDialogButton button,
                                              const ResultDialogValues& values, bool modifAutorisee,
                                              const LaterFights* correction, FightAsRead* opened)
{
    auto current = file.read(target);
    if (!current.ok())
        return current.error();
    // Nothing is written here. The box shows the stored name on Annuler, and otherwise the name
    // the result would hold, with refused left at Written.
    if (button == ResultDialogButton::Annuler || !modifAutorisee)
        return Rep2Written{button == ResultDialogButton::Annuler ? current.value().record.Nom
                                                                 : rep2Result(current.value().record, button, values).Nom};
    const Enreg_Tirage record = rep2Result(current.value().record, button, values);
    // The target keeps its own links.
    const auto result = [&record](const Enreg_Tirage& now) {
        Enreg_Tirage r = record;
        // Links are taken from the record as it is read at write time.
        r.Liens = now.Liens;
        return r;
    };
    FightAsRead none;
    FightAsRead& asRead = opened != nullptr ? *opened : none;
    auto written = correction != nullptr && correction->node == target
                       ? writeCorrection(file, *correction, result, &asRead)
                       : writeOverAsRead(file, asRead, {{target, [&result](const Enreg_Tirage& now) {
                                                             const Enreg_Tirage r = result(now);
                                                             // Equal bytes give nullopt, so an identical result
                                                             // writes nothing.
                                                             return r.encode() == now.encode()
                                                                        ? std::nullopt
                                                                        : std::optional<Enreg_Tirage>(r);
                                                         }}});
    if (!written.ok())
        return written.error();
    // refused carries the writer's verdict, but the name is the result's even when the write was
    // refused.
    return Rep2Written{record.Nom, written.value()};
}

}  // namespace tableau
