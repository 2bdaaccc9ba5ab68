/*
 * Builds the "Résultats" dialog from a ResultForm and keeps its controls and that form in step.
 * The constructor lays out the identity, opponent, score and counter rows, then showForm fills
 * them. Edits flow back through form(), which lays the controls' current text over the stored
 * form_, so only the typed-count flags need storing as the operator types. Validation runs
 * codesAccepted, then lowerScoreConfirmed, then finish, which calls the caller's Write before
 * accepting; Effacer goes straight to finish with a Cleared outcome. The event filter routes
 * counter-label presses, consumes Escape and turns Return in Texte1 into Validation.
 */
#include "tableau/bracket/windows/result_dialog.h"

#include "platform/ui/dialogs.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/frame/windows/error_window.h"
#include "tableau/frame/windows/lower_score_question.h"
#include "tableau/frame/windows/opponent_line.h"
#include "tableau/frame/windows/result_counters.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace tableau {

namespace {

// Form name under which the dialog's texts are looked up, and which the constructor sets as the
// state's current form; the numbers below are text numbers within it.
constexpr char kFormeResultDialog[] = "tabl_result";
constexpr int kTexteValidation = 600;
constexpr int kTexteAnnulerResultDialog = 601;
constexpr int kTexteEffacer = 602;
constexpr int kTexteErreurGagnant = 603;
constexpr int kTexteErreurPerdant = 604;
constexpr int kTexteTitreResultDialog = 605;
constexpr int kTexteCompteurs = 606;  // the five counters' headings, 606..610
constexpr int kTexteAdversaire = 7600;
constexpr int kErreurEcritureResultDialog = 75;  // Affiche_Erreur's number of a failed write: path or file access

// Fallback headings, indexed by counter (label index modulo kBoxes), used when the form gives no
// text for a counter's heading.
constexpr const char* kCounterCaptions[] = {"I", "W", "Y", "K", "P"};

// A box of a draw-record field: it takes no more than the field holds.
QLineEdit* greyBox(QWidget* parent, const char* name, int characters)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(characters);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, QColor(192, 192, 192));
    box->setPalette(p);
    // The minimum width leaves room for two letters beyond the field: a 10-character field gets
    // the advance of 12 'W's, while setMaxLength stops typing at the field's width.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(characters + 2, QLatin1Char('W'))));
    return box;
}

}  // namespace

