/*
 * Builds the non-modal recap dialog: a drawing sheet in a scroll area above a print button and a
 * close button, with texts from the points form and French defaults. Each addRecap keeps the recap
 * and gives the sheet a new drawing of every recap so far, in the order they came. Printing does
 * not use those recaps: it reads the fights again through the source and prints them with
 * localized words through printClassReport. readFights is shared with the service, so both tell
 * the operator in the same way why there is nothing to show.
 */
#include "tableau/reports/windows/grade_points_window.h"

#include "platform/print/print_destination.h"
#include "platform/ui/dialogs.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/reports/windows/class_report_printing.h"
#include "tableau/reports/windows/drawing_sheet.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tableau {

namespace {

constexpr int kTitre = 500;
constexpr int kImpression = 501;
constexpr int kRetour = 502;
constexpr int kAucunTableau = 510;
constexpr int kLectureImpossible = 511;
constexpr int kImpressionEnEchec = 512;
constexpr int kImpressionEnPdf = 513;
// The words of the printed recap.
constexpr int kTour = 7400;
constexpr int kRepechage = 7401;
constexpr int kTourRepechage = 7402;
constexpr int kRecapitulatif = 7403;
constexpr int kMarque = 7404;
constexpr int kPtsSur = 7405;

// The window's design size, 9345 x 6630 twips, in pixels at 96 per inch.
constexpr int kWidth = 623;
constexpr int kHeight = 442;

QString text(const TableauState& state, int number, const QString& defaultText)
{
    return TableauTexts(state).text(TableauTexts::kFormePoints, number, defaultText);
}

}  // namespace

GradePointsWindow::GradePointsWindow(const TableauState& state, Source source, QWidget* parent)
    : QDialog(parent), state_(state), source_(std::move(source)),
      printerCheck_(&platform::PrintDestination::printerAvailable)
{
    setObjectName(QStringLiteral("GradePointsWindow"));
    // The window frees itself when closed; the service keeps only a QPointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(text(state_, kTitre, QStringLiteral("Points de grade")));

    sheet_ = new DrawingSheet;
    scroll_ = new QScrollArea;
    scroll_->setWidget(sheet_);
    // With a resizable widget the sheet fills the view, and its minimum size, the drawing's full
    // extent, decides when scroll bars appear.
    scroll_->setWidgetResizable(true);
    scroll_->setBackgroundRole(QPalette::Window);

    command1_ = new QPushButton(text(state_, kImpression, QStringLiteral("Impression des Points")));
    command1_->setObjectName(QStringLiteral("Command1"));
    command2_ = new QPushButton(text(state_, kRetour, QStringLiteral("Retour")));
    command2_->setObjectName(QStringLiteral("Command2"));
    connect(command1_, &QPushButton::clicked, this, &GradePointsWindow::Command1_Click);
    connect(command2_, &QPushButton::clicked, this, &GradePointsWindow::Command2_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(command1_);
    buttons->addWidget(command2_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll_, 1);
    layout->addLayout(buttons);
    // The design size, enlarged when the layout needs more room.
    resize(QSize(kWidth, kHeight).expandedTo(minimumSizeHint()));
}

void GradePointsWindow::addRecap(const grade_points::RecapHeading& heading, const QList<PointsTotal>& totals)
{
    recaps_.append({heading, totals});
    // The drawing captures a copy of the whole list, so it does not refer back to the window, and
    // each call redraws every recap from the first.
    sheet_->setDrawing([recaps = recaps_](platform::PageCanvas& canvas) {
        for (const Recap& recap : recaps)
            grade_points::drawScreenRecap(canvas, recap.heading, recap.totals);
    });
}

std::optional<QList<CountedFight>> GradePointsWindow::readFights(QWidget* parent, const TableauState& state,
                                                                 const common::DrawFile* draw)
{
    if (!draw) {
        platform::Dialogs::message(parent, text(state, kAucunTableau,
                                                QStringLiteral("Aucun tableau n'est ouvert : choisissez d'abord "
                                                               "une catégorie en tableau.")));
        return std::nullopt;
    }
    // A read failure's message fills the %1 of the text shown.
    auto fights = grade_points::read(*draw);
    if (!fights.ok()) {
        platform::Dialogs::message(parent, text(state, kLectureImpossible,
                                                QStringLiteral("Le fichier de tirage ne peut pas être lu : %1"))
                                               .arg(fights.error().message));
        return std::nullopt;
    }
    return fights.value();
}

void GradePointsWindow::Command1_Click()
{
    // A source with no drawFile callback is treated as no open bracket, so readFights reports it.
    const auto fights = readFights(this, state_, source_.drawFile ? source_.drawFile() : nullptr);
    if (!fights)
        return;
    const grade_points::RecapHeading heading = source_.heading();
    // Each word starts at its RecapWords default and is replaced by the points form's text, with
    // that default as the fallback.
    grade_points::RecapWords words;
    words.weightWords = text(state_, kTexteMotsCategorie, words.weightWords);
    words.tour = text(state_, kTour, words.tour);
    words.repechage = text(state_, kRepechage, words.repechage);
    words.repechageTour = text(state_, kTourRepechage, words.repechageTour);
    words.recapitulatif = text(state_, kRecapitulatif, words.recapitulatif);
    words.marque = text(state_, kMarque, words.marque);
    words.ptsSur = text(state_, kPtsSur, words.ptsSur);
    printClassReport(this, state_, printerCheck_(), QStringLiteral("points"),
                     {TableauTexts::kFormePoints, kImpressionEnEchec, "L'impression des points n'a pas abouti : %1",
                      kImpressionEnPdf, "Aucune imprimante : les points sont enregistrés dans %1"},
                     [&](platform::PageCanvas& canvas) {
                         return grade_points::printRecap(canvas, heading, *fights, words);
                     });
}

void GradePointsWindow::Command2_Click()
{
    close();
}

}  // namespace tableau
