/*
 * Builds and runs the roll-call window for a loaded weight class. A list of separation groups sits
 * on the left; for the chosen group, a scrolled grid of up to kRangees rows shows name, PI and PN
 * boxes. Choosing a group first writes any pending edits through Commande2_Click. Affiche_Groupe
 * then fills the rows from the WeightClassDraw tables, colours absentees and shows the first
 * member's flag. Double-clicks on names, caught by eventFilter, switch presence through RollCall.
 * Typed changes set edited_ and show "Modifier" until they are written. After each fill, switch or
 * write, Compte_Controle refreshes the present count and warns about duplicate first or second
 * placings.
 */
#include "enrolda/draw/windows/roll_call_dialog.h"

#include "common/fichier_categorie.h"
#include "enrolda/draw/weight_class_draw.h"
#include "enrolda/draw/windows/list_selection.h"
#include "enrolda/frame/enrolda_ini_format.h"
#include "enrolda/frame/enrolda_texts.h"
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
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace enrolda {

namespace {

constexpr char kFormeRollCallDialog[] = "FORM2";
constexpr int kTextePays = 2001;
constexpr int kTexteEntete = 2002;
constexpr int kTexteCompteRollCallDialog = 2003;
constexpr int kTexteSuiteRollCallDialog = 2004;
constexpr int kTexteModifier = 2005;
constexpr int kTexteAnnuler = 2006;
// Warnings raised by Compte_Controle when RollCall counts more than one first or more than one
// second in the group.
constexpr int kTexteTropDePremiers = 804;
constexpr int kTexteTropDeSeconds = 805;

// Texts of this window beyond its controls' own.
constexpr int kTexteNom = 2010;
constexpr int kTextePlace = 2011;
constexpr int kTexteSerie = 2012;
constexpr int kTextePresents = 2013;
constexpr int kTexteNonModifies = 2014;
constexpr int kTexteCaractere = 2015;
constexpr int kTexteLigneChangee = 2016;
constexpr int kTexteDoubleClic = 7100;

// Flags are read as FLAGS/<code>.GIF under the base folder; see showFlag.
constexpr char kDossierDrapeaux[] = "FLAGS";
constexpr char kExtensionDrapeau[] = ".GIF";

// Rows in view at once when the screen allows: a group of the usual size
// shows whole; more members scroll.
constexpr int kRangeesVisibles = 14;
// Typed names are cut at this many characters. The minimum name-box width is this many average
// characters.
constexpr int kLargeurNom = 20;
// PI and PN boxes accept two characters each.
constexpr int kLargeurNombre = 2;
constexpr int kTailleNom = 20;
constexpr int kTailleListe = 12;
constexpr int kTailleEntete = 14;
// Room the window keeps on the screen for its frame and its other rows.
constexpr int kMargeEcran = 260;

// The font is taken by value, so the caller's copy is unchanged. The family changes only when one
// is given.
QFont boldFont(QFont font, int pointSize, const QString& family = {})
{
    if (!family.isEmpty())
        font.setFamily(family);
    font.setBold(true);
    font.setPointSize(pointSize);
    return font;
}

// The widest name of the loaded weight class, at least as wide as a name
// field of average letters: every name shows whole.
int widestName(const WeightClassDraw& tirage, const QFontMetrics& metrics)
{
    // Floor width: for example, an average character of 7 pixels gives 140 pixels before any name
    // is measured.
    int widest = metrics.averageCharWidth() * kLargeurNom;
    // Groups and members are 1-based. Both loops are capped at the table bounds, so a stored count
    // above kMaxGroupes or kMaxMembres reads no further.
    for (int g = 1; g <= std::min(tirage.gNbGroupes, int(WeightClassDraw::kMaxGroupes)); ++g) {
        for (int m = 1; m <= std::min(tirage.gEffectifGroupe[g], int(WeightClassDraw::kMaxMembres)); ++m)
            widest = std::max(widest, metrics.horizontalAdvance(tirage.gNomMembre[g][m].trimmed()));
    }
    return widest;
}

}  // namespace

// Every row box is created once here and left hidden; showing a group only shows, fills and hides
// them. rollCall_ works on the same tables and on the category file's path.
RollCallDialog::RollCallDialog(WeightClassDraw& tirage, EnroldaTexts& texts, const QString& niveau,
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
    // The title is the draw's gTitre1.
    setWindowTitle(tirage_.gTitre1);
    setStyleSheet(QStringLiteral("QDialog#RollCallDialog { background: #ffffc0; }"));

    liste1_ = new QListWidget(this);
    liste1_->setObjectName(QStringLiteral("Liste1"));
    liste1_->setFont(boldFont(liste1_->font(), kTailleListe, QStringLiteral("Courier New")));

    etiquette1_ = new QLabel(this);
    etiquette1_->setObjectName(QStringLiteral("Etiquette1"));
    etiquette1_->setFont(boldFont(etiquette1_->font(), kTailleEntete, QStringLiteral("Times New Roman")));
    // Yellow, on a ground dark enough to read it by.
    etiquette1_->setStyleSheet(QStringLiteral("QLabel { color: #ffff40; background: #505000; padding: 2px 6px; }"));
    // The heading is the form's text, a space, then the class label from the weight list.
    etiquette1_->setText(texts_.text(kFormeRollCallDialog, kTexteEntete, QString()) + QLatin1Char(' ') + libellePoids);

    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));

    auto* frame2 = new QWidget;
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* rows = new QGridLayout(frame2);
    // Headings over the three columns, so that PI and PN read as what they are.
    entetes_ = {new QLabel(texts_.text(kFormeRollCallDialog, kTexteNom, QStringLiteral("Nom")), frame2),
                new QLabel(texts_.text(kFormeRollCallDialog, kTextePlace, QStringLiteral("Pl.")), frame2),
                new QLabel(texts_.text(kFormeRollCallDialog, kTexteSerie, QStringLiteral("TS")), frame2)};
    // Headings sit in grid row 0, and member row r sits in grid row r + 1.
    for (int c = 0; c < int(entetes_.size()); ++c) {
        entetes_[c]->setObjectName(QStringLiteral("Entete%1").arg(c + 1));
        entetes_[c]->setFont(boldFont(entetes_[c]->font(), kTailleListe));
        rows->addWidget(entetes_[c], 0, c);
    }
    for (int r = 0; r < kRangees; ++r) {
        label1_[r] = new QLineEdit(frame2);
        label1_[r]->setObjectName(QStringLiteral("label1_%1").arg(r));
        label1_[r]->setMaxLength(kLargeurNom);
        label1_[r]->setFont(boldFont(label1_[r]->font(), kTailleNom, QStringLiteral("Arial")));
        // The dialog watches each name box, so eventFilter can turn a double-click into
        // Label1_DblClick.
        label1_[r]->installEventFilter(this);
        // The text margins and the frame of the box come on top of the name.
        label1_[r]->setMinimumWidth(widestName(tirage_, label1_[r]->fontMetrics()) + 16);
        text1_[r] = new QLineEdit(frame2);
        text1_[r]->setObjectName(QStringLiteral("Text1_%1").arg(r));
        text2_[r] = new QLineEdit(frame2);
        text2_[r]->setObjectName(QStringLiteral("Text2_%1").arg(r));
        for (QLineEdit* box : {text1_[r], text2_[r]}) {
            box->setMaxLength(kLargeurNombre);
            box->setFont(boldFont(box->font(), kTailleNom, QStringLiteral("Arial")));
            // Room for two digits plus the box's frame and margins.
            box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 20);
            // The box is captured so that numberEdited knows which text to normalise.
            connect(box, &QLineEdit::textEdited, this, [this, box] { numberEdited(box); });
        }
        // Editing a name marks the group as edited and shows "Modifier". Unlike a number edit, it
        // leaves "Suite" shown.
        connect(label1_[r], &QLineEdit::textEdited, this, [this] {
            edited_ = true;
            commande2_->show();
        });
        rows->addWidget(label1_[r], r + 1, 0);
        rows->addWidget(text1_[r], r + 1, 1);
        rows->addWidget(text2_[r], r + 1, 2);
        label1_[r]->hide();
        text1_[r]->hide();
        text2_[r]->hide();
    }
    // A stretching row after the last one keeps the shown rows packed at the top of the frame.
    rows->setRowStretch(kRangees + 1, 1);
    for (QLabel* entete : entetes_)
        entete->hide();

    frame1_ = new QScrollArea(this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setWidget(frame2);
    frame1_->setWidgetResizable(true);
    frame1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frame1_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // As wide as a row with its scroll bar; as high as the usual group where
    // the screen has room for it: measured with that many rows shown.
    auto showRows = [this](int count) {
        for (int r = 0; r < kRangees; ++r) {
            for (QWidget* box : {static_cast<QWidget*>(label1_[r]), static_cast<QWidget*>(text1_[r]),
                                 static_cast<QWidget*>(text2_[r])})
                box->setVisible(r < count);
        }
        for (QLabel* entete : entetes_)
            entete->setVisible(count > 0);
    };
    // Measures the grid with kRangeesVisibles rows shown, then hides them all again so that
    // nothing shows before a group is chosen.
    showRows(kRangeesVisibles);
    const QSize rowsSize = frame2->sizeHint();
    // One row's step: a name box's height plus the grid's vertical spacing.
    const int rowHeight = label1_[0]->sizeHint().height() + rows->verticalSpacing();
    showRows(0);
    const int frames = 2 * frame1_->frameWidth();
    // With no screen known, the room equals the rows' own height, so the fourteen rows set the
    // frame's height.
    const int screenRoom = screen() ? screen()->availableGeometry().height() - kMargeEcran : rowsSize.height();
    // The frame is at least three rows high; otherwise it takes the smaller of the rows' height
    // and the screen room. For example, with 40-pixel rows and a 1080-pixel screen, the room is
    // 820 and the 560 pixels of rows fit whole. On a 600-pixel screen the room is 340, and the
    // rows scroll.
    frame1_->setMinimumHeight(std::max(rowHeight * 3, std::min(rowsSize.height() + frames, screenRoom)));
    // Wide enough for the rows plus a vertical scroll bar, since the horizontal scroll bar is off.
    frame1_->setMinimumWidth(rowsSize.width() + frame1_->verticalScrollBar()->sizeHint().width() + frames);

    // The double-click is the window's only way to mark an absence: said
    // under the rows and on every name.
    const QString doubleClic = texts_.text(kFormeRollCallDialog, kTexteDoubleClic,
                                           QStringLiteral("Double-clic sur un nom : absent(e), en rouge ; un autre "
                                                          "double-clic : de nouveau présent(e)."));
    aide_ = new QLabel(doubleClic, this);
    aide_->setObjectName(QStringLiteral("Aide"));
    aide_->setWordWrap(true);
    for (QLineEdit* name : label1_)
        name->setToolTip(doubleClic);

    etiquette3_ = new QLabel(texts_.text(kFormeRollCallDialog, kTexteCompteRollCallDialog, QStringLiteral("Nombre de présent(e)s:")), this);
    etiquette3_->setObjectName(QStringLiteral("Etiquette3"));
    etiquette3_->setFont(boldFont(etiquette3_->font(), kTailleListe));
    pays_ = new QLabel(texts_.text(kFormeRollCallDialog, kTextePays, QStringLiteral("Ligues")), this);
    pays_->setObjectName(QStringLiteral("Pays"));
    // Created hidden; nothing in this file shows it.
    pays_->hide();

    commande1_ = new QPushButton(texts_.text(kFormeRollCallDialog, kTexteSuiteRollCallDialog, QStringLiteral("Suite")), this);
    commande1_->setObjectName(QStringLiteral("Commande1"));
    commande2_ = new QPushButton(texts_.text(kFormeRollCallDialog, kTexteModifier, QStringLiteral("Modifier")), this);
    commande2_->setObjectName(QStringLiteral("Commande2"));
    commande3_ = new QPushButton(texts_.text(kFormeRollCallDialog, kTexteAnnuler, QStringLiteral("Annuler")), this);
    commande3_->setObjectName(QStringLiteral("Commande3"));
    // No button becomes default on focus, so Enter in a box does not press "Suite" or "Annuler".
    for (QPushButton* button : {commande1_, commande2_, commande3_})
        button->setAutoDefault(false);
    // Shown only after something has been typed.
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
    right->addWidget(aide_);
    right->addWidget(etiquette3_);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(liste1_);
    layout->addLayout(right, 1);

    // List row i stands for group i + 1, as Liste1_Click maps it.
    liste1_->addItems(tirage_.Liste_Groupes(niveau_));
    // No group starts selected, so no rows show until the operator picks one.
    liste1_->setCurrentRow(-1);
    // Every group's line whole, with room for a scroll bar.
    liste1_->setFixedWidth(liste1_->sizeHintForColumn(0) + liste1_->verticalScrollBar()->sizeHint().width() +
                           2 * liste1_->frameWidth() + 4);

    // Connected after the list is filled, so filling it does not call Liste1_Click.
    connect(liste1_, &QListWidget::itemSelectionChanged, this, &RollCallDialog::Liste1_Click);
    connect(commande1_, &QPushButton::clicked, this, &QDialog::accept);
    connect(commande2_, &QPushButton::clicked, this, &RollCallDialog::Commande2_Click);
    connect(commande3_, &QPushButton::clicked, this, &QDialog::reject);
}

