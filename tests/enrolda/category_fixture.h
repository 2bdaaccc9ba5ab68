#pragma once
// The category file bytes of the shared test support, under the names the
// Enrolda tests use.

#include "tests/common/category_bytes.h"

namespace enrolda_test {

using test_category::CategoryRow;
using test_category::categoryBytes;
using test_category::kCategoryFields;
using test_category::writeCategory;

}  // namespace enrolda_test
