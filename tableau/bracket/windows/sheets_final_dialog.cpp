/*
 * Shows the final blocks of a bracket, each two competitor boxes and a winner box under a caption,
 * and lets a click on a competitor open ResultDialog to enter him as that block's winner. The
 * constructor sizes, colours and places the boxes from its SheetsFinal copy and hides what each
 * block's kind rules out. Label1_Click reads the fight as it stands, both sides and the stored
 * result, refuses decided places and empty sides, and hands ResultDialog a writer that records the
 * block's result against that first reading. Afterwards the winner box shows the written name,
 * nothing after Effacer, or the other PC's result.
 */
#include "tableau/bracket/windows/sheets_final_dialog.h"

#include "platform/ui/dialogs.h"
#include "tableau/bracket/correction_question.h"
#include "tableau/bracket/result_form.h"
#include "tableau/bracket/windows/result_dialog.h"
#include "tableau/frame/fight_sides.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/frame/windows/error_window.h"
#include "tableau/frame/windows/vb_colour.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace tableau {

namespace {

// Form name for text lookups and for the state's current form; a BlockCaption's own value is also
// its text number within this form.
constexpr char kFormeSheetsFinalDialog[] = "Form6";
constexpr int kTexteTitreSheetsFinalDialog = 1;
constexpr int kTexteTableau = 5;
constexpr int kTexteDecidees = 7509;
constexpr int kErreurFichier = 75;

// Fallback caption used when the form gives no text for this caption.
const char* defaultCaption(BlockCaption caption)
{
    switch (caption) {
    case BlockCaption::Third: return "3 éme";
    case BlockCaption::Final: return "Finale";
    case BlockCaption::ThirdPlaces: return "3e places (combats pour le bronze)";
    case BlockCaption::FifthPlaces: return "5e places (combats pour le bronze)";
    case BlockCaption::BronzeSheet1: return "Bronze, feuille 1";
    case BlockCaption::BronzeSheet2: return "Bronze, feuille 2";
    }
    return "";
}

}  // namespace

