/*
 * Feeds generateSystemFolder a folder of CSV sources (field layouts, weight classes, clubs, texts
 * in two languages and a tone recipe) and checks the folder it writes. The two dBASE tables are
 * checked byte by byte, BASEMUL.mdb through the text lookup, and gong.wav as 16-bit PCM. SetUp
 * writes the five valid sources into a temporary folder, and generate() writes into a named output
 * folder beside them. Two runs on the same sources must agree byte for byte, and new sources must
 * replace the old files. A bad source must fail with a message naming the file, the line and what
 * is wrong, and the previous output must stay as it was.
 */
#include "data/tools/system_folder_generator.h"

#include "common/catpoids.h"
#include "common/texte_langue.h"
#include "data/tools/end_sound.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using namespace system_folder;

// One row per column of each table, giving its dBASE type and width. The catpoids widths add up to
// 12, the record length less its flag byte in expectedCatpoids.
const QByteArray kFields =
    "TABLE,FIELD,TYPE,LENGTH,DECIMALS\r\n"
    "catpoids,SEXE,C,1,0\r\n"
    "catpoids,AGE,C,1,0\r\n"
    "catpoids,PDS,C,2,0\r\n"
    "catpoids,POIDS,C,4,0\r\n"
    "catpoids,TEMPSMINUT,C,2,0\r\n"
    "catpoids,TEMPSSECON,C,2,0\r\n"
    "club,NOM,C,30,0\r\n"
    "club,DEP,C,2,0\r\n"
    "club,LIGUE,C,10,0\r\n"
    "club,IR,C,3,0\r\n"
    "club,NCLUB,C,10,0\r\n"
    "club,NLIGUE,C,10,0\r\n"
    "langue,PROGRAMME,C,20,0\r\n"
    "langue,FORME,C,30,0\r\n"
    "langue,ID,N,6,0\r\n"
    "langue,FRA,C,255,0\r\n"
    "langue,GBR,C,255,0\r\n";
// Two weight classes, stored in expectedCatpoids as the table must hold them.
const QByteArray kCatpoids =
    "SEXE,AGE,PDS,POIDS,TEMPSMINUT,TEMPSSECON\r\n"
    "M,S,1,-60,4,00\r\n"
    "M,S,2,+60,4,00\r\n";
const QByteArray kClub = "NOM,DEP,LIGUE,IR,NCLUB,NLIGUE\r\n";
// Accented letters are written as UTF-8 escapes; they are accepted, unlike the text the first bad
// case appends. Row 102 leaves its English text empty.
const QByteArray kLangue =
    "PROGRAMME,FORME,ID,FRA,GBR\r\n"
    "LANGUE,LANGUE,0,Fran\xC3\xA7" "ais,French\r\n"
    "LANGUE,LANGUE,1,English,English\r\n"
    "SAISIE,SAISIE,101,F\xC3\xA9minines,Women\r\n"
    "SAISIE,SAISIE,102,Masculins,\r\n";
// One partial of 441 Hz: a period of 50 samples at 22050 a second.
const QByteArray kGong = "HERTZ,AMPLITUDE,DECAY_MS\r\n441,1000,60000\r\n";

// The 44 bytes that open the end sound: RIFF header, 16-byte "fmt " chunk of
// 16-bit mono PCM at 22050 Hz, and the "data" chunk of 2.5 s (55125 samples).
QByteArray expectedWaveHeader()
{
    QByteArray bytes;
    bytes += "RIFF";
    bytes += QByteArray("\xCE\xAE\x01\x00", 4);  // 36 + 110250
    bytes += "WAVE";
    bytes += "fmt ";
    bytes += QByteArray("\x10\x00\x00\x00", 4);  // 16
    bytes += QByteArray("\x01\x00", 2);            // PCM
    bytes += QByteArray("\x01\x00", 2);            // one channel
    bytes += QByteArray("\x22\x56\x00\x00", 4);  // 22050
    bytes += QByteArray("\x44\xAC\x00\x00", 4);  // 44100 bytes a second
    bytes += QByteArray("\x02\x00", 2);            // two bytes a sample
    bytes += QByteArray("\x10\x00", 2);            // 16 bits
    bytes += "data";
    bytes += QByteArray("\xAA\xAE\x01\x00", 4);  // 110250
    return bytes;
}

// Reads sample i as a little-endian signed 16-bit value after the 44-byte header, so sample 0 is
// bytes 44 and 45, low byte first. Each byte passes through quint8 so that a byte above 0x7F is
// not sign-extended before the shift.
qint16 sampleAt(const QByteArray& wave, int i)
{
    const int at = 44 + 2 * i;
    return qint16(quint16(quint8(wave[at])) | quint16(quint16(quint8(wave[at + 1])) << 8));
}

