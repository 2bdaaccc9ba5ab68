#pragma once
// The places a program's results give a class, as the suite's tests compare
// them across the programs: "1 NAME" per place, then what the results say
// under them in brackets (a class not fought to its end, the members whose
// places are not decided yet, what is left to do at the mat), a class named
// without places as its reason in brackets (and what is left to do at the
// mat), "no class" when the results do not name it; and Enrolda's
// and Imprevo's results of one class.

#include "common/results_pass.h"
#include "enrolda/results/age_group_results.h"
#include "imprevo/frame/imprevo_settings.h"
#include "imprevo/results/competition_results.h"
#include "platform/manual_clock.h"
#include "tests/imprevo/imprevo_fixture.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QStringList>

namespace results_places {

// A class without places, as a program's results name it.
inline QString skipped(const common::SkippedClass& s)
{
    return QStringLiteral("(%1)").arg(common::SkipReasons{}.of(s));
}

// What the results say is left to do at the mat: the repechage competitors
// to move on alone, by name ("" when none).
inline QString atTheMat(const QStringList& names)
{
    QStringList shown;
    for (const QString& name : names)
        shown << name.trimmed();
    return QStringLiteral("(%1 %2)").arg(common::SkipReasons{}.waiting, shown.join(QStringLiteral(", ")));
}

// The places of class `code` in a program's passes.
inline QStringList placesOf(const QList<common::ResultsPass>& passes, const QString& code)
{
    for (const common::ResultsPass& pass : passes) {
        for (const common::ResultsCategory& category : pass.categories) {
            if (category.code != code)
                continue;
            QStringList podium;
            for (const common::PlaceFinder::Placed& p : category.places.placed)
                podium << QStringLiteral("%1 %2").arg(QLatin1Char(p.place)).arg(p.competitor.Nom.trimmed());
            const common::SkipReasons said;
            if (category.places.unfinished)
                podium << QStringLiteral("(%1)").arg(said.unfinished);
            if (!category.undecided.isEmpty())
                podium << QStringLiteral("(%1 %2)").arg(said.undecided, category.undecided.join(QStringLiteral(", ")));
            if (!category.places.waiting.isEmpty())
                podium << atTheMat(category.places.waiting);
            return podium;
        }
        for (const common::SkippedClass& s : pass.skipped) {
            if (s.code != code)
                continue;
            return s.waiting.isEmpty() ? QStringList{skipped(s)} : QStringList{skipped(s), atTheMat(s.waiting)};
        }
    }
    return {QStringLiteral("no class")};
}

// The places of class `code` (as MS3) in Enrolda's results of its age group
// (`age`, as "S"), without the play-off system, the results' ranking by
// inter-region; the competition in `folder`, the weight table in `system`.
inline QStringList enroldaPlaces(const QString& folder, const QString& system, const QString& age, const QString& code)
{
    const platform::ManualClock at(QDateTime(QDate(2025, 6, 15), QTime(18, 0)));
    const auto outcome = enrolda::AgeGroupResults::run({folder, system, age, enrolda::AgeGroupResults::IR, false}, at);
    EXPECT_TRUE(outcome.problems.isEmpty()) << outcome.problems.value(0).message.toStdString();
    return placesOf(outcome.passes, code);
}

// The places of class `code` in Imprevo's results of a day order naming it,
// on the settings of a fresh install.
inline QStringList imprevoPlaces(const QString& folder, const QString& system, const QString& code)
{
    imprevo::CompetitionResults::Input input;
    input.jours[0] = code;
    input.masters = imprevo::Charge_Parametres(imprevo_test::RecordingStore{}).masters;
    input.workingFolder = folder;
    input.systemFolder = system;
    const auto outcome = imprevo::CompetitionResults::load(input, QDate(2025, 6, 15));
    EXPECT_TRUE(outcome.problems.isEmpty()) << outcome.problems.value(0).message.toStdString();
    return placesOf(outcome.passes, code);
}

}  // namespace results_places
