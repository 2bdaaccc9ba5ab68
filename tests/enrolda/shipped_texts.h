#pragma once
// The shipped system folder (built from data/sources) put into a test's
// system folder, so that windows and messages show the texts an operator
// gets, in either language.

#include "tests/enrolda/enrolda_fixture.h"
#include "tests/support/shipped_system_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace enrolda_test {

inline void useShippedTexts(const EnroldaFolders& folders)
{
    shipped_system_folder::copyInto(folders.system());
}

}  // namespace enrolda_test
