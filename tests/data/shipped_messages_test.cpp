// The messages of the libraries and the programs' logic have their rows in
// the shipped text table, and a program that loads a language gets them, and
// Qt's own texts, in that language.

#include "common/format_texts.h"
#include "common/french_messages.h"
#include "common/program_language.h"
#include "data/tools/csv_file.h"
#include "enrolda/frame/enrolda_messages.h"
#include "imprevo/frame/imprevo_messages.h"
#include "platform/file_lock.h"
#include "platform/message_texts.h"
#include "platform/platform_texts.h"
#include "platform/qt_translations.h"
#include "tableau/frame/tableau_messages.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <span>

namespace {

using platform::MessageText;

struct Row {
    QString french;
    QString english;
};

// The rows of one program key and form key of the shipped sources, by number.
QHash<int, Row> shippedRows(const char* program, const char* form)
{
    QHash<int, Row> rows;
    auto records = system_folder::readCsvFile(QStringLiteral(JUDO_SOURCE_DIR "/data/sources/langue.csv"));
    EXPECT_TRUE(records.ok());
    for (const system_folder::CsvRecord& record : records.valueOr({})) {
        if (record.line == 1 || record.fields.size() < 5)
            continue;
        if (record.fields[0].compare(QLatin1String(program), Qt::CaseInsensitive) == 0
            && record.fields[1].compare(QLatin1String(form), Qt::CaseInsensitive) == 0)
            rows.insert(record.fields[2].toInt(), {record.fields[3], record.fields[4]});
    }
    return rows;
}

QStringList placeHolders(const QString& text)
{
    static const QRegularExpression holder(QStringLiteral("%[1-9]"));
    QStringList found;
    for (auto it = holder.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

struct MessageList {
    const char* name;
    const char* program;
    std::span<const MessageText> texts;
};

const MessageList kLists[] = {
    {"platform", common::langue_format::kProgrammeSysteme, platform::texts::kPlatformTexts},
    {"formats", common::langue_format::kProgrammeSysteme, common::texts::kFormatTexts},
    {"Enrolda", common::kTextesEnrolda.programKey, enrolda::messages::kEnroldaMessages},
    {"Tableau", common::kTextesTableau.programKey, tableau::messages::kTableauMessages},
    {"Imprevo", common::kTextesImprevo.programKey, imprevo::messages::kImprevoMessages},
};

TEST(ShippedMessagesTest, EveryMessageHasItsRowInBothLanguages)
{
    for (const MessageList& list : kLists) {
        SCOPED_TRACE(list.name);
        const QHash<int, Row> rows = shippedRows(list.program, common::langue_format::kFormeMessages);
        for (const MessageText& text : list.texts) {
            const QString english = QString::fromUtf8(text.english);
            ASSERT_TRUE(rows.contains(text.number)) << text.number << " \"" << text.english << "\" has no row";
            const Row& row = rows.value(text.number);
            EXPECT_EQ(row.english, english) << text.number;
            EXPECT_FALSE(row.french.trimmed().isEmpty()) << text.number;
            EXPECT_EQ(placeHolders(row.french), placeHolders(english)) << text.number << " " << row.french.toStdString();
        }
    }
}

// The messages of every list share one table of numbers in a program: a
// number used twice would give one message the other's words.
TEST(ShippedMessagesTest, NoNumberServesTwoMessages)
{
    QHash<int, QString> seen;
    for (const MessageList& list : kLists) {
        for (const MessageText& text : list.texts) {
            EXPECT_FALSE(seen.contains(text.number))
                << text.number << " in " << list.name << " and " << seen.value(text.number).toStdString();
            seen.insert(text.number, QString::fromLatin1(list.name));
        }
    }
}

// The French wording compiled into each program, for when it can read no
// text table at all, is every message's French row as the sources hold it,
// quotes, commas and semicolons included.
TEST(ShippedMessagesTest, TheFrenchCompiledInIsEachMessagesFrenchRow)
{
    for (const MessageList& list : kLists) {
        const char* program = QLatin1String(list.program) == QLatin1String(common::langue_format::kProgrammeSysteme)
                                  ? common::kTextesEnrolda.programKey
                                  : list.program;
        const QHash<int, QString> compiledIn = common::frenchMessages(program);
        const QHash<int, Row> rows = shippedRows(list.program, common::langue_format::kFormeMessages);
        for (const MessageText& text : list.texts)
            EXPECT_EQ(compiledIn.value(text.number).toStdString(), rows.value(text.number).french.toStdString())
                << list.name << " " << text.number;
    }
}

// Qt's standard buttons, as every dialog of Qt shows them.
QString cancelText()
{
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

class ProgramLanguageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        const QString name = QString::fromLatin1(common::langue_format::kNomBase);
        ASSERT_TRUE(QFile::copy(QStringLiteral(JUDO_BINARY_DIR "/data/system/") + name, dir_.filePath(name)))
            << "build the target system_folder";
    }
    void TearDown() override
    {
        platform::setMessageTexts({});
        EXPECT_TRUE(platform::useQtTranslations(QLocale(QLocale::English)).ok());
    }

    // The message of a file that is not there, as the file layer words it.
    QString missingFileMessage() const
    {
        const auto lock = platform::FileUseLock::acquire(dir_.filePath(QStringLiteral("MS9.TIV")),
                                                         platform::FileUseLock::Access::ReadOnly);
        return lock.ok() ? QString() : lock.error().message;
    }

    QTemporaryDir dir_;
};

TEST_F(ProgramLanguageTest, FrenchThenEnglishForQtAndTheMessages)
{
    const QString path = dir_.filePath(QStringLiteral("MS9.TIV"));
    ASSERT_TRUE(common::useLanguage(common::kTextesTableau, dir_.path(), 0).ok());
    EXPECT_EQ(missingFileMessage(), path + QStringLiteral(" : fichier introuvable"));
    EXPECT_EQ(cancelText(), QStringLiteral("Annuler"));

    ASSERT_TRUE(common::useLanguage(common::kTextesEnrolda, dir_.path(), 1).ok());
    EXPECT_EQ(missingFileMessage(), path + QStringLiteral(": file not found"));
    EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
}

// Without its text table (a system folder that is gone, or whose path is
// too long to open) a program's windows show their French design captions:
// its messages and Qt's texts speak French with them, whatever language was
// chosen, the reason a file cannot be opened included, in the words of the
// table shipped beside the program.
TEST_F(ProgramLanguageTest, WithoutTheTextTableTheMessagesAndQtSpeakFrenchAsTheWindowsDo)
{
    const QString gone = dir_.filePath(QStringLiteral("nowhere"));
    const QString tooLong = dir_.filePath(QStringLiteral("système/").repeated(600));
    const struct {
        const char* name;
        QString folder;
        int position;
    } cases[] = {
        {"a folder that is gone, French chosen", gone, 0},
        {"a folder that is gone, English chosen", gone, 1},
        {"a folder too long to open, English chosen", tooLong, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(common::useLanguage(common::kTextesImprevo, dir_.path(), 1).ok());
        const platform::Status loaded = common::useLanguage(common::kTextesImprevo, c.folder, c.position);
        ASSERT_FALSE(loaded.ok());
        EXPECT_TRUE(loaded.error().message.contains(QStringLiteral("BASEMUL.mdb"))) << loaded.error().message.toStdString();
        EXPECT_TRUE(missingFileMessage().endsWith(QStringLiteral(" : fichier introuvable")))
            << missingFileMessage().toStdString();
        EXPECT_EQ(cancelText(), QStringLiteral("Annuler"));
        const auto tooLongToOpen = platform::FileUseLock::acquire(tooLong + QStringLiteral("BASEMUL.mdb"),
                                                                  platform::FileUseLock::Access::ReadOnly);
        ASSERT_FALSE(tooLongToOpen.ok());
        EXPECT_TRUE(tooLongToOpen.error().message.endsWith(QStringLiteral(" : le nom est trop long")))
            << "..." << tooLongToOpen.error().message.right(80).toStdString();
    }
}

// Each message of the platform, of the shared formats and of the program has
// a number of its own among the rows the program loads (the shared rows and
// its own): once a program loads a language, each message reads the row
// written for it, in that language, never another message's.
TEST_F(ProgramLanguageTest, EveryPlatformMessageHasANumberOfItsOwn)
{
    const struct {
        const char* name;
        const common::TexteLanguePolicy& policy;
    } programs[] = {
        {"Enrolda", common::kTextesEnrolda},
        {"Tableau", common::kTextesTableau},
        {"Imprevo", common::kTextesImprevo},
    };
    for (const auto& program : programs) {
        for (int position : {0, 1}) {
            SCOPED_TRACE(std::string(program.name) + (position == 0 ? " in French" : " in English"));
            ASSERT_TRUE(common::useLanguage(program.policy, dir_.path(), position).ok());
            for (const MessageList& list : kLists) {
                // The shared lists and the program's own: another program's are not loaded.
                if (QLatin1String(list.program) != QLatin1String(common::langue_format::kProgrammeSysteme)
                    && QLatin1String(list.program) != QLatin1String(program.policy.programKey))
                    continue;
                const QHash<int, Row> rows = shippedRows(list.program, common::langue_format::kFormeMessages);
                for (const MessageText& text : list.texts) {
                    ASSERT_TRUE(rows.contains(text.number)) << list.name << " " << text.number;
                    const Row& row = rows.value(text.number);
                    EXPECT_EQ(row.english.toStdString(), text.english)
                        << list.name << " " << text.number << " is the number of another message";
                    EXPECT_EQ(platform::wording(text).toStdString(),
                              (position == 0 ? row.french : row.english).toStdString())
                        << list.name << " " << text.number << " \"" << text.english << "\"";
                }
            }
        }
    }
}

TEST(LanguageLocaleTest, PositionsAndNamesGiveQtsLanguage)
{
    const struct {
        const char* name;
        int position;
        QStringList names;
        QLocale::Language expected;
    } cases[] = {
        {"first column", 0, {"Français", "English"}, QLocale::French},
        {"second column", 1, {"Français", "English"}, QLocale::English},
        {"third named in its language", 2, {"Français", "English", "Deutsch"}, QLocale::German},
        {"third named in English", 2, {"Français", "English", "dutch"}, QLocale::Dutch},
        {"a name no language has", 2, {"Français", "English", "Judo"}, QLocale::English},
        {"beyond the list", 5, {"Français", "English"}, QLocale::English},
    };
    for (const auto& c : cases)
        EXPECT_EQ(common::languageLocale(c.position, c.names).language(), c.expected) << c.name;
}

}  // namespace
