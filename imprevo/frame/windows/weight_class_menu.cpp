/*
 * Builds the Poids menu: the weight-class items held in xpds_ and inserted above Pesée, then Pesée
 * and a hidden Pesée N°2, both disabled until the menu is first about to show. apply() brings the
 * actions in line with model_. It creates only the missing actions, then sets the caption,
 * visibility and enabled state of each one the model covers. Triggering item i emits classChosen(i
 * + 1).
 */
#include "imprevo/frame/windows/weight_class_menu.h"

#include "imprevo/frame/imprevo_texts.h"

#include <QAction>

namespace imprevo {

WeightClassMenu::WeightClassMenu(QWidget* parent) : QMenu(controls::design("Poids"), parent)
{
    setObjectName(QStringLiteral("pds"));
    pesee_ = addAction(controls::design("Pesée"));
    pesee_->setObjectName(QStringLiteral("pesee"));
    pesee_->setEnabled(false);
    judogi_ = addAction(controls::design("Pesée N°2"));
    judogi_->setObjectName(QStringLiteral("judogi"));
    judogi_->setEnabled(false);
    judogi_->setVisible(false);
    apply();
    connect(this, &QMenu::aboutToShow, this, &WeightClassMenu::enableLists);
    connect(pesee_, &QAction::triggered, this, &WeightClassMenu::peseeChosen);
    connect(judogi_, &QAction::triggered, this, &WeightClassMenu::judogiChosen);
}

void WeightClassMenu::apply()
{
    // Starts from the number of actions already made, so repeated calls add only new entries; for
    // example, with 10 actions and 12 model items, XPDS11 and XPDS12 are added.
    for (qsizetype i = xpds_.size(); i < model_.items.size(); ++i) {
        auto* item = new QAction(model_.items[i].caption, this);
        item->setObjectName(controls::name("XPDS", int(i) + 1));
        insertAction(pesee_, item);
        const int index = int(i) + 1;
        // index is captured by value, so each action reports its own number counted from 1.
        connect(item, &QAction::triggered, this, [this, index] { Q_EMIT classChosen(index); });
        xpds_.append(item);
    }
    for (qsizetype i = 0; i < model_.items.size(); ++i) {
        const WeightMenu::Item& item = model_.items[i];
        xpds_[i]->setText(ImprevoTexts::literal(item.caption));
        xpds_[i]->setVisible(item.visible);
        xpds_[i]->setEnabled(item.enabled);
    }
}

void WeightClassMenu::enableLists()
{
    pesee_->setEnabled(true);
    judogi_->setEnabled(true);
}

void WeightClassMenu::hideSecondList()
{
    judogi_->setVisible(false);
}

void WeightClassMenu::translate(const controls::Translate& translate)
{
    setTitle(ImprevoTexts::literal(translate(200, controls::shown(title()))));
    pesee_->setText(ImprevoTexts::literal(translate(202, controls::shown(pesee_->text()))));
}

}  // namespace imprevo
