#pragma once
// ScoreboardWindow without its widgets: the board of one fight with its cells,
// fight clock, banner, hold-down and commands. The window shows what this
// class holds and passes it the operator's keys and clicks; tests drive it
// directly on a manual clock.
//
// Clocks measure real time on the monotonic clock; the timers here only wake
// the board at the next whole second to repaint and run that second's
// actions (message, end of the fight, hold-down steps). A late tick changes
// no time.
//
// One instance per opening of the board (the board is unloaded after each
// fight). One UI thread.

#include "platform/clock.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/scoreboard/fight_clock.h"
#include "tableau/scoreboard/fight_preparation.h"
#include "tableau/scoreboard/hold_down.h"
#include "tableau/scoreboard/result_recording.h"
#include "tableau/scoreboard/score_cells.h"
#include "tableau/scoreboard/scoreboard_banner.h"
#include "tableau/scoreboard/scoreboard_keys.h"
#include "tableau/scoreboard/scoreboard_services.h"
#include "tableau/scoreboard/waiting_statistics.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace tableau {

class Scoreboard : public QObject {
    Q_OBJECT

public:
    // Texts of form "FrmChrono" (round texts, captions).
    static constexpr char kForme[] = "FrmChrono";
    static constexpr int kTexteAvantageDecisif = 7;
    static constexpr int kTexteTableau = 8;
    static constexpr int kTexteModifierTemps = 9;
    // The headings of the four score columns, Ippon to Koka: 10 to 13.
    static constexpr int kTexteIppon = 10;
    // Messages of the board: no draw file open (%1 the class), results may
    // not be written.
    static constexpr int kTexteAucunTableau = 950;
    static constexpr int kTexteSansDroits = 951;
    // A typed time refused (%1 what was typed), naming the forms taken.
    static constexpr int kTexteTempsRefuse = 8420;

    static constexpr unsigned kGreen = 0x00FF00;
    static constexpr unsigned kMagenta = 0xFF00FF;
    static constexpr unsigned kYellow = 0x00FFFF;
    static constexpr unsigned kCyan = 0xFFFF00;

    // The parts the board works with. sender, statistics, sound, pools and
    // drawFile are required: a board built without one stops the program
    // (required_part.h).
    struct Services {
        ScoreboardSender* sender = nullptr;
        StatisticsWriter* statistics = nullptr;
        EndSound* sound = nullptr;
        PoolBoutSave* pools = nullptr;
        // The open draw file of the bracket, or null.
        std::function<common::DrawFile*()> drawFile;
        // Texte_Langue of form "FrmChrono": number, default.
        std::function<QString(int, const QString&)> texte;
        // The team sheet's texts for the banner of a team encounter.
        std::function<TeamBannerTexts()> teamTexts;
    };

    enum class Ending { Open, Validated, Closed, Extension };

    Scoreboard(TableauState& state, const platform::Clock& clock, Services services, QObject* parent = nullptr);
    ~Scoreboard() override;

    // The names and codes the pool sheet and the team sheet give the board
    // of their bout (a bracket fight takes them from its records).
    struct Competitors {
        QString nom1, code1;  // coloured
        QString nom2, code2;  // white
    };

    // Form_Load. fightSeconds: the class's fight time; none opens the board
    // at 0:00 with the time box enabled. competitors: the pool or team bout's
    // names and codes, shown, flagged and sent from the first message on;
    // none: the fight values of the state. Returns the errors met (a record
    // that cannot be read), for the caller to show; the board opens all the
    // same.
    QStringList open(std::optional<int> fightSeconds, const std::optional<Competitors>& competitors = std::nullopt);

    // --- operator's commands ---
    void Form_KeyDown(int key, KeyModifiers modifiers);
    void Form_KeyPress(int character);
    void Form_Click();
    void Label4_MouseDown(int index, MouseButton button);
    void Label8_MouseDown(int index, MouseButton button);
    void Label5_MouseDown(int index, MouseButton button);
    void Label11_Click();
    void Label18_Click();
    void Label7_Click(int index);
    void Image1_Click(int index) { Label7_Click(index); }
    void Label13_Click(int index);
    void Label15_Click(int index);
    void Label12_Click();
    void Text1_Change(const QString& text);
    void Text1_DblClick();

    // --- timers (also called by tests after moving the clock) ---
    void clockTick();
    void bannerTick();
    void bannerTick(int digit);

    // --- hold-down window (Form9) ---
    bool holdDownOpen() const { return holdDown_ != nullptr; }
    void holdDownTick();
    void holdDownSonoYoshi();   // Command1
    void holdDownToketa();      // Command2
    void holdDownKey(int key, KeyModifiers modifiers);
    void holdDownClosed();      // Form_Unload, however the window closes
    const HoldDown* holdDown() const { return holdDown_.get(); }
    unsigned holdDownBackground() const;
    QString holdDownCaption() const;
    QString holdDownButtonCaption() const;