// Runs on every selection change. A cleared selection gives -1 and leaves the shown group and its
// boxes as they are.
void RollCallDialog::Liste1_Click()
{
    const int row = selectedRow(*liste1_);
    if (row < 0)
        return;
    // Seeds, placings and names typed for the group shown are written before
    // another group is shown, as "Modifier" writes them: going from club to
    // club and confirming once at the end never loses what was typed.
    if (edited_)
        Commande2_Click();
    // List rows are 0-based and groups 1-based: row 0 is group 1.
    groupe_ = row + 1;
    Affiche_Groupe();
    // The boxes now hold what is stored, so "Modifier" hides and "Suite" shows again.
    commande2_->hide();
    commande1_->show();
}

// Fills the rows for groupe_ from the draw's tables. Rows past the group's size are hidden, and a
// group larger than kRangees shows only its first kRangees members.
void RollCallDialog::Affiche_Groupe()
{
    const int g = groupe_;
    const int n = std::clamp(tirage_.gEffectifGroupe[g], 0, kRangees);
    // At international level only names show; the PI and PN boxes and their headings are hidden.
    const bool international = niveau_ == QLatin1String(ini_format::kInternational);
    entetes_[0]->setVisible(n > 0);
    entetes_[1]->setVisible(n > 0 && !international);
    entetes_[2]->setVisible(n > 0 && !international);
    for (int r = 0; r < kRangees; ++r) {
        const bool used = r < n;
        label1_[r]->setVisible(used);
        text1_[r]->setVisible(used && !international);
        text2_[r]->setVisible(used && !international);
        if (!used)
            continue;
        const int m = r + 1;
        label1_[r]->setText(tirage_.gNomMembre[g][m]);
        // The name is held blank-padded to its field width; show its start,
        // not the padding.
        label1_[r]->setCursorPosition(0);
        text1_[r]->setText(QString::number(tirage_.gPIMembre[g][m]));
        text2_[r]->setText(QString::number(tirage_.gPNMembre[g][m]));
        // Every shown row is recoloured, so red left over from the previous group never carries
        // over.
        colourRow(r, tirage_.gXTypeMembre[g][m] == QLatin1String(common::Fichier_Categorie::kAbsent));
    }
    // Scrolls back to the top for the new group.
    frame1_->ensureVisible(0, 0);
    // The flag comes from the first member's IR code; an empty group clears the flag.
    showFlag(n > 0 ? tirage_.gIRMembre[g][1] : QString());
    Compte_Controle();
}

