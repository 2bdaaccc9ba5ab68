// The bracket's two views, read from the draw file: the first-round view
// (15 labels from an offset on the sheet shown, moved by the scroll bar and
// its keys) and the last-rounds view, the sheet toggles, the refresh that
// reads them again, and the labels' tooltips.
#include "tableau/bracket/windows/bracket_window.h"

#include "common/arbre_tableau.h"
#include "tableau/bracket/bracket_labels.h"
#include "tableau/bracket/opening_view.h"
#include "tableau/frame/label_geometry.h"
#include "tableau/frame/refresh_period.h"
#include "tableau/frame/windows/main_window.h"

#include <QLabel>
#include <QScrollBar>
#include <QTimer>

#include <limits>

namespace tableau {

namespace {

constexpr int kRafraichissementMs = kRefreshPeriodMs;
constexpr int kVueDerniersTours = 32;
constexpr int kPasDerniersTours = 8;
constexpr int kDernierEmplacement = 127;  // the last first-fight slot of a sheet

}  // namespace

void BracketWindow::fillLabel(int k, int record)
{
    if (!open_)
        return;
    auto got = open_->file->read(record);
    if (!got)
        return;
    const QString caption = captionOf(got.value().record);
    mainWindow_.fitLabelCaption(caption);
    mainWindow_.Etiquette1(k)->setText(caption);
}

QString BracketWindow::captionOf(const common::Enreg_Tirage& record) const
{
    // A name is cut only where its label cannot hold it in a readable font:
    // wherever the sheet has room it shows whole, in the font all the
    // labels then share.
    const double room = mainWindow_.labelRoom();
    const auto width = [this](const QString& caption) {
        qsizetype end = caption.size();
        while (end > 0 && caption.at(end - 1) == QLatin1Char(' '))
            --end;
        return mainWindow_.labelTextWidth(caption.left(end), kPointsLisibles);
    };
    return fittedName(record.Nom, width, room > 0 ? room : std::numeric_limits<double>::max());
}

void BracketWindow::fitLabelsToClass()
{
    // Every name the labels can show stands in a first-fight slot (the odd
    // records of each sheet); nodes hold copies of them.
    QStringList captions;
    const int sheets = common::Arbre_Tableau::sheetCount(state_.classe.gNbCombattants);
    for (int sheet = 0; sheet < sheets; ++sheet) {
        const int base = sheet == 0 ? 0 : common::Arbre_Tableau::kSecondSheetBase;
        for (int slot = 1; slot <= kDernierEmplacement; slot += 2) {
            auto got = open_->file->read(base + slot);
            if (got)
                captions.append(captionOf(got.value().record));
        }
    }
    captions.removeDuplicates();
    mainWindow_.fitLabelFont(captions);
}

void BracketWindow::fillFirstRounds(int offset)
{
    state_.bracket.gDecalageVertical = offset;
    for (int k = 0; k < kNombreEtiquettes; ++k)
        fillLabel(k, state_.bracket.gBaseFeuille + offset + k + 1);
}

void BracketWindow::fillLastRounds()
{
    for (int k = 0; k < kNombreEtiquettes; ++k)
        fillLabel(k, state_.bracket.gBaseFeuille + kPasDerniersTours * (k + 1));
}

void BracketWindow::Tableau_Click()
{
    // Wherever the operator stands, on the sheet shown: where its first-round
    // fights stand, with what the other PCs wrote.
    showFirstRounds(firstRoundsPlace());
}

int BracketWindow::firstRoundsPlace() const
{
    if (!open_)
        return 0;
    auto offset = firstRoundOffset(*open_->file, state_.bracket.gBaseFeuille);
    // A sheet that cannot be read through shows its top, its labels as they read.
    return offset ? offset.value() : 0;
}

void BracketWindow::showOpeningView()
{
    // Every PC of the mat opens a class of two sheets on the same one: the
    // first with a fight to be fought, whatever sheet it showed before.
    if (common::Arbre_Tableau::sheetCount(state_.classe.gNbCombattants) == 2) {
        const int second = common::Arbre_Tableau::kSecondSheetBase;
        auto onFirst = hasFightToBeFought(*open_->file, 0);
        auto onSecond = hasFightToBeFought(*open_->file, second);
        const int base = onFirst && !onFirst.value() && onSecond && onSecond.value() ? second : 0;
        if (base != state_.bracket.gBaseFeuille) {
            state_.bracket.gBaseFeuille = base;
            translateCaptions();
            mainWindow_.showMenus();
        }
    }
    auto place = openingView(*open_->file, state_.bracket.gBaseFeuille);
    if (place && place.value().lastRounds) {
        mainWindow_.Vertical()->setValue(0);
        finale_Click();
        return;
    }
    showFirstRounds(place ? place.value().offset : 0);
}

void BracketWindow::showFirstRounds(int offset)
{
    state_.bracket.gRafraichirFeuille = state_.settings.gRafraichir;
    niveauFenetre_ = kNiveauPremierTour;
    MainWindowFrames& frames = mainWindow_.frames();
    frames.vertical = true;
    frames.command1 = false;
    frames.command2 = false;
    mainWindow_.showFrames();
    fillFirstRounds(offset);
    state_.bracket.gVueDerniersTours = 0;
    // The scroll bar in sight shows where the window stands; left elsewhere,
    // the next refresh would move the window to it.
    mainWindow_.Vertical()->setValue(offset);
    mainWindow_.placeVertical();
    // It takes the bracket's keys from the moment a class is shown.
    mainWindow_.Focus_Vertical();
}

void BracketWindow::finale_Click()
{
    state_.bracket.gRafraichirFeuille = state_.settings.gRafraichir;
    niveauFenetre_ = kNiveauDerniersTours;
    fillLastRounds();
    state_.bracket.gDecalageVertical = 0;
    state_.bracket.gVueDerniersTours = kVueDerniersTours;
    mainWindow_.placeVertical();
    mainWindow_.Focus_Vertical();
}

void BracketWindow::Command3_Click()
{
    showSheet(state_.bracket.gBaseFeuille == 0 ? common::Arbre_Tableau::kSecondSheetBase : 0);
}

void BracketWindow::tablplus64_Click()
{
    showSheet(state_.bracket.gBaseFeuille == 0 ? common::Arbre_Tableau::kSecondSheetBase : 0);
}

// The button and the menu both follow the sheet shown, whichever of them
// turned it: the button names the sheet shown, the menu the other one.
void BracketWindow::showSheet(int base)
{
    state_.bracket.gBaseFeuille = base;
    translateCaptions();
    mainWindow_.showMenus();
    showFirstRounds(firstRoundsPlace());
}

void BracketWindow::Vertical_KeyUp(int key)
{
    BracketView& view = state_.bracket;
    if (view.gVueDerniersTours > 0) {
        mainWindow_.Focus_Vertical();
        return;
    }
    if (key == Qt::Key_Left)
        showFirstRounds(0);
    else if (key == Qt::Key_Right)
        finale_Click();
    mainWindow_.Focus_Vertical();
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (view.gRafraichirAutorise && view.gVueDerniersTours == 0)
            fillFirstRounds(mainWindow_.Vertical()->value());
        break;
    default:
        break;
    }
}

