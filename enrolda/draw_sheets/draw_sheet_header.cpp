#include "enrolda/draw_sheets/draw_sheet_header.h"

#include "common/print/title_line.h"
#include "platform/vb_conversions.h"

#include <array>

namespace enrolda {

namespace {

const QString kFont = QStringLiteral("Arial");
constexpr double kTitleSize = 24;
constexpr double kLineSize = 14;
constexpr double kCategorySize = 16;
constexpr double kWeighInSize = 12;
constexpr int kLinesWithoutRepechage = 4;
// A bracket above this many entries takes two sheets, numbered on line 3.
constexpr int kOneSheetLimit = 64;

const std::array<double, 5> kLineSizes{kTitleSize, kLineSize, kCategorySize, kLineSize, kWeighInSize};

// The font of line i (0-based) as the header sets it before printing it.
void setLineFont(platform::PageCanvas& canvas, int i)
{
    canvas.setFontSize(kLineSizes[i]);
    // Line 3 turns italic on and it stays on to the end of the header.
    if (i == 2 || i == 4)
        canvas.setItalic(true);
}

}  // namespace

QStringList DrawSheetHeader::lines(const DrawSheetData& data, const QString& sheetNumber)
{
    const QString count = platform::vb::Str(static_cast<long long>(data.nbCombattants));
    QString category;
    QString entries;
    if (data.isTeamEvent()) {
        // Named as an individual class is, so that the sheets of an age
        // group's team classes are told apart.
        category = data.texteCategorie + data.shownWeight();
        entries = data.texteEquipes + count;
    } else {
        category = data.texteCategorie + data.classe.weightLabel;
        if (data.nbCombattants > kOneSheetLimit)
            category += QStringLiteral("            ") + data.texteNumero + QLatin1Char(' ') + sheetNumber;
        entries = data.texteJudokas + count;
    }
    const QString weighIn = data.lieuPesee + QLatin1Char(' ') + data.heureNonOfficielle + QLatin1Char(' ')
                            + data.heureOfficielle;
    return {data.titre1, data.titre2, category, entries, weighIn};
}

double DrawSheetHeader::leadingHeight(platform::PageCanvas& canvas, const DrawSheetData& data)
{
    const platform::PageFont kept = canvas.font();
    canvas.setFontName(kFont);
    canvas.setFontSize(kLineSize);
    const double height = canvas.textHeight() * (data.repechage ? 1 : 1 + kLinesWithoutRepechage);
    canvas.setFont(kept);
    return height;
}

double DrawSheetHeader::linesHeight(platform::PageCanvas& canvas)
{
    const platform::PageFont kept = canvas.font();
    canvas.setFontName(kFont);
    double height = 0;
    for (int i = 0; i < static_cast<int>(kLineSizes.size()); ++i) {
        setLineFont(canvas, i);
        height += canvas.textHeight();
    }
    canvas.setFont(kept);
    return height;
}

void DrawSheetHeader::printLines(platform::PageCanvas& canvas, const DrawSheetData& data, const QString& sheetNumber)
{
    // Every page's header starts from its own font, whatever the page
    // before it ended in.
    canvas.setFontName(kFont);
    canvas.setBold(false);
    canvas.setItalic(false);
    canvas.setUnderline(false);
    const QStringList text = lines(data, sheetNumber);
    const double width = canvas.scaleWidth();
    for (int i = 0; i < text.size(); ++i) {
        setLineFont(canvas, i);
        // A line wider than the page (a long title) prints whole, smaller
        // or on two lines in its own line's height.
        common::TitleLine::printCentred(canvas, text.at(i), width / 2, width);
    }
}

void DrawSheetHeader::Entete_Feuille(platform::PageCanvas& canvas, const DrawSheetData& data,
                                     const QString& sheetNumber)
{
    canvas.setFontName(kFont);
    canvas.setFontSize(kLineSize);
    canvas.print();
    if (!data.repechage) {
        for (int i = 0; i < kLinesWithoutRepechage; ++i)
            canvas.print();
    }
    printLines(canvas, data, sheetNumber);
}

}  // namespace enrolda
