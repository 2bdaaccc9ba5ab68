// Enrolda's bracket sheet with its information lines, from any bytes: the
// first byte is the competitor count of the draw, the next two (little-
// endian) the length of InfoTirage.par, which follows, and the rest is the
// class's draw file. The information lines, which the accepted draw takes
// for its sheets when the settings ask for them (the first byte's high bit
// clear), are the file's first lines, at most ten, each the bytes up to its
// line end and holding none; the sheet
// prints from the draw file, or is refused naming it.

#include "common/draw_file.h"
#include "enrolda/draw_sheets/draw_output.h"
#include "enrolda/draw/weight_class_draw.h"
#include "enrolda/draw_sheets/draw_sheet_legend.h"
#include "enrolda/frame/enrolda_state.h"
#include "enrolda/frame/enrolda_texts.h"
#include "fuzz/fuzz_support.h"
#include "platform/cp1252.h"
#include "platform/manual_clock.h"
#include "platform/print/recording_backend.h"
#include "platform/seeded_random_source.h"

#include <QDir>

#include <algorithm>
#include <memory>

namespace {

// The lines as the sheet's reader promises them, from the file's bytes.
QStringList linesOf(const QByteArray& bytes)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < bytes.size() && lines.size() < enrolda::DrawSheetLegend::kMaxInfoLines) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        lines << platform::cp1252::decode(bytes.mid(start, end - start));
        if (end < bytes.size() && bytes[end] == '\r')
            ++end;
        if (end < bytes.size() && bytes[end] == '\n')
            ++end;
        start = end;
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype parLength = std::min<qsizetype>((data[1] | data[2] << 8), input.size() - 3);
    const QByteArray par = input.mid(3, parLength);
    const QByteArray draw = input.mid(3 + parLength);

    const QString folder = fuzz_support::freshFolder();
    fuzz_support::writeInput(folder, QStringLiteral("InfoTirage.par"), reinterpret_cast<const std::uint8_t*>(par.data()),
                             std::size_t(par.size()));
    const QString drawName = common::DrawFile::fileName(QStringLiteral("M"), QStringLiteral("S"), QStringLiteral("1"));
    const QString drawPath = fuzz_support::writeInput(
        folder, drawName, reinterpret_cast<const std::uint8_t*>(draw.data()), std::size_t(draw.size()));

    // The lines as the accepted draw takes them for its sheets, when the
    // settings ask for them, and none when they do not.
    enrolda::EnroldaState state;
    // No texts database: the captions stay as designed, and no lookup lists
    // the folder the target runs in.
    state.settings.gDossierSysteme = QDir(folder).filePath(QStringLiteral("none"));
    enrolda::EnroldaTexts texts(state.settings);
    const auto tirage = std::make_unique<enrolda::WeightClassDraw>();
    state.settings.gInfos = (data[0] & 0x80) == 0;
    const QStringList lines = enrolda::DrawOutput::sheetData(*tirage, state, texts, folder).infoLines;
    FUZZ_CHECK(lines == (state.settings.gInfos ? linesOf(par) : QStringList()));
    for (const QString& line : lines)
        FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'));

    enrolda::DrawSheetData sheet;
    sheet.classe = {folder, QStringLiteral("M"), QStringLiteral("S"), QStringLiteral("1"), QStringLiteral("-60"),
                    QStringLiteral("SEN")};
    sheet.nbCombattants = data[0] % 129;
    sheet.modeTableauFinal = true;
    sheet.infos = true;
    sheet.infoLines = lines;
    sheet.titre1 = QStringLiteral("Championnat");
    platform::SeededRandomSource random(1);
    platform::ManualClock clock;
    enrolda::DrawSheetContext context{random, clock, {}};
    platform::RecordingBackend backend;
    platform::PageCanvas canvas(backend);
    const platform::Status printed = enrolda::DrawOutput::printSheets(canvas, sheet, context);
    if (!printed) {
        FUZZ_CHECK_MSG(printed.error().message.contains(QDir::toNativeSeparators(drawPath))
                           || printed.error().message.contains(drawName),
                       printed.error().message);
        return 0;
    }
    FUZZ_CHECK(fuzz_support::readFile(drawPath) == draw);
    return 0;
}
