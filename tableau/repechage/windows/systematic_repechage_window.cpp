/*
 * Builds the systematic repechage view from the placement table kSystematicLabels: a black window,
 * a grey frame with one label per listed record, and a horizontal scroll bar that slides the
 * frame. All geometry is given in twips and turned into pixels by px(). Form_Load fills the labels
 * from loadSystematicNames, setLoserName later rewrites single labels, and HScroll1_Change moves
 * the frame. labels_ maps record numbers to labels and is filled only in the constructor.
 */
#include "tableau/repechage/windows/systematic_repechage_window.h"

#include "platform/ui/dialogs.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/frame/windows/vb_colour.h"
#include "tableau/repechage/systematic_view.h"

#include <QFrame>
#include <QLabel>
#include <QScrollBar>

namespace tableau {

namespace {

constexpr char kFormeSystematicRepechageWindow[] = "Form1";
constexpr int kTexteErreurFichierSystematicRepechageWindow = 1;
constexpr int kTexteTitreSystematicRepechageWindow = 2;
constexpr int kTwipsPerPixelSystematicRepechageWindow = 15;

int px(int twips)
{
    // Integer division truncates: 8295 twips give 553 pixels, and 100 twips give 6.
    return twips / kTwipsPerPixelSystematicRepechageWindow;
}

}  // namespace

SystematicRepechageWindow::SystematicRepechageWindow(TableauState& state, QWidget* parent)
    : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("Form1"));
    TableauTexts texts(state_);
    setWindowTitle(texts.text(kFormeSystematicRepechageWindow, kTexteTitreSystematicRepechageWindow, QStringLiteral("Repêchage")));
    resize(px(kSystematicWindowWidth), px(kSystematicWindowHeight));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    frame_ = new QFrame(this);
    frame_->setObjectName(QStringLiteral("Framesystematique"));
    frame_->setGeometry(0, 0, px(kSystematicFrameWidth), px(kSystematicFrameHeight));
    frame_->setAutoFillBackground(true);
    QPalette grey = frame_->palette();
    grey.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
    frame_->setPalette(grey);
    for (const SystematicLabel& place : kSystematicLabels) {
        // A box no competitor has reached yet stays blank.
        auto* label = new QLabel(frame_);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(place.record));
        label->setGeometry(px(place.left), px(place.top), px(kSystematicLabelWidth), px(kSystematicLabelHeight));
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        // kStandardBack keeps the style's button colour. Any other value is read as a VB colour.
        palette.setColor(QPalette::Window,
                         place.back == kStandardBack ? palette.color(QPalette::Button) : fromVbColour(place.back));
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
        // If a record were listed twice, the map would keep the last label created for it.
        labels_[place.record] = label;
    }
    // The bar lies on the window, not on the frame it moves, so that it stays in view.
    hscroll1_ = new QScrollBar(Qt::Horizontal, this);
    hscroll1_->setObjectName(QStringLiteral("HScroll1"));
    hscroll1_->setGeometry(px(105), px(8295), px(2325), px(330));
    // The range is in pixels, while frameLeftOfScroll takes twips, so HScroll1_Change multiplies
    // by 15 again.
    hscroll1_->setRange(0, px(systematicScrollMaximum()));
    hscroll1_->setSingleStep(px(100));
    hscroll1_->setPageStep(px(1000));
    connect(hscroll1_, &QScrollBar::valueChanged, this, &SystematicRepechageWindow::HScroll1_Change);
    if (parent)
        move(parent->geometry().center() - rect().center());
}

void SystematicRepechageWindow::Form_Load(const common::DrawFile& file)
{
    auto names = loadSystematicNames(file);
    // On a read failure the labels stay blank and the caller still shows the view.
    if (!names.ok()) {
        TableauTexts texts(state_);
        platform::Dialogs::message(this,
                                   texts.text(kFormeSystematicRepechageWindow, kTexteErreurFichierSystematicRepechageWindow, QStringLiteral("Repêchage non lu : "))
                                       + names.error().message,
                                   platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
        return;
    }
    for (const auto& [record, name] : names.value())
        labels_.at(record)->setText(name);
}

QLabel* SystematicRepechageWindow::Label1(int record) const
{
    const auto found = labels_.find(record);
    return found == labels_.end() ? nullptr : found->second;
}

bool SystematicRepechageWindow::setLoserName(int record, const QString& name)
{
    QLabel* label = Label1(record);
    if (!label)
        return false;
    label->setText(name);
    return true;
}

void SystematicRepechageWindow::HScroll1_Change(int value)
{
    // For example, value 10 becomes 150 twips. The left edge that frameLeftOfScroll returns is
    // truncated back to pixels, and the frame moves only horizontally.
    frame_->move(px(frameLeftOfScroll(value * kTwipsPerPixelSystematicRepechageWindow)), 0);
}

}  // namespace tableau
