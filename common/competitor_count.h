#pragma once
// The competitor count that record 193 of a draw file holds in its Code field,
// as every reader of a draw file takes it: 0 to 128, the most two sheets hold.
// Plain function (UI thread, for the message wording).

#include "platform/result.h"

#include <QString>

namespace common {

// The count `code` holds; an error naming `drawFile` when it holds none of 0
// to Arbre_Tableau::kMaxCompetitors (" 9E9" reads nine thousand million).
platform::Result<int> competitorCount(const QString& drawFile, const QString& code);

}  // namespace common
