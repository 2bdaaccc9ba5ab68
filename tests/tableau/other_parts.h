#pragma once
// Stand-ins for the parts of Tableau that a test of one window does not look
// at. The program installs every part before its main window starts, and
// gives the scoreboard all of its own (either stops when one is missing), so
// a test does the same: it installs the real parts it checks, then
// OtherParts::installIn fills every entry still empty with a stand-in that
// only notes its calls, and every empty route of the bracket with one that
// does the same; OtherParts::fillBoard does it for a scoreboard's parts.
//
// The stand-ins note into OtherParts::calls: declare the OtherParts before
// the main window, so that it outlives the parts the window owns.

#include "tableau/frame/windows/main_window.h"
#include "tableau/frame/windows/tableau_services.h"
#include "tableau/scoreboard/scoreboard.h"

#include <QStringList>

#include <memory>

namespace tableau_test {

class OtherParts {
public:
    // What the stand-ins were asked, in order ("Ouvre_Tableau",
    // "IMP_RENCONTRE_Click", "route statistics" …).
    QStringList calls;
    // What the stand-in bracket's and pool sheet's openings answer.
    bool opens = false;

    void installIn(tableau::MainWindow& window)
    {
        tableau::TableauServices& s = window.services();
        if (!s.bracket)
            s.bracket = std::make_unique<Bracket>(*this);
        if (!s.pools)
            s.pools = std::make_unique<Pools>(*this);
        if (!s.poolScoreboard)
            s.poolScoreboard = std::make_unique<PoolBoard>(*this);
        if (!s.poolEncounter)
            s.poolEncounter = std::make_unique<PoolEncounter>(*this);
        if (!s.repechage)
            s.repechage = std::make_unique<Repechage>(*this);
        if (!s.print)
            s.print = std::make_unique<Print>(*this);
        if (!s.teamReports)
            s.teamReports = std::make_unique<TeamReports>(*this);
        if (!s.points)
            s.points = std::make_unique<Points>(*this);
        if (!s.statistics)
            s.statistics = std::make_unique<Statistics>(*this);
        fillRoutes(s.bracket->routes());
    }

    void fillRoutes(tableau::BracketRoutes& r)
    {
        if (!r.scoreboard)
            r.scoreboard = [this](int label) { calls << QStringLiteral("route scoreboard %1").arg(label); };
        if (!r.statistics)
            r.statistics = [this] { calls << QStringLiteral("route statistics"); };
        if (!r.refreshRepechage)
            r.refreshRepechage = [this] { calls << QStringLiteral("route refreshRepechage"); };
        if (!r.bronzeEntries)
            r.bronzeEntries = [this] { calls << QStringLiteral("route bronzeEntries"); };
        if (!r.systematicCopy)
            r.systematicCopy = [this](int record, const QString&) {
                calls << QStringLiteral("route systematicCopy %1").arg(record);
            };
        if (!r.victories)
            r.victories = [this](QWidget*) { calls << QStringLiteral("route victories"); };
    }

