// The system folder the build generated, read back with the programs' own
// readers.

#include "common/catpoids.h"
#include "common/club_table.h"
#include "common/end_sound_format.h"
#include "common/texte_langue.h"
#include "platform/database.h"
#include "platform/dbf_table.h"
#include "tests/support/shipped_system_folder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using common::Catpoids;
using common::ClubTable;
using common::Texte_Langue;
using platform::DbfTable;

// The sex and age letters whose groups are each checked. Rows with other letters would leave the
// summed total below the table's record count.
const char* const kSexes[] = {"F", "M"};
const char* const kAges[] = {"S", "J", "E", "C", "M", "B"};
// The most classes one sex-and-age group may have.
constexpr int kMaxClassesPerGroup = 9;
// The label that marks a team class, which Enrolda draws as a team event.
const QString kTeamLabel = QStringLiteral("EQU");

// A copy of the generated folder, so that no lookup can change the build's files.
class ShippedSystemFolderTest : public ::testing::Test {
protected:
    // Copies the generated tables into a fresh temporary folder. A fatal failure during the copy
    // stops SetUp, so no test body runs on a partial folder.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_NO_FATAL_FAILURE(shipped_system_folder::copyInto(dir_.path(), shipped_system_folder::tables()));
    }

    QString folder() const { return dir_.path(); }

    QTemporaryDir dir_;
};

// Each table is opened read-only, and its field list is compared with the list its reader
// declares.
TEST_F(ShippedSystemFolderTest, TablesHaveTheFieldsTheirReadersExpect)
{
    const struct {
        const char* file;
        QList<platform::DbfField> fields;
    } tables[] = {{Catpoids::kNomFichier, Catpoids::fields()}, {ClubTable::kNomFichier, ClubTable::fields()}};
    for (const auto& t : tables) {
        SCOPED_TRACE(t.file);
        auto table = DbfTable::open(QDir(folder()).filePath(QString::fromLatin1(t.file)),
                                    DbfTable::OpenMode::ReadOnly);
        ASSERT_TRUE(table.ok()) << table.error().message.toStdString();
        EXPECT_EQ(table.value().fields(), t.fields);
    }
}

TEST_F(ShippedSystemFolderTest, EverySexAndAgeHasContiguousClassesWithLabelsAndDurations)
{
    // A sign and then two or three digits, e.g. "-60" or "+100". "EQU" does not match, so team
    // classes are skipped before this check.
    const QRegularExpression label(QStringLiteral("^[-+][0-9]{2,3}$"));
    int total = 0;
    for (const char* sexe : kSexes) {
        for (const char* age : kAges) {
            SCOPED_TRACE(std::string(sexe) + age);
            // The reader refuses codes that do not run from 1 without a gap.
            auto classes = Catpoids::weightClasses(folder(), QString::fromLatin1(sexe), QString::fromLatin1(age));
            ASSERT_TRUE(classes.ok()) << classes.error().message.toStdString();
            const QList<Catpoids::WeightClass>& list = classes.value();
            EXPECT_GE(list.size(), 1);
            EXPECT_LE(list.size(), kMaxClassesPerGroup);
            // Holds the last individual label. For "-60" … "+100" followed by "EQU", the team
            // class is skipped, so it ends as "+100".
            QString heaviest;
            for (const Catpoids::WeightClass& c : list) {
                EXPECT_LE(c.label.size(), Catpoids::kLargeurPoids) << c.label.toStdString();
                // A team class follows the individual classes of its group.
                if (c.label == kTeamLabel) {
                    // Comparing addresses proves this element is the last one, not merely equal to
                    // it.
                    EXPECT_EQ(&c, &list.last()) << "the team class comes last";
                    continue;
                }
                EXPECT_TRUE(label.match(c.label).hasMatch()) << c.label.toStdString();
                EXPECT_GT(c.minutes, 0) << c.label.toStdString();
                EXPECT_GE(c.seconds, 0);
                EXPECT_LT(c.seconds, 60);
                heaviest = c.label;
            }
            EXPECT_TRUE(heaviest.startsWith(u'+')) << "the heaviest class is open-ended";
            total += int(list.size());
        }
    }
    // The classes summed over all twelve groups must match the table's row count. valueOr(-1)
    // turns an unreadable count into a failed comparison.
    auto table = DbfTable::open(QDir(folder()).filePath(QString::fromLatin1(Catpoids::kNomFichier)),
                                DbfTable::OpenMode::ReadOnly);
    ASSERT_TRUE(table.ok());
    EXPECT_EQ(table.value().recordCount().valueOr(-1), total) << "rows of another sex or age letter";
}

