/*
 * Builds the result dialog for one pool final or bronze bout and keeps its boxes in step with a
 * PoolResultModel. Typing into a counter box or a score text passes the text to the model.
 * Clicking a counter caption changes the model and redraws every box from it through showModel().
 * Validation runs three gates in order: the typed counts, the lower-score question, then the
 * validate_ callback. The callback's notice goes to notify_, and the dialog closes when there is
 * no notice or when the notice says the bout cannot be written from here.
 */
#include "tableau/pools/windows/pool_result_dialog.h"

#include "platform/fixed_field.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/frame/windows/lower_score_question.h"
#include "tableau/frame/windows/opponent_line.h"
#include "tableau/frame/windows/result_counters.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tableau {

namespace {

constexpr char kFormeResultat[] = "tabl_result";
constexpr char kFormeTitre[] = "RESULTAT_POULE";
constexpr int kTexteValidationPoolResultDialog = 600;
constexpr int kTexteAnnulerPoolResultDialog = 601;
constexpr int kTexteEffacerPoolResultDialog = 602;
constexpr int kTexteTitrePoolResultDialog = 1;
constexpr int kTexteAdversairePoolResultDialog = 7600;

// One caption per counter, used for both sides; the same caption array labels the winner's row and
// the loser's row.
const char* const kCaptions[PoolResultModel::kCounters] = {"I", "W", "Y", "K", "P"};

}  // namespace

