#pragma once
// What one fight-order run shares between its writers: the folder its draw
// files are found in, the weight labels already looked up, and what went
// wrong on the way, so that one message at the end can name it all.
//
// The working folder is read once a run to find the draws in any case; each
// draw file is opened and read once a run, however many phases and boxes
// name it; the fight numbers the writers give are written by commit(),
// one write per draw file. A missing or empty draw is skipped and its code
// remembered; the writers go on with the next box. A class with a pool
// database (MS3.mdb) is a pool class whether or not a draw file stands
// beside it: that file holds the pools' slots, whose pairings are no fights,
// so nothing of it is read, listed or numbered. A draw code whose weight
// names no weight class of catpoids.dbf gets an empty label.
//
// Holds references to the working folder, which must outlive it. One UI
// thread; one object per run.

#include "imprevo/fight_orders/fight_order_draw.h"
#include "imprevo/fight_orders/waiting_fights.h"
#include "imprevo/frame/weight_menu.h"
#include "imprevo/frame/working_folder.h"
#include "platform/result.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace imprevo {

class FightOrderContext {
public:
    // A draw cut short (FightOrderDraw::cut) is left out whole and
    // remembered as damaged, in every run: its fights past the cut would read
    // blank ("." against "."), and renumbering would lose the numbers written
    // there.
    FightOrderContext(const WorkingFolder& folder, QString systemFolder);

    const WorkingFolder& folder() const { return folder_; }

    // The weight label of a draw code (MS1), looked up once a run.
    QString label(const QString& code);

    // The draw file `fileName` of the working folder, found in any case.
    // Null when it is a pool class (`box`, the box as the operator typed it,
    // is then remembered as a pool class), missing or empty (remembered as
    // not found), cut short (the box remembered as damaged, the file with
    // what it lacks) or cannot be read (the error is remembered). A file is looked at once a run: every box naming it gets
    // the same verdict. The draw belongs to the context and lives as long as
    // it.
    FightOrderDraw* openDraw(const QString& box, const QString& fileName);

    // Writes the fight numbers given into every draw opened (see
    // FightOrderDraw::commit); failures are remembered.
    void commit();

    void noteProblem(const platform::Error& error);

    // Fight n of this run puts its winner into record `winner` of the draw
    // `code`; a fighter not known yet in that record is that fight's winner.
    void numbered(const QString& code, int winner, double n);
    // The number of the fight of this run whose winner goes into `record` of
    // the draw `code`; nothing when no fight listed so far feeds it.
    std::optional<double> fightInto(const QString& code, int record) const;

    // A box with fights its order could not list yet, and what they wait
    // for (WaitingFights).
    struct WaitingBox {
        QString box;  // as typed
        Waits waits = 0;
    };
    // Notes what a fight of `box` left out waits for; nothing for 0.
    void waiting(const QString& box, Waits waits);
    // The boxes noted, each once, in the order met.
    const QList<WaitingBox>& waitingBoxes() const { return waiting_; }

    // The boxes whose draws were not found, as typed, each once, in the
    // order met.
    const QStringList& missingCodes() const { return missing_; }
    // The boxes naming a class drawn into pools (a pool database of the
    // same code, with or without a draw file): their bouts are on the pool
    // sheet.
    const QStringList& poolCodes() const { return pools_; }
    // The boxes whose draws were left out as damaged, as typed, each once,
    // in the order met.
    const QStringList& damagedCodes() const { return damaged_; }
    // Why each of those draws was left out, each file once: its path, what it
    // holds and what its draw holds (FightOrderDraw::cutShort).
    const QList<platform::Error>& damagedFiles() const { return damagedFiles_; }
    // Every other failure, in the order met.
    const QList<platform::Error>& problems() const { return problems_; }

private:
    enum class Verdict { Read, Missing, Pools, Damaged, Failed };
    struct Opened {
        std::unique_ptr<FightOrderDraw> draw;  // null unless Read
        Verdict verdict = Verdict::Missing;
    };

    // Lists the box under its draw's verdict, once.
    void remember(const QString& box, Verdict verdict);
    // Whether a pool database stands beside (or in place of) the draw file
    // `fileName`.
    bool poolClass(const QString& fileName) const;

    const WorkingFolder& folder_;
    // The working folder's entries, read at the first draw looked up.
    std::optional<platform::FolderEntries> entries_;
    WeightLabels weights_;
    QHash<QString, QString> labels_;
    // By file name without regard to case.
    std::map<QString, Opened> draws_;
    // By draw code in upper case and winner record.
    std::map<std::pair<QString, int>, double> numbers_;
    QStringList missing_;
    QStringList pools_;
    QStringList damaged_;
    QList<WaitingBox> waiting_;
    QList<platform::Error> damagedFiles_;
    QList<platform::Error> problems_;
};

}  // namespace imprevo
