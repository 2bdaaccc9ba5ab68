#include "imprevo/frame/windows/system_panel.h"

#include "imprevo/frame/imprevo_texts.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace imprevo {

SystemPanel::SystemPanel(QWidget* parent) : QGroupBox(QStringLiteral(" "), parent)
{
    setObjectName(QStringLiteral("Frame5"));
    auto* grid = new QGridLayout(this);
    label10_ = controls::label(QStringLiteral("Label10"), "Chemin du Fichier Systeme", this);
    label10_->installEventFilter(this);
    text8_ = controls::lineEdit(QStringLiteral("Text8"), this);
    text8_->setEnabled(false);
    controls::widen(text8_, 30);
    label11_ = controls::label(QStringLiteral("Label11"), "langue", this);
    list1_ = new QListWidget(this);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setMaximumHeight(list1_->fontMetrics().height() * 6);
    panelProblem_ = new QLabel(this);
    panelProblem_->setObjectName(QStringLiteral("panelProblem"));
    panelProblem_->setWordWrap(true);
    command1_ = new QPushButton(controls::design("Valider"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    connect(command1_, &QPushButton::clicked, this, &SystemPanel::validated);

    grid->addWidget(label10_, 0, 0, 1, 2);
    grid->addWidget(text8_, 1, 1);
    grid->addWidget(label11_, 2, 0, 1, 2);
    grid->addWidget(list1_, 3, 1, Qt::AlignLeft);
    grid->addWidget(panelProblem_, 4, 0, 1, 2);
    grid->setRowStretch(5, 1);
    grid->addWidget(command1_, 6, 1, Qt::AlignRight);
    grid->setColumnMinimumWidth(0, 40);
}

QString SystemPanel::systemFolder() const
{
    return text8_->text();
}

void SystemPanel::setSystemFolder(const QString& folder)
{
    text8_->setText(folder);
}

void SystemPanel::showSystemFolder()
{
    label10_->setVisible(true);
    text8_->setVisible(true);
}

void SystemPanel::allowSystemFolderEdit()
{
    text8_->setEnabled(true);
}

void SystemPanel::setLanguages(const QStringList& names)
{
    list1_->clear();
    list1_->addItems(names);
}

void SystemPanel::selectLanguage(int row)
{
    if (row >= 0)
        list1_->setCurrentRow(row);
    else
        list1_->clearSelection();
}

int SystemPanel::chosenLanguage() const
{
    return list1_->selectedItems().isEmpty() ? -1 : list1_->currentRow();
}

void SystemPanel::showHint(const QString& text)
{
    panelProblem_->setStyleSheet(QString());
    panelProblem_->setText(text);
}

void SystemPanel::showProblem(const QString& text)
{
    panelProblem_->setStyleSheet(QStringLiteral("color: #b00020"));
    panelProblem_->setText(text);
}

void SystemPanel::clearNotice()
{
    panelProblem_->clear();
}

void SystemPanel::translate(const controls::Translate& translate)
{
    label10_->setText(translate(10, label10_->text()));
    label11_->setText(translate(11, label11_->text()));
    command1_->setText(ImprevoTexts::literal(translate(12, controls::shown(command1_->text()))));
}

bool SystemPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && watched == label10_) {
        Q_EMIT systemFolderLabelDoubleClicked();
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

}  // namespace imprevo
