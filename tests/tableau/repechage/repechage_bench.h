#pragma once
// The repechage windows over a hand-written draw file of the men seniors'
// class 1, on a bare main window: what the window tests open and look at.
// Each test fixture sets the state and the fight windows it wants first.

#include "common/draw_file.h"
#include "platform/ui/scripted_dialogs.h"
#include "tableau/repechage/windows/repechage_windows.h"
#include "tests/tableau/repechage/repechage_draws.h"
#include "tests/tableau/tableau_fixture.h"

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace repechage_draws {

struct RepechageBench {
    // Writes `d` up to record `last` and opens the repechage windows on it.
    void openDraw(const HandDraw& d, int last)
    {
        d.writeTo(path, last);
        auto opened = common::DrawFile::open(path, common::DrawFile::Mode::ReadWriteExisting);
        ASSERT_TRUE(opened.ok());
        file = std::move(opened).value();
        windows = std::make_unique<tableau::RepechageWindows>(state, &mainWindow, [this] { return file.get(); },
                                                              fights);
    }

    tableau_test::TableauFolders folders;
    tableau::TableauState state;
    QString path = folders.competition() + QStringLiteral("/MS1.TIV");
    QWidget mainWindow;
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<common::DrawFile> file;
    tableau::RepechageFightWindows fights;
    std::unique_ptr<tableau::RepechageWindows> windows;
};

}  // namespace repechage_draws
