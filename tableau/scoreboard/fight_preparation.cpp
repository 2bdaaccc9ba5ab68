/*
 * Turns a clicked bracket label into a fight's draw-file records. fightPosition derives the
 * records, round and winner label from the label and the window's offsets. prepareFight reads both
 * competitors at those records, and applyPreparedFight copies the result into the module state.
 * Only reads are made; nothing is written to the file.
 */
#include "tableau/scoreboard/fight_preparation.h"

#include <cmath>

namespace tableau {

namespace {

int upperIndex(int index)
{
    // Maps a lower competitor's label to its upper one: 2 gives 0, 5 gives 1 and 11 gives 3; every
    // other label stays as it is.
    switch (index + 1) {
    case 3: case 7: case 11: case 15: return index - 2;
    case 6: case 14: return index - 4;
    case 12: return index - 8;
    default: return index;
    }
}

int roundOfWindowPosition(int w)
{
    switch (w) {
    case 2: case 6: case 10: case 14: return 2;
    case 4: case 12: return 3;
    case 8: case 24: case 40: case 56: case 72: case 88: case 104: case 120: return 4;
    case 16: case 48: case 80: case 112: return 5;
    case 32: case 96: return 6;
    default: return 1;
    }
}

}  // namespace

QString fixedField(const QString& text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '), true);
}

FightPosition fightPosition(int indexEtiquette, int baseFeuille, int decalageVertical, int vueDerniersTours)
{
    FightPosition p;
    p.index = upperIndex(indexEtiquette);
    int r = baseFeuille + p.index + 1 + decalageVertical;
    // With the last-rounds view, positions 1..7 and 9..15 spread eight records apart: index 0 at
    // base 0 gives r = 8, then round 4.
    if (vueDerniersTours > 0) {
        const int q = r - baseFeuille;
        if ((q >= 1 && q <= 7) || (q >= 9 && q <= 15))
            r = baseFeuille + 8 * q;
    }
    p.recEtiquette = r;
    p.tour = roundOfWindowPosition(r - decalageVertical - baseFeuille);
    const int block = 1 << (p.tour + 1);
    const int rel = r - baseFeuille;
    // half is a quarter of block, so d comes out as +half or -half. Index 0 (r = 1, round 1) gives
    // d = 1, node 2, opponent 3, label 1. Index 6 (r = 7) gives q = 2, d = -1, node 6, opponent 5,
    // label 5.
    const int q = int(std::lround(double(rel) / block));
    const int d = rel - q * block;
    const int half = 1 << (p.tour - 1);
    const int labelStep = p.tour <= 3 ? half : (1 << (p.tour - 4));
    if (d == half) {
        p.recCombat = r + d;
        p.recAdversaire = p.recCombat + d;
        p.etiquetteCombat = p.index + labelStep;
    } else {
        const int step = std::abs(d);
        p.recCombat = r - step;
        p.recAdversaire = p.recCombat - step;
        p.etiquetteCombat = p.index - labelStep;
    }
    return p;
}

platform::Result<PreparedFight> prepareFight(const common::DrawFile& file, const BracketView& view)
{
    PreparedFight fight;
    fight.position = fightPosition(view.gIndexEtiquette, view.gBaseFeuille, view.gDecalageVertical,
                                   view.gVueDerniersTours);
    const auto first = file.read(fight.position.recEtiquette);
    if (!first)
        return first.error();
    // The first failing read is returned as it came; the grade is taken from the first competitor
    // only.
    const auto second = file.read(fight.position.recAdversaire);
    if (!second)
        return second.error();
    using namespace common::tirage_format;
    fight.nom1 = fixedField(first.value().record.Nom, kNom.width);
    fight.code1 = fixedField(first.value().record.Code, kCode.width);
    fight.grade = fixedField(first.value().record.Grade, kGrade.width);
    fight.nom2 = fixedField(second.value().record.Nom, kNom.width);
    fight.code2 = fixedField(second.value().record.Code, kCode.width);
    return fight;
}

void applyPreparedFight(const PreparedFight& fight, TableauState& state)
{
    const FightPosition& p = fight.position;
    state.bracket.gIndexEtiquette = p.index;
    state.bracket.gRecEtiquette = p.recEtiquette;
    FightEntry& f = state.fight;
    f.gRec1 = p.recEtiquette;
    f.gRecCombat = p.recCombat;
    // The winner's node and the opponent each fill two fields with the same record.
    f.gRecVainqueur = p.recCombat;
    f.gRec2 = p.recAdversaire;
    f.gRecAdversaire = p.recAdversaire;
    f.gEtiquetteCombat = p.etiquetteCombat;
    f.gNom1 = fight.nom1;
    f.gNom2 = fight.nom2;
    f.gCode1 = fight.code1;
    f.gCode2 = fight.code2;
    f.gGradeResultat = fight.grade;
    f.gTourTableau = p.tour;
}

}  // namespace tableau
