#pragma once
// The two layouts of the grade-points recap on a page canvas: the lines of
// the recap window (one per winner, the 54-character key and the total) and
// the printed recap (every counted fight tour by tour, then the totals).
//
// Plain functions; the canvas belongs to the caller. One UI thread.

#include "platform/print/page_canvas.h"
#include "platform/result.h"
#include "tableau/reports/grade_points.h"

#include <QList>
#include <QString>

namespace tableau::grade_points {

// The words before the weight label, until the language's are looked up.
inline const QString kWeightWords = QStringLiteral("Catégorie de Poids ");

// What heads both layouts: the main window's caption and the weight label.
struct RecapHeading {
    QString caption;
    QString weight;
    QString weightWords = kWeightWords;  // on the screen
};

// The words of the printed recap in the chosen language; the French design
// texts until the language's are looked up.
struct RecapWords {
    QString weightWords = kWeightWords;
    QString tour = QStringLiteral("TOUR N° ");
    QString repechage = QStringLiteral("Repéchage");
    QString repechageTour = QStringLiteral("        Tour N° ");
    QString recapitulatif = QStringLiteral("Récapitulatif des points ");
    QString marque = QStringLiteral(" marque ");
    QString ptsSur = QStringLiteral(" pts sur ");
};

// The recap as the window shows it, from the canvas's current position, so
// that a second recap goes below the first. Every line is bold, as the
// window's own font.
void drawScreenRecap(platform::PageCanvas& canvas, const RecapHeading& heading, const QList<PointsTotal>& totals);

// The printed recap from the top of a new document, pages added as the lines
// need, then the document ended. Errors: the canvas's first failure.
platform::Status printRecap(platform::PageCanvas& canvas, const RecapHeading& heading,
                            const QList<CountedFight>& fights, const RecapWords& words = {});

}  // namespace tableau::grade_points