    // --- what the window shows ---
    const ScoreCells& cells() const { return cells_; }
    const FightClock& clock() const { return clock_; }
    QString digits() const { return digits_; }
    unsigned digitColour() const { return digitColour_; }
    bool presentation() const { return modePresentation_; }
    bool scoringView() const { return scoringView_; }
    QString label5(int index) const { return label5_.at(std::size_t(index)); }
    bool namesShown() const { return namesShown_; }
    bool cellsShown() const { return cellsShown_; }
    bool penaltiesShown() const { return penaltiesShown_; }
    bool flagsShown() const { return flagsShown_; }
    // The "Tableau" link, back to the bracket without a result: a bracket
    // fight's only; a pool or team bout has no bracket to go back to.
    bool bracketLinkShown() const { return bracketLink_; }
    // Some network message did not go since the board opened.
    bool sendProblems() const
    {
        return services_.sender != nullptr && services_.sender->problemsSinceOpening() > 0;
    }
    QString flagPath(int index) const { return flagPaths_.at(std::size_t(index)); }
    BannerLine banner() const { return banner_; }
    unsigned bannerColour() const;
    QString libelleTour() const { return state_.scoreboard.gLibelleTour; }
    bool marker(int index) const { return markers_.at(std::size_t(index)); }
    bool holdDownLabelShown(int index) const { return label15Shown_.at(std::size_t(index)); }
    QString holdDownLabel(int index) const { return label15_.at(std::size_t(index)); }
    unsigned holdDownLabelColour(int index) const { return label15Colour_.at(std::size_t(index)); }
    bool holdDownLabelLarge(int index) const { return label15Large_.at(std::size_t(index)); }
    bool timeBoxEnabled() const { return timeBoxEnabled_; }
    QString timeBoxText() const { return timeBoxText_; }
    QString caption(int number) const;
    int coteVainqueur() const { return coteVainqueur_; }
    Ending ending() const { return ending_; }
    // A recording was made on this board (the record key or a validation).
    bool recorded() const { return recording_ != nullptr && recording_->recordedOnce(); }
    bool hidden() const { return hidden_; }
    bool clockTimerEnabled() const { return clockEnabled_; }
    ScoreboardSnapshot snapshot() const;
    // The bracket label and the winner's name of the last recording, when
    // its node lies on the first sheet.
    std::optional<std::pair<int, QString>> winnerLabel() const { return lastLabel_; }
    unsigned couleurFond() const { return state_.settings.gCouleurFond; }
    bool penaliteShown() const { return state_.settings.gPenalite; }

    // Who answers the question of a result that gives a fight another
    // winner while later fights depend on it (ResultRecording::Outcome::
    // question): true for yes. The window installs it; without one the
    // answer is no, and nothing is recorded.
    void setQuestionAnswer(std::function<bool(const QString& question)> answer) { answer_ = std::move(answer); }

    // Writes the statistics rows of the last scoring key now when they are
    // still waiting (they are written once the board has repainted, see
    // WaitingStatistics).
    void writeStatistics();

    // Flag file for a code in a flags folder: empty when the folder is empty
    // or the code holds anything but letters, digits and blanks.
    static QString flagFile(const QString& folder, const QString& code);

Q_SIGNALS:
    void changed();
    void holdDownStarted();
    void holdDownEnded();
    void closeRequested();
    void hideRequested();
    void closeRepechageDrawing();
    // A recording failed or met errors; the board stays open when failed.
    void recordingProblem(const QStringList& errors, bool failed);
    // The time box's text is no time, or 0:00: nothing applied, the box
    // stays open; `message` says which forms it takes.
    void typedTimeRefused(const QString& message);

protected:
    bool event(QEvent* event) override;

private:
    void record(bool validation);
    void sendState();
    void refreshGlobals();
    void setClockColour(unsigned colour);
    void startClockTimer();
    void stopClockTimer();
    void armClockTimer();
    void armHoldDownTimer();
    void countHoldDownSecond();
    void finish(Ending ending);
    StatisticsRow statisticsRow(int side) const;
    QString texte(int number, const QString& fallback) const;

    TableauState& state_;
    const platform::Clock& clock0_;
    Services services_;
    ScoreCells cells_;
    FightClock clock_;
    std::unique_ptr<HoldDown> holdDown_;
    std::unique_ptr<ResultRecording> recording_;
    QTimer clockTimer_;
    QTimer bannerTimer_;
    QTimer holdDownTimer_;

    QString digits_;
    unsigned digitColour_ = kGreen;
    bool modePresentation_ = true;
    bool scoringView_ = false;
    bool intervalsSet_ = false;
    bool clockEnabled_ = true;  // Timer1.Enabled, as in the design
    std::array<QString, 4> label5_;
    bool namesShown_ = true;
    bool cellsShown_ = false;
    bool penaltiesShown_ = false;
    bool flagsShown_ = true;
    bool bracketLink_ = true;
    std::array<QString, 2> flagPaths_;
    BannerLine banner_;
    std::array<bool, 4> markers_{};
    std::array<bool, 2> label15Shown_{true, true};
    std::array<QString, 2> label15_;
    std::array<unsigned, 2> label15Colour_{kCyan, 0xFFFFFF};
    std::array<bool, 2> label15Large_{};
    bool timeBoxEnabled_ = false;
    QString timeBoxText_ = QStringLiteral("00:00");
    std::array<QString, 14> captions_;
    int coteVainqueur_ = 0;
    Ending ending_ = Ending::Open;
    bool hidden_ = false;
    int lastShown_ = -1;
    std::array<std::optional<int>, 2> durations_;
    std::optional<std::pair<int, QString>> lastLabel_;  // hold-down durations on this board
    std::function<bool(const QString&)> answer_;
    // Last: written before the rest of the board goes.
    WaitingStatistics waiting_;
};

}  // namespace tableau
