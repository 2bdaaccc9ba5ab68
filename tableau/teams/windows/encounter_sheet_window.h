#pragma once
// EncounterSheetWindow, "Score": the score sheet of one team encounter. Team 1 on
// the left in the first competitor's colour, team 2 on the right; a row per
// bout with the weight label, the fighter and the score box of each side;
// the victories at the top and the bout points at the foot, recounted at
// every change of a score box.
//
// A click on a left fighter fights that bout on the scoreboard (hook
// fightBout); its two scores come back into the row only when the board
// recorded a result. The score boxes can be typed into as well, as the hint
// under the sheet says. A bout with one side empty is won by default by its
// present fighter: his box reads so in words, and a click anywhere on the
// bout's line (weights, fighters, boxes) asks whether to take that win back
// (he cannot fight), or to give it back. A
// bout with both sides empty is no bout: a click on it says why.
//
// Under the bouts, the deciding bout: while every bout is fought and the
// victories and points stay level, the weight drawn by lot is chosen in its
// list, its two fighters (that weight's) are shown, a click on its left
// fighter fights it on the scoreboard, and its boxes can be typed into; the
// line above it says when it decides and who won it. A click on
// team 1's name, or the close box, closes the sheet once the closing hook
// (the save) lets it. The two print buttons print the encounter (hook
// print), the two line-up buttons change a team's line-up (hook
// changeLineUp, which gives the sheet to show then), all four off without
// the right to write.
//
// The controls are laid out in proportion to the window, fonts follow its
// width and never go below one point; the window has a minimum size.
// Owns its widgets. One UI thread.

#include "tableau/teams/encounter_sheet.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>
#include <utility>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tableau {

class ClickLabel;

class EncounterSheetWindow : public QDialog {
    Q_OBJECT

public:
    using Texts = std::function<QString(int number, const QString& designCaption)>;

    struct Hooks {
        // The scoreboard for bout `row`: the coloured and the white score when
        // it recorded, nothing otherwise.
        std::function<std::optional<std::pair<QString, QString>>(int row)> fightBout;
        // Button 0 "Imprimer la Rencontre", 1 "Imprimer Table", with the sheet.
        std::function<void(int button, const EncounterSheet& sheet)> print;
        // The sheet closes: the save, with the sheet as it stands. False
        // keeps the sheet open.
        std::function<bool(const EncounterSheet& sheet)> closing;
        // Button Command2(side): team `side`'s line-up changed from the sheet
        // as it stands; the sheet to show then, nothing when unchanged.
        std::function<std::optional<EncounterSheet>(int side, const EncounterSheet& sheet)> changeLineUp;
    };

    static constexpr char kForme[] = "frmcomp_equipe";

    EncounterSheetWindow(const EncounterSheet& sheet, unsigned couleurFond, bool writable, const Texts& texts, Hooks hooks,
                   QWidget* parent = nullptr);

    // The sheet as it stands (score boxes as typed or fought).
    EncounterSheet sheet() const;
    EncounterTotals totals() const { return sheet().recount(); }

    void Label1_Click(int index);
    void Command2_Click(int side);
    // A click on the deciding bout's left fighter.
    void Decider_Click();

    // Runs the closing hook unless it let the sheet close already (a close
    // by any path); whether the sheet may close.
    bool finish();

    ClickLabel* Label1(int i) const { return label1_[std::size_t(i)]; }
    QLabel* Label2(int i) const { return label2_[std::size_t(i)]; }
    QLabel* Label3(int i) const { return label3_[std::size_t(i)]; }
    QLabel* Label4(int i) const { return label4_[std::size_t(i)]; }
    QLineEdit* Text1(int i) const { return text1_[std::size_t(i)]; }
    QLabel* Label5(int i) const { return label5_[std::size_t(i)]; }
    QPushButton* Command1(int i) const { return command1_[std::size_t(i)]; }
    QPushButton* Command2(int i) const { return command2_[std::size_t(i)]; }
    QLabel* Hint() const { return hint_; }
    // The deciding bout: its weight list (team 1's side), team 2's weight
    // label, its fighters, score boxes (side 0 team 1) and the line above it.
    QComboBox* DeciderWeight() const { return deciderWeight_; }
    QLabel* DeciderWeightRight() const { return deciderWeightRight_; }
    ClickLabel* DeciderFighter(int side) const { return deciderFighter_[std::size_t(side)]; }
    QLineEdit* DeciderScore(int side) const { return deciderScore_[std::size_t(side)]; }
    QLabel* DeciderCaption() const { return deciderCaption_; }

    // Escape closes the sheet as its close box does.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Text1_Change();
    void layOutFonts();
    // Names, weights, scores and rows shown, from `sheet`.
    void fill(const EncounterSheet& sheet);
    // The score boxes of bout r with one side empty: the present fighter's
    // in words, the other's off.
    void showDefault(int r);
    // Bout r's score boxes in their column, or across the empty one beside
    // it (`wide`).
    void placeScoreBoxes(int r, bool wide);
    // The deciding bout's list, fighters and line as the sheet now stands.
    void fillDecider();
    void showDeciderFighters();
    void DeciderWeight_Change();
    void updateDecider(const EncounterSheet& now, const EncounterTotals& totals);

    EncounterSheet base_;
    Hooks hooks_;
    Texts texts_;
    bool closed_ = false;
    std::array<ClickLabel*, 8> label1_{};
    std::array<QLabel*, 8> label2_{};
    std::array<QLabel*, 8> label3_{};
    std::array<QLabel*, 8> label4_{};
    std::array<QLineEdit*, 14> text1_{};
    std::array<QLabel*, 6> label5_{};
    std::array<QPushButton*, 2> command1_{};
    std::array<QPushButton*, 2> command2_{};
    QLabel* hint_ = nullptr;
    QComboBox* deciderWeight_ = nullptr;
    QLabel* deciderWeightRight_ = nullptr;
    std::array<ClickLabel*, 2> deciderFighter_{};
    std::array<QLineEdit*, 2> deciderScore_{};
    QLabel* deciderCaption_ = nullptr;
};

}  // namespace tableau