SheetsFinalDialog::SheetsFinalDialog(TableauState& state, common::DrawFile& file, const SheetsFinal& boxes,
                                     QWidget* parent)
    : QDialog(parent), state_(state), file_(file), boxes_(boxes)
{
    state_.langue.gForme = QLatin1String(kFormeSheetsFinalDialog);
    TableauTexts texts(state_);
    setObjectName(QLatin1String(kFormeSheetsFinalDialog));
    setWindowTitle(texts.text(kFormeSheetsFinalDialog, kTexteTitreSheetsFinalDialog, QStringLiteral("Barrage")));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    QFont boxFont(QStringLiteral("Arial"));
    boxFont.setPointSizeF(20.25);
    boxFont.setBold(true);
    // Colours go by position in a block: k % 3 of 0 and 1 are the two competitors, 2 the winner
    // box; position 0 takes the configured background with white text, the others black text.
    const QColor backgrounds[kBoitesBarrage] = {
        fromVbColour(state_.settings.gCouleurFond1), QColor(255, 255, 224), QColor(128, 128, 0),
        fromVbColour(state_.settings.gCouleurFond1), QColor(255, 255, 224), QColor(128, 128, 0),
        fromVbColour(state_.settings.gCouleurFond1), QColor(255, 255, 224), QColor(255, 255, 0),
    };
    // Every box as wide as the widest name the boxes hold (a winner's box
    // takes one of them), whole from the first paint; never narrower than
    // half the room of twenty wide letters.
    const QFontMetrics boxMetrics(boxFont);
    // Worked case: if twenty 'M's take 300 pixels, no box is narrower than 150 plus its frame and
    // one average character, even with short names; one longer trimmed name widens every box
    // alike.
    int nameWidth = boxMetrics.horizontalAdvance(QString(20, QLatin1Char('M'))) / 2;
    for (const QString& name : boxes_.names)
        nameWidth = std::max(nameWidth, boxMetrics.horizontalAdvance(name.trimmed()));
    auto* grid = new QGridLayout(this);
    for (int k = 0; k < kBoitesBarrage; ++k) {
        auto* label = new QLabel(boxes_.names[std::size_t(k)], this);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(k));
        label->setFont(boxFont);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAutoFillBackground(true);
        label->setMinimumWidth(nameWidth + 2 * label->frameWidth() + boxMetrics.averageCharWidth());
        QPalette p = label->palette();
        p.setColor(QPalette::Window, backgrounds[k]);
        p.setColor(QPalette::WindowText, k % 3 == 0 ? Qt::white : Qt::black);
        label->setPalette(p);
        label->installEventFilter(this);
        label1_[std::size_t(k)] = label;
        const int block = k / 3;
        // The winner box sits between the two competitors: k = 3 goes to row 3, k = 4 (block 1,
        // second competitor) to row 3 + 2 = 5 in column 0, and k = 5, its winner box, to row 4 in
        // column 1.
        const int row = block * 3 + (k % 3 == 1 ? 2 : k % 3 == 2 ? 1 : 0);
        grid->addWidget(label, row, k % 3 == 2 ? 1 : 0);
    }
    QFont captionFont = font();
    captionFont.setPointSize(24);
    captionFont.setBold(true);
    for (int b = 0; b < kBlocsBarrage; ++b) {
        const BlockCaption shown = boxes_.captions[std::size_t(b)];
        auto* caption = new QLabel(
            texts.text(kFormeSheetsFinalDialog, int(shown), QString::fromUtf8(defaultCaption(shown))), this);
        // Object names number the captions 0, 2, 1 for blocks 0, 1, 2, while captions_ and
        // caption(b) go by block.
        caption->setObjectName(QStringLiteral("Label2(%1)").arg(b == 1 ? 2 : b == 2 ? 1 : 0));
        caption->setFont(captionFont);
        // On one line: a wrapped caption was given one line's height and
        // lost its second.
        QPalette p = caption->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        caption->setPalette(p);
        // Each caption sits in the first row of its block, in column 2 to the right of the boxes.
        grid->addWidget(caption, 3 * b, 2, Qt::AlignRight | Qt::AlignTop);
        captions_[std::size_t(b)] = caption;
        // A block the system has no fight for is not shown; decided places
        // have no winner's box.
        const BlockKind kind = boxes_.kinds[std::size_t(b)];
        caption->setVisible(kind != BlockKind::Absent);
        for (int k = 3 * b; k < 3 * b + 3; ++k)
            label1_[std::size_t(k)]->setVisible(kind == BlockKind::Fight
                                                || (kind == BlockKind::Decided && k % 3 != 2));
    }
    command1_ = new QPushButton(texts.text(kFormeSheetsFinalDialog, kTexteTableau, QStringLiteral("Tableau")), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    // Tableau closes the dialog by accepting it; it sits below the last block, at row 9.
    connect(command1_, &QPushButton::clicked, this, &QDialog::accept);
    grid->addWidget(command1_, 9, 2, Qt::AlignRight);
}