    // The board's parts left empty: a sender and a sound that note their
    // calls, a statistics database and a pool save that note and accept, no
    // draw file open.
    void fillBoard(tableau::Scoreboard::Services& s)
    {
        if (s.sender == nullptr)
            s.sender = &sender_;
        if (s.statistics == nullptr)
            s.statistics = &statistics_;
        if (s.sound == nullptr)
            s.sound = &sound_;
        if (s.pools == nullptr)
            s.pools = &poolSave_;
        if (!s.drawFile)
            s.drawFile = [] { return static_cast<common::DrawFile*>(nullptr); };
    }
    tableau::Scoreboard::Services boardParts()
    {
        tableau::Scoreboard::Services s;
        fillBoard(s);
        return s;
    }

private:
    struct Part {
        OtherParts& parts;
        void note(const char* call) { parts.calls << QString::fromLatin1(call); }
    };
    struct Bracket : tableau::BracketService, Part {
        explicit Bracket(OtherParts& p) : Part{p} {}
        bool Ouvre_Tableau() override
        {
            note("Ouvre_Tableau");
            return parts.opens;
        }
        void Tableau_Click() override { note("Tableau_Click"); }
        void finale_Click() override { note("finale_Click"); }
        void tablplus64_Click() override { note("tablplus64_Click"); }
        void xfinale_Click() override { note("xfinale_Click"); }
        void closeDrawFile() override { note("closeDrawFile"); }
        common::DrawFile* drawFile() override { return nullptr; }
        tableau::BracketRoutes& routes() override { return routes_; }
        tableau::BracketRoutes routes_;
    };
    struct Pools : tableau::PoolService, Part {
        explicit Pools(OtherParts& p) : Part{p} {}
        bool Ouvre_Fichier_Poule() override
        {
            note("Ouvre_Fichier_Poule");
            return parts.opens;
        }
        void Ouvre_Poule() override { note("Ouvre_Poule"); }
        void closePoolDatabase() override { note("closePoolDatabase"); }
    };
    struct PoolBoard : tableau::PoolScoreboardService, Part {
        explicit PoolBoard(OtherParts& p) : Part{p} {}
        void showPoolBout(const tableau::PoolBoardBout&, tableau::PoolBoutRecorder&) override { note("showPoolBout"); }
    };
    struct PoolEncounter : tableau::PoolEncounterService, Part {
        explicit PoolEncounter(OtherParts& p) : Part{p} {}
        void showPoolEncounter(const tableau::PoolBoardBout&, tableau::PoolBoutRecorder&) override
        {
            note("showPoolEncounter");
        }
    };
    struct Repechage : tableau::RepechageService, Part {
        explicit Repechage(OtherParts& p) : Part{p} {}
        void rep_Click() override { note("rep_Click"); }
        void systematicLoserCopied(int, const QString&) override { note("systematicLoserCopied"); }
    };
    struct Print : tableau::PrintService, Part {
        explicit Print(OtherParts& p) : Part{p} {}
        void sort_Click() override { note("sort_Click"); }
        void impconf_Click() override { note("impconf_Click"); }
    };
    struct TeamReports : tableau::TeamReportService, Part {
        explicit TeamReports(OtherParts& p) : Part{p} {}
        void IMP_RENCONTRE_Click() override { note("IMP_RENCONTRE_Click"); }
    };
    struct Points : tableau::PointsService, Part {
        explicit Points(OtherParts& p) : Part{p} {}
        void Corg_Click() override { note("Corg_Click"); }
    };
    struct Statistics : tableau::StatisticsService, Part {
        explicit Statistics(OtherParts& p) : Part{p} {}
        void Ouvre_Base_Stat() override { note("Ouvre_Base_Stat"); }
        QString unusableNotice() const override { return {}; }
    };
    struct Sender : tableau::ScoreboardSender, Part {
        explicit Sender(OtherParts& p) : Part{p} {}
        void setUpLinks() override { note("setUpLinks"); }
        void sendState(const tableau::ScoreboardSnapshot&) override { note("sendState"); }
        void sendToCombat() override { note("sendToCombat"); }
    };
    struct StatisticsRows : tableau::StatisticsWriter, Part {
        explicit StatisticsRows(OtherParts& p) : Part{p} {}
        platform::Result<qint64> appendRow(const tableau::StatisticsRow&) override
        {
            note("appendRow");
            return ++lastRow;
        }
        platform::Status removeRow(qint64) override
        {
            note("removeRow");
            return {};
        }
        qint64 lastRow = 0;
    };
    struct Sound : tableau::EndSound, Part {
        explicit Sound(OtherParts& p) : Part{p} {}
        void play(Kind) override { note("play"); }
    };
    struct PoolSave : tableau::PoolBoutSave, Part {
        explicit PoolSave(OtherParts& p) : Part{p} {}
        platform::Result<QStringList> savePoolBout(const QString&, const QString&, bool) override
        {
            note("savePoolBout");
            return QStringList();
        }
    };

    Sender sender_{*this};
    StatisticsRows statistics_{*this};
    Sound sound_{*this};
    PoolSave poolSave_{*this};
};

}  // namespace tableau_test
