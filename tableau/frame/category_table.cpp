/*
 * Maps a category code to its registration table and team size, and takes the weight code from the
 * code's trailing digits. It also finds and loads the category .dbf file. categoryTableOf looks
 * only at the first two letters, upper-cased. Attache_DBF resolves the path through
 * categoryFilePath, then copies the file into a temporary table, and returns that path so the
 * caller can write changes back.
 */
#include "tableau/frame/category_table.h"

#include "platform/dbf_temp_table.h"
#include "platform/folder_lookup.h"
#include "tableau/frame/tableau_messages.h"

#include <QDir>

#include <array>

namespace tableau {

namespace {

struct Prefix {
    const char* prefix;
    const char* table;
    int tailleEquipe;  // team size plus one; 0: the seniors', by their team-division setting
};

// A team size is the number of bouts plus one.
constexpr int kBySetting = 0;
constexpr int kFourBouts = 5;
constexpr int kFiveBouts = 6;
constexpr int kSevenBouts = 8;

constexpr std::array<Prefix, 12> kPrefixes = {{
    {"MS", "MSEN", kBySetting},
    {"FS", "FSEN", kBySetting},
    {"MJ", "MJUN", kFourBouts},
    {"MC", "MCAD", kFiveBouts},
    {"MM", "MMIN", kFiveBouts},
    {"FM", "FMIN", kFiveBouts},
    {"FJ", "FJUN", kFiveBouts},
    {"FC", "FCAD", kFiveBouts},
    {"MB", "MBEN", kFiveBouts},
    {"FB", "FBEN", kFiveBouts},
    {"MP", "MPOU", kFiveBouts},
    {"FP", "FPOU", kFiveBouts},
}};

}  // namespace

std::optional<CategoryTable> categoryTableOf(const QString& codeCategorie, bool eqDivision7, bool eqDivisionF7)
{
    const QString prefix = codeCategorie.left(2).toUpper();
    for (const Prefix& p : kPrefixes) {
        if (prefix != QLatin1String(p.prefix))
            continue;
        int taille = p.tailleEquipe;
        // "Equipe Masculine 7 Cbt" and "Equipe Féminine 7 Cbt" choose
        // between seven and five bouts for the seniors of their sex only;
        // the other age groups keep their own number whatever the boxes.
        if (taille == kBySetting) {
            // The prefix's first letter picks the setting: MS reads eqDivision7, FS reads
            // eqDivisionF7. For example, FS2 with eqDivisionF7 false gets taille 6.
            const bool sevenBouts = prefix.startsWith(QLatin1Char('M')) ? eqDivision7 : eqDivisionF7;
            taille = sevenBouts ? kSevenBouts : kFiveBouts;
        }
        return CategoryTable{QString::fromLatin1(p.table), taille};
    }
    return std::nullopt;
}

QString weightCodeOf(const QString& codeCategorie)
{
    int start = int(codeCategorie.size());
    // Walks back over ASCII digits only, so any other digit ends the scan. MS12 stops before S
    // with start 2, giving "12"; a code ending in a letter leaves start at size and gives an empty
    // result.
    while (start > 0 && codeCategorie.at(start - 1).isDigit() && codeCategorie.at(start - 1).unicode() < 128)
        --start;
    return codeCategorie.mid(start);
}

platform::Result<QString> categoryFilePath(const QString& folder, const QString& table)
{
    const QString dir = folder.isEmpty() ? QDir::currentPath() : folder;
    const QString fileName = table + QStringLiteral(".dbf");
    // The name is matched without regard to case, and the name found is the one joined to dir.
    const std::optional<QString> found = platform::findInFolder(dir, fileName);
    if (!found) {
        return platform::makeError(platform::ErrorKind::NotFound,
                                   platform::wording(messages::kNoCategoryFile).arg(QDir::toNativeSeparators(dir), fileName));
    }
    return QDir(dir).filePath(*found);
}

platform::Result<QString> Attache_DBF(platform::Database& db, const QString& folder, const QString& table,
                                      const std::optional<platform::DbfRowFilter>& only)
{
    platform::Result<QString> path = categoryFilePath(folder, table);
    if (!path)
        return path;
    // A load failure returns the loader's error instead of the path, so no write-back target comes
    // from a file that was not copied.
    if (platform::Status loaded = platform::loadDbfIntoTempTable(db, path.value(), table, only); !loaded)
        return loaded.error();
    return path;
}

}  // namespace tableau
