#pragma once
// The language a test starts a program in, as the program's language list
// places it, and the name it gives the test's case: printed by that name, so
// that the test's name is readable and the same on every run.

#include <gtest/gtest.h>

#include <ostream>

namespace test_language {

struct Language {
    const char* name;
    int index;  // position in the language list: 0 French, 1 English
};

inline void PrintTo(const Language& language, std::ostream* os)
{
    *os << language.name;
}

}  // namespace test_language
