/*
 * Turns team database rows into records keyed by upper-cased field names with string values, and
 * reads their bout meaning. The other helpers and the team reports look fields up through field,
 * so they rely on records having upper-cased the names. openData opens the first data file of the
 * settings. The rest read equipecbt fields: winner marks, deciding bouts, empty weights and scores
 * in words.
 */
#include "tableau/teams/team_bout_rows.h"

#include "tableau/frame/tableau_messages.h"
#include "tableau/teams/encounter_save.h"
#include "tableau/teams/encounter_sheet.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace tableau::team_bout_rows {

platform::Result<QList<platform::ReportRecord>> records(platform::Database& db, const QString& select,
                                                        const QVariantList& params)
{
    QList<platform::ReportRecord> records;
    auto q = db.query(select, params);
    if (!q)
        return q.error();
    while (q.value().next()) {
        platform::ReportRecord record;
        const QSqlRecord fields = q.value().record();
        for (int i = 0; i < fields.count(); ++i)
            record.insert(fields.fieldName(i).toUpper(), q.value().value(i).toString());
        records.append(record);
    }
    return records;
}

platform::Result<platform::Database> openData(const platform::ReportSettings& settings, const QString& report)
{
    // A report run with no data file fails as Invalid with the report's name, before any file is
    // opened.
    if (settings.dataFiles.isEmpty())
        return platform::makeError(platform::ErrorKind::Invalid, platform::wording(messages::kNoTeamDatabase).arg(report));
    return platform::Database::open(settings.dataFiles.first(), platform::Database::Mode::OpenExisting);
}

platform::Result<QList<platform::ReportRecord>> readTable(const platform::ReportSettings& settings,
                                                          const QString& report, const QString& select)
{
    auto db = openData(settings, report);
    if (!db)
        return db.error();
    return records(db.value(), select);
}

QString field(const platform::ReportRecord& r, const char* name)
{
    return r.value(QLatin1String(name)).trimmed();
}

bool decidingBout(const platform::ReportRecord& r)
{
    return field(r, "VICT1") == kDecidingBoutWon || field(r, "VICT2") == kDecidingBoutWon;
}

QString printedScore(const platform::ReportRecord& r, int side, const TeamReportTexts& texts)
{
    const char* nom[] = {"NOM1", "NOM2"};
    const char* score[] = {"SCORE1", "SCORE2"};
    const QString own = field(r, score[side]);
    // The stored score is returned unless this side has a fighter and the other has none. For
    // example, NOM1 "X" with NOM2 empty turns side 0's "1000" into the by-default text and "0000"
    // into not fought.
    if (field(r, nom[side]).isEmpty() || !field(r, nom[1 - side]).isEmpty())
        return own;
    return scoreValue(own) > 0 ? texts.byDefault : texts.notFought;
}

bool noBout(const platform::ReportRecord& r)
{
    return field(r, "NOM1").isEmpty() && field(r, "NOM2").isEmpty();
}

bool wonBout(const platform::ReportRecord& r, int side)
{
    const QString vict = field(r, side == 0 ? "VICT1" : "VICT2");
    // A deciding bout won counts as won here, unlike in boutsWon.
    return vict == QLatin1String("1") || vict == kDecidingBoutWon;
}

QList<platform::ReportRecord> selectedBouts(const QList<platform::ReportRecord>& rows,
                                            const platform::ReportSettings& settings)
{
    platform::ReportSettings grouped = settings;
    // The selection is grouped by REFERENCE, whatever group field the caller's settings name.
    grouped.groupField = QStringLiteral("REFERENCE");
    return platform::Report::select(rows, grouped);
}

QHash<QString, std::array<int, 2>> boutsWon(const QList<platform::ReportRecord>& rows)
{
    QHash<QString, std::array<int, 2>> won;
    for (const platform::ReportRecord& r : rows) {
        // A reference seen for the first time starts at zero for both teams. Only "1" is counted,
        // so deciding-bout "D" marks add no bout won.
        std::array<int, 2>& teams = won[r.value(QStringLiteral("REFERENCE"))];
        teams[0] += field(r, "VICT1") == QLatin1String("1") ? 1 : 0;
        teams[1] += field(r, "VICT2") == QLatin1String("1") ? 1 : 0;
    }
    return won;
}

}  // namespace tableau::team_bout_rows
