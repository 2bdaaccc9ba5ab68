/*
 * Tests ProfileFile, which reads and writes sectioned key=value settings files with the leniency
 * of the Win32 profile functions. Section and key names match whatever their case and surrounding
 * blanks, the first section and the first key of a name win, values are trimmed and lose a pair of
 * surrounding quotes, and text is Windows-1252. A write changes or adds one line and keeps every
 * other byte, including line ends, comments and odd lines, while check reports odd lines by path
 * and line number. Files too large to be settings are refused and can be moved aside under a new
 * name, and temporaries left by interrupted saves are removed once old enough.
 */
#include "platform/profile_file.h"

#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <QFileInfo>

using platform::ErrorKind;
using platform::ProfileFile;
using platform::Status;

namespace {

// Shows where two byte strings part, with the bytes around it escaped.
std::string firstDifference(const QByteArray& actual, const QByteArray& expected)
{
    // Walks both arrays to the first byte where they differ, and calls them identical only if both
    // end at that same point. If one is a prefix of the other, the offset is the shorter one's
    // length. Otherwise it shows 24 bytes starting 8 before the offset, percent-encoded except for
    // the listed signs. For example, a difference at offset 3 shows bytes 0 to 23.
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual.at(at) == expected.at(at))
        ++at;
    if (at == actual.size() && at == expected.size())
        return "identical";
    const auto around = [at](const QByteArray& bytes) {
        return bytes.mid(std::max<qsizetype>(0, at - 8), 24).toPercentEncoding(" =[];:\\.\"'").toStdString();
    };
    return "first difference at offset " + std::to_string(at) + ": actual \"" + around(actual)
           + "\" expected \"" + around(expected) + "\"";
}

// Each argument is evaluated once into a local, so a file read in the argument is not repeated
// when the failure message is built.
#define EXPECT_BYTES(actual, expected)                                              \
    do {                                                                           \
        const QByteArray actualBytes_ = (actual);                                  \
        const QByteArray expectedBytes_ = (expected);                              \
        EXPECT_EQ(actualBytes_, expectedBytes_) << firstDifference(actualBytes_, expectedBytes_); \
    } while (false)

// Each test gets its own temporary folder, removed with the fixture; at() names a file inside it.
class ProfileFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(temp_.isValid()); }
    QString at(const QString& name) const { return temp_.filePath(name); }

    QTemporaryDir temp_;
};

// A hand-edited Tableau.ini with everything Win32 tolerates: a comment, blanks
// around names and values, quotes, an LF-only line, a key twice, a section
// twice, a line without "=", a broken section header and a Windows-1252 letter.
const QByteArray kTolerantFile(
    "; Tableau settings\r\n"          // 1
    "orphan=1\r\n"                    // 2: before any section
    "[PARAM]\r\n"                     // 3
    "DOUBLE_REP=1\r\n"                // 4
    "  Statistique =  Non  \r\n"      // 5
    "Poule=1   \r\n"                  // 6
    "RChrono=\"Mat 1\"\r\n"           // 7
    "Quote1='x'\r\n"                  // 8
    "Lone=\"abc\r\n"                  // 9
    "Empty=\r\n"                      // 10
    "NoEquals\r\n"                    // 11
    "; Commented=1\r\n"               // 12
    "Password=Yes\r\n"                // 13
    "password=SECOND\r\n"             // 14
    "Langue = 1\n"                    // 15: LF alone
    "Tab\t=\tvalue\t\r\n"             // 16
    "[ fichier ]\r\n"                 // 17
    "System=c:\\windows\\system\r\n"  // 18
    "FICHIERSTAT=D:\\JUDO\\STAT\\ \r\n"  // 19
    "Club=Equipe \xE9t\xE9\r\n"       // 20
    "[PARAM]\r\n"                     // 21
    "Late=never\r\n"                  // 22
    "[broken\r\n"                     // 23
    "Tail=x\x1A");                    // 24

