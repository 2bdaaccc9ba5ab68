/*
 * Holds the sheet's view of the final block: six labels, the qualifiers' rows, a snapshot of each
 * pseudo-pool's rows, and the last stale-fight correction. open() reads the class, plans it,
 * writes the qualifiers' rows when allowed, then reads the winners and takes the snapshots.
 * remake() empties the stale fights on the operator's yes and opens again. Label5_Click creates a
 * bout's rows before a board opens, and recordBout writes its result. Both of these, like
 * checkBout, compare the bout's rows in the database with the snapshot, so a result changed on
 * another PC is not written over.
 */
#include "tableau/pools/pool_final_block.h"

#include "common/pool_rows.h"
#include "tableau/pools/final_block_correction.h"
#include "tableau/pools/final_block_plan.h"
#include "tableau/pools/pool_recording.h"

#include <QSqlQuery>

#include <algorithm>

namespace tableau {

namespace Base = common::Base_Categorie;

namespace {

// Any database error becomes the CannotOpenFinal notice, carrying the error's message.
PoolOutcome failed(const platform::Error& error)
{
    return PoolNotice{PoolText::CannotOpenFinal, error.message};
}

}  // namespace

// Places 0 and 1 give "F", and every higher place gives "B". Callers check isBlockPlace first.
QString PoolFinalBlock::letterOf(int place)
{
    return QString::fromLatin1(place <= 1 ? Base::kPouleFinale : Base::kPouleBronze);
}

PoolOutcome PoolFinalBlock::open(platform::Database& db, bool mayWrite, bool team)
{
    // Cleared first, so a refusal below leaves empty labels and no correction from an earlier
    // opening.
    labels_ = {};
    qualifiers_ = {};
    stale_.reset();
    platform::Result<Base::PoolClassRows> rows = Base::readPoolClass(db);
    if (!rows.ok())
        return failed(rows.error());
    const FinalBlockPlan plan = planFinalBlock(rows.value(), team);
    // Unfought bouts are checked first, then rank faults, then refused fights. Each stops open()
    // with nothing written.
    if (!plan.unfought.isEmpty())
        return PoolNotice{PoolText::FinalPoolsIncomplete, plan.unfought.join(QLatin1Char('\n'))};
    if (!plan.rankFaults.isEmpty())
        return PoolNotice{PoolText::FinalRanksNotOnce, plan.rankFaults.join(QLatin1Char('\n'))};
    // Set before returning, so staleFights() holds the question. The detail gives each refused
    // letter, its stored names, and in parentheses the names the ranking gives, e.g. "F : A - C (A
    // - B)".
    stale_ = correctionOf(plan, rows.value());
    if (stale_) {
        QStringList detail;
        for (const FinalBlockPlan::Bout& bout : plan.bouts) {
            if (bout.action == FinalBlockPlan::Action::Refuse)
                detail << QStringLiteral("%1 : %2 (%3)")
                              .arg(QLatin1String(bout.letter), bout.stored.join(QStringLiteral(" - ")),
                                   bout.qualified.join(QStringLiteral(" - ")));
        }
        return PoolNotice{PoolText::FinalBlockFought, detail.join(QLatin1Char('\n'))};
    }

    // Qualifier k goes to slot kFinalBlockSlots[k] (0, 1, 3, 4), which leaves slots 2 and 5 for
    // the winners.
    for (std::size_t k = 0; k < plan.qualifiers.size(); ++k) {
        if (!plan.qualifiers[k])
            continue;
        const int slot = kFinalBlockSlots[k];
        labels_[std::size_t(slot)] = plan.qualifiers[k]->nom;
        qualifiers_[std::size_t(slot)] = *plan.qualifiers[k];
    }
    // The qualifiers' rows in their pseudo-pools, those of a replaced
    // pseudo-pool after it was emptied, with its bout's rows.
    const FinalBlockWrite write = finalBlockWrite(plan, rows.value(), false);
    // Without mayWrite the labels are still filled, but no row is written.
    if (mayWrite && !write.empty()) {
        if (platform::Status s = db.transaction([&]() { return writeFinalBlock(db, write); }); !s)
            return failed(s.error());
    }

    // Winners are the Combat rows of "F" and "B" with Vict "1", ordered by letter and then rowid.
    // When one letter has several such rows, the last one read sets the label.
    platform::Result<QSqlQuery> winners = db.query(
        QStringLiteral("SELECT rtrim(Poule), Nom FROM Combat WHERE rtrim(Poule) IN ('F', 'B') AND rtrim(Vict) = '1' "
                       "ORDER BY rtrim(Poule), rowid"));
    if (!winners.ok())
        return failed(winners.error());
    while (winners.value().next()) {
        const bool bronze = winners.value().value(0).toString() == QLatin1String(Base::kPouleBronze);
        labels_[bronze ? 5 : 2] = winners.value().value(1).toString();
    }
    winners.value().finish();
    // The snapshots are taken after the write, so later checks start from the rows as they now
    // stand.
    for (const char* letter : {Base::kPouleFinale, Base::kPouleBronze}) {
        platform::Result<PoolSnapshot> read = readPoolSnapshot(db, QLatin1String(letter));
        if (!read.ok())
            return failed(read.error());
        readOf(QLatin1String(letter)) = read.value();
    }
    return std::nullopt;
}

PoolOutcome PoolFinalBlock::remake(platform::Database& db, bool team, const FinalBlockCorrection& asked)
{
    FinalBlockFollowUp up;
    platform::Status s = db.transaction([&]() -> platform::Status {
        // An empty `before` list and the confirmed question ask followFinalBlock to empty the
        // named fights and make the block again. It runs in one transaction.
        platform::Result<FinalBlockFollowUp> followed = followFinalBlock(db, FinalBlockFollow{team, asked}, {});
        if (!followed.ok())
            return followed.error();
        up = followed.value();
        return {};
    });
    if (!s)
        return failed(s.error());
    // Any result other than Remade means the block differs from the one the question read.
    if (up.what != FinalBlockFollowUp::What::Remade)
        return PoolNotice{PoolText::FinalBlockChangedSince, {}};
    // Opening with mayWrite true writes the qualifiers' rows from the new places and refills the
    // labels and snapshots.
    return open(db, true, team);
}

PoolSnapshot& PoolFinalBlock::readOf(const QString& letter)
{
    // Any letter other than "F" maps to the bronze snapshot.
    return letter == QLatin1String(Base::kPouleFinale) ? finalRead_ : bronzeRead_;
}

PoolOutcome PoolFinalBlock::checkBout(platform::Database& db, int a, int b)
{
    // Two places that do not form one bout of the block are not checked.
    if (!isBlockPlace(a) || !isBlockPlace(b) || letterOf(a) != letterOf(b))
        return std::nullopt;
    const QString letter = letterOf(a);
    platform::Result<PoolSnapshot> now = readPoolSnapshot(db, letter);
    if (!now.ok())
        return failed(now.error());
    if (PoolSnapshot::results(now.value().boutRows(a, b)) != PoolSnapshot::results(readOf(letter).boutRows(a, b)))
        return PoolNotice{PoolText::BoutChangedElsewhere, boutNames(a, b)};
    return std::nullopt;
}

QString PoolFinalBlock::boutNames(int a, int b) const
{
    return QStringLiteral("%1 - %2").arg(label(a).trimmed(), label(b).trimmed());
}

PoolOutcome PoolFinalBlock::Cree_Combat_Finale(platform::Database& db, const QString& letter, int a, int b)
{
    PoolSnapshot& read = readOf(letter);
    // createBoutRows is given the bout's rows as read; its changedElsewhere outcome refuses the
    // click. On success the snapshot takes the created rows, so later checks compare against them.
    platform::Result<BoutRowsOutcome> created =
        createBoutRows(db, letter, a, labels_[std::size_t(a)], b, labels_[std::size_t(b)], read.boutRows(a, b));
    if (!created.ok())
        return PoolNotice{PoolText::CannotSave, created.error().message};
    if (created.value().changedElsewhere)
        return PoolNotice{PoolText::BoutChangedElsewhere, boutNames(a, b)};
    read.replaceBout(a, b, created.value().rows);
    return std::nullopt;
}

PoolOutcome PoolFinalBlock::Label5_Click(platform::Database& db, int index, TableauState& state, Entry& entry)
{
    entry = Entry::None;
    if (!isBlockPlace(index))
        return std::nullopt;  // a winner label names no bout
    // A click on 0 or 1 picks the final and a click on 3 or 4 the bronze fight. For example, index
    // 4 gives a=3 and b=4.
    const int a = index <= 1 ? 0 : 3;
    const int b = a + 1;
    // The checks run in this order: empty slot, edit right, then creating the bout's rows. Nothing
    // is written unless both slots are filled and the right is held.
    if (label(a).trimmed().isEmpty() || label(b).trimmed().isEmpty())
        return PoolNotice{PoolText::FinalSlotEmpty, {}};
    if (!state.run.gModifAutorisee)
        return PoolNotice{PoolText::NoRight, {}};
    if (PoolOutcome created = Cree_Combat_Finale(db, letterOf(a), a, b))
        return created;

    platform::Result<QList<Base::PouleRow>> all = Base::readAllPoule(db);
    if (!all.ok())
        return failed(all.error());
    // Takes the stored name and IR code from the first Poule row whose trimmed name matches the
    // label. With no match, the label is kept and the code stays empty.
    auto fighter = [&](int slot, QString& nom, QString& code) {
        nom = label(slot);
        code.clear();
        for (const Base::PouleRow& row : all.value()) {
            if (row.nom.trimmed() == label(slot).trimmed()) {
                nom = row.nom;
                code = row.ir;
                return;
            }
        }
    };
    state.fight.gPlace1 = a;
    state.fight.gPlace2 = b;
    fighter(a, state.fight.gNom1, state.fight.gCode1);
    fighter(b, state.fight.gNom2, state.fight.gCode2);

    // Without the fight clock, the clicked fighter becomes gPlace1; a click on 4 gives gPlace1=4
    // and gPlace2=3. With the clock, the block's order stays.
    if (!state.settings.gChrono) {
        if (index == b) {
            state.fight.gPlace1 = b;
            state.fight.gPlace2 = a;
        }
        entry = Entry::ResultDialog;
        return std::nullopt;
    }
    if (state.teamEncounters()) {
        // The team names are the first 15 characters of the labels, trimmed.
        state.fight.gEquipe1 = label(a).left(15).trimmed();
        state.fight.gEquipe2 = label(b).left(15).trimmed();
        entry = Entry::EncounterSheet;
    } else {
        entry = Entry::Scoreboard;
    }
    return std::nullopt;
}

PoolOutcome PoolFinalBlock::recordBout(platform::Database& db, bool mayWrite, int winnerPlace, int loserPlace,
                                       const QString& winnerScore, const QString& loserScore)
{
    if (!mayWrite)
        return PoolNotice{PoolText::NoRight, {}};
    // Places that do not form one bout are named in a CannotSave notice.
    if (!isBlockPlace(winnerPlace) || !isBlockPlace(loserPlace) || letterOf(winnerPlace) != letterOf(loserPlace))
        return PoolNotice{PoolText::CannotSave, QStringLiteral("places %1 and %2").arg(winnerPlace).arg(loserPlace)};
    const QString letter = letterOf(winnerPlace);
    PoolSnapshot& read = readOf(letter);
    bool found = false;
    bool changed = false;
    platform::Status s = db.transaction([&]() -> platform::Status {
        platform::Result<PoolSnapshot> now = readPoolSnapshot(db, letter);
        if (!now.ok())
            return now.error();
        // The bout is read again inside the transaction. If its results differ from the snapshot,
        // changed is set and the transaction ends with nothing written.
        if (PoolSnapshot::results(now.value().boutRows(winnerPlace, loserPlace))
            != PoolSnapshot::results(read.boutRows(winnerPlace, loserPlace))) {
            changed = true;
            return {};
        }
        struct Side {
            int own;
            int opponent;
            QString score;
            QString vict;
        };
        // The winner's row gets Vict "1" and the loser's a blank; each row is found by letter, its
        // own place and its opponent's. A missing winner row stops the write with found false,
        // while a missing loser row is skipped.
        for (const Side& side : {Side{winnerPlace, loserPlace, winnerScore, QStringLiteral("1")},
                                 Side{loserPlace, winnerPlace, loserScore, QStringLiteral(" ")}}) {
            platform::Result<std::optional<Base::CombatRow>> row = Base::readCombat(db, letter, side.own, side.opponent);
            if (!row.ok())
                return row.error();
            if (!row.value()) {
                if (side.own == winnerPlace)
                    return {};  // no bout to decide: nothing written
                continue;
            }
            if (side.own == winnerPlace)
                found = true;
            if (platform::Status w = db.execChanging(QStringLiteral("UPDATE Combat SET score = ?, Vict = ? WHERE rowid = ?"),
                                             {storedPoolScore(side.score), side.vict, row.value()->rowid});
                !w)
                return w;
        }
        // The snapshot takes the rows as written, so a later record or check of this bout compares
        // against them.
        platform::Result<PoolSnapshot> written = readPoolSnapshot(db, letter);
        if (!written.ok())
            return written.error();
        read.replaceBout(winnerPlace, loserPlace, written.value().boutRows(winnerPlace, loserPlace));
        return {};
    });
    if (!s)
        return PoolNotice{PoolText::CannotSave, s.error().message};
    if (changed) {
        // The places are given in ascending order, so the names read in the block's order whatever
        // side won.
        return PoolNotice{PoolText::BoutChangedElsewhere,
                          boutNames(std::min(winnerPlace, loserPlace), std::max(winnerPlace, loserPlace))};
    }
    // The winner label changes only when the winner's row was written.
    if (found)
        labels_[letter == QLatin1String(Base::kPouleFinale) ? 2 : 5] = label(winnerPlace);
    return std::nullopt;
}

}  // namespace tableau