void BracketWindow::Timer1_Timer()
{
    if (!state_.bracket.gRafraichirFeuille || !state_.classe.gSystemeTableau)
        return;
    timer1_->setInterval(kRafraichissementMs);
    readViewAgain();
}

void BracketWindow::drawFileChanged()
{
    if (state_.bracket.gRafraichirFeuille && state_.classe.gSystemeTableau)
        readViewAgain();
}

void BracketWindow::readViewAgain()
{
    if (!open_)
        return;
    if (!open_->file->checkStillAtPath()) {
        // Another PC, or a copy, put a new file in place: follow it.
        openDrawFile(false);
        return;
    }
    if (state_.bracket.gVueDerniersTours > 0)
        finale_Click();
    else if (state_.bracket.gRafraichirAutorise)
        fillFirstRounds(mainWindow_.Vertical()->value());
}

LabelWindow BracketWindow::labelWindow() const
{
    const BracketView& v = state_.bracket;
    return LabelWindow{v.gBaseFeuille, v.gDecalageVertical, v.gVueDerniersTours};
}

void BracketWindow::Info_Etiquette(int k)
{
    state_.bracket.gRecEtiquette = labelRecord(labelWindow(), k);
    if (!open_)
        return;
    auto got = open_->file->read(state_.bracket.gRecEtiquette);
    if (got)
        mainWindow_.Etiquette1(k)->setToolTip(tooltipOf(got.value().record));
}

}  // namespace tableau
