/*
 * Backs the technique-entry window for the current fight. open() stops the bracket sheets from
 * refreshing, reads both competitors' names from the draw file and opens its own statistics
 * connection. refresh() then re-reads each competitor's rows, choose() pins one row, chooseClass()
 * loads one class's techniques, and assign() writes a technique to the current row. Per-competitor
 * state lives in two-element arrays indexed 0 and 1. close() restores the refresh flags.
 */
#include "tableau/statistics/technique_entry.h"

#include "common/enreg_tirage.h"

#include <algorithm>

namespace tableau {

TechniqueEntry::TechniqueEntry(TableauState& state) : state_(state) {}

void TechniqueEntry::open(const common::DrawFile* drawFile)
{
    // Sheet refresh stays off while the window is open; close() restores both flags from
    // gRafraichir.
    state_.bracket.gRafraichirFeuille = false;
    state_.bracket.gRafraichirRep = false;
    rows_ = {};
    current_ = {0, 0};
    chosen_ = {};
    gauche_ = {false, false};
    classes_.clear();
    techniques_.clear();
    frozen_ = false;
    db_.reset();

    auto db = StatisticsDatabase::openForTechniques(state_);
    // Without the file, names are still read, but rows and classes stay empty.
    if (!db)
        state_.settings.gStatTechnique = false;
    else
        db_.emplace(std::move(db).value());

    FightEntry& fight = state_.fight;
    const int width = common::tirage_format::kNom.width;
    const std::array<int, 2> records{fight.gRec1, fight.gRec2};
    for (int c = 0; c < 2; ++c) {
        QString name;
        // No draw file, a record below 1 or a failed read leaves the name empty. The name is
        // padded to the stored width because fightRows matches the full stored name.
        if (drawFile != nullptr && records[c] >= 1) {
            if (const auto read = drawFile->read(records[c]))
                name = read.value().record.Nom.leftJustified(width, QLatin1Char(' '), true);
        }
        names_[c] = name;
    }
    fight.gNom1 = names_[0];
    fight.gNom2 = names_[1];
    // read() uses gRecVainqueur as the fight's tour.
    fight.gRecVainqueur = fight.gRecCombat;
    if (!db_)
        return;
    for (int c = 0; c < 2; ++c) {
        if (auto r = read(c))
            rows_[c] = std::move(r).value();
    }
    if (auto cl = db_->classes())
        classes_ = std::move(cl).value();
}

void TechniqueEntry::close()
{
    state_.bracket.gRafraichirFeuille = state_.settings.gRafraichir;
    state_.bracket.gRafraichirRep = state_.settings.gRafraichir;
    db_.reset();
}

platform::Result<QList<TechniqueViewRow>> TechniqueEntry::read(int competitor)
{
    return db_->fightRows(state_.classe.gCodeCategorie.left(2), state_.classe.gPoidsCategorie, names_[competitor],
                          state_.fight.gRecVainqueur);
}

bool TechniqueEntry::refresh()
{
    // A frozen view reports success without re-reading; without a connection the result is false.
    if (frozen_ || !db_)
        return db_.has_value();
    for (int c = 0; c < 2; ++c) {
        auto r = read(c);
        // Stops at the first failure, so competitor 0 may already hold fresh rows.
        if (!r)
            return false;
        rows_[c] = std::move(r).value();
        // Defaults to the last row, for example index 2 of three rows, or -1 when there are none.
        current_[c] = int(rows_[c].size()) - 1;
        if (!chosen_[c])
            continue;
        const auto at = std::find_if(rows_[c].cbegin(), rows_[c].cend(),
                                     [id = *chosen_[c]](const TechniqueViewRow& row) { return row.id == id; });
        if (at != rows_[c].cend())
            current_[c] = int(at - rows_[c].cbegin());
        else
            chosen_[c].reset();
    }
    return true;
}

std::optional<int> TechniqueEntry::current(int competitor) const
{
    const int at = current_[competitor];
    if (at < 0 || at >= rows_[competitor].size())
        return std::nullopt;
    return at;
}

void TechniqueEntry::choose(int competitor, int position)
{
    if (position < 0 || position >= rows_[competitor].size())
        return;
    current_[competitor] = position;
    // Only one competitor holds a choice at a time.
    chosen_ = {};
    chosen_[competitor] = rows_[competitor][position].id;
}

std::optional<int> TechniqueEntry::chosen() const
{
    for (int c = 0; c < 2; ++c) {
        if (chosen_[c])
            return c;
    }
    return std::nullopt;
}

bool TechniqueEntry::selectionShown(int competitor) const
{
    const std::optional<int> c = chosen();
    // With nothing chosen, both sides show their selection.
    return !c || *c == competitor;
}

void TechniqueEntry::chooseClass(int position)
{
    techniques_.clear();
    if (!db_ || position < 0)
        return;
    // NCLASSE counts from 1: list position 2 reads class 3.
    if (auto t = db_->techniques(position + 1))
        techniques_ = std::move(t).value();
}

TechniqueEntry::Assignment TechniqueEntry::assign(int byKeys, const QString& technique, bool replace)
{
    const int competitor = target(byKeys);
    const std::optional<int> at = current(competitor);
    if (!db_ || !at)
        return Assignment::Nothing;
    const qint64 id = rows_[competitor][*at].id;
    // The row as it stands in the file now: the other PC may have changed it.
    const auto stored = db_->nmouvement(id);
    // Nothing is written when the reread fails or the row has been deleted.
    if (!stored || !stored.value())
        return Assignment::Nothing;
    // A row that already has a technique is left untouched unless the caller repeats the call with
    // `replace`.
    if (*stored.value() != 0 && !replace)
        return Assignment::AskReplace;
    const auto found = std::find_if(techniques_.cbegin(), techniques_.cend(),
                                    [&technique](const Technique& t) { return t.mouvement == technique; });
    // Matches the first technique of the loaded class with exactly that name.
    if (found == techniques_.cend())
        return Assignment::Nothing;
    if (!db_->setTechnique(id, found->numero, gauche_[competitor]))
        return Assignment::Nothing;
    // Updates the in-memory row so the view matches the file without waiting for a refresh.
    rows_[competitor][*at].nmouvement = found->numero;
    rows_[competitor][*at].gauche = gauche_[competitor];
    rows_[competitor][*at].mouvement = found->mouvement;
    return Assignment::Written;
}

}  // namespace tableau