void RollCallDialog::showFlag(const QString& ir)
{
    // Cleared first, so a rejected, missing or unreadable flag leaves the image empty.
    image1_->clear();
    const QString code = ir.trimmed();
    // The code comes from the category file: only a plain name may pick a
    // file, and only inside the flags folder.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_-]+$"));
    // An empty code, or one with spaces, dots or slashes, shows no flag.
    if (!plainName.match(code).hasMatch())
        return;
    const QString base = platform::fromWindowsPath(dossierBase_);
    // An empty base folder falls back to the current directory. For example, the code ABC looks
    // for FLAGS/ABC.GIF there.
    auto path = platform::pathInFolder(base.isEmpty() ? QStringLiteral(".") : base,
                                       QLatin1String(kDossierDrapeaux) + QLatin1Char('/') + code
                                           + QLatin1String(kExtensionDrapeau));
    // When pathInFolder gives no path, no flag is shown.
    if (!path)
        return;
    QPixmap flag;
    if (flag.load(path.value()))
        image1_->setPixmap(flag);
}

// Sets all three boxes of row r red for an absent member and black otherwise. Each call replaces
// the style sheet, so the colour follows the last call.
void RollCallDialog::colourRow(int r, bool absent)
{
    const QString style =
        absent ? QStringLiteral("QLineEdit { color: red; }") : QStringLiteral("QLineEdit { color: black; }");
    for (QLineEdit* box : {label1_[r], text1_[r], text2_[r]})
        box->setStyleSheet(style);
}

