// The repechage fill of one half of the ladder, from any draw-file bytes:
// it fills, or fails naming the file; the fill right after it finds the
// ladder as it leaves it and writes nothing (a torn last record skipped
// over stays blank instead of coming back to life between the two); and a
// fill without the right to write results changes no byte.
//
// Input: byte 0 holds the settings (bit 0 DOUBLE_REP, bit 1 SIMPLE_REP,
// bit 2 the second half of the ladder), byte 1 bit 0 the right to write
// results; the rest is the draw file.

#include "common/draw_file.h"
#include "fuzz/fuzz_support.h"
#include "tableau/repechage/repechage_ladder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    tableau::TableauState state;
    state.settings.gDoubleRep = (data[0] & 1) != 0;
    state.settings.gSimpleRep = (data[0] & 2) != 0;
    const int half = (data[0] & 4) != 0 ? 2 : 1;
    state.run.gModifAutorisee = (data[1] & 1) != 0;
    const QString path = fuzz_support::writeInput(fuzz_support::freshFolder(), QStringLiteral("MS1.TIV"), data + 2, size - 2);
    const QByteArray before = fuzz_support::readFile(path);

    auto opened = common::DrawFile::open(path, common::DrawFile::Mode::ReadWriteExisting);
    FUZZ_CHECK_MSG(opened.ok(), opened.error().message);
    auto first = tableau::AFREP(*opened.value(), half, state);
    if (!first) {
        FUZZ_CHECK_MSG(first.error().message.contains(path), first.error().message);
        return 0;
    }
    const QByteArray filled = fuzz_support::readFile(path);
    if (!state.run.gModifAutorisee) {
        FUZZ_CHECK(first.value().written == 0);
        FUZZ_CHECK(filled == before);
        return 0;
    }
    auto second = tableau::AFREP(*opened.value(), half, state);
    FUZZ_CHECK_MSG(second.ok(), second.error().message);
    FUZZ_CHECK(second.value().written == 0);
    FUZZ_CHECK(second.value().boxes == first.value().boxes);
    FUZZ_CHECK(fuzz_support::readFile(path) == filled);
    return 0;
}
