#pragma once
// ClubTableModel: the clubs of club.dbf as the parameters window's club grid
// shows and edits them, and as a script adds them. The entry grid's store
// shortcut adds the clubs it meets on its own (grid_shortcuts.h).
//
// Rows by name without regard to case, as read at the last refresh; a row
// added stays at the end until the next refresh. Columns: NOM, DEP, LIGUE,
// IR, NCLUB, NLIGUE. A club is stored only with its name; any club may be
// deleted (a competitor's row holds its own copy of the club's fields).
//
// Owns its table and rows (see ReferenceTableModel). One UI thread.

#include "common/club_table.h"
#include "enrolda/frame/reference_table_model.h"

namespace enrolda {

class ClubTableModel : public ReferenceTableModel {
    Q_OBJECT
public:
    enum Column { Nom, Dep, Ligue, Ir, Nclub, Nligue, ColumnCount };

    // The table of `systemFolder` (any letter case), its rows read and the
    // new line on. Errors name the file: missing, malformed, a field it
    // lacks, unreadable.
    static platform::Result<std::unique_ptr<ClubTableModel>> open(const QString& systemFolder, TextLookup texts);

    // Adds `club`. Returns its model row. Errors: ReferenceTableModel::addRow's.
    platform::Result<int> addClub(const common::ClubTable::Club& club);

protected:
    platform::Status checkStore(int row, const QStringList& values) const override;

private:
    friend class ReferenceTableModel;  // openModel
    ClubTableModel(platform::DbfTable table, QList<int> fields, TextLookup texts);
};

}  // namespace enrolda
