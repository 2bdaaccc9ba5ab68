/*
 * Tests the reading of languages and texts from the system folder's text database. Charge_Langue
 * lists the language names and turns a stored index into a list selection, a status and whether
 * the operator must choose. ImprevoTexts returns a form's text for one column, falling back to the
 * caption it is given when the database is missing.
 */
#include "imprevo/frame/imprevo_texts.h"

#include "tests/imprevo/imprevo_fixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using imprevo::ImprevoTexts;
using imprevo::LanguageLoad;
using imprevo_test::ImprevoFolders;

TEST(ImprevoLanguageLoad, TheStoredIndexSelectsALanguageOrFails)
{
    ImprevoFolders folders;
    const QStringList both = {QStringLiteral("Français"), QStringLiteral("English")};
    // The stored index is offset by 3 from the list row: 3 selects row 0 and 4 selects row 1.
    // Index 2 is accepted with no row selected, while 0, 1 and 5 fail and ask for a choice.
    const struct {
        const char* name;
        int gLangue;
        int selection;
        bool ok;
    } cases[] = {
        {"never stored", 0, -1, false},
        {"below the list", 1, -1, false},
        {"panel closed with none selected", 2, -1, true},
        {"French", 3, 0, true},
        {"English", 4, 1, true},
        {"beyond the list", 5, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LanguageLoad load = imprevo::Charge_Langue(folders.system(), c.gLangue);
        EXPECT_EQ(load.names, both);
        EXPECT_EQ(load.selection, c.selection);
        EXPECT_EQ(load.status.ok(), c.ok);
        EXPECT_EQ(load.choiceNeeded, !c.ok);
    }
}

TEST(ImprevoLanguageLoad, WithoutTheDatabaseNothingIsListed)
{
    ImprevoFolders folders;
    ASSERT_TRUE(QFile::remove(folders.basemul()));
    // With the database file deleted, the load fails without asking for a choice, since there is
    // nothing to choose from.
    const LanguageLoad load = imprevo::Charge_Langue(folders.system(), 3);
    EXPECT_FALSE(load.status.ok());
    EXPECT_FALSE(load.choiceNeeded);
    EXPECT_TRUE(load.names.isEmpty());
}

TEST(ImprevoLanguageLoad, TwelveLanguagesFailAfterListingEleven)
{
    ImprevoFolders folders;
    QList<test_langue::LangueRow> more;
    // Ten more rows make twelve languages. The list stops at kMaxLanguages, whose last name is
    // "L10", and the load fails without asking for a choice.
    static const char* const names[] = {"L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10", "L11"};
    for (int i = 0; i < 10; ++i)
        more.append({"LANGUE", "LANGUE", 2 + i, names[i], names[i]});
    folders.writeLangue(more);
    const LanguageLoad load = imprevo::Charge_Langue(folders.system(), 3);
    EXPECT_FALSE(load.status.ok());
    EXPECT_FALSE(load.choiceNeeded);
    ASSERT_EQ(load.names.size(), LanguageLoad::kMaxLanguages);
    EXPECT_EQ(load.names.last(), QStringLiteral("L10"));
}

TEST(ImprevoTexts, TheColumnChosesTheLanguageAndAnyOtherReadsFrench)
{
    ImprevoFolders folders;
    const struct {
        int colonne;
        const char* expected;
    } cases[] = {{0, "Fichier"}, {2, "Fichier"}, {3, "Fichier"}, {4, "File"}, {9, "Fichier"}};
    for (const auto& c : cases) {
        ImprevoTexts texts(folders.system(), c.colonne);
        EXPECT_EQ(texts.text(ImprevoTexts::kFormePrincipale, 100, QStringLiteral("design")),
                  QString::fromUtf8(c.expected))
            << c.colonne;
    }
}

TEST(ImprevoTexts, AMissingDatabaseKeepsTheDesignCaptionAndSaysWhy)
{
    ImprevoFolders folders;
    ASSERT_TRUE(QFile::remove(folders.basemul()));
    ImprevoTexts texts(folders.system(), 4);
    // With no database, text() returns the caption passed in and failure() reports that the texts
    // could not be read.
    EXPECT_EQ(texts.text(ImprevoTexts::kFormePrincipale, 100, QStringLiteral("Fichier")), QStringLiteral("Fichier"));
    EXPECT_FALSE(texts.failure().ok());
}

}  // namespace
