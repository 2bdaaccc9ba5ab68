/*
 * Checks one date parser against a table. Each DateCase pairs a text with the QDate that
 * enrolda::birth_date::read must return, and a null QDate means the text is refused. The accepted
 * texts use three forms: day/month/year with slashes, the same with dots, and year-month-day with
 * dashes. Leading zeros may be dropped and blanks around the text are allowed. Each refused text
 * breaks one rule: an impossible day or month, a wrong or mixed separator, a two-digit year, a
 * sign, an inner blank, an extra field, or words.
 */
#include "enrolda/registration/birth_date.h"

#include <QString>

#include <gtest/gtest.h>

#include <ostream>

#include <cctype>
#include <string>

namespace {

struct DateCase {
    const char* text;
    QDate date;  // null: not a date
};

// Named by its case in the test's name and in a failure.
void PrintTo(const DateCase& c, std::ostream* os)
{
    *os << c.text;
}

class BirthDateRule : public ::testing::TestWithParam<DateCase> {};

// The forms the licence exports write, the same for the entry grid.
TEST_P(BirthDateRule, ReadsTheThreeFormsAndNothingElse)
{
    // The Latin-1 text goes in as it stands, so " 1996-11-30 " also tests the trimming.
    EXPECT_EQ(enrolda::birth_date::read(QString::fromLatin1(GetParam().text)), GetParam().date);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BirthDateRule,
    ::testing::Values(DateCase{"15/06/1994", QDate(1994, 6, 15)}, DateCase{"3/2/2001", QDate(2001, 2, 3)},
                      DateCase{"15.06.1994", QDate(1994, 6, 15)}, DateCase{"3.2.2001", QDate(2001, 2, 3)},
                      DateCase{"1994-06-15", QDate(1994, 6, 15)}, DateCase{"2001-2-3", QDate(2001, 2, 3)},
                      DateCase{" 1996-11-30 ", QDate(1996, 11, 30)}, DateCase{"", QDate()},
                      DateCase{"31/02/2001", QDate()}, DateCase{"1980-13-45", QDate()},
                      DateCase{"2001/02/03", QDate()}, DateCase{"15-06-1994", QDate()},
                      DateCase{"15/06/94", QDate()}, DateCase{"15.06/1994", QDate()},
                      DateCase{"+5/06/1994", QDate()}, DateCase{"15/ 6/1994", QDate()},
                      DateCase{"015/06/1994", QDate()}, DateCase{"15/06/1994/1", QDate()},
                      DateCase{"juin 1994", QDate()}),
    [](const ::testing::TestParamInfo<DateCase>& info) {
        // Every character that is not a letter or digit becomes '_', and the index keeps names
        // apart: "15/06/1994" gives "15_06_1994_0" and "15.06.1994" gives "15_06_1994_2", and the
        // empty text still gets a name, "_7".
        std::string name;
        for (const char c : std::string(info.param.text))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name + "_" + std::to_string(info.index);
    });

}  // namespace
