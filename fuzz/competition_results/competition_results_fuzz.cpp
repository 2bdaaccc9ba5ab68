// Imprevo's results window and its printout, from any bytes. The first byte
// chooses what the rest is (bit 0), the play-off system (bit 1), the day
// whose first box names the class (bit 2) and, for a draw, whether the window
// loads it or the printout prints it (bit 3):
//
// - the draw file MS1.TIV of the men's seniors -60, named by the day's first
//   box, the second naming MS2 that has no draw. A count no draw holds is
//   refused naming the file; a file that ends before the last record its
//   draw writes is named and places nobody. Else the window shows the places the shared
//   finder reads under the class's heading, with the note of a class not
//   fought to its end (or why a bracket gives no place yet), and the class
//   without a draw where it stands, medaille holds one row per place as built, and the
//   result file R one line of fixed width per place; or the printout prints
//   those lines, then the codes of the overall medal table in its order
//   (gold, silver, bronze, most first, then the code). The draw file is only
//   read.
// - the sixteen day boxes as typed, one a line: each names a draw file of the
//   working folder in any letter case, never one outside it, or is refused
//   naming what was typed.

#include "common/draw_file.h"
#include "common/fichier_resultats.h"
#include "common/place_finder.h"
#include "common/resultat_database.h"
#include "fuzz/draw_header.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/results_checks.h"
#include "fuzz/weight_table.h"
#include "imprevo/results/competition_results.h"
#include "imprevo/results/results_printout.h"
#include "platform/cp1252.h"
#include "platform/print/page_canvas.h"
#include "platform/print/recording_backend.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {

namespace tf = common::tirage_format;
using common::ResultatDatabase;
using imprevo::CompetitionResults;

const QDate kToday(2025, 9, 14);
// Weight digit, place, Nom, Club, Ligue, Code, " 0", the label "-60", sex and age.
constexpr int kLineRWidth = 1 + 1 + tf::kNom.width + tf::kClub.width + tf::kLigue.width + tf::kCode.width + 2 + 3 + 2;

struct Folders {
    QString working;
    QString system;
};

Folders folders()
{
    const QString root = fuzz_support::freshFolder();
    const QString working = QDir(root).filePath(QStringLiteral("competition"));
    QDir().mkpath(working);
    return {working, fuzz_support::writeWeightTable(QDir(root).filePath(QStringLiteral("system")))};
}

// The texts the printout printed, in order, and what it reported.
QStringList printed(const Folders& at, const CompetitionResults::Input& input, QList<platform::Error>& problems)
{
    imprevo::ResultsPrintRequest request;
    request.jours = input.jours;
    request.titre = QStringLiteral("Open de Ligue");
    request.lieu = QStringLiteral("Paris");
    request.masters = input.masters;
    request.workingFolder = at.working;
    request.systemFolder = at.system;
    request.ensemble = QStringLiteral("Ensemble");
    request.feminines = QStringLiteral("Féminines");
    request.masculins = QStringLiteral("Masculins");
    platform::RecordingBackend backend;
    platform::PageCanvas canvas(backend);
    problems = imprevo::ResultsPrintout::print(canvas, request);
    return fuzz_support::printedTexts(backend);
}

bool anyNames(const QList<platform::Error>& problems, const QString& text)
{
    for (const platform::Error& problem : problems) {
        if (problem.message.contains(text))
            return true;
    }
    return false;
}

// The overall medal table's codes in their order, from the places read.
QStringList medalCodes(const QList<common::PlaceFinder::Placed>& places)
{
    struct Count {
        QString code;
        int medals[3] = {0, 0, 0};
    };
    QList<Count> counts;
    for (const common::PlaceFinder::Placed& placed : places) {
        const QString code = placed.competitor.Code.leftJustified(tf::kCode.width, u' ', true);
        if (placed.place < '1' || placed.place > '3' || code.trimmed().isEmpty())
            continue;
        auto at = std::find_if(counts.begin(), counts.end(), [&](const Count& c) { return c.code == code; });
        if (at == counts.end())
            at = counts.insert(counts.end(), Count{code, {}});
        ++at->medals[placed.place - '1'];
    }
    std::sort(counts.begin(), counts.end(), [](const Count& a, const Count& b) {
        for (int k = 0; k < 3; ++k) {
            if (a.medals[k] != b.medals[k])
                return a.medals[k] > b.medals[k];
        }
        return a.code < b.code;
    });
    QStringList codes;
    for (const Count& c : counts)
        codes << c.code;
    return codes;
}

struct DrawRun {
    Folders at;
    QString path;
    CompetitionResults::Input input;
};

