// The words the printout check takes for each language, from a small text
// table written by hand: a word of one language's rows is foreign to the
// other, unless the other language's rows hold it too or a row gives it
// alone, the same in both; bilingual rows of a layout tell nothing.

#include "tests/support/printout_language.h"
#include "tests/support/test_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace printout_language_rules {

using printout_language::Language;
using printout_language::LanguageWords;

TEST(PrintoutLanguageWords, EachWordIsForeignOnlyToTheOtherLanguage)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("langue.csv"));
    test_files::write(csv, "PROGRAMME,FORME,ID,FRA,GBR\r\n"
                           "TABLEAU,TAB1281,1,Poule n°,Pool no.\r\n"
                           "TABLEAU,TAB1281,2,Médailles de Bronze,Bronze medals\r\n"
                           "TABLEAU,TAB1281,3,Bronze,Bronze\r\n"
                           "TABLEAU,TAB1281,4,Date du tirage,Date of the draw\r\n"
                           "TABLEAU,TAB1281,5,Grand Prix,Grand Prix\r\n"
                           "TABLEAU,TAB1281,6,Prix du club,Club award\r\n"
                           "IMPREVO,impcadrepesee,1009,Nom,Nom\r\n"
                           "SAISIE,FORM10,40,Nom,Name\r\n");
    const LanguageWords words = LanguageWords::fromSources(csv);
    const struct {
        const char* word;
        bool foreignToFrench;
        bool foreignToEnglish;
    } cases[] = {
        {"poule", false, true},   {"pool", true, false},
        {"médailles", false, true}, {"medals", true, false},
        // Both languages' rows hold it, and a row gives it alone.
        {"bronze", false, false},
        {"date", false, false},
        // A phrase the same in both languages makes no word shared.
        {"prix", false, true},
        // The bilingual weigh-in heads leave "Nom" French.
        {"nom", false, true},     {"name", true, false},
        // Two letters at least make a word.
        {"n", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(words.isForeign(QString::fromUtf8(c.word), Language::French), c.foreignToFrench);
        EXPECT_EQ(words.isForeign(QString::fromUtf8(c.word), Language::English), c.foreignToEnglish);
    }
    EXPECT_EQ(LanguageWords::words(QStringLiteral("Nombre d'Equipes: 8")),
              (QStringList{QStringLiteral("nombre"), QStringLiteral("equipes")}));
}

}  // namespace printout_language_rules
