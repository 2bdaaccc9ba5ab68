#pragma once
// The start of a draw of the men seniors from Enrolda's entry window, as
// the operator makes it: the window on the competition folder, the men and
// the seniors chosen, no printer; the separation level of the draw to come
// chosen by club. Header-only test support; one UI thread.

#include "enrolda/draw/windows/separation_level_dialog.h"
#include "enrolda/side_tools/windows/folder_list.h"
#include "enrolda/windows/entry_window.h"
#include "platform/ui/scripted_dialogs.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace men_seniors_draw {

// Shows `window` on the men seniors of `competition`.
inline void open(enrolda::EntryWindow& window, const QString& competition)
{
    window.setPrinterCheck([] { return false; });
    ASSERT_TRUE(window.folderList()->setFolder(competition));
    window.findChild<QRadioButton*>(QStringLiteral("Option1_1"))->click();
    window.findChild<QRadioButton*>(QStringLiteral("Option2_0"))->click();
    window.show();
}

// The separation level window of the next draw: by club.
inline void chooseClubLevel(platform::ScriptedDialogs& dialogs)
{
    dialogs.driveWindow([](QDialog& shown) {
        auto& level = dynamic_cast<enrolda::SeparationLevelDialog&>(shown);
        level.Liste1()->setCurrentRow(3);
        level.Commande1()->click();
    });
}

}  // namespace men_seniors_draw
