/*
 * Tests how Imprevo's settings are saved to and loaded from a settings store, first against a
 * recording store that logs every write, then against a real ini file in a temporary folder. The
 * save test fixes the exact sequence of sections, keys and values and the single sync at its end.
 * The load tests show how values typed by hand (colour, language, Masters flag) are read,
 * including malformed, out-of-range and wrongly cased ones. The round trips check that a save
 * followed by a load gives back the same settings, and the last test checks that a failed save
 * names its file.
 */
#include "imprevo/frame/imprevo_settings.h"

#include "tests/imprevo/imprevo_fixture.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using imprevo::CheckState;
using imprevo::ImprevoSettings;
using imprevo_test::RecordingStore;

// Settings with every field away from its default, including one empty day box, blanks around the
// official weigh-in time, and quotes and commas in the title. Every one of them must come back
// exactly as typed after a save and a load.
ImprevoSettings typed()
{
    ImprevoSettings s;
    for (int i = 0; i < 16; ++i)
        s.jours[i] = QStringLiteral("D%1").arg(i);
    // Day box 3 is left empty; the save test expects samedi c4 to be written as an empty value
    // rather than skipped.
    s.jours[3].clear();
    s.langue = 4;
    s.systeme = QStringLiteral("D:\\JUDO\\SYS");
    s.couleur = CheckState::Checked;
    s.officieuse = QStringLiteral("6h00 - 7h00");
    s.officielle = QStringLiteral(" 7h00, 8h00 ");
    s.titre = QStringLiteral("Tournoi \"International\" de Paris");
    s.lieu = QStringLiteral("Paris, 12 mars");
    for (int i = 0; i < 32; ++i)
        s.tapis[i] = i % 3 == 0 ? QStringLiteral("MS%1A").arg(i % 9 + 1) : QString();
    s.masters = true;
    return s;
}

TEST(ImprevoSettings, ASaveWritesEveryKeyInTheProgramsOrderWithValuesAsTyped)
{
    RecordingStore store;
    ASSERT_TRUE(imprevo::Sauve_Parametres(store, typed()).ok());

    QList<RecordingStore::Write> expected;
    // Days 0 to 7 go to samedi c1 to c8 and days 8 to 15 go to Dimanche c1 to c8. Here n == 4 is
    // day 3, which typed() emptied. In the second loop c1 holds "D8" (7 + 1).
    for (int n = 1; n <= 8; ++n)
        expected.append({"samedi", QStringLiteral("c%1").arg(n), n == 4 ? QString() : QStringLiteral("D%1").arg(n - 1)});
    for (int n = 1; n <= 8; ++n)
        expected.append({"Dimanche", QStringLiteral("c%1").arg(n), QStringLiteral("D%1").arg(7 + n)});
    expected.append({"FICHIER", "Langue", "4"});
    expected.append({"FICHIER", "System", "D:\\JUDO\\SYS"});
    // A ticked colour box is written with a leading blank, " 1".
    expected.append({"Judogi", "Couleur", " 1"});
    // Two fixed entries that the save writes whatever the settings hold, pinned between the colour
    // and the weigh-in times.
    expected.append({"Installable ISAMs", "dBASE III", "C:\\WINDOWS\\SYSTEM\\xbs110.dll"});
    expected.append({"dBase ISAM", "Deleted", "On"});
    expected.append({"Pesee", "officieuse", "6h00 - 7h00"});
    expected.append({"Pesee", "officielle", " 7h00, 8h00 "});
    expected.append({"Titre", "Nom", "Tournoi \"International\" de Paris"});
    expected.append({"Titre", "Lieu", "Paris, 12 mars"});
    // All 32 mat keys, T0 to T31, are written, the empty ones included.
    for (int i = 0; i < 32; ++i)
        expected.append({"Tapis", QStringLiteral("T%1").arg(i), i % 3 == 0 ? QStringLiteral("MS%1A").arg(i % 9 + 1) : QString()});
    expected.append({"Resultats", "Masters", "1"});
    // Comparing the whole list checks the order as well as the values. syncs == 1 means the store
    // is flushed exactly once for the whole save.
    EXPECT_EQ(store.writes, expected);
    EXPECT_EQ(store.syncs, 1);
}

TEST(ImprevoSettings, ThePlayOffSystemIsKeptOnlyWhenTickedAsWritten)
{
    const struct {
        const char* stored;
        bool masters;
    } cases[] = {{"1", true}, {"0", false}, {"", false}, {"oui", false}, {"2", false}};
    for (const auto& c : cases) {
        RecordingStore store;
        store.setValue("Resultats", "Masters", QString::fromLatin1(c.stored));
        EXPECT_EQ(imprevo::Charge_Parametres(store).masters, c.masters) << c.stored;
    }
    // A full round trip: whatever typed() holds, including Masters true, loads back as an equal
    // object.
    RecordingStore store;
    ImprevoSettings s = typed();
    ASSERT_TRUE(imprevo::Sauve_Parametres(store, s).ok());
    EXPECT_EQ(imprevo::Charge_Parametres(store), s);
}

TEST(ImprevoSettings, AFirstStartReadsEmptyBoxesLanguageZeroAndColourUnticked)
{
    RecordingStore store;
    // A store holding no keys loads as default-constructed settings.
    EXPECT_EQ(imprevo::Charge_Parametres(store), ImprevoSettings{});
}