void SheetsFinalDialog::Label1_Click(int k)
{
    const auto tell = [this](const QString& why) {
        platform::Dialogs::message(this, why, platform::MessageButtons::Ok, platform::MessageIcon::Information);
    };
    // The decided-places notice comes first and only for the competitor boxes of a Decided block;
    // blockOf then decides whether k belongs to a fight at all, and any other box opens nothing.
    if (k >= 0 && k < kBoitesBarrage && k % 3 != 2 && boxes_.kinds[std::size_t(k / 3)] == BlockKind::Decided) {
        TableauTexts texts(state_);
        tell(texts.text(kFormeSheetsFinalDialog, kTexteDecidees,
                        QStringLiteral("Ces places sont décidées par les combats pour le bronze du repêchage : ce "
                                       "système de compétition n'a pas de barrage pour elles.")));
        return;
    }
    const auto click = blockOf(boxes_, k);
    if (!click)
        return;
    // The block's fight as read at the click: what its result may be
    // written over.
    auto asRead = readFightAsRead(file_, {click->competitor, click->opponent, click->result});
    // This first reading is later passed to recordBlockResult; this and each read below stop here
    // with the file error shown when they fail.
    if (!asRead) {
        Affiche_Erreur(state_, this, asRead.error().message, kErreurFichier);
        return;
    }
    auto competitor = file_.read(click->competitor);
    if (!competitor) {
        Affiche_Erreur(state_, this, competitor.error().message, kErreurFichier);
        return;
    }
    auto opponent = file_.read(click->opponent);
    if (!opponent) {
        Affiche_Erreur(state_, this, opponent.error().message, kErreurFichier);
        return;
    }
    // A non-empty refusal means a side of the fight has no competitor: it is shown and nothing
    // opens.
    if (const QString refusal =
            emptySideRefusal(state_, competitor.value().record.Nom, opponent.value().record.Nom);
        !refusal.isEmpty()) {
        tell(refusal);
        return;
    }
    auto stored = file_.read(click->result);
    if (!stored) {
        Affiche_Erreur(state_, this, stored.error().message, kErreurFichier);
        return;
    }
    // The clicked competitor's record is kept for the write, and his grade is put into the shared
    // state before the dialog opens.
    const common::Enreg_Tirage chosen = competitor.value().record;
    state_.fight.gGradeResultat = chosen.Grade;
    ResultForm form = ResultForm::forEntry(chosen, stored.value().record, opponent.value().record);
    // The shown name is the box's text, padded with spaces or cut to the name field's width.
    form.nom = label1_[std::size_t(k)]->text().leftJustified(common::tirage_format::kNom.width, QLatin1Char(' '), true);
    // gResultatHorsFeuille is 1 only while the dialog runs; it is reset to 0 once exec returns,
    // whatever the outcome.
    state_.fight.gResultatHorsFeuille = 1;
    bool savedElsewhere = false;
    ResultDialog* shown = nullptr;
    // The writer captures by reference and uses shown, which is set only after construction; it
    // runs only from the dialog's buttons during exec, when shown already points at the dialog.
    ResultDialog dialog(
        state_, form,
        [&](const DialogOutcome& outcome) -> platform::Status {
            auto done = recordBlockResult(file_, *click, chosen, outcome, &asRead.value());
            if (!done)
                return done.error();
            // A false result means nothing was written: abandon() closes the dialog, and Cancelled
            // makes finish return without a further message.
            if (!done.value()) {
                // Another PC saved this fight since the click: its result
                // stands, and the block shows it.
                savedElsewhere = true;
                platform::Dialogs::message(shown, fightSavedElsewhere(state_), platform::MessageButtons::Ok,
                                           platform::MessageIcon::Exclamation);
                shown->abandon();
                return platform::makeError(platform::ErrorKind::Cancelled, {});
            }
            return {};
        },
        this);
    shown = &dialog;
    platform::Dialogs::exec(dialog);
    state_.fight.gResultatHorsFeuille = 0;
    // The other PC's result is read again for the winner box; if that read fails the box keeps its
    // text.
    if (savedElsewhere) {
        if (auto now = file_.read(click->result))
            label1_[std::size_t(click->resultBox)]->setText(now.value().record.Nom.leftJustified(
                common::tirage_format::kNom.width, QLatin1Char(' ')));
        return;
    }
    const auto& outcome = dialog.outcome();
    // No outcome means Annuler or an abandoned dialog: the winner box is left alone.
    if (!outcome)
        return;
    // Cleared empties the winner box; Validated shows the name from the dialog's form.
    label1_[std::size_t(click->resultBox)]->setText(
        outcome->kind == DialogOutcome::Kind::Cleared ? QString() : dialog.form().nom);
}

bool SheetsFinalDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Boxes act on mouse release, and only releases on the boxes are consumed.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int k = 0; k < kBoitesBarrage; ++k) {
            if (watched == label1_[std::size_t(k)]) {
                Label1_Click(k);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tableau
