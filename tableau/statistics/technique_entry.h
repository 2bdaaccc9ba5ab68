#pragma once
// What the technique window does on the technique-entry PC of a mat: it
// shows the statistics rows of both competitors of one fight, re-read every
// second unless frozen, and attaches a technique of the chosen class and a
// side to a competitor's current row. It writes nothing else.
//
// The window observes this class and keeps no state of its own. Owns its
// connection to STAT.mdb while open. One UI thread.

#include "common/draw_file.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/statistics/statistics_database.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace tableau {

class TechniqueEntry {
public:
    explicit TechniqueEntry(TableauState& state);

    // The opening: stops the bracket's and repechage's re-reading, opens the
    // file (clearing gStatTechnique when it cannot, silently), takes both
    // names from records gRec1 and gRec2 of the draw file into gNom1 and
    // gNom2, sets gRecVainqueur to gRecCombat, reads both competitors' rows
    // (the current row the first) and the classes. What fails leaves the
    // rest empty, as the window then shows it.
    void open(const common::DrawFile* drawFile);
    // The closing: the re-reading follows the setting again.
    void close();

    bool isOpen() const { return db_.has_value(); }
    const QString& name(int competitor) const { return names_[competitor]; }

    // The refresh tick: unless frozen, both competitors' rows are read again.
    // The row the operator chose stays current wherever it now stands; each
    // competitor without a row chosen gets his newest row current. False
    // when the file failed.
    bool refresh();
    void setFrozen(bool frozen) { frozen_ = frozen; }
    bool frozen() const { return frozen_; }

    const QList<TechniqueViewRow>& rows(int competitor) const { return rows_[competitor]; }
    // The current row's position, none when the competitor has no rows.
    std::optional<int> current(int competitor) const;

    // The operator chose the row at `position` of a competitor's grid: the
    // selection of the window, one row of either grid, which the next
    // techniques go to until the operator chooses another (a chosen row
    // that disappears from the file ends it). Precondition: position is a
    // row of that competitor.
    void choose(int competitor, int position);
    // The competitor whose row the operator chose; none while he chose none.
    std::optional<int> chosen() const;
    // Whether the competitor's grid shows its current row selected: both
    // while the operator chose none, only the chosen one's afterwards.
    bool selectionShown(int competitor) const;

    const QStringList& classes() const { return classes_; }
    // The class at list position (from 0) is class number position + 1.
    void chooseClass(int position);
    const QList<Technique>& techniques() const { return techniques_; }

    // The side of each competitor's next technique: true for "G" (left).
    bool gauche(int competitor) const { return gauche_[competitor]; }
    void setGauche(int competitor, bool gauche) { gauche_[competitor] = gauche; }

    enum class Assignment {
        Written,
        AskReplace,  // the row holds a technique or a code: ask first
        Nothing,     // no row, no technique of that name, or a database error
    };
    // Affecte_Technique: the first technique of the chosen class named
    // `technique`, with its side, onto the row the operator chose; while he
    // chose none, onto the current row of `byKeys` (0 without Shift, 1 with
    // it). A row whose nmouvement is not 0 is written only with replace.
    Assignment assign(int byKeys, const QString& technique, bool replace = false);
    // The competitor that assign() writes for.
    int target(int byKeys) const { return chosen().value_or(byKeys); }

private:
    platform::Result<QList<TechniqueViewRow>> read(int competitor);

    TableauState& state_;
    std::optional<StatisticsDatabase> db_;
    std::array<QString, 2> names_;
    std::array<QList<TechniqueViewRow>, 2> rows_;
    std::array<int, 2> current_{0, 0};
    // The row the operator chose, by its rowid: one competitor's at most.
    std::array<std::optional<qint64>, 2> chosen_;
    std::array<bool, 2> gauche_{false, false};
    QStringList classes_;
    QList<Technique> techniques_;
    bool frozen_ = false;
};

}  // namespace tableau
