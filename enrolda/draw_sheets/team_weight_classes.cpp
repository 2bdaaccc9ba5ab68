#include "enrolda/draw_sheets/team_weight_classes.h"

#include "enrolda/draw_sheets/draw_sheet_header.h"

#include <QTime>

#include <algorithm>

#include <cmath>

namespace enrolda {

namespace {

struct ClassTable {
    const char* key;
    int division;  // 0: the key alone selects the table
    QStringList classes;
};

const QList<ClassTable>& tables()
{
    static const QList<ClassTable> all = {
        {"MS", 1, {"-60 kg", "-66 kg", "-73 kg", "-81 kg", "-90 kg", "-100 kg", "+100 kg"}},
        {"MS", 2, {"-66 kg", "-73 kg", "-81 kg", "-90 kg", "+90 kg"}},
        {"FS", 5, {"-52 kg", "-57 kg", "-63 kg", "-70 kg", "+70 kg"}},
        {"FS", 7, {"-48 kg", "-52 kg", "-57 kg", "-63 kg", "-70 kg", "-78 kg", "+ 78 kg"}},
        {"MJ", 0, {"-66 kg", "-73 kg", "-81 kg", "+81 kg"}},
        {"MC", 0, {"-55 kg", "-60 kg", "-66 kg", "-73 kg", "+73 kg"}},
    };
    return all;
}

constexpr int kMinimumClasses = 3;

// The empty diagram of two pairs joined into a final line, from the heading's top.
constexpr double kDiagramLeft = 50;
constexpr double kSegment = 60;
constexpr double kPairTop = 17;     // upper line of the first pair
constexpr double kPairGap = 12;     // between the two lines of a pair
constexpr double kSecondPair = 24;  // from the first pair to the second
constexpr double kDiagramBottom = kPairTop + kSecondPair + kPairGap;
// Where a new page's first block starts, below its header.
constexpr double kTopAfterHeader = 25;
// From this many teams the bracket is landscape and its top labels stand
// this far above its row 0.
constexpr int kLandscapeTeams = 33;
constexpr double kLabelsAboveLandscape = 7;

// Trimmed and upper-cased key of sex letter and age code.
QString classKey(const DrawSheetData& data)
{
    return (data.classe.sex + data.classe.ageCode).left(2).toUpper();
}

int drawClass(int classCount, platform::RandomSource& random)
{
    const int c = static_cast<int>(std::floor(classCount * random.nextUniform())) + 1;
    return std::min(c, classCount);
}

QString noClassesNotice(const DrawSheetData& data)
{
    return data.texteSansClassesEquipe
        .arg(data.classe.weightCode.trimmed(), classKey(data))
        .arg(data.eqDivision)
        .arg(data.eqDivisionF);
}

// Two lines joined at their right ends, as one connected path.
void pairPath(platform::PageCanvas& canvas, double x, double top, double height, double y0)
{
    canvas.line({x, y0 + top}, {x + kSegment, y0 + top});
    canvas.lineTo({x + kSegment, y0 + top + height});
    canvas.lineTo({x, y0 + top + height});
}

}  // namespace

QStringList TeamWeightClasses::classes(const DrawSheetData& data)
{
    const QString key = classKey(data);
    for (const ClassTable& table : tables()) {
        if (key != QLatin1String(table.key))
            continue;
        if (table.division == 0)
            return table.classes;
        const int setting = key.startsWith(QLatin1Char('F')) ? data.eqDivisionF : data.eqDivision;
        if (setting == table.division)
            return table.classes;
    }
    return {};
}

QList<int> TeamWeightClasses::drawOpenings(int classCount, int stages, platform::RandomSource& random,
                                           const platform::Clock& clock)
{
    QList<int> openings;
    if (classCount < kMinimumClasses)
        return openings;
    int excluded = drawClass(classCount, random);
    int previous = 0;
    for (int k = 0; k < stages; ++k) {
        random.reseed(static_cast<quint64>(clock.now().time().second()));
        int c = 0;
        do {
            c = drawClass(classCount, random);
        } while (c == excluded || c == previous);
        openings.append(c);
        previous = c;
        excluded = c == 1 ? classCount : c - 1;
    }
    return openings;
}

int TeamWeightClasses::bracketStages(int teams)
{
    // Nine teams fill the same bracket as ten to sixteen, so they get its three stages.
    if (teams < 9)
        return 2;
    if (teams <= 17)
        return 3;
    if (teams <= 32)
        return 4;
    return 6;
}

void TeamWeightClasses::Ordre_Combats_Equipe(platform::PageCanvas& canvas, const DrawSheetData& data,
                                             DrawSheetContext& context)
{
    if (!data.drawsTeamClasses())
        return;
    const QStringList names = classes(data);
    QList<int> openings;
    if (names.isEmpty())
        context.notices.append(noClassesNotice(data));
    else
        openings = drawOpenings(static_cast<int>(names.size()), static_cast<int>(data.texteTours.size()),
                                context.random, context.clock);

    const double textBlock = (2 + data.texteTours.size()) * canvas.textHeight();
    if (canvas.currentY() + std::max(textBlock, kDiagramBottom) > canvas.scaleHeight()) {
        canvas.newPage();
        DrawSheetHeader::Entete_Feuille(canvas, data, QString());
        // Without repechages the header stands lower: start below it, as the pools do.
        canvas.setCurrentY(std::max(kTopAfterHeader, canvas.currentY()));
    }
    const double y0 = canvas.currentY();
    canvas.print(data.texteOrdreCombattants);
    canvas.print();
    for (int k = 0; k < data.texteTours.size(); ++k) {
        const QString opening = openings.isEmpty() ? QString() : names.at(openings.at(k) - 1);
        canvas.print(data.texteTours.at(k) + QLatin1Char('=') + opening);
    }

    pairPath(canvas, kDiagramLeft, kPairTop, kPairGap, y0);
    pairPath(canvas, kDiagramLeft, kPairTop + kSecondPair, kPairGap, y0);
    // The connector joins the middles of the two pairs; the final line leaves its middle.
    const double joinX = kDiagramLeft + kSegment;
    const double joinTop = kPairTop + kPairGap / 2;
    pairPath(canvas, joinX, joinTop, kSecondPair, y0);
    const double finalY = y0 + joinTop + kSecondPair / 2;
    canvas.line({joinX + kSegment, finalY}, {joinX + 2 * kSegment, finalY});
}

bool TeamWeightClasses::printsBracketLabels(const DrawSheetData& data)
{
    return data.drawsTeamClasses() && !classes(data).isEmpty();
}

double TeamWeightClasses::bracketLabelTop(int teams)
{
    return teams >= kLandscapeTeams ? -kLabelsAboveLandscape : 0;
}

void TeamWeightClasses::printBracketLabels(platform::PageCanvas& canvas, const DrawSheetData& data, double y0,
                                           DrawSheetContext& context)
{
    if (!data.drawsTeamClasses())
        return;
    const QStringList names = classes(data);
    if (names.isEmpty()) {
        context.notices.append(noClassesNotice(data));
        return;
    }
    const int teams = data.nbCombattants;
    const int stages = bracketStages(teams);
    const QList<int> openings = drawOpenings(static_cast<int>(names.size()), stages, context.random, context.clock);
    // Label columns at 50, 70, ... 170 mm; a bracket of 16 or fewer starts one column right.
    const double firstColumn = teams >= 17 ? 50 : 70;
    const double topY = y0 + bracketLabelTop(teams);
    const double bottomY = y0 + 128;
    for (int k = 0; k < stages; ++k) {
        const QString& label = names.at(openings.at(k) - 1);
        const double x = firstColumn + 20 * k;
        canvas.setCurrentX(x);
        canvas.setCurrentY(topY);
        canvas.print(label);
        if (k + 1 < stages) {
            canvas.setCurrentX(x - 20);
            canvas.setCurrentY(bottomY);
            canvas.print(label);
        }
    }
}

}  // namespace enrolda
