// Tableau's print menu on any file of the open class: the bracket sheet from
// the draw file MS1.TIV, or the pool sheets from the pool database MS3.mdb.
// Byte 0: which (bit 0), the settings that choose the bracket's lower blocks
// (bits 1-3: master, repechage shown, double repechage) and a team class
// (bit 4); the rest is the file.
//
// Either job ends its document, and every text it prints stands within the
// page. The bracket sheet prints one page per sheet of the count its header
// holds, the name of every competitor of its first round, and names the file
// for whatever it could not read (a count no draw holds among them). The
// pool sheets print every pool of six members or fewer, two to a page, each
// member's name kept before the club's column, and name each larger pool
// they leave out; a database they cannot read is named.

#include "common/arbre_tableau.h"
#include "common/base_categorie.h"
#include "common/draw_file.h"
#include "common/enreg_tirage.h"
#include "common/pool_rows.h"
#include "fuzz/draw_header.h"
#include "fuzz/fuzz_support.h"
#include "platform/print/page_canvas.h"
#include "platform/print/recording_backend.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/sheets/bracket_geometry.h"
#include "tableau/sheets/bracket_print_job.h"
#include "tableau/sheets/bracket_sheet_printer.h"
#include "tableau/sheets/pool_print_job.h"
#include "tableau/sheets/pool_sheet_printer.h"
#include "tableau/sheets/sheet_records.h"

#include <QDir>

#include <cmath>

namespace {

namespace tf = common::tirage_format;
using platform::PageOperation;

constexpr double kTwipsPerMm = platform::kTwipsPerInch / platform::kMillimetresPerInch;

// Record n as the draw file gives it: one the file holds only in part (cut
// at its end) reads as zeros, as one past its end.
common::Enreg_Tirage recordOf(const QByteArray& file, qint64 n)
{
    const QByteArray bytes = file.mid((n - 1) * tf::kRecordLength, tf::kRecordLength);
    return common::Enreg_Tirage::decode(bytes.size() == tf::kRecordLength ? bytes : QByteArray());
}

// The document is ended once, last, and every text is within its page.
// Returns the pages.
int checkDocument(const platform::RecordingBackend& backend)
{
    const QList<PageOperation>& ops = backend.operations();
    FUZZ_CHECK(!ops.isEmpty() && ops.last().kind == PageOperation::Kind::End);
    int pages = 0;
    QSizeF page;
    for (qsizetype i = 0; i < ops.size(); ++i) {
        const PageOperation& op = ops[i];
        FUZZ_CHECK(op.kind != PageOperation::Kind::End || i == ops.size() - 1);
        if (op.kind == PageOperation::Kind::Page) {
            ++pages;
            page = backend.printableSize(op.setup.orientation);
        }
        if (op.kind != PageOperation::Kind::Text || op.text.trimmed().isEmpty())
            continue;
        // White space at the end of a text shows nothing: a tab or a line
        // break ending a name takes no room on paper.
        QString shown = op.text;
        while (!shown.isEmpty() && shown.back().isSpace())
            shown.chop(1);
        const double right = op.from.x() + backend.textWidth(op.font, shown);
        FUZZ_CHECK_MSG(op.from.x() >= -1 && right <= page.width() + 1,
                       QStringLiteral("\"%1\" from %2 to %3 on a page of %4").arg(op.text).arg(op.from.x()).arg(right).arg(page.width()));
    }
    return pages;
}

// Whether page `page` holds a text `wanted` says it wants.
bool printed(const platform::RecordingBackend& backend, int page, const std::function<bool(const PageOperation&)>& wanted)
{
    for (const PageOperation& op : backend.operations()) {
        if (op.kind == PageOperation::Kind::Text && op.page == page && wanted(op))
            return true;
    }
    return false;
}

void bracketSheet(const QString& folder, const QByteArray& file, tableau::TableauState& state)
{
    const QString named = QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("MS1.TIV")));
    state.classe.gCodeCategorie = QStringLiteral("MS1");
    tableau::TableauTexts texts(state);
    auto input = tableau::BracketPrintJob::prepare(state, texts);
    if (!input) {
        FUZZ_CHECK_MSG(input.error().message.contains(named), input.error().message);
        return;
    }
    platform::RecordingBackend backend;
    platform::PageCanvas canvas(backend);
    const tableau::PrintOutcome outcome = tableau::BracketSheetPrinter(canvas, input.value()).print();
    FUZZ_CHECK_MSG(outcome.document.ok(), outcome.document.error().message);
    for (const QString& failure : outcome.failures)
        FUZZ_CHECK_MSG(failure.contains(named), failure);

    const common::Enreg_Tirage header =
        recordOf(file, tf::kTitle1Record);
    const bool readable = fuzz_support::countReadable(file);
    FUZZ_CHECK(readable == outcome.failures.isEmpty());
    const int count = readable ? tableau::BracketSheetPrinter::countOf(header) : 0;
    FUZZ_CHECK(outcome.count == count);
    const int sheets = common::Arbre_Tableau::sheetCount(count);
    FUZZ_CHECK(checkDocument(backend) == sheets);

    const tableau::BracketPrintSettings& s = input.value().settings;
    const tableau::BracketGeometry g = tableau::BracketGeometry::make(count, s.afficheRepechage, s.doubleRep);
    const int level = g.NiveauDepart;
    for (int sheet = 1; sheet <= sheets; ++sheet) {
        const int base = common::Arbre_Tableau::base(sheet);
        int cursor = g.NoeudDebut[level];
        for (int row = g.LigneDebut[level]; row <= tableau::BracketGeometry::kDerniereLigne; row += g.PasLigne[level]) {
            QList<int> records = {base + cursor};
            if (count > 32 && level == 1)
                records << base + cursor + common::Arbre_Tableau::kSlotsPerSheet;
            for (const int n : records) {
                const common::Enreg_Tirage r =
                    recordOf(file, n);
                if (!r.isNamed())
                    continue;
                const QString name = tableau::rightTrimmed(tableau::stored(r.Nom, tf::kNom));
                FUZZ_CHECK_MSG(printed(backend, sheet, [&](const PageOperation& op) { return op.text == name; }),
                               QStringLiteral("record %1: %2").arg(n).arg(name));
            }
            cursor += g.PasNoeud[level];
        }
    }
}

