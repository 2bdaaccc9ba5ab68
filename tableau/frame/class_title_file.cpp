/*
 * Finds the title file of a class. It first tries the fixed stem its age letter maps to, then
 * scans the folder for title files named by the class's sex and age letter. The scan returns at
 * once a match that has a category file of the same stem beside it; otherwise it returns the first
 * match seen, or nothing.
 */
#include "tableau/frame/class_title_file.h"

#include "common/fichier_categorie.h"
#include "common/fichier_titre.h"
#include "platform/folder_lookup.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace tableau {

namespace {

// Title-file suffix by age letter.
struct TitleSuffix {
    char age;
    const char* suffix;
};
// S and B both give "en", so MS3 maps to MSen and MB2 to MBen; a letter outside this list yields
// no stem.
constexpr TitleSuffix kTitleSuffixes[] = {
    {'S', "en"}, {'J', "un"}, {'E', "sp"}, {'M', "in"}, {'C', "ad"},
    {'B', "en"}, {'N', "I"},  {'K', "I"},  {'V', "E"},  {'P', "ou"},
};

// A category's name: the sex letter, then its age code of one to three
// letters or digits, the first of them the age letter.
bool namesCategoryOf(const QString& stem, const QString& sexAndAge)
{
    // The stem holds the sex letter and an age code of at most kLongueurCodeAge characters; fewer
    // than two cannot hold both.
    if (stem.size() < 2 || stem.size() > 1 + common::Fichier_Categorie::kLongueurCodeAge)
        return false;
    if (QString::compare(stem.left(2), sexAndAge, Qt::CaseInsensitive) != 0)
        return false;
    return std::all_of(stem.cbegin(), stem.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

}  // namespace

QString titleFileStem(const QString& codeCategorie)
{
    if (codeCategorie.size() < 2)
        return {};
    const QChar age = codeCategorie.at(1).toUpper();
    for (const TitleSuffix& s : kTitleSuffixes) {
        if (age == QLatin1Char(s.age))
            return codeCategorie.left(2) + QLatin1String(s.suffix);
    }
    return {};
}

QString classTitleFile(const QString& dossier, const QString& codeCategorie)
{
    const QString folder = dossier.isEmpty() ? QDir::currentPath() : dossier;
    // A stem whose file is absent falls through to the scan, the same as an age letter without a
    // stem.
    if (const QString stem = titleFileStem(codeCategorie); !stem.isEmpty()) {
        const QString path = common::cheminFichierTitre(folder, stem);
        if (QFileInfo(path).isFile())
            return path;
    }
    if (codeCategorie.size() < 2)
        return {};
    const QString sexAndAge = codeCategorie.left(2);
    QString withoutCategory;
    const QString extension = QLatin1String(common::titre_format::kExtension);
    for (const QString& name : platform::listMatching(folder, sexAndAge + QLatin1Char('*') + extension)) {
        const QString stem = QFileInfo(name).completeBaseName();
        if (!namesCategoryOf(stem, sexAndAge))
            continue;
        if (platform::findInFolder(folder, stem + QLatin1String(common::Fichier_Categorie::kExtension)))
            return QDir(folder).filePath(name);
        // Only the first match without a category file is kept, as the answer once the loop ends.
        if (withoutCategory.isEmpty())
            withoutCategory = QDir(folder).filePath(name);
    }
    return withoutCategory;
}

}  // namespace tableau
