#pragma once
// Enrolda started as its main() does, over the test's folders, the start
// let settle: its main window shown, and at a first start the language
// asked.

#include "enrolda/enrolda_program.h"
#include "tests/enrolda/enrolda_fixture.h"

#include <QApplication>

#include <memory>

namespace enrolda_test {

// `state` gets the folders' settings location; it must outlive the program.
inline std::unique_ptr<enrolda::EnroldaProgram> startLikeMain(enrolda::EnroldaState& state, const EnroldaFolders& folders)
{
    state.location = folders.location();
    auto program = std::make_unique<enrolda::EnroldaProgram>(state);
    program->start();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    return program;
}

}  // namespace enrolda_test
