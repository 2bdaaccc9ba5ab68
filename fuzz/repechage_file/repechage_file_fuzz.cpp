// Imprevo's repechage file of one draw, from any draw file: the first byte
// chooses the colour of the first-named fighters (blue when odd), the rest is
// MS1.TIV. The draw is never written; the file is the weight label and then
// three lines a fight, numbered 1, 2, 3 and on, each line ended once by CR
// LF whatever the names hold; a draw that cannot be read is reported naming
// its file, a count in its header that no draw holds among them.

#include "fuzz/draw_header.h"
#include "fuzz/fight_order_lines.h"
#include "fuzz/fuzz_support.h"
#include "imprevo/fight_orders/fight_order_draw.h"
#include "imprevo/fight_orders/repechage_file.h"

#include <QDir>

namespace of = imprevo::ordre_format;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool blue = data[0] & 1;
    const QByteArray input(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QString folder = fuzz_support::freshFolder();
    const QString path = fuzz_support::writeInput(folder, QStringLiteral("MS1.TIV"), data + 1, size - 1);
    const QString named = QDir::toNativeSeparators(path);

    auto draw = imprevo::FightOrderDraw::open(path);
    if (!draw) {
        FUZZ_CHECK_MSG(draw.error().message.contains(named), draw.error().message);
        return 0;
    }
    const imprevo::RepechageFileReport report =
        imprevo::Ordre_Repechage_Tirage(path, draw.value(), blue, QDir(folder).filePath(QStringLiteral("system")));
    FUZZ_CHECK(fuzz_support::readFile(path) == input);
    if (!fuzz_support::countReadable(input)) {
        bool reported = false;
        for (const platform::Error& problem : report.problems)
            reported = reported || problem.message.contains(named);
        FUZZ_CHECK(reported);
    }
    if (report.path.isEmpty()) {
        FUZZ_CHECK(!report.problems.isEmpty());
        return 0;
    }
    const QList<QByteArray> lines = fuzz_support::fightOrderLines(fuzz_support::readFile(report.path));
    FUZZ_CHECK(!lines.isEmpty());
    FUZZ_CHECK((lines.size() - 1) % 3 == 0);
    int expected = 0;
    for (qsizetype i = 1; i < lines.size(); i += 3) {
        FUZZ_CHECK(fuzz_support::checkFight(lines, i) == ++expected);
        const QByteArray colour = lines[i + 1].mid(of::kColourColumn);
        FUZZ_CHECK(colour == (blue ? of::kBlue : of::kRed));
        FUZZ_CHECK(lines[i + 2].mid(of::kColourColumn) == of::kWhite);
    }
    return 0;
}
