/*
 * Shows the seeds of a weight class and lets the operator renumber them before the draw. The
 * constructor builds both lists and the three buttons, then fills the seeds list through
 * Liste_Tetes_Serie. That method runs again after every change, so seeds_ and the rows of Liste1
 * stay in the same order. Selecting a seed enables the numbers list. Modifie_Tete_Serie rewrites a
 * seed when a number is chosen; with none chosen, it checks the seed pattern, runs the draw and
 * accepts.
 */
#include "enrolda/draw/windows/seeds_dialog.h"

#include "enrolda/draw/weight_class_draw.h"
#include "enrolda/draw/windows/list_selection.h"
#include "enrolda/frame/enrolda_texts.h"
#include "platform/ui/dialogs.h"
#include "platform/vb_conversions.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace enrolda {

namespace {
// Form key and row numbers looked up in the text table, each lookup with a fallback text of its
// own.
constexpr char kFormeSeedsDialog[] = "FORM8";
constexpr int kTexteTitreSeedsDialog = 800;
constexpr int kTexteModifierSeedsDialog = 801;
constexpr int kTexteSuiteSeedsDialog = 802;
constexpr int kTexteRetour = 803;
// The captions of the two lists.
constexpr int kTexteListeTetes = 11000;
constexpr int kTexteListeNumeros = 11001;
constexpr double kTailleListeSeedsDialog = 9.75;
constexpr int kTailleNumeros = 12;
// Characters of a seeds line with a one-digit number.
constexpr int kLargeurLigne = 27;
}  // namespace

