/*
 * Text rules behind the directory chooser: the folder part of a path, the list pattern for the
 * active system, which file names can be classes, and the code and folder a picked file sets.
 * classFiles lists through platform::listMatching and then filters each name with canBeClass.
 */
#include "tableau/frame/folder_chooser_rules.h"

#include "platform/folder_lookup.h"

#include <QRegularExpression>

namespace tableau {

QString Repertoire_De(const QString& path)
{
    // A path holding both separators splits only on '/': "C:\A/b.mdb" gives "C:\A".
    const QChar separator = path.contains(QLatin1Char('/')) ? QLatin1Char('/') : QLatin1Char('\\');
    const qsizetype last = path.lastIndexOf(separator);
    if (last < 0)
        return QStringLiteral(".");
    return path.left(last).trimmed();
}

QString chooserPattern(bool systemeTableau, bool systematique)
{
    if (!systemeTableau)
        return QStringLiteral("*.mdb");
    return systematique ? QStringLiteral("*.tix") : QStringLiteral("*.tiv");
}

bool canBeClass(const QString& fileName)
{
    // Two characters without a dot, one or more digits, one dot, then an extension without dots.
    // "MS12.tiv" matches; "MS1EQ.mdb" does not, because letters follow the digits.
    static const QRegularExpression kClassName(QStringLiteral("^[^.]{2}[0-9]+\\.[^.]+$"));
    return kClassName.match(fileName).hasMatch();
}

QStringList classFiles(const QString& folder, const QString& pattern)
{
    QStringList files = platform::listMatching(folder, pattern);
    files.removeIf([](const QString& name) { return !canBeClass(name); });
    return files;
}

bool pickClass(const QString& folder, const QString& fileName, PickedClass& picked)
{
    constexpr int kExtension = 4;
    // The last four characters are taken as the dot and a three-letter extension: "MS1.mdb" gives
    // the code "MS1".
    if (fileName.size() <= kExtension)
        return false;
    picked.codeCategorie = fileName.left(fileName.size() - kExtension);
    picked.dossierCategorie = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return true;
}

}  // namespace tableau
