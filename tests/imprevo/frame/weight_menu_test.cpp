/*
 * Tests Charge_Categories and libellePoids against the fixture's catpoids.dbf. They check that the
 * sex and age letters and the class number come from a path or a draw code, and that WeightMenu
 * items get the table's labels with unused ones hidden. They also check that gCategorie is set
 * only when a class is named, and that a missing table fails. The captions and labels helpers turn
 * a menu and an expectation into comparable lists.
 */
#include "imprevo/frame/weight_menu.h"

#include "tests/imprevo/imprevo_fixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using imprevo::WeightMenu;
using imprevo_test::ImprevoFolders;

// Hidden items read "(hidden)", so visibility and caption are compared in one list.
QStringList captions(const WeightMenu& menu)
{
    QStringList shown;
    for (const WeightMenu::Item& item : menu.items)
        shown.append(item.visible ? item.caption : QStringLiteral("(hidden)"));
    return shown;
}

// For example, labels(7, 60) gives "-60" to "-66" followed by hidden entries, up to `items` in
// all.
QStringList labels(int n, int first, int items = WeightMenu::kItems)
{
    QStringList expected;
    for (int i = 0; i < items; ++i)
        expected.append(i < n ? QStringLiteral("-%1").arg(first + i) : QStringLiteral("(hidden)"));
    return expected;
}

TEST(ChargeCategories, FillsTheMenuAndTheLabelOfThePositionTheTextNames)
{
    ImprevoFolders folders;
    const struct {
        const char* name;
        const char* text;
        bool ok;
        QStringList shown;
        const char* gCategorie;
    } cases[] = {
        {"category file path", "/compet/MSEN.DBF", true, labels(7, 60), "before"},
        {"Windows path", "C:\\COMPET\\FSEN.DBF", true, labels(7, 48), "before"},
        {"draw code with suffix", "MS1x.txt", true, labels(7, 60), "-60"},
        {"draw code alone", "MS1", true, labels(7, 60), "-60"},
        {"last class", "MS7", true, labels(7, 60), "-66"},
        {"position above the classes", "MS8", true, labels(7, 60), "before"},
        {"nine classes", "MJ9", true, labels(9, 51), "-59"},
        {"ten classes", "MC3", true, labels(10, 51), "-53"},
        {"eleven classes, all shown", "MM2", true, labels(11, 51, 11), "-52"},
        {"tenth class of twelve", "MV10", true, labels(12, 70, 12), "-79"},
        {"twelfth class with suffix", "MV12x.txt", true, labels(12, 70, 12), "-81"},
        {"first class of twelve", "MV1", true, labels(12, 70, 12), "-70"},
        {"position above twelve", "MV13", true, labels(12, 70, 12), "before"},
        {"lower-case path", "/compet/msen.dbf", true, labels(7, 60), "before"},
        {"six letters before the extension", "/compet/MSENIOR.DBF", false, labels(0, 0), "before"},
        {"no class for the letters", "MX1", false, labels(0, 0), "before"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WeightMenu menu;
        QString gCategorie = QStringLiteral("before");
        const platform::Status loaded =
            imprevo::Charge_Categories(QString::fromLatin1(c.text), folders.system(), menu, gCategorie);
        // On failure, the error message is printed next to the mismatch.
        EXPECT_EQ(loaded.ok(), c.ok) << (loaded.ok() ? std::string() : loaded.error().message.toStdString());
        EXPECT_EQ(captions(menu), c.shown);
        EXPECT_EQ(gCategorie, QString::fromLatin1(c.gCategorie));
    }
}

TEST(ChargeCategories, FilledItemsAreEnabledAndHiddenOnesEmptied)
{
    ImprevoFolders folders;
    WeightMenu menu;
    for (WeightMenu::Item& item : menu.items)
        item.enabled = false;
    QString gCategorie;
    // Two letters with no class number are enough to fill the menu.
    ASSERT_TRUE(imprevo::Charge_Categories(QStringLiteral("MS"), folders.system(), menu, gCategorie).ok());
    for (int i = 0; i < WeightMenu::kItems; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(menu.items[i].enabled, i < 7);
        // Hidden items have their captions emptied, not just hidden.
        EXPECT_EQ(menu.items[i].caption.isEmpty(), i >= 7);
    }
}

TEST(ChargeCategories, AMissingWeightTableReturnsAtOnceWithOneError)
{
    ImprevoFolders folders;
    ASSERT_TRUE(QFile::remove(folders.system() + QStringLiteral("catpoids.dbf")));
    WeightMenu menu;
    QString gCategorie = QStringLiteral("before");
    const platform::Status loaded = imprevo::Charge_Categories(QStringLiteral("MS1"), folders.system(), menu, gCategorie);
    ASSERT_FALSE(loaded.ok());
    // The error names the missing table, and both the menu and gCategorie stay untouched.
    EXPECT_TRUE(loaded.error().message.contains(QStringLiteral("catpoids.dbf"))) << loaded.error().message.toStdString();
    EXPECT_EQ(gCategorie, QStringLiteral("before"));
    EXPECT_EQ(captions(menu), labels(0, 0));
}

TEST(LibellePoids, GivesTheLabelOfADrawCodeWithoutAMenu)
{
    ImprevoFolders folders;
    const struct {
        const char* code;
        std::optional<QString> expected;
    } cases[] = {
        {"MS1", QStringLiteral("-60")}, {"MS7x.txt", QStringLiteral("-66")}, {"ms2", QStringLiteral("-61")},
        {"FS3", QStringLiteral("-50")}, {"MS8", std::nullopt},              {"MS0", std::nullopt},
        {"MX1", std::nullopt},          {"M", std::nullopt},                 {"", std::nullopt},
        // The weight number is read whole: MV10 is the tenth class, never the first.
        {"MV1", QStringLiteral("-70")}, {"MV10", QStringLiteral("-79")},    {"MV11", QStringLiteral("-80")},
        {"MV12", QStringLiteral("-81")}, {"MV10A", QStringLiteral("-79")},  {"MS10", std::nullopt},
        {"MS01", QStringLiteral("-60")},
    };
    for (const auto& c : cases) {
        auto label = imprevo::libellePoids(QString::fromLatin1(c.code), folders.system());
        ASSERT_TRUE(label.ok()) << c.code;
        // An unknown class, code or sex is still ok, with no label. For example, MS10 asks for a
        // tenth senior class where there are only seven, and MS01 reads as class 1.
        EXPECT_EQ(label.value(), c.expected) << c.code;
    }
    ASSERT_TRUE(QFile::remove(folders.system() + QStringLiteral("catpoids.dbf")));
    // Only a missing table makes the lookup fail.
    EXPECT_FALSE(imprevo::libellePoids(QStringLiteral("MS1"), folders.system()).ok());
}

TEST(ChargeCategories, ALaterSexAndAgeWithFewerClassesHidesTheItemsAdded)
{
    ImprevoFolders folders;
    WeightMenu menu;
    QString gCategorie;
    ASSERT_TRUE(imprevo::Charge_Categories(QStringLiteral("MV12"), folders.system(), menu, gCategorie).ok());
    EXPECT_EQ(captions(menu), labels(12, 70, 12));
    ASSERT_TRUE(imprevo::Charge_Categories(QStringLiteral("MS3"), folders.system(), menu, gCategorie).ok());
    // The five items above the seven senior classes stay in the menu, but hidden.
    EXPECT_EQ(captions(menu), labels(7, 60, 12));
    // MS3 names the third senior class, "-62", counting from "-60".
    EXPECT_EQ(gCategorie, QStringLiteral("-62"));
}

}  // namespace
