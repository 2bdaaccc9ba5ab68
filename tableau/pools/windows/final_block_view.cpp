/*
 * Builds the six fighter labels of the final block in a grid with the two captions, shows a
 * block's labels and forwards each label's click as its index. Sizes come from twip constants
 * turned into pixels by the screen's dots per inch.
 */
#include "tableau/pools/windows/final_block_view.h"

#include "tableau/frame/windows/click_label.h"

#include <QGridLayout>
#include <QLayout>

namespace tableau {

namespace {

// There are 1440 twips in an inch.
constexpr double kTwipsParPouceFinalBlockView = 1440;
constexpr int kLargeur = 3735;
constexpr int kHauteur = 615;

}  // namespace

FinalBlockView::FinalBlockView(QLabel* finaleCaption, QLabel* bronzeCaption, QWidget* parent) : QWidget(parent)
{
    // At 96 dpi, 3735 twips give 3735 × 96 / 1440 = 249 pixels wide, and 615 twips give 41 pixels
    // high.
    const int width = int(kLargeur * logicalDpiX() / kTwipsParPouceFinalBlockView);
    const int height = int(kHauteur * logicalDpiY() / kTwipsParPouceFinalBlockView);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(14.25);
    font.setBold(true);
    const QColor darkBlue(0, 0, 192);
    // Rows of the design: finalists 0 and 1 with the winner 2 between them
    // on the right; bronze fighters 3 and 4 with the winner 5.
    struct Slot {
        int row;
        int column;
        bool dark;
    };
    // The slot index is the label index. The winners sit in column 1, between their two fighters'
    // rows.
    const std::array<Slot, PoolFinalBlock::kLabels> slots = {
        {{0, 0, true}, {2, 0, false}, {1, 1, true}, {4, 0, true}, {6, 0, false}, {5, 1, false}}};
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < PoolFinalBlock::kLabels; ++i) {
        auto* l = new ClickLabel(this);
        l->setObjectName(QStringLiteral("Label5(%1)").arg(i));
        l->setFont(font);
        l->setMinimumSize(width, height);
        l->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, slots[std::size_t(i)].dark ? darkBlue : QColor(Qt::white));
        p.setColor(QPalette::WindowText, slots[std::size_t(i)].dark ? QColor(Qt::white) : QColor(Qt::black));
        l->setPalette(p);
        l->setAutoFillBackground(true);
        grid->addWidget(l, slots[std::size_t(i)].row, slots[std::size_t(i)].column);
        label5_[std::size_t(i)] = l;
        // Each label's index is captured by value, so the signal reports which of the six was
        // pressed.
        connect(l, &ClickLabel::pressed, this, [this, i] { Q_EMIT fighterClicked(i); });
    }
    // Row 3 stays empty but keeps a label's height between the finale rows 0–2 and the bronze rows
    // 4–6.
    grid->setRowMinimumHeight(3, height);
    for (QLabel* caption : {finaleCaption, bronzeCaption}) {
        // The caption leaves its old layout before the grid takes it, so it sits in one layout
        // only.
        if (QWidget* owner = caption->parentWidget(); owner && owner->layout())
            owner->layout()->removeWidget(caption);
        QPalette p = caption->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        caption->setPalette(p);
    }
    // The captions go in column 2, on the winners' rows 1 and 5, to the right of each winner.
    grid->addWidget(finaleCaption, 1, 2);
    grid->addWidget(bronzeCaption, 5, 2);
    // The empty column 3 takes any extra width, so the labels keep their minimum size on the left.
    grid->setColumnStretch(3, 1);
}

void FinalBlockView::showBlock(const PoolFinalBlock& block)
{
    for (int i = 0; i < PoolFinalBlock::kLabels; ++i)
        label5_[std::size_t(i)]->setText(block.label(i).trimmed());
}

}  // namespace tableau
