/*
 * Finds the first character of a text that Windows-1252 cannot hold and builds the refusal that
 * names it under a heading, translated when a lookup is given.
 */
#include "enrolda/frame/storable_text.h"

#include "platform/cp1252.h"

namespace enrolda {

namespace {
constexpr int kTexteCaractere = 923;
}  // namespace

std::optional<QString> whyUnstorable(const TextLookup& texts, const QString& heading, const QString& value)
{
    const std::optional<qsizetype> at = platform::cp1252::firstUnencodable(value);
    if (!at)
        return std::nullopt;
    QString character = value.mid(*at, 1);
    // A surrogate pair is shown whole, so the operator sees the character rather than half of it.
    if (value.at(*at).isHighSurrogate() && *at + 1 < value.size())
        character = value.mid(*at, 2);
    const QString design = QStringLiteral("%1 : le caractère « %2 » ne peut pas être enregistré : les fichiers de la "
                                          "compétition ne connaissent que le jeu de caractères Windows-1252.");
    return (texts ? texts(kTexteCaractere, design) : design).arg(heading, character);
}

}  // namespace enrolda
