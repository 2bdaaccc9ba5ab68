// Enrolda's results window and its medal reports, from any bytes. The first
// byte chooses what the rest is (bit 0) and how the window counts the medals
// (bits 1 to 3 the grouping, bit 4 the play-off system) or which report
// prints (bits 1 and 2):
//
// - the draw file MS1.TIV of the men's seniors -60 (the weight table also
//   names -66, never drawn). A count no draw holds is refused naming the file,
//   and a file that ends before the last record its draw writes is named and
//   shown placing nobody; else the window shows the places the shared finder
//   reads with the notes on what the class still lacks (or, giving no
//   place, why), medaille holds
//   one row per place as built, each text at its width, and the result file R
//   one line of fixed width per place. The draw file is only read.
//   The medal reports print the codes of the places shown in the order the
//   tables rank them.
// - resultat.mdb as another program or a damaged disk left it: the medal
//   reports print the codes of the places they are given all the same, as
//   they count them without reading the file.

#include "common/draw_file.h"
#include "common/fichier_resultats.h"
#include "common/place_finder.h"
#include "common/resultat_database.h"
#include "enrolda/results/age_group_results.h"
#include "enrolda/results/medal_reports.h"
#include "fuzz/draw_header.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/results_checks.h"
#include "fuzz/weight_table.h"
#include "platform/manual_clock.h"
#include "platform/print/page_canvas.h"
#include "platform/print/recording_backend.h"
#include "platform/print/report_registry.h"

#include <QDir>

