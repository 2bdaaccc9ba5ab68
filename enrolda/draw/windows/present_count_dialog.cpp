/*
 * Builds the window that shows how many competitors are present, with an optional wrapped
 * announcement and up to three buttons. The constructor lays out the count label, a hidden
 * announcement and the buttons. countTeams, setAnnouncement and offerDrawMethod then change texts
 * or reveal hidden parts, and each resizes the window to fit. "Suite" accepts. The draw-method
 * button ends the dialog with kChooseDrawMethod. The printer button runs the print set-up on the
 * printer that was passed in. Escape, which QDialog routes to reject, leaves the window open
 * because reject does nothing.
 */
#include "enrolda/draw/windows/present_count_dialog.h"

#include "enrolda/frame/enrolda_texts.h"
#include "platform/ui/dialogs.h"
#include "platform/vb_conversions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace enrolda {

namespace {
// Form key for this window's own text numbers; the count's caption is looked up under kFormeSaisie
// instead.
constexpr char kFormePresentCountDialog[] = "FORM3";
constexpr int kTexteTitrePresentCountDialog = 300;
constexpr int kTexteSuite = 301;
constexpr int kTexteImprimante = 302;
constexpr int kTexteMethodeTirage = 9410;
// The count's caption is a text of the main window's form.
constexpr int kTexteCompte = 310;
// A team class's title and caption.
constexpr int kTexteTitreEquipes = 303;
constexpr int kTexteCompteEquipes = 311;
}  // namespace

// The window flags give a title bar with no close button. presents_ is kept so that countTeams can
// rebuild the caption with the same count.
PresentCountDialog::PresentCountDialog(EnroldaTexts& texts, int presents, QPrinter* printer, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), printer_(printer), presents_(presents)
{
    setObjectName(QStringLiteral("PresentCountDialog"));
    // A text table without the title's row still names the window.
    setWindowTitle(texts.text(kFormePresentCountDialog, kTexteTitrePresentCountDialog, QStringLiteral("Présents"),
                              QStringLiteral("Present competitors")));

    // The caption is the looked-up text with platform::vb::Str of the count appended, so the
    // number always follows the text.
    etiquette1_ = new QLabel(texts.text(EnroldaTexts::kFormeSaisie, kTexteCompte,
                                        QStringLiteral("Nb de judoka présents : "))
                                 + platform::vb::Str(presents),
                             this);
    etiquette1_->setObjectName(QStringLiteral("Etiquette1"));
    etiquette1_->setFrameShape(QFrame::Box);

    annonce_ = new QLabel(this);
    annonce_->setObjectName(QStringLiteral("Annonce"));
    annonce_->setWordWrap(true);
    // Stays hidden until setAnnouncement gets a non-empty text.
    annonce_->hide();

    commande1_ = new QPushButton(texts.text(kFormePresentCountDialog, kTexteSuite, QStringLiteral("Suite")), this);
    commande1_->setObjectName(QStringLiteral("Commande1"));
    command1_ = new QPushButton(texts.text(kFormePresentCountDialog, kTexteImprimante, QStringLiteral("Imprimante")), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    // With a null printer the button is disabled, and Command1_Click also returns early on null.
    command1_->setEnabled(printer_ != nullptr);
    drawMethod_ = new QPushButton(
        texts.text(kFormePresentCountDialog, kTexteMethodeTirage, QStringLiteral("Choisir la méthode de tirage")), this);
    drawMethod_->setObjectName(QStringLiteral("MethodeTirage"));
    // Shown only once offerDrawMethod is called.
    drawMethod_->hide();
    // No button becomes default on focus, so Enter does not press whichever button holds the
    // focus.
    for (QPushButton* button : {commande1_, command1_, drawMethod_})
        button->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(commande1_);
    buttons->addWidget(drawMethod_);
    buttons->addWidget(command1_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(etiquette1_);
    layout->addWidget(annonce_);
    layout->addLayout(buttons);

    // Accept gives QDialog::Accepted (1) and the draw-method button gives kChooseDrawMethod (2).
    // Since reject does nothing, these are the two results the caller can see.
    connect(commande1_, &QPushButton::clicked, this, &QDialog::accept);
    connect(command1_, &QPushButton::clicked, this, &PresentCountDialog::Command1_Click);
    connect(drawMethod_, &QPushButton::clicked, this, [this] { done(kChooseDrawMethod); });
}

// Retitles the window and rewrites the caption for teams, reusing presents_ from construction.
// adjustSize refits the window to a caption that may be longer.
void PresentCountDialog::countTeams(EnroldaTexts& texts)
{
    setWindowTitle(texts.text(kFormePresentCountDialog, kTexteTitreEquipes, QStringLiteral("Équipes présentes"),
                              QStringLiteral("Present teams")));
    etiquette1_->setText(texts.text(EnroldaTexts::kFormeSaisie, kTexteCompteEquipes,
                                    QStringLiteral("Nb d'équipes présentes : "))
                         + platform::vb::Str(presents_));
    adjustSize();
}

// Reveals the third button between "Suite" and the printer button, then refits the window.
void PresentCountDialog::offerDrawMethod()
{
    drawMethod_->show();
    adjustSize();
}

// An empty text hides the label and drops its minimum width, so the window can shrink back.
void PresentCountDialog::setAnnouncement(const QString& text)
{
    annonce_->setText(text);
    annonce_->setVisible(!text.isEmpty());
    // A long reason wraps at a readable width rather than at the buttons'.
    annonce_->setMinimumWidth(text.isEmpty() ? 0 : annonce_->fontMetrics().averageCharWidth() * 50);
    adjustSize();
}

// Opens the print set-up on the printer passed in, so whatever is chosen there applies to that
// printer object. The dialog's result is not used.
void PresentCountDialog::Command1_Click()
{
    if (!printer_)
        return;
    QPrintDialog setup(printer_, this);
    platform::Dialogs::exec(setup);
}

// Overridden to do nothing: the window closes only through accept or done(kChooseDrawMethod).
void PresentCountDialog::reject()
{
}

}  // namespace enrolda
