#pragma once
// The field list of the weight-category table catpoids.dbf, for the tests
// that write it byte by byte (test_dbf::table).

#include "tests/common/dbf_bytes.h"

namespace test_dbf {

inline const QList<Field> kCatpoidsFields = {
    {"SEXE", 'C', 1}, {"AGE", 'C', 1},        {"PDS", 'C', 2},
    {"POIDS", 'C', 4}, {"TEMPSMINUT", 'C', 2}, {"TEMPSSECON", 'C', 2},
};

}  // namespace test_dbf
