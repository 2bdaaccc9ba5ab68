// Imprevo's final block from any bytes, as the Prepare menu runs it on the
// draw the operator chose. The first byte chooses what the rest is (bit 0),
// renumbering (bit 1), the colour (bit 2) and, for a draw, the phase (bits 3
// and 4: the finals of the table and of the repechage, the bronze fights, the
// finals):
//
// - the category file MSEN.DBF beside a sound draw MS1.TIV whose four
//   phase-one fights are named: the file keeps its size and rows, and only
//   GROUPE changes, to "S", in the first row of weight 1 named as each
//   fighter; every fighter is marked, or listed unmarked when no such row
//   stands; a file that cannot be read or written is named and stays whole,
//   and so is a file cut short (its header counts more rows than it holds),
//   whose fighters are neither marked nor listed unmarked: the rows it lacks
//   may hold them.
// - the draw file MS1.TIV beside a sound category file: a draw that is no
//   draw is refused naming it; else the list holds a heading and three lines
//   a fight, each ended once by CR LF (none from a draw cut short, which the
//   report names among the draws it left out), and the draw changes only in
//   record 194's code and, renumbered, in winner records that held no winner.

#include "common/arbre_tableau.h"
#include "common/enreg_tirage.h"
#include "common/fichier_categorie.h"
#include "common/fight_number.h"
#include "common/zone_repechage.h"
#include "fuzz/fight_order_lines.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/weight_table.h"
#include "imprevo/fight_orders/final_block.h"
#include "imprevo/fight_orders/fight_order_format.h"
#include "platform/dbf_table.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace {

namespace tf = common::tirage_format;
namespace of = imprevo::ordre_format;
namespace arbre = common::Arbre_Tableau;
namespace zr = common::Zone_Repechage;
namespace cat = common::Fichier_Categorie;
using common::Enreg_Tirage;

// The fights of phase one, in the order the list gives them.
const zr::Fight kPhaseOne[] = {
    zr::kRepechageFinals[0],
    zr::kRepechageFinals[1],
    {arbre::nodeRecord(0, 4, 1), arbre::nodeRecord(0, 4, 2), arbre::nodeRecord(0, 5, 1)},
    {arbre::nodeRecord(0, 4, 3), arbre::nodeRecord(0, 4, 4), arbre::nodeRecord(0, 5, 2)},
};
const char* const kNames[] = {"DUPONT Jean", "MARTIN Paul", "PETIT Luc",   "DURAND Eric",
                              "MÜLLER Jan",  "O'HARA Sean", "BERNARD Léo", "THOMAS Noé"};

QByteArray soundDraw()
{
    QList<Enreg_Tirage> records(tf::kTitle2Record + 1);
    records[tf::kTitle1Record - 1].Code = QStringLiteral("16");
    int name = 0;
    for (const zr::Fight& fight : kPhaseOne) {
        for (int record : {fight.first, fight.second}) {
            records[record - 1].Nom = QString::fromUtf8(kNames[name++]);
            records[record - 1].Code = QStringLiteral("IDF");
        }
    }
    QByteArray bytes;
    for (const Enreg_Tirage& record : records)
        bytes += record.encode();
    return bytes;
}

// A category file naming the fighters in weight 1 (one in other letters, one
// with trailing blanks), one of them again in weight 2, and a fighter of the
// draw nowhere.
QByteArray soundCategory()
{
    static const QByteArray bytes = [] {
        const QTemporaryDir aside;
        const platform::Status made = cat::Creer_fichier_DBF(aside.path(), QStringLiteral("MSEN"), QDate(2025, 1, 1));
        FUZZ_CHECK_MSG(made.ok(), made.error().message);
        const QString path = QDir(aside.path()).filePath(QStringLiteral("MSEN") + QLatin1String(cat::kExtension));
        auto table = platform::DbfTable::open(path, platform::DbfTable::OpenMode::ReadWrite);
        FUZZ_CHECK_MSG(table.ok(), table.error().message);
        const auto add = [&](const char* pds, const QString& nom) {
            QStringList row(cat::kNombreChamps);
            row[cat::PDS] = QLatin1String(pds);
            row[cat::NOM] = nom;
            row[cat::XTYPE] = QStringLiteral("Q");
            const auto added = table.value().append(row);
            FUZZ_CHECK_MSG(added.ok(), added.error().message);
        };
        add("2", QString::fromUtf8(kNames[0]));
        for (int i = 0; i < 7; ++i)
            add(" 1", i == 2 ? QString::fromUtf8(kNames[i]).toLower() : QString::fromUtf8(kNames[i]));
        add("1", QString::fromUtf8(kNames[1]) + QStringLiteral("  "));
        return fuzz_support::readFile(path);
    }();
    return bytes;
}

