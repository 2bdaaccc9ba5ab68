/*
 * Builds the printed-lists window: a toolbar whose actions are found by the key held in their
 * data, a three-row list of the competitor lists, and a group of six sort options. Picking a row
 * shows the sort options except for the TetesDeSerie list. A toolbar press reads the row and the
 * checked option through chosen, then prints through platform::printDocument or paints into a
 * QPrintPreviewDialog, both by CompetitorLists::run over the reports registered in registry_.
 * Captions come from the UI texts, with built-in designs as the fallback.
 */
#include "enrolda/side_tools/windows/printed_lists_dialog.h"

#include "common/texte_langue.h"
#include "platform/print/print_destination.h"
#include "platform/print/printer_backend.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/document_printing.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace enrolda {

namespace {

struct PrintedListCaption {
    int number;
    const char* text;
};

constexpr PrintedListCaption kWindowPrintedListsDialog{1, ""};
constexpr PrintedListCaption kFrame{2, "Choix de Tri"};
// Row order must match CompetitorLists::Liste, since chosen and documentName convert between row
// and Liste by plain casts.
constexpr PrintedListCaption kListes[] = {{10, "Liste de Pesée"},
                               {11, "Liste des Têtes de Série"},
                               {12, "Liste des Participants"}};
// Option1(0) to Option1(5), by index.
constexpr PrintedListCaption kOptionsPrintedListsDialog[] = {{3, "Nom"},         {4, "Club"},  {6, "Ligue"},
                                {7, "Interrégion"}, {8, "Poids"}, {5, "Département"}};
// Top to bottom.
constexpr int kOptionOrder[] = {0, 1, 5, 2, 3, 4};
// An option's index is its Tri value, as chosen casts the checked index, so this starts on the
// option at Poids' index.
constexpr int kOptionAtStart = int(CompetitorLists::Tri::Poids);
constexpr PrintedListCaption kTooltipImprime{20, "Imprimer"};
constexpr PrintedListCaption kTooltipView{21, "Afficher"};
constexpr PrintedListCaption kSansImprimante{30, "Aucune imprimante : la liste est enregistrée dans"};

// Without texts, or when the row is missing (valueOr), the built-in design is used.
QString translated(const common::Texte_Langue* texts, const PrintedListCaption& caption)
{
    const QString design = QString::fromUtf8(caption.text);
    if (!texts)
        return design;
    return texts->text(QLatin1String(PrintedListsDialog::kFormKey), caption.number, design).valueOr(design);
}

}  // namespace

PrintedListsDialog::PrintedListsDialog(const Context& context, const common::Texte_Langue* texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context),
      printerCheck_(&platform::PrintDestination::printerAvailable)
{
    // The reports are registered before any toolbar action can run them.
    CompetitorLists::addReports(registry_);

    Toolbar1 = new QToolBar(this);
    for (const char* key : {kKeyImprime, kKeyView, kKeyOut}) {
        QAction* action = Toolbar1->addAction(QString());
        action->setData(QString::fromLatin1(key));
        // The key goes both into the action's data, for button, and into the lambda, for the
        // click.
        connect(action, &QAction::triggered, this, [this, key]() { Toolbar1_ButtonClick(QString::fromLatin1(key)); });
    }
    // The third button has no command; it is not offered.
    button(QLatin1String(kKeyOut))->setVisible(false);

    List1 = new QListWidget(this);
    for (int i = 0; i < 3; ++i)
        List1->addItem(QString());
    // No row is current at first, so chosen refuses until the operator picks one.
    List1->setCurrentRow(-1);
    connect(List1, &QListWidget::itemClicked, this, [this]() { List1_Click(); });
    // Both signals lead here, so moving with the keyboard updates the frame as well as clicking.
    connect(List1, &QListWidget::currentRowChanged, this, [this]() { List1_Click(); });

    Frame1 = new QGroupBox(this);
    auto* frameLayout = new QVBoxLayout(Frame1);
    for (int i = 0; i < int(Option1.size()); ++i)
        Option1[i] = new QRadioButton(Frame1);
    for (int index : kOptionOrder)
        frameLayout->addWidget(Option1[index]);
    Option1[kOptionAtStart]->setChecked(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Toolbar1);
    layout->addWidget(List1);
    layout->addWidget(Frame1);

    Form_Load(texts);
}

PrintedListsDialog::~PrintedListsDialog() = default;