DrawRun drawRun(const QByteArray& draw, bool masters, int day)
{
    DrawRun run{folders(), {}, {}};
    run.path = fuzz_support::writeInput(run.at.working, QStringLiteral("MS1.TIV"),
                                        reinterpret_cast<const std::uint8_t*>(draw.constData()),
                                        std::size_t(draw.size()));
    run.input.jours[std::size_t(day * CompetitionResults::kCasesJour)] = QStringLiteral("MS1");
    run.input.jours[std::size_t(day * CompetitionResults::kCasesJour + 1)] = QStringLiteral("MS2");
    run.input.masters = masters;
    run.input.workingFolder = run.at.working;
    run.input.systemFolder = run.at.system;
    return run;
}

// The class's heading, its places, the notes on what it still lacks and
// maybe the dashes; or, giving no place, why; then the class without a draw:
// its heading and why.
void checkLines(const QStringList& lines, const std::optional<common::PlaceFinder::Places>& places)
{
    const common::SkipReasons skip = CompetitionResults::Texts().skip;
    const bool placed = places && !places->placed.isEmpty();
    // What is left to do at the mat follows the notes, or the reason.
    const QStringList atTheMat = places ? skip.atTheMat(places->waiting) : QStringList();
    const QStringList notes = placed ? skip.notes(places->unfinished, {}) + atTheMat : QStringList();
    const qsizetype classLines =
        placed ? 1 + places->placed.size() + notes.size() + (places->repechagePlaces ? 1 : 0) : 2 + atTheMat.size();
    FUZZ_CHECK_MSG(lines.size() == classLines + 2, lines.join(u'|'));
    FUZZ_CHECK(lines.first() == QStringLiteral("       Seniors masculins -60 kg"));
    FUZZ_CHECK(lines.at(classLines) == QStringLiteral("       Seniors masculins -66 kg")
               && lines.last() == QStringLiteral("  ") + skip.noDraw);
    if (!placed) {
        FUZZ_CHECK(lines[1] == QStringLiteral("  ") + (places ? skip.bracketUnfought : skip.emptyDraw));
        for (qsizetype i = 0; i < atTheMat.size(); ++i)
            FUZZ_CHECK(lines[2 + i] == QStringLiteral("  ") + atTheMat[i]);
        return;
    }
    for (qsizetype i = 0; i < places->placed.size(); ++i)
        FUZZ_CHECK(lines[i + 1] == common::placeLine(places->placed[i]));
    for (qsizetype i = 0; i < notes.size(); ++i)
        FUZZ_CHECK(lines[1 + places->placed.size() + i] == QStringLiteral("  ") + notes[i]);
}

