/*
 * Builds the day-order group box: a header for each day, a vertical line between the two columns,
 * the day boxes laid column by column, and the Masters check box on the last row. jours and
 * setJours copy texts between the boxes and an array in box order. translate replaces the captions
 * with texts 307, 308 and 309 of the translation it is given.
 */
#include "imprevo/frame/windows/day_order_panel.h"

#include "imprevo/frame/imprevo_texts.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace imprevo {

namespace {

// Text number of the Masters caption, used by translate.
constexpr int kTexteMasters = 309;
constexpr char kMastersCaption[] = "Masters : un seul 3e (play-off)";

}  // namespace

DayOrderPanel::DayOrderPanel(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("Frame3"));
    auto* grid = new QGridLayout(this);
    for (int day = 0; day < 2; ++day) {
        label8_[day] = controls::label(controls::name("Label8", day), day == 0 ? "Samedi" : "Dimanche", this);
        label8_[day]->setAlignment(Qt::AlignCenter);
        grid->addWidget(label8_[day], 0, 2 * day);
    }
    auto* between = new QFrame(this);
    between->setFrameShape(QFrame::VLine);
    // The line sits in column 1, spanning the header row and every box row; the days use columns 0
    // and 2.
    grid->addWidget(between, 0, 1, ImprevoSettings::kCasesJour + 1, 1);
    for (int i = 0; i < kCases; ++i) {
        text1_[i] = controls::lineEdit(controls::name("Text1", i), this);
        text1_[i]->setAlignment(Qt::AlignCenter);
        controls::widen(text1_[i], 4);
        // With eight boxes a day, box 9 goes to day 1 (Sunday), row 1 + 9 % 8 = 2, column 2.
        const int day = i / ImprevoSettings::kCasesJour;
        grid->addWidget(text1_[i], 1 + i % ImprevoSettings::kCasesJour, 2 * day);
    }
    // The competition system the results follow: with the play-off, one
    // third place, as Tableau's and Enrolda's MASTER setting gives.
    check3_ = new QCheckBox(controls::design(kMastersCaption), this);
    check3_->setObjectName(QStringLiteral("Check3"));
    connect(check3_, &QCheckBox::clicked, this, &DayOrderPanel::mastersClicked);
    // The check box takes the row below the last box and spans all three columns.
    grid->addWidget(check3_, 1 + ImprevoSettings::kCasesJour, 0, 1, 3);
}

std::array<QString, DayOrderPanel::kCases> DayOrderPanel::jours() const
{
    std::array<QString, kCases> jours;
    for (std::size_t i = 0; i < text1_.size(); ++i)
        jours[i] = text1_[i]->text();
    return jours;
}

void DayOrderPanel::setJours(const std::array<QString, kCases>& jours)
{
    for (std::size_t i = 0; i < text1_.size(); ++i)
        text1_[i]->setText(jours[i]);
}

bool DayOrderPanel::masters() const
{
    return check3_->isChecked();
}

void DayOrderPanel::setMasters(bool masters)
{
    check3_->setChecked(masters);
}

void DayOrderPanel::translate(const controls::Translate& translate)
{
    label8_[0]->setText(translate(307, label8_[0]->text()));
    label8_[1]->setText(translate(308, label8_[1]->text()));
    // The current caption goes through controls::shown before being handed to translate with the
    // number, and the result through ImprevoTexts::literal.
    check3_->setText(ImprevoTexts::literal(translate(kTexteMasters, controls::shown(check3_->text()))));
}

}  // namespace imprevo
