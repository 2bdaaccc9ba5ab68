#pragma once
// The places a program's results give a class, as the suite's tests compare
// them across the programs: "1 NAME" per place, a class named without
// places as its reason in brackets, "no class" when the results do not name
// it.

#include "common/results_pass.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace results_places {

// A class without places, as a program's results name it.
inline QString skipped(const common::SkippedClass& s)
{
    return QStringLiteral("(%1)").arg(common::SkipReasons{}.of(s));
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
            return podium;
        }
        for (const common::SkippedClass& s : pass.skipped) {
            if (s.code == code)
                return {skipped(s)};
        }
    }
    return {QStringLiteral("no class")};
}

}  // namespace results_places
