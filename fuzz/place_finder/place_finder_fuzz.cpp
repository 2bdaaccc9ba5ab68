// The places of a weight class from any draw file, as the three programs
// read them: every placed competitor is named and is the record it was read
// from (never a blank place, never a fight number), no record gives two
// places, the places come in their order, the file is left as it was, and
// each result line of R keeps its fixed width and ends once, whatever bytes
// the names hold; a repechage competitor named as left to move on at the
// mat is a named one. A count in the header that no draw holds is refused, naming
// the file, by the finder and by the results pass. So is a file whose
// records can be no draw (bytes no draw writer writes, neither count nor
// competitor). The results pass gives a file cut short no place and names it.

#include "common/draw_file.h"
#include "common/fight_number.h"
#include "common/enreg_tirage.h"
#include "common/fichier_resultats.h"
#include "common/results_pass.h"
#include "fuzz/draw_header.h"
#include "fuzz/fuzz_support.h"

#include <QDir>

#include <QSet>

namespace {

using common::Enreg_Tirage;
namespace tf = common::tirage_format;

const QString kLabel = QStringLiteral("-60");
// Weight digit, place, Nom, Club, Ligue, Code, " 0", the label, sex and age.
const int kLineRWidth = 1 + 1 + tf::kNom.width + tf::kClub.width + tf::kLigue.width + tf::kCode.width + 2
                        + int(kLabel.size()) + 2;

int rank(char place)
{
    return QByteArrayView("12357").indexOf(place);
}

void checkPlaces(const QByteArray& input, const common::PlaceFinder::Places& places, bool masters)
{
    QSet<int> records;
    int previous = 0;
    for (const auto& placed : places.placed) {
        FUZZ_CHECK(rank(placed.place) >= previous);
        previous = rank(placed.place);
        FUZZ_CHECK(!masters || placed.place <= '3');
        FUZZ_CHECK(placed.record >= 1);
        const QByteArray stored = input.mid(qint64(placed.record - 1) * tf::kRecordLength, tf::kRecordLength);
        FUZZ_CHECK(stored.size() == tf::kRecordLength);
        FUZZ_CHECK(placed.competitor == Enreg_Tirage::decode(stored));
        FUZZ_CHECK(placed.competitor.isNamed() && !common::isFightNumber(placed.competitor));
        records.insert(placed.record);
    }
    FUZZ_CHECK(records.size() == places.placed.size());
    FUZZ_CHECK(places.placed.size() <= 8);
    FUZZ_CHECK(!(masters && places.repechagePlaces));
    // A competitor left to move on at the mat is named, and a class with
    // places and such a step is not fought to its end.
    for (const QString& name : places.waiting) {
        Enreg_Tirage named;
        named.Nom = name;
        FUZZ_CHECK_MSG(named.isNamed(), name);
    }
    FUZZ_CHECK(places.waiting.isEmpty() || places.placed.isEmpty() || places.unfinished);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = fuzz_support::writeInput(fuzz_support::freshFolder(), QStringLiteral("MS1.TIV"), data, size);

    if (!fuzz_support::countReadable(input)) {
        for (const bool masters : {false, true}) {
            const auto places = common::PlaceFinder::readFile(path, masters);
            FUZZ_CHECK(!places.ok());
            FUZZ_CHECK_MSG(places.error().message.contains(QDir::toNativeSeparators(path)), places.error().message);
        }
        FUZZ_CHECK(fuzz_support::readFile(path) == input);
        return 0;
    }
    const bool notADraw = fuzz_support::recordsAreNoDraw(input);
    for (const bool masters : {false, true}) {
        const auto places = common::PlaceFinder::readFile(path, masters);
        if (notADraw) {
            FUZZ_CHECK(!places.ok());
            FUZZ_CHECK_MSG(places.error().message.contains(QDir::toNativeSeparators(path)), places.error().message);
        } else {
            FUZZ_CHECK_MSG(places.ok(), places.error().message);
            FUZZ_CHECK(places.value().has_value() == (input.size() >= tf::kRecordLength));
            if (places.value())
                checkPlaces(input, *places.value(), masters);
        }

        const common::PassReading reading = common::readResultsPass(
            common::ResultsPass::Heading::Masculins, {{QStringLiteral("MS1"), kLabel, path, QString()}}, masters);
        if (fuzz_support::cutShort(input)) {
            FUZZ_CHECK(reading.problems.size() == 1);
            FUZZ_CHECK_MSG(reading.problems[0].message.contains(QDir::toNativeSeparators(path)),
                           reading.problems[0].message);
            FUZZ_CHECK(reading.pass.categories.isEmpty() && reading.pass.skipped.size() == 1);
            FUZZ_CHECK(reading.pass.skipped[0].why == common::SkippedClass::Why::CutShort);
            continue;
        }
        if (notADraw) {
            // Named, and nobody of it placed.
            FUZZ_CHECK(reading.problems.size() == 1);
            FUZZ_CHECK_MSG(reading.problems[0].message.contains(QDir::toNativeSeparators(path)),
                           reading.problems[0].message);
            FUZZ_CHECK(reading.pass.categories.isEmpty() && reading.pass.skipped.isEmpty());
            continue;
        }
        FUZZ_CHECK(reading.problems.isEmpty());
        qsizetype placedCount = 0;
        for (const auto& category : reading.pass.categories) {
            const QList<common::PlaceFinder::Placed>& read = places.value()->placed;
            FUZZ_CHECK(category.places.placed.size() == read.size());
            for (qsizetype i = 0; i < read.size(); ++i) {
                const auto& placed = category.places.placed[i];
                FUZZ_CHECK(placed.place == read[i].place && placed.record == read[i].record
                           && placed.competitor == read[i].competitor);
            }
            placedCount += category.places.placed.size();
        }
        const auto files = common::Fichier_Resultats::build({reading.pass});
        FUZZ_CHECK_MSG(files.r.size() == placedCount * (kLineRWidth + 2), QString::number(files.r.size()));
        // A line break inside a name would keep the width and add a line.
        FUZZ_CHECK(files.r.count('\n') == placedCount && files.r.count('\r') == placedCount);
        for (qsizetype line = 0; line < placedCount; ++line)
            FUZZ_CHECK(files.r.mid(line * (kLineRWidth + 2) + kLineRWidth, 2) == "\r\n");
    }
    FUZZ_CHECK(fuzz_support::readFile(path) == input);
    return 0;
}
