/*
 * Draws the scoreboard in a frameless dialog and passes its input on to the Scoreboard. The
 * constructor creates each control under the object name the layout uses, wires its clicks to the
 * board's handlers, lays the controls out and connects the board's signals. layOut places controls
 * by name from twip rectangles scaled to the window. refresh runs on every changed signal and
 * copies the board's texts, colours and visibility into the controls, then fitTexts shrinks fonts
 * until texts fit their rooms. Keys reach the board through handleKey, and while the time box is
 * open eventFilter sorts them first. A started hold-down opens a nested modal window placed clear
 * of the texts the mat reads.
 */
#include "tableau/scoreboard/windows/scoreboard_window.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/window_placement.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/frame/windows/vb_colour.h"
#include "tableau/scoreboard/hold_down_place.h"
#include "tableau/scoreboard/scoreboard_layout.h"
#include "tableau/scoreboard/windows/hold_down_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QList>
#include <QLineEdit>
#include <QPixmap>

#include <algorithm>
#include <initializer_list>

namespace tableau {

namespace {

// Builds a style sheet from VB colours: the text colour, then the back colour or a transparent
// background when none is given, then a grey 1-pixel border if asked. For example, css(kGrey, 0)
// gives grey text on back colour 0.
QString css(unsigned text, std::optional<unsigned> back, bool border = false)
{
    QString s = QStringLiteral("color: %1;").arg(fromVbColour(text).name());
    s += back ? QStringLiteral("background-color: %1;").arg(fromVbColour(*back).name())
              : QStringLiteral("background: transparent;");
    if (border)
        s += QStringLiteral("border: 1px solid #808080;");
    return s;
}

// Every change of the board refreshes every control, but a style sheet set
// again, even unchanged, makes Qt restyle the widget: the key would wait for
// thirty of them before its cell shows.
void restyle(QWidget* widget, const QString& styleSheet)
{
    if (widget->styleSheet() != styleSheet)
        widget->setStyleSheet(styleSheet);
}

constexpr unsigned kGrey = 0x808080;
// The hold-down seconds of a hold that ended show in 60 points where the
// label's own font is 15.75.
constexpr double kSecondesOsaekomiPoints = 60;
constexpr double kLabel15Points = 15.75;
constexpr unsigned kDarkGrey = 0x404040;
constexpr unsigned kLightGrey = 0xE0E0E0;

}  // namespace

// Letters give their upper-case code whatever Shift is, and F11 and F12 give the board's own
// codes. Every other key gives 0, which handleKey passes over. For example, Qt::Key_C gives 'C'.
int boardKeyCode(const QKeyEvent& event)
{
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 'A' + (key - Qt::Key_A);
    if (key == Qt::Key_F11)
        return kKeyF11;
    if (key == Qt::Key_F12)
        return kKeyF12;
    return 0;
}

// For letters, Ctrl gives control codes 1 to 26 (Ctrl+C gives 3) and takes precedence over Alt.
// Alt gives 0, and otherwise Shift picks upper case over lower. Space gives kCharSpace. Any other
// key gives its first text character if that is printable, else 0.
int boardCharacter(const QKeyEvent& event)
{
    const int key = event.key();
    const Qt::KeyboardModifiers m = event.modifiers();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        if (m & Qt::ControlModifier)
            return 1 + (key - Qt::Key_A);
        if (m & Qt::AltModifier)
            return 0;
        return (m & Qt::ShiftModifier) ? 'A' + (key - Qt::Key_A) : 'a' + (key - Qt::Key_A);
    }
    if (key == Qt::Key_Space)
        return kCharSpace;
    const QString text = event.text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return 0;
    return text.at(0).unicode();
}

KeyModifiers boardModifiers(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers m = event.modifiers();
    // The flags are ordered Shift, Ctrl, Alt.
    return {bool(m & Qt::ShiftModifier), bool(m & Qt::ControlModifier), bool(m & Qt::AltModifier)};
}

