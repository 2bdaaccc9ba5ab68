#include "platform/ui/qt_dialog_handler.h"

#include "platform/ui/window_placement.h"

#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

struct ButtonAnswer {
    QMessageBox::StandardButton button;
    MessageAnswer answer;
};

std::vector<ButtonAnswer> buttonsOf(MessageButtons buttons)
{
    using B = QMessageBox;
    using A = MessageAnswer;
    switch (buttons) {
    case MessageButtons::Ok:
        return {{B::Ok, A::Ok}};
    case MessageButtons::OkCancel:
        return {{B::Ok, A::Ok}, {B::Cancel, A::Cancel}};
    case MessageButtons::YesNo:
        return {{B::Yes, A::Yes}, {B::No, A::No}};
    case MessageButtons::YesNoCancel:
        return {{B::Yes, A::Yes}, {B::No, A::No}, {B::Cancel, A::Cancel}};
    case MessageButtons::RetryCancel:
        return {{B::Retry, A::Retry}, {B::Cancel, A::Cancel}};
    }
    return {{B::Ok, A::Ok}};
}

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// Qt would let Escape and the close box answer "No" in a Yes/No box; the
// filter keeps such a box open until a button is pressed.
class NoEscapeFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            return true;
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Room a message box keeps beside and under its text: the window manager's
// frame and title bar, the box's margins, its icon, its buttons. Generous,
// since the box lays itself out only when shown.
constexpr int kRoomBesideText = 40;
constexpr int kRoomUnderText = 96;

// The widths a message box takes as it lays itself out when shown (Qt's
// own rule): as narrow as the soft limit once its text wraps, never wider
// than the hard limit.
int softWidthLimit(const QRect& area)
{
    return std::min(area.width() / 2, 500);
}

int hardWidthLimit(const QRect& area)
{
    return area.width() <= 1024 ? area.width() : std::min(area.width() - 480, 1000);
}

// The height `text` takes at `width` in `metrics`, wrapped at its words or,
// for a word wider than the line (a long path), anywhere.
int wrappedHeight(const QFontMetrics& metrics, int width, const QString& text)
{
    return metrics.boundingRect(QRect(0, 0, std::max(width, 1), QWIDGETSIZE_MAX / 2),
                                Qt::TextWordWrap | Qt::TextWrapAnywhere, text)
        .height();
}

// A text too tall for the screen (a path of thousands of characters named in
// a message) would push the box's buttons below the screen's edge, out of
// reach. Whether it is too tall is reckoned at the narrowest the box may lay
// it out, its soft limit: a text that fits there fits at any width the box
// takes. A text that may not fit is shown at a width of our choosing, wrapped
// anywhere a word is too long, and scrolls once it is taller than the screen
// holds: the box keeps the screen's height at most and its buttons in sight.
// A shorter text stays as the box lays it.
void keepOnScreen(QMessageBox& box, const QWidget* parent)
{
    const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!screen || !label || !grid)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins margins = grid->contentsMargins();
    const QPixmap icon = box.iconPixmap();
    const auto textWidthIn = [&](int boxWidth) {
        return boxWidth - margins.left() - margins.right() - icon.width() - kRoomBesideText;
    };
    const int buttons = box.buttons().isEmpty() ? 0 : box.buttons().constFirst()->sizeHint().height();
    const int textHeight = area.height() - platform::kTitleBarHeight - margins.top() - margins.bottom() - buttons
                           - kRoomUnderText;
    const QFontMetrics metrics = label->fontMetrics();
    if (wrappedHeight(metrics, textWidthIn(softWidthLimit(area)), box.text()) <= textHeight)
        return;
    const int textWidth = textWidthIn(hardWidthLimit(area));
    int row = 0, column = 0, rows = 1, columns = 1;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    grid->removeWidget(label);
    label->hide();
    auto* shown = new QTextEdit(&box);
    shown->setObjectName(QStringLiteral("MessageText"));
    shown->setReadOnly(true);
    shown->setAcceptRichText(false);
    shown->setFocusPolicy(Qt::ClickFocus);
    shown->setFrameShape(QFrame::NoFrame);
    shown->setFont(label->font());
    shown->setPalette(label->palette());
    shown->viewport()->setAutoFillBackground(false);
    shown->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    shown->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    shown->document()->setDocumentMargin(0);
    shown->setPlainText(box.text());
    shown->setFixedWidth(textWidth);
    // As tall as the text laid out at that width, or as the screen holds.
    shown->document()->setTextWidth(textWidth);
    const int needed = int(std::ceil(shown->document()->size().height()));
    shown->setFixedHeight(std::max(std::min(needed, textHeight), metrics.lineSpacing()));
    grid->addWidget(shown, row, column, rows, columns);
}

