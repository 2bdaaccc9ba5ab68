#include "tableau/teams/team_import.h"

#include "platform/dbf_table.h"
#include "platform/fixed_field.h"
#include "tableau/frame/category_table.h"
#include "tableau/frame/tableau_messages.h"
#include "tableau/teams/team_database.h"

#include <QVariant>

#include <algorithm>
#include <vector>

namespace tableau {

namespace {

// A weight code's rank in the line-up: its number, so that "10" comes
// after "7"; a code that is no number first.
int weightOrder(const QString& code)
{
    bool number = false;
    const int value = code.trimmed().toInt(&number);
    return number ? value : 0;
}

struct Fighter {
    QString nom, sexe, pds, npoids, club;
};

// Equal without regard to the case of ASCII letters, as the database's
// NOCASE compared the club names.
bool sameIgnoringAsciiCase(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x >= u'a' && x <= u'z')
            x = char16_t(x - u'a' + u'A');
        if (y >= u'a' && y <= u'z')
            y = char16_t(y - u'a' + u'A');
        if (x != y)
            return false;
    }
    return true;
}

// The club's rows not marked absent, in the order of their trimmed weight
// codes as numbers, read straight from the category file: the club has a
// dozen rows among thousands, which a copy of the whole file into the
// database would cost far more than the import itself.
platform::Result<std::vector<Fighter>> clubFighters(const QString& path, const QString& club)
{
    platform::Result<platform::DbfTable> opened = platform::DbfTable::open(path, platform::DbfTable::OpenMode::ReadOnly);
    if (!opened)
        return opened.error();
    const platform::DbfTable& file = opened.value();
    const int nom = file.fieldIndex(QStringLiteral("NOM"));
    const int sexe = file.fieldIndex(QStringLiteral("SEXE"));
    const int pds = file.fieldIndex(QStringLiteral("PDS"));
    const int npoids = file.fieldIndex(QStringLiteral("NPOIDS"));
    const int clubField = file.fieldIndex(QStringLiteral("CLUB"));
    const int xtype = file.fieldIndex(QStringLiteral("XTYPE"));
    if (std::min({nom, sexe, pds, npoids, clubField, xtype}) < 0) {
        return platform::makeError(platform::ErrorKind::Malformed,
                                   platform::wording(messages::kTeamImportNotCategoryFile).arg(path));
    }
    // The team name keeps 15 characters of the club's.
    const QString wanted = platform::withoutOuterBlanks(club);
    std::vector<Fighter> fighters;
    platform::Status read = file.forEachRow([&](int, const QStringList& values) {
        const QString rowClub = platform::withoutOuterBlanks(values[clubField]);
        if (values[xtype] == QLatin1String("R"))
            return true;
        if (sameIgnoringAsciiCase(platform::withoutOuterBlanks(rowClub.left(15)), wanted))
            fighters.push_back({values[nom], values[sexe], platform::withoutOuterBlanks(values[pds]), values[npoids],
                                rowClub});
        return true;
    });
    if (!read)
        return read.error();
    std::stable_sort(fighters.begin(), fighters.end(),
                     [](const Fighter& a, const Fighter& b) { return weightOrder(a.pds) < weightOrder(b.pds); });
    return fighters;
}

QString cut(const QString& text, const char* column)
{
    for (const Base_Equipe::Column& c : Base_Equipe::kFighterColumns) {
        if (qstrcmp(c.name, column) == 0)
            return text.left(c.width);
    }
    return text;
}

}  // namespace

platform::Result<TeamImport> Importe_Equipe(platform::Database& db, const QString& categoryFolder,
                                            const QString& table, const QString& club, const QString& opponent)
{
    platform::Result<QString> path = categoryFilePath(categoryFolder, table);
    if (!path)
        return path.error();
    platform::Result<std::vector<Fighter>> found = clubFighters(path.value(), club);
    if (!found)
        return found.error();
    TeamImport counts;
    std::vector<Fighter> fighters;
    for (Fighter& f : found.value()) {
        if (Base_Equipe::isFighterWeight(f.pds))
            fighters.push_back(std::move(f));
    }
    platform::Status stored = db.transaction([&]() -> platform::Status {
        for (const Fighter& f : fighters) {
            platform::Status s = db.exec(
                QStringLiteral("INSERT INTO Combattants1 (PDS, NPoids, Nom, Club, Sexe, EquipeAdverse1) "
                               "VALUES (?, ?, ?, ?, ?, ?)"),
                {cut(f.pds, "PDS"), cut(f.npoids, "NPoids"), cut(f.nom, "Nom"), cut(f.club, "Club"), cut(f.sexe, "Sexe"),
                 platform::withoutOuterBlanks(opponent)});
            if (!s)
                return s;
        }
        return {};
    });
    if (!stored)
        return stored.error();
    counts.imported = int(fighters.size());
    return counts;
}

}  // namespace tableau