// catpoids.dbf of kCatpoids, byte by byte: header, six descriptors,
// terminator, two records, end mark.
QByteArray expectedCatpoids()
{
    QByteArray bytes;
    bytes += char(0x03);
    // Bytes 1 to 3 of the dBASE header hold the last-update date, its year counted from 1900. The
    // test expects fixed values rather than the day it runs, which keeps two runs byte-identical.
    bytes += char(2024 - 1900);
    bytes += char(9);
    bytes += char(1);
    bytes += QByteArray("\x02\x00\x00\x00", 4);  // record count
    // 0xE1 is 225: the 32-byte header, six 32-byte descriptors and the 0x0D terminator.
    bytes += QByteArray("\xE1\x00", 2);          // header length 32 + 6 * 32 + 1
    bytes += QByteArray("\x0D\x00", 2);          // record length 1 + 12
    bytes += QByteArray(20, '\0');
    const struct {
        const char* name;
        int length;
    } fields[] = {{"SEXE", 1}, {"AGE", 1}, {"PDS", 2}, {"POIDS", 4}, {"TEMPSMINUT", 2}, {"TEMPSSECON", 2}};
    // Each descriptor holds the name from byte 0, padded with zeros, type 'C' at byte 11 and the
    // width at byte 16; every other byte stays zero.
    for (const auto& f : fields) {
        QByteArray descriptor(32, '\0');
        descriptor.replace(0, int(qstrlen(f.name)), f.name);
        descriptor[11] = 'C';
        descriptor[16] = char(f.length);
        bytes += descriptor;
    }
    bytes += char(0x0D);
    // Each record opens with a space, the dBASE mark of a live record, followed by the fields
    // padded with spaces to their widths: "1" becomes "1 ", "-60" becomes "-60 ", "4" becomes "4
    // ". That makes 13 bytes.
    bytes += " MS1 -60 4 00";
    bytes += " MS2 +60 4 00";
    // 0x1A closes the table after its last record.
    bytes += char(0x1A);
    return bytes;
}

class SystemFolderGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // Sources go in their own subfolder and outputs beside it, so one test can compare several
        // output folders.
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("sources")));
        for (auto it = kValid.cbegin(); it != kValid.cend(); ++it)
            writeSource(it.key(), it.value());
    }

    void writeSource(const char* name, const QByteArray& bytes)
    {
        test_files::write(sources() + u'/' + QString::fromLatin1(name), bytes);
    }

    QString sources() const { return dir_.filePath(QStringLiteral("sources")); }
    QString output(const char* name = "system") const { return dir_.filePath(QString::fromLatin1(name)); }

    platform::Status generate(const char* name = "system") { return generateSystemFolder(sources(), output(name)); }

    QMap<QString, QByteArray> outputFiles(const char* name = "system") const
    {
        QMap<QString, QByteArray> files;
        const QDir folder(output(name));
        // Hidden files are listed too, so a temporary file left beside the tables would show up in
        // every comparison.
        for (const QString& file : folder.entryList(QDir::Files | QDir::Hidden))
            files.insert(file, test_files::read(folder.filePath(file)));
        return files;
    }

    // The keys are compared as pointers, not as strings, so kValid.value(c.file) finds its bytes
    // only when given the very same source-name constant.
    const QMap<const char*, QByteArray> kValid = {
        {kFieldsSource, kFields}, {kCatpoidsSource, kCatpoids}, {kClubSource, kClub}, {kLangueSource, kLangue},
        {kEndSoundSource, kGong}};
    QTemporaryDir dir_;
};

TEST_F(SystemFolderGeneratorTest, WritesTheTablesAsTheFormatLaysThemOut)
{
    const platform::Status made = generate();
    ASSERT_TRUE(made.ok()) << made.error().message.toStdString();
    const QMap<QString, QByteArray> files = outputFiles();
    // QMap keeps its keys sorted, upper case before lower case, so this compares exactly these
    // four names and allows no other file.
    EXPECT_EQ(files.keys(), (QStringList{QStringLiteral("BASEMUL.mdb"), QStringLiteral("catpoids.dbf"),
                                        QStringLiteral("club.dbf"), QStringLiteral("gong.wav")}));
    EXPECT_EQ(files.value(QStringLiteral("catpoids.dbf")), expectedCatpoids());
    // club.csv has only its header. With no records, the table is the 225 header bytes plus the
    // end mark: 226.
    EXPECT_EQ(files.value(QStringLiteral("club.dbf")).size(), 32 + 6 * 32 + 1 + 1);
}

