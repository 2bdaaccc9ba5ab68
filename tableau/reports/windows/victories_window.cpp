/*
 * Builds the modal victories dialog for one competitor. The lines are read once, in the
 * constructor, with the words of the victories form, and the sheet's drawing keeps its own copy,
 * so the file is not read again. A read failure leaves no line and keeps a message that showFor
 * shows before the dialog. Printing grabs the window's current pixels and prints that image.
 */
#include "tableau/reports/windows/victories_window.h"

#include "platform/print/print_destination.h"
#include "platform/ui/dialogs.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/frame/windows/tableau_services.h"
#include "tableau/reports/windows/class_report_printing.h"
#include "tableau/reports/windows/drawing_sheet.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tableau {

namespace {

constexpr int kTitreVictoriesWindow = 400;
constexpr int kSortie = 401;
constexpr int kImprimer = 402;
constexpr int kLectureImpossibleVictoriesWindow = 410;
constexpr int kImpressionEnEchecVictoriesWindow = 411;
constexpr int kImpressionEnPdfVictoriesWindow = 412;

// The window's design size, 9480 x 4155 twips, in pixels at 96 per inch.
constexpr int kWidthVictoriesWindow = 632;
constexpr int kHeightVictoriesWindow = 277;

QString victoriesText(const TableauState& state, int number, const QString& defaultText)
{
    return TableauTexts(state).text(TableauTexts::kFormeVictoires, number, defaultText);
}

// The words of the lines in the window's language; "Imprimer" prints them as shown.
victories_list::VictoryWords words(const TableauState& state)
{
    TableauTexts texts(state);
    const auto word = [&](int number, const QString& french) {
        return texts.text(TableauTexts::kFormeVictoires, number, french);
    };
    const victories_list::VictoryWords french;
    return {word(420, french.tour),  word(421, french.finale), word(422, french.repechage),
            word(423, french.thirdPlace), word(424, french.beat), word(425, french.by),
            word(426, french.against), word(427, french.technique)};
}

}  // namespace

VictoriesWindow::VictoriesWindow(const TableauState& state, const common::DrawFile& draw, int position,
                                 QWidget* parent)
    : QDialog(parent), state_(state), printerCheck_(&platform::PrintDestination::printerAvailable)
{
    setObjectName(QStringLiteral("VictoriesWindow"));
    setWindowTitle(victoriesText(state_, kTitreVictoriesWindow, QStringLiteral("Victoires")));

    // The same words go to the read and to the drawing, so the lines and what is drawn around them
    // share one language.
    const victories_list::VictoryWords shownWords = words(state_);
    auto read = victories_list::read(draw, position, shownWords);
    if (read.ok())
        lines_ = read.value();
    else
        failure_ = victoriesText(state_, kLectureImpossibleVictoriesWindow, QStringLiteral("Le fichier de tirage ne peut pas être lu : %1"))
                       .arg(read.error().message);

    sheet_ = new DrawingSheet;
    // The sheet paints its own background and sits directly in the layout with no scroll area, so
    // the window's minimum size includes the whole drawing and the resize below grows to it.
    sheet_->setAutoFillBackground(true);
    sheet_->setDrawing([lines = lines_, shownWords](platform::PageCanvas& canvas) {
        victories_list::draw(canvas, lines, shownWords);
    });

    command1_ = new QPushButton(victoriesText(state_, kSortie, QStringLiteral("Sortie")));
    command1_->setObjectName(QStringLiteral("Command1"));
    command2_ = new QPushButton(victoriesText(state_, kImprimer, QStringLiteral("Imprimer")));
    command2_->setObjectName(QStringLiteral("Command2"));
    connect(command1_, &QPushButton::clicked, this, &VictoriesWindow::Command1_Click);
    connect(command2_, &QPushButton::clicked, this, &VictoriesWindow::Command2_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(command1_);
    buttons->addWidget(command2_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sheet_, 1);
    layout->addLayout(buttons);
    resize(QSize(kWidthVictoriesWindow, kHeightVictoriesWindow).expandedTo(minimumSizeHint()));
}

void VictoriesWindow::showFor(const TableauState& state, const common::DrawFile& draw, int position, QWidget* parent)
{
    // The window lives on the stack for the length of the modal run; a read failure is told first,
    // and the empty list is still shown after it.
    VictoriesWindow window(state, draw, position, parent);
    if (!window.failure().isEmpty())
        platform::Dialogs::message(parent, window.failure());
    platform::Dialogs::exec(window);
}

void VictoriesWindow::installRoute(const TableauState& state, BracketService& bracket)
{
    // The route captures the state and the service by reference, so both must outlive it; the draw
    // file and the record are looked up each time it runs, and with no open file it does nothing.
    bracket.routes().victories = [&state, &bracket](QWidget* parent) {
        if (const common::DrawFile* draw = bracket.drawFile())
            showFor(state, *draw, victories_list::detailsRecord(state.bracket), parent);
    };
}

void VictoriesWindow::Command1_Click()
{
    // accept ends the modal run that showFor started.
    accept();
}

void VictoriesWindow::Command2_Click()
{
    // The window as it shows now, as the operator sees it.
    const QImage image = grab().toImage();
    // The grabbed image is the only page, and endDoc's status is what printClassReport reports as
    // a failure.
    printClassReport(this, state_, printerCheck_(), QStringLiteral("victoires"),
                     {TableauTexts::kFormeVictoires, kImpressionEnEchecVictoriesWindow,
                      "L'impression des victoires n'a pas abouti : %1", kImpressionEnPdfVictoriesWindow,
                      "Aucune imprimante : les victoires sont enregistrées dans %1"},
                     [&](platform::PageCanvas& canvas) {
                         canvas.printImage(image);
                         return canvas.endDoc();
                     });
}

}  // namespace tableau
