#include "tableau/frame/windows/access_code_dialog.h"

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

constexpr int kTexteValider = 1;
constexpr int kTexteInvite = 2;
constexpr int kTexteTitreAccessCodeDialog = 3;

}  // namespace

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
    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(label1_, 0, 0, 1, 3, Qt::AlignCenter);
    layout->addWidget(text1_, 1, 1);
    layout->addWidget(label2_, 2, 0, Qt::AlignLeft | Qt::AlignBottom);
    layout->addWidget(command1_, 2, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);

    connect(command1_, &QPushButton::clicked, this, [this] { valide(AccessCode::By::Button); });
    connect(text1_, &QLineEdit::returnPressed, this, [this] { valide(AccessCode::By::Enter); });
    Form_Load();
}

void AccessCodeDialog::Form_Load()
{
    state_.langue.gForme = QString::fromLatin1(TableauTexts::kFormeCodeAcces);
    TableauTexts texts(state_);
    command1_->setText(texts.text(TableauTexts::kFormeCodeAcces, kTexteValider, command1_->text()));
    label1_->setText(texts.text(TableauTexts::kFormeCodeAcces, kTexteInvite, label1_->text()));
    setWindowTitle(texts.text(TableauTexts::kFormeCodeAcces, kTexteTitreAccessCodeDialog, windowTitle()));
    label2_->setText(state_.run.commandLine);
    text1_->setEchoMode(QLineEdit::Password);
}

void AccessCodeDialog::valide(AccessCode::By by)
{
    if (answered_)
        return;
    answered_ = true;
    text1_->setEchoMode(QLineEdit::Password);
    const QString entry = text1_->text();
    right_ = AccessCode::check(entry, state_.settings.codeAcces) == AccessCode::Check::Right;
    AccessCode::validate(right_, by, state_, menus_);
    Q_EMIT validated();
    accept();
}

void AccessCodeDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        valide(AccessCode::By::Enter);
        return;
    }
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
    if (!answered_)
        event->ignore();
}

}  // namespace tableau
