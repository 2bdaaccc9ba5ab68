#pragma once
// The repechage of a bracket over 64 competitors (the window the menu
// "&Rep." opens for two sheets): the 21 boxes of one sheet's two ladders,
// repechage final and bronze fight, drawn as a ladder, with a button for the
// other sheet. A click on a competitor runs its fight through the bracket's
// result dialog; the fight record is written only after Validation or
// Effacer, with the right to write results, and only while the fight stands
// as read at the click: another PC's result saved meanwhile is kept, said
// and shown.
//
// The picture is drawn at the scale that holds the class's longest name
// whole in every box (at least a tenth of a pixel a twip), within the screen.
//
// Holds the state, the draw file and the fight windows by reference; built
// for one showing. One UI thread.

#include "common/draw_file.h"
#include "tableau/repechage/two_sheet_repechage.h"
#include "tableau/repechage/windows/repechage_fight_windows.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace tableau {

struct TableauState;

class TwoSheetRepechageWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr char kForme[] = "REP2";

    TwoSheetRepechageWindow(TableauState& state, common::DrawFile& file, const RepechageFightWindows& fights,
                            QWidget* parent = nullptr);

    QLabel* Text1(int i) const { return text1_[std::size_t(i)]; }
    QPushButton* Command1(int i) const { return command1_[std::size_t(i)]; }
    QPushButton* Command2() const { return command2_; }

    // Affiche_Rep2 and the boxes of the sheet gFeuilleRep2.
    void Affiche_Rep2();
    void Command1_Click(int index);
    void Text1_Click(int box);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tell(const QString& text);
    // Another PC saved the clicked fight since the click: said, and the
    // sheet read again.
    void savedElsewhere();
    // Twips of the design to pixels at the picture's scale.
    int px(int twips) const;
    // The picture's scale, and the names' font, at which each of `names`
    // stands whole in the narrowest box, within the screen of `over`.
    void fitToNames(QFont& boxFont, const QStringList& names, const QWidget* over);

    TableauState& state_;
    common::DrawFile& file_;
    const RepechageFightWindows& fights_;
    std::array<QLabel*, kRep2Boxes> text1_{};
    std::array<QPushButton*, 2> command1_{};
    QPushButton* command2_ = nullptr;
    double scale_ = 0.1;  // pixels a twip of the design
};

}  // namespace tableau
