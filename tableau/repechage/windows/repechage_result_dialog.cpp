/*
 * Result dialog of a repechage fight. The clicked competitor is the winner, with his club, league
 * and code shown read-only, and both scores and the technique are typed. The ladder window calls
 * fill, then showOpponent, then runs it. Validation first checks that the fight is still as read,
 * then asks before emptying later fights when the winner changes, and writes through Validation.
 * Annuler goes through Annuler. closeEvent refuses to close until closing_ is set, which only
 * these two paths and savedElsewhere do.
 */
#include "tableau/repechage/windows/repechage_result_dialog.h"

#include "common/enreg_tirage.h"
#include "platform/ui/dialogs.h"
#include "tableau/bracket/class_fights.h"
#include "tableau/bracket/correction_question.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/frame/windows/opponent_line.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tableau {

namespace {

// Numbers of the texts looked up under kForme, each passed with a default text of its own.
constexpr int kTexteValidationRepechageResultDialog = 700;
constexpr int kTexteAnnulerRepechageResultDialog = 701;
constexpr int kTexteErreurScore1 = 702;
constexpr int kTexteErreurScore2 = 703;
constexpr int kTexteErreurFichierRepechageResultDialog = 704;
constexpr int kTexteTitreRepechageResultDialog = 705;
constexpr int kTexteAdversaireRepechageResultDialog = 7601;
constexpr int kTexteClubDuVainqueur = 8910;
constexpr int kTexteLigue = 8911;
constexpr int kTexteCode = 8912;
constexpr int kTexteVainqueur = 8913;
constexpr int kTexteScoreDuVainqueur = 8914;
constexpr int kTexteScoreDeLAdversaire = 8915;
constexpr int kTexteTechnique = 8916;
constexpr int kTexteCeQuUnScorePrend = 8917;

// The edit takes at most `width` characters and is at least three quarters of the width of width +
// 1 'W's, plus 12 pixels. For width 3 with a 12-pixel 'W', that is 48 * 3 / 4 + 12 = 48 pixels.
QLineEdit* box(QWidget* parent, const char* name, int width)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(width);
    const QFontMetrics metrics(edit->font());
    edit->setMinimumWidth(metrics.horizontalAdvance(QString(width + 1, QLatin1Char('W'))) * 3 / 4 + 12);
    return edit;
}

}  // namespace