TEST(ImprevoSettings, TheColourAndLanguageReadAsTheProgramWroteOrAsTypedByHand)
{
    // " 1", "1" and "1 " read as Checked, so blanks around the digit do not matter. "2" reads as
    // Greyed. " 0", an empty value, "oui" and "5" fall back to Unchecked.
    const struct {
        const char* couleur;
        CheckState expected;
    } colours[] = {
        {" 1", CheckState::Checked},   {"1", CheckState::Checked},     {" 0", CheckState::Unchecked},
        {"2", CheckState::Greyed},     {"", CheckState::Unchecked},    {"oui", CheckState::Unchecked},
        {"5", CheckState::Unchecked},  {"1 ", CheckState::Checked},
    };
    for (const auto& c : colours) {
        RecordingStore store;
        store.setValue("Judogi", "Couleur", QString::fromLatin1(c.couleur));
        EXPECT_EQ(imprevo::Charge_Parametres(store).couleur, c.expected) << '"' << c.couleur << '"';
    }
    // A leading integer is taken ("4abc" gives 4, " 2" gives 2). 13 is kept, but 14 and -1 read as
    // 0. So do the exponent forms "9E9", "-9E9" and "1E400", the empty value and "x".
    const struct {
        const char* langue;
        int expected;
    } languages[] = {{"3", 3},  {"4abc", 4}, {"", 0},      {"x", 0},     {" 2", 2}, {"13", 13},
                     {"14", 0}, {"-1", 0},   {"9E9", 0},   {"-9E9", 0},  {"1E400", 0}};
    for (const auto& l : languages) {
        RecordingStore store;
        store.setValue("FICHIER", "Langue", QString::fromLatin1(l.langue));
        EXPECT_EQ(imprevo::Charge_Parametres(store).langue, l.expected) << '"' << l.langue << '"';
    }
}

// Each test gets its own empty temporary folder. path() names a sort_kav.ini inside it that does
// not exist until something writes it.
class ImprevoSettingsFile : public ::testing::Test {
protected:
    QString path() const { return QDir(dir_.path()).filePath(QStringLiteral("sort_kav.ini")); }
    QTemporaryDir dir_;
};

TEST_F(ImprevoSettingsFile, WhatASaveStoresReadsBackUnchanged)
{
    {
        // The writing store lives only inside the braces, so the store opened next reads the file
        // from disk rather than sharing the first object.
        platform::RegistrySettings store(path());
        ASSERT_TRUE(imprevo::Sauve_Parametres(store, typed()).ok());
    }
    platform::RegistrySettings again(path());
    EXPECT_EQ(imprevo::Charge_Parametres(again), typed());
}

TEST_F(ImprevoSettingsFile, AStoreWrittenInOneCaseReadsInAnother)
{
    // Written by hand, each name in another case than the program reads it.
    test_files::write(path(), "[FICHIER]\r\n"
                              "LANGUE=4\r\n"
                              "system=D:\\\\JUDO\\\\\r\n"
                              "[JUDOGI]\r\n"
                              "COULEUR=1\r\n"
                              "[PESEE]\r\n"
                              "OFFICIELLE=7h00\r\n"
                              "[titre]\r\n"
                              "NOM=Open\r\n"
                              "LIEU=Lyon\r\n"
                              "[SAMEDI]\r\n"
                              "C2=MS3\r\n"
                              "[dimanche]\r\n"
                              "c8=FJ1\r\n"
                              "[tapis]\r\n"
                              "t31=FS2B\r\n");
    // Every section and key in the file differs in case from what the program asks for ("LANGUE",
    // "[SAMEDI]", "t31"), yet each one loads. The doubled backslashes in the ini text read back as
    // single ones.
    platform::RegistrySettings store(path());
    const ImprevoSettings s = imprevo::Charge_Parametres(store);
    EXPECT_EQ(s.langue, 4);
    EXPECT_EQ(s.systeme, QStringLiteral("D:\\JUDO\\"));
    EXPECT_EQ(s.couleur, CheckState::Checked);
    EXPECT_EQ(s.officielle, QStringLiteral("7h00"));
    EXPECT_EQ(s.titre, QStringLiteral("Open"));
    EXPECT_EQ(s.lieu, QStringLiteral("Lyon"));
    // SAMEDI C2 is day index 1, and dimanche c8 is day index 15 (8 + 8 - 1).
    EXPECT_EQ(s.jours[1], QStringLiteral("MS3"));
    EXPECT_EQ(s.jours[15], QStringLiteral("FJ1"));
    EXPECT_EQ(s.tapis[31], QStringLiteral("FS2B"));
}

TEST_F(ImprevoSettingsFile, AStoreThatCannotBeWrittenIsReportedByName)
{
    // A file where the store's folder should be: nothing can be created in it.
    test_files::write(QDir(dir_.path()).filePath(QStringLiteral("blocked")), "x");
    // The store's folder would have to be a plain file, so nothing can be created there. The
    // failed save's message must carry the file's name.
    const QString inside = QDir(dir_.path()).filePath(QStringLiteral("blocked/sort_kav.ini"));
    platform::RegistrySettings store(inside);
    const platform::Status saved = imprevo::Sauve_Parametres(store, typed());
    ASSERT_FALSE(saved.ok());
    EXPECT_TRUE(saved.error().message.contains(QStringLiteral("sort_kav.ini"))) << saved.error().message.toStdString();
}

}  // namespace
