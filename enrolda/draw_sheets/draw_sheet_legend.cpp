#include "enrolda/draw_sheets/draw_sheet_legend.h"

#include "enrolda/draw_sheets/bracket_sheet.h"
#include "platform/file_lock.h"
#include "platform/cp1252.h"
#include "platform/folder_lookup.h"
#include "platform/vb_conversions.h"

#include <QDir>

#include <algorithm>
#include <QFile>

namespace enrolda {

namespace {

const QString kInfoFile = QStringLiteral("InfoTirage.par");
constexpr qint64 kMaxInfoBytes = 64 * 1024;
constexpr double kLegendSize = 6.5;
// The smallest size an information line prints at before it is cut.
constexpr double kInfoSizeMin = 5;
constexpr double kInfoSizeStep = 0.5;
constexpr double kInfoTop = 33;
constexpr double kInfoStepPortrait = 2;
constexpr double kInfoStepLandscape = 4;
constexpr double kInfoXPortrait = 150;
// The right side of the bracket's fourth column, which the lines stand beside.
constexpr double kInfoXPortraitMin = 121;

constexpr double kBoxTop = 130;
constexpr double kBoxWidth = 35;
constexpr double kBoxHeightPortrait = 35;
constexpr double kBoxHeightLandscape = 27;
constexpr double kBoxLeftPortrait = 130;
constexpr double kBoxLeftLandscape = 125;
constexpr double kLabelTop = 132;
constexpr int kPlaces[] = {1, 2, 3, 3, 5, 5, 7, 7};

}  // namespace

QStringList DrawSheetLegend::readInfoLines(const QString& folder)
{
    const std::optional<QString> name = platform::findInFolder(folder.isEmpty() ? QStringLiteral(".") : folder,
                                                                kInfoFile);
    if (!name)
        return {};
    QFile file(QDir(folder.isEmpty() ? QStringLiteral(".") : folder).filePath(*name));
    if (!platform::checkRegularFile(file.fileName()) || !file.open(QIODevice::ReadOnly))
        return {};
    // Ten lines of a sheet's margin hold well under this: a larger file was
    // filled by a fault, and reading it whole could take all the memory.
    const QByteArray bytes = file.read(std::min(file.size(), kMaxInfoBytes));
    QStringList lines;
    qsizetype start = 0;
    while (start < bytes.size() && lines.size() < kMaxInfoLines) {
        qsizetype end = start;
        while (end < bytes.size() && bytes.at(end) != '\r' && bytes.at(end) != '\n')
            ++end;
        lines.append(platform::cp1252::decode(QByteArrayView(bytes).sliced(start, end - start)));
        if (end < bytes.size() && bytes.at(end) == '\r')
            ++end;
        if (end < bytes.size() && bytes.at(end) == '\n')
            ++end;
        start = end;
    }
    return lines;
}

void DrawSheetLegend::Imprime_Legende(platform::PageCanvas& canvas, const DrawSheetData& data, int sheet)
{
    const bool portrait = data.nbCombattants <= DrawSheetData::kPortraitLimit;
    canvas.setFontSize(kLegendSize);
    if (data.infos) {
        const QStringList& lines = data.infoLines;
        const double width = canvas.scaleWidth();
        // In landscape the lines stand between the bracket's two halves: the
        // room between their fifth columns. The text is opaque, so a line
        // wider than that room would hide the bracket's lines under it.
        const double landscapeRoom = width - 2 * BracketSheet::lastColumnInnerSide(data.nbCombattants);
        for (int j = 1; j <= lines.size() && j <= kMaxInfoLines; ++j) {
            // In portrait a line too long for its place moves left, up to
            // the bracket's last column, and what still does not fit is cut
            // at the page's edge; in landscape it prints smaller, down to
            // kInfoSizeMin, then is cut to its room.
            QString line = lines.at(j - 1);
            if (portrait) {
                line = canvas.fitting(line, width - kInfoXPortraitMin);
                canvas.setCurrentX(std::clamp(width - canvas.textWidth(line), kInfoXPortraitMin, kInfoXPortrait));
            } else {
                canvas.setFontSize(kLegendSize);
                for (double size = kLegendSize - kInfoSizeStep;
                     canvas.textWidth(line) > landscapeRoom && size >= kInfoSizeMin; size -= kInfoSizeStep)
                    canvas.setFontSize(size);
                line = canvas.fitting(line, landscapeRoom);
                canvas.setCurrentX(width / 2 - canvas.textWidth(line) / 2);
            }
            canvas.setCurrentY(kInfoTop + (portrait ? kInfoStepPortrait : kInfoStepLandscape) * j);
            canvas.print(line);
        }
        canvas.setFontSize(kLegendSize);
    }
    if (sheet != 1)
        return;
    const double left = portrait ? kBoxLeftPortrait : kBoxLeftLandscape;
    canvas.setCurrentX(left);
    canvas.setCurrentY(kBoxTop);
    canvas.lineToRelative({kBoxWidth, portrait ? kBoxHeightPortrait : kBoxHeightLandscape},
                          platform::LineShape::Box);
    canvas.setCurrentY(kLabelTop);
    for (const int place : kPlaces) {
        canvas.setCurrentX(left + 1);
        canvas.print(platform::vb::Str(static_cast<long long>(place)) + QStringLiteral(" - "));
        if (portrait)
            canvas.print();
    }
}

}  // namespace enrolda
