#pragma once
// The files the entry tab works over besides the category: the licence base
// the settings name and the club table of the system folder. A load opens
// them (the main window's at start, before the tab is built, or the tab's
// own), so that what cannot be opened is told at the load whether or not
// the tab stands yet; the tab binds what was opened.
//
// Plain functions; one UI thread. The caller owns what they return.

#include "enrolda/frame/enrolda_state.h"
#include "enrolda/registration/licence_base.h"
#include "platform/dbf_table_model.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace enrolda {

struct EntryTabFiles {
    // Null when it could not be opened (the licence features are off).
    std::unique_ptr<LicenceBase> base;
    // Null when it could not be opened or lacks a field shown.
    std::unique_ptr<platform::DbfTableModel> clubs;
};

// The licence base folder the settings name.
QString licenceBaseFolder(const EnroldaState& state);

// The licence base the settings name, opened (the default base folder made
// on a fresh machine); null when it cannot be, the reason and that the
// licence features are off added to `failures`.
std::unique_ptr<LicenceBase> openLicenceBase(const EnroldaState& state, QStringList& failures);

// The club table of the system folder, its rows read, over the fields of
// the club list; null when it cannot be opened or lacks one of them, the
// reason added to `failures` (a table whose rows cannot be read is still
// returned, the reason added too).
std::unique_ptr<platform::DbfTableModel> openClubTable(const EnroldaState& state, QStringList& failures);

// Both, the licence base first.
EntryTabFiles openEntryTabFiles(const EnroldaState& state, QStringList& failures);

}  // namespace enrolda