ScoreboardWindow::ScoreboardWindow(Scoreboard& board, QSize size, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Tool), board_(board)
{
    setObjectName(QStringLiteral("frmchrono"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setCursor(Qt::IBeamCursor);
    // Twips per pixel comes from the horizontal logical DPI: at 96 dpi it is 1440 / 96 = 15. The
    // max keeps a zero DPI from dividing by zero.
    twipsPerPixel_ = 1440.0 / std::max(1, logicalDpiX());

    // These object names are the layout's control names. layOut finds each widget by its name, so
    // a widget under any other name is never placed.
    label16_ = makeLabel(QStringLiteral("Label16"));
    label16_->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < 3; ++i) {
        digits_[std::size_t(i)] = makeLabel(QStringLiteral("Label%1").arg(i + 1));
        digits_[std::size_t(i)]->setAlignment(Qt::AlignCenter);
    }
    for (int i = 0; i < 2; ++i) {
        auto* dot = new QWidget(this);
        dot->setObjectName(QStringLiteral("Shape1(%1)").arg(i));
        dots_[std::size_t(i)] = dot;
    }
    for (int i = 0; i < 8; ++i) {
        ClickLabel* cell = makeLabel(QStringLiteral("Label4(%1)").arg(i));
        cell->setAlignment(Qt::AlignCenter);
        label4_[std::size_t(i)] = cell;
        connect(cell, &ClickLabel::pressed, this, [this, i](Qt::MouseButton b) {
            // Qt's button value is cast straight to the board's MouseButton.
            board_.Label4_MouseDown(i, MouseButton(int(b)));
        });
    }
    for (int i = 0; i < 4; ++i) {
        label10_[std::size_t(i)] = makeLabel(QStringLiteral("Label10(%1)").arg(i));
        label10_[std::size_t(i)]->setAlignment(Qt::AlignCenter);
        // Label10 keeps this style; refresh only changes its text.
        label10_[std::size_t(i)]->setStyleSheet(css(kGrey, std::nullopt));
    }
    for (int i = 0; i < 2; ++i) {
        ClickLabel* cell = makeLabel(QStringLiteral("Label8(%1)").arg(i));
        cell->setAlignment(Qt::AlignCenter);
        label8_[std::size_t(i)] = cell;
        connect(cell, &ClickLabel::pressed, this, [this, i](Qt::MouseButton b) {
            board_.Label8_MouseDown(i, MouseButton(int(b)));
        });
    }
    for (int i = 0; i < 8; ++i) {
        auto* bar = new QWidget(this);
        bar->setObjectName(QStringLiteral("Shape2(%1)").arg(i));
        bar->setAutoFillBackground(true);
        bars_[std::size_t(i)] = bar;
    }
    for (int i = 0; i < 4; ++i) {
        ClickLabel* label = makeLabel(QStringLiteral("Label5(%1)").arg(i));
        label5_[std::size_t(i)] = label;
        connect(label, &ClickLabel::pressed, this, [this, i](Qt::MouseButton b) {
            board_.Label5_MouseDown(i, MouseButton(int(b)));
        });
    }
    for (int i = 0; i < 2; ++i) {
        ClickLabel* flag = makeLabel(QStringLiteral("Image1(%1)").arg(i));
        flag->setScaledContents(true);
        const QString path = board_.flagPath(i);
        // With an empty path the flag gets no pixmap, and refresh keeps such a flag hidden.
        if (!path.isEmpty())
            flag->setPixmap(QPixmap(path));
        image1_[std::size_t(i)] = flag;
        connect(flag, &ClickLabel::clicked, this, [this, i] { board_.Image1_Click(i); });

        ClickLabel* holdDown = makeLabel(QStringLiteral("Label7(%1)").arg(i));
        holdDown->setText(QStringLiteral("I"));
        holdDown->setAlignment(Qt::AlignRight | Qt::AlignTop);
        // Grey on dark grey, the "I" of both buttons readable.
        holdDown->setStyleSheet(css(kGrey, kDarkGrey, i == 0));
        label7_[std::size_t(i)] = holdDown;
        connect(holdDown, &ClickLabel::clicked, this, [this, i] { board_.Label7_Click(i); });

        ClickLabel* duration = makeLabel(QStringLiteral("Label15(%1)").arg(i));
        label15_[std::size_t(i)] = duration;
        connect(duration, &ClickLabel::clicked, this, [this, i] { board_.Label15_Click(i); });
    }
    const unsigned markerTexts[] = {0, 0, 0xFFFFFF, 0xFFFFFF};
    // The crosses' colours in VB's blue-green-red order: cyan, a blue light
    // enough to read on black, light grey.
    const unsigned crossColours[] = {0xFFFF00, 0xFF6060, kLightGrey, kLightGrey};
    for (int i = 0; i < 4; ++i) {
        ClickLabel* marker = makeLabel(QStringLiteral("Label9(%1)").arg(i));
        marker->setText(QStringLiteral("+"));
        label9_[std::size_t(i)] = marker;
        Q_UNUSED(markerTexts);
        ClickLabel* cross = makeLabel(QStringLiteral("Label13(%1)").arg(i));
        cross->setText(QStringLiteral("X"));
        cross->setAlignment(Qt::AlignCenter);
        cross->setStyleSheet(css(crossColours[i], std::nullopt));
        label13_[std::size_t(i)] = cross;
        connect(cross, &ClickLabel::clicked, this, [this, i] { board_.Label13_Click(i); });
    }
    label11_ = makeLabel(QStringLiteral("Label11"));
    label11_->setStyleSheet(css(kGrey, std::nullopt));
    connect(label11_, &ClickLabel::pressed, this, [this] { board_.Label11_Click(); });
    label12_ = makeLabel(QStringLiteral("Label12"));
    label12_->setStyleSheet(css(kGrey, 0));
    connect(label12_, &ClickLabel::clicked, this, [this] { board_.Label12_Click(); });
    label18_ = makeLabel(QStringLiteral("Label18"));
    label18_->setStyleSheet(css(kGrey, std::nullopt));
    connect(label18_, &ClickLabel::clicked, this, [this] { board_.Label18_Click(); });
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    // The time box takes at most five characters.
    text1_->setMaxLength(5);
    text1_->setStyleSheet(css(kGrey, 0));
    text1_->setText(board_.timeBoxText());
    // The box's keys and double-clicks go through eventFilter first.
    text1_->installEventFilter(this);
    // textEdited fires only on the user's edits, so refresh's setText does not echo back to the
    // board.
    connect(text1_, &QLineEdit::textEdited, this, [this](const QString& text) { board_.Text1_Change(text); });

    // A small mark in the corner when a message to the mat's computers did
    // not go: their displays may be behind.
    sendMark_ = new QLabel(QStringLiteral("\u25CF"), this);
    sendMark_->setObjectName(QStringLiteral("sendMark"));
    sendMark_->setStyleSheet(QStringLiteral("color: #ff8000; background: transparent;"));
    sendMark_->move(2, 0);
    sendMark_->hide();

    // While the board shows names, the presentation view is laid out; otherwise the scoring view.
    layOut(size, !board_.namesShown());
    connect(&board_, &Scoreboard::changed, this, &ScoreboardWindow::refresh);
    // Accepted means closed and Rejected means hidden. Either way exec returns to the launcher,
    // which asks the board which ending it was.
    connect(&board_, &Scoreboard::closeRequested, this, [this] { done(QDialog::Accepted); });
    connect(&board_, &Scoreboard::hideRequested, this, [this] { done(QDialog::Rejected); });
    connect(&board_, &Scoreboard::holdDownStarted, this, &ScoreboardWindow::runHoldDown);
    // The board asks its yes/no questions through this window's message box.
    board_.setQuestionAnswer([this](const QString& question) {
        return platform::Dialogs::message(this, question, platform::MessageButtons::YesNo,
                                          platform::MessageIcon::Question)
               == platform::MessageAnswer::Yes;
    });
    connect(&board_, &Scoreboard::recordingProblem, this, [this](const QStringList& errors, bool) {
        platform::Dialogs::message(this, errors.join(QLatin1Char('\n')), platform::MessageButtons::Ok,
                                   platform::MessageIcon::Critical);
    });
    connect(&board_, &Scoreboard::typedTimeRefused, this, [this](const QString& message) {
        platform::Dialogs::message(this, message, platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
        // Back to the box, its text ready to be typed over.
        text1_->setFocus();
        text1_->selectAll();
    });
    setFocusPolicy(Qt::StrongFocus);
    // Fills every control before the dialog is first shown.
    refresh();
}

ScoreboardWindow::~ScoreboardWindow()
{
    // The callback captures this window, and the board can outlive it (the launcher destroys the
    // window before its board), so the callback is cleared here.
    board_.setQuestionAnswer({});
}

ClickLabel* ScoreboardWindow::makeLabel(const QString& name)
{
    auto* label = new ClickLabel(this);
    label->setObjectName(name);
    // No label takes focus, so keys stay with the dialog or the time box.
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

// Converts the window size to twips, places each named control back in pixels (at least 1 by 1)
// and sets its font. For each label with a font, it records the room its text must fit, for
// fitTexts. For example, at 15 twips per pixel an 807-pixel width is 12105 twips.
void ScoreboardWindow::layOut(QSize size, bool scoring)
{
    resize(size);
    scoringLaidOut_ = scoring;
    const double widthTw = size.width() * twipsPerPixel_;
    const double heightTw = size.height() * twipsPerPixel_;
    const auto controls = ScoreboardLayout::scaled(
        widthTw, heightTw, scoring ? ScoreboardLayout::View::Scoring : ScoreboardLayout::View::Presentation);
    for (const ScoreboardControl& c : controls) {
        QWidget* w = findChild<QWidget*>(c.name);
        // A layout control that no widget is named after is skipped.
        if (w == nullptr)
            continue;
        w->setGeometry(qRound(c.rect.left / twipsPerPixel_), qRound(c.rect.top / twipsPerPixel_),
                       std::max(1, qRound(c.rect.width / twipsPerPixel_)),
                       std::max(1, qRound(c.rect.height / twipsPerPixel_)));
        if (!c.font.isEmpty()) {
            QFont font(c.font);
            font.setPointSizeF(std::max(1.0, c.pointSize));
            font.setBold(c.bold);
            w->setFont(font);
        }
        if (auto* label = qobject_cast<QLabel*>(w); label && !c.font.isEmpty()) {
            // The rooms_ entry is created the first time the label is laid out and is updated on
            // each later layout.
            TextRoom& room = rooms_[label];
            room.room = QRect(qRound(c.room.left / twipsPerPixel_), qRound(c.room.top / twipsPerPixel_),
                              std::max(1, qRound(c.room.width / twipsPerPixel_)),
                              std::max(1, qRound(c.room.height / twipsPerPixel_)));
            room.points = c.pointSize;
            room.sizedToText = c.sizedToText;
            room.rightAligned = c.rightAligned;
            // The font was put back to the layout's: fitted again.
            room.fittedText.clear();
            // -1 matches no fitted size, so the next fitTexts fits this label again.
            room.fittedFor = -1;
        }
    }
    const auto bars = ScoreboardLayout::bars(controls);
    for (int i = 0; i < 8; ++i) {
        const TwipRect& r = bars[std::size_t(i)];
        bars_[std::size_t(i)]->setGeometry(qRound(r.left / twipsPerPixel_), qRound(r.top / twipsPerPixel_),
                                           std::max(1, qRound(r.width / twipsPerPixel_)),
                                           std::max(1, qRound(r.height / twipsPerPixel_)));
        // The bars are placed after the controls and raised above them.
        bars_[std::size_t(i)]->raise();
    }
    // A radius of half the height makes each dot round.
    for (QWidget* dot : dots_)
        dot->setStyleSheet(QStringLiteral("border-radius: %1px;").arg(dot->height() / 2));
}

void ScoreboardWindow::refresh()
{
    // When scoringLaidOut_ equals namesShown, the wrong view is laid out, because names shown need
    // the presentation view. The window is laid out again at its current size.
    if (scoringLaidOut_ == board_.namesShown())
        layOut(size(), !board_.namesShown());
    const ScoreCells& cells = board_.cells();
    const unsigned fond = board_.couleurFond();
    const QString digits = board_.digits();
    for (int i = 0; i < 3; ++i) {
        // A digits string shorter than three characters leaves the remaining labels empty.
        digits_[std::size_t(i)]->setText(digits.mid(i, 1));
        restyle(digits_[std::size_t(i)], css(board_.digitColour(), std::nullopt, true));
    }
    for (QWidget* dot : dots_) {
        restyle(dot, QStringLiteral("background-color: %1; border-radius: %2px;")
                               .arg(fromVbColour(board_.digitColour()).name())
                               .arg(dot->height() / 2));
    }
    for (int i = 0; i < 8; ++i) {
        ClickLabel* cell = label4_[std::size_t(i)];
        // Each cell's text and back colours depend on the board's background colour fond.
        const auto look = cells.cellLook(i, fond);
        cell->setText(QString::number(cells.count(i)));
        restyle(cell, css(look.text, look.back, true));
        cell->setVisible(board_.cellsShown());
        const auto& bar = cells.bar(i);
        QPalette p = bars_[std::size_t(i)]->palette();
        p.setColor(QPalette::Window, fromVbColour(bar.colour));
        bars_[std::size_t(i)]->setPalette(p);
        bars_[std::size_t(i)]->setVisible(bar.shown);
    }
    for (int i = 0; i < 2; ++i) {
        ClickLabel* pen = label8_[std::size_t(i)];
        pen->setText(cells.penalty(i));
        restyle(pen, css(ScoreCells::penaltyTextColour(i, board_.penaliteShown(), fond), std::nullopt));
        pen->setVisible(board_.penaltiesShown());
        // A flag without a picture shows nothing: it takes no room either.
        image1_[std::size_t(i)]->setVisible(board_.flagsShown() && !image1_[std::size_t(i)]->pixmap().isNull());
    }
    for (int i = 0; i < 4; ++i) {
        ClickLabel* label = label5_[std::size_t(i)];
        label->setText(board_.label5(i));
        // Labels 0 and 3 take fond as their text colour and labels 1 and 2 white. Labels 2 and 3
        // get back colour 0, while 0 and 1 stay transparent.
        const bool coloured = i == 0 || i == 3;
        restyle(label, css(coloured ? fond : ScoreCells::kWhite, i >= 2 ? std::optional<unsigned>(0) : std::nullopt));
        restyle(label9_[std::size_t(i)], css(i < 2 ? fond : ScoreCells::kWhite, std::nullopt));
        label9_[std::size_t(i)]->setVisible(board_.marker(i));
    }
    label16_->setText(board_.banner().text);
    restyle(label16_, css(board_.bannerColour(), std::nullopt));
    for (int i = 0; i < 2; ++i) {
        ClickLabel* label = label15_[std::size_t(i)];
        label->setText(board_.holdDownLabel(i));
        restyle(label, css(board_.holdDownLabelColour(i), std::nullopt));
        label->setVisible(board_.holdDownLabelShown(i));
    }
    label11_->setText(board_.caption(Scoreboard::kTexteTableau));
    label11_->setVisible(board_.bracketLinkShown());
    label12_->setText(board_.caption(Scoreboard::kTexteModifierTemps));
    label18_->setText(board_.caption(Scoreboard::kTexteAvantageDecisif));
    for (int i = 0; i < 4; ++i)
        label10_[std::size_t(i)]->setText(board_.caption(Scoreboard::kTexteIppon + i));
    // Fitting measures the texts just set, so it must come after them.
    fitTexts();
    // Focus moves only when the enabled state changes, not on every refresh.
    if (text1_->isEnabled() != board_.timeBoxEnabled()) {
        text1_->setEnabled(board_.timeBoxEnabled());
        // The box opened (Shift+T, "Modifier Temps") takes the keys typed
        // next; applied, it gives them back to the board.
        if (board_.timeBoxEnabled()) {
            text1_->setFocus();
            text1_->selectAll();
        } else {
            setFocus();
        }
    }
    sendMark_->setVisible(board_.sendProblems());
    sendMark_->raise();
    // Compared first, so a refresh does not reset the box's text and cursor while it already
    // matches.
    if (text1_->text() != board_.timeBoxText())
        text1_->setText(board_.timeBoxText());
}

// Returns points when the text, with trailing blanks dropped, is empty or already fits the room.
// Otherwise it returns the largest half-point size that fits, never below 1. For example, 20
// points needing 300 pixels of width in 200 gives a ratio of 0.667 and floor(2 × 20 × 0.667) / 2 =
// 13. The loop then tries 13.5, 13 and so on down to the first size that fits.
double ScoreboardWindow::fittingPoints(const QLabel& label, double points, const QSize& room)
{
    QString text = label.text();
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    if (text.isEmpty())
        return points;
    QFont font = label.font();
    const auto needed = [&](double p) {
        font.setPointSizeF(p);
        // Measures with the label's alignment flags inside a rectangle the size of the room.
        return QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), room), int(label.alignment()), text).size();
    };
    QSize n = needed(points);
    if (n.width() <= room.width() && n.height() <= room.height())
        return points;
    // Text sizes grow about in step with the font: start near the answer,
    // then step down past whatever hinting adds.
    double p = std::floor(2 * points * std::min(double(room.width()) / n.width(), double(room.height()) / n.height())) / 2;
    for (p = std::max(1.0, p + 0.5); p > 1; p -= 0.5) {
        n = needed(p);
        if (n.width() <= room.width() && n.height() <= room.height())
            return p;
    }
    return 1;
}

