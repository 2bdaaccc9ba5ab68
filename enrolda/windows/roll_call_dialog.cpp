/*
 * Roll call of one draw level. The list on the left holds the level's groups. Picking one fills up
 * to kRangees rows of name, PI and PN boxes from TIRNT1281's arrays (group and member both counted
 * from 1), shows the first member's flag and counts who is present. A double-click on a name, or
 * Modifier after edits, writes through rollCall_, which works on the same tirage with the category
 * file's path; the rows are then recoloured and counted again. Suite accepts, Annuler rejects, and
 * groupe_ below 1 means no group is chosen yet.
 */
#include "enrolda/windows/roll_call_dialog.h"

#include "common/fichier_categorie.h"
#include "enrolda/logic/enrolda_ini_format.h"
#include "enrolda/logic/enrolda_texts.h"
#include "enrolda/logic/tirnt1281.h"
#include "enrolda/windows/list_selection.h"
#include "platform/folder_lookup.h"
#include "platform/ui/dialogs.h"
#include "platform/vb_conversions.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

namespace enrolda {

namespace {

// Every text of this dialog is looked up under this form key; the design fallback is given at each
// use, and the heading's is empty.
constexpr char kForme[] = "FORM2";
constexpr int kTextePays = 2001;
constexpr int kTexteEntete = 2002;
constexpr int kTexteCompte = 2003;
constexpr int kTexteSuite = 2004;
constexpr int kTexteModifier = 2005;
constexpr int kTexteAnnuler = 2006;
constexpr int kTexteTropDePremiers = 804;
constexpr int kTexteTropDeSeconds = 805;

// A flag is read from FLAGS/<code>.GIF under the base folder.
constexpr char kDossierDrapeaux[] = "FLAGS";
constexpr char kExtensionDrapeau[] = ".GIF";
// Replaces the translated count caption once a group has been counted; a blank is still added
// after it.
constexpr char kPrefixeCompte[] = "Judokas ";

// Rows in view at once; more members scroll.
constexpr int kRangeesVisibles = 8;
// Names may hold 20 characters and PI/PN two digits; the name box is also at least 20 average
// characters wide.
constexpr int kLargeurNom = 20;
constexpr int kLargeurNombre = 2;
constexpr int kTailleNom = 20;
constexpr int kTailleListe = 12;
constexpr int kTailleEntete = 14;

// Works on a copy of the font; the family changes only when one is given.
QFont boldFont(QFont font, int pointSize, const QString& family = {})
{
    if (!family.isEmpty())
        font.setFamily(family);
    font.setBold(true);
    font.setPointSize(pointSize);
    return font;
}

}  // namespace

RollCallDialog::RollCallDialog(TIRNT1281& tirage, EnroldaTexts& texts, const QString& niveau,
                               const QString& dossierBase, const QString& cheminFichier, const QString& libellePoids,
                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      tirage_(tirage),
      rollCall_(tirage, cheminFichier),
      texts_(texts),
      niveau_(niveau),
      dossierBase_(dossierBase)
{
    setObjectName(QStringLiteral("RollCallDialog"));
    setWindowTitle(tirage_.gTitre1);
    setStyleSheet(QStringLiteral("QDialog#RollCallDialog { background: #ffffc0; }"));

    liste1_ = new QListWidget(this);
    liste1_->setObjectName(QStringLiteral("Liste1"));
    liste1_->setFont(boldFont(liste1_->font(), kTailleListe, QStringLiteral("Courier New")));

    etiquette1_ = new QLabel(this);
    etiquette1_->setObjectName(QStringLiteral("Etiquette1"));
    etiquette1_->setFont(boldFont(etiquette1_->font(), kTailleEntete, QStringLiteral("Times New Roman")));
    etiquette1_->setStyleSheet(QStringLiteral("QLabel { color: #c0c000; }"));
    etiquette1_->setText(texts_.text(kForme, kTexteEntete, QString()) + QLatin1Char(' ') + libellePoids);

    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));

