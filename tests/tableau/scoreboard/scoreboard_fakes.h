/*
 * Records every call the scoreboard makes to its outside services, and builds a Scoreboard on a
 * ManualClock so each test decides when time passes. Board owns the clock, the state, the fakes
 * and the board itself. services() hands the board these fakes, or realSender and realStatistics
 * when a test sets them, plus a lambda that reads drawFile only when called. open() replaces any
 * earlier board and keeps its errors in openErrors. run() advances the clock by ms + lateMs and
 * then ticks once.
 */
#pragma once
// Recording fakes of the scoreboard's outside services, and a board on a
// manual clock with the state a bracket fight leaves.

#include "platform/manual_clock.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/scoreboard/scoreboard.h"

#include <QList>

#include <memory>

namespace scoreboard_test {

class RecordingSender final : public tableau::ScoreboardSender {
public:
    void setUpLinks() override { ++linksSetUp; }
    // Snapshots are kept in the order they were sent, so tests can read the last few messages.
    void sendState(const tableau::ScoreboardSnapshot& s) override { states.append(s); }
    void sendToCombat() override { ++combatSends; }

    int linksSetUp = 0;
    QList<tableau::ScoreboardSnapshot> states;
    int combatSends = 0;
};

class RecordingStatistics final : public tableau::StatisticsWriter {
public:
    platform::Result<qint64> appendRow(const tableau::StatisticsRow& row) override
    {
        // A failing append stores nothing and leaves lastId unchanged.
        if (failAppend)
            return platform::makeError(platform::ErrorKind::Io, QStringLiteral("STAT.mdb: disk full"));
        // Ids start at 1 and rise by one per stored row; removing rows never reuses them.
        rows.append({++lastId, row});
        return lastId;
    }
    platform::Status removeRow(qint64 id) override
    {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows[i].first == id) {
                rows.removeAt(i);
                return {};
            }
        }
        // An id that is not stored, or was already removed, is reported as NotFound.
        return platform::makeError(platform::ErrorKind::NotFound, QStringLiteral("STAT.mdb: no row"));
    }

    QList<std::pair<qint64, tableau::StatisticsRow>> rows;
    qint64 lastId = 0;
    bool failAppend = false;
};

class RecordingSound final : public tableau::EndSound {
public:
    void play(Kind kind) override { played.append(kind); }
    QList<Kind> played;
};

class RecordingPoolSave final : public tableau::PoolBoutSave {
public:
    platform::Result<QStringList> savePoolBout(const QString& coloured, const QString& white, bool colouredWon) override
    {
        saves.append({coloured, white, colouredWon});
        // Every call is recorded, and each one returns the same unwritten list.
        return unwritten;
    }
    struct Save {
        QString coloured, white;
        bool colouredWon;
        bool operator==(const Save&) const = default;
    };
    QList<Save> saves;
    // What each save reports as not written although saved.
    QStringList unwritten;
};

// A board of a pool bout (no draw file needed), network mode and statistics
// on, red for the coloured competitor.
struct Board {
    platform::ManualClock clock;
    tableau::TableauState state;
    RecordingSender sender;
    RecordingStatistics statistics;
    RecordingSound sound;
    RecordingPoolSave pools;
    // Stays null for pool bouts, and a test sets it to give the board a draw file.
    common::DrawFile* drawFile = nullptr;
    std::unique_ptr<tableau::Scoreboard> board;
    // The real sender or statistics database in place of the fakes.
    tableau::ScoreboardSender* realSender = nullptr;
    tableau::StatisticsWriter* realStatistics = nullptr;

    tableau::Scoreboard::Services services()
    {
        tableau::Scoreboard::Services s;
        s.sender = realSender != nullptr ? realSender : &sender;
        s.statistics = realStatistics != nullptr ? realStatistics : &statistics;
        s.sound = &sound;
        s.pools = &pools;
        // The lambda captures this, so a drawFile set after services() still reaches the board.
        s.drawFile = [this] { return drawFile; };
        return s;
    }

    Board()
    {
        // Network mode, statistics writing allowed and a pool bout with places 1 and 3.
        state.settings.gCouleurFond = 255;
        state.settings.gTapis = QStringLiteral("2");
        state.run.gModeReseau = true;
        state.run.gModifAutorisee = true;
        state.classe.gCodeCategorie = QStringLiteral("MS3");
        state.classe.gPoidsCategorie = QStringLiteral("-73");
        state.classe.gSystemeTableau = false;
        state.fight.gPlace1 = 1;
        state.fight.gPlace2 = 3;
    }

    tableau::Scoreboard& open(std::optional<int> seconds = 240)
    {
        board = std::make_unique<tableau::Scoreboard>(state, clock, services());
        // Fixed competitors, with the coloured one first, then the white.
        openErrors = board->open(seconds, tableau::Scoreboard::Competitors{QStringLiteral("DURAND LUC"), QStringLiteral("NOR"),
                                                                          QStringLiteral("PETIT MARC"), QStringLiteral("SUD")});
        return *board;
    }

    // Moves the clock and lets the timers run as late as `lateMs`.
    void run(qint64 ms, qint64 lateMs = 0)
    {
        // One call means one tick however long ms is, so run(19000) must move the count by all 19
        // s at once.
        clock.advance(ms + lateMs);
        board->clockTick();
        // The fight clock ticks first, and the hold-down timer ticks only while a hold-down is
        // open.
        if (board->holdDownOpen())
            board->holdDownTick();
    }

    QStringList openErrors;
};

}  // namespace scoreboard_test
