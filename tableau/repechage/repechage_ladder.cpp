/*
 * Fills one half of the repechage ladder inside a DrawEdits pass. RepechageFill::half plans which
 * winner records get links to the opponents they beat and which records are copied into which
 * entries. AFREP applies that plan through setLinks and Mise_Jour_Repechage, then collects the box
 * captions. Edits stay in the pass until commit, which writes only with gModifAutorisee, so the
 * captions read from the pass show the ladder as it would be even when nothing is written. Each
 * Mise_Jour_Repechage call overwrites the RepechageState copy buffers, so after AFREP they hold
 * the last entry copied.
 */
#include "tableau/repechage/repechage_ladder.h"

#include "common/repechage_fill.h"

#include <span>

namespace tableau {

namespace {

namespace zone = common::Zone_Repechage;
using common::Enreg_Tirage;
using common::RepechageFill;

// Sets all five links of record n in one edit, each value narrowed to the record's qint16 link
// field.
platform::Status setLinks(DrawEdits& pass, int n, const std::array<int, 5>& links)
{
    return pass.edit(n, [links](Enreg_Tirage& record) {
        for (std::size_t k = 0; k < links.size(); ++k)
            record.Liens[k] = static_cast<qint16>(links[k]);
    });
}

}  // namespace

platform::Status RECHERCHE_BATTU(DrawEdits& pass, int n, bool simpleRep)
{
    // The search goes as deep as deepestLevel allows, and that depth depends on whether the tables
    // are simple or double.
    auto opponents = RepechageFill::beatenOpponents(pass.reader(), n, zone::deepestLevel(simpleRep));
    if (!opponents.ok())
        return opponents.error();
    return setLinks(pass, n, opponents.value());
}

platform::Result<QString> Mise_Jour_Repechage(DrawEdits& pass, int source, int target, RepechageState& state)
{
    Enreg_Tirage identity;
    // When source < 1, identity stays a default record, so the target is blanked and the copy
    // buffers are emptied.
    if (source >= 1) {
        auto got = pass.read(source);
        if (!got.ok())
            return got.error();
        identity = got.value();
    }
    // The buffers are set before the edit, so they hold this identity even when the edit fails.
    state.gCopieNom = identity.Nom;
    state.gCopieClub = identity.Club;
    state.gCopieCode = identity.Code;
    state.gCopieLigue = identity.Ligue;
    const platform::Status edited = pass.edit(
        target, [identity](Enreg_Tirage& record) { RepechageFill::copyInto(record, identity, true); });
    if (!edited.ok())
        return edited.error();
    return identity.Nom;
}

platform::Result<LadderFill> AFREP(common::DrawFile& file, int rep, TableauState& state)
{
    LadderFill fill;
    // These three state values are set before the tables check, so they change even when the
    // ladder stays empty.
    state.fight.gTourTableau = 0;
    state.repechage.gBaseRep = zone::halfBase(rep);
    state.repechage.gCopieAutorisee = true;
    fill.tables = zone::tablesInForce(state.settings.gDoubleRep, state.settings.gSimpleRep);
    if (fill.tables == zone::Tables::None)
        return fill;

    const bool isDouble = fill.tables == zone::Tables::Double;
    // Each entry's record is relative to the half, which is why halfBase(rep) is added when the
    // caption is read below.
    const std::span<const zone::Entry> fights = isDouble ? std::span<const zone::Entry>(zone::kDoubleFights)
                                                         : std::span<const zone::Entry>(zone::kSimpleFights);

    DrawEdits pass(file);
    auto plan = RepechageFill::half(pass.reader(), rep, fill.tables, state.settings.gSimpleRep);
    if (!plan.ok())
        return plan.error();
    // Each copy writes the copied name into the caption of its box.
    const auto copy = [&](const RepechageFill::EntryCopy& c) -> platform::Status {
        auto name = Mise_Jour_Repechage(pass, c.source, c.target, state.repechage);
        if (!name.ok())
            return name.error();
        fill.boxes[std::size_t(c.box)] = name.value();
        return {};
    };
    for (const RepechageFill::Searched& winner : plan.value().searched) {
        if (platform::Status linked = setLinks(pass, winner.record, winner.links); !linked.ok())
            return linked.error();
        for (const RepechageFill::EntryCopy& c : winner.copies) {
            if (platform::Status copied = copy(c); !copied.ok())
                return copied.error();
        }
        // Only for a winner marked first are the fight captions read from the pass and the bronze
        // copy made.
        if (!winner.first)
            continue;
        for (const zone::Entry& fight : fights) {
            auto shown = pass.read(fight.record + zone::halfBase(rep));
            if (!shown.ok())
                return shown.error();
            fill.boxes[fight.box] = shown.value().Nom;
        }
        if (plan.value().bronze) {
            if (platform::Status copied = copy(*plan.value().bronze); !copied.ok())
                return copied.error();
        }
    }
    // Records are written only with gModifAutorisee; written counts the records written, and
    // fileReads counts the records read from the file during the pass.
    auto written = pass.commit(state.run.gModifAutorisee);
    if (!written.ok())
        return written.error();
    fill.written = written.value();
    fill.fileReads = pass.fileReads();
    return fill;
}

}  // namespace tableau