void PrintedListsDialog::Form_Load(const common::Texte_Langue* texts)
{
    setWindowTitle(translated(texts, kWindowPrintedListsDialog));
    for (int i = 0; i < 3; ++i)
        List1->item(i)->setText(translated(texts, kListes[i]));
    Frame1->setTitle(translated(texts, kFrame));
    for (int i = 0; i < int(Option1.size()); ++i)
        Option1[i]->setText(translated(texts, kOptionsPrintedListsDialog[i]));
    const QString imprime = translated(texts, kTooltipImprime);
    const QString view = translated(texts, kTooltipView);
    button(QLatin1String(kKeyImprime))->setText(imprime);
    button(QLatin1String(kKeyImprime))->setToolTip(imprime);
    button(QLatin1String(kKeyView))->setText(view);
    button(QLatin1String(kKeyView))->setToolTip(view);
    // Hidden until a row is picked; List1_Click decides then.
    Frame1->hide();
    sansImprimante_ = translated(texts, kSansImprimante);
    // The lists' own captions use the same lookup as translated, so a null texts gives the
    // designs.
    context_.lists.captions = CompetitorLists::captions([texts](int number, const QString& design) {
        return texts ? texts->text(QLatin1String(kFormKey), number, design).valueOr(design) : design;
    });
}

QAction* PrintedListsDialog::button(const QString& key) const
{
    // Finds the action by its data key; an unknown key gives nullptr, and callers pass only the
    // three keys added in the constructor.
    for (QAction* action : Toolbar1->actions()) {
        if (action->data().toString() == key)
            return action;
    }
    return nullptr;
}

void PrintedListsDialog::List1_Click()
{
    const int row = List1->currentRow();
    if (row < 0)
        return;
    Frame1->setVisible(CompetitorLists::Liste(row) != CompetitorLists::Liste::TetesDeSerie);
}

bool PrintedListsDialog::chosen(CompetitorLists::Liste& liste, CompetitorLists::Tri& tri) const
{
    const int row = List1->currentRow();
    // A row can be current without being selected, and then nothing is printed.
    if (row < 0 || !List1->item(row)->isSelected())
        return false;
    liste = CompetitorLists::Liste(row);
    // Poids unless an option is checked; the checked option is read even while the frame is
    // hidden.
    tri = CompetitorLists::Tri::Poids;
    for (int i = 0; i < int(Option1.size()); ++i) {
        if (Option1[i]->isChecked())
            tri = CompetitorLists::Tri(i);
    }
    return true;
}

void PrintedListsDialog::Toolbar1_ButtonClick(const QString& key)
{
    CompetitorLists::Liste liste;
    CompetitorLists::Tri tri;
    // Only print and view act.
    if (key != QLatin1String(kKeyImprime) && key != QLatin1String(kKeyView))
        return;
    if (!chosen(liste, tri))
        return;
    if (key == QLatin1String(kKeyImprime))
        imprime(liste, tri);
    else
        affiche(liste, tri);
}

QString PrintedListsDialog::documentName(CompetitorLists::Liste liste) const
{
    // The category name plus the row's caption, e.g. "Juniors" and "Liste de Pesée" give "Juniors
    // Liste de Pesée".
    return context_.categoryName + QLatin1Char(' ') + List1->item(int(liste))->text();
}

void PrintedListsDialog::imprime(CompetitorLists::Liste liste, CompetitorLists::Tri tri)
{
    auto printed = platform::printDocument(this, printerCheck_(), context_.competitionFolder, documentName(liste),
                                 [&](platform::PageCanvas& canvas) {
                                     return CompetitorLists::run(registry_, liste, tri, context_.lists, canvas);
                                 });
    if (!printed.ok()) {
        tell(printed.error().message);
        return;
    }
    // A non-empty pdfPath means no printer was found and the list was saved as that file, which
    // the message names.
    if (!printed.value().pdfPath.isEmpty())
        tell(sansImprimante_ + QLatin1Char('\n') + QDir::toNativeSeparators(printed.value().pdfPath));
}

void PrintedListsDialog::affiche(CompetitorLists::Liste liste, CompetitorLists::Tri tri)
{
    QPrintPreviewDialog preview(this);
    preview.setWindowTitle(documentName(liste));
    platform::Status outcome;
    // The preview can ask for pages more than once, so outcome keeps the status of the last run;
    // the captures by reference hold because exec is modal and preview is local.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* printer) {
        platform::PrinterBackend backend(*printer);
        platform::PageCanvas canvas(backend);
        outcome = CompetitorLists::run(registry_, liste, tri, context_.lists, canvas);
    });
    platform::Dialogs::exec(preview);
    // A failed paint is reported only after the preview closes.
    if (!outcome)
        tell(outcome.error().message);
}

void PrintedListsDialog::tell(const QString& text)
{
    platform::Dialogs::message(this, text);
}

}  // namespace enrolda