void refuseWithoutScreen(const char* kind, const QString& text)
{
    const QString platformName = QGuiApplication::platformName();
    if (platformName == QLatin1String("offscreen") || platformName == QLatin1String("minimal"))
        qFatal("A %s was shown on the %s platform, where nobody can answer it: \"%s\". "
               "Tests answer dialogs through platform::ScriptedDialogs.",
               kind, qPrintable(platformName), qPrintable(text));
}

}  // namespace

std::unique_ptr<QMessageBox> QtDialogHandler::makeMessageBox(const MessageRequest& request)
{
    auto box = std::make_unique<QMessageBox>(request.parent.data());
    box->setIcon(qtIcon(request.icon));
    box->setWindowTitle(request.title);
    // Texts carry names typed by operators; none of them is markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(request.text);
    const std::vector<ButtonAnswer> buttons = buttonsOf(request.buttons);
    for (const ButtonAnswer& b : buttons) {
        QPushButton* button = box->addButton(b.button);
        if (const QString caption = request.captions.value(b.answer); !caption.isEmpty())
            button->setText(caption);
    }
    box->setDefaultButton(buttons.front().button);
    if (request.escapeAnswer && offers(request.buttons, *request.escapeAnswer)) {
        for (const ButtonAnswer& b : buttons) {
            if (b.answer == *request.escapeAnswer)
                box->setEscapeButton(b.button);
        }
    } else if (request.buttons == MessageButtons::YesNo) {
        box->installEventFilter(new NoEscapeFilter(box.get()));
    }
    keepOnScreen(*box, request.parent.data());
    return box;
}

MessageAnswer QtDialogHandler::answerOf(const QMessageBox& box, MessageButtons buttons)
{
    const std::vector<ButtonAnswer> known = buttonsOf(buttons);
    const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
    for (const ButtonAnswer& b : known) {
        if (b.button == clicked)
            return b.answer;
    }
    // Closed without a button (only a box whose escape choice Qt did not
    // report): the last button is the one that commits to nothing.
    return known.back().answer;
}

MessageAnswer QtDialogHandler::message(const MessageRequest& request)
{
    refuseWithoutScreen("message box", request.text);
    const std::unique_ptr<QMessageBox> box = makeMessageBox(request);
    box->exec();
    return answerOf(*box, request.buttons);
}

std::optional<QString> QtDialogHandler::input(const InputRequest& request)
{
    refuseWithoutScreen("input box", request.prompt);
    QInputDialog dialog(request.parent.data());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(request.title);
    dialog.setLabelText(request.prompt);
    dialog.setTextValue(request.defaultText);
    if (const QString ok = request.captions.value(MessageAnswer::Ok); !ok.isEmpty())
        dialog.setOkButtonText(ok);
    if (const QString cancel = request.captions.value(MessageAnswer::Cancel); !cancel.isEmpty())
        dialog.setCancelButtonText(cancel);
    if (auto* label = dialog.findChild<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

int QtDialogHandler::exec(QDialog& dialog)
{
    refuseWithoutScreen("modal window", dialog.windowTitle());
    return dialog.exec();
}

}  // namespace platform