// Refits a label only when its text or target size changed since its last fit, then resizes a
// sized-to-text label to its text. Afterwards the two name labels take the smaller of their two
// fitted sizes.
void ScoreboardWindow::fitTexts()
{
    std::array<double, 2> names{};
    for (auto it = rooms_.begin(); it != rooms_.end(); ++it) {
        QLabel* label = it.key();
        TextRoom& room = it.value();
        double points = room.points;
        // The seconds of a hold-down that ended show large.
        for (int i = 0; i < 2; ++i) {
            if (label == label15_[std::size_t(i)] && board_.holdDownLabelLarge(i))
                points = kSecondesOsaekomiPoints * room.points / kLabel15Points;
        }
        if (label->text() == room.fittedText && points == room.fittedFor)
            continue;
        room.fittedText = label->text();
        room.fittedFor = points;
        const QMargins frame = label->contentsMargins() + QMargins(label->frameWidth(), label->frameWidth(),
                                                                   label->frameWidth(), label->frameWidth());
        // The text fits inside the room minus the label's contents margins and frame.
        const QSize inside = room.room.size().shrunkBy(frame);
        const double fitted = fittingPoints(*label, points, inside);
        QFont font = label->font();
        font.setPointSizeF(fitted);
        label->setFont(font);
        // The label's geometry follows the newly fitted font.
        if (room.sizedToText)
            placeSizedToText(*label, room);
    }
    // Both names at one size, the smaller of the two that fit.
    for (int i = 0; i < 2; ++i)
        names[std::size_t(i)] = label5_[std::size_t(i)]->font().pointSizeF();
    const double both = std::min(names[0], names[1]);
    for (int i = 0; i < 2; ++i) {
        ClickLabel* label = label5_[std::size_t(i)];
        // A name already at the common size is left as it is.
        if (label->font().pointSizeF() == both)
            continue;
        QFont font = label->font();
        font.setPointSizeF(both);
        label->setFont(font);
        placeSizedToText(*label, rooms_[label]);
    }
}

