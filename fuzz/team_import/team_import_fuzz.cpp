// The import of two clubs' fighters into a new team encounter, from any
// category file, as the encounter's set-up runs it. The first byte chooses
// the two teams (bits 0 and 1) and the sex of the class (bit 2); the rest is
// the category file of that sex (MSEN.dbf, FSEN.dbf).
//
// A file that cannot be read, or lacks a field the import copies, is refused
// naming it and nothing is imported. Otherwise each team holds, in the order
// of their weight codes as numbers, exactly the rows of its club (compared
// without outer blanks or the case of ASCII letters, as far as the 15
// characters a team name keeps) not marked absent whose weight code is below
// "8" as text, each value cut to its column, the opponent in slot 1; and a
// second set-up of the same encounter leaves the fighters of the class's sex
// as they were (rows of the other sex, which a men's file should not hold,
// are not the class's and are imported again).

#include "fuzz/fuzz_support.h"
#include "platform/database.h"
#include "platform/dbf_table.h"
#include "platform/fixed_field.h"
#include "tableau/teams/team_database.h"
#include "tableau/teams/team_encounter.h"

#include <QDir>

#include <algorithm>
#include <optional>

namespace {

struct Teams {
    const char* first;
    const char* second;
};
const Teams kTeams[] = {
    {"D'ANNECY", "DOJO"},
    {"judo club", "PARIS JUDO"},
    {"JUDO CLUB DE LA", "Dojo Œuvre"},
    {"  ESTALSACE ", "D'ANNECY"},
};

QString cut(const QString& text, const char* column)
{
    for (const tableau::Base_Equipe::Column& c : tableau::Base_Equipe::kFighterColumns) {
        if (qstrcmp(c.name, column) == 0)
            return text.left(c.width);
    }
    return text;
}

bool sameAscii(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        const auto upper = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c; };
        if (upper(x) != upper(y))
            return false;
    }
    return true;
}

int weightOrder(const QString& pds)
{
    bool number = false;
    const int value = pds.trimmed().toInt(&number);
    return number ? value : 0;
}

// A club's fighters come from the weight classes 1 to 7, by number; its
// team rows (classes 8 and above) are not fighters.
bool fighterClass(const QString& pds)
{
    if (pds.isEmpty() || pds.size() > 9)
        return false;
    int number = 0;
    for (const QChar c : pds) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        number = number * 10 + (c.unicode() - '0');
    }
    return number >= 1 && number <= 7;
}

// The rows the import of `club` must store, each PDS, NPoids, Nom, Club,
// Sexe and the opponent; none when the file is no readable category file.
std::optional<QList<QStringList>> expectedRows(const QString& path, const QString& club, const QString& opponent)
{
    auto table = platform::DbfTable::open(path, platform::DbfTable::OpenMode::ReadOnly);
    if (!table)
        return std::nullopt;
    QList<int> fields;
    for (const char* name : {"PDS", "NPOIDS", "NOM", "CLUB", "SEXE", "XTYPE"})
        fields << table.value().fieldIndex(QLatin1String(name));
    if (*std::min_element(fields.begin(), fields.end()) < 0)
        return std::nullopt;
    QList<QStringList> rows;
    const platform::Status read = table.value().forEachRow([&](int, const QStringList& values) {
        const QString rowClub = platform::withoutOuterBlanks(values[fields[3]]);
        const QString pds = platform::withoutOuterBlanks(values[fields[0]]);
        if (values[fields[5]] != QLatin1String("R") && fighterClass(pds)
            && sameAscii(platform::withoutOuterBlanks(rowClub.left(15)), club))
            rows.append({cut(pds, "PDS"), cut(values[fields[1]], "NPoids"), cut(values[fields[2]], "Nom"),
                         cut(rowClub, "Club"), cut(values[fields[4]], "Sexe"), opponent});
        return true;
    });
    if (!read)
        return std::nullopt;
    std::stable_sort(rows.begin(), rows.end(),
                     [](const QStringList& a, const QStringList& b) { return weightOrder(a[0]) < weightOrder(b[0]); });
    return rows;
}