    // No parent here: the scroll area takes the frame over through setWidget.
    auto* frame2 = new QWidget;
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* rows = new QGridLayout(frame2);
    for (int r = 0; r < kRangees; ++r) {
        label1_[r] = new QLineEdit(frame2);
        label1_[r]->setObjectName(QStringLiteral("label1_%1").arg(r));
        label1_[r]->setMaxLength(kLargeurNom);
        label1_[r]->setFont(boldFont(label1_[r]->font(), kTailleNom, QStringLiteral("Arial")));
        // The dialog filters the name boxes' events so a double-click reaches eventFilter, not the
        // line edit.
        label1_[r]->installEventFilter(this);
        label1_[r]->setMinimumWidth(label1_[r]->fontMetrics().averageCharWidth() * kLargeurNom);
        text1_[r] = new QLineEdit(frame2);
        text1_[r]->setObjectName(QStringLiteral("Text1_%1").arg(r));
        text2_[r] = new QLineEdit(frame2);
        text2_[r]->setObjectName(QStringLiteral("Text2_%1").arg(r));
        for (QLineEdit* box : {text1_[r], text2_[r]}) {
            box->setMaxLength(kLargeurNombre);
            box->setFont(boldFont(box->font(), kTailleNom, QStringLiteral("Arial")));
            // Wide enough for three zeros plus 12 pixels, though only two digits fit.
            box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
            connect(box, &QLineEdit::textEdited, this, [this, box] { numberEdited(box); });
        }
        // A changed name offers Modifier but, unlike a changed number, leaves Suite shown.
        connect(label1_[r], &QLineEdit::textEdited, this, [this] { commande2_->show(); });
        rows->addWidget(label1_[r], r, 0);
        rows->addWidget(text1_[r], r, 1);
        rows->addWidget(text2_[r], r, 2);
        // Every row stays hidden until a group is chosen; Affiche_Groupe shows the ones used.
        label1_[r]->hide();
        text1_[r]->hide();
        text2_[r]->hide();
    }
    // The stretch row after the last keeps a short group's rows at the top of the frame.
    rows->setRowStretch(kRangees, 1);

