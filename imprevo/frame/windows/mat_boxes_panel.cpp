/*
 * Builds one column per mat: a first-number box, a dispatch button, and a frame of category boxes.
 * After the columns come two arrows stacked in one cell and a group of phase buttons. The widgets
 * do no work themselves. Button clicks, frame double-clicks and arrow clicks leave as signals that
 * carry the mat or arrow index. fill and setTapis move the box texts to and from the window's
 * records, setEnlarged and toggleShown change only what is visible, and translate replaces
 * captions by text number.
 */
#include "imprevo/frame/windows/mat_boxes_panel.h"

#include "imprevo/frame/imprevo_texts.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace imprevo {

namespace {

constexpr int kTexteTapis = 310;
constexpr int kTexteOption = 330;
constexpr int kTexteOptionTous = 336;

const char* const kOptionDesign[MatBoxesPanel::kOptions] = {"Eliminatoires", "Repéchages", "F. Rep/Tab", "Bronze",
                                                            "Finales",       "F.Tabl/Rep", "Tous"};
// The mat frames show this many boxes until enlarged.
constexpr int kCasesVisiblesReduit = 3;

}  // namespace

MatBoxesPanel::MatBoxesPanel(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (int k = 0; k < MainWindowBoxes::kTapis; ++k) {
        auto* column = new QVBoxLayout;
        auto* above = new QHBoxLayout;
        text7_[k] = controls::lineEdit(controls::name("Text7", k), this);
        // Each mat's first fight number starts at 1 until the settings or the operator change it.
        text7_[k]->setText(QStringLiteral("1"));
        controls::narrow(text7_[k], 4);
        command_[k] = new QPushButton(this);
        command_[k]->setObjectName(controls::name("Command", k));
        command_[k]->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        // The dispatch buttons stay disabled until setDispatchEnabled turns them on.
        command_[k]->setEnabled(false);
        connect(command_[k], &QPushButton::clicked, this, [this, k] { Q_EMIT commandClicked(k); });
        above->addWidget(text7_[k]);
        above->addWidget(command_[k]);
        above->addStretch(1);
        column->addLayout(above);

        frame2_[k] = new QGroupBox(QStringLiteral("Tapis %1").arg(k + 1), this);
        frame2_[k]->setObjectName(controls::name("Frame2", k));
        // The panel watches the frame for double-clicks; see eventFilter.
        frame2_[k]->installEventFilter(this);
        auto* boxes = new QVBoxLayout(frame2_[k]);
        for (int j = 0; j < MainWindowBoxes::kCasesParTapis; ++j) {
            // A mat's boxes are consecutive. Mat k's first box has index kCasesParTapis × k, so
            // Text6 numbering runs mat by mat.
            const int i = MainWindowBoxes::kCasesParTapis * k + j;
            text6_[i] = controls::lineEdit(controls::name("Text6", i), frame2_[k]);
            controls::widen(text6_[i], 6);
            boxes->addWidget(text6_[i]);
        }
        boxes->addStretch(1);
        column->addWidget(frame2_[k]);
        column->addStretch(1);
        row->addLayout(column);
    }

    // The two arrows stand at the same place; one of them shows.
    auto* arrows = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        image4_[i] = new QToolButton(this);
        image4_[i]->setObjectName(controls::name("Image4", i));
        image4_[i]->setIcon(style()->standardIcon(i == 0 ? QStyle::SP_ArrowUp : QStyle::SP_ArrowDown));
        image4_[i]->setIconSize(QSize(24, 24));
        image4_[i]->setAutoRaise(true);
        connect(image4_[i], &QToolButton::clicked, this, [this, i] { Q_EMIT arrowClicked(i); });
        // Both arrows share cell (0,0). setEnlarged shows exactly one of them.
        arrows->addWidget(image4_[i], 0, 0, Qt::AlignTop);
    }
    row->addLayout(arrows);

    frame4_ = new QGroupBox(this);
    frame4_->setObjectName(QStringLiteral("Frame4"));
    auto* options = new QVBoxLayout(frame4_);
    phases_ = new QButtonGroup(this);
    QFont plain = font();
    plain.setBold(false);
    for (int i = 0; i < kOptions; ++i) {
        option1_[i] = new QRadioButton(controls::design(kOptionDesign[i]), frame4_);
        option1_[i]->setObjectName(controls::name("Option1", i));
        option1_[i]->setFont(plain);
        phases_->addButton(option1_[i], i);
        options->addWidget(option1_[i]);
    }
    // One phase is always checked from the start.
    option1_[0]->setChecked(true);
    row->addWidget(frame4_, 0, Qt::AlignTop);
    row->addStretch(1);
}

void MatBoxesPanel::fill(MainWindowBoxes& b) const
{
    for (std::size_t i = 0; i < text6_.size(); ++i)
        b.tapis[i] = text6_[i]->text();
    for (int k = 0; k < MainWindowBoxes::kTapis; ++k) {
        b.premierNumero[k] = text7_[k]->text();
        b.nomTapis[k] = frame2_[k]->title();
    }
    // If no button is checked, checkedId returns -1, which is clamped to the first phase.
    b.phase = Phase(std::max(0, phases_->checkedId()));
}

void MatBoxesPanel::setTapis(const std::array<QString, ImprevoSettings::kCasesTapis>& tapis)
{
    for (std::size_t i = 0; i < text6_.size(); ++i)
        text6_[i]->setText(tapis[i]);
}

void MatBoxesPanel::setDispatchEnabled(bool enabled)
{
    for (QPushButton* button : command_)
        button->setEnabled(enabled);
}

void MatBoxesPanel::setEnlarged(bool enlarged)
{
    for (std::size_t i = 0; i < text6_.size(); ++i)
        text6_[i]->setVisible(enlarged || int(i) % MainWindowBoxes::kCasesParTapis < kCasesVisiblesReduit);
    image4_[0]->setVisible(enlarged);
    image4_[1]->setVisible(!enlarged);
}

void MatBoxesPanel::toggleShown()
{
    // The first frame decides the direction for everything: hidden means show all, shown means
    // hide all.
    const bool show = frame2_[0]->isHidden();
    for (QGroupBox* frame : frame2_)
        frame->setVisible(show);
    frame4_->setVisible(show);
    for (QToolButton* arrow : image4_)
        arrow->setVisible(show);
}

void MatBoxesPanel::translate(const controls::Translate& translate)
{
    for (int k = 0; k < MainWindowBoxes::kTapis; ++k)
        frame2_[k]->setTitle(ImprevoTexts::literal(translate(kTexteTapis + k, controls::shown(frame2_[k]->title()))));
    for (int i = 0; i < kOptions; ++i) {
        // The first six options use texts 330 to 335. The last option, Tous, uses
        // kTexteOptionTous.
        const int id = i + 1 < kOptions ? kTexteOption + i : kTexteOptionTous;
        option1_[i]->setText(ImprevoTexts::literal(translate(id, controls::shown(option1_[i]->text()))));
    }
}

bool MatBoxesPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Only a double-click on a frame itself is consumed and turned into the signal. All other
    // events pass on unchanged.
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int k = 0; k < MainWindowBoxes::kTapis; ++k) {
            if (watched == frame2_[k]) {
                Q_EMIT frameDoubleClicked(k);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace imprevo
