#pragma once
// The places of one class of a competition folder as Enrolda's and Imprevo's
// results give them ("1 NAME", results_places.h), each program on the
// settings it ships: Enrolda without the play-off system, Imprevo on the
// store of a fresh install; or both on the play-off system (`playOff`), as
// their settings read it once set. Header-only test support; one UI thread.

#include "enrolda/results/age_group_results.h"
#include "imprevo/frame/imprevo_settings.h"
#include "imprevo/results/competition_results.h"
#include "platform/manual_clock.h"
#include "tests/imprevo/imprevo_fixture.h"
#include "tests/suite/results_places.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace class_podium {

// Enrolda's results of the age group `ageLetter`, run on `day`: the places
// of class `code`.
inline QStringList enroldaPlaces(const QString& folder, const QString& systemFolder, const QString& ageLetter,
                                 const QString& code, const QDate& day, bool playOff = false)
{
    const platform::ManualClock at(QDateTime(day, QTime(18, 0)));
    const auto outcome =
        enrolda::AgeGroupResults::run({folder, systemFolder, ageLetter, enrolda::AgeGroupResults::IR, playOff}, at);
    EXPECT_TRUE(outcome.problems.isEmpty()) << outcome.problems.value(0).message.toStdString();
    return results_places::placesOf(outcome.passes, code);
}

// Imprevo's results of a day order naming class `code`, run on `day`.
inline QStringList imprevoPlaces(const QString& folder, const QString& systemFolder, const QString& code,
                                 const QDate& day, bool playOff = false)
{
    imprevo::CompetitionResults::Input input;
    input.jours[0] = code;
    input.masters = playOff || imprevo::Charge_Parametres(imprevo_test::RecordingStore{}).masters;
    input.workingFolder = folder;
    input.systemFolder = systemFolder;
    const auto outcome = imprevo::CompetitionResults::load(input, day);
    EXPECT_TRUE(outcome.problems.isEmpty()) << outcome.problems.value(0).message.toStdString();
    return results_places::placesOf(outcome.passes, code);
}

}  // namespace class_podium
