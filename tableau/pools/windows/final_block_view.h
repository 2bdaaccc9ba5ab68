#pragma once
// The fighters of the final block inside the main window's FRAME2: the six
// labels Label5(0..5) (finalists, final winner, bronze fighters, bronze
// winner) beside the captions Label6(0) "Finale" and Label6(1) "Bronze"
// that the main window owns and translates. Shows a PoolFinalBlock and
// reports clicks; keeps no state. Child of FRAME2; one UI thread.

#include "tableau/pools/pool_final_block.h"

#include <QWidget>

#include <array>

class QLabel;

namespace tableau {

class ClickLabel;

class FinalBlockView : public QWidget {
    Q_OBJECT
public:
    // Takes the two captions into its own layout, beside their rows.
    FinalBlockView(QLabel* finaleCaption, QLabel* bronzeCaption, QWidget* parent = nullptr);

    void showBlock(const PoolFinalBlock& block);
    ClickLabel* Label5(int index) const { return label5_[std::size_t(index)]; }

Q_SIGNALS:
    void fighterClicked(int index);

private:
    std::array<ClickLabel*, PoolFinalBlock::kLabels> label5_{};
};

}  // namespace tableau
