#pragma once
// The rows the team reports print, as read from the team database given as
// a report's data file 0, and what a bout row says: its fields trimmed, its
// winner, its deciding bout, its score in words when a side had no fighter.
//
// Plain functions; one UI thread.

#include "platform/database.h"
#include "platform/print/report_registry.h"
#include "platform/result.h"
#include "tableau/teams/team_reports.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>

#include <array>

namespace tableau::team_bout_rows {

// Every bout row of the team database, in the order written.
inline const QString kBoutSelect = QStringLiteral("SELECT * FROM equipecbt ORDER BY rowid");

// The rows `select` gives, each field under its name in capitals.
platform::Result<QList<platform::ReportRecord>> records(platform::Database& db, const QString& select,
                                                        const QVariantList& params = {});

// The team database of `settings`; the refusal names `report` when none is given.
platform::Result<platform::Database> openData(const platform::ReportSettings& settings, const QString& report);

// The rows `select` gives from the team database of `settings`.
platform::Result<QList<platform::ReportRecord>> readTable(const platform::ReportSettings& settings,
                                                          const QString& report, const QString& select);

// A field of a row, trimmed; `name` in capitals.
QString field(const platform::ReportRecord& r, const char* name);

// A bout row of an encounter's deciding bout: its winner's Vict is "D".
bool decidingBout(const platform::ReportRecord& r);

// The printed score of one side (0 or 1) of a bout row: as stored, or, when
// the other side has no fighter, the present fighter's win by default or
// the bout he did not fight, in words.
QString printedScore(const platform::ReportRecord& r, int side, const TeamReportTexts& texts);

// A weight for which neither team put a fighter on the sheet: no bout was
// fought there, so no row of the printouts stands for it.
bool noBout(const platform::ReportRecord& r);

// A side of a bout row won: its Vict "1", or "D" for the deciding bout.
bool wonBout(const platform::ReportRecord& r, int side);

// Bout rows selected and grouped by encounter, in the order written.
QList<platform::ReportRecord> selectedBouts(const QList<platform::ReportRecord>& rows,
                                            const platform::ReportSettings& settings);

// The bouts each team won in each encounter, by Reference: the rows whose
// Vict1 (team 1) or Vict2 (team 2) marks the bout won. An encounter is won
// on bouts first, so its heading gives them beside the points.
QHash<QString, std::array<int, 2>> boutsWon(const QList<platform::ReportRecord>& rows);

}  // namespace tableau::team_bout_rows
