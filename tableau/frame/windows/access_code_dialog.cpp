/*
 * Builds and runs the modal dialog that takes the access code. The constructor lays out the
 * widgets, wires Valider, "Sans modifier" and Enter, then runs Form_Load to translate the
 * captions. valide checks the entry against the code in the settings. A wrong entry shows label3_
 * and leaves the dialog open; a right one goes through answer, and withoutCode goes there with
 * false. answer sets answered_ and right_, lets AccessCode::validate apply the outcome to the
 * state and menus, emits validated and accepts. askAgain clears both flags and runs the dialog
 * again; reject, Escape and closeEvent keep it open until an answer.
 */
#include "tableau/frame/windows/access_code_dialog.h"

#include "platform/ui/dialogs.h"
#include "tableau/frame/menu_bar.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/frame/tableau_texts.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tableau {

namespace {

// Text numbers under form kFormeCodeAcces; the text passed beside each number is used when no
// translation is found.
constexpr int kTexteValider = 1;
constexpr int kTexteInvite = 2;
constexpr int kTexteTitreAccessCodeDialog = 3;
constexpr int kTexteCodeFaux = 10601;
constexpr int kTexteSansModifier = 10602;
constexpr int kTexteCodeDemande = 10603;

}  // namespace

// CustomizeWindowHint with only WindowTitleHint gives a title bar with no system buttons, so the
// window has no close box.
AccessCodeDialog::AccessCodeDialog(TableauState& state, MenuBar& menus, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state), menus_(menus)
{
    setObjectName(QStringLiteral("codeacces"));
    setWindowTitle(QStringLiteral("Tableau"));
    label1_ = new QLabel(QStringLiteral("Donnez le Code pour Modifier "), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    command1_ = new QPushButton(QStringLiteral("Valider"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    // Enter validates through its own path, which treats the menus apart.
    command1_->setAutoDefault(false);
    command2_ = new QPushButton(QStringLiteral("Sans modifier"), this);
    command2_->setObjectName(QStringLiteral("Command2"));
    command2_->setAutoDefault(false);
    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label3_ = new QLabel(this);
    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->setWordWrap(true);
    label3_->setAlignment(Qt::AlignCenter);
    // Hidden until there is something to tell: a wrong code, or the reason askAgain gives.
    label3_->hide();

    auto* layout = new QGridLayout(this);
    // Row 0 holds the prompt across all three columns, row 1 the entry in the middle column, row 2
    // the message, and row 3 the command line, Valider and "Sans modifier".
    layout->addWidget(label1_, 0, 0, 1, 3, Qt::AlignCenter);
    layout->addWidget(text1_, 1, 1);
    layout->addWidget(label3_, 2, 0, 1, 3);
    layout->addWidget(label2_, 3, 0, Qt::AlignLeft | Qt::AlignBottom);
    layout->addWidget(command1_, 3, 1);
    layout->addWidget(command2_, 3, 2);
    // Only columns 0 and 2 take spare width, so the middle column keeps its natural width.
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);

    connect(command1_, &QPushButton::clicked, this, [this] { valide(AccessCode::By::Button); });
    connect(command2_, &QPushButton::clicked, this, &AccessCodeDialog::withoutCode);
    connect(text1_, &QLineEdit::returnPressed, this, [this] { valide(AccessCode::By::Enter); });
    // Run here, so the captions are translated even when the dialog is never shown.
    Form_Load();
}

void AccessCodeDialog::Form_Load()
{
    // gForme is shared state: FolderChooser::Form_Load reads it back as its own form key.
    state_.langue.gForme = QString::fromLatin1(TableauTexts::kFormeCodeAcces);
    TableauTexts texts(state_);
    command1_->setText(texts.text(TableauTexts::kFormeCodeAcces, kTexteValider, command1_->text()));
    command2_->setText(texts.text(TableauTexts::kFormeCodeAcces, kTexteSansModifier, command2_->text()));
    label1_->setText(texts.text(TableauTexts::kFormeCodeAcces, kTexteInvite, label1_->text()));
    setWindowTitle(texts.text(TableauTexts::kFormeCodeAcces, kTexteTitreAccessCodeDialog, windowTitle()));
    // Shows the program's command line in the bottom-left corner.
    label2_->setText(state_.run.commandLine);
    text1_->setEchoMode(QLineEdit::Password);
}

void AccessCodeDialog::valide(AccessCode::By by)
{
    // Once an answer is given, further Valider or Enter presses do nothing until askAgain clears
    // answered_.
    if (answered_)
        return;
    text1_->setEchoMode(QLineEdit::Password);
    const QString entry = text1_->text();
    // Every result other than Right counts as a wrong code, including Unreadable, which MainWindow
    // tests for.
    if (AccessCode::check(entry, state_.settings.codeAcces) != AccessCode::Check::Right) {
        // Told on the dialog, which stays open for the code to be typed
        // again; nothing changes until it is, or until "Sans modifier".
        TableauTexts texts(state_);
        label3_->setText(texts.text(TableauTexts::kFormeCodeAcces, kTexteCodeFaux,
                                    QStringLiteral("Ce n'est pas le code : tapez-le à nouveau, ou « Sans modifier » "
                                                   "pour suivre le tapis sans rien écrire.")));
        label3_->show();
        // Grows the dialog to fit the message; the entry is then emptied and focused for the next
        // try.
        adjustSize();
        text1_->clear();
        text1_->setFocus();
        return;
    }
    answer(true, by);
}

void AccessCodeDialog::withoutCode()
{
    if (answered_)
        return;
    // This path always reports By::Button, whatever key or click led here.
    answer(false, AccessCode::By::Button);
}

void AccessCodeDialog::answer(bool right, AccessCode::By by)
{
    // Set before validate and the validated handlers run, so any re-entry returns at once;
    // closeEvent also stops refusing from this point.
    answered_ = true;
    right_ = right;
    AccessCode::validate(right_, by, state_, menus_);
    // MainWindow connects this signal to showMenus.
    Q_EMIT validated();
    accept();
}

bool AccessCodeDialog::askAgain()
{
    // Both flags are cleared, so right_ ends true only if this showing gets the code.
    answered_ = false;
    right_ = false;
    TableauTexts texts(state_);
    label3_->setText(texts.text(TableauTexts::kFormeCodeAcces, kTexteCodeDemande,
                                QStringLiteral("Écrire un résultat demande le code d'accès : tapez-le, ou « Sans "
                                               "modifier » pour continuer à suivre le tapis.")));
    label3_->show();
    text1_->clear();
    adjustSize();
    // Returns only after answer has accepted the dialog, because no other path closes it.
    platform::Dialogs::exec(*this);
    return right_;
}

void AccessCodeDialog::keyPressEvent(QKeyEvent* event)
{
    // Return and the keypad Enter are taken here from anywhere in the dialog, before QDialog's
    // default-button handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        valide(AccessCode::By::Enter);
        return;
    }
    // Swallowed, because QDialog's handler would call reject.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void AccessCodeDialog::reject()
{
    // No way out but an answer.
}

void AccessCodeDialog::closeEvent(QCloseEvent* event)
{
    // Until answered, the close is refused; after that the event keeps its default acceptance.
    if (!answered_)
        event->ignore();
}

}  // namespace tableau