// CustomizeWindowHint with only WindowTitleHint gives a title bar without close button, so the
// frame offers no way out besides the dialog's own buttons.
ResultDialog::ResultDialog(TableauState& state, const ResultForm& form, Write write, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state), form_(form),
      write_(std::move(write))
{
    // The shared state is marked with this form before any text is looked up through TableauTexts.
    state_.langue.gForme = QLatin1String(kFormeResultDialog);
    TableauTexts texts(state_);
    setObjectName(QLatin1String(kFormeResultDialog));
    setWindowTitle(texts.text(kFormeResultDialog, kTexteTitreResultDialog, QStringLiteral("Résultats")));
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(192, 255, 255));
    setPalette(fond);
    setAutoFillBackground(true);
    QFont bold = font();
    bold.setBold(true);
    // Every child control inherits this bold font from the dialog.
    setFont(bold);

    etiquette1_ = new QLabel(this);
    etiquette1_->setObjectName(QStringLiteral("Etiquette1"));
    etiquette1_->setFrameStyle(QFrame::Box | QFrame::Plain);
    etiquette1_->setAutoFillBackground(true);
    QPalette grey = etiquette1_->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    etiquette1_->setPalette(grey);
    namespace f = common::tirage_format;
    text1_ = greyBox(this, "Text1", f::kClub.width);
    text3_ = greyBox(this, "Text3", f::kLigue.width);
    text4_ = greyBox(this, "Text4", f::kCode.width);
    // The winner's club, league and code are shown, not edited: what they
    // hold goes with him into every later record, printout and medal list.
    for (QLineEdit* shownOnly : {text1_, text3_, text4_}) {
        shownOnly->setReadOnly(true);
        shownOnly->setFocusPolicy(Qt::NoFocus);
    }
    texte1_ = greyBox(this, "Texte1", f::kScore1.width);
    texte2_ = greyBox(this, "Texte2", f::kScore2.width);
    texte3_ = greyBox(this, "Texte3", f::kTexte.width);
    // Texte1 is filtered so Return there validates; the dialog itself is filtered so Escape is
    // consumed.
    texte1_->installEventFilter(this);
    installEventFilter(this);

    commande1_ = new QPushButton(texts.text(kFormeResultDialog, kTexteValidation, QStringLiteral("Validation")), this);
    commande1_->setObjectName(QStringLiteral("Commande1"));
    command1_ = new QPushButton(texts.text(kFormeResultDialog, kTexteAnnulerResultDialog, QStringLiteral("Annuler")), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command2_ = new QPushButton(texts.text(kFormeResultDialog, kTexteEffacer, QStringLiteral("Effacer")), this);
    command2_->setObjectName(QStringLiteral("Command2"));
    // No button is auto-default, so Return in a box presses none of them; only Texte1's filter
    // turns Return into Validation.
    for (QPushButton* b : {commande1_, command1_, command2_})
        b->setAutoDefault(false);
    connect(commande1_, &QPushButton::clicked, this, &ResultDialog::Commande1_Click);
    connect(command1_, &QPushButton::clicked, this, &ResultDialog::Command1_Click);
    connect(command2_, &QPushButton::clicked, this, &ResultDialog::Command2_Click);

    // Grid columns: winner boxes 0 to kBoxes-1, column kBoxes for Annuler and Effacer (at least 12
    // pixels wide), loser boxes from kBoxes+1; row 0 holds the boxes, row 1 their labels.
    auto* counters = new QGridLayout;
    for (int k = 0; k < ResultForm::kBoxes; ++k) {
        auto* left = new QLineEdit(this);
        left->setObjectName(QStringLiteral("Text2(%1)").arg(k));
        auto* right = new QLineEdit(this);
        right->setObjectName(QStringLiteral("Text5(%1)").arg(k));
        for (QLineEdit* box : {left, right}) {
            box->setAlignment(Qt::AlignCenter);
            box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("WWW")));
        }
        if (k == 0)
            left->setMaxLength(1);
        text2_[std::size_t(k)] = left;
        text5_[std::size_t(k)] = right;
        // Each box reports its side and its index k, captured by value, so one slot, typeBox,
        // serves all of them.
        connect(left, &QLineEdit::textEdited, this, [this, k](const QString& t) { typeBox(true, k, t); });
        connect(right, &QLineEdit::textEdited, this, [this, k](const QString& t) { typeBox(false, k, t); });
        counters->addWidget(left, 0, k);
        counters->addWidget(right, 0, k + ResultForm::kBoxes + 1);
    }
    // Labels span both sides: with five boxes, label 7 is counter 7 % 5 = 2, placed in column 7 +
    // 1 = 8 past the middle column, and shares its heading with label 2.
    for (int k = 0; k < ResultForm::kLabels; ++k) {
        const int counter = k % ResultForm::kBoxes;
        auto* label = new QLabel(
            texts.text(kFormeResultDialog, kTexteCompteurs + counter, QLatin1String(kCounterCaptions[counter])), this);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(k));
        label->setAlignment(Qt::AlignCenter);
        showAsCounterButton(*label, state_);
        label->installEventFilter(this);
        label1_[std::size_t(k)] = label;
        counters->addWidget(label, 1, k < ResultForm::kBoxes ? k : k + 1);
    }
    auto* middle = new QHBoxLayout;
    middle->addWidget(command1_);
    middle->addWidget(command2_);
    counters->addLayout(middle, 1, ResultForm::kBoxes);
    counters->setColumnMinimumWidth(ResultForm::kBoxes, 12);

    auto* identity = new QHBoxLayout;
    identity->addWidget(etiquette1_, 2);
    identity->addWidget(text1_, 2);
    identity->addWidget(text3_, 1);
    identity->addWidget(text4_, 0);
    auto* scores = new QHBoxLayout;
    scores->addStretch();
    scores->addWidget(texte1_);
    scores->addWidget(texte2_);
    scores->addWidget(texte3_);
    scores->addWidget(commande1_);
    opponent_ = new OpponentLine(texts.text(kFormeResultDialog, kTexteAdversaire, QStringLiteral("Adversaire :")), this);
    opponent_->showOpponent(form_.adversaire, form_.clubAdversaire);
    // A caller that does not know the other side shows no empty line.
    opponent_->setVisible(!form_.adversaire.trimmed().isEmpty());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(identity);
    layout->addWidget(opponent_);
    layout->addLayout(scores);
    layout->addLayout(counters);
    showForm(form_);
}

// Writes every field of the given form into its control, identity included, so Label1_MouseDown
// can redisplay a whole recomputed form through it.
void ResultDialog::showForm(const ResultForm& form)
{
    etiquette1_->setText(form.nom);
    text1_->setText(form.club);
    text3_->setText(form.ligue);
    text4_->setText(form.code);
    texte1_->setText(form.texte1);
    texte2_->setText(form.texte2);
    texte3_->setText(form.texte3);
    for (int k = 0; k < ResultForm::kBoxes; ++k) {
        text2_[std::size_t(k)]->setText(form.text2[std::size_t(k)]);
        text5_[std::size_t(k)]->setText(form.text5[std::size_t(k)]);
    }
}

// Starting from form_ keeps the fields with no editable control (name, club, opponent, typed-count
// flags) as they were; the score texts and every counter box are then taken as they stand now.
ResultForm ResultDialog::form() const
{
    ResultForm f = form_;
    f.texte1 = texte1_->text();
    f.texte2 = texte2_->text();
    f.texte3 = texte3_->text();
    for (int k = 0; k < ResultForm::kBoxes; ++k) {
        f.text2[std::size_t(k)] = text2_[std::size_t(k)]->text();
        f.text5[std::size_t(k)] = text5_[std::size_t(k)]->text();
    }
    return f;
}

