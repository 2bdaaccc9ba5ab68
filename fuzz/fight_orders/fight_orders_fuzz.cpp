// A mat's fight orders from any draw file, in every phase, as the mat
// dispatch writes them: without renumbering the draw is left as it was and
// a second run writes the same list; with renumbering the file keeps its
// size, a record it changed holds a fight number where no winner was
// recorded, and a second run changes nothing more and writes the same list.

#include "common/fight_number.h"
#include "common/enreg_tirage.h"
#include "fuzz/fuzz_support.h"
#include "imprevo/fight_orders/mat_dispatch.h"

#include <QDir>

namespace {

namespace tf = common::tirage_format;
using imprevo::Phase;

struct Run {
    QByteArray draw;
    QByteArray list;
};

Run dispatch(const QString& folder, Phase phase, bool renumber, imprevo::MatDispatchState& state)
{
    imprevo::MainWindowBoxes boxes;
    boxes.tapis[0] = QStringLiteral("MS1");
    boxes.tapis[1] = QStringLiteral("MS1A");
    boxes.premierNumero[0] = QStringLiteral("1");
    boxes.nomTapis[0] = QStringLiteral("Tapis 1");
    boxes.phase = phase;
    boxes.combatSurTableau = renumber;
    const imprevo::WorkingFolder working(folder);
    const imprevo::FightOrderReport report =
        imprevo::dispatchMat(boxes, 0, 0, working, QDir(folder).filePath(QStringLiteral("system")), state);
    FUZZ_CHECK(!report.refusedFirstNumber);
    FUZZ_CHECK(!report.path.isEmpty());
    return {fuzz_support::readFile(QDir(folder).filePath(QStringLiteral("MS1.TIV"))),
            fuzz_support::readFile(report.path)};
}

common::Enreg_Tirage record(const QByteArray& draw, qsizetype n)
{
    return common::Enreg_Tirage::decode(QByteArrayView(draw).sliced(n * tf::kRecordLength, tf::kRecordLength));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const Phase phase : {Phase::Eliminatoires, Phase::Repechages, Phase::FinalesTableauxPuisRepechages,
                              Phase::Bronze, Phase::Finales, Phase::Toutes}) {
        for (const bool renumber : {false, true}) {
            const QString folder = fuzz_support::freshFolder();
            fuzz_support::writeInput(folder, QStringLiteral("MS1.TIV"), data, size);
            imprevo::MatDispatchState state;
            const Run first = dispatch(folder, phase, renumber, state);
            const Run second = dispatch(folder, phase, renumber, state);
            FUZZ_CHECK(second.list == first.list);
            FUZZ_CHECK(second.draw == first.draw);
            if (!renumber) {
                FUZZ_CHECK(first.draw == input);
                continue;
            }
            FUZZ_CHECK(first.draw.size() == input.size());
            for (qsizetype n = 0; n < input.size() / tf::kRecordLength; ++n) {
                const QByteArray before = input.mid(n * tf::kRecordLength, tf::kRecordLength);
                if (first.draw.mid(n * tf::kRecordLength, tf::kRecordLength) == before)
                    continue;
                FUZZ_CHECK_MSG(common::isFightNumber(record(first.draw, n)), QString::number(n + 1));
                FUZZ_CHECK_MSG(!common::holdsRecordedWinner(common::Enreg_Tirage::decode(before)),
                               QString::number(n + 1));
            }
        }
    }
    return 0;
}
