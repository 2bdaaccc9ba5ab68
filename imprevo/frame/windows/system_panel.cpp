/*
 * Builds the system group box: the system-folder path box, disabled until allowSystemFolderEdit(),
 * the language list, a read-only area for hints and problems, and the Valider button, which emits
 * validated(). shownDefault_ lets systemFolder() report an empty folder while the box only shows
 * the folder taken because none was stored, until the operator types into it. An event filter on
 * the folder label turns its double-click into systemFolderLabelDoubleClicked(). The chosen
 * language is a row of the list, or -1 when nothing is selected.
 */
#include "imprevo/frame/windows/system_panel.h"

#include "imprevo/frame/imprevo_texts.h"

#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace imprevo {

namespace {
// Text colour used by showProblem(); showHint() uses the panel's own window-text colour instead.
const QColor kProblemColour(0xb0, 0x00, 0x20);
}

SystemPanel::SystemPanel(QWidget* parent) : QGroupBox(QStringLiteral(" "), parent)
{
    setObjectName(QStringLiteral("Frame5"));
    auto* grid = new QGridLayout(this);
    label10_ = controls::label(QStringLiteral("Label10"), "Chemin du Fichier Systeme", this);
    // Labels do not handle double-clicks themselves, so the panel watches Label10's events in
    // eventFilter().
    label10_->installEventFilter(this);
    text8_ = controls::lineEdit(QStringLiteral("Text8"), this);
    text8_->setEnabled(false);
    controls::widen(text8_, 30);
    // A folder the operator types is his, even the one shown by default.
    connect(text8_, &QLineEdit::textEdited, this, [this] { shownDefault_.clear(); });
    label11_ = controls::label(QStringLiteral("Label11"), "langue", this);
    list1_ = new QListWidget(this);
    list1_->setObjectName(QStringLiteral("List1"));
    // Caps the list at about six text lines.
    list1_->setMaximumHeight(list1_->fontMetrics().height() * 6);
    // What the panel says may name a folder of thousands of characters: it
    // wraps anywhere a word is too long and scrolls in the room the panel
    // has, so that the reason at its end can still be read.
    panelProblem_ = new QPlainTextEdit(this);
    panelProblem_->setObjectName(QStringLiteral("panelProblem"));
    panelProblem_->setReadOnly(true);
    panelProblem_->setFrameShape(QFrame::NoFrame);
    panelProblem_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    panelProblem_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panelProblem_->viewport()->setAutoFillBackground(false);
    panelProblem_->document()->setDocumentMargin(0);
    command1_ = new QPushButton(controls::design("Valider"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    connect(command1_, &QPushButton::clicked, this, &SystemPanel::validated);

    grid->addWidget(label10_, 0, 0, 1, 2);
    grid->addWidget(text8_, 1, 1);
    grid->addWidget(label11_, 2, 0, 1, 2);
    grid->addWidget(list1_, 3, 1, Qt::AlignLeft);
    grid->addWidget(panelProblem_, 4, 0, 1, 2);
    // The notice row takes any spare height.
    grid->setRowStretch(4, 1);
    grid->addWidget(command1_, 6, 1, Qt::AlignRight);
    grid->setColumnMinimumWidth(0, 40);
}

QString SystemPanel::systemFolder() const
{
    // For example, with nothing stored and the default left untouched this returns an empty
    // string; after one keystroke it returns whatever the box holds.
    return shownDefault_.isEmpty() ? text8_->text() : QString();
}

void SystemPanel::setSystemFolder(const QString& stored, const QString& read)
{
    // A stored value that is blank once trimmed counts as none: the read folder is then shown with
    // native separators and remembered. Any other stored value is shown exactly as given and
    // clears shownDefault_.
    shownDefault_ = stored.trimmed().isEmpty() ? QDir::toNativeSeparators(read) : QString();
    text8_->setText(shownDefault_.isEmpty() ? stored : shownDefault_);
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
    // A negative row clears the selection instead of being passed to setCurrentRow().
    if (row >= 0)
        list1_->setCurrentRow(row);
    else
        list1_->clearSelection();
}

int SystemPanel::chosenLanguage() const
{
    // The current row can survive a cleared selection, so the selection is checked first, and an
    // empty one gives -1.
    return list1_->selectedItems().isEmpty() ? -1 : list1_->currentRow();
}

void SystemPanel::showHint(const QString& text)
{
    showNotice(text, palette().color(QPalette::WindowText));
}

void SystemPanel::showProblem(const QString& text)
{
    showNotice(text, kProblemColour);
}

void SystemPanel::showNotice(const QString& text, const QColor& colour)
{
    QPalette colours = panelProblem_->palette();
    colours.setColor(QPalette::Text, colour);
    // The base follows the panel's window colour, so the read-only area blends into the panel.
    colours.setColor(QPalette::Base, palette().color(QPalette::Window));
    panelProblem_->setPalette(colours);
    panelProblem_->setPlainText(text);
}

void SystemPanel::clearNotice()
{
    // The last notice's palette stays in place; the next notice sets its own.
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
        // Returning true consumes the double-click; every other event and watched object goes on
        // to QGroupBox.
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

}  // namespace imprevo
