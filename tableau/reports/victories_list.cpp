/*
 * Builds and prints the victory list of one competitor, found by name. read() picks the sheet the
 * sought record lies on, then has Scan::visit walk that sheet's main-tour nodes and, for a
 * single-sheet bracket, the repechage levels; visit counts each node bearing the name and adds a
 * line when the node's link names a beaten competitor. draw prints each line in four parts.
 */
#include "tableau/reports/victories_list.h"

#include "common/arbre_tableau.h"
#include "common/competitor_count.h"
#include "platform/vb_conversions.h"
#include "tableau/reports/bracket_tours.h"
#include "tableau/sheets/sheet_records.h"

namespace tableau::victories_list {

namespace {

namespace format = common::tirage_format;
namespace tree = common::Arbre_Tableau;
using common::Enreg_Tirage;

// The counter runs on from the main tours into the repechage levels and counts every node bearing
// the name, listed or not, so a label's number is that count, not the line's rank.
struct Scan {
    const common::DrawFile& draw;
    const VictoryWords& words;
    QString nom;  // as stored, 20 characters
    int counter = 0;
    QList<VictoryLine> lines;

    // One node: counted when it bears the name, listed when `link` (0:
    // none) names a beaten competitor.
    platform::Status visit(int node, int link, bool repechage)
    {
        auto read = draw.read(node);
        if (!read.ok())
            return read.error();
        const Enreg_Tirage& winner = read.value().record;
        // Matching is on the stored Nom alone, so any record with the same name counts too.
        if (stored(winner.Nom, format::kNom) != nom)
            return {};
        ++counter;
        QString opponent;
        // Repechage level 0 is visited with link 0, so its nodes are counted but never listed.
        if (link > 0 && winner.Liens[link - 1] > 0) {
            auto beaten = draw.read(winner.Liens[link - 1]);
            if (!beaten.ok())
                return beaten.error();
            opponent = stored(beaten.value().record.Nom, format::kNom);
        }
        if (opponent.trimmed().isEmpty())
            return {};
        VictoryLine line;
        // Worked: the third matching main node gets words.tour + " 3", unless 3 is kFinalCount,
        // when words.finale replaces it.
        if (repechage)
            line.label = counter == kThirdPlaceCount ? words.thirdPlace : words.repechage + platform::vb::Str(counter);
        else
            line.label = counter == kFinalCount ? words.finale : words.tour + platform::vb::Str(counter);
        line.opponent = opponent;
        line.score1 = stored(winner.Score1, format::kScore1);
        line.score2 = stored(winner.Score2, format::kScore2);
        line.texte = stored(winner.Texte, format::kTexte);
        lines.append(line);
        return {};
    }
};

}  // namespace

int detailsRecord(const BracketView& view)
{
    return view.gBaseFeuille + view.gDecalageVertical + view.gIndexEtiquette + 1 + view.gDecalageFiche;
}

platform::Result<QList<VictoryLine>> read(const common::DrawFile& draw, int position, const VictoryWords& words)
{
    auto header = draw.read(format::kTitle1Record);
    if (!header.ok())
        return header.error();
    auto competitors = common::competitorCount(draw.path(), header.value().record.Code);
    if (!competitors.ok())
        return competitors.error();
    auto sought = draw.read(position);
    if (!sought.ok())
        return sought.error();
    // An unnamed record gives an empty list before any node is read.
    if (!sought.value().record.isNamed())
        return QList<VictoryLine>();

    const int sheets = tree::sheetCount(competitors.value());
    // The second sheet's base is taken only when the position lies strictly past kSecondSheetBase
    // and the bracket has more than one sheet; otherwise the first sheet's, base 0.
    const int base = position > tree::kSecondSheetBase && sheets > 1 ? tree::kSecondSheetBase : 0;
    // The name is taken as stored so that it compares with the stored names in visit, padding and
    // all.
    Scan scan{draw, words, stored(sought.value().record.Nom, format::kNom), 0, {}};
    for (int tour = 1; tour <= bracket_tours::kMainTours; ++tour) {
        for (int node : bracket_tours::mainTourNodes(base, tour)) {
            if (platform::Status done = scan.visit(node, tour, false); !done)
                return done.error();
        }
    }
    if (sheets == 1) {
        for (int level = 0; level < bracket_tours::kRepechageLevels; ++level) {
            for (int node : bracket_tours::repechageLevelNodes(level)) {
                if (platform::Status done = scan.visit(node, level, true); !done)
                    return done.error();
            }
        }
    }
    return scan.lines;
}

void draw(platform::PageCanvas& canvas, const QList<VictoryLine>& lines, const VictoryWords& words)
{
    using platform::PrintEnd;
    canvas.setFontName(QStringLiteral("MS Sans Serif"));
    canvas.setFontSize(8.25);
    canvas.setBold(true);
    for (const VictoryLine& line : lines) {
        // The first three parts end with NextZone and the technique with the default end, so each
        // victory's label, scores and technique share one line.
        canvas.print(line.label + words.beat + line.opponent, PrintEnd::NextZone);
        canvas.print(words.by + line.score1, PrintEnd::NextZone);
        canvas.print(words.against + line.score2, PrintEnd::NextZone);
        canvas.print(words.technique + line.texte);
    }
}

}  // namespace tableau::victories_list