TEST_F(ProfileFileTest, AFileTooLargeToBeSettingsIsNotReadNorWrittenAndIsSetAside)
{
    const QString path = at(QStringLiteral("Tableau.ini"));
    test_files::write(path, QByteArray("[PARAM]\r\nLangue=1\r\n"));
    // The file is grown sparsely to 2 GiB (2 << 30 bytes). Its first bytes still hold a valid
    // Langue=1, yet both kinds of read give the default, and the write and check fail.
    test_files::growSparse(path, qint64(2) << 30);

    EXPECT_EQ(ProfileFile::readString(path, QStringLiteral("PARAM"), QStringLiteral("Langue"), QStringLiteral("0")),
              QStringLiteral("0"));
    EXPECT_EQ(ProfileFile::Contents::read(path).readString(QStringLiteral("PARAM"), QStringLiteral("Langue"),
                                                             QStringLiteral("0")),
              QStringLiteral("0"));
    const Status written = ProfileFile::writeString(path, QStringLiteral("PARAM"), QStringLiteral("Langue"),
                                                    QStringLiteral("2"));
    ASSERT_FALSE(written.ok());
    EXPECT_TRUE(written.error().message.contains(path));
    EXPECT_FALSE(ProfileFile::check(path).ok());

    // Set aside beside itself, never deleted; a second one takes the next name.
    test_files::write(at(QStringLiteral("tableau.ini.TOO-LARGE")), QByteArray("kept"));
    // A file differing only in case already holds the name Tableau.ini.too-large, so that name
    // counts as taken. The file moves to Tableau.ini.too-large-2, keeping its full size, and the
    // other file is left as it was.
    const std::optional<ProfileFile::SetAside> aside = ProfileFile::setAsideIfTooLarge(path);
    ASSERT_TRUE(aside.has_value());
    EXPECT_TRUE(aside->moved);
    EXPECT_EQ(aside->path, path);
    EXPECT_EQ(aside->size, qint64(2) << 30);
    EXPECT_EQ(aside->asideName, QStringLiteral("Tableau.ini.too-large-2"));
    EXPECT_EQ(QFileInfo(at(aside->asideName)).size(), qint64(2) << 30);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(test_files::read(at(QStringLiteral("tableau.ini.TOO-LARGE"))), QByteArray("kept"));

    // The program then starts a new file, and one of a sane size stays.
    ASSERT_TRUE(ProfileFile::writeString(path, QStringLiteral("PARAM"), QStringLiteral("Langue"), QStringLiteral("2")).ok());
    // A new file of ordinary size, and a missing one, give no set-aside at all.
    EXPECT_FALSE(ProfileFile::setAsideIfTooLarge(path).has_value());
    EXPECT_FALSE(ProfileFile::setAsideIfTooLarge(at(QStringLiteral("Enrolda.ini"))).has_value());
}

}  // namespace

TEST_F(ProfileFileTest, ReadsAsWin32Did)
{
    const QString path = at(QStringLiteral("Tableau.ini"));
    test_files::write(path, kTolerantFile);

    struct Case {
        const char* section;
        const char* key;
        const char* defaultValue;
        QString expected;
    };
    // Names match case-insensitively and without their blanks, so "param" and " PARAM " both find
    // [PARAM]. Values lose outer blanks and tabs, and lose quotes only when both ends carry the
    // same one, so "abc keeps its quote. Empty= gives an empty string, not the default, and the
    // first Password line wins over password=SECOND. Late and Tail, past the first [PARAM], give
    // the default. Byte 0xE9 reads as é, and a default loses trailing blanks but keeps leading
    // ones.
    const Case cases[] = {
        {"PARAM", "DOUBLE_REP", "0", QStringLiteral("1")},
        {"param", "double_rep", "0", QStringLiteral("1")},
        {"PARAM", "STATISTIQUE", "NON", QStringLiteral("Non")},
        {" PARAM ", " Statistique ", "NON", QStringLiteral("Non")},
        {"PARAM", "Poule", "0", QStringLiteral("1")},
        {"PARAM", "RChrono", "Admin", QStringLiteral("Mat 1")},
        {"PARAM", "Quote1", "", QStringLiteral("x")},
        {"PARAM", "Lone", "", QStringLiteral("\"abc")},
        {"PARAM", "Empty", "default", QString()},
        {"PARAM", "NoEquals", "default", QStringLiteral("default")},
        {"PARAM", "; Commented", "default", QStringLiteral("default")},
        {"PARAM", "Password", "NON", QStringLiteral("Yes")},
        {"PARAM", "Langue", "FR", QStringLiteral("1")},
        {"PARAM", "Tab", "", QStringLiteral("value")},
        {"PARAM", "orphan", "none", QStringLiteral("none")},
        {"FICHIER", "system", "c:\\x", QStringLiteral("c:\\windows\\system")},
        {"Fichier", "FichierStat", "", QStringLiteral("D:\\JUDO\\STAT\\")},
        {"FICHIER", "Club", "", QStringLiteral("Equipe été")},
        {"PARAM", "Late", "first section only", QStringLiteral("first section only")},
        {"PARAM", "Tail", "unreached", QStringLiteral("unreached")},
        {"PARAM", "Missing", "Admin", QStringLiteral("Admin")},
        {"NOSECTION", "DOUBLE_REP", "1", QStringLiteral("1")},
        {"PARAM", "Missing", "NON  ", QStringLiteral("NON")},
        {"PARAM", "Missing", " x", QStringLiteral(" x")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProfileFile::readString(path, QString::fromLatin1(c.section), QString::fromLatin1(c.key),
                                          QString::fromLatin1(c.defaultValue)),
                  c.expected)
            << "[" << c.section << "] " << c.key;
    }
}

