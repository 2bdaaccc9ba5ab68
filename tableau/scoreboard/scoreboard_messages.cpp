/*
 * Builds the state and display texts from a board snapshot, turns them into bytes, and reads a
 * state datagram back into its fields. Every field passes through fixed(), which pads or cuts it
 * to its width, so stateText and readMessageEtat agree on where each field begins. The display
 * message reuses the state text, cut after the mat and the two names. Each port is the mat
 * setting's value added to a base, and it is refused outside 1..65535.
 */
#include "tableau/scoreboard/scoreboard_messages.h"

#include "platform/cp1252.h"
#include "platform/vb_conversions.h"

#include <cmath>

namespace tableau::scoreboard_messages {

namespace {

// With truncate set, the result is always exactly width characters: "Dupont" at width 3 gives
// "Dup", and "Li" at width 3 gives "Li ".
QString fixed(const QString& text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '), true);
}

// Coloured is checked first, so if both flags were ever set only "IRGE" would go out.
QString marker(const ScoreboardSnapshot& s)
{
    // Starting a hold-down for one side clears the other's flag: at most one.
    if (s.osaekomiCouleur)
        return QString::fromLatin1(kMarkerCouleur);
    if (s.osaekomiBlanc)
        return QString::fromLatin1(kMarkerBlanc);
    return {};
}

StateFields stateFields(const ScoreboardSnapshot& s)
{
    return {matField(s.tapis), s.nom1, s.nom2, s.code1, s.code2, s.horloge, s.scoreBlanc, s.scoreCouleur,
            marker(s), s.secondesOsaekomi};
}

// The padded part always totals kStateFixedWidth, which is 1 + 40 + 6 + 3 + 10 = 60 characters.
// The marker and the seconds are appended unpadded, so the text's length varies after that point.
QString stateText(const StateFields& f)
{
    return fixed(f.mat, kMatWidth) + fixed(f.nom1, kNameWidth) + fixed(f.nom2, kNameWidth)
         + fixed(f.code1, kCodeWidth) + fixed(f.code2, kCodeWidth) + fixed(f.horloge, kClockWidth)
         + fixed(f.scoreBlanc, kScoreWidth) + fixed(f.scoreCouleur, kScoreWidth) + f.marker + f.secondes;
}

// An empty text passes, so a state with no hold-down seconds is accepted.
bool allDigits(QStringView text)
{
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

}  // namespace

QString matField(const QString& tapis)
{
    const QString t = tapis.trimmed();
    // "  12 " gives "1". A blank setting gives " ", so the one-character field keeps its width.
    return t.isEmpty() ? QStringLiteral(" ") : t.left(kMatWidth);
}

int matNumber(const QString& tapis)
{
    // Anything beyond a port's range gives no port anyway.
    constexpr int kBeyondAnyPort = 1000000;
    // When the conversion gives no value, 1000000 is used instead. Added to any of PortBase's
    // default bases, that exceeds 65535, so port() then gives none.
    return platform::vb::ValInRange(tapis.trimmed(), -kBeyondAnyPort, kBeyondAnyPort, platform::vb::Fraction::Rounded)
        .value_or(kBeyondAnyPort);
}

std::optional<quint16> port(int base, const QString& tapis)
{
    // The sum is done in long long so that a large base plus the mat number cannot overflow int.
    // For example, base 200 and mat "70000" give 70200, which is refused.
    const long long p = static_cast<long long>(base) + matNumber(tapis);
    if (p < 1 || p > 65535)
        return std::nullopt;
    return static_cast<quint16>(p);
}

QString shortName(const QString& name)
{
    const QString n = fixed(name, kNameWidth);
    // The name is padded first, so a name shorter than 20 characters always has a blank after its
    // last word.
    const qsizetype p = n.indexOf(QLatin1Char(' ')) + 1;  // 1-based, 0 when none
    // For "DUPONT Jean", the first blank is at index 6, so p is 7. The result is "J" + ". " +
    // "DUPONT ", padded to 20 characters.
    return fixed(n.mid(p, 1) + QStringLiteral(". ") + n.left(p), kNameWidth);
}

QString messageEtat(const ScoreboardSnapshot& s)
{
    return stateText(stateFields(s));
}

QString messageAffichage(const ScoreboardSnapshot& s)
{
    // The display takes the state from its codes on.
    return s.codeCategorie + matField(s.tapis) + shortName(s.nom1) + shortName(s.nom2)
         + messageEtat(s).mid(kMatWidth + 2 * kNameWidth);
}

QByteArray datagram(const QString& message)
{
    return platform::cp1252::encode(message);
}

std::optional<StateFields> readMessageEtat(const QByteArray& bytes)
{
    // Anything shorter than the 60 fixed characters is refused before decoding.
    if (bytes.size() < kStateFixedWidth)
        return std::nullopt;
    const QString text = platform::cp1252::decode(bytes);
    StateFields f;
    qsizetype at = 0;
    // Each call returns the next width characters and advances at, so the fields are read in the
    // order stateText wrote them.
    const auto take = [&](int width) {
        const QString part = text.mid(at, width);
        at += width;
        return part;
    };
    f.mat = take(kMatWidth);
    f.nom1 = take(kNameWidth);
    f.nom2 = take(kNameWidth);
    f.code1 = take(kCodeWidth);
    f.code2 = take(kCodeWidth);
    f.horloge = take(kClockWidth);
    f.scoreBlanc = take(kScoreWidth);
    f.scoreCouleur = take(kScoreWidth);
    const QString head = text.mid(at, kMarkerWidth);
    // The marker is taken only when the next four characters match one of the two markers.
    // Whatever remains must be the seconds, digits or nothing; anything else rejects the whole
    // datagram.
    if (head == QLatin1String(kMarkerCouleur) || head == QLatin1String(kMarkerBlanc))
        f.marker = take(kMarkerWidth);
    f.secondes = text.mid(at);
    if (!allDigits(f.secondes))
        return std::nullopt;
    return f;
}

QByteArray writeMessageEtat(const StateFields& f)
{
    // Uses the same stateText as messageEtat, so the fields are padded and cut in the same way.
    return datagram(stateText(f));
}

}  // namespace tableau::scoreboard_messages