RepechageResultDialog::RepechageResultDialog(TableauState& state, common::DrawFile& file, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state), file_(file)
{
    using namespace common::tirage_format;
    setObjectName(QStringLiteral("tablresr"));
    setWindowTitle(QStringLiteral("Résultats"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE0));
    setPalette(palette);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    // Each box's length is the width of its field in the draw record's format.
    text1_ = box(this, "Text1", kClub.width);
    text3_ = box(this, "Text3", kLigue.width);
    text4_ = box(this, "Text4", kCode.width);
    // The winner's club, league and code are shown, not edited, as in the
    // bracket's result dialog: what they hold goes with him into every later
    // record, printout and medal list.
    for (QLineEdit* shownOnly : {text1_, text3_, text4_}) {
        shownOnly->setReadOnly(true);
        shownOnly->setFocusPolicy(Qt::NoFocus);
    }
    etiquette1_ = new QLabel(this);
    etiquette1_->setObjectName(QStringLiteral("Etiquette1"));
    etiquette1_->setFrameShape(QFrame::Box);
    etiquette1_->setMinimumWidth(text1_->minimumWidth());
    texte1_ = box(this, "Texte1", kScore1.width);
    texte2_ = box(this, "Texte2", kScore2.width);
    texte3_ = box(this, "Texte3", kTexte.width);
    commande1_ = new QPushButton(QStringLiteral("Validation"), this);
    commande1_->setObjectName(QStringLiteral("Commande1"));
    command1_ = new QPushButton(QStringLiteral("Annuler"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    // Neither button is auto-default, so Enter in a box presses no button; only texte1_'s
    // returnPressed validates.
    commande1_->setAutoDefault(false);
    command1_->setAutoDefault(false);

    // Every box says what it takes and whose it is: the first row is the
    // clicked competitor's, who wins; of the two scores the first is his.
    TableauTexts texts(state_);
    auto* layout = new QGridLayout(this);
    // Each caption goes in the row above its box, spanning the same columns, and is the box's
    // buddy so its mnemonic focuses that box.
    const auto caption = [&](QWidget* box, int number, const QString& design, int row, int column, int span = 1) {
        auto* label = new QLabel(texts.text(kForme, number, design), this);
        label->setObjectName(box->objectName() + QStringLiteral("Caption"));
        label->setBuddy(box);
        layout->addWidget(label, row, column, 1, span);
        layout->addWidget(box, row + 1, column, 1, span);
    };
    caption(text1_, kTexteClubDuVainqueur, QStringLiteral("Club du vainqueur"), 0, 0);
    // Ligue spans columns 1 and 2, above both scores.
    caption(text3_, kTexteLigue, QStringLiteral("Ligue"), 0, 1, 2);
    caption(text4_, kTexteCode, QStringLiteral("Code"), 0, 3);
    caption(etiquette1_, kTexteVainqueur, QStringLiteral("Vainqueur"), 2, 0);
    caption(texte1_, kTexteScoreDuVainqueur, QStringLiteral("Score du vainqueur"), 2, 1);
    caption(texte2_, kTexteScoreDeLAdversaire, QStringLiteral("Score de l'adversaire"), 2, 2);
    caption(texte3_, kTexteTechnique, QStringLiteral("Technique"), 2, 3);
    scoreHint_ = new QLabel(texts.text(kForme, kTexteCeQuUnScorePrend,
                                       QStringLiteral("Un score : ippon, waza-ari, yuko et koka, un chiffre chacun, "
                                                      "puis le code (1, 2, 3, 4, B, A, H, W, M, F) ou rien")),
                            this);
    scoreHint_->setObjectName(QStringLiteral("scoreHint"));
    // Rows 0 to 3 hold captions and boxes, row 4 the score hint, row 5 the opponent, and row 6 the
    // two buttons at the outer columns.
    layout->addWidget(scoreHint_, 4, 0, 1, 4);
    opponent_ = new OpponentLine(texts.text(kForme, kTexteAdversaireRepechageResultDialog, QStringLiteral("Adversaire :")),
                                 this);
    layout->addWidget(opponent_, 5, 0, 1, 4);
    layout->addWidget(commande1_, 6, 0, Qt::AlignCenter);
    layout->addWidget(command1_, 6, 3, Qt::AlignCenter);

    connect(commande1_, &QPushButton::clicked, this, &RepechageResultDialog::Commande1_Click);
    connect(command1_, &QPushButton::clicked, this, &RepechageResultDialog::Command1_Click);
    // Enter in the first score validates; in the others it does nothing.
    connect(texte1_, &QLineEdit::returnPressed, this, &RepechageResultDialog::Commande1_Click);
}

void RepechageResultDialog::fill(const RepechageResultTexts& texts, const common::Enreg_Tirage& before,
                                 const FightAsRead& asRead)
{
    // before_ and asRead_ are kept for Commande1_Click: the first to tell whether the winner
    // changes, the second to tell whether another save came in meanwhile.
    state_.repechage.gCopieAutorisee = true;
    before_ = before;
    asRead_ = asRead;
    etiquette1_->setText(texts.nom);
    text1_->setText(texts.club);
    text3_->setText(texts.ligue);
    text4_->setText(texts.code);
    // The stored scores without their padding: a box full of blanks up to
    // its length would take no typed character. Validation pads them again.
    texte1_->setText(texts.score1);
    texte2_->setText(texts.score2);
    texte3_->setText(texts.texte);
    // A fight fought already opens on its stored scores: typed over, they
    // are replaced, never added to ("1000" then "0100" would read
    // "10000100" and be refused). The first score takes the keys at once.
    for (QLineEdit* score : {texte1_, texte2_})
        score->selectAll();
    texte1_->setFocus();
}

void RepechageResultDialog::showOpponent(const common::Enreg_Tirage& opponent)
{
    // The opponent's name is padded to the Nom field's width and shown with his club.
    opponent_->showOpponent(opponent.Nom.leftJustified(common::tirage_format::kNom.width, QLatin1Char(' ')),
                            opponent.Club);
}

void RepechageResultDialog::showEvent(QShowEvent* event)
{
    // Texts are looked up on every show, after gProgramme and gForme name this program and form;
    // the current texts are passed as defaults.
    state_.langue.gProgramme = QString::fromLatin1(TableauTexts::kProgramme);
    state_.langue.gForme = QString::fromLatin1(kForme);
    TableauTexts texts(state_);
    command1_->setText(texts.text(kForme, kTexteAnnulerRepechageResultDialog, command1_->text()));
    commande1_->setText(texts.text(kForme, kTexteValidationRepechageResultDialog, commande1_->text()));
    setWindowTitle(texts.text(kForme, kTexteTitreRepechageResultDialog, windowTitle()));
    QDialog::showEvent(event);
}

void RepechageResultDialog::closeEvent(QCloseEvent* event)
{
    // Any close not started by the buttons or savedElsewhere is refused.
    if (!closing_)
        event->ignore();
}

void RepechageResultDialog::fail(const platform::Error& error)
{
    // fail only tells the error under this window's title; the dialog stays open unless the caller
    // closes it.
    TableauTexts texts(state_);
    platform::Dialogs::message(this, texts.text(kForme, kTexteErreurFichierRepechageResultDialog, QStringLiteral("Résultat non enregistré : "))
                                         + error.message,
                               platform::MessageButtons::Ok, platform::MessageIcon::Exclamation, windowTitle());
}

void RepechageResultDialog::savedElsewhere()
{
    platform::Dialogs::message(this, fightSavedElsewhere(state_), platform::MessageButtons::Ok,
                               platform::MessageIcon::Exclamation, windowTitle());
    // Copying is refused, and laterFightsEmptied makes the ladder read every box again once the
    // dialog is closed (rejected).
    state_.repechage.gCopieAutorisee = false;
    state_.fight.laterFightsEmptied = true;
    closing_ = true;
    done(QDialog::Rejected);
}

void RepechageResultDialog::Commande1_Click()
{
    // The boxes in record order: winner's name, club, league, code, his score, the opponent's
    // score, the technique.
    const RepechageResultTexts typed{etiquette1_->text(), text1_->text(),  text3_->text(), text4_->text(),
                                     texte1_->text(),     texte2_->text(), texte3_->text()};
    // Another PC saved the fight since the click: nothing to ask about.
    if (state_.run.gModifAutorisee && !asRead_.empty()) {
        // The check runs only with the right to modify and with records read before the dialog; a
        // read error keeps the dialog open.
        auto still = stillAsRead(file_, asRead_);
        if (!still.ok()) {
            fail(still.error());
            return;
        }
        if (!still.value()) {
            savedElsewhere();
            return;
        }
    }
    // Another winner for a fight whose winner went on to later fights:
    // those are named and emptied only on a yes.
    std::optional<LaterFights> correction;
    // A winner change is looked for only when both scores carry accepted decision codes; otherwise
    // no correction is prepared.
    if (acceptedDecisionCode(typed.score1) && acceptedDecisionCode(typed.score2)) {
        common::Enreg_Tirage next;
        next.Nom = typed.nom;
        next.Club = typed.club;
        next.Ligue = typed.ligue;
        next.Code = typed.code;
        // next goes through encode and decode so that it is compared with before_ in the form a
        // stored record takes.
        next = common::Enreg_Tirage::decode(next.encode());
        if (redecides(before_, next)) {
            // The later fights of the target record in this class's fight order; a correction is
            // kept only when some record has to be emptied.
            auto later = readLaterFights(file_, classFights(classSystemOf(state_)), state_.repechage.gRecCible);
            if (!later.ok()) {
                fail(later.error());
                return;
            }
            if (!later.value().toEmpty.empty())
                correction = std::move(later).value();
        }
        // The question is asked only when a later fight was already fought; a No leaves the dialog
        // open with nothing written.
        if (correction && correction->anyFought()
            && platform::Dialogs::message(this, correctionQuestion(state_, *correction, before_, next),
                                          platform::MessageButtons::YesNo, platform::MessageIcon::Question)
                   != platform::MessageAnswer::Yes)
            return;
    }
    // The correction, when there is one, and the fight as read go with the typed values into
    // Validation.
    auto outcome = Validation(file_, typed, state_, correction ? &*correction : nullptr, &asRead_);
    if (!outcome.ok()) {
        fail(outcome.error());
        return;
    }
    if (outcome.value() == ValidationOutcome::SavedElsewhere) {
        savedElsewhere();
        return;
    }
    // ChangedSince is told and the dialog stays open, so the user can validate again.
    if (outcome.value() == ValidationOutcome::ChangedSince) {
        platform::Dialogs::message(this, correctionChangedSince(state_), platform::MessageButtons::Ok,
                                   platform::MessageIcon::Exclamation, windowTitle());
        return;
    }
    if (outcome.value() != ValidationOutcome::Written) {
        TableauTexts texts(state_);
        // Any outcome other than Written is a refused score: FirstRefused points at the first
        // score, anything else at the second, and focus goes to that box.
        const bool first = outcome.value() == ValidationOutcome::FirstRefused;
        const QString message =
            first ? texts.text(kForme, kTexteErreurScore1,
                               QStringLiteral("Erreur de Pénalité du premier score (1,2,3,4,B,A,H,W,M,F) ..."))
                  : texts.text(kForme, kTexteErreurScore2,
                               QStringLiteral("Erreur de Pénalité du second score (1,2,3,4,B,A,H,W,M,F) ..."));
        platform::Dialogs::message(this, message, platform::MessageButtons::Ok, platform::MessageIcon::Exclamation,
                                   windowTitle());
        (first ? texte1_ : texte2_)->setFocus();
        return;
    }
    closing_ = true;
    done(QDialog::Accepted);
}

void RepechageResultDialog::Command1_Click()
{
    // Annuler's failure is told, but the dialog closes rejected either way.
    auto restored = Annuler(file_, state_);
    if (!restored.ok())
        fail(restored.error());
    closing_ = true;
    done(QDialog::Rejected);
}

}  // namespace tableau
