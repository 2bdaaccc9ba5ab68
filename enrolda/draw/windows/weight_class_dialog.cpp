#include "enrolda/draw/windows/weight_class_dialog.h"

#include "enrolda/draw/windows/list_selection.h"
#include "enrolda/frame/enrolda_texts.h"
#include "platform/ui/dialogs.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace enrolda {

namespace {

// An item's weight label as stored; Qt::UserRole holds its drawn mark.
constexpr int kLabelRole = Qt::UserRole + 1;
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
    // One icon size for the mark and for the blank beside an unmarked class,
    // the height of a line: every row as tall as the others, every label in
    // one column.
    const int line = QFontMetrics(listFont).height();
    liste1_->setIconSize(QSize(line, line));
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
    // The legend's line is kept while nothing is drawn yet: the window
    // keeps one size from the first draw to the last, and a class stays
    // where the operator's hand found it before.
    for (QLabel* part : {legende_, legendeTexte_}) {
        QSizePolicy policy = part->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        part->setSizePolicy(policy);
    }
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

void WeightClassDialog::setWeights(const QStringList& labels, const QStringList& shown)
{
    liste1_->clear();
    for (qsizetype i = 0; i < labels.size(); ++i) {
        auto* item = new QListWidgetItem(shown.size() == labels.size() ? shown.at(i) : labels.at(i), liste1_);
        item->setData(kLabelRole, labels.at(i));
    }
    liste1_->setCurrentRow(-1);
    // The label names a class of this list or none: never one of the
    // category shown before.
    etiquette1_->clear();
    markDrawn({});
}

void WeightClassDialog::markDrawn(const QList<bool>& drawn)
{
    // The mark and the blank of an unmarked class are pictures of exactly
    // the list's icon size (a style's icon may come smaller than asked), so
    // that the labels stand in one column.
    const QSize size = liste1_->iconSize();
    QPixmap none(size);
    none.fill(Qt::transparent);
    QPixmap markPicture = none;
    {
        const QPixmap drawnMark = style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(size);
        QPainter painter(&markPicture);
        painter.drawPixmap((size.width() - drawnMark.width()) / 2, (size.height() - drawnMark.height()) / 2, drawnMark);
    }
    const QIcon mark(markPicture);
    bool any = std::any_of(drawn.cbegin(), drawn.cend(), [](bool done) { return done; });
    // The mark's column stands before the first class is drawn too, so that
    // the labels do not move right once one is.
    for (int row = 0; row < liste1_->count(); ++row) {
        QListWidgetItem* item = liste1_->item(row);
        const bool done = drawn.value(row, false);
        item->setData(Qt::UserRole, done);
        item->setIcon(done ? mark : QIcon(none));
        item->setToolTip(done ? dejaTiree_ : QString());
    }
    legende_->setPixmap(markPicture);
    legende_->setVisible(any);
    legendeTexte_->setVisible(any);
    fitList();
}

void WeightClassDialog::fitList()
{
    // Every class in sight without scrolling, as far as half the screen
    // holds; the legend's room is kept beside it, so the window is as large
    // before the first draw as after.
    int rows = 0;
    for (int row = 0; row < liste1_->count(); ++row)
        rows += liste1_->sizeHintForRow(row);
    const QScreen* shown = screen();
    const int most = shown ? shown->availableGeometry().height() / 2 : rows;
    liste1_->setMinimumHeight(std::min(rows, most) + 2 * liste1_->frameWidth());
    adjustSize();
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
    chosenLabel_ = liste1_->item(row)->data(kLabelRole).toString();
    chosenShown_ = liste1_->item(row)->text();
    accept();
}

void WeightClassDialog::Commande2_Click()
{
    reject();
}

}  // namespace enrolda