SeedsDialog::SeedsDialog(WeightClassDraw& tirage, EnroldaTexts& texts, Tirage tirer, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      tirage_(tirage),
      tirer_(std::move(tirer))
{
    setObjectName(QStringLiteral("SeedsDialog"));
    // A text table without the title's row still names the window.
    setWindowTitle(texts.text(kFormeSeedsDialog, kTexteTitreSeedsDialog, QStringLiteral("Têtes de série"),
                              QStringLiteral("Seeds")));
    // The object-name selector keeps the green background on the dialog itself, not on its child
    // widgets.
    setStyleSheet(QStringLiteral("QDialog#SeedsDialog { background: #008000; }"));

    liste1_ = new QListWidget(this);
    liste1_->setObjectName(QStringLiteral("Liste1"));
    QFont listFont = liste1_->font();
    listFont.setBold(true);
    listFont.setPointSizeF(kTailleListeSeedsDialog);
    liste1_->setFont(listFont);
    // Disabled until Liste_Tetes_Serie finds at least one seed; the numbers list stays disabled
    // until a seed is selected.
    liste1_->setEnabled(false);

    liste2_ = new QListWidget(this);
    liste2_->setObjectName(QStringLiteral("Liste2"));
    QFont numberFont = liste2_->font();
    numberFont.setBold(true);
    numberFont.setPointSize(kTailleNumeros);
    liste2_->setFont(numberFont);
    liste2_->setEnabled(false);

    commande1_ = new QPushButton(texts.text(kFormeSeedsDialog, kTexteModifierSeedsDialog, QStringLiteral("Modifier")), this);
    commande1_->setObjectName(QStringLiteral("Commande1"));
    commande2_ = new QPushButton(texts.text(kFormeSeedsDialog, kTexteSuiteSeedsDialog, QStringLiteral("Suite")), this);
    commande2_->setObjectName(QStringLiteral("Commande2"));
    commande3_ = new QPushButton(texts.text(kFormeSeedsDialog, kTexteRetour, QStringLiteral("Retour Contrôle")), this);
    commande3_->setObjectName(QStringLiteral("Commande3"));
    // Without auto-default, Enter does not press whichever button has focus.
    for (QPushButton* button : {commande1_, commande2_, commande3_})
        button->setAutoDefault(false);

    // Each list under a caption that says what it holds and what a click on
    // it does.
    auto* caption1 = new QLabel(texts.text(kFormeSeedsDialog, kTexteListeTetes,
                                           QStringLiteral("Têtes de série : cliquez sur un judoka")),
                                this);
    caption1->setObjectName(QStringLiteral("Liste1Caption"));
    caption1->setBuddy(liste1_);
    auto* caption2 = new QLabel(texts.text(kFormeSeedsDialog, kTexteListeNumeros, QStringLiteral("Nouveau numéro")), this);
    caption2->setObjectName(QStringLiteral("Liste2Caption"));
    caption2->setBuddy(liste2_);
    for (QLabel* caption : {caption1, caption2}) {
        caption->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
        caption->setWordWrap(true);
    }
    auto* lists = new QGridLayout;
    lists->addWidget(caption1, 0, 0);
    lists->addWidget(caption2, 0, 1);
    lists->addWidget(liste1_, 1, 0);
    lists->addWidget(liste2_, 1, 1);
    lists->setColumnStretch(0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(commande1_);
    buttons->addWidget(commande2_);
    buttons->addWidget(commande3_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(buttons);

    // Fires on selection change, so a row picked with the keys also opens the numbers; it fires on
    // clearSelection too, where Liste1_Click returns at once.
    connect(liste1_, &QListWidget::itemSelectionChanged, this, &SeedsDialog::Liste1_Click);
    // Both buttons share one handler, which checks whether a number is selected to choose between
    // changing a seed and starting the draw.
    connect(commande1_, &QPushButton::clicked, this, &SeedsDialog::Modifie_Tete_Serie);
    connect(commande2_, &QPushButton::clicked, this, &SeedsDialog::Modifie_Tete_Serie);
    // Calls done() directly, since the overridden reject() does nothing.
    connect(commande3_, &QPushButton::clicked, this, [this] { done(kRetour); });

    Liste_Tetes_Serie();
}

void SeedsDialog::Liste_Tetes_Serie()
{
    // Recomputed from the draw each time, so seeds_ matches Liste1 row for row, which
    // Modifie_Tete_Serie relies on when it indexes seeds_ by the selected row.
    seeds_ = SeedList::Liste_Tetes_Serie(tirage_);
    // Blocks itemSelectionChanged while the list is cleared and refilled, so the rebuild does not
    // run Liste1_Click.
    const QSignalBlocker quiet(liste1_);
    liste1_->clear();
    for (const SeedList::Line& line : seeds_.lines())
        liste1_->addItem(line.texte);
    if (!seeds_.lines().isEmpty())
        liste1_->setEnabled(true);
    // Every line whole: a name of 15 letters, the league and the number.
    const QFontMetrics metrics(liste1_->font());
    int widest = metrics.averageCharWidth() * kLargeurLigne;
    for (const SeedList::Line& line : seeds_.lines())
        widest = std::max(widest, metrics.horizontalAdvance(line.texte));
    // A floor of 27 average characters, raised to the widest line, plus the scroll bar, both
    // frames and 8 pixels; with an average width of 7 pixels, the floor is 189.
    liste1_->setMinimumWidth(widest + liste1_->verticalScrollBar()->sizeHint().width() + 2 * liste1_->frameWidth() + 8);
}

void SeedsDialog::Liste1_Click()
{
    if (selectedRow(*liste1_) < 0)
        return;
    liste2_->setEnabled(true);
    // Filled once, on the first selection. Row r stands for number kPremierNumero + r.
    if (liste2_->count() == 0) {
        for (int numero = SeedList::kPremierNumero; numero <= SeedList::kDernierNumero; ++numero)
            liste2_->addItem(platform::vb::Str(numero));
    }
}

void SeedsDialog::Modifie_Tete_Serie()
{
    const int numeroRow = selectedRow(*liste2_);
    if (numeroRow < 0) {
        // The continue command. A refused pattern of up to 8 seeds says why,
        // and the operator changes numbers until one fits.
        const bool tooMany = seeds_.lines().size() > WeightClassDraw::kMaxTetesPlacees;
        // A refused method with more seeds than kMaxTetesPlacees skips this message and goes on to
        // Controle_Tirage, whose error is then shown.
        if (seeds_.methode() == WeightClassDraw::MethodeRefusee && !tooMany) {
            // Rebuilt before the message, so the numbers passed to refusSeeds are those the draw
            // now holds.
            Liste_Tetes_Serie();
            QList<int> numeros;
            for (const SeedList::Line& line : seeds_.lines())
                numeros.append(line.numero);
            platform::Dialogs::message(this, tirage_.refusSeeds(numeros), platform::MessageButtons::Ok,
                                       platform::MessageIcon::Exclamation);
            return;
        }
        // The draw callback runs only when Controle_Tirage succeeds; the first failing Status is
        // the one shown, and the window stays open.
        platform::Status drawn = tirage_.Controle_Tirage();
        if (drawn)
            drawn = tirer_();
        if (!drawn) {
            platform::Dialogs::message(this, drawn.error().message, platform::MessageButtons::Ok,
                                       platform::MessageIcon::Exclamation);
            return;
        }
        accept();
        return;
    }
    const int line = selectedRow(*liste1_);
    // A number chosen with no seed selected changes nothing, but the selections are still cleared
    // and the list rebuilt. Numbers row 0 gives kPremierNumero.
    if (line >= 0)
        SeedList::Modifie_Tete_Serie(tirage_, seeds_.lines().at(line), numeroRow + SeedList::kPremierNumero);
    // With both selections cleared, the next button press without a new choice takes the continue
    // path.
    liste1_->clearSelection();
    liste2_->clearSelection();
    Liste_Tetes_Serie();
}

// Empty, so Escape leaves the window open; it closes only through accept() after a draw or through
// done(kRetour).
void SeedsDialog::reject()
{
}

}  // namespace enrolda