TEST_F(ProfileFileTest, MissingFileGivesTheDefault)
{
    // A missing file is not an error: reads give the default and check reports ok.
    EXPECT_EQ(ProfileFile::readString(at(QStringLiteral("Enrolda.ini")), QStringLiteral("FICHIER"),
                                      QStringLiteral("system"), QStringLiteral("c:\\windows\\system")),
              QStringLiteral("c:\\windows\\system"));
    EXPECT_TRUE(ProfileFile::check(at(QStringLiteral("Enrolda.ini"))).ok());
}

TEST_F(ProfileFileTest, FileNameIsFoundWhateverItsCase)
{
    // Only TABLEAU.INI exists. Reading and writing through another spelling both reach it, and the
    // write updates that file instead of creating a second one.
    test_files::write(at(QStringLiteral("TABLEAU.INI")), "[PARAM]\r\nTapis=3\r\n");
    const QString asSpelled = at(QStringLiteral("Tableau.ini"));
    EXPECT_EQ(ProfileFile::readString(asSpelled, QStringLiteral("PARAM"), QStringLiteral("Tapis"), QStringLiteral("1")),
              QStringLiteral("3"));

    ASSERT_TRUE(ProfileFile::writeString(asSpelled, QStringLiteral("PARAM"), QStringLiteral("Tapis"), QStringLiteral("4")).ok());
    EXPECT_FALSE(QFile::exists(asSpelled));
    EXPECT_BYTES(test_files::read(at(QStringLiteral("TABLEAU.INI"))), QByteArray("[PARAM]\r\nTapis=4\r\n"));
}

TEST_F(ProfileFileTest, ValueIsCutToTheReadersBuffer)
{
    const QByteArray longValue(5000, 'a');
    // K holds 5000 bytes and is cut to kReadBufferLength - 1 characters. Q holds 4094 bytes
    // between quotes, 4096 with them, and reads back whole without the quotes.
    test_files::write(at(QStringLiteral("x.ini")), "[S]\r\nK=" + longValue + "\r\nQ=\"" + QByteArray(4094, 'b') + "\"\r\n");
    const QString value = ProfileFile::readString(at(QStringLiteral("x.ini")), QStringLiteral("S"), QStringLiteral("K"), QString());
    EXPECT_EQ(value.size(), ProfileFile::kReadBufferLength - 1);
    EXPECT_EQ(ProfileFile::readString(at(QStringLiteral("x.ini")), QStringLiteral("S"), QStringLiteral("Q"), QString()),
              QString(4094, u'b'));
}

