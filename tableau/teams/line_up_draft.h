#pragma once
// A team's line-up changed while its score sheet is open, worked on a copy of
// the club's fighter rows held in memory: the composition window stores
// into the copy, and nothing reaches the team database until the encounter
// is saved, so a sheet closed unsaved leaves the stored line-up as it was.
//
// changes() gives, row by row, what the copy holds that the team database
// does not (bout number, Sél., corrected name): what the save writes. A
// draft starts from the team database with the changes an earlier draft of
// the same sheet gave, so that the window shows the line-up on the sheet.
//
// Owns its copy; one UI thread.

#include "platform/database.h"
#include "platform/result.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

namespace tableau {

struct LineUpChange {
    qint64 id = 0;  // the fighter's row in Combattants1
    QString cat;    // the slot's Cat as the composition stores it
    bool selectionne = false;
    QString nom;

    friend bool operator==(const LineUpChange&, const LineUpChange&) = default;
};

class LineUpDraft {
public:
    // The rows of `club` (sex `sexe`) in `file`, then `pending` applied.
    // Precondition: 1 <= slot <= 9. Errors: the database's.
    static platform::Result<LineUpDraft> of(platform::Database& file, const QString& sexe, const QString& club,
                                            int slot, const QList<LineUpChange>& pending);

    LineUpDraft(LineUpDraft&&) = default;
    LineUpDraft& operator=(LineUpDraft&&) = default;

    // The copy, for the composition and for reading the line-up back.
    platform::Database& database() { return copy_; }

    // Every row whose bout number, Sél. or name differs from the team
    // database's, as the copy holds it.
    platform::Result<QList<LineUpChange>> changes();

private:
    LineUpDraft(platform::Database copy, int slot) : copy_(std::move(copy)), slot_(slot) {}

    platform::Result<QList<LineUpChange>> rows(platform::Database& db);

    platform::Database copy_;
    int slot_;
    QString sexe_;
    QString club_;
    QMap<qint64, LineUpChange> stored_;  // as the team database holds them
};

}  // namespace tableau
