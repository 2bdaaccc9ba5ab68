#include "common/results_pass.h"

#include <QFileInfo>

namespace common {

QString placeLine(const PlaceFinder::Placed& placed)
{
    const Enreg_Tirage& r = placed.competitor;
    return QLatin1Char(placed.place) + QStringLiteral(" - ")
           + r.Code.leftJustified(tirage_format::kCode.width, QLatin1Char(' '), true) + QLatin1Char(' ')
           + r.Nom.leftJustified(tirage_format::kNom.width, QLatin1Char(' '), true);
}

PassReading readResultsPass(ResultsPass::Heading heading, const QList<DrawCategory>& classes, bool masters)
{
    PassReading reading;
    reading.pass.heading = heading;
    for (const DrawCategory& drawn : classes) {
        if (drawn.drawPath.isEmpty())
            continue;
        auto places = PlaceFinder::readFile(drawn.drawPath, masters);
        if (!places.ok()) {
            reading.problems.append(places.error());
            continue;
        }
        if (places.value()) {
            reading.pass.categories.append({drawn.code, drawn.label, std::move(*places.value())});
            continue;
        }
        using Why = SkippedClass::Why;
        const Why why = QFileInfo::exists(drawn.drawPath) ? Why::EmptyDraw
                        : drawn.poolDatabase             ? Why::Pools
                                                         : Why::NoDraw;
        reading.pass.skipped.append({drawn.code, drawn.label, why, reading.pass.categories.size()});
    }
    return reading;
}

}  // namespace common