// Only the typed-count flags are kept in form_, because form() rebuilds everything else from the
// controls; the side's score text is then rewritten from the result so the count shows in it at
// once.
void ResultDialog::typeBox(bool winnerSide, int k, const QString& text)
{
    ResultForm f = form();
    f.typeBox(winnerSide, k, text);
    form_.typed2 = f.typed2;
    form_.typed5 = f.typed5;
    (winnerSide ? texte1_ : texte2_)->setText(winnerSide ? f.texte1 : f.texte2);
}

// pressLabel gets true for a left press and false for any other button; showForm then redisplays
// every control from the form it returns.
void ResultDialog::Label1_MouseDown(int k, Qt::MouseButton button)
{
    ResultForm f = form();
    f.pressLabel(k, button == Qt::LeftButton);
    showForm(f);
}

// check() yields one Refusal. A count refusal names its box through refusedBox and hands that
// box's heading and the box itself to refuseTypedCount; a penalty refusal shows the winner's or
// the loser's list of accepted codes.
bool ResultDialog::codesAccepted()
{
    const ResultForm shown = form();
    const ResultForm::Refusal refusal = shown.check();
    if (refusal == ResultForm::Refusal::None)
        return true;
    TableauTexts texts(state_);
    if (refusal == ResultForm::Refusal::WinnerCount || refusal == ResultForm::Refusal::LoserCount) {
        const bool winner = refusal == ResultForm::Refusal::WinnerCount;
        const int k = shown.refusedBox();
        refuseTypedCount(this, state_, winner, label1_[std::size_t(k)]->text(),
                         *(winner ? text2_ : text5_)[std::size_t(k)]);
        return false;
    }
    const QString message =
        refusal == ResultForm::Refusal::WinnerPenalty
            ? texts.text(kFormeResultDialog, kTexteErreurGagnant, QStringLiteral("Erreur de Pénalité (1,2,3,4,H,M,F,B,A) ..."))
            : texts.text(kFormeResultDialog, kTexteErreurPerdant, QStringLiteral("Erreur de Pénalité (1,2,3,4,H,F,M,B,A,X,W) ..."));
    platform::Dialogs::message(this, message, platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
    return false;
}

bool ResultDialog::lowerScoreConfirmed()
{
    const ResultForm shown = form();
    return tableau::lowerScoreConfirmed(this, state_, shown.nom, shown.adversaire, shown.texte1, shown.texte2);
}

// Without permission to modify, or without a writer, the outcome is recorded and the dialog
// accepted with nothing written. A failed write keeps the dialog open, and only an error other
// than Cancelled is reported through Affiche_Erreur.
void ResultDialog::finish(const DialogOutcome& outcome)
{
    if (state_.run.gModifAutorisee && write_) {
        if (platform::Status s = write_(outcome); !s) {
            // Cancelled: the writer asked the operator, who said no, or told
            // him why nothing was written.
            if (s.error().kind != platform::ErrorKind::Cancelled)
                Affiche_Erreur(state_, this, s.error().message, kErreurEcritureResultDialog);
            // outcome_ is left as it was; when the writer has called abandon() during the write,
            // the dialog is already rejected and stays so.
            return;
        }
    }
    outcome_ = outcome;
    accept();
}

void ResultDialog::abandon()
{
    // Clearing the outcome lets the caller see no outcome, as after Annuler.
    outcome_.reset();
    reject();
}

void ResultDialog::Commande1_Click()
{
    // Order matters: a refused code stops before the lower-score question is asked, and a No to
    // that question stops before anything is written.
    if (!codesAccepted() || !lowerScoreConfirmed())
        return;
    finish(DialogOutcome{DialogOutcome::Kind::Validated, form().validated()});
}

void ResultDialog::Command1_Click()
{
    // Annuler runs the same code checks as Validation but rejects without writing, so outcome()
    // stays empty.
    if (!codesAccepted())
        return;
    reject();
}

void ResultDialog::Command2_Click()
{
    // Effacer skips every check and writes a Cleared outcome with an empty form.
    finish(DialogOutcome{DialogOutcome::Kind::Cleared, {}});
}

bool ResultDialog::eventFilter(QObject* watched, QEvent* event)
{
    // A press on any counter label is consumed once Label1_MouseDown has run, so the label does no
    // handling of its own.
    if (event->type() == QEvent::MouseButtonPress) {
        for (int k = 0; k < ResultForm::kLabels; ++k) {
            if (watched == label1_[std::size_t(k)]) {
                Label1_MouseDown(k, static_cast<QMouseEvent*>(event)->button());
                return true;
            }
        }
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        return true;  // only the three buttons close the dialog
    // Return or Enter in Texte1 runs Validation with all its checks.
    if (watched == texte1_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Commande1_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tableau
