#include "enrolda/draw/windows/weight_class_dialog.h"

#include "enrolda/draw/windows/list_selection.h"
#include "enrolda/frame/enrolda_texts.h"
#include "platform/ui/dialogs.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace enrolda {

namespace {
constexpr char kFormeWeightClassDialog[] = "FORM6";
constexpr int kTexteTitreWeightClassDialog = 600;
constexpr int kTexteOk = 601;
constexpr int kTexteAnnulerWeightClassDialog = 602;
constexpr int kTexteChoisirWeightClassDialog = 603;
constexpr int kTexteListeVide = 604;
constexpr int kTexteDejaTiree = 7100;
constexpr int kTailleListeWeightClassDialog = 12;
constexpr int kTailleEtiquette = 18;
}  // namespace

WeightClassDialog::WeightClassDialog(EnroldaTexts& texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("WeightClassDialog"));
    setWindowTitle(texts.text(kFormeWeightClassDialog, kTexteTitreWeightClassDialog, QStringLiteral("Poids")));

    liste1_ = new QListWidget(this);
    liste1_->setObjectName(QStringLiteral("Liste1"));
    QFont listFont = liste1_->font();
    listFont.setBold(true);
    listFont.setPointSize(kTailleListeWeightClassDialog);
    liste1_->setFont(listFont);
    liste1_->setStyleSheet(QStringLiteral("QListWidget { background: #c0ffc0; }"));

    etiquette1_ = new QLabel(this);
    etiquette1_->setObjectName(QStringLiteral("Etiquette1"));
    QFont labelFont = etiquette1_->font();
    labelFont.setBold(true);
    labelFont.setPointSize(kTailleEtiquette);
    etiquette1_->setFont(labelFont);
    etiquette1_->setAlignment(Qt::AlignCenter);
    etiquette1_->setStyleSheet(QStringLiteral("QLabel { color: white; background: #006400; }"));

    choisir_ = texts.text(kFormeWeightClassDialog, kTexteChoisirWeightClassDialog, QStringLiteral("Choisissez d'abord une catégorie de poids dans la liste."));
    listeVide_ = texts.text(kFormeWeightClassDialog, kTexteListeVide,
                            QStringLiteral("La table des poids (catpoids.dbf) n'a aucune catégorie de poids pour ce "
                                           "sexe et cet âge : il n'y a rien à tirer au sort."));

    commande1_ = new QPushButton(texts.text(kFormeWeightClassDialog, kTexteOk, QStringLiteral("Ok")), this);
    commande1_->setObjectName(QStringLiteral("Commande1"));
    commande1_->setStyleSheet(QStringLiteral("QPushButton { background: #00c000; }"));
    commande2_ = new QPushButton(texts.text(kFormeWeightClassDialog, kTexteAnnulerWeightClassDialog, QStringLiteral("Annuler")), this);
    commande2_->setObjectName(QStringLiteral("Commande2"));
    for (QPushButton* button : {commande1_, commande2_})
        button->setAutoDefault(false);

    // What the mark beside a class means, shown once a class bears it.
    dejaTiree_ = texts.text(kFormeWeightClassDialog, kTexteDejaTiree,
                            QStringLiteral("Déjà tirée : la tirer à nouveau remplace son tirage."));
    legende_ = new QLabel(this);
    legende_->setObjectName(QStringLiteral("MarqueTiree"));
    legendeTexte_ = new QLabel(dejaTiree_, this);
    legendeTexte_->setObjectName(QStringLiteral("LegendeTiree"));
    legendeTexte_->setWordWrap(true);
    auto* legend = new QHBoxLayout;
    legend->addWidget(legende_);
    legend->addWidget(legendeTexte_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(commande1_);
    buttons->addWidget(commande2_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(liste1_);
    layout->addLayout(legend);
    layout->addWidget(etiquette1_);
    layout->addLayout(buttons);
    markDrawn({});

    connect(liste1_, &QListWidget::itemClicked, this, [this] { Liste1_Click(); });
    connect(liste1_, &QListWidget::itemSelectionChanged, this, [this] { Liste1_Click(); });
    connect(liste1_, &QListWidget::itemDoubleClicked, this, [this] { Liste1_dblClick(); });
    connect(commande1_, &QPushButton::clicked, this, &WeightClassDialog::Commande1_Click);
    connect(commande2_, &QPushButton::clicked, this, &WeightClassDialog::Commande2_Click);
}

void WeightClassDialog::setWeights(const QStringList& labels)
{
    liste1_->clear();
    liste1_->addItems(labels);
    liste1_->setCurrentRow(-1);
    // The label names a class of this list or none: never one of the
    // category shown before.
    etiquette1_->clear();
    markDrawn({});
}

void WeightClassDialog::markDrawn(const QList<bool>& drawn)
{
    const QIcon mark = style()->standardIcon(QStyle::SP_DialogApplyButton);
    // An unmarked class takes an empty icon of the same size, so that the
    // labels stand in one column.
    QPixmap none(liste1_->iconSize().isValid() ? liste1_->iconSize() : QSize(16, 16));
    none.fill(Qt::transparent);
    bool any = std::any_of(drawn.cbegin(), drawn.cend(), [](bool done) { return done; });
    for (int row = 0; row < liste1_->count(); ++row) {
        QListWidgetItem* item = liste1_->item(row);
        const bool done = drawn.value(row, false);
        item->setData(Qt::UserRole, done);
        item->setIcon(done ? mark : (any ? QIcon(none) : QIcon()));
        item->setToolTip(done ? dejaTiree_ : QString());
    }
    legende_->setPixmap(mark.pixmap(liste1_->iconSize().isValid() ? liste1_->iconSize() : QSize(16, 16)));
    legende_->setVisible(any);
    legendeTexte_->setVisible(any);
}

bool WeightClassDialog::isMarkedDrawn(int row) const
{
    const QListWidgetItem* item = liste1_->item(row);
    return item && item->data(Qt::UserRole).toBool();
}

void WeightClassDialog::Liste1_Click()
{
    const int row = selectedRow(*liste1_);
    etiquette1_->setText(row >= 0 ? liste1_->item(row)->text() : QString());
}

void WeightClassDialog::Liste1_dblClick()
{
    Liste1_Click();
    Commande1_Click();
}

void WeightClassDialog::Commande1_Click()
{
    const int row = selectedRow(*liste1_);
    if (row < 0) {
        platform::Dialogs::message(this, liste1_->count() == 0 ? listeVide_ : choisir_);
        return;
    }
    chosenIndex_ = row;
    chosenLabel_ = liste1_->item(row)->text();
    accept();
}

void WeightClassDialog::Commande2_Click()
{
    reject();
}

}  // namespace enrolda
