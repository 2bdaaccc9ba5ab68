// Tableau's bracket reports from any draw file: the grade-points recap and
// the victories list. Every counted fight is the stored node and the record
// its tour's link names, read back as stored, with points from the table;
// the totals add up; the printed recap draws one line per fight; every win
// listed names a stored competitor with the node's own scores. A count in the
// header that no draw holds is refused by both, naming the file.

#include "common/draw_file.h"
#include "common/enreg_tirage.h"
#include "fuzz/draw_header.h"
#include "fuzz/fuzz_support.h"
#include "platform/print/page_canvas.h"
#include "platform/print/recording_backend.h"
#include "tableau/reports/grade_points.h"
#include "tableau/reports/grade_points_pages.h"
#include "tableau/reports/victories_list.h"

#include <QDir>
#include <QSet>

#include <algorithm>

namespace {

using common::Enreg_Tirage;
namespace format = common::tirage_format;
namespace gp = tableau::grade_points;

Enreg_Tirage stored(const QByteArray& input, qint64 n)
{
    return Enreg_Tirage::decode(input.mid((n - 1) * format::kRecordLength, format::kRecordLength));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qint64 whole = qint64(size) / format::kRecordLength;
    const QString path = fuzz_support::writeInput(fuzz_support::freshFolder(), QStringLiteral("MS1.TIV"), data, size);
    auto opened = common::DrawFile::open(path, common::DrawFile::Mode::ReadOnly);
    FUZZ_CHECK_MSG(opened.ok(), opened.error().message);
    const common::DrawFile& file = *opened.value();

    auto fights = gp::read(file);
    if (!fuzz_support::countReadable(input)) {
        const QString named = QDir::toNativeSeparators(path);
        FUZZ_CHECK(!fights.ok() && fights.error().message.contains(named));
        auto wins = tableau::victories_list::read(file, 1);
        FUZZ_CHECK(!wins.ok() && wins.error().message.contains(named));
        return 0;
    }
    FUZZ_CHECK_MSG(fights.ok(), fights.error().message);
    static const QSet<int> kPoints = {3, 5, 7, 10, 15, 20};
    int sum = 0;
    for (const tableau::CountedFight& fight : fights.value()) {
        FUZZ_CHECK(fight.node <= whole);
        FUZZ_CHECK(fight.winner == stored(input, fight.node));
        const int loser = fight.winner.Liens[fight.tour - 1];
        FUZZ_CHECK(loser > 0);
        FUZZ_CHECK(fight.loser == (loser <= whole ? stored(input, loser) : Enreg_Tirage::decode(QByteArray())));
        FUZZ_CHECK(gp::takesPart(fight.winner.Grade) && gp::takesPart(fight.loser.Grade));
        FUZZ_CHECK(gp::scoreValue(fight.winner.Score1, fight.winner.Score2, fight.repechage) >= gp::kCountedScore);
        FUZZ_CHECK(kPoints.contains(fight.points));
        sum += fight.points;
    }
    int total = 0;
    for (const tableau::PointsTotal& entry : gp::totals(fights.value(), gp::screenKey)) {
        FUZZ_CHECK(entry.key.size() == 54);
        total += entry.total;
    }
    FUZZ_CHECK(total == sum);

    platform::RecordingBackend backend;
    platform::PageCanvas canvas(backend);
    FUZZ_CHECK(gp::printRecap(canvas, {QStringLiteral("Tableau"), QStringLiteral("-60")}, fights.value()).ok());
    qsizetype fightLines = 0;
    for (const auto& op : backend.operations()) {
        if (op.kind == platform::PageOperation::Kind::Text && op.text.contains(QStringLiteral(" pts sur ")))
            ++fightLines;
    }
    FUZZ_CHECK(fightLines == fights.value().size());

    // The wins of the competitor of one of the first records, chosen by the
    // bytes past the last whole record: each list scans the whole bracket.
    if (whole == 0)
        return 0;
    const qint64 position = 1 + qint64(size) % format::kRecordLength % std::min<qint64>(whole, 8);
    auto wins = tableau::victories_list::read(file, int(position));
    FUZZ_CHECK_MSG(wins.ok(), wins.error().message);
    const QString nom = stored(input, position).Nom;
    FUZZ_CHECK(stored(input, position).isNamed() || wins.value().isEmpty());
    QList<Enreg_Tirage> named;  // the records bearing the name
    if (!wins.value().isEmpty()) {
        for (qint64 n = 1; n <= whole; ++n) {
            const Enreg_Tirage node = stored(input, n);
            if (node.Nom == nom)
                named.append(node);
        }
    }
    for (const auto& line : wins.value()) {
        FUZZ_CHECK(line.opponent.size() == format::kNom.width && !line.opponent.trimmed().isEmpty());
        FUZZ_CHECK(line.score1.size() == format::kScore1.width && line.texte.size() == format::kTexte.width);
        const bool found = std::any_of(named.begin(), named.end(), [&](const Enreg_Tirage& node) {
            return node.Score1.leftJustified(format::kScore1.width) == line.score1
                   && node.Texte.leftJustified(format::kTexte.width) == line.texte;
        });
        FUZZ_CHECK(found);
    }
    return 0;
}
