#pragma once
// Tableau as a mat table starts it on the settings the program ships
// (ShippedTableau) over a weight table of the men seniors' first four
// classes: the fixture of the tests that drive the result dialogs the way
// the day goes.

#include "tests/common/catpoids_fields.h"
#include "tests/support/dbf_rows.h"
#include "tests/support/test_files.h"
#include "tests/tableau/shipped_tableau.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <gtest/gtest.h>

namespace tableau_test {

class ShippedMatTest : public ::testing::Test, public ShippedTableau {
protected:
    // The men seniors' weight classes 1 to 4 (-60 to -81).
    static constexpr int kWeightClasses = 4;

    ShippedMatTest() { clock.setNow(QDateTime(QDate(2025, 3, 14), QTime(9, 0))); }

    // Writes the weight table; the caller writes its class's files, then
    // starts.
    void SetUp() override
    {
        test_files::write(folders.system() + QStringLiteral("catpoids.dbf"),
                          test_dbf::table(test_dbf::kCatpoidsFields, {{"M", "S", "1", "-60", "4", "00"},
                                                                      {"M", "S", "2", "-66", "4", "00"},
                                                                      {"M", "S", "3", "-73", "4", "00"},
                                                                      {"M", "S", "4", "-81", "4", "00"}}));
    }

    void TearDown() override { program.reset(); }

    // The program's first start, `language` chosen (0 French, 1 English).
    void start(int language = 0) { ShippedTableau::start(language); }
};

}  // namespace tableau_test
