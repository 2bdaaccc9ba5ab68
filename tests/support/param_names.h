#pragma once
// Readable, stable names for parameterised tests: a case is named by what it
// prints (its PrintTo, most often its name field), never by its bytes, so
// that a test has one name in every build and in the French and English
// passes.

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace param_names {

// `printed` with letters and digits kept and every other run of characters
// made one underscore, as test names allow.
inline std::string identifier(const std::string& printed)
{
    std::string name;
    for (const char c : printed) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

// The case's number and what it prints: unique even where two cases print
// alike but for the case of a letter or a blank.
struct Printed {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return std::to_string(info.index) + "_" + identifier(::testing::PrintToString(info.param));
    }
};

}  // namespace param_names
