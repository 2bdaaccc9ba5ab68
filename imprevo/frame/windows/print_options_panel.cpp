/*
 * Builds the print-options group box as a five-row grid of labelled line edits and two check
 * boxes, and moves its values to and from the rest of the program. fill() copies the date, the
 * first fight number, the mat number, the colour state and the fights-on-the-table box into a
 * MainWindowBoxes. setCouleur() and couleur() map the three-valued CheckState onto the Bleu box,
 * which is tristate only while it shows the greyed value. translate() replaces the label and box
 * texts with text-table entries, handing each one its current text alongside its number.
 */
#include "imprevo/frame/windows/print_options_panel.h"

#include "imprevo/frame/imprevo_texts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace imprevo {

PrintOptionsPanel::PrintOptionsPanel(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(this);
    label1_ = controls::label(QStringLiteral("Label1"), "Date à imprimer", this);
    textdate_ = controls::lineEdit(QStringLiteral("Textdate"), this);
    controls::widen(textdate_, 9);
    label3_ = controls::label(QStringLiteral("Label3"), "N° Combat de Départ", this);
    textcbt_ = controls::lineEdit(QStringLiteral("textcbt"), this);
    // Both numeric boxes start at "0" rather than empty, so fill() yields "0" until the operator
    // types something.
    textcbt_->setText(QStringLiteral("0"));
    controls::narrow(textcbt_, 4);
    label4_ = controls::label(QStringLiteral("Label4"), "Tapis N°", this);
    text2_ = controls::lineEdit(QStringLiteral("Text2"), this);
    text2_->setText(QStringLiteral("0"));
    controls::narrow(text2_, 4);
    check1_ = new QCheckBox(controls::design("Bleu"), this);
    check1_->setObjectName(QStringLiteral("Check1"));
    // A greyed box (from the settings) becomes a plain one at the first click.
    connect(check1_, &QCheckBox::clicked, this, [this] {
        // Qt has already moved the state on when clicked fires: a greyed box goes on to checked,
        // so tristate is dropped and later clicks only toggle between checked and unchecked.
        if (check1_->checkState() != Qt::PartiallyChecked)
            check1_->setTristate(false);
    });
    label5_ = controls::label(QStringLiteral("Label5"), "Judogi", this);
    check2_ = new QCheckBox(controls::design("Combat sur le Tableau"), this);
    check2_->setObjectName(QStringLiteral("Check2"));

    grid->addWidget(label1_, 0, 0);
    grid->addWidget(textdate_, 0, 1);
    grid->addWidget(label3_, 1, 0);
    grid->addWidget(textcbt_, 1, 1, Qt::AlignLeft);
    grid->addWidget(label4_, 2, 0);
    grid->addWidget(text2_, 2, 1, Qt::AlignLeft);
    grid->addWidget(label5_, 3, 0);
    grid->addWidget(check1_, 3, 1);
    // The fights-on-the-table box spans both columns of the last row.
    grid->addWidget(check2_, 4, 0, 1, 2);
}

void PrintOptionsPanel::fill(MainWindowBoxes& b) const
{
    b.dateImprimee = textdate_->text();
    b.numeroCombatDepart = textcbt_->text();
    b.numeroTapis = text2_->text();
    b.couleur = couleur();
    b.combatSurTableau = check2_->isChecked();
}

QString PrintOptionsPanel::dateImprimee() const
{
    return textdate_->text();
}

void PrintOptionsPanel::setDateImprimee(const QString& date)
{
    textdate_->setText(date);
}

void PrintOptionsPanel::setCouleur(CheckState couleur)
{
    // Tristate is switched on only while the greyed value is shown.
    if (couleur == CheckState::Greyed) {
        check1_->setTristate(true);
        check1_->setCheckState(Qt::PartiallyChecked);
    } else {
        // Any other value turns tristate off, so clicking cannot cycle the box back into the
        // greyed state.
        check1_->setTristate(false);
        check1_->setChecked(couleur == CheckState::Checked);
    }
}

CheckState PrintOptionsPanel::couleur() const
{
    // The partial state is tested first, because isChecked() does not tell a greyed box from a
    // checked one; a greyed box therefore reads back as Greyed.
    return check1_->checkState() == Qt::PartiallyChecked ? CheckState::Greyed
           : check1_->isChecked()                        ? CheckState::Checked
                                                         : CheckState::Unchecked;
}

void PrintOptionsPanel::translate(const controls::Translate& translate)
{
    // Each label is paired with its text-table number and looked up alongside its current text.
    const std::pair<QLabel*, int> labels[] = {{label1_, 300}, {label3_, 301}, {label4_, 302}, {label5_, 322}};
    for (const auto& [l, id] : labels)
        l->setText(translate(id, l->text()));
    // Check-box captions, unlike the labels, go through controls::shown before the lookup and
    // ImprevoTexts::literal after it.
    check1_->setText(ImprevoTexts::literal(translate(303, controls::shown(check1_->text()))));
    check2_->setText(ImprevoTexts::literal(translate(304, controls::shown(check2_->text()))));
}

}  // namespace imprevo