void poolSheets(const QString& folder, tableau::TableauState& state)
{
    namespace Base = common::Base_Categorie;
    const QString path = QDir(folder).filePath(QStringLiteral("MS3.mdb"));
    state.classe.gCodeCategorie = QStringLiteral("MS3");
    tableau::TableauTexts texts(state);
    auto input = tableau::PoolPrintJob::prepare(state, texts);
    if (!input) {
        FUZZ_CHECK_MSG(input.error().message.contains(QDir::toNativeSeparators(path)), input.error().message);
        return;
    }
    // The pools as the database holds them, read on their own.
    {
        auto db = Base::open(path);
        FUZZ_CHECK_MSG(db.ok(), db.error().message);
        auto rows = Base::readPoolClass(db.value());
        FUZZ_CHECK_MSG(rows.ok(), rows.error().message);
        FUZZ_CHECK(rows.value().pools.size() == input.value().pools.size());
        for (qsizetype p = 0; p < rows.value().pools.size(); ++p)
            FUZZ_CHECK(rows.value().pools[p].fighters.size() == input.value().pools[p].members.size());
    }

    platform::RecordingBackend backend;
    platform::PageCanvas canvas(backend);
    const tableau::PrintOutcome outcome = tableau::PoolSheetPrinter(canvas, input.value()).print();
    FUZZ_CHECK_MSG(outcome.document.ok(), outcome.document.error().message);

    int shown = 0;
    qsizetype left = 0;
    for (const tableau::PoolSheetPool& pool : input.value().pools) {
        if (pool.members.size() > tableau::PoolSheetPrinter::kMaxMembres) {
            ++left;
            const QString told = input.value().texts.tropGrande.arg(pool.numero.trimmed());
            FUZZ_CHECK_MSG(outcome.failures.contains(told), told);
            continue;
        }
        const int page = 1 + shown / 2;
        ++shown;
        for (const tableau::PoolMember& member : pool.members) {
            if (tableau::rightTrimmed(member.nom).trimmed().isEmpty())
                continue;
            const bool found = printed(backend, page, [&](const PageOperation& op) {
                const double end = op.from.x() + backend.textWidth(op.font, op.text);
                return !op.text.isEmpty() && member.nom.startsWith(op.text) && std::abs(op.from.x() - 45 * kTwipsPerMm) < 1
                       && end <= 120 * kTwipsPerMm;
            });
            FUZZ_CHECK_MSG(found, QStringLiteral("pool %1: %2").arg(pool.numero, member.nom));
        }
    }
    FUZZ_CHECK(outcome.failures.size() == left);
    FUZZ_CHECK(checkDocument(backend) == std::max(1, (shown + 1) / 2));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz_support::ensureApplication();
    const bool pools = (data[0] & 1) != 0;
    tableau::TableauState state;
    state.settings.gMaster = (data[0] & 2) != 0;
    state.settings.gAfficheRepechage = (data[0] & 4) != 0;
    state.settings.gDoubleRep = (data[0] & 8) != 0;
    state.classe.gLibelleEquipe = QStringLiteral("EQU");
    state.classe.gPoidsCategorie = (data[0] & 16) != 0 ? QStringLiteral("EQU") : QStringLiteral("-73");
    state.classe.gTitre1 = QStringLiteral("Championnat de Paris");
    state.classe.gTitre2 = QStringLiteral("Paris, le 12 mars");
    const QString folder = fuzz_support::freshFolder();
    state.classe.gDossierCategorie = folder + QLatin1Char('/');
    // No text table: the jobs print their own wordings, and looking for the
    // table lists a folder of one file, not the one the fuzzer runs in.
    state.settings.gDossierSysteme = folder;
    fuzz_support::writeInput(folder, pools ? QStringLiteral("MS3.mdb") : QStringLiteral("MS1.TIV"), data + 1, size - 1);
    if (pools)
        poolSheets(folder, state);
    else
        bracketSheet(folder, QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)), state);
    return 0;
}