// Whether the table's header counts more records than its bytes hold, read
// from the bytes alone.
bool cutShort(const QByteArray& bytes)
{
    const auto at = [&bytes](int offset, int size) {
        quint32 value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = (value << 8) | quint8(bytes[offset + i]);
        return value;
    };
    if (bytes.size() < 12)
        return false;
    const quint32 count = at(4, 4);
    const quint32 headerLength = at(8, 2);
    const quint32 recordLength = at(10, 2);
    if (recordLength == 0 || quint32(bytes.size()) < headerLength)
        return false;
    return count > (quint32(bytes.size()) - headerLength) / recordLength;
}

std::optional<QList<QStringList>> rowsOf(const QString& path)
{
    auto table = platform::DbfTable::open(path, platform::DbfTable::OpenMode::ReadOnly);
    if (!table)
        return std::nullopt;
    for (const char* field : {"PDS", "NOM", "GROUPE"}) {
        if (table.value().fieldIndex(QLatin1String(field)) < 0)
            return std::nullopt;
    }
    QList<QStringList> rows;
    const platform::Status read = table.value().forEachRow([&rows](int, const QStringList& values) {
        rows << values;
        return true;
    });
    if (!read)
        return std::nullopt;
    return rows;
}

int fieldOf(const QString& path, const char* name)
{
    auto table = platform::DbfTable::open(path, platform::DbfTable::OpenMode::ReadOnly);
    FUZZ_CHECK(table.ok());
    return table.value().fieldIndex(QLatin1String(name));
}

QString trimmedRight(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

bool sameName(const QString& a, const QString& b)
{
    return trimmedRight(a).compare(trimmedRight(b), Qt::CaseInsensitive) == 0;
}

// Whether the report names the file, among its problems or among the draws
// cut short it left out.
bool names(const imprevo::FinalBlockReport& report, const QString& path)
{
    for (const QList<platform::Error>* told : {&report.problems, &report.damagedFiles}) {
        for (const platform::Error& problem : *told) {
            if (problem.message.contains(QDir::toNativeSeparators(path)))
                return true;
        }
    }
    return false;
}

Enreg_Tirage record(const QByteArray& draw, int n)
{
    const QByteArray bytes = draw.mid(qsizetype(n - 1) * tf::kRecordLength, tf::kRecordLength);
    return bytes.size() == tf::kRecordLength ? Enreg_Tirage::decode(bytes) : Enreg_Tirage();
}

// The category file after phase one: rows as before but for GROUPE, set to
// "S" in the first row of weight 1 of each fighter named.
void checkMarks(const QString& path, const QByteArray& before, const QStringList& fighters,
                const imprevo::FinalBlockReport& report)
{
    const QByteArray after = fuzz_support::readFile(path);
    FUZZ_CHECK(after.size() == before.size());
    const QString original = path + QStringLiteral(".before");
    {
        QFile file(original);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly) && file.write(before) == before.size());
    }
    const std::optional<QList<QStringList>> rows = rowsOf(original);
    if (!rows) {
        FUZZ_CHECK(after == before);
        FUZZ_CHECK(names(report, path) || names(report, QStringLiteral("MSEN")));
        return;
    }
    if (cutShort(before)) {
        FUZZ_CHECK(after == before);
        FUZZ_CHECK(names(report, path));
        FUZZ_CHECK_MSG(report.unmarked.isEmpty(), report.unmarked.join(u','));
        return;
    }
    const std::optional<QList<QStringList>> marked = rowsOf(path);
    FUZZ_CHECK(marked && marked->size() == rows->size());
    const int pds = fieldOf(original, "PDS");
    const int nom = fieldOf(original, "NOM");
    const int groupe = fieldOf(original, "GROUPE");
    const bool failed = names(report, path);
    QList<bool> wanted(rows->size(), false);
    for (const QString& fighter : fighters) {
        qsizetype first = -1;
        for (qsizetype r = 0; r < rows->size() && first < 0; ++r) {
            if ((*rows)[r][pds].trimmed() == QLatin1String("1") && sameName((*rows)[r][nom], fighter))
                first = r;
        }
        if (first < 0) {
            FUZZ_CHECK_MSG(report.unmarked.contains(trimmedRight(fighter).trimmed()), fighter);
            continue;
        }
        wanted[first] = true;
        FUZZ_CHECK_MSG(failed || (*marked)[first][groupe] == QLatin1String(cat::kSelectionne), fighter);
    }
    for (qsizetype r = 0; r < rows->size(); ++r) {
        QStringList expected = (*rows)[r];
        if ((*marked)[r][groupe] != expected[groupe]) {
            FUZZ_CHECK_MSG(wanted[r], QString::number(r));
            expected[groupe] = QLatin1String(cat::kSelectionne);
        }
        FUZZ_CHECK_MSG((*marked)[r] == expected, QString::number(r));
    }
}