void checkDraw(const QByteArray& draw, bool masters, int day, bool print)
{
    const DrawRun run = drawRun(draw, masters, day);
    const QString& path = run.path;
    CompetitionResults::Outcome outcome;
    QStringList texts;
    if (print)
        texts = printed(run.at, run.input, outcome.problems);
    else
        outcome = CompetitionResults::load(run.input, kToday);
    FUZZ_CHECK(fuzz_support::readFile(path) == draw);
    if (!fuzz_support::countReadable(draw)) {
        FUZZ_CHECK(anyNames(outcome.problems, QDir::toNativeSeparators(path)));
        return;
    }
    if (fuzz_support::cutShort(draw)) {
        // Named with what it holds, and placing nobody.
        FUZZ_CHECK(outcome.problems.size() == 1 && anyNames(outcome.problems, QDir::toNativeSeparators(path)));
        if (print) {
            const QString why = QStringLiteral("  ") + CompetitionResults::Texts().skip.cutShort;
            FUZZ_CHECK_MSG(fuzz_support::inOrder({why}, texts), texts.join(u'|'));
            return;
        }
        const common::ResultsPass& pass = outcome.passes[day];
        FUZZ_CHECK(pass.categories.isEmpty() && pass.skipped.size() == 2);
        FUZZ_CHECK(pass.skipped[0].why == common::SkippedClass::Why::CutShort);
        return;
    }
    if (fuzz_support::recordsAreNoDraw(draw)) {
        // Named, and placing nobody.
        FUZZ_CHECK(anyNames(outcome.problems, QDir::toNativeSeparators(path)));
        return;
    }
    for (const platform::Error& problem : outcome.problems)
        FUZZ_CHECK_MSG(false, problem.message);
    const auto found = common::PlaceFinder::readFile(path, masters);
    FUZZ_CHECK_MSG(found.ok(), found.error().message);
    const QList<common::PlaceFinder::Placed> places =
        found.value() ? found.value()->placed : QList<common::PlaceFinder::Placed>();

    if (print) {
        // The window's lines, then the overall medal table.
        common::ResultsPass pass;
        if (!places.isEmpty())
            pass.categories.append({QStringLiteral("MS1"), QStringLiteral("-60"), *found.value()});
        else
            pass.skipped.append({QStringLiteral("MS1"), QStringLiteral("-60"),
                                 found.value() ? common::SkippedClass::Why::BracketUnfought
                                               : common::SkippedClass::Why::EmptyDraw,
                                 0, {}, {}, found.value() ? found.value()->waiting : QStringList()});
        pass.skipped.append({QStringLiteral("MS2"), QStringLiteral("-66"), common::SkippedClass::Why::NoDraw,
                             pass.categories.size()});
        const QStringList lines = CompetitionResults::windowLines(pass, CompetitionResults::Texts());
        checkLines(lines, found.value());
        FUZZ_CHECK_MSG(fuzz_support::inOrder(lines, texts), texts.join(u'|'));
        const QStringList codes = medalCodes(places);
        FUZZ_CHECK_MSG(fuzz_support::inOrder(QStringList{lines.last()} + codes, texts), codes.join(u'|'));
        return;
    }

    FUZZ_CHECK(outcome.passes.size() == CompetitionResults::kJours);
    FUZZ_CHECK(outcome.passes[1 - day].categories.isEmpty() && outcome.passes[1 - day].skipped.isEmpty());
    const common::ResultsPass& pass = outcome.passes[day];
    FUZZ_CHECK(pass.categories.size() == (places.isEmpty() ? 0 : 1));
    FUZZ_CHECK(pass.skipped.size() == (places.isEmpty() ? 2 : 1));
    for (qsizetype i = 0; i < places.size(); ++i) {
        const common::PlaceFinder::Placed& read = pass.categories[0].places.placed[i];
        FUZZ_CHECK(read.place == places[i].place && read.record == places[i].record
                   && read.competitor == places[i].competitor);
    }
    checkLines(CompetitionResults::windowLines(pass, CompetitionResults::Texts()), found.value());

    const QString database = QDir(run.at.working).filePath(QString::fromLatin1(ResultatDatabase::kFileName));
    const QList<QVariantList> stored = fuzz_support::medailleRows(database, CompetitionResults::medailleColumns());
    FUZZ_CHECK(stored.size() == places.size());
    for (qsizetype i = 0; i < places.size(); ++i)
        FUZZ_CHECK(fuzz_support::sameRow(stored[i], CompetitionResults::medailleRow(pass.categories[0], places[i])));

    // A line break inside a name would keep the width and add a line.
    const QByteArray r =
        fuzz_support::readFile(QDir(run.at.working).filePath(common::Fichier_Resultats::fileName('R', kToday)));
    FUZZ_CHECK_MSG(r.size() == places.size() * (kLineRWidth + 2), QString::number(r.size()));
    FUZZ_CHECK(r.count('\n') == places.size() && r.count('\r') == places.size());
}

void checkBoxes(const QByteArray& typed, bool masters)
{
    const Folders at = folders();
    // A sound draw inside the working folder, and one beside it that no box
    // may reach: blank but for its header's count, as a class drawn with
    // nobody is written.
    QByteArray record = common::Enreg_Tirage().encode().repeated(fuzz_support::kOneSheetLastRecord);
    common::Enreg_Tirage header;
    header.Code = QStringLiteral("0");
    record.replace(qsizetype(tf::kTitle1Record - 1) * tf::kRecordLength, tf::kRecordLength, header.encode());
    for (const QString& folder : {at.working, QFileInfo(at.working).absolutePath()})
        fuzz_support::writeInput(folder, QStringLiteral("MS1.TIV"), reinterpret_cast<const std::uint8_t*>(record.constData()),
                                 std::size_t(record.size()));
    CompetitionResults::Input input;
    const QList<QByteArray> boxes = typed.split('\n');
    for (qsizetype i = 0; i < boxes.size() && i < qsizetype(input.jours.size()); ++i)
        input.jours[std::size_t(i)] = platform::cp1252::decode(boxes[i]);
    input.masters = masters;
    input.workingFolder = at.working;
    input.systemFolder = at.system;
    const CompetitionResults::Outcome outcome = CompetitionResults::load(input, kToday);
    for (const common::ResultsPass& pass : outcome.passes) {
        for (const common::ResultsCategory& category : pass.categories)
            FUZZ_CHECK_MSG(category.code.compare(QStringLiteral("MS1"), Qt::CaseInsensitive) == 0, category.code);
    }
    for (const platform::Error& problem : outcome.problems) {
        bool named = false;
        for (const QString& box : input.jours)
            named = named || (!box.trimmed().isEmpty() && problem.message.contains(box));
        FUZZ_CHECK_MSG(named, problem.message);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz_support::ensureApplication();
    const bool masters = (data[0] & 2) != 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if ((data[0] & 1) != 0)
        checkBoxes(rest, masters);
    else
        checkDraw(rest, masters, (data[0] >> 2) & 1, (data[0] & 8) != 0);
    return 0;
}
