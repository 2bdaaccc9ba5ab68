/*
 * Holds the state one fight-order run shares between its writers. label() caches each weight
 * lookup in labels_. openDraw() opens each draw file once, keyed by its lower-cased name, and
 * files the box under that file's verdict. commit() writes the pending numbers of every draw that
 * was read, and numbered()/fightInto() keep fight numbers keyed by upper-cased code and winner
 * record. The folder's entries are read at the first openDraw(), and poolClass() depends on that.
 * noteProblem() drops errors whose message is already held.
 */
#include "imprevo/fight_orders/fight_order_context.h"

#include "common/base_categorie.h"
#include "imprevo/frame/weight_menu.h"

#include <QDir>
#include <QFileInfo>

namespace imprevo {

FightOrderContext::FightOrderContext(const WorkingFolder& folder, QString systemFolder)
    : folder_(folder), weights_(std::move(systemFolder))
{
}

QString FightOrderContext::label(const QString& code)
{
    // A cached answer is returned as it stands, even an empty one, so each code is looked up once
    // a run.
    if (auto known = labels_.constFind(code); known != labels_.constEnd())
        return *known;
    QString text;
    auto found = weights_.label(code);
    if (!found)
        noteProblem(found.error());
    else if (found.value())
        text = *found.value();
    // An empty text is cached too, so a failed or unknown code is neither looked up again nor has
    // its error noted twice.
    labels_.insert(code, text);
    return text;
}

FightOrderDraw* FightOrderContext::openDraw(const QString& box, const QString& fileName)
{
    // With the name lower-cased, "ms1.tiv" and "MS1.TIV" share one slot and so one verdict.
    const QString key = fileName.toLower();
    if (auto known = draws_.find(key); known != draws_.end()) {
        remember(box, known->second.verdict);
        return known->second.draw.get();
    }
    // The slot exists before the checks and every branch below sets its verdict, so a later call
    // for this file takes the early return and never reopens it.
    Opened& slot = draws_[key];
    // poolClass() dereferences entries_, so the entries must be read before it is called.
    if (!entries_)
        entries_.emplace(folder_.path());
    auto path = folder_.file(fileName, *entries_);
    // The pool check comes first, so a pool class is reported as Pools even when its draw file is
    // missing.
    if (poolClass(fileName)) {
        // The draw file beside a pool database holds the pools' slots, not
        // fights: a pairing of it would never be fought.
        slot.verdict = Verdict::Pools;
    } else if (!path || !QFileInfo::exists(path.value())) {
        slot.verdict = Verdict::Missing;
    } else if (auto draw = FightOrderDraw::open(path.value()); draw && draw.value().cut()) {
        slot.verdict = Verdict::Damaged;
        if (const std::optional<platform::Error> why = draw.value().cutShort())
            damagedFiles_.append(*why);
    } else if (draw) {
        slot.draw = std::make_unique<FightOrderDraw>(std::move(draw).value());
        slot.verdict = Verdict::Read;
    } else if (draw.error().kind == platform::ErrorKind::NotFound) {
        slot.verdict = Verdict::Missing;
    } else {
        noteProblem(draw.error());
        slot.verdict = Verdict::Failed;
    }
    remember(box, slot.verdict);
    return slot.draw.get();
}

bool FightOrderContext::poolClass(const QString& fileName) const
{
    const QString name = QFileInfo(fileName).completeBaseName() + QLatin1String(common::Base_Categorie::kExtension);
    // The pool database name is the draw name up to its last dot plus the database extension. It
    // is first looked up in the entries read once.
    if (entries_->find(name))
        return true;
    // Most classes have no pool database: reading the whole folder again for
    // each of them would cost a run more than its draws. A database made since
    // the folder was read, under the name as spelled, is still seen.
    return !name.contains(QLatin1Char('\\')) && QFileInfo::exists(QDir(folder_.path()).filePath(name));
}

void FightOrderContext::remember(const QString& box, Verdict verdict)
{
    // Read and Failed map to no list, because a read draw needs no listing and a failure already
    // sits in problems_.
    QStringList* list = verdict == Verdict::Missing   ? &missing_
                        : verdict == Verdict::Damaged ? &damaged_
                        : verdict == Verdict::Pools   ? &pools_
                                                      : nullptr;
    if (list && !list->contains(box))
        list->append(box);
}

void FightOrderContext::commit()
{
    for (auto& [key, opened] : draws_) {
        // Only draws with the Read verdict hold an object.
        if (!opened.draw)
            continue;
        if (auto written = opened.draw->commit(); !written)
            noteProblem(written.error());
    }
}

void FightOrderContext::numbered(const QString& code, int winner, double n)
{
    // A later call for the same code and record replaces the number.
    numbers_[{code.toUpper(), winner}] = n;
}

std::optional<double> FightOrderContext::fightInto(const QString& code, int record) const
{
    const auto found = numbers_.find({code.toUpper(), record});
    if (found == numbers_.end())
        return std::nullopt;
    return found->second;
}

void FightOrderContext::waiting(const QString& box, Waits waits)
{
    // Zero means the fight waits for nothing.
    if (waits == 0)
        return;
    for (WaitingBox& known : waiting_) {
        if (known.box == box) {
            // The flags of a box already noted are ORed in, so the box keeps its first place in
            // the list.
            known.waits |= waits;
            return;
        }
    }
    waiting_.append({box, waits});
}

void FightOrderContext::noteProblem(const platform::Error& error)
{
    for (const platform::Error& known : problems_) {
        // Errors are compared by message alone.
        if (known.message == error.message)
            return;
    }
    problems_.append(error);
}

}  // namespace imprevo
