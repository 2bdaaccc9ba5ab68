#pragma once
// Draws played to their end as a competition plays them: Enrolda's draw
// writer lays out the bracket (byes spread over the first round), and
// Tableau's own logic fights every fight: the bye advance, the bracket's
// result entry (or a team encounter's hand-over), the repechage fill and its
// ladder fights with the repechage result dialog's validation, the two-sheet
// repechage and the final between the sheets.
//
// Who wins is fixed by the fight's record, so that upper and lower fighters
// both win; each decisive fight is noted as it is fought, and the places
// follow from those fights alone (the oracle the programs are held to),
// never from the reading the programs share.

#include "common/arbre_tableau.h"
#include "common/draw_file.h"
#include "common/ecrit_fichier_tiv.h"
#include "common/ligne_combattant.h"
#include "common/zone_repechage.h"
#include "platform/manual_clock.h"
#include "tableau/bracket/avance_exempts.h"
#include "tableau/bracket/result_entry.h"
#include "tableau/bracket/sheets_final.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/repechage/repechage_bye.h"
#include "tableau/repechage/repechage_ladder.h"
#include "tableau/repechage/repechage_result.h"
#include "tableau/repechage/two_sheet_repechage.h"
#include "tableau/teams/encounter_save.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace played_draws {

namespace zone = common::Zone_Repechage;
using common::Enreg_Tirage;

enum class Repechage { Simple, Double };

// A place as "3 NAME", in the order 1, 2, 3, 3, 5, 5, 7, 7.
using Podium = QStringList;

// Competitor i's name (20 characters at most, each its own).
inline QString nameOf(int i, bool team)
{
    return team ? QStringLiteral("CLUB %1").arg(i, 3, 10, QLatin1Char('0'))
                : QStringLiteral("JUDOKA%1 Paul").arg(i, 3, 10, QLatin1Char('0'));
}

// Competitor i's Ligne_Combattant, as the draw builds it.
inline QString lineOf(int i, bool team)
{
    namespace lc = common::ligne_combattant;
    QString line(lc::kLength, QLatin1Char(' '));
    const auto put = [&line](lc::Part part, const QString& text) {
        line.replace(part.from, part.width, text.leftJustified(part.width, QLatin1Char(' '), true));
    };
    put(lc::kCode, QStringLiteral("R%1").arg(i % 7));
    put(lc::kLigue, QStringLiteral("LIG%1").arg(i % 5));
    put(lc::kClub, team ? nameOf(i, true) : QStringLiteral("JC %1").arg(i % 11));
    put(lc::kNom, nameOf(i, team));
    put(lc::kGrade, team ? QString() : QStringLiteral("1D"));
    return line;
}

// Slots 1..64 of one sheet holding `count` competitors from `first`: one a
// pair while there are 32 or fewer, spread over the pairs, then a second in
// pairs spread likewise.
inline void spread(QList<int>& places, int sheetFirstSlot, int count, int first)
{
    constexpr int kPairs = 32;
    const int alone = std::min(count, kPairs);
    for (int i = 0; i < alone; ++i)
        places[sheetFirstSlot + 2 * (i * kPairs / alone)] = first + i;
    const int doubled = count - alone;
    for (int j = 0; j < doubled; ++j)
        places[sheetFirstSlot + 2 * (j * kPairs / doubled) + 1] = first + alone + j;
}

