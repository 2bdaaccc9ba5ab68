/*
 * A modal form shows the competitor read at the click in five line edits (name, club, code,
 * league, grade), with a "change all" check box and a button that opens the victories list for
 * this dialog. OK writes the edited identity to record_ of the draw file through saveIdentity, but
 * only while changes are allowed, then accepts. The caller reads nameShown() after acceptance to
 * relabel the bracket. A click on the first caption empties the name box; an event filter on that
 * label catches it.
 */
#include "tableau/bracket/windows/competitor_details_dialog.h"

#include "tableau/frame/required_part.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/frame/windows/error_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tableau {

namespace {

constexpr char kForme[] = "Form3";
constexpr int kTexteTitre = 300;
constexpr int kTexteOk = 301;
constexpr int kTexteAnnuler = 302;
constexpr int kTexteVictoires = 303;
constexpr int kTexteNom = 310;  // then Club, Interrégion, Ligue, Grade
constexpr int kTexteChangerTous = 315;
constexpr int kErreurEcriture = 75;

constexpr const char* kDesignCaptions[] = {"Nom", "Club", "Interrégion", "Ligue", "Grade"};

}  // namespace

// A victories route that requiredPart rejects fails here, in the initializer list, before any
// widget is built.
CompetitorDetailsDialog::CompetitorDetailsDialog(TableauState& state, common::DrawFile& file, int record,
                                                 const common::Enreg_Tirage& loaded,
                                                 std::function<void(QWidget*)> victories, QWidget* parent)
    : QDialog(parent),
      state_(state),
      file_(file),
      record_(record),
      victories_(requiredPart(victories, "bracket's list of victories"))
{
    state_.langue.gForme = QLatin1String(kForme);
    TableauTexts texts(state_);
    setObjectName(QLatin1String(kForme));
    setWindowTitle(texts.text(kForme, kTexteTitre, QStringLiteral("Détails du combattant")));

    const CompetitorIdentity identity = CompetitorIdentity::of(loaded);
    // The name as loaded is kept apart from the edited boxes, because Command1_Click hands it to
    // saveIdentity together with the "change all" box.
    nomCharge_ = identity.nom;
    const QString values[] = {identity.nom, identity.club, identity.code, identity.ligue, identity.grade};
    auto* form = new QFormLayout;
    // Row k uses text number 310+k, falling back to kDesignCaptions[k], and its box is named
    // Text(k+1) to match the one-based Text() accessor.
    for (int k = 0; k < 5; ++k) {
        auto* label = new QLabel(texts.text(kForme, kTexteNom + k, QString::fromUtf8(kDesignCaptions[k])), this);
        label->setObjectName(QStringLiteral("Label%1").arg(k + 1));
        auto* box = new QLineEdit(values[k], this);
        box->setObjectName(QStringLiteral("Text%1").arg(k + 1));
        // Each box is capped at its field's width, so an entry cannot be longer than the record
        // can store.
        box->setMaxLength(CompetitorIdentity::width(k));
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(22, QLatin1Char('W'))));
        texts_[k] = box;
        form->addRow(label, box);
        if (k == 0)
            label1_ = label;
    }
    // QLabel has no click signal, so its mouse release is caught in eventFilter instead.
    label1_->installEventFilter(this);
    check1_ = new QCheckBox(texts.text(kForme, kTexteChangerTous, QStringLiteral("Changer Tous")), this);
    check1_->setObjectName(QStringLiteral("Check1"));
    command1_ = new QPushButton(texts.text(kForme, kTexteOk, QStringLiteral("OK")), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command2_ = new QPushButton(texts.text(kForme, kTexteAnnuler, QStringLiteral("Annuler")), this);
    command2_->setObjectName(QStringLiteral("Command2"));
    command3_ = new QPushButton(texts.text(kForme, kTexteVictoires, QStringLiteral("Victoires")), this);
    command3_->setObjectName(QStringLiteral("Command3"));
    connect(command1_, &QPushButton::clicked, this, &CompetitorDetailsDialog::Command1_Click);
    connect(command2_, &QPushButton::clicked, this, &QDialog::reject);
    connect(command3_, &QPushButton::clicked, this, &CompetitorDetailsDialog::Command3_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(command1_);
    buttons->addWidget(command2_);
    buttons->addWidget(command3_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(check1_);
    layout->addLayout(buttons);
}

// k is one-based, from 1 (name) to 5 (grade), and indexes texts_ without a range check.
QLineEdit* CompetitorDetailsDialog::Text(int k) const
{
    return texts_[k - 1];
}

QString CompetitorDetailsDialog::nameShown() const
{
    return texts_[0]->text();
}

void CompetitorDetailsDialog::Command1_Click()
{
    // Without modification rights OK writes nothing and only accepts, so the caller still relabels
    // from the box as it stands.
    if (state_.run.gModifAutorisee) {
        const CompetitorIdentity identity{texts_[0]->text(), texts_[1]->text(), texts_[2]->text(), texts_[3]->text(),
                                          texts_[4]->text()};
        auto saved = saveIdentity(file_, record_, identity, check1_->isChecked(), nomCharge_);
        // A failed save is shown with error number 75 and the dialog stays open, so the operator
        // can try again or cancel.
        if (!saved) {
            Affiche_Erreur(state_, this, saved.error().message, kErreurEcriture);
            return;
        }
    }
    accept();
}

void CompetitorDetailsDialog::Command3_Click()
{
    victories_(this);
}

void CompetitorDetailsDialog::Label1_Click()
{
    texts_[0]->clear();
}

bool CompetitorDetailsDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == label1_ && event->type() == QEvent::MouseButtonRelease) {
        Label1_Click();
        // Returning true consumes the release, so the label does nothing else with it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tableau