// Does nothing before a group is chosen. Each warning is its own message box, raised on every
// recount, so a double-click or a write warns again while the duplicate placings remain.
void RollCallDialog::Compte_Controle()
{
    if (groupe_ < 1)
        return;
    const RollCall::Counts counts = rollCall_.Compte_Controle(groupe_);
    if (counts.premiers > 1)
        report(texts_.text(kFormeRollCallDialog, kTexteTropDePremiers, QStringLiteral("Il y a trop de 1er")));
    if (counts.seconds > 1)
        report(texts_.text(kFormeRollCallDialog, kTexteTropDeSeconds, QStringLiteral("Il y a trop de 2éme")));
    // The present count follows the looked-up caption after two spaces.
    etiquette3_->setText(texts_.text(kFormeRollCallDialog, kTextePresents, QStringLiteral("Judokas")) + QStringLiteral("  ") +
                         platform::vb::Str(counts.presents));
}

// r must be a shown row: from 0 up to the group's size, capped at kRangees. Any other value is
// ignored.
void RollCallDialog::Label1_DblClick(int r)
{
    if (groupe_ < 1 || r < 0 || r >= std::min(tirage_.gEffectifGroupe[groupe_], int(kRangees)))
        return;
    const int m = r + 1;
    // On a failed write the error's message is shown, and the row keeps its colour and the count
    // stays as it was.
    if (platform::Status written = rollCall_.Label1_DblClick(groupe_, m); !written) {
        report(written.error().message);
        return;
    }
    // The colour is read back from the table after the write rather than flipped locally.
    colourRow(r, tirage_.gXTypeMembre[groupe_][m] == QLatin1String(common::Fichier_Categorie::kAbsent));
    Compte_Controle();
}

