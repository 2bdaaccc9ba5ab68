// A bracket fight from any draw file, as the scoreboard prepares and records
// it once the bracket window opened the class (its byes advanced). The first byte chooses the clicked label (0 to 14 but the final's 7),
// the winner's side and whether statistics are kept, the second the sheet,
// the window's offset, the last-rounds view, the scores and whether the
// board records again for the other side; the rest is the draw file MS1.TIV.
//
// The fight shows both competitors' names, codes and the grade as their
// records hold them, at their widths; one with a side nobody stands on
// opens no board and is not recorded. The recording changes the loser's
// record only in its place, and the node of the fight only where the winner's
// copy, the scores, the link to the beaten competitor and the winner's place
// go; every other record of the file stays as it was, unless the result
// gives the fight another winner than its node held: the later records
// that followed from it and hold a competitor are then emptied and the
// byes advanced again. A recording that
// gives the fight another winner than its node holds while a later fight
// that followed from it has a result asks first and writes nothing, its
// statistics rows included (the board's No). Recorded again for the other
// side, the recording is weighed against the records as they were before
// the board's first one: it asks the question a single recording for that
// side asks, writing nothing more, or the file holds the records that
// single recording makes. With statistics kept, the board holds one row,
// the winner's (name, code and score as the board shows them, the fight's
// node); recorded again, the new winner's replaces it. The board records over the fight's
// records as it read them when it opened.

#include "common/arbre_tableau.h"
#include "common/code_place.h"
#include "common/draw_file.h"
#include "common/enreg_tirage.h"
#include "common/score_combat.h"
#include "fuzz/fuzz_support.h"
#include "tableau/bracket/avance_exempts.h"
#include "tableau/bracket/class_fights.h"
#include "tableau/bracket/later_fights.h"
#include "tableau/bracket/winner_copy.h"
#include "tableau/frame/fight_sides.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/scoreboard/fight_preparation.h"
#include "tableau/scoreboard/result_recording.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <map>
#include <optional>

namespace {

namespace tf = common::tirage_format;
using common::Enreg_Tirage;

const QString kDrawName = QStringLiteral("MS1.TIV");
const QDate kToday(2025, 9, 14);

struct Scores {
    const char* coloured;
    const char* white;
};
const Scores kScores[] = {{"1000 ", "0000 "}, {"0120H", "0010 "}, {"0000 ", "0000H"}, {"0011 ", "0101 "}};

struct Choice {
    tableau::BracketView view;
    int winnerSide = 0;
    bool statistics = false;
    Scores scores;
    bool again = false;
};

// The statistics database as the board sees it.
// The board records bracket fights here: a pool bout never reaches it.
class NoPools : public tableau::PoolBoutSave {
public:
    platform::Result<QStringList> savePoolBout(const QString&, const QString&, bool) override
    {
        FUZZ_CHECK_MSG(false, QStringLiteral("a bracket fight was saved as a pool bout"));
        return QStringList{};
    }
};

class Statistics : public tableau::StatisticsWriter {
public:
    platform::Result<qint64> appendRow(const tableau::StatisticsRow& row) override
    {
        rows[++last] = row;
        return last;
    }
    platform::Status removeRow(qint64 id) override
    {
        FUZZ_CHECK(rows.erase(id) == 1);
        return {};
    }