// Gives the label the bounding size of its text plus its frame, capped at the room, at the room's
// top. The label starts at the room's left edge, or when right aligned it ends on the room's right
// edge. For example, for a room spanning x = 100 to 299 and a size 80 wide, left is 299 + 1 - 80 =
// 220.
void ScoreboardWindow::placeSizedToText(QLabel& label, const TextRoom& room)
{
    // Trailing blanks draw nothing: they take no room either.
    QString text = label.text();
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    const QMargins frame = label.contentsMargins()
                           + QMargins(label.frameWidth(), label.frameWidth(), label.frameWidth(), label.frameWidth());
    const QSize inside = room.room.size().shrunkBy(frame);
    const QSize size = QFontMetrics(label.font())
                           .boundingRect(QRect(QPoint(0, 0), inside), int(label.alignment()), text)
                           .size()
                           .grownBy(frame)
                           .boundedTo(room.room.size());
    const int left = room.rightAligned ? room.room.right() + 1 - size.width() : room.room.left();
    label.setGeometry(QRect(QPoint(left, room.room.top()), size));
}

// A key goes to Form_KeyDown first, then its character goes to Form_KeyPress. If KeyDown ended the
// board (closed or hidden), the character is not sent.
void ScoreboardWindow::handleKey(QKeyEvent* event)
{
    if (const int key = boardKeyCode(*event); key != 0)
        board_.Form_KeyDown(key, boardModifiers(*event));
    if (board_.ending() != Scoreboard::Ending::Open)
        return;
    if (const int character = boardCharacter(*event); character != 0)
        board_.Form_KeyPress(character);
}

void ScoreboardWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape would end the modal board without a word: the board ends only
    // by its own commands.
    handleKey(event);
    event->accept();
}

bool ScoreboardWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == text1_) {
        if (event->type() == QEvent::KeyPress) {
            // While the box is open every key that types a character goes
            // to it, Shift or not: ":" takes Shift on many layouts, the
            // digits on others. Ctrl and Alt keys stay the board's commands
            // (Ctrl+T applies the time), and Space its clock.
            auto* key = static_cast<QKeyEvent*>(event);
            // Returning true keeps these keys out of the box.
            if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier) || key->key() == Qt::Key_Space) {
                handleKey(key);
                return true;
            }
            const QString typed = key->text();
            // Returning false lets the line edit type the character.
            if (!typed.isEmpty() && typed.at(0).isPrint())
                return false;
            // Any other key (Enter, arrows and so on) passes its code to KeyDown, which is 0 for
            // all but letters, F11 and F12. The box still handles the key itself.
            board_.Form_KeyDown(boardKeyCode(*key), boardModifiers(*key));
            return false;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            // The double-click goes to the board and not to the box's selection.
            board_.Text1_DblClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ScoreboardWindow::mousePressEvent(QMouseEvent* event)
{
    // Only clicks on the dialog itself, outside its child widgets, arrive here.
    board_.Form_Click();
    event->accept();
}