// Writes the draw of `count` competitors (1..128) of class MS<weight> (or
// FJ<weight>...) into folder with Enrolda's draw writer; its path.
inline QString writeDraw(const QString& folder, const QString& sex, const QString& ageLetter, int weight, int count,
                         bool team)
{
    common::WeightClassDraw::DrawFileInput input;
    input.folder = folder;
    input.sex = sex;
    input.ageLetter = ageLetter;
    input.weightCode = QString::number(weight);
    input.competitorCount = count;
    input.places = QList<int>(129, 0);
    if (count <= 64) {
        spread(input.places, 1, count, 1);
    } else {
        const int first = (count + 1) / 2;
        spread(input.places, 1, first, 1);
        spread(input.places, 65, count - first, first + 1);
    }
    input.lines = QStringList{QString()};
    for (int i = 1; i <= count; ++i)
        input.lines << lineOf(i, team);
    input.title1 = QStringLiteral("CHAMPIONNAT DE LIGUE");
    input.title2 = QStringLiteral("14 MARS 2025 - DOJO");
    const platform::ManualClock clock(QDateTime(QDate(2025, 3, 14), QTime(9, 0)));
    auto path = common::WeightClassDraw::Ecrit_Fichier_TIV(input, clock);
    EXPECT_TRUE(path.ok()) << path.error().message.toStdString();
    return path.ok() ? path.value() : QString();
}

// Plays a written draw to its end. Failures of Tableau's logic fail the test.
class Player {
public:
    Player(const QString& path, int count, Repechage repechage, bool team)
        : count_(count), repechage_(repechage), team_(team)
    {
        auto file = common::DrawFile::open(path, common::DrawFile::Mode::ReadWriteExisting);
        EXPECT_TRUE(file.ok()) << file.error().message.toStdString();
        if (file.ok())
            file_ = std::move(file).value();
        // The double tables as Tableau ships them (SIMPLE_REP set too); the
        // simple ones as a competition sets them (DOUBLE_REP off).
        state_.run.gModifAutorisee = true;
        state_.settings.gDoubleRep = repechage == Repechage::Double;
        state_.settings.gSimpleRep = true;
    }

    // Every fight, in the order a mat fights them; the places as fought.
    Podium play()
    {
        if (!file_)
            return {};
        const bool twoSheets = common::Arbre_Tableau::sheetCount(count_) == 2;
        advanceByes();
        for (int level = 1; level <= 5; ++level) {
            for (int base : twoSheets ? QList<int>{0, 300} : QList<int>{0})
                playLevel(base, level);
            advanceByes();
        }
        return twoSheets ? playTwoSheets() : playOneSheet();
    }

private:
    // The fixed winner of the fight into `node`: the upper fighter two times
    // in three.
    static bool upperWins(int node) { return (unsigned(node) * 2654435761u >> 7) % 3 != 0; }

    Enreg_Tirage read(int n)
    {
        auto got = file_->read(n);
        EXPECT_TRUE(got.ok()) << "record " << n;
        return got.ok() ? got.value().record : Enreg_Tirage{};
    }
    bool named(int n) { return read(n).isNamed(); }

    void advanceByes()
    {
        auto advanced = tableau::Avance_Exempts(*file_, count_);
        EXPECT_TRUE(advanced.ok()) << advanced.error().message.toStdString();
    }

    // The fight of records a and b into `node` of the main bracket at
    // `level`; returns the winner and the loser.
    std::pair<int, int> bracketFight(int a, int b, int node, int level)
    {
        const int winner = upperWins(node) ? a : b;
        const int loser = winner == a ? b : a;
        if (team_) {
            const tableau::BracketEncounter encounter{a, b, node, common::FightRound{level, 0}};
            tableau::EncounterTotals totals;
            totals.victories = winner == a ? std::array<int, 2>{3, 2} : std::array<int, 2>{2, 3};
            totals.points = winner == a ? std::array<int, 2>{27, 20} : std::array<int, 2>{20, 27};
            const auto s = tableau::recordBracketEncounter(*file_, encounter, winner == a ? 0 : 1, totals);
            EXPECT_TRUE(s.ok() && s.value() == tableau::CorrectionWrite::Written)
                << (s.ok() ? std::string() : s.error().message.toStdString());
            return {winner, loser};
        }
        const tableau::EntryTarget target{winner, level, node, loser, 0};
        auto start = tableau::beginEntry(*file_, target);
        EXPECT_TRUE(start.ok());
        tableau::DialogOutcome outcome;
        outcome.result = start.value().clicked;
        outcome.result.Score1 = QStringLiteral("1000 ");
        outcome.result.Score2 = QStringLiteral("0000 ");
        outcome.result.Texte = QStringLiteral("Ippon");
        auto recorded = tableau::recordEntry(*file_, target, start.value(), outcome, false, count_);
        EXPECT_TRUE(recorded.ok()) << recorded.error().message.toStdString();
        return {winner, loser};
    }

