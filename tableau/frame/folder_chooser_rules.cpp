#include "tableau/frame/folder_chooser_rules.h"

namespace tableau {

QString Repertoire_De(const QString& path)
{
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

bool pickClass(const QString& folder, const QString& fileName, PickedClass& picked)
{
    constexpr int kExtension = 4;
    if (fileName.size() <= kExtension)
        return false;
    picked.codeCategorie = fileName.left(fileName.size() - kExtension);
    picked.dossierCategorie = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return true;
}

}  // namespace tableau