void ScoreboardWindow::runHoldDown()
{
    // Does nothing when the board has no hold-down open, or while this window's own hold-down
    // window is still in its nested exec.
    if (!board_.holdDownOpen() || holdDownWindow_ != nullptr)
        return;
    HoldDownWindow window(board_, twipsPerPixel_, this);
    // Where it hides no text the mat reads while the hold lasts: the banner
    // (whose names alternate there), the names, scores and penalties; then
    // as little as it can of the clock and the codes.
    HoldDownKeep keep;
    const auto add = [](QList<QRect>& into, std::initializer_list<QWidget*> widgets) {
        for (QWidget* w : widgets) {
            // Hidden widgets do not count as places to keep clear.
            if (w->isVisible())
                into << w->geometry();
        }
    };
    add(keep.texts, {label16_, label5_[0], label5_[1], label8_[0], label8_[1]});
    for (QWidget* cell : label4_)
        add(keep.texts, {cell});
    add(keep.clock, {digits_[0], digits_[1], digits_[2]});
    add(keep.codes, {label5_[2], label5_[3]});
    // At the size it opens at (a frameless window: nothing around it).
    platform::placeModal(window);
    const QSize outer = window.size();
    // middle is the top-left corner that centres the window on the board; holdDownPlace takes it
    // along with the rectangles to keep clear.
    const QPoint middle = rect().center() - QPoint(outer.width() / 2, outer.height() / 2);
    // holdDownPlace works in board coordinates; mapToGlobal turns its answer into screen
    // coordinates for the window.
    window.move(mapToGlobal(holdDownPlace(rect(), outer, keep, middle)));
    // It points to a stack object and is valid only during exec.
    holdDownWindow_ = &window;
    platform::Dialogs::exec(window);
    holdDownWindow_ = nullptr;
    // However the window closed, the hold-down ends with it.
    board_.holdDownClosed();
    // Focus goes back to the board so the next keys reach keyPressEvent.
    setFocus();
}

}  // namespace tableau
