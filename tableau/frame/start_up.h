#pragma once
// The decisions of Tableau's start-up that depend only on text: the network
// mode from the command line and whether the access code is asked.
//
// Stateless; safe from any thread.

#include <QString>
#include <QStringList>

namespace tableau {

// The keyword that starts the network mode.
inline constexpr char kMotCleReseau[] = "MIRVATOL";

// The command line as one text: the arguments after the program's name,
// separated by one blank.
QString commandLine(const QStringList& arguments);

// Network mode: the whole command line, trimmed and upper-cased, is the
// keyword; the keyword followed by anything else is not.
bool modeReseau(const QString& commandLine);

// Whether the Password setting asks for the access code: upper-cased, it is
// "YES" or "OUI" ("Y", "1" or "NON" do not).
bool accessCodeAsked(const QString& gMotDePasse);

}  // namespace tableau
