/*
 * Builds the settings that each team report prints with and registers the four reports. Settings
 * carry the data file, the title, and either a record filter or formula values. The class name
 * lives in formula 2, which namingClass writes and className reads, so it stays apart from the
 * places report's formulas 0 and 1.
 */
#include "tableau/teams/team_reports.h"

#include "tableau/teams/encounter_reports.h"
#include "tableau/teams/recap_report.h"
#include "tableau/teams/team_places_report.h"

#include <memory>

namespace tableau {

namespace {

// The formula that carries the class's name, after the places report's.
constexpr int kFormulaClass = 2;

}  // namespace

void TeamReports::addReports(platform::ReportRegistry& registry, const TeamReportTexts& texts)
{
    registry.add(std::make_unique<EncounterReport>(texts));
    registry.add(std::make_unique<EncounterTableReport>(texts));
    registry.add(std::make_unique<RecapReport>(texts));
    registry.add(std::make_unique<TeamPlacesReport>(texts));
}

platform::ReportSettings TeamReports::placesSettings(const QString& file, bool pools, bool playOff,
                                                     const QString& title)
{
    platform::ReportSettings settings;
    settings.dataFiles = {file};
    // Flags are stored as the strings "1" or "0"; the places report treats only an exact kYes as
    // set.
    settings.formulas[TeamPlacesReport::kFormulaPools] = pools ? TeamPlacesReport::kYes : QStringLiteral("0");
    settings.formulas[TeamPlacesReport::kFormulaPlayOff] = playOff ? TeamPlacesReport::kYes : QStringLiteral("0");
    settings.title = title;
    return settings;
}

QString TeamReports::title(const QString& mainCaption, const QString& poidsCategorie)
{
    // The whole title, however long: the page fits it to its width.
    const QString weight = poidsCategorie + QLatin1Char(' ');
    // Example: caption "MSE EQU 9" with weight "MSE" tests against "MSE " and gives "EQU 9". An
    // empty weight skips the strip, so no leading blank is removed.
    if (!poidsCategorie.isEmpty() && mainCaption.startsWith(weight))
        return mainCaption.mid(weight.size()).trimmed();
    return mainCaption.trimmed();
}

platform::ReportSettings TeamReports::encounterSettings(const QString& database, const QString& key,
                                                        const QString& title)
{
    platform::ReportSettings settings;
    settings.dataFiles = {database};
    // The key is captured by value, so the filter outlives the caller's string; the match is
    // exact, with no trimming.
    settings.recordSelection = [key](const platform::ReportRecord& r) {
        return r.value(QStringLiteral("REFERENCE")) == key;
    };
    settings.title = title;
    return settings;
}

platform::ReportSettings TeamReports::wholeSettings(const QString& database, const QString& title)
{
    platform::ReportSettings settings;
    settings.dataFiles = {database};
    settings.title = title;
    return settings;
}

platform::ReportSettings TeamReports::namingClass(platform::ReportSettings settings, const QString& className)
{
    settings.formulas[kFormulaClass] = className;
    return settings;
}

QString TeamReports::className(const platform::ReportSettings& settings)
{
    // An unset formula gives an empty string, which startPage turns into no class line.
    return settings.formulas.value(kFormulaClass);
}

}  // namespace tableau