namespace {

namespace tf = common::tirage_format;
using common::ResultatDatabase;
using enrolda::AgeGroupResults;
using enrolda::MedalReports;

const QDateTime kToday(QDate(2025, 9, 14), QTime(10, 0));
// Weight digit, place, Nom, Club, Ligue, Code, " 0", the label "-60", sex and age.
constexpr int kLineRWidth = 1 + 1 + tf::kNom.width + tf::kClub.width + tf::kLigue.width + tf::kCode.width + 2 + 3 + 2;
// Place, " - ", Code, a blank and Nom.
constexpr int kPlaceLineWidth = 1 + 3 + tf::kCode.width + 1 + tf::kNom.width;

// The texts a report printed of the places given as medaille rows.
QStringList printedTexts(const QString& report, const QString& database, const QList<QVariantList>& medaille,
                         platform::Status& status)
{
    platform::ReportRegistry registry;
    MedalReports::addReports(registry, MedalReports::Texts(), medaille);
    platform::RecordingBackend backend;
    platform::PageCanvas canvas(backend);
    status = registry.run(report, MedalReports::settings(report, database, QStringLiteral("Open   Paris")), canvas);
    return fuzz_support::printedTexts(backend);
}

// Each report prints the codes of the tables the rows give, in their order.
void checkReports(const QString& database, const QList<QVariantList>& medaille)
{
    const auto counted = ResultatDatabase::medalTables(AgeGroupResults::medailleColumns(), medaille);
    FUZZ_CHECK_MSG(counted.ok(), counted.error().message);
    const QList<const QList<ResultatDatabase::MedalRow>*> tables[] = {
        {&counted.value().sortieF, &counted.value().sortieM}, {&counted.value().sortieT}, {&counted.value().sortieT}};
    for (int report = 0; report < 3; ++report) {
        const QString name = MedalReports::reportFiles().at(report);
        QStringList codes;
        for (const QList<ResultatDatabase::MedalRow>* rows : tables[report]) {
            for (const ResultatDatabase::MedalRow& row : *rows)
                codes << row.code;
        }
        platform::Status printed;
        const QStringList texts = printedTexts(name, database, medaille, printed);
        FUZZ_CHECK_MSG(printed.ok(), name + QLatin1Char(' ') + printed.error().message);
        FUZZ_CHECK_MSG(fuzz_support::inOrder(codes, texts), name + QLatin1Char(' ') + codes.join(QLatin1Char('|')));
    }
}

// Places of two classes: medallists of three codes, a fifth place.
QList<QVariantList> someMedaille()
{
    const QString nom = QStringLiteral("ALPHA Anne").leftJustified(tf::kNom.width);
    const QString club = QStringLiteral("JC PARIS").leftJustified(tf::kClub.width);
    const QString ligue = QStringLiteral("PARIS").leftJustified(tf::kLigue.width);
    const auto row = [&](const char* place, const char* code, const char* sexe) {
        return QVariantList{QStringLiteral("1"), QLatin1String(place), nom, club, QLatin1String(code), ligue,
                            QStringLiteral(" "), QLatin1String(code), QStringLiteral("-60"), QLatin1String(sexe),
                            QStringLiteral("S")};
    };
    return {row("1", "IDF", "M"), row("2", "NOR", "M"), row("3", "SUD", "M"), row("5", "EST", "M"),
            row("1", "NOR", "F"), row("3", "IDF", "F")};
}

AgeGroupResults::Outcome runWindow(const QString& folder, int grouping, bool master)
{
    const QString system = fuzz_support::writeWeightTable(QDir(folder).filePath(QStringLiteral("system")));
    const platform::ManualClock clock(kToday);
    return AgeGroupResults::run({folder, system, QStringLiteral("S"), grouping, master}, clock);
}

void checkDrawRun(const QByteArray& draw, const QString& folder, const QString& path, int grouping, bool master)
{
    const AgeGroupResults::Outcome outcome = runWindow(folder, grouping, master);
    FUZZ_CHECK(fuzz_support::readFile(path) == draw);
    bool named = false;
    for (const platform::Error& problem : outcome.problems)
        named = named || problem.message.contains(QDir::toNativeSeparators(path));
    if (!fuzz_support::countReadable(draw)) {
        FUZZ_CHECK(named);
        return;
    }
    if (fuzz_support::cutShort(draw)) {
        // Named with what it holds, and placing nobody: the class shows why.
        FUZZ_CHECK(named && outcome.problems.size() == 1);
        FUZZ_CHECK(outcome.passes.size() == 2 && outcome.passes[1].categories.isEmpty());
        FUZZ_CHECK(!outcome.passes[1].skipped.isEmpty()
                   && outcome.passes[1].skipped[0].why == common::SkippedClass::Why::CutShort);
        // Its heading and why under the men's heading; the class never
        // drawn is not named.
        const QList<QStringList> columns = AgeGroupResults::columns(outcome.passes);
        FUZZ_CHECK(columns.size() == 2 && columns[1].size() == 3);
        return;
    }
    if (fuzz_support::recordsAreNoDraw(draw)) {
        // Named, and placing nobody.
        FUZZ_CHECK(named);
        return;
    }
    for (const platform::Error& problem : outcome.problems)
        FUZZ_CHECK_MSG(false, problem.message);
    FUZZ_CHECK(outcome.passes.size() == 2 && outcome.passes[0].categories.isEmpty());
    const common::ResultsPass& men = outcome.passes[1];

    const auto found = common::PlaceFinder::readFile(path, master);
    FUZZ_CHECK_MSG(found.ok(), found.error().message);
    const QList<common::PlaceFinder::Placed> places =
        found.value() ? found.value()->placed : QList<common::PlaceFinder::Placed>();
    const bool placed = !places.isEmpty();
    FUZZ_CHECK(men.categories.size() == (placed ? 1 : 0));

    // Under the men's heading, the class's heading, its places and the notes
    // on what it still lacks; or why a bracket gives no place yet.
    const AgeGroupResults::Texts texts;
    const QList<QStringList> columns = AgeGroupResults::columns(outcome.passes);
    FUZZ_CHECK(columns.size() == 2 && columns[0] == QStringList{texts.women});
    const QStringList notes = placed ? texts.skip.notes(men.categories[0]) : QStringList();
    // A bracket without places yet says what is left to do at the mat
    // under its reason.
    const QStringList atTheMat = found.value() ? texts.skip.atTheMat(found.value()->waiting) : QStringList();
    FUZZ_CHECK_MSG(columns[1].size()
                       == 1 + (placed ? 1 + places.size() + notes.size() : (found.value() ? 2 + atTheMat.size() : 0)),
                   columns[1].join(u'|'));
    FUZZ_CHECK(columns[1][0] == texts.men);
    if (found.value() && !placed) {
        FUZZ_CHECK(!men.skipped.isEmpty() && men.skipped[0].why == common::SkippedClass::Why::BracketUnfought
                   && columns[1][2] == texts.skip.bracketUnfought);
        for (qsizetype i = 0; i < atTheMat.size(); ++i)
            FUZZ_CHECK(columns[1][3 + i] == atTheMat[i]);
    }
    for (qsizetype i = 0; i < notes.size(); ++i)
        FUZZ_CHECK(columns[1][2 + places.size() + i] == notes[i]);

    const QString database = QDir(folder).filePath(QString::fromLatin1(ResultatDatabase::kFileName));
    const QList<QVariantList> stored = fuzz_support::medailleRows(database, AgeGroupResults::medailleColumns());
    FUZZ_CHECK(stored.size() == places.size());
    for (qsizetype i = 0; i < places.size(); ++i) {
        const common::PlaceFinder::Placed& read = men.categories[0].places.placed[i];
        FUZZ_CHECK(read.place == places[i].place && read.record == places[i].record
                   && read.competitor == places[i].competitor);
        FUZZ_CHECK(columns[1][i + 2].size() == kPlaceLineWidth);
        FUZZ_CHECK(fuzz_support::sameRow(stored[i], AgeGroupResults::medailleRow(men.categories[0], read, grouping)));
        FUZZ_CHECK(stored[i][2].toString().size() == tf::kNom.width && stored[i][3].toString().size() == tf::kClub.width);
    }

    FUZZ_CHECK(stored.size() == outcome.medaille.size());
    checkReports(database, outcome.medaille);

    // A line break inside a name would keep the width and add a line.
    const QByteArray r =
        fuzz_support::readFile(QDir(folder).filePath(common::Fichier_Resultats::fileName('R', kToday.date())));
    FUZZ_CHECK_MSG(r.size() == places.size() * (kLineRWidth + 2), QString::number(r.size()));
    FUZZ_CHECK(r.count('\n') == places.size() && r.count('\r') == places.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz_support::ensureApplication();
    const bool databaseMode = (data[0] & 1) != 0;
    const int grouping = 1 + (data[0] >> 1) % 5;  // 5: a grouping the window does not know
    const bool master = (data[0] & 0x10) != 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    const QString folder = fuzz_support::freshFolder();
    if (databaseMode) {
        const QString database =
            fuzz_support::writeInput(folder, QString::fromLatin1(ResultatDatabase::kFileName), data + 1, size - 1);
        checkReports(database, someMedaille());
    } else {
        const QString path = fuzz_support::writeInput(
            folder, common::DrawFile::fileName(QStringLiteral("M"), QStringLiteral("S"), QStringLiteral("1")), data + 1,
            size - 1);
        checkDrawRun(rest, folder, path, grouping, master);
    }
    return 0;
}
