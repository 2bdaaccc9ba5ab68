#pragma once
// Export_Licences: the text export of licence holders that the licence base
// is filled from. Windows-1252 lines ending in CR LF; the first line is the
// heading, every further line one licence holder. Every field, heading
// included, is written as a double quote, the text, a double quote and a
// semicolon; texts hold no semicolon and know no escaping; text after the
// last semicolon of a line is ignored.
//
// The import knows fourteen headings, which must stand in this order (other
// columns may stand between them and are dropped). Column 0 is never
// interpreted but always kept, so the fields kept from a line land in
// positions: 0 the first column, 1 "Code Identifiant", ... 14 "DAN N°7".
//
// Plain functions without state; safe from any thread.

#include "platform/result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace enrolda::Export_Licences {

// Columns 0 to 200 are read; a line with more is outside the format.
inline constexpr int kColonnes = 201;

inline constexpr int kNombreEntetes = 14;
inline constexpr std::array<const char*, kNombreEntetes> kEntetes = {
    "Code Identifiant", "Nom",      "Prénom",   "Sexe",     "Date de naissance",
    "Code Club",        "Désignation du Club", "DAN N°1", "DAN N°2", "DAN N°3",
    "DAN N°4",          "DAN N°5",  "DAN N°6",  "DAN N°7",
};

// Positions of the fields kept from a data line.
enum Position : int {
    PremiereColonne,
    CodeIdentifiant,
    Nom,
    Prenom,
    Sexe,
    DateNaissance,
    CodeClub,
    DesignationClub,
    Dan1,
    Dan7 = Dan1 + 6,
};
// Positions a data line must reach.
inline constexpr int kPositionsLues = Dan7 + 1;

// The fields of `line` (without its line end), in column order; nothing when
// a field before the last semicolon is not enclosed in double quotes.
std::optional<QStringList> champs(const QString& line);

// The line of `fields`, each enclosed in double quotes and followed by a
// semicolon, without line end. Nothing when a field holds a semicolon or a
// line feed, which the format cannot carry.
std::optional<QString> ligne(const QStringList& fields);

// The columns kept, in order (column 0 first), from the heading's fields.
// Malformed, naming `file`, when the fourteen headings do not all stand, once
// each and in order, in columns 1 to 200.
platform::Result<QList<int>> colonnesLues(const QStringList& heading, const QString& file);

// The positions of a data line: the fields of the kept columns, in order.
// Nothing when the line reaches fewer than kPositionsLues positions or has
// more than kColonnes columns.
std::optional<QStringList> positions(const QStringList& fields, const QList<int>& colonnes);

}  // namespace enrolda::Export_Licences
