/*
 * Turns the program's arguments into one command line, and reads the network-mode keyword and the
 * access-code setting from plain text.
 */
#include "tableau/frame/start_up.h"

namespace tableau {

QString commandLine(const QStringList& arguments)
{
    // mid(1) drops the program's name, so no arguments give an empty line.
    return arguments.mid(1).join(QLatin1Char(' '));
}

bool modeReseau(const QString& commandLine)
{
    return commandLine.trimmed().toUpper() == QLatin1String(kMotCleReseau);
}

bool accessCodeAsked(const QString& gMotDePasse)
{
    const QString upper = gMotDePasse.toUpper();
    return upper == QLatin1String("YES") || upper == QLatin1String("OUI");
}

}  // namespace tableau