    frame1_ = new QScrollArea(this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setWidget(frame2);
    frame1_->setWidgetResizable(true);
    frame1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frame1_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Tall enough for eight rows; a larger group scrolls.
    frame1_->setMinimumHeight(label1_[0]->sizeHint().height() * kRangeesVisibles);

    etiquette3_ = new QLabel(texts_.text(kForme, kTexteCompte, QStringLiteral("Nombre de présent(e)s:")), this);
    etiquette3_->setObjectName(QStringLiteral("Etiquette3"));
    etiquette3_->setFont(boldFont(etiquette3_->font(), kTailleListe));
    pays_ = new QLabel(texts_.text(kForme, kTextePays, QStringLiteral("Ligues")), this);
    pays_->setObjectName(QStringLiteral("Pays"));
    pays_->hide();

    commande1_ = new QPushButton(texts_.text(kForme, kTexteSuite, QStringLiteral("Suite")), this);
    commande1_->setObjectName(QStringLiteral("Commande1"));
    commande2_ = new QPushButton(texts_.text(kForme, kTexteModifier, QStringLiteral("Modifier")), this);
    commande2_->setObjectName(QStringLiteral("Commande2"));
    commande3_ = new QPushButton(texts_.text(kForme, kTexteAnnuler, QStringLiteral("Annuler")), this);
    commande3_->setObjectName(QStringLiteral("Commande3"));
    // Without this, Enter in a line edit would press a button of the dialog, such as Suite, which
    // accepts it.
    for (QPushButton* button : {commande1_, commande2_, commande3_})
        button->setAutoDefault(false);
    // Shown only once a box has been edited.
    commande2_->hide();

    auto* heading = new QHBoxLayout;
    heading->addWidget(etiquette1_, 1);
    heading->addWidget(image1_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(commande1_);
    buttons->addWidget(commande2_);
    buttons->addWidget(commande3_);
    auto* right = new QVBoxLayout;
    right->addLayout(heading);
    right->addWidget(frame1_, 1);
    right->addWidget(etiquette3_);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(liste1_);
    layout->addLayout(right, 1);

    // Row i of the list stands for group i + 1 of this level.
    liste1_->addItems(tirage_.Liste_Groupes(niveau_));
    // No row is current, so no group shows until the operator picks one.
    liste1_->setCurrentRow(-1);

    connect(liste1_, &QListWidget::itemSelectionChanged, this, &RollCallDialog::Liste1_Click);
    connect(commande1_, &QPushButton::clicked, this, &QDialog::accept);
    connect(commande2_, &QPushButton::clicked, this, &RollCallDialog::Commande2_Click);
    connect(commande3_, &QPushButton::clicked, this, &QDialog::reject);
}

// A cleared selection gives a row below 0 and changes nothing. Picking the third row shows group
// 3; any edits not yet written for the previous group are overwritten by the new display.
void RollCallDialog::Liste1_Click()
{
    const int row = selectedRow(*liste1_);
    if (row < 0)
        return;
    groupe_ = row + 1;
    Affiche_Groupe();
    commande2_->hide();
    commande1_->show();
}

void RollCallDialog::Affiche_Groupe()
{
    const int g = groupe_;
    // The clamp bounds both the rows shown and the array reads: a count of -1 shows no row, and a
    // count above kRangees shows only kRangees rows.
    const int n = std::clamp(tirage_.gEffectifGroupe[g], 0, kRangees);
    // At the international level only the names show; the PI and PN boxes stay hidden.
    const bool international = niveau_ == QLatin1String(ini_format::kInternational);
    for (int r = 0; r < kRangees; ++r) {
        const bool used = r < n;
        label1_[r]->setVisible(used);
        text1_[r]->setVisible(used && !international);
        text2_[r]->setVisible(used && !international);
        if (!used)
            continue;
        // Members are counted from 1, so row 0 is member 1.
        const int m = r + 1;
        label1_[r]->setText(tirage_.gNomMembre[g][m]);
        // The name is held blank-padded to its field width; show its start,
        // not the padding.
        label1_[r]->setCursorPosition(0);
        text1_[r]->setText(QString::number(tirage_.gPIMembre[g][m]));
        text2_[r]->setText(QString::number(tirage_.gPNMembre[g][m]));
        // Absent members are drawn in red.
        colourRow(r, tirage_.gXTypeMembre[g][m] == QLatin1String(common::Fichier_Categorie::kAbsent));
    }
    // Scrolls back to the top, since the previous group may have been scrolled down.
    frame1_->ensureVisible(0, 0);
    // The flag is that of the group's first member; an empty group clears it.
    showFlag(n > 0 ? tirage_.gIRMembre[g][1] : QString());
    Compte_Controle();
}

void RollCallDialog::showFlag(const QString& ir)
{
    // Cleared first, so a code that cannot be shown leaves no earlier flag in place.
    image1_->clear();
    const QString code = ir.trimmed();
    // The code comes from the category file: only a plain name may pick a
    // file, and only inside the flags folder.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!plainName.match(code).hasMatch())
        return;
    const QString base = platform::fromWindowsPath(dossierBase_);
    // An empty base folder means the current folder; when pathInFolder gives no path, no flag is
    // shown.
    auto path = platform::pathInFolder(base.isEmpty() ? QStringLiteral(".") : base,
                                       QLatin1String(kDossierDrapeaux) + QLatin1Char('/') + code
                                           + QLatin1String(kExtensionDrapeau));
    if (!path)
        return;
    QPixmap flag;
    // A file that does not load leaves the label empty.
    if (flag.load(path.value()))
        image1_->setPixmap(flag);
}

// All three boxes of the row take the same colour: red for absent, black otherwise.
void RollCallDialog::colourRow(int r, bool absent)
{
    const QString style =
        absent ? QStringLiteral("QLineEdit { color: red; }") : QStringLiteral("QLineEdit { color: black; }");
    for (QLineEdit* box : {label1_[r], text1_[r], text2_[r]})
        box->setStyleSheet(style);
}

// Does nothing before a group is chosen. Each of the two checks can raise its own message, so two
// messages may appear before the count is shown.
void RollCallDialog::Compte_Controle()
{
    if (groupe_ < 1)
        return;
    const RollCall::Counts counts = rollCall_.Compte_Controle(groupe_);
    if (counts.premiers > 1)
        report(texts_.text(kForme, kTexteTropDePremiers, QStringLiteral("Il y a trop de 1er")));
    if (counts.seconds > 1)
        report(texts_.text(kForme, kTexteTropDeSeconds, QStringLiteral("Il y a trop de 2éme")));
    etiquette3_->setText(QLatin1String(kPrefixeCompte) + QLatin1Char(' ') + platform::vb::Str(counts.presents));
}

// The row must be one that Affiche_Groupe shows; a negative group count lets no row through. If
// the write fails, the message is shown and the row keeps its colour.
void RollCallDialog::Label1_DblClick(int r)
{
    if (groupe_ < 1 || r < 0 || r >= std::min(tirage_.gEffectifGroupe[groupe_], int(kRangees)))
        return;
    const int m = r + 1;
    if (platform::Status written = rollCall_.Label1_DblClick(groupe_, m); !written) {
        report(written.error().message);
        return;
    }
    colourRow(r, tirage_.gXTypeMembre[groupe_][m] == QLatin1String(common::Fichier_Categorie::kAbsent));
    Compte_Controle();
}

// setText does not emit textEdited, so replacing the text does not call this again. Hiding Suite
// keeps the group from being accepted while a number change is still unwritten.
void RollCallDialog::numberEdited(QLineEdit* box)
{
    const QString normalised = RollCall::normaliseNombre(box->text());
    if (normalised != box->text())
        box->setText(normalised);
    commande2_->show();
    commande1_->hide();
}

// The rows are collected in display order, one per member shown. If the write fails, Modifier
// stays shown so the operator can try again.
void RollCallDialog::Commande2_Click()
{
    if (groupe_ < 1)
        return;
    const int n = std::clamp(tirage_.gEffectifGroupe[groupe_], 0, kRangees);
    QList<RollCall::RowEdit> edits;
    for (int r = 0; r < n; ++r)
        edits.append({label1_[r]->text(), text1_[r]->text(), text2_[r]->text()});
    if (platform::Status written = rollCall_.Commande2_Click(groupe_, edits); !written) {
        report(written.error().message);
        return;
    }
    Compte_Controle();
    commande2_->hide();
    commande1_->show();
}

// Only a double-click on a name box is consumed, and it does not reach the line edit; every other
// event goes on as usual.
bool RollCallDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int r = 0; r < kRangees; ++r) {
            if (watched == label1_[r]) {
                Label1_DblClick(r);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void RollCallDialog::report(const QString& text)
{
    // The message opens over this dialog.
    platform::Dialogs::message(this, text);
}

}  // namespace enrolda