// Every fighter row, in the order stored.
QList<QStringList> storedRows(platform::Database& db)
{
    auto q = db.query(QStringLiteral("SELECT PDS, NPoids, Nom, Club, Sexe, EquipeAdverse1 FROM Combattants1 ORDER BY rowid"));
    FUZZ_CHECK_MSG(q.ok(), q.error().message);
    QList<QStringList> rows;
    while (q.value().next()) {
        QStringList row;
        for (int i = 0; i < 6; ++i)
            row << q.value().value(i).toString();
        rows << row;
    }
    return rows;
}

bool namesFile(const platform::Error& error, const QString& path)
{
    return error.message.contains(QDir::toNativeSeparators(path))
           || error.message.contains(QDir(path).dirName(), Qt::CaseInsensitive);
}

// The set-up of a new encounter: each team's import, checked. None when the
// file was refused.
std::optional<QList<QStringList>> firstSetUp(const tableau::EncounterClass& classe, const Teams& teams,
                                             const QString& path)
{
    const QStringList names = {QString::fromUtf8(teams.first).trimmed(), QString::fromUtf8(teams.second).trimmed()};
    auto opened = tableau::TeamEncounter::open(classe, QString::fromUtf8(teams.first), QString::fromUtf8(teams.second));
    FUZZ_CHECK_MSG(opened.ok(), opened.error().message);
    tableau::TeamEncounter& encounter = opened.value();
    QList<QStringList> wanted;
    for (int side = 0; side < 2; ++side) {
        const std::optional<QList<QStringList>> expected = expectedRows(path, names[side], names[1 - side]);
        const auto prepared = encounter.prepareTeam(side, true);
        if (!expected) {
            FUZZ_CHECK(!prepared.ok());
            FUZZ_CHECK_MSG(namesFile(prepared.error(), path), prepared.error().message);
            FUZZ_CHECK(storedRows(encounter.database()).isEmpty());
            return std::nullopt;
        }
        FUZZ_CHECK_MSG(prepared.ok(), prepared.error().message);
        FUZZ_CHECK(prepared.value().imported == expected->size());
        FUZZ_CHECK(encounter.slot(side) == 1);
        wanted += *expected;
        const QList<QStringList> stored = storedRows(encounter.database());
        FUZZ_CHECK_MSG(stored == wanted, stored.value(0).join(u'|') + QStringLiteral(" / ") + wanted.value(0).join(u'|'));
    }
    return wanted;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz_support::ensureApplication();
    const Teams& teams = kTeams[data[0] & 3];
    const QString sexe = (data[0] & 4) != 0 ? QStringLiteral("F") : QStringLiteral("M");
    const QString folder = fuzz_support::freshFolder();
    const QString path = fuzz_support::writeInput(folder, sexe + QStringLiteral("SEN.dbf"), data + 1, size - 1);

    const tableau::EncounterClass classe{sexe + QStringLiteral("S8"), folder, true, true, false};
    const std::optional<QList<QStringList>> wanted = firstSetUp(classe, teams, path);
    if (!wanted)
        return 0;

    // A second set-up finds each team's fighters of the class's sex and
    // imports none again.
    QList<QStringList> ofSex;
    for (const QStringList& row : *wanted) {
        if (row[4] == sexe)
            ofSex << row;
    }
    auto again = tableau::TeamEncounter::open(classe, QString::fromUtf8(teams.first), QString::fromUtf8(teams.second));
    FUZZ_CHECK_MSG(again.ok(), again.error().message);
    for (int side = 0; side < 2; ++side) {
        const auto prepared = again.value().prepareTeam(side, true);
        FUZZ_CHECK_MSG(prepared.ok(), prepared.error().message);
        FUZZ_CHECK(again.value().slot(side) == 1);
    }
    QList<QStringList> ofSexAfter;
    for (const QStringList& row : storedRows(again.value().database())) {
        if (row[4] == sexe)
            ofSexAfter << row;
    }
    FUZZ_CHECK(ofSexAfter == ofSex);
    return 0;
}