    void playLevel(int base, int level)
    {
        const int half = 1 << (level - 1);
        for (int o = 1 << level; o < 128; o += 1 << (level + 1)) {
            const int node = base + o;
            if (named(node) || !named(node - half) || !named(node + half))
                continue;
            bracketFight(node - half, node + half, node, level);
        }
    }

    // A repechage fight of the ladders up to 64 into `target`, through the
    // repechage window's click and result dialog; a competitor alone goes on
    // as the window's bye does. Returns the winner's and the loser's records
    // (0 for nobody).
    std::pair<int, int> ladderFight(const zone::Fight& fight)
    {
        const bool first = named(fight.first);
        const bool second = named(fight.second);
        if (!first && !second)
            return {0, 0};
        if (!first || !second) {
            const int alone = first ? fight.first : fight.second;
            auto bye = tableau::advanceRepechageBye(*file_, alone, fight.winner, tables(), true);
            EXPECT_TRUE(bye.ok() && bye.value()) << "the bye into " << fight.winner;
            return {alone, 0};
        }
        const int winner = upperWins(fight.winner) ? fight.first : fight.second;
        state_.repechage.gRecSource = winner;
        state_.repechage.gRecCible = fight.winner;
        state_.repechage.gCopieAutorisee = true;
        EXPECT_TRUE(tableau::Copie_Combattant(*file_, state_).ok());
        auto texts = tableau::Affiche_Resultat_Tableau(*file_, winner, fight.winner);
        EXPECT_TRUE(texts.ok());
        tableau::RepechageResultTexts t = texts.value();
        t.score1 = QStringLiteral("1000");
        t.score2 = QStringLiteral("0000");
        t.texte = QStringLiteral("Ippon");
        auto validated = tableau::Validation(*file_, t, state_);
        EXPECT_TRUE(validated.ok() && validated.value() == tableau::ValidationOutcome::Written);
        return {winner, winner == fight.first ? fight.second : fight.first};
    }

    zone::Tables tables() const
    {
        return repechage_ == Repechage::Double ? zone::Tables::Double : zone::Tables::Simple;
    }

    void place(Podium& podium, char place, int record)
    {
        if (record != 0 && named(record))
            podium << QStringLiteral("%1 %2").arg(QLatin1Char(place)).arg(read(record).Nom);
    }

    Podium playOneSheet()
    {
        for (int rep = 1; rep <= 2; ++rep) {
            auto filled = tableau::AFREP(*file_, rep, state_);
            EXPECT_TRUE(filled.ok()) << filled.error().message.toStdString();
        }
        const bool isDouble = repechage_ == Repechage::Double;
        std::pair<int, int> thirds[2];
        std::pair<int, int> sevenths[2];
        for (int half = 0; half < 2; ++half) {
            const int ladders[2] = {1 + 2 * half, 2 + 2 * half};
            for (int h : isDouble ? QList<int>{ladders[0], ladders[1]} : QList<int>{ladders[0]}) {
                for (int r = 1; r <= zone::kLadderLevels; ++r)
                    ladderFight(zone::ladderFight(h, r));
            }
            const std::pair<int, int> repechageFinal = ladderFight(zone::kRepechageFinals[half]);
            if (isDouble) {
                sevenths[half] = repechageFinal;
                thirds[half] = ladderFight(zone::kBronzeFights[half]);
            } else {
                thirds[half] = repechageFinal;
            }
        }
        std::pair<int, int> final{0, 0};
        if (named(32) && named(96))
            final = bracketFight(32, 96, 64, 6);
        else if (named(32) || named(96))
            final = {named(32) ? 32 : 96, 0};

        Podium podium;
        if (named(64)) {
            place(podium, '1', 64);
            place(podium, '2', final.second);
        }
        for (const auto& [winner, loser] : thirds)
            place(podium, '3', winner);
        for (const auto& [winner, loser] : thirds)
            place(podium, '5', loser);
        for (const auto& [winner, loser] : sevenths)
            place(podium, '7', loser);
        return podium;
    }

