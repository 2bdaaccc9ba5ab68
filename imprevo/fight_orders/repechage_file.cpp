/*
 * Writes the repechage ladder fights of one draw into a text file beside it. The file starts with
 * the weight label of the draw code. It then lists, level by level up to the deepest level any
 * draw has, each ladder fight's number and its two fighters: the first in the chosen colour, the
 * second in white. Every read, lookup or save failure goes into the report instead of stopping the
 * run. A failed read ends the listing, but the text built so far is still saved.
 */
#include "imprevo/fight_orders/repechage_file.h"

#include "common/arbre_tableau.h"
#include "common/draw_code.h"
#include "common/zone_repechage.h"
#include "imprevo/fight_orders/fight_order_format.h"
#include "imprevo/fight_orders/fight_order_text.h"
#include "imprevo/fight_orders/repechage_ladders.h"
#include "imprevo/frame/weight_menu.h"
#include "platform/folder_lookup.h"

#include <QFileInfo>

namespace imprevo {

namespace {
namespace of = ordre_format;
namespace zr = common::Zone_Repechage;
}  // namespace

RepechageFileReport Ordre_Repechage_Tirage(const QString& drawPath, const FightOrderDraw& draw, bool blue,
                                           const QString& systemFolder)
{
    RepechageFileReport report;
    const QString stem = drawStem(drawPath);
    QString label;
    // The lookup can fail, which is noted as a problem, or find no label, which leaves the first
    // line blank; the code is taken from the end of the stem's file name.
    auto found = libellePoids(common::DrawCode::atEnd(QFileInfo(stem).fileName()).text, systemFolder);
    if (!found)
        report.problems.append(found.error());
    else if (found.value())
        label = *found.value();

    const QString colour = QString::fromLatin1(blue ? of::kBlue : of::kRed);
    const QString blankCode = QString::fromLatin1(of::kBlankCodeRepechages);
    FightOrderText text;
    text.line(label);
    int n = 0;
    bool started = false;
    bool failed = false;
    // Without a competitor count nothing is listed: `failed` keeps the loop from running and the
    // draw is treated as one sheet.
    auto count = draw.competitorCount();
    if (!count) {
        report.problems.append(count.error());
        failed = true;
    }
    const bool twoSheets = count && count.value() > common::Arbre_Tableau::kSlotsPerSheet;
    // Levels past the draw's last give no fights, so running to kMostLadderLevels covers both draw
    // sizes; `!failed` also ends the outer loop after an inner break.
    for (int level = 1; level <= kMostLadderLevels && !failed; ++level) {
        for (const LadderFight& ladder : ladderFights(level, twoSheets)) {
            const zr::Fight& fight = ladder.fight;
            auto first = draw.read(fight.first);
            if (!first) {
                report.problems.append(first.error());
                failed = true;
                break;
            }
            // Until a fight is written, a fight with an unnamed place is skipped, and its second
            // record is not even read; after that, every fight is listed.
            if (!started && !first.value().isNamed())
                continue;
            auto second = draw.read(fight.second);
            if (!second) {
                report.problems.append(second.error());
                failed = true;
                break;
            }
            if (!started && !second.value().isNamed())
                continue;
            // Numbers count only the fights written, starting at 1.
            n += 1;
            text.numberLine(n, label);
            text.fighterLine(FightOrderText::fighterText(first.value().Code, first.value().Nom, blankCode), colour);
            text.fighterLine(FightOrderText::fighterText(second.value().Code, second.value().Nom, blankCode),
                             QString::fromLatin1(of::kWhite));
            started = true;
        }
    }

    // The file goes into the chosen draw's folder, named after the stem plus the repechage suffix;
    // if no path can be made, nothing is saved and report.path stays empty.
    const QFileInfo chosen(drawPath);
    auto path = platform::pathInFolder(chosen.absolutePath(),
                                       QFileInfo(stem).fileName() + QString::fromLatin1(of::kRepechageSuffix));
    if (!path) {
        report.problems.append(path.error());
        return report;
    }
    // report.path is set only when the save succeeds.
    if (platform::Status saved = text.save(path.value()); !saved)
        report.problems.append(saved.error());
    else
        report.path = path.value();
    return report;
}

}  // namespace imprevo