    std::map<qint64, tableau::StatisticsRow> rows;
    qint64 last = 0;
};

Choice choose(std::uint8_t first, std::uint8_t second)
{
    Choice c;
    const int label = first % 14;
    c.view.gIndexEtiquette = label < 7 ? label : label + 1;
    c.winnerSide = (first >> 4) & 1;
    c.statistics = (first & 0x40) != 0;
    c.view.gBaseFeuille = (second & 1) != 0 ? common::Arbre_Tableau::kSecondSheetBase : 0;
    c.view.gVueDerniersTours = (second & 2) != 0 ? 32 : 0;
    c.view.gDecalageVertical = c.view.gVueDerniersTours != 0 ? 0 : 16 * ((second >> 2) & 7);
    c.scores = kScores[(second >> 5) & 3];
    c.again = (second & 0x80) != 0;
    return c;
}

Enreg_Tirage recordOf(const QByteArray& draw, int n)
{
    const QByteArray bytes = draw.mid(qsizetype(n - 1) * tf::kRecordLength, tf::kRecordLength);
    return bytes.size() == tf::kRecordLength ? Enreg_Tirage::decode(bytes) : Enreg_Tirage();
}

QByteArray recordBytes(const QByteArray& draw, int n)
{
    return draw.mid(qsizetype(n - 1) * tf::kRecordLength, tf::kRecordLength);
}

// The draw file as the bracket window opens its class, before any board:
// the byes advanced. Nothing when the file takes no write there.
std::optional<QByteArray> openClass(const QString& path, const Choice& choice)
{
    auto file = common::DrawFile::open(path, common::DrawFile::Mode::ReadWriteExisting);
    FUZZ_CHECK_MSG(file.ok(), file.error().message);
    const int count = choice.view.gBaseFeuille != 0 ? 128 : 64;
    if (!tableau::Avance_Exempts(*file.value(), count).ok())
        return std::nullopt;
    file.value().reset();
    return fuzz_support::readFile(path);
}

struct Board {
    tableau::TableauState state;
    std::unique_ptr<common::DrawFile> file;
    std::unique_ptr<tableau::ResultRecording> recording;
    tableau::PreparedFight fight;
    Statistics statistics;
    NoPools pools;
};

// Opens the draw and prepares the fight as the scoreboard does; checks what
// the board shows.
std::unique_ptr<Board> prepare(const QString& path, const QByteArray& draw, const Choice& choice)
{
    auto board = std::make_unique<Board>();
    auto file = common::DrawFile::open(path, common::DrawFile::Mode::ReadWriteExisting);
    FUZZ_CHECK_MSG(file.ok(), file.error().message);
    board->file = std::move(file.value());
    board->state.bracket = choice.view;
    board->state.classe.gSystemeTableau = true;
    board->state.classe.gCodeCategorie = QStringLiteral("MS1");
    board->state.classe.gNbCombattants = choice.view.gBaseFeuille != 0 ? 128 : 64;
    board->state.run.gModifAutorisee = true;
    board->state.settings.gStatistique = choice.statistics;
    const auto prepared = tableau::prepareFight(*board->file, board->state.bracket);
    FUZZ_CHECK_MSG(prepared.ok(), prepared.error().message);
    board->fight = prepared.value();
    const tableau::FightPosition& p = board->fight.position;
    FUZZ_CHECK(p.recEtiquette >= 1 && p.recAdversaire >= 1 && p.recCombat >= 1);
    const Enreg_Tirage first = recordOf(draw, p.recEtiquette);
    const Enreg_Tirage second = recordOf(draw, p.recAdversaire);
    FUZZ_CHECK(board->fight.nom1 == first.Nom.leftJustified(tf::kNom.width, u' ', true));
    FUZZ_CHECK(board->fight.nom2 == second.Nom.leftJustified(tf::kNom.width, u' ', true));
    FUZZ_CHECK(board->fight.code1 == first.Code.leftJustified(tf::kCode.width, u' ', true));
    FUZZ_CHECK(board->fight.code2 == second.Code.leftJustified(tf::kCode.width, u' ', true));
    FUZZ_CHECK(board->fight.grade == first.Grade.leftJustified(tf::kGrade.width, u' ', true));
    FUZZ_CHECK(board->fight.nom1.size() == tf::kNom.width && board->fight.code2.size() == tf::kCode.width);
    tableau::applyPreparedFight(board->fight, board->state);
    board->recording = std::make_unique<tableau::ResultRecording>(board->state, board->statistics, board->pools);
    const platform::Status opened = board->recording->readFightAsOpened(*board->file);
    FUZZ_CHECK_MSG(opened.ok(), opened.error().message);
    return board;
}

tableau::BoardResult result(const Board& board, const Choice& choice, int side)
{
    tableau::BoardResult r;
    r.coteVainqueur = side;
    r.colouredScore = QString::fromLatin1(choice.scores.coloured);
    r.whiteScore = QString::fromLatin1(choice.scores.white);
    r.nom1 = board.fight.nom1;
    r.code1 = board.fight.code1;
    r.nom2 = board.fight.nom2;
    r.code2 = board.fight.code2;
    r.elapsedSeconds = 90;
    return r;
}

// What one recording for `side` makes of the input: the loser's record
// with the place of the round he lost, the node with the winner's copy,
// both scores, the link to the loser and the winner's place; and when it
// gives the fight another winner than its node held while later records
// that followed from it hold a competitor, those emptied and the byes
// advanced again. Written on a copy beside the recordings' folders.
QByteArray expectedAfter(const QByteArray& before, const Board& board, const Choice& choice, int side)
{
    const tableau::FightPosition& p = board.fight.position;
    const int winnerRec = side == 1 ? p.recAdversaire : p.recEtiquette;
    const int loserRec = side == 1 ? p.recEtiquette : p.recAdversaire;
    const common::FightRound round{p.tour, 0};
    const QString winnerScore = QString::fromLatin1(side == 1 ? choice.scores.white : choice.scores.coloured);
    const QString loserScore = QString::fromLatin1(side == 1 ? choice.scores.coloured : choice.scores.white);

    Enreg_Tirage loser = recordOf(before, loserRec);
    if (const auto place = common::Code_Place::forLoser(round))
        loser.Liens[7] = place->stored();
    Enreg_Tirage node = recordOf(before, p.recCombat);
    tableau::copyWinner(node, recordOf(before, winnerRec));
    node.Score1 = winnerScore;
    node.Score2 = loserScore;
    if (p.tour >= 1 && p.tour < tf::kLienCount && !common::Score_Combat::fromField(loserScore).withholdsLink())
        node.Liens[std::size_t(p.tour - 1)] = qint16(loserRec);
    if (const auto place = common::Code_Place::forWinnerNode(round))
        node.Liens[7] = place->stored();

    const QString folder = QDir(QFileInfo(board.file->path()).absolutePath()).filePath(QStringLiteral("../expected"));
    QDir().mkpath(folder);
    const QString path = fuzz_support::writeInput(folder, kDrawName,
                                                  reinterpret_cast<const std::uint8_t*>(before.constData()),
                                                  std::size_t(before.size()));
    auto file = common::DrawFile::open(path, common::DrawFile::Mode::ReadWriteExisting);
    FUZZ_CHECK_MSG(file.ok(), file.error().message);
    auto later = tableau::readLaterFights(*file.value(), tableau::classFights(tableau::classSystemOf(board.state)),
                                          p.recCombat);
    FUZZ_CHECK_MSG(later.ok(), later.error().message);
    FUZZ_CHECK(file.value()->write(loserRec, loser).ok());
    FUZZ_CHECK(file.value()->write(p.recCombat, node).ok());
    if (tableau::redecides(later.value().stored, recordOf(before, winnerRec)) && !later.value().toEmpty.empty()) {
        for (const int n : later.value().toEmpty)
            FUZZ_CHECK(file.value()->write(n, Enreg_Tirage{}).ok());
        FUZZ_CHECK(tableau::Avance_Exempts(*file.value(), board.state.classe.gNbCombattants).ok());
    }
    file.value().reset();
    return fuzz_support::readFile(path);
}

// What one recording for `side` writes, record by record.
void checkRecorded(const QByteArray& before, const QByteArray& after, const Board& board, const Choice& choice,
                   int side)
{
    FUZZ_CHECK(after.size() >= before.size());
    const QByteArray expected = expectedAfter(before, board, choice, side);
    const int records = int((std::max(after.size(), expected.size()) + tf::kRecordLength - 1) / tf::kRecordLength);
    for (int n = 1; n <= records; ++n) {
        if (recordBytes(expected, n).size() == tf::kRecordLength && recordBytes(after, n).size() == tf::kRecordLength)
            FUZZ_CHECK_MSG(recordBytes(after, n) == recordBytes(expected, n), QString::number(n));
        else
            FUZZ_CHECK_MSG(recordOf(after, n) == recordOf(expected, n), QString::number(n));
    }
}

// A recording that asked the later-fights question: nothing written, no
// statistics row.
void checkAsked(const tableau::ResultRecording::Outcome& outcome, const QByteArray& after, const QByteArray& before,
                const Board& board)
{
    FUZZ_CHECK(!outcome.ok && outcome.errors.isEmpty());
    FUZZ_CHECK(after == before);
    FUZZ_CHECK(board.statistics.rows.empty());
}

// The board's one row after a recording for `side`: the winner's, filed
// under this fight; nothing under a fight still to come.
void checkStatistics(const Board& board, const Choice& choice, int side)
{
    if (!choice.statistics) {
        FUZZ_CHECK(board.statistics.rows.empty());
        return;
    }
    FUZZ_CHECK(board.statistics.rows.size() == 1);
    const tableau::StatisticsRow& winner = board.statistics.rows.begin()->second;
    FUZZ_CHECK(winner.vainqueur);
    FUZZ_CHECK(winner.nom == (side == 1 ? board.fight.nom2 : board.fight.nom1));
    FUZZ_CHECK(winner.deleguation == (side == 1 ? board.fight.code2 : board.fight.code1));
    FUZZ_CHECK(winner.res == QString::fromLatin1(side == 1 ? choice.scores.white : choice.scores.coloured));
    FUZZ_CHECK(winner.blanc == (side == 1) && winner.tour == board.fight.position.recCombat);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const Choice choice = choose(data[0], data[1]);
    const QString root = fuzz_support::freshFolder();
    const QString folder = QDir(root).filePath(QStringLiteral("a"));
    QDir().mkpath(folder);
    const QString path = fuzz_support::writeInput(folder, kDrawName, data + 2, size - 2);
    const std::optional<QByteArray> opened = openClass(path, choice);
    if (!opened)
        return 0;
    const QByteArray& draw = *opened;

    auto board = prepare(path, draw, choice);
    // A fight with a side nobody stands on opens no board.
    if (!tableau::bothSidesNamed(board->fight.nom1, board->fight.nom2))
        return 0;
    const auto recorded = board->recording->record(result(*board, choice, choice.winnerSide), board->file.get(), kToday);
    if (!recorded.question.isEmpty()) {
        checkAsked(recorded, fuzz_support::readFile(path), draw, *board);
        return 0;
    }
    FUZZ_CHECK_MSG(recorded.ok && recorded.errors.isEmpty(), recorded.errors.join(u'\n'));
    checkStatistics(*board, choice, choice.winnerSide);
    if (!choice.again) {
        checkRecorded(draw, fuzz_support::readFile(path), *board, choice, choice.winnerSide);
        return 0;
    }
    const QByteArray afterFirst = fuzz_support::readFile(path);
    const int other = 1 - choice.winnerSide;
    const auto again = board->recording->record(result(*board, choice, other), board->file.get(), kToday);

    const QString once = QDir(root).filePath(QStringLiteral("b"));
    QDir().mkpath(once);
    const QString oncePath = fuzz_support::writeInput(once, kDrawName, data + 2, size - 2);
    FUZZ_CHECK(openClass(oncePath, choice) == draw);
    auto board2 = prepare(oncePath, draw, choice);
    const auto recordedOnce = board2->recording->record(result(*board2, choice, other), board2->file.get(), kToday);
    FUZZ_CHECK_MSG(again.question == recordedOnce.question, again.question + u'\n' + recordedOnce.question);
    if (!again.question.isEmpty()) {
        FUZZ_CHECK(!again.ok && again.errors.isEmpty() && fuzz_support::readFile(path) == afterFirst);
        checkAsked(recordedOnce, fuzz_support::readFile(oncePath), draw, *board2);
        return 0;
    }
    FUZZ_CHECK_MSG(again.ok && again.errors.isEmpty(), again.errors.join(u'\n'));
    checkStatistics(*board, choice, other);
    board.reset();
    FUZZ_CHECK_MSG(recordedOnce.ok && recordedOnce.errors.isEmpty(), recordedOnce.errors.join(u'\n'));
    checkRecorded(draw, fuzz_support::readFile(oncePath), *board2, choice, other);
    board2.reset();
    // The same records as the readers read them: a record put back as it
    // was read may have its NUL bytes written as the blanks they read as, or
    // stand blank where the file ended before it.
    const QByteArray twice = fuzz_support::readFile(path);
    const QByteArray single = fuzz_support::readFile(oncePath);
    for (int n = 1; n <= int(std::max(twice.size(), single.size()) / tf::kRecordLength); ++n)
        FUZZ_CHECK_MSG(recordOf(twice, n) == recordOf(single, n), QString::number(n));
    return 0;
}