// The list: a heading, then three lines a fight; phase one's fights are
// numbered from 1.
void checkList(const QByteArray& list, qsizetype fights, bool numbered)
{
    const QList<QByteArray> lines = fuzz_support::fightOrderLines(list);
    FUZZ_CHECK_MSG(lines.size() == 1 + 3 * fights, QString::number(lines.size()));
    for (qsizetype f = 0; f < fights; ++f) {
        const qsizetype at = 1 + 3 * f;
        if (numbered) {
            FUZZ_CHECK(fuzz_support::checkFight(lines, at) == f + 1);
        } else {
            FUZZ_CHECK(fuzz_support::isFighterLine(lines[at + 1], false));
            FUZZ_CHECK(fuzz_support::isFighterLine(lines[at + 2], true));
        }
    }
}

struct Run {
    QString folder;
    QString draw;
    QString category;
    std::optional<imprevo::FinalBlockReport> report;  // none: the draw was refused
    std::optional<platform::Error> refusal;
};

Run run(const QByteArray& draw, const QByteArray& category, int phase, bool renumber, bool blue)
{
    Run r;
    r.folder = fuzz_support::freshFolder();
    const QString system = fuzz_support::writeWeightTable(QDir(r.folder).filePath(QStringLiteral("system")));
    r.draw = fuzz_support::writeInput(r.folder, QStringLiteral("MS1.TIV"),
                                      reinterpret_cast<const std::uint8_t*>(draw.constData()), std::size_t(draw.size()));
    r.category = fuzz_support::writeInput(r.folder, QStringLiteral("MSEN.DBF"),
                                          reinterpret_cast<const std::uint8_t*>(category.constData()),
                                          std::size_t(category.size()));
    auto chosen = imprevo::Verif_Tirage(r.draw);
    if (!chosen) {
        r.refusal = chosen.error();
        return r;
    }
    imprevo::FinalBlockRequest request;
    request.drawPath = r.draw;
    request.gPhase = phase;
    request.gJour = QStringLiteral("S");
    request.textcbt = QStringLiteral("0");
    request.blue = blue;
    request.renumber = renumber;
    request.jours[0] = QStringLiteral("MS1");
    request.jours[1] = QStringLiteral("MS2");
    r.report = imprevo::Ordre_Bloc_Final(request, chosen.value(), imprevo::WorkingFolder(r.folder), system);
    return r;
}

// The fighters of the fights phase one lists, and how many fights it lists.
QStringList phaseOneFighters(const QByteArray& draw, qsizetype& fights)
{
    QStringList fighters;
    fights = 0;
    for (const zr::Fight& fight : kPhaseOne) {
        const Enreg_Tirage first = record(draw, fight.first);
        if (!first.isNamed())
            continue;
        if (!common::isFightNumber(first))
            fighters << first.Nom;
        const Enreg_Tirage second = record(draw, fight.second);
        if (!second.isNamed())
            continue;
        if (!common::isFightNumber(second))
            fighters << second.Nom;
        ++fights;
    }
    return fighters;
}

