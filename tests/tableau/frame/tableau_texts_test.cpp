// Charge_Langue: the language list, the clamped position, the text column.

#include "tableau/frame/tableau_settings.h"
#include "tableau/frame/tableau_texts.h"
#include "tests/tableau/tableau_fixture.h"

namespace {

using tableau::TableauTexts;
using tableau_test::TableauFolders;

// One Langue setting and what loading it must give: the position, the language's name and its text
// column.
struct LanguageCase {
    const char* langue;  // nullptr: no key
    int position;
    const char* nom;
    int colonne;
};

// The fixture's language database lists two languages, so any value other than 0 or 1 falls back
// to French; the column is the position plus 3.
TEST(TableauTexts, TheLanguageSettingChoosesTheColumn)
{
    const LanguageCase cases[] = {
        {nullptr, 0, "FRA", 3}, {"FR", 0, "FRA", 3}, {"0", 0, "FRA", 3},  {"1", 1, "GBR", 4},
        {" 1", 1, "GBR", 4},    {"-1", 0, "FRA", 3}, {"7", 0, "FRA", 3},  {"2", 0, "FRA", 3},
    };
    for (const LanguageCase& c : cases) {
        // Fresh folders for each case, so that an earlier case's ini never stays behind for the
        // no-key case.
        TableauFolders folders;
        if (c.langue)
            folders.writeIni(QByteArray("[PARAM]\r\nLangue=") + c.langue + "\r\n");
        tableau::TableauState state = folders.state();
        tableau::Charge_Parametres(state);
        ASSERT_TRUE(TableauTexts::Charge_Langue(state).ok());
        const char* name = c.langue ? c.langue : "(none)";
        EXPECT_EQ(state.settings.gLangue, c.position) << name;
        EXPECT_EQ(state.settings.gLangueListe, c.position) << name;
        EXPECT_EQ(state.langue.gNomLangue, c.nom) << name;
        EXPECT_EQ(state.langue.gColLangue, c.colonne) << name;
        EXPECT_EQ(state.langue.gListeLangues, (QStringList{"Français", "English"})) << name;
    }
}

// Rows written out of id order come back sorted by id, and only the first eleven are listed, so
// L11 is dropped. Position 10 is kept and its column is 13.
TEST(TableauTexts, TheLanguageRowsAreTakenInIdOrderElevenAtMost)
{
    TableauFolders folders;
    folders.removeLangue();
    QList<tableau_test::LangueRow> rows;
    static const char* const names[] = {"L0", "L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10", "L11"};
    for (int id : {3, 1, 2, 0, 11, 10, 9, 8, 7, 6, 5, 4})
        rows.append({"LANGUE", "LANGUE", id, names[id], names[id]});
    folders.writeLangue(rows);
    folders.writeIni("[PARAM]\r\nLangue=10\r\n");
    tableau::TableauState state = folders.state();
    tableau::Charge_Parametres(state);
    ASSERT_TRUE(TableauTexts::Charge_Langue(state).ok());
    EXPECT_EQ(state.langue.gListeLangues,
              (QStringList{"L0", "L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10"}));
    EXPECT_EQ(state.settings.gLangue, 10);
    EXPECT_EQ(state.langue.gColLangue, 13);
}

TEST(TableauTexts, WithoutTheDatabaseTheStateStaysAndCaptionsKeepTheirDesign)
{
    TableauFolders folders;
    folders.removeLangue();
    folders.writeIni("[PARAM]\r\nLangue=1\r\n");
    tableau::TableauState state = folders.state();
    tableau::Charge_Parametres(state);
    // Without BASEMUL.mdb the load fails and names the file, leaving column 0 and an empty
    // language list.
    const platform::Status loaded = TableauTexts::Charge_Langue(state);
    ASSERT_FALSE(loaded.ok());
    EXPECT_TRUE(loaded.error().message.contains("BASEMUL.mdb")) << loaded.error().message.toStdString();
    EXPECT_EQ(state.langue.gColLangue, 0);
    EXPECT_TRUE(state.langue.gListeLangues.isEmpty());
    TableauTexts texts(state);
    // A TableauTexts built on that state gives back the default text it is handed and reports the
    // load failure.
    EXPECT_EQ(texts.text(TableauTexts::kFormeFeuille, 2, "Masculin"), "Masculin");
    EXPECT_FALSE(texts.failure().ok());
}

TEST(TableauTexts, EnglishTextsFallBackToFrench)
{
    TableauFolders folders;
    folders.writeLangue({{"TABLEAU", "feuille", 900, "Seulement en français", nullptr}});
    folders.writeIni("[PARAM]\r\nLangue=1\r\n");
    tableau::TableauState state = folders.state();
    tableau::Charge_Parametres(state);
    ASSERT_TRUE(TableauTexts::Charge_Langue(state).ok());
    TableauTexts texts(state);
    // The section name matches in any letter case, and an entry with no English text gives the
    // French one; entry 2 of feuille comes from the fixture's own database.
    EXPECT_EQ(texts.text("FEUILLE", 900, "x"), "Seulement en français");
    EXPECT_EQ(texts.text("feuille", 2, "x"), "Male");
    EXPECT_TRUE(texts.failure().ok());
}

}  // namespace
