/*
 * Builds the five header lines of a draw sheet and prints each one centred. lines() picks the
 * category and count texts for a team event or for single competitors. Entete_Feuille() first
 * prints blank lines (more without repechage), then prints each line in its own size.
 */
#include "enrolda/logic/draw_sheet_header.h"

#include "platform/vb_conversions.h"

#include <array>

namespace enrolda {

namespace {

const QString kFont = QStringLiteral("Arial");
constexpr double kTitleSize = 24;
constexpr double kLineSize = 14;
constexpr double kCategorySize = 16;
constexpr double kWeighInSize = 12;
// Extra blank lines printed at the top when the draw has no repechage.
constexpr int kLinesWithoutRepechage = 4;
// A bracket above this many entries takes two sheets, numbered on line 3.
constexpr int kOneSheetLimit = 64;

}  // namespace

QStringList DrawSheetHeader::lines(const DrawSheetData& data, const QString& sheetNumber)
{
    const QString count = platform::vb::Str(static_cast<long long>(data.nbCombattants));
    QString category;
    QString entries;
    if (data.isTeamEvent()) {
        // A team event has no weight class, so its category line is a single space.
        category = QStringLiteral(" ");
        entries = QStringLiteral("Nombre d'Equipes:") + count;
    } else {
        category = QStringLiteral("Cat. ") + data.classe.weightLabel;
        // 70 entries exceed 64, so the sheet number follows the weight label.
        if (data.nbCombattants > kOneSheetLimit)
            category += QStringLiteral("            N° ") + sheetNumber;
        entries = QStringLiteral("Nb. Judokas : ") + count;
    }
    const QString weighIn = data.lieuPesee + QLatin1Char(' ') + data.heureNonOfficielle + QLatin1Char(' ')
                            + data.heureOfficielle;
    return {data.titre1, data.titre2, category, entries, weighIn};
}

void DrawSheetHeader::Entete_Feuille(platform::PageCanvas& canvas, const DrawSheetData& data,
                                     const QString& sheetNumber)
{
    canvas.setFontName(kFont);
    canvas.setFontSize(kLineSize);
    canvas.print();
    const QStringList text = lines(data, sheetNumber);
    if (!data.repechage) {
        for (int i = 0; i < kLinesWithoutRepechage; ++i)
            canvas.print();
    }
    // One size for each line: title, second title, category, entries and weigh-in. lines() always
    // returns five lines, which matches.
    const std::array<double, 5> sizes{kTitleSize, kLineSize, kCategorySize, kLineSize, kWeighInSize};
    for (int i = 0; i < text.size(); ++i) {
        canvas.setFontSize(sizes[i]);
        // Line 3 turns italic on and it stays on to the end of the header.
        if (i == 2 || i == 4)
            canvas.setItalic(true);
        // Centres the line: x is half the page width less half of the text's width.
        canvas.setCurrentX(canvas.scaleWidth() / 2 - canvas.textWidth(text.at(i)) / 2);
        canvas.print(text.at(i));
    }
}

}  // namespace enrolda