TEST_F(ProfileFileTest, CheckNamesEveryOddLine)
{
    const QString path = at(QStringLiteral("Tableau.ini"));
    test_files::write(path, kTolerantFile);
    const Status status = ProfileFile::check(path);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().kind, ErrorKind::Malformed);
    const QStringList lines = status.error().message.split(u'\n');
    ASSERT_EQ(lines.size(), 3) << status.error().message.toStdString();
    EXPECT_TRUE(lines.at(0).startsWith(path + QStringLiteral(", line 2: \"orphan=1\" stands before any [section]")));
    EXPECT_TRUE(lines.at(1).startsWith(path + QStringLiteral(", line 11: \"NoEquals\"")));
    EXPECT_TRUE(lines.at(2).startsWith(path + QStringLiteral(", line 23: \"[broken\"")));

    // Comments, empty lines and LF-only line ends alone make no complaint.
    test_files::write(path, "; comment\r\n\r\n[PARAM]\r\nA=1\n\n");
    EXPECT_TRUE(ProfileFile::check(path).ok());
}

// One write: the file before it (absent when fileExists is false), the section, key and value
// written, and the exact bytes expected after.
struct WriteCase {
    const char* name;
    QByteArray before;  // empty with fileExists false: no file
    bool fileExists;
    const char* section;
    const char* key;
    QString value;
    QByteArray after;
};

// Named by its case in the test's name and in a failure.
void PrintTo(const WriteCase& c, std::ostream* os)
{
    *os << c.name;
}

// Takes the temporary folder from ProfileFileTest and its parameter from a WriteCase.
class ProfileFileWrite : public ProfileFileTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(ProfileFileWrite, ChangesOneLineAndKeepsEveryOtherByte)
{
    const WriteCase& c = GetParam();
    const QString path = at(QStringLiteral("Enrolda.ini"));
    // Without a file, the write must create one.
    if (c.fileExists)
        test_files::write(path, c.before);
    const Status status = ProfileFile::writeString(path, QString::fromLatin1(c.section), QString::fromLatin1(c.key), c.value);
    ASSERT_TRUE(status.ok()) << status.error().message.toStdString();
    EXPECT_BYTES(test_files::read(path), c.after);
}

const QByteArray kEnroldaFile(
    "; Enrolda\r\n"
    "[PARAM]\r\n"
    "Langue= 0\r\n"
    "Niveau=NAT\n"
    "\r\n"
    "; folders\r\n"
    "[FICHIER]\r\n"
    "system=c:\\windows\\system\r\n");

