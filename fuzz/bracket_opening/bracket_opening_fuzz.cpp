// Opening a bracket from any draw-file bytes: the opening succeeds or names
// the file; it never grows the file, and a second opening writes nothing and
// reads the same count, titles and mat. A file cut short is said, named, and
// takes no record past its end.

#include "common/enreg_tirage.h"
#include "fuzz/fuzz_support.h"
#include "tableau/bracket/bracket_opening.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString folder = fuzz_support::freshFolder();
    const QString path = fuzz_support::writeInput(folder, QStringLiteral("MS1.TIV"), data, size);
    auto first = tableau::Ouvre_Tableau(folder + QStringLiteral("/"), QStringLiteral("MS1"), false);
    if (!first) {
        FUZZ_CHECK_MSG(first.error().message.contains(QStringLiteral("MS1.TIV")), first.error().message);
        FUZZ_CHECK(fuzz_support::readFile(path).size() == qsizetype(size));
        return 0;
    }
    if (!first.value().cutShort.isEmpty()) {
        FUZZ_CHECK_MSG(first.value().cutShort.contains(QStringLiteral("MS1.TIV")), first.value().cutShort);
        const qint64 whole = qint64(size) / common::tirage_format::kRecordLength;
        FUZZ_CHECK(!first.value().file->write(whole + 1, common::Enreg_Tirage{}).ok());
        FUZZ_CHECK(fuzz_support::readFile(path).size() == qsizetype(size));
    }
    const tableau::OpenBracket opened = [&] {
        tableau::OpenBracket b;
        b.nbCombattants = first.value().nbCombattants;
        b.titre1 = first.value().titre1;
        b.titre2 = first.value().titre2;
        b.tapis = first.value().tapis;
        return b;
    }();
    first.value().file.reset();
    const QByteArray settled = fuzz_support::readFile(path);
    FUZZ_CHECK(settled.size() == qsizetype(size));

    auto second = tableau::Ouvre_Tableau(folder + QStringLiteral("/"), QStringLiteral("MS1"), false);
    FUZZ_CHECK_MSG(second.ok(), second.error().message);
    FUZZ_CHECK(second.value().recordsWritten == 0);
    FUZZ_CHECK(second.value().nbCombattants == opened.nbCombattants);
    FUZZ_CHECK(second.value().titre1 == opened.titre1 && second.value().titre2 == opened.titre2);
    FUZZ_CHECK(second.value().tapis == opened.tapis);
    second.value().file.reset();
    FUZZ_CHECK(fuzz_support::readFile(path) == settled);
    return 0;
}
