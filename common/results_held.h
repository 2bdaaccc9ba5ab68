#pragma once
// What the result files of the month and resultat.mdb hold after a run of
// the results, as Enrolda's and Imprevo's results windows say it: every run
// rebuilds them whole from the classes it read, so a run over fewer classes
// (another age group, a day order left short) leaves them holding only
// those. The operator reads here which classes the files sent on now hold.
//
// Plain functions; one UI thread.

#include "common/class_headings.h"
#include "common/results_pass.h"

#include <QDate>
#include <QList>
#include <QString>

namespace common {

struct ResultsHeld {
    // The files a run of `today` writes: "R32025.txt, F32025.txt, I32025.txt,
    // resultat.mdb".
    static QString files(QDate today);

    // The classes that give places in `passes`, in their order, as one line:
    // each under its heading, the sex and age group said once for classes of
    // it that follow one another ("Cadets masculins -60 kg, -66 kg, Cadettes
    // féminines -48 kg"); empty when none does.
    static QString classes(const QList<ResultsPass>& passes, const ClassHeadings& headings);

    // `holding` with %1 the files and %2 the classes; `nothing` with %1 the
    // files when no class gives places.
    static QString notice(const QList<ResultsPass>& passes, const ClassHeadings& headings, QDate today,
                          const QString& holding, const QString& nothing);
};

}  // namespace common