TEST_F(SystemFolderGeneratorTest, SameSourcesGiveTheSameTables)
{
    ASSERT_TRUE(generate("first").ok());
    ASSERT_TRUE(generate("second").ok());
    // Only the dBASE tables and the sound are compared byte for byte; BASEMUL.mdb is left out.
    for (const char* table : {"catpoids.dbf", "club.dbf", "gong.wav"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(outputFiles("first").value(QString::fromLatin1(table)),
                  outputFiles("second").value(QString::fromLatin1(table)));
    }
}

TEST_F(SystemFolderGeneratorTest, EmptyTextIsStoredAsNullSoTheLookupFallsBackToFrench)
{
    ASSERT_TRUE(generate().ok());
    common::Texte_Langue lookup(common::kTextesEnrolda, output());
    ASSERT_TRUE(lookup.selectLanguage(1).ok());
    // Row 101 has its English text. Row 102's English text is empty and is stored as null, so the
    // English lookup returns the French "Masculins". The lower-case "saisie" still finds its row.
    EXPECT_EQ(lookup.text(QStringLiteral("SAISIE"), 101, QString()).valueOr({}), QStringLiteral("Women"));
    EXPECT_EQ(lookup.text(QStringLiteral("saisie"), 102, QString()).valueOr({}), QStringLiteral("Masculins"));
}

TEST_F(SystemFolderGeneratorTest, NewSourcesReplaceThePreviousFiles)
{
    ASSERT_TRUE(generate().ok());
    // A third class is appended; the rerun must overwrite catpoids.dbf, so the lookup reads three
    // classes while the folder still holds four files.
    writeSource(kCatpoidsSource, kCatpoids + "M,S,3,+66,4,00\r\n");
    const platform::Status made = generate();
    ASSERT_TRUE(made.ok()) << made.error().message.toStdString();
    auto classes = common::Catpoids::weightClasses(output(), QStringLiteral("M"), QStringLiteral("S"));
    ASSERT_TRUE(classes.ok()) << classes.error().message.toStdString();
    EXPECT_EQ(classes.value().size(), 3);
    EXPECT_EQ(outputFiles().size(), 4);
}

TEST_F(SystemFolderGeneratorTest, EndSoundIsTheRecipesToneInPlainPcm)
{
    ASSERT_TRUE(generate().ok());
    const QByteArray wave = outputFiles().value(QStringLiteral("gong.wav"));
    // 2.5 s at 22050 samples a second makes 55125 samples of two bytes after the 44-byte header,
    // 110294 bytes in all.
    ASSERT_EQ(wave.size(), 44 + 2 * 55125);
    EXPECT_EQ(wave.left(44), expectedWaveHeader());
    // It rises from silence and fades back to it, its loudest sample at four
    // fifths of full scale.
    EXPECT_EQ(sampleAt(wave, 0), 0);
    // The last sample may reach a magnitude of 8 rather than exactly 0.
    EXPECT_LE(std::abs(sampleAt(wave, 55124)), 8);
    int loudest = 0;
    int crossings = 0;
    for (int i = 0; i < 55125; ++i) {
        loudest = std::max(loudest, std::abs(int(sampleAt(wave, i))));
        // Counts sign changes over the first second only, samples 1 to 22050.
        if (i > 0 && i <= 22050 && (sampleAt(wave, i - 1) < 0) != (sampleAt(wave, i) < 0))
            ++crossings;
    }
    // 26214 is 0.8 × 32767 rounded up, with the single partial at 1000, the most a recipe accepts.
    EXPECT_EQ(loudest, 26214);
    // 441 Hz: two crossings a period in the first second.
    EXPECT_NEAR(crossings, 2 * 441, 2);
}

// One refused source: the file to change, the bytes to put in it, and two pieces of text the error
// message must contain, the place and the problem.
struct BadSource {
    const char* name;
    const char* file;
    QByteArray bytes;  // empty: the file is removed
    const char* where;
    const char* what;
};

const QList<BadSource>& badSources()
{
    static const QList<BadSource> cases = {
        {"text outside Windows-1252", kLangueSource,
         kLangue + "SAISIE,SAISIE,103,Juniors,Juniors \xE2\x86\x92\r\n", "langue.csv line 6, field GBR",
         "Windows-1252"},
        {"label wider than its field", kCatpoidsSource,
         "SEXE,AGE,PDS,POIDS,TEMPSMINUT,TEMPSSECON\r\nM,S,1,-100kg,4,00\r\n", "catpoids.csv line 2:",
         "field POIDS"},
        {"row with a field missing", kCatpoidsSource, kCatpoids + "M,S,3,+66,4\r\n", "catpoids.csv line 4:",
         "5 fields where 6"},
        {"header in another order", kClubSource, "DEP,NOM,LIGUE,IR,NCLUB,NLIGUE\r\n", "club.csv line 1:",
         "the header"},
        {"ID beyond 16 bits", kLangueSource, kLangue + "SAISIE,SAISIE,40000,Trop,Too far\r\n",
         "langue.csv line 6:", "16-bit"},
        // The text told as it stands: its own %1 is no place of the message.
        {"text wider than its field", kLangueSource,
         kLangue + "SAISIE,SAISIE,120,%1 " + QByteArray(253, 'x') + ",Short\r\n", "langue.csv line 6:",
         "\"%1 xxx"},
        {"text wider than its field, its width told", kLangueSource,
         kLangue + "SAISIE,SAISIE,120,%1 " + QByteArray(253, 'x') + ",Short\r\n", "langue.csv line 6:",
         "256 characters, more than its width 255"},
        {"ID not a number", kLangueSource, kLangue + "SAISIE,SAISIE,1a,Un,One\r\n", "langue.csv line 6:",
         "field ID"},
        {"same text twice", kLangueSource, kLangue + "SAISIE,saisie,101,Filles,Girls\r\n",
         "langue.csv line 6:", "already given on line 4"},
        {"langue without its English column", kFieldsSource,
         kFields.left(kFields.lastIndexOf("langue,GBR")), "dbf_fields.csv", "fields of table langue"},
        {"field type dBASE date", kFieldsSource,
         QByteArray(kFields).replace("catpoids,SEXE,C", "catpoids,SEXE,D"), "dbf_fields.csv line 2:",
         "neither C nor N"},
        {"missing source", kClubSource, {}, "club.csv", "cannot read"},
        {"sound without its recipe", kEndSoundSource, {}, "gong.csv", "cannot read"},
        {"sound recipe with a column missing", kEndSoundSource, "HERTZ,AMPLITUDE\r\n441,1000\r\n", "gong.csv line 1:",
         "the header"},
        {"partial above half the sample rate", kEndSoundSource, "HERTZ,AMPLITUDE,DECAY_MS\r\n11025,1000,500\r\n",
         "gong.csv line 2:", "11025 Hz"},
        {"partial louder than the scale", kEndSoundSource, "HERTZ,AMPLITUDE,DECAY_MS\r\n441,1001,500\r\n",
         "gong.csv line 2:", "amplitude 1001"},
        {"partial that never fades", kEndSoundSource, "HERTZ,AMPLITUDE,DECAY_MS\r\n441,1000,0\r\n",
         "gong.csv line 2:", "decay 0 ms"},
        {"partial not a number", kEndSoundSource, "HERTZ,AMPLITUDE,DECAY_MS\r\n441 Hz,1000,500\r\n",
         "gong.csv line 2:", "whole numbers"},
        {"sound recipe without a partial", kEndSoundSource, "HERTZ,AMPLITUDE,DECAY_MS\r\n", "gong.csv", "no partial"},
    };
    return cases;
}

TEST_F(SystemFolderGeneratorTest, BadSourceIsRefusedAndThePreviousFilesStay)
{
    // A first good run gives the output that every bad run must leave untouched.
    ASSERT_TRUE(generate().ok());
    const QMap<QString, QByteArray> before = outputFiles();
    for (const BadSource& c : badSources()) {
        SCOPED_TRACE(c.name);
        // Empty bytes mean the source file is removed, not written empty.
        if (c.bytes.isEmpty())
            ASSERT_TRUE(QFile::remove(sources() + u'/' + QString::fromLatin1(c.file)));
        else
            writeSource(c.file, c.bytes);
        const platform::Status made = generate();
        ASSERT_FALSE(made.ok());
        const QString message = made.error().message;
        EXPECT_TRUE(message.contains(QString::fromLatin1(c.where))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromLatin1(c.what))) << message.toStdString();
        // No file may be added, removed or changed by the failed run.
        EXPECT_EQ(outputFiles(), before);
        // Restores the valid source, rewriting a removed one as well, so that each case changes a
        // single file.
        writeSource(c.file, kValid.value(c.file));
    }
}

}  // namespace