void RollCallDialog::numberEdited(QLineEdit* box)
{
    // Replaces the text only when normalising changes it, so an unchanged text keeps its cursor
    // position.
    const QString normalised = RollCall::normaliseNombre(box->text());
    if (normalised != box->text())
        box->setText(normalised);
    edited_ = true;
    commande2_->show();
    // "Suite" is hidden, so numbers must be written with "Modifier", or by choosing another group,
    // before going on.
    commande1_->hide();
}

// Sends one RowEdit per shown row, in row order, to RollCall for groupe_. Members whose rows could
// not be written come back as Unwritten.
void RollCallDialog::Commande2_Click()
{
    if (groupe_ < 1)
        return;
    // Cleared before writing: a failed row is restored below from the stored values, so nothing is
    // left pending for the next group change.
    edited_ = false;
    const int n = std::clamp(tirage_.gEffectifGroupe[groupe_], 0, kRangees);
    QList<RollCall::RowEdit> edits;
    for (int r = 0; r < n; ++r)
        edits.append({label1_[r]->text(), text1_[r]->text(), text2_[r]->text()});
    const QList<RollCall::Unwritten> unwritten = rollCall_.Commande2_Click(groupe_, edits);
    if (!unwritten.isEmpty()) {
        QStringList lines{texts_.text(kFormeRollCallDialog, kTexteNonModifies, QStringLiteral("Ces judokas n'ont pas été modifiés :"))};
        for (const RollCall::Unwritten& u : unwritten) {
            QString why = u.error.message;
            // Invalid and NotFound errors get texts of this form; other kinds keep RollCall's own
            // message.
            if (u.error.kind == platform::ErrorKind::Invalid)
                why = texts_.text(kFormeRollCallDialog, kTexteCaractere,
                                  QStringLiteral("le nom tapé contient un caractère que le fichier ne peut pas garder"));
            else if (u.error.kind == platform::ErrorKind::NotFound)
                why = texts_.text(kFormeRollCallDialog, kTexteLigneChangee,
                                  QStringLiteral("sa ligne du fichier a été changée ailleurs ; chargez la catégorie à nouveau"));
            lines << QStringLiteral("- %1 : %2").arg(u.nom, why);
            // The row shows again what stays stored.
            const int r = u.m - 1;
            label1_[r]->setText(tirage_.gNomMembre[groupe_][u.m]);
            label1_[r]->setCursorPosition(0);
            text1_[r]->setText(QString::number(tirage_.gPIMembre[groupe_][u.m]));
            text2_[r]->setText(QString::number(tirage_.gPNMembre[groupe_][u.m]));
        }
        report(lines.join(QLatin1Char('\n')));
    }
    // Recounts after the write, since PI and PN may have changed the first and second placings.
    Compte_Controle();
    commande2_->hide();
    commande1_->show();
}

// Only a double-click on a name box is consumed. Every other event, including double-clicks
// elsewhere, goes on as usual.
bool RollCallDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int r = 0; r < kRangees; ++r) {
            if (watched == label1_[r]) {
                Label1_DblClick(r);
                // Returning true also keeps the line edit from selecting a word on the
                // double-click.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Every message of this window goes through platform::Dialogs::message with the dialog as its
// parent.
void RollCallDialog::report(const QString& text)
{
    platform::Dialogs::message(this, text);
}

}  // namespace enrolda
