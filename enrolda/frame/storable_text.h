#pragma once
// Whether a typed text can be stored in a field of the competition files,
// which hold Windows-1252 only: the entry grid, the parameters window's
// tables and the titles a draw writes into its file refuse what they cannot
// keep, each in the same words (text 923 of the entry window's form).
//
// Plain functions; any thread.

#include <QString>

#include <functional>
#include <optional>

namespace enrolda {

// The lookup of a window's texts: number and French default give the text in
// the operator's language.
using TextLookup = std::function<QString(int number, const QString& design)>;

// Why `value` cannot be stored in a field of the competition files, as the
// window tells it under `heading`: a character outside Windows-1252; nothing
// when it can. `texts` looks up the entry window's texts (form "SAISIE");
// without one, the French default.
std::optional<QString> whyUnstorable(const TextLookup& texts, const QString& heading, const QString& value);

}  // namespace enrolda
