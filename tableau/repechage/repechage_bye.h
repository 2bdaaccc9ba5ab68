#pragma once
// A repechage competitor alone in its fight: nobody stands on the other side
// of the ladder and nobody can come there any more. Its advance is recorded
// as the bracket's byes are: the competitor's record copied into the fight
// record with empty scores and technique, its links into the main bracket
// dropped (as every copy into the ladder drops them) and the link of this
// fight naming the empty side; no board or dialog opens on nobody.
//
// Nobody can come any more as common::RepechageByes::settledEmpty says.
//
// Ladders of brackets up to 64 (common/zone_repechage.h); the caller brings
// the ladder up to date first. Plain functions; one UI thread.

#include "common/draw_file.h"
#include "common/zone_repechage.h"
#include "platform/result.h"

#include <QString>

#include <optional>

namespace tableau {

// Whether nobody stands in ladder record `record` or can come there any more,
// for the tables in force.
platform::Result<bool> settledEmpty(common::DrawFile& file, int record, common::Zone_Repechage::Tables tables);

// The fight into recCible of the competitor in recSource: when the competitor
// is named and the other side is settled empty, writes the bye (only with
// `mayWrite`) and gives the competitor's name; nothing when the fight has an
// opponent, may still get one, or the clicked box is blank.
platform::Result<std::optional<QString>> advanceRepechageBye(common::DrawFile& file, int recSource, int recCible,
                                                             common::Zone_Repechage::Tables tables, bool mayWrite);

}  // namespace tableau
