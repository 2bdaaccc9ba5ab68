/*
 * Lets the operator pick a separation level from a list whose length depends on the category's
 * level and on whether a category is open. The constructor fills the list and leaves nothing
 * selected. Commande1_Click turns the selected row into a level code and accepts, or shows why it
 * cannot. The caller reads niveauSeparation after the window closes.
 */
#include "enrolda/draw/windows/separation_level_dialog.h"

#include "enrolda/draw/separation_level.h"
#include "enrolda/draw/windows/list_selection.h"
#include "enrolda/frame/enrolda_texts.h"
#include "platform/ui/dialogs.h"

#include <QFont>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace enrolda {

namespace {
constexpr char kFormeSeparationLevelDialog[] = "FORM7";
constexpr int kTailleListeSeparationLevelDialog = 12;
constexpr int kTexteChoisir = 711;
constexpr int kTexteSansCategorie = 712;
}  // namespace

SeparationLevelDialog::SeparationLevelDialog(EnroldaTexts& texts, const QString& niveau, bool categoryOpen,
                                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("SeparationLevelDialog"));
    // A text table without the title's row still names the window.
    setWindowTitle(texts.text(kFormeSeparationLevelDialog, SeparationLevel::kTexteTitre,
                              QStringLiteral("Niveau de séparation"), QStringLiteral("Separation level")));

    // Both explanations are read once here, so the click handler needs no text table.
    choisir_ = texts.text(kFormeSeparationLevelDialog, kTexteChoisir, QStringLiteral("Choisissez d'abord un niveau de séparation dans la liste."));
    sansCategorie_ = texts.text(kFormeSeparationLevelDialog, kTexteSansCategorie,
                                QStringLiteral("Aucune catégorie n'est ouverte : choisissez d'abord le sexe et l'âge."));

    liste1_ = new QListWidget(this);
    liste1_->setObjectName(QStringLiteral("Liste1"));
    QFont bold = liste1_->font();
    bold.setBold(true);
    bold.setPointSize(kTailleListeSeparationLevelDialog);
    liste1_->setFont(bold);

    commande1_ = new QPushButton(texts.text(kFormeSeparationLevelDialog, SeparationLevel::kTexteOk, QStringLiteral("Ok")), this);
    commande1_->setObjectName(QStringLiteral("Commande1"));
    commande1_->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(liste1_);
    layout->addWidget(commande1_);

    if (categoryOpen) {
        // Only the first offered(niveau) entries of kLevels are listed, in table order, so list
        // row i is kLevels[i].
        for (int i = 0; i < SeparationLevel::offered(niveau); ++i) {
            const SeparationLevel::Level& level = SeparationLevel::kLevels[i];
            liste1_->addItem(texts.text(kFormeSeparationLevelDialog, level.texte, QString::fromUtf8(level.defaut)));
        }
    }
    // Nothing is preselected, so Ok without an explicit choice takes the message path.
    liste1_->setCurrentRow(-1);
    // Wide enough for the longest level, so none is cut in either language.
    liste1_->setMinimumWidth(liste1_->sizeHintForColumn(0) + 2 * liste1_->frameWidth() + 8);

    connect(commande1_, &QPushButton::clicked, this, &SeparationLevelDialog::Commande1_Click);
}

void SeparationLevelDialog::Commande1_Click()
{
    const int row = selectedRow(*liste1_);
    if (row < 0) {
        // The list's count picks the explanation: an empty list gets sansCategorie_, otherwise
        // choisir_. The window stays open either way.
        platform::Dialogs::message(this, liste1_->count() == 0 ? sansCategorie_ : choisir_);
        return;
    }
    // The row maps straight to a level code because the rows follow kLevels order from 0.
    niveauSeparation_ = SeparationLevel::code(row);
    accept();
}

}  // namespace enrolda