    // A fight of the two-sheet repechage (sheet-1 rows plus `offset`),
    // through its window's click and result dialog.
    std::pair<int, int> twoSheetFight(const zone::Fight& fight, int offset)
    {
        const int a = fight.first + offset;
        const int b = fight.second + offset;
        const int target = fight.winner + offset;
        if (!named(a) && !named(b))
            return {0, 0};
        const int winner = !named(b) ? a : !named(a) ? b : upperWins(target) ? a : b;
        const int loser = winner == a ? b : a;
        const Enreg_Tirage w = read(winner);
        const tableau::ResultDialogValues values{w.Nom, w.Club, w.Ligue, w.Code, w.Grade, QStringLiteral("1000 "),
                                                 named(loser) ? QStringLiteral("0000 ") : QString(), QString()};
        auto written = tableau::Rep2WriteResult(*file_, target, tableau::ResultDialogButton::Validation, values, true);
        EXPECT_TRUE(written.ok()) << written.error().message.toStdString();
        return {winner, named(loser) ? loser : 0};
    }

    Podium playTwoSheets()
    {
        for (int base : {0, 300}) {
            if (named(base + 32) && named(base + 96))
                bracketFight(base + 32, base + 96, base + 64, 6);
        }
        advanceByes();
        for (int sheet : {1, 2}) {
            state_.repechage.gFeuilleRep2 = sheet;
            auto filled = tableau::Affiche_Rep2(*file_, state_);
            EXPECT_TRUE(filled.ok()) << filled.error().message.toStdString();
        }
        namespace deux = zone::DeuxFeuilles;
        std::pair<int, int> thirds[2];
        std::pair<int, int> sevenths[2];
        for (int sheet = 0; sheet < 2; ++sheet) {
            const int offset = deux::kSheetOffset[sheet];
            for (int f = 0; f < deux::kRepechageFinalFight; ++f)
                twoSheetFight(deux::kFights[f], offset);
            sevenths[sheet] = twoSheetFight(deux::kFights[deux::kRepechageFinalFight], offset);
            thirds[sheet] = twoSheetFight(deux::kFights[deux::kBronzeFight], offset);
        }
        auto boxes = tableau::loadSheetsFinal(*file_, count_, state_.settings.gMaster);
        EXPECT_TRUE(boxes.ok());
        std::pair<int, int> final{0, 0};
        if (named(64) && named(364)) {
            const int box = upperWins(common::tirage_format::kFinalRecord) ? 6 : 7;
            const auto click = tableau::blockOf(boxes.value(), box);
            tableau::DialogOutcome outcome;
            outcome.result = read(click->competitor);
            outcome.result.Score1 = QStringLiteral("1000 ");
            outcome.result.Score2 = QStringLiteral("0000 ");
            auto recorded = tableau::recordBlockResult(*file_, *click, read(click->competitor), outcome);
            EXPECT_TRUE(recorded.ok());
            final = {click->competitor, click->opponent};
        }

        Podium podium;
        const int winner = common::tirage_format::kFinalRecord;
        if (named(winner)) {
            place(podium, '1', winner);
            place(podium, '2', final.second);
        }
        for (const auto& [w, l] : thirds)
            place(podium, '3', w);
        for (const auto& [w, l] : thirds)
            place(podium, '5', l);
        for (const auto& [w, l] : sevenths)
            place(podium, '7', l);
        return podium;
    }

    int count_;
    Repechage repechage_;
    bool team_;
    std::unique_ptr<common::DrawFile> file_;
    tableau::TableauState state_;
};

}  // namespace played_draws