void checkCategory(const QByteArray& category, bool renumber, bool blue)
{
    const QByteArray draw = soundDraw();
    const Run r = run(draw, category, 1, renumber, blue);
    FUZZ_CHECK(r.report && !r.report->refusedFirstNumber && !r.report->damaged);
    qsizetype fights = 0;
    const QStringList fighters = phaseOneFighters(draw, fights);
    checkMarks(r.category, category, fighters, *r.report);
    checkList(fuzz_support::readFile(QDir(r.folder).filePath(QStringLiteral("MS1.txt"))), fights, true);
}

void checkDraw(const QByteArray& draw, int phase, bool renumber, bool blue)
{
    const QByteArray category = soundCategory();
    const Run r = run(draw, category, phase, renumber, blue);
    if (r.refusal) {
        FUZZ_CHECK_MSG(r.refusal->message.contains(QDir::toNativeSeparators(r.draw)), r.refusal->message);
        FUZZ_CHECK(fuzz_support::readFile(r.draw) == draw);
        return;
    }
    const imprevo::FinalBlockReport& report = *r.report;
    const QByteArray after = fuzz_support::readFile(r.draw);
    if (report.damaged) {
        FUZZ_CHECK(phase == 1 && renumber && after == draw);
        FUZZ_CHECK(fuzz_support::readFile(r.category) == category);
        return;
    }
    FUZZ_CHECK(after.size() == draw.size());
    QList<int> winners;
    if (phase == 1 && renumber) {
        for (const zr::Fight& fight : kPhaseOne)
            winners << fight.winner;
    }
    for (int n = 1; n <= draw.size() / tf::kRecordLength; ++n) {
        const Enreg_Tirage was = record(draw, n);
        const Enreg_Tirage now = record(after, n);
        if (now == was && after.mid(qsizetype(n - 1) * tf::kRecordLength, tf::kRecordLength)
                              == draw.mid(qsizetype(n - 1) * tf::kRecordLength, tf::kRecordLength))
            continue;
        if (n == tf::kTitle2Record) {
            Enreg_Tirage expected = was;
            expected.Code = now.Code;
            FUZZ_CHECK_MSG(now == expected && now.Code == QStringLiteral("-60"), now.Code);
            continue;
        }
        FUZZ_CHECK_MSG(winners.contains(n), QString::number(n));
        FUZZ_CHECK_MSG(common::isFightNumber(now), QString::number(n));
        FUZZ_CHECK_MSG(!common::holdsRecordedWinner(was), QString::number(n));
    }
    if (phase != 1) {
        FUZZ_CHECK(fuzz_support::readFile(r.category) == category);
        const QList<const char*> files = phase == 3 ? QList<const char*>{of::kBronzeFirstHalfFile, of::kBronzeSecondHalfFile}
                                                    : QList<const char*>{of::kFinalsFile};
        const QList<zr::Fight> fights =
            phase == 3 ? QList<zr::Fight>{zr::kBronzeFights[0], zr::kBronzeFights[1]}
                       : QList<zr::Fight>{{arbre::nodeRecord(0, 5, 1), arbre::nodeRecord(0, 5, 2), arbre::winnerRecord(0)}};
        for (qsizetype f = 0; f < files.size(); ++f) {
            const bool listed = record(draw, fights[f].first).isNamed() && record(draw, fights[f].second).isNamed();
            const QString path = QDir(r.folder).filePath(QString::fromLatin1(files[f]));
            checkList(fuzz_support::readFile(path), listed && !names(report, r.draw) && !report.missingCodes.contains(QStringLiteral("MS1")) ? 1 : 0, false);
        }
        return;
    }
    qsizetype fights = 0;
    const QStringList fighters = phaseOneFighters(draw, fights);
    checkMarks(r.category, category, fighters, report);
    checkList(fuzz_support::readFile(QDir(r.folder).filePath(QStringLiteral("MS1.txt"))), fights, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool renumber = (data[0] & 2) != 0;
    const bool blue = (data[0] & 4) != 0;
    constexpr int kPhases[] = {1, 3, 4, 1};
    const int phase = kPhases[(data[0] >> 3) & 3];
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if ((data[0] & 1) != 0)
        checkDraw(rest, phase, renumber, blue);
    else
        checkCategory(rest, renumber, blue);
    return 0;
}
