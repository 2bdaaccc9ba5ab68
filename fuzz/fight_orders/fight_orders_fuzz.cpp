// A mat's fight orders from any draw file, as the mat dispatch writes them.
// The first byte of the input chooses the phase and whether the draw is
// renumbered; the rest is the draw file MS1.TIV. Without renumbering the draw
// is left as it was and a second run writes the same list; with renumbering
// the file keeps its size, a record it changed holds a fight number where no
// winner was recorded, and a second run changes nothing more and writes the
// same list. The list is a heading and three lines a fight, each ended once
// by CR LF: a line break inside a name would add a line. A count in the
// header that no draw holds is reported naming the file, which stays as it
// was; so is a file that ends before the last record its draw writes, or
// that holds what no draw writes, of which no fight is listed. The classes named with fights not listed yet
// are the mat's own boxes, each once, with what they wait for, and a second
// run names the same.

#include "common/fight_number.h"
#include "common/enreg_tirage.h"
#include "fuzz/draw_header.h"
#include "fuzz/fight_order_lines.h"
#include "fuzz/fuzz_support.h"
#include "imprevo/fight_orders/fight_order_format.h"
#include "imprevo/fight_orders/mat_dispatch.h"
#include "imprevo/fight_orders/waiting_fights.h"

#include <QDir>

namespace {

namespace tf = common::tirage_format;
namespace of = imprevo::ordre_format;
using imprevo::Phase;

constexpr Phase kPhases[] = {Phase::Eliminatoires, Phase::Repechages, Phase::FinalesTableauxPuisRepechages,
                             Phase::Bronze,        Phase::Finales,    Phase::Toutes};

struct Run {
    QByteArray draw;
    QByteArray list;
    imprevo::FightOrderReport report;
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
    imprevo::FightOrderReport report =
        imprevo::dispatchMat(boxes, 0, 0, working, QDir(folder).filePath(QStringLiteral("system")), state);
    FUZZ_CHECK(!report.refusedFirstNumber);
    FUZZ_CHECK(!report.path.isEmpty());
    return {fuzz_support::readFile(QDir(folder).filePath(QStringLiteral("MS1.TIV"))),
            fuzz_support::readFile(report.path), std::move(report)};
}

common::Enreg_Tirage record(const QByteArray& draw, qsizetype n)
{
    return common::Enreg_Tirage::decode(QByteArrayView(draw).sliced(n * tf::kRecordLength, tf::kRecordLength));
}

// A heading and three lines a fight (number, first and second fighter).
void checkLines(const QByteArray& list)
{
    const QList<QByteArray> lines = fuzz_support::fightOrderLines(list);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (line.startsWith(QByteArray(of::kZoneWidth, ' ')) && line.size() <= of::kZoneWidth + of::kHeadingLength)
            continue;
        fuzz_support::checkFight(lines, i);
        i += 2;
    }
}

// Each waiting box is one of the mat's, once, waiting for something known.
void checkWaiting(const QList<imprevo::FightOrderContext::WaitingBox>& waiting)
{
    constexpr imprevo::Waits kKnownWaits = imprevo::kQuarterFinals | imprevo::kSemiFinals | imprevo::kSheetFinals
                                           | imprevo::kRepechageNotOpened | imprevo::kRepechageUnderWay;
    QStringList boxes;
    for (const imprevo::FightOrderContext::WaitingBox& box : waiting) {
        FUZZ_CHECK_MSG(box.box == QLatin1String("MS1") || box.box == QLatin1String("MS1A"), box.box);
        FUZZ_CHECK_MSG(!boxes.contains(box.box), box.box);
        FUZZ_CHECK(box.waits != 0 && (box.waits & ~kKnownWaits) == 0);
        boxes << box.box;
    }
}

bool sameWaiting(const QList<imprevo::FightOrderContext::WaitingBox>& a,
                 const QList<imprevo::FightOrderContext::WaitingBox>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].box != b[i].box || a[i].waits != b[i].waits)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int choice = data[0] % (2 * int(std::size(kPhases)));
    const Phase phase = kPhases[choice / 2];
    const bool renumber = choice % 2 == 1;
    const QByteArray input(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    const QString folder = fuzz_support::freshFolder();
    const QString path = fuzz_support::writeInput(folder, QStringLiteral("MS1.TIV"), data + 1, size - 1);
    imprevo::MatDispatchState state;
    const Run first = dispatch(folder, phase, renumber, state);
    checkLines(first.list);
    checkWaiting(first.report.waiting);
    const auto namesThePath = [&path](const QList<platform::Error>& errors) {
        bool named = false;
        for (const platform::Error& error : errors)
            named = named || error.message.contains(QDir::toNativeSeparators(path));
        return named;
    };
    // A file without a whole record is no draw.
    if (fuzz_support::cutShort(input) && input.size() >= tf::kRecordLength) {
        FUZZ_CHECK(namesThePath(first.report.damagedFiles));
        FUZZ_CHECK(first.report.damagedCodes == (QStringList{QStringLiteral("MS1"), QStringLiteral("MS1A")}));
        for (const QByteArray& line : fuzz_support::fightOrderLines(first.list))
            FUZZ_CHECK_MSG(line.startsWith(QByteArray(of::kZoneWidth, ' ')), QString::fromLatin1(line));
        FUZZ_CHECK(first.draw == input);
        FUZZ_CHECK(first.report.waiting.isEmpty());
        return 0;
    }
    // Whole, and yet no draw (a count no draw holds among the reasons): it
    // is named, none of its fights is listed, and it stays as it was.
    if (input.size() / tf::kRecordLength <= tf::kLastRecord && fuzz_support::recordsAreNoDraw(input)) {
        FUZZ_CHECK(namesThePath(first.report.problems));
        for (const QByteArray& line : fuzz_support::fightOrderLines(first.list))
            FUZZ_CHECK_MSG(line.startsWith(QByteArray(of::kZoneWidth, ' ')), QString::fromLatin1(line));
        FUZZ_CHECK(first.draw == input);
        FUZZ_CHECK(first.report.waiting.isEmpty());
        return 0;
    }
    if (!fuzz_support::countReadable(input)) {
        FUZZ_CHECK(namesThePath(first.report.problems));
        FUZZ_CHECK(first.draw == input);
        return 0;
    }
    const Run second = dispatch(folder, phase, renumber, state);
    FUZZ_CHECK(second.list == first.list);
    FUZZ_CHECK(second.draw == first.draw);
    FUZZ_CHECK(sameWaiting(second.report.waiting, first.report.waiting));
    if (!renumber) {
        FUZZ_CHECK(first.draw == input);
        return 0;
    }
    FUZZ_CHECK(first.draw.size() == input.size());
    for (qsizetype n = 0; n < input.size() / tf::kRecordLength; ++n) {
        const QByteArray before = input.mid(n * tf::kRecordLength, tf::kRecordLength);
        if (first.draw.mid(n * tf::kRecordLength, tf::kRecordLength) == before)
            continue;
        FUZZ_CHECK_MSG(common::isFightNumber(record(first.draw, n)), QString::number(n + 1));
        FUZZ_CHECK_MSG(!common::holdsRecordedWinner(common::Enreg_Tirage::decode(before)), QString::number(n + 1));
    }
    return 0;
}
