#pragma once
// The two datagrams the scoreboard sends to the mat's other computers, and
// the ports they go to. Both are fixed-width texts without separators or
// terminator, written in Windows-1252:
//
//   state (to the chrono and combat computers):
//     mat 1 | name 1 20 | name 2 20 | code 1 3 | code 2 3 | clock 3 |
//     white score 5 | coloured score 5 | "IRGE" or "IBLC" or nothing |
//     hold-down seconds (decimal, empty outside a hold-down)
//   display (to the TV display computer):
//     category code (its whole length) | mat 1 | short name 1 20 |
//     short name 2 20 | the state from its codes on
//
// A field that does not have its width is padded with blanks or cut, so one
// odd value never shifts the fields after it. Plain functions, no state.

#include "tableau/scoreboard/scoreboard_services.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tableau::scoreboard_messages {

inline constexpr int kMatWidth = 1;
inline constexpr int kNameWidth = 20;
inline constexpr int kCodeWidth = 3;
inline constexpr int kClockWidth = 3;
inline constexpr int kScoreWidth = 5;
// The state without hold-down marker and seconds.
inline constexpr int kStateFixedWidth =
    kMatWidth + 2 * kNameWidth + 2 * kCodeWidth + kClockWidth + 2 * kScoreWidth;
inline constexpr char kMarkerCouleur[] = "IRGE";
inline constexpr char kMarkerBlanc[] = "IBLC";
inline constexpr int kMarkerWidth = 4;

// What the port of each computer adds to the mat number.
struct PortBase {
    int chrono = 3000;
    int combat = 200;
    int affichage = 1000;
};

// The mat field: the first character of the trimmed mat setting, a blank
// when it is empty.
QString matField(const QString& tapis);

// The mat number the ports add to: Val of the trimmed mat setting ("A" is 0).
int matNumber(const QString& tapis);

// A port in 1..65535, none otherwise.
std::optional<quint16> port(int base, const QString& tapis);

// The first name's initial, ". " and the surname, 20 characters.
QString shortName(const QString& name);

// Message_Etat as text (what gMessageEtat keeps).
QString messageEtat(const ScoreboardSnapshot& s);

// Message_Affichage as text.
QString messageAffichage(const ScoreboardSnapshot& s);

// The bytes of a message as they go on the wire.
QByteArray datagram(const QString& message);

// A state datagram read back into its fields (the receiving side of the
// chrono computer; tests read what the board sent with it). None when the
// bytes do not follow the layout.
struct StateFields {
    QString mat, nom1, nom2, code1, code2, horloge, scoreBlanc, scoreCouleur, marker, secondes;
    bool operator==(const StateFields&) const = default;
};
std::optional<StateFields> readMessageEtat(const QByteArray& bytes);

// The state datagram of those fields, as the board builds it.
QByteArray writeMessageEtat(const StateFields& fields);

}  // namespace tableau::scoreboard_messages