TEST_F(ShippedSystemFolderTest, ClubTableHasNoRows)
{
    // The club table opens and reads, but holds nothing.
    auto clubs = ClubTable::clubs(folder());
    ASSERT_TRUE(clubs.ok()) << clubs.error().message.toStdString();
    EXPECT_TRUE(clubs.value().isEmpty());
}

TEST_F(ShippedSystemFolderTest, LanguagesAreFrenchThenEnglish)
{
    // Each of the three programs' language policies must list French first and then English.
    for (const common::TexteLanguePolicy* policy :
         {&common::kTextesEnrolda, &common::kTextesTableau, &common::kTextesImprevo}) {
        SCOPED_TRACE(policy->programKey);
        auto langues = Texte_Langue(*policy, folder()).languages();
        ASSERT_TRUE(langues.ok()) << langues.error().message.toStdString();
        EXPECT_EQ(langues.value(), (QStringList{QStringLiteral("Fran\u00e7ais"), QStringLiteral("English")}));
    }
}

struct KnownText {
    const common::TexteLanguePolicy* policy;
    const char* forme;
    int id;
    const char* french;   // UTF-8
    const char* english;
};

// Rows whose texts are known in both languages, looked up by form and id through each program's
// policy.
const KnownText kKnownTexts[] = {
    {&common::kTextesEnrolda, "SAISIE", 101, "F\u00e9minines", "Women"},
    {&common::kTextesEnrolda, "SAISIE", 310, "Nb de judoka pr\u00e9sents : ", "Competitors present: "},
    {&common::kTextesEnrolda, "FORM7", 702, "Par inter-r\u00e9gion (ou pays)", "By inter-region (or country)"},
    {&common::kTextesTableau, "feuille", 1, "F\u00e9minine", "Female"},
};

TEST_F(ShippedSystemFolderTest, KnownTextsComeInFrenchAndEnglish)
{
    for (const KnownText& t : kKnownTexts) {
        SCOPED_TRACE(std::string(t.forme) + " " + std::to_string(t.id));
        for (int language : {0, 1}) {
            // A fresh lookup for each language, so no selection carries over from the previous
            // pass.
            Texte_Langue lookup(*t.policy, folder());
            // The column position is shifted by the policy's firstLanguageSetting before it is
            // selected.
            ASSERT_TRUE(lookup.selectLanguage(language + t.policy->firstLanguageSetting).ok());
            // If the row is absent, the "<missing>" fallback comes back and fails the comparison
            // below.
            auto text = lookup.text(QString::fromLatin1(t.forme), t.id, QStringLiteral("<missing>"));
            ASSERT_TRUE(text.ok()) << text.error().message.toStdString();
            EXPECT_EQ(text.value(), QString::fromUtf8(language == 0 ? t.french : t.english));
        }
    }
}

TEST_F(ShippedSystemFolderTest, EveryTextHasFrenchAndEnglish)
{
    auto db = platform::Database::open(QDir(folder()).filePath(QString::fromLatin1(common::langue_format::kNomBase)),
                                       platform::Database::Mode::OpenExisting);
    ASSERT_TRUE(db.ok()) << db.error().message.toStdString();
    // Selects only rows that lack one of the two texts. Each one found is reported as its own
    // failure, naming its program, form and id.
    auto rows = db.value().query(QStringLiteral("SELECT PROGRAMME, FORME, ID FROM langue "
                                                "WHERE FRA IS NULL OR FRA = '' OR GBR IS NULL OR GBR = ''"));
    ASSERT_TRUE(rows.ok()) << rows.error().message.toStdString();
    while (rows.value().next())
        ADD_FAILURE() << "no text: " << rows.value().value(0).toString().toStdString() << " "
                      << rows.value().value(1).toString().toStdString() << " "
                      << rows.value().value(2).toInt();
}