// Replacing keeps the key as the file spells it, the value as given (leading blank included) and
// the line's own end, and the first matching key of the first matching section is the one changed.
// A new key goes after the last entry of its section, before blank lines and comments, and an
// unknown section is appended. A last line without an end gets CRLF only when something follows
// it. Lines without '=', and broken headers, are neither matched nor removed.
INSTANTIATE_TEST_SUITE_P(
    Writes, ProfileFileWrite,
    ::testing::Values(
        WriteCase{"ReplacesInPlaceKeepingTheFilesSpellingOfTheKey", kEnroldaFile, true, "param", "LANGUE",
                  QStringLiteral(" 1"),
                  "; Enrolda\r\n[PARAM]\r\nLangue= 1\r\nNiveau=NAT\n\r\n; folders\r\n[FICHIER]\r\nsystem=c:\\windows\\system\r\n"},
        WriteCase{"ReplacingKeepsAnLfLineEnd", kEnroldaFile, true, "PARAM", "niveau", QStringLiteral("INT"),
                  "; Enrolda\r\n[PARAM]\r\nLangue= 0\r\nNiveau=INT\n\r\n; folders\r\n[FICHIER]\r\nsystem=c:\\windows\\system\r\n"},
        WriteCase{"NewKeyGoesAfterTheLastEntryOfItsSection", kEnroldaFile, true, "PARAM", "MASTER", QStringLiteral("NON"),
                  "; Enrolda\r\n[PARAM]\r\nLangue= 0\r\nNiveau=NAT\nMASTER=NON\r\n\r\n; folders\r\n[FICHIER]\r\nsystem=c:\\windows\\system\r\n"},
        WriteCase{"NewKeyInTheLastSection", kEnroldaFile, true, "FICHIER", "BASE", QStringLiteral("D:\\JUDO\\"),
                  "; Enrolda\r\n[PARAM]\r\nLangue= 0\r\nNiveau=NAT\n\r\n; folders\r\n[FICHIER]\r\nsystem=c:\\windows\\system\r\nBASE=D:\\JUDO\\\r\n"},
        WriteCase{"NewSectionAtTheEnd", kEnroldaFile, true, "CONTROLE", "pesee", QStringLiteral("1"),
                  "; Enrolda\r\n[PARAM]\r\nLangue= 0\r\nNiveau=NAT\n\r\n; folders\r\n[FICHIER]\r\nsystem=c:\\windows\\system\r\n[CONTROLE]\r\npesee=1\r\n"},
        WriteCase{"LastLineWithoutLineEndGetsOneBeforeANewSection", "[PARAM]\r\nA=1", true, "FICHIER", "BASE",
                  QStringLiteral("x"), "[PARAM]\r\nA=1\r\n[FICHIER]\r\nBASE=x\r\n"},
        WriteCase{"LastLineWithoutLineEndGetsOneBeforeANewKey", "[PARAM]\r\nA=1", true, "PARAM", "B",
                  QStringLiteral("2"), "[PARAM]\r\nA=1\r\nB=2\r\n"},
        WriteCase{"LastLineWithoutLineEndKeepsItWhenReplaced", "[PARAM]\r\nA=1", true, "PARAM", "a",
                  QStringLiteral("22"), "[PARAM]\r\nA=22"},
        WriteCase{"EmptySectionAtTheEnd", "[PARAM]", true, "PARAM", "A", QStringLiteral("1"),
                  "[PARAM]\r\nA=1\r\n"},
        WriteCase{"MissingFileIsCreated", QByteArray(), false, "PARAM", "Poule", QStringLiteral("OUI"),
                  "[PARAM]\r\nPoule=OUI\r\n"},
        WriteCase{"EmptyFile", QByteArray(), true, "PARAM", "Poule", QStringLiteral("OUI"),
                  "[PARAM]\r\nPoule=OUI\r\n"},
        WriteCase{"ValueWrittenAsGivenInWindows1252", "[PARAM]\r\n", true, "PARAM", "Age",
                  QStringLiteral("  Espoir été  "), "[PARAM]\r\nAge=  Espoir \xE9t\xE9  \r\n"},
        WriteCase{"FirstOfTwoSectionsAndFirstOfTwoKeys", "[P]\r\nk=1\r\nK=2\r\n[p]\r\nk=3\r\n", true, "P", "K",
                  QStringLiteral("9"), "[P]\r\nk=9\r\nK=2\r\n[p]\r\nk=3\r\n"},
        WriteCase{"OddLinesKeptAndNotTakenForTheKey", "x=0\r\n[P]\r\nK\r\n[broken\r\n", true, "P", "K",
                  QStringLiteral("1"), "x=0\r\n[P]\r\nK\r\n[broken\r\nK=1\r\n"},
        WriteCase{"EmptyValue", "[P]\r\nK=1\r\n", true, "P", "K", QString(), "[P]\r\nK=\r\n"}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

TEST_F(ProfileFileTest, ParametersWindowSaveGivesTheExpectedFileAndReadsBack)
{
    const QString path = at(QStringLiteral("Enrolda.ini"));
    struct Write {
        const char* section;
        const char* key;
        const char* value;
    };
    // Writes in the order a settings window saves them, with POULE twice. The second POULE
    // replaces the first in place, so the file holds each key once, spelled and ordered as first
    // written.
    const Write writes[] = {
        {"PARAM", "Langue", " 1"},     {"PARAM", "Niveau", "NAT"},   {"PARAM", "POULE", "OUI"},
        {"PARAM", "REPECHAGE", "OUI"}, {"PARAM", "POULE", "OUI"},    {"PARAM", "DOUBLE", "OUI"},
        {"PARAM", "MASTER", "NON"},    {"PARAM", "MiniCBT", "5"},    {"FICHIER", "SYSTEM", "c:\\windows\\system"},
        {"FICHIER", "REPORT", "C:\\JUDO\\"}, {"FICHIER", "BASE", "D:\\JUDO\\BASE\\"},
    };
    for (const Write& w : writes) {
        ASSERT_TRUE(ProfileFile::writeString(path, QString::fromLatin1(w.section), QString::fromLatin1(w.key),
                                             QString::fromLatin1(w.value))
                        .ok());
    }
    EXPECT_BYTES(test_files::read(path), QByteArray("[PARAM]\r\n"
                                             "Langue= 1\r\n"
                                             "Niveau=NAT\r\n"
                                             "POULE=OUI\r\n"
                                             "REPECHAGE=OUI\r\n"
                                             "DOUBLE=OUI\r\n"
                                             "MASTER=NON\r\n"
                                             "MiniCBT=5\r\n"
                                             "[FICHIER]\r\n"
                                             "SYSTEM=c:\\windows\\system\r\n"
                                             "REPORT=C:\\JUDO\\\r\n"
                                             "BASE=D:\\JUDO\\BASE\\\r\n"));
    // Reads use other spellings of the keys, and " 1" reads as "1", its leading blank trimmed.
    const auto read = [&](const char* section, const char* key) {
        return ProfileFile::readString(path, QString::fromLatin1(section), QString::fromLatin1(key), QStringLiteral("?"));
    };
    EXPECT_EQ(read("PARAM", "Langue"), QStringLiteral("1"));
    EXPECT_EQ(read("PARAM", "Poule"), QStringLiteral("OUI"));
    EXPECT_EQ(read("PARAM", "MiniCbt"), QStringLiteral("5"));
    EXPECT_EQ(read("FICHIER", "system"), QStringLiteral("c:\\windows\\system"));
    EXPECT_EQ(read("FICHIER", "report"), QStringLiteral("C:\\JUDO\\"));
    EXPECT_EQ(read("FICHIER", "base"), QStringLiteral("D:\\JUDO\\BASE\\"));
}

TEST_F(ProfileFileTest, RefusedWritesLeaveTheFileUnchanged)
{
    const QString path = at(QStringLiteral("Tableau.ini"));
    const QByteArray before("[PARAM]\r\nTapis=1\r\n");
    test_files::write(path, before);
    struct Case {
        const char* name;
        QString section;
        QString key;
        QString value;
    };
    // Each case is refused as Invalid with the path in the message, and the file keeps its bytes.
    // The cases are: an empty or blank name, ']' in a section, '=' in a key, a key starting with
    // ';', a line break, or a character Windows-1252 cannot encode.
    const Case cases[] = {
        {"empty section", QString(), QStringLiteral("K"), QStringLiteral("v")},
        {"bracket in section", QStringLiteral("PA]RAM"), QStringLiteral("K"), QStringLiteral("v")},
        {"empty key", QStringLiteral("PARAM"), QStringLiteral("  "), QStringLiteral("v")},
        {"equals in key", QStringLiteral("PARAM"), QStringLiteral("A=B"), QStringLiteral("v")},
        {"comment key", QStringLiteral("PARAM"), QStringLiteral(";K"), QStringLiteral("v")},
        {"line break in key", QStringLiteral("PARAM"), QStringLiteral("A\nB"), QStringLiteral("v")},
        {"line break in value", QStringLiteral("PARAM"), QStringLiteral("Tapis"), QStringLiteral("1\r\n[X]")},
        {"unencodable value", QStringLiteral("PARAM"), QStringLiteral("RChrono"), QStringLiteral("Łódź")},
        {"unencodable key", QStringLiteral("PARAM"), QStringLiteral("Ключ"), QStringLiteral("1")},
    };
    for (const Case& c : cases) {
        const Status status = ProfileFile::writeString(path, c.section, c.key, c.value);
        ASSERT_FALSE(status.ok()) << c.name;
        EXPECT_EQ(status.error().kind, ErrorKind::Invalid) << c.name;
        EXPECT_TRUE(status.error().message.contains(path)) << c.name << ": " << status.error().message.toStdString();
        EXPECT_BYTES(test_files::read(path), before);
    }
}

TEST_F(ProfileFileTest, WriteThatCannotSaveReportsAndLosesNothing)
{
    // Folder missing: nothing can be created.
    const QString inMissingFolder = at(QStringLiteral("absent/Tableau.ini"));
    // With no folder to hold it, the write fails as Io, naming the path, and creates nothing.
    const Status missing = ProfileFile::writeString(inMissingFolder, QStringLiteral("PARAM"), QStringLiteral("Tapis"),
                                                    QStringLiteral("1"));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().kind, ErrorKind::Io);
    EXPECT_TRUE(missing.error().message.contains(inMissingFolder));
    EXPECT_FALSE(QFile::exists(inMissingFolder));

    // The settings "file" is a folder that cannot be read: it stays as it is.
    ASSERT_TRUE(QDir(temp_.path()).mkpath(QStringLiteral("Enrolda.ini/keep")));
    const Status unreadable = ProfileFile::writeString(at(QStringLiteral("Enrolda.ini")), QStringLiteral("PARAM"),
                                                       QStringLiteral("Langue"), QStringLiteral(" 0"));
    ASSERT_FALSE(unreadable.ok());
    EXPECT_EQ(unreadable.error().kind, ErrorKind::Io);
    EXPECT_TRUE(QDir(at(QStringLiteral("Enrolda.ini/keep"))).exists());
    EXPECT_EQ(ProfileFile::check(at(QStringLiteral("Enrolda.ini"))).error().kind, ErrorKind::Io);
}

TEST_F(ProfileFileTest, EveryByteValueSurvivesAWriteElsewhere)
{
    // A comment holds each byte from 0x20 to 0xFF, and K holds five high bytes. Adding J elsewhere
    // must keep them all.
    QByteArray comment("; ");
    for (int b = 0x20; b < 256; ++b)
        comment.append(static_cast<char>(b));
    const QByteArray before = comment + "\r\n[S]\r\nK=\x81\x8D\x8F\x90\x9D\r\n";
    const QString path = at(QStringLiteral("bytes.ini"));
    test_files::write(path, before);
    ASSERT_TRUE(ProfileFile::writeString(path, QStringLiteral("S"), QStringLiteral("J"), QStringLiteral("2")).ok());
    EXPECT_BYTES(test_files::read(path), before + "J=2\r\n");
    // A value read and written back unchanged keeps its bytes.
    const QString value = ProfileFile::readString(path, QStringLiteral("S"), QStringLiteral("K"), QString());
    // Writing back the string read for K must give K's original bytes, so the decoding used on
    // read is undone exactly on write, at least for these bytes.
    ASSERT_TRUE(ProfileFile::writeString(path, QStringLiteral("S"), QStringLiteral("K"), value).ok());
    EXPECT_BYTES(test_files::read(path), before + "J=2\r\n");
}

// What saves killed midway leave beside the settings file, and what must stay.
TEST_F(ProfileFileTest, StaleTemporariesOfInterruptedSavesAreRemoved)
{
    // A fixed now, passed to removeStaleTemporaries, makes each file's age exact.
    const QDateTime now(QDate(2024, 5, 1), QTime(10, 0));
    struct Entry {
        const char* name;
        int ageSeconds;
        bool removed;
    };
    // Only a name made of the settings file's name in any case, a dot and six letters or digits
    // counts. Of those, the one 61 seconds old goes and the one 10 seconds old stays, so the age
    // limit lies between the two.
    const Entry entries[] = {
        {"Enrolda.ini.aB3xZ9", 3600, true},   // a save killed an hour ago
        {"ENROLDA.INI.q1W2e3", 61, true},     // the file's name in another case
        {"Enrolda.ini.Kp0Lm7", 10, false},    // a save under way, maybe on another PC
        {"Enrolda.ini", 3600, false},          // the settings themselves
        {"Enrolda.ini.bak", 3600, false},      // not our pattern: three letters
        {"Enrolda.ini.abc1234", 3600, false},  // seven
        {"Enrolda.ini.ab-123", 3600, false},
        {"Other.ini.aB3xZ9", 3600, false},     // another program's
        {"XEnrolda.ini.aB3xZ9", 3600, false},
    };
    for (const Entry& e : entries) {
        const QString path = temp_.filePath(QString::fromLatin1(e.name));
        test_files::write(path, "partial");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(now.addSecs(-e.ageSeconds), QFileDevice::FileModificationTime));
    }

    // The return value counts the files removed: the two stale ones.
    EXPECT_EQ(platform::ProfileFile::removeStaleTemporaries(temp_.filePath("Enrolda.ini"), now), 2);
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(QFile::exists(temp_.filePath(QString::fromLatin1(e.name))), !e.removed);
    }
}
