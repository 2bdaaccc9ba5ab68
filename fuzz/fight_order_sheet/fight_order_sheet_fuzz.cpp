// A fight-order file from any bytes, as the fight-order sheet reads it: the
// value read writes bytes that read back as the same value and write the
// same bytes again; reading the file from disk gives that value too; the
// sheet prints one page per ten whole fights, and nothing without one.

#include "common/caption_texts.h"
#include "fuzz/fuzz_support.h"
#include "imprevo/fight_orders/fight_order_sheet.h"
#include "imprevo/fight_orders/fight_order_sheet_file.h"
#include "platform/print/recording_backend.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using imprevo::FightOrderSheetFile;
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));

    const FightOrderSheetFile read = FightOrderSheetFile::parse(input);
    FUZZ_CHECK(read.empty == input.isEmpty());
    FUZZ_CHECK(read.partial.size() < 3);
    const QByteArray written = read.bytes();
    const FightOrderSheetFile again = FightOrderSheetFile::parse(written);
    FUZZ_CHECK_MSG(again == read, QStringLiteral("the bytes written read back otherwise"));
    FUZZ_CHECK(again.bytes() == written);

    const QString folder = fuzz_support::freshFolder();
    const QString path = fuzz_support::writeInput(folder, QStringLiteral("Tapis 1E.txt"), data, size);
    const auto fromDisk = imprevo::readFightOrderSheetFile(path);
    FUZZ_CHECK_MSG(fromDisk.ok(), fromDisk.error().message);
    FUZZ_CHECK(fromDisk.value() == read);

    // No text table: every text is its design text.
    common::CaptionTexts texts(common::kTextesImprevo, QDir(folder).filePath(QStringLiteral("none")),
                               common::langue_format::kColonneFrancais);
    imprevo::FightOrderSheet sheet(texts, {path, QStringLiteral("Open"), QStringLiteral("Lyon"), QStringLiteral("1"),
                                           QStringLiteral("14/03/2025")});
    platform::RecordingBackend backend;
    platform::Result<int> pages = [&] {
        platform::PageCanvas canvas(backend);
        return sheet.print(canvas, read);
    }();
    FUZZ_CHECK_MSG(pages.ok(), pages.error().message);
    const qsizetype fights = read.fights.size();
    FUZZ_CHECK(pages.value()
               == (fights + imprevo::FightOrderSheet::kFightsPerPage - 1) / imprevo::FightOrderSheet::kFightsPerPage);
    return 0;
}