// A window title or caption that is only an internal form name (Form3,
// frmchrono) or that tells of a part not built is a text nobody wrote for
// the operator.
TEST_F(ShippedSystemFolderTest, NoTextNamesAFormOrAPartLeftOut)
{
    // Matches a whole text that is only a form name, such as "Form3", "form" or "frmchrono",
    // ignoring blanks around it and case; leftOut matches the phrase in either language.
    const QRegularExpression formName(QStringLiteral("^\\s*(form[0-9]*|frm\\w*)\\s*$"),
                                      QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression leftOut(QStringLiteral("pas encore construit|\\bnot built\\b"),
                                     QRegularExpression::CaseInsensitiveOption);
    auto db = platform::Database::open(QDir(folder()).filePath(QString::fromLatin1(common::langue_format::kNomBase)),
                                       platform::Database::Mode::OpenExisting);
    ASSERT_TRUE(db.ok()) << db.error().message.toStdString();
    auto rows = db.value().query(QStringLiteral("SELECT PROGRAMME, FORME, ID, FRA, GBR FROM langue"));
    ASSERT_TRUE(rows.ok()) << rows.error().message.toStdString();
    int read = 0;
    while (rows.value().next()) {
        ++read;
        // Columns 3 and 4 are FRA and GBR, in the SELECT's order.
        for (int column : {3, 4}) {
            const QString text = rows.value().value(column).toString();
            if (formName.match(text).hasMatch() || leftOut.match(text).hasMatch())
                ADD_FAILURE() << rows.value().value(0).toString().toStdString() << " "
                              << rows.value().value(1).toString().toStdString() << " "
                              << rows.value().value(2).toInt() << ": " << text.toStdString();
        }
    }
    // Ensures the checks ran over the whole table rather than passing on a nearly empty result.
    EXPECT_GT(read, 1000) << "the whole table is read";
}

// Read back by hand from the RIFF layout: the end sound Tableau plays is
// plain 16-bit PCM that any player takes, as long as the fight clock's gong
// should ring.
TEST(ShippedEndSoundTest, IsAWaveOfTwoAndAHalfSecondsOfMonoPcm)
{
    // Read from the generated folder itself, not from a copy.
    QFile file(shipped_system_folder::file(common::end_sound_format::kFileName));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "build the target system_folder";
    const QByteArray wave = file.readAll();
    // 44 bytes is the plain header: 12 for RIFF, 24 for the fmt chunk and 8 for the data chunk's
    // head.
    ASSERT_GE(wave.size(), 44);
    // Reads a little-endian unsigned value of the given width, shifting in the highest byte first;
    // bytes 10 00 00 00 give 16.
    const auto le = [&wave](int at, int bytes) {
        quint32 value = 0;
        for (int i = bytes - 1; i >= 0; --i)
            value = value << 8 | quint8(wave[at + i]);
        return value;
    };
    EXPECT_EQ(wave.mid(0, 4), "RIFF");
    // The RIFF size counts everything after "RIFF" and the size field itself, hence minus 8.
    EXPECT_EQ(le(4, 4), quint32(wave.size() - 8));
    EXPECT_EQ(wave.mid(8, 8), "WAVEfmt ");
    // A fmt chunk of 16 bytes carries no extension beyond plain PCM.
    EXPECT_EQ(le(16, 4), 16u);
    EXPECT_EQ(le(20, 2), 1u);  // PCM
    EXPECT_EQ(le(22, 2), 1u);  // mono
    const quint32 rate = le(24, 4);
    // The byte rate equals the sample rate times the block size of 2 bytes (one channel of 16
    // bits).
    EXPECT_EQ(le(28, 4), rate * 2);
    EXPECT_EQ(le(32, 2), 2u);
    EXPECT_EQ(le(34, 2), 16u);
    EXPECT_EQ(wave.mid(36, 4), "data");
    const quint32 data = le(40, 4);
    // The data chunk must run to the end of the file, so nothing follows the samples.
    EXPECT_EQ(data, quint32(wave.size() - 44));
    // Milliseconds are bytes over 2 per sample over the rate. At 44100 Hz, 220500 bytes give
    // 110250 samples, which is 2500 ms.
    EXPECT_EQ(1000 * data / 2 / rate, 2500u);
    // Loud enough to be heard over a hall, never clipped.
    quint32 loudest = 0;
    // Steps through the samples two bytes at a time; at + 1 keeps a whole sample inside the file.
    for (int at = 44; at + 1 < wave.size(); at += 2)
        loudest = std::max<quint32>(loudest, quint32(std::abs(int(qint16(quint16(le(at, 2)))))));
    EXPECT_GT(loudest, 16000u);
    EXPECT_LT(loudest, 32767u);
}

}  // namespace
