// The title file from any bytes: its two lines read whole; written back and
// read again they are the same; a short file is completed from the boxes.
// Each line printed as a page's title keeps every character it has, on
// lines no wider than the page, in no more height than its own line at its
// size unless at the smallest size.

#include "common/fichier_titre.h"
#include "common/print/title_line.h"
#include "fuzz/fuzz_support.h"
#include "platform/print/page_canvas.h"
#include "platform/print/recording_backend.h"

namespace {

QString withoutBlanks(const QString& text)
{
    QString kept;
    for (const QChar c : text) {
        if (!c.isSpace())
            kept += c;
    }
    return kept;
}

void checkPrintedWhole(const QString& line)
{
    platform::RecordingBackend backend;
    platform::PageCanvas canvas(backend);
    canvas.setScaleMode(platform::ScaleMode::Millimetres);
    canvas.setFontSize(24);
    const double ownHeight = canvas.textHeight();
    const double width = canvas.scaleWidth();
    const common::TitleLine::Fitted fitted = common::TitleLine::fit(canvas, line, width);
    FUZZ_CHECK(!fitted.lines.isEmpty());
    FUZZ_CHECK(canvas.font().size == 24);
    FUZZ_CHECK_MSG(withoutBlanks(fitted.lines.join(QString())) == withoutBlanks(line), line);
    canvas.setFontSize(fitted.size);
    for (QString piece : fitted.lines) {
        // Trailing blanks print nothing.
        while (!piece.isEmpty() && piece.back().isSpace())
            piece.chop(1);
        FUZZ_CHECK_MSG(piece.size() <= 1 || canvas.textWidth(piece) <= width + 1e-6, piece);
    }
    FUZZ_CHECK(fitted.size == common::TitleLine::kSmallestSize
               || double(fitted.lines.size()) * canvas.textHeight() <= ownHeight + 1e-6);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString folder = fuzz_support::freshFolder();
    const QString path = fuzz_support::writeInput(folder, QStringLiteral("MSEN.par"), data, size);
    const auto read = common::lireFichierTitre(path);
    if (!read) {
        FUZZ_CHECK_MSG(read.error().message.contains(QLatin1String("MSEN.par")), read.error().message);
        const common::Fichier_Titre shown{QStringLiteral("Open, \"A\""), QStringLiteral(" Lille")};
        const auto opened = common::OuvreFichierPar(folder, QStringLiteral("MSEN"), shown);
        FUZZ_CHECK_MSG(opened.ok(), opened.error().message);
        // A one-line file keeps its line as the title; what is given back is
        // what the file holds afterwards.
        FUZZ_CHECK(opened.value().dateLieu == shown.dateLieu);
        FUZZ_CHECK(common::lireFichierTitre(path).valueOr({}) == opened.value());
        return 0;
    }
    checkPrintedWhole(read.value().titre);
    checkPrintedWhole(read.value().dateLieu);
    const platform::Status written = common::EnregistreFichierPar(folder, QStringLiteral("MSEN"), read.value());
    FUZZ_CHECK_MSG(written.ok(), written.error().message);
    FUZZ_CHECK(common::lireFichierTitre(path).valueOr({}) == read.value());
    FUZZ_CHECK(common::OuvreFichierPar(folder, QStringLiteral("MSEN"), {}).valueOr({}) == read.value());
    return 0;
}
