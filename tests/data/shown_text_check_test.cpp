// The check every test runs under (tests/support/shown_text_check.h): what it
// lets through and what it finds, on texts as the programs compose them.
#include "tests/support/shown_text_check.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cctype>

namespace {

// The language of the window a text is shown in, given to foreignLines; the lines it reports are
// the ones in the other language.
constexpr int kFrench = 0;
constexpr int kEnglish = 1;

// One case: a text as a program composes it, the window's language, and the lines the check must
// report, joined by newlines.
struct ShownText {
    const char* name;
    int language;
    const char* text;
    const char* foreign;  // the lines found, one per line; "" when none
};

// Named by its case in the test's name and in a failure.
void PrintTo(const ShownText& c, std::ostream* os)
{
    *os << c.name;
}

// The check judges line by line. A French heading over an English line reports only the English
// line. File paths, file names and personal names pass in either language. One English phrase
// inside a French row reports the whole row.
const ShownText kShownTexts[] = {
    {"a row as it stands", kFrench, "Le fichier n'est pas effacé :", ""},
    {"a row filled with a path", kFrench, "/competition/CD.DBF : fichier en cours d'utilisation", ""},
    {"a heading over a filled row", kFrench,
     "Rien n'a été importé :\n/competition/MSOLD.DBF a 18 champs : un fichier de catégorie en a au moins 19 (de PDS à "
     "NPOIDS)",
     ""},
    {"names alone", kFrench, "MSEN.DBF\nDURAND Luc", ""},
    {"an English message in a French window", kFrench,
     "/competition/MSEN.DBF: the file changed on disk since it was opened (replaced by another); nothing was written",
     "/competition/MSEN.DBF: the file changed on disk since it was opened (replaced by another); nothing was written"},
    {"a French heading over an English line", kFrench,
     "Rien n'a été importé :\n/competition/MSOLD.DBF has 18 fields: a category file has at least 19 (PDS to NPOIDS)",
     "/competition/MSOLD.DBF has 18 fields: a category file has at least 19 (PDS to NPOIDS)"},
    {"a French row filled with English words", kFrench,
     "/competition/CD.DBF : fichier en cours d'utilisation (the file is locked by another program)",
     "/competition/CD.DBF : fichier en cours d'utilisation (the file is locked by another program)"},
    {"an English row filled", kEnglish, "/competition/MSOLD.DBF has 18 fields: a category file has at least 19 (PDS to NPOIDS)",
     ""},
    {"a French heading in an English window", kEnglish, "Nothing was imported:\nLe fichier n'est pas effacé :",
     "Le fichier n'est pas effacé :"},
};

class ShownTextCheck : public ::testing::TestWithParam<ShownText> {};

TEST_P(ShownTextCheck, FindsTheLinesOfTheOtherLanguage)
{
    const ShownText& c = GetParam();
    const QString foreign = QString::fromUtf8(c.foreign);
    // An empty expectation must become an empty list, because splitting "" gives a list holding
    // one empty string and the comparison would then fail.
    EXPECT_EQ(shown_text_check::foreignLines(QString::fromUtf8(c.text), c.language),
              foreign.isEmpty() ? QStringList() : foreign.split(QLatin1Char('\n')));
}

// Builds each test's name from its case's name: any character that is not a letter or digit
// becomes '_', so "a row as it stands" runs as a_row_as_it_stands. The cast keeps negative char
// values away from isalnum.
INSTANTIATE_TEST_SUITE_P(Texts, ShownTextCheck, ::testing::ValuesIn(kShownTexts),
                         [](const ::testing::TestParamInfo<ShownText>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

}  // namespace