// The window flags give a title bar with no close box, so only the buttons end the dialog.
PoolResultDialog::PoolResultDialog(const TableauState& state, Validate validate, Notify notify, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      state_(state),
      validate_(std::move(validate)),
      notify_(std::move(notify))
{
    setObjectName(QStringLiteral("RESULTAT_POULE"));
    TableauTexts texts(state);
    setWindowTitle(texts.text(kFormeTitre, kTexteTitrePoolResultDialog, QStringLiteral("Résultats")));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 255, 255));
    setPalette(p);
    setAutoFillBackground(true);

    // Each box is parented to the dialog, so the dialog deletes it along with itself.
    auto edit = [this](const QString& name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        return e;
    };
    etiquette1_ = new QLabel(this);
    etiquette1_->setObjectName(QStringLiteral("Etiquette1"));
    etiquette1_->setFrameShape(QFrame::Box);
    etiquette1_->setMinimumWidth(fontMetrics().averageCharWidth() * 20);
    QPalette grey = etiquette1_->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    etiquette1_->setPalette(grey);
    etiquette1_->setAutoFillBackground(true);
    text1_ = edit(QStringLiteral("Text1"));
    text3_ = edit(QStringLiteral("Text3"));
    text4_ = edit(QStringLiteral("Text4"));
    // What they hold goes with the winner into the places and medal lists.
    for (QLineEdit* shownOnly : {text1_, text3_, text4_}) {
        shownOnly->setReadOnly(true);
        shownOnly->setFocusPolicy(Qt::NoFocus);
    }
    texte1_ = edit(QStringLiteral("Texte1"));
    texte2_ = edit(QStringLiteral("Texte2"));
    texte3_ = edit(QStringLiteral("Texte3"));
    // Only the two score texts feed the model, and Texte3 is not connected. Return in the winner's
    // score text runs the same validation as the button.
    connect(texte1_, &QLineEdit::textEdited, this, [this](const QString& t) { model_.setTexte1(t); });
    connect(texte2_, &QLineEdit::textEdited, this, [this](const QString& t) { model_.setTexte2(t); });
    connect(texte1_, &QLineEdit::returnPressed, this, &PoolResultDialog::Commande1_Click);

    auto* top = new QHBoxLayout;
    top->addWidget(etiquette1_, 2);
    top->addWidget(text1_, 2);
    top->addWidget(text3_, 1);
    top->addWidget(text4_);
    auto* scores = new QHBoxLayout;
    scores->addStretch(2);
    scores->addWidget(texte1_);
    scores->addWidget(texte2_);
    scores->addWidget(texte3_, 2);

    auto* counters = new QGridLayout;
    const int counterWidth = fontMetrics().horizontalAdvance(QStringLiteral("00"));
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < PoolResultModel::kCounters; ++k) {
            // Side 0 (the winner) fills columns 0 to kCounters-1 and side 1 starts at kCounters+1,
            // which leaves column kCounters free for the buttons. With kCounters = 5, side 1's
            // counter k = 2 lands in column 8 and the buttons sit in column 5.
            const int column = side == 0 ? k : k + PoolResultModel::kCounters + 1;
            QLineEdit* c = edit(QStringLiteral("%1(%2)").arg(side == 0 ? QStringLiteral("Text2") : QStringLiteral("Text5")).arg(k));
            // The first counter takes a single character; the others keep Qt's default limit of
            // 32767.
            c->setMaxLength(k == 0 ? 1 : 32767);
            c->setMinimumWidth(counterWidth * 2);
            (side == 0 ? text2_ : text5_)[std::size_t(k)] = c;
            counters->addWidget(c, 0, column);
            // A typed count rewrites only its own side's score text from the model; the other
            // side's boxes are left as they are.
            connect(c, &QLineEdit::textEdited, this, [this, side, k](const QString& t) {
                model_.setCounter(side == 0, k, t);
                (side == 0 ? texte1_ : texte2_)->setText(side == 0 ? model_.Texte1() : model_.Texte2());
            });
            // The winner's captions use indices 0 to kCounters-1 and the loser's follow, so
            // label1_ needs 2*kCounters slots.
            const int index = side * PoolResultModel::kCounters + k;
            auto* l = new ClickLabel(QString::fromLatin1(kCaptions[k]), this);
            l->setObjectName(QStringLiteral("Label1(%1)").arg(index));
            l->setAlignment(Qt::AlignCenter);
            showAsCounterButton(*l, state);
            label1_[std::size_t(index)] = l;
            counters->addWidget(l, 1, column);
            // The mouse button is forwarded, and the model is told only whether it was the left
            // one.
            connect(l, &ClickLabel::pressed, this, [this, index](Qt::MouseButton b) { Label1_MouseDown(index, b); });
        }
    }
    commande1_ = new QPushButton(texts.text(kFormeResultat, kTexteValidationPoolResultDialog, QStringLiteral("Validation")), this);
    commande1_->setObjectName(QStringLiteral("Commande1"));
    command1_ = new QPushButton(texts.text(kFormeResultat, kTexteAnnulerPoolResultDialog, QStringLiteral("Annuler")), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command2_ = new QPushButton(texts.text(kFormeResultat, kTexteEffacerPoolResultDialog, QStringLiteral("Effacer")), this);
    command2_->setObjectName(QStringLiteral("Command2"));
    // Validation goes in row 0 of the free middle column, with Annuler and Effacer under it in row
    // 1.
    counters->addWidget(commande1_, 0, PoolResultModel::kCounters, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(command1_);
    buttons->addWidget(command2_);
    buttons->addStretch();
    counters->addLayout(buttons, 1, PoolResultModel::kCounters);
    connect(commande1_, &QPushButton::clicked, this, &PoolResultDialog::Commande1_Click);
    // "Annuler" and "Effacer" both close without writing anything.
    connect(command1_, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(command2_, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    // With autoDefault off, Enter in a text box does not press whichever button is the default.
    commande1_->setAutoDefault(false);
    command1_->setAutoDefault(false);
    command2_->setAutoDefault(false);

    opponent_ = new OpponentLine(
        texts.text(kFormeResultat, kTexteAdversairePoolResultDialog, QStringLiteral("Adversaire :")), this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(opponent_);
    layout->addLayout(scores);
    layout->addLayout(counters);
    // Fills every box from the model's starting state before the dialog is shown.
    showModel();
}

void PoolResultDialog::fill(const QString& name, const QString& club, const QString& ligue, const QString& code)
{
    etiquette1_->setText(name);
    // The stored texts without the blanks that pad them.
    text1_->setText(platform::withoutTrailingBlanks(club));
    text3_->setText(platform::withoutTrailingBlanks(ligue));
    text4_->setText(platform::withoutTrailingBlanks(code));
}

void PoolResultDialog::showOpponent(const QString& name)
{
    // The opponent line gets an empty second field.
    opponent_->showOpponent(name, QString());
}

// Any button other than the left one reaches the model as false.
void PoolResultDialog::Label1_MouseDown(int index, Qt::MouseButton button)
{
    model_.Label1_MouseDown(index, button == Qt::LeftButton);
    showModel();
}

// Only the counters and the two score texts are rewritten; the name, club, league and code boxes
// keep what fill() put in them.
void PoolResultDialog::showModel()
{
    for (int k = 0; k < PoolResultModel::kCounters; ++k) {
        text2_[std::size_t(k)]->setText(model_.counter(true, k));
        text5_[std::size_t(k)]->setText(model_.counter(false, k));
    }
    texte1_->setText(model_.Texte1());
    texte2_->setText(model_.Texte2());
}

// The winner is checked before the loser, and the first refused counter stops the check, so the
// operator sees one reason at a time. A negative index from refusedCount means that side is
// accepted.
bool PoolResultDialog::countsAccepted()
{
    for (const bool winner : {true, false}) {
        const int k = model_.refusedCount(winner);
        if (k < 0)
            continue;
        // The reason names the counter by its caption and is given the refused box itself.
        refuseTypedCount(this, state_, winner, label1_[std::size_t(k)]->text(), *(winner ? text2_ : text5_)[std::size_t(k)]);
        return false;
    }
    return true;
}

void PoolResultDialog::Commande1_Click()
{
    if (!countsAccepted())
        return;
    // If the operator declines the lower-score question, nothing is validated and the dialog stays
    // open.
    if (!lowerScoreConfirmed(this, state_, etiquette1_->text(), opponent_->nom()->text(), model_.Texte1(),
                             model_.Texte2()))
        return;
    // No notice means the bout was written, so execution falls through to close as Accepted.
    if (PoolOutcome notice = validate_(model_.Texte1(), model_.Texte2())) {
        if (notify_)
            notify_(this, *notice);
        // Stays open to be corrected, but for a bout that cannot be written
        // from here: without the right, or decided on another PC meanwhile.
        if (notice->text != PoolText::NoRight && notice->text != PoolText::BoutChangedElsewhere)
            return;
    }
    done(QDialog::Accepted);
}

}  // namespace tableau
