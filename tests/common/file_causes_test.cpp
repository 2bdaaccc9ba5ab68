// A competition file that cannot be opened is told for what it is, in the
// language chosen: a symbolic link in a loop as a link in a loop (not in the
// system's own English), a file whose permissions let no one read it as a
// file that cannot be read (not as one that cannot be written), whichever
// reader of the suite's files meets it.

#include "common/draw_file.h"
#include "common/fichier_categorie.h"
#include "common/french_messages.h"
#include "platform/database.h"
#include "platform/dbf_table.h"
#include "platform/platform_texts.h"

#include "tests/common/category_bytes.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace file_causes_test {

// Opens the file at `path` as one reader of the suite does; the error it
// gives (none when it opened).
using Reader = std::function<std::optional<platform::Error>(const QString& path)>;

template <class T>
std::optional<platform::Error> errorOf(const platform::Result<T>& opened)
{
    return opened.ok() ? std::nullopt : std::optional<platform::Error>(opened.error());
}

struct ReaderCase {
    const char* name;
    const char* file;  // the file's name, which the reader needs
    Reader open;
    bool writes;  // opens the file to write into it
};

const ReaderCase kReaders[] = {
    {"CategoryFileToWrite", "MSEN.DBF",
     [](const QString& p) { return errorOf(common::Fichier_Categorie::openTable(p, platform::DbfTable::OpenMode::ReadWrite)); },
     true},
    {"CategoryFileToRead", "MSEN.DBF",
     [](const QString& p) { return errorOf(platform::DbfTable::open(p, platform::DbfTable::OpenMode::ReadOnly)); }, false},
    {"DrawFileToWrite", "MS1.TIV",
     [](const QString& p) { return errorOf(common::DrawFile::open(p, common::DrawFile::Mode::ReadWriteExisting)); }, true},
    {"DrawFileToRead", "MS1.TIV",
     [](const QString& p) { return errorOf(common::DrawFile::open(p, common::DrawFile::Mode::ReadOnly)); }, false},
    {"PoolDatabase", "MS2.mdb",
     [](const QString& p) { return errorOf(platform::Database::open(p, platform::Database::Mode::OpenExisting)); },
     false},
};

struct Language {
    const char* name;
    bool french;
};

const Language kLanguages[] = {{"French", true}, {"English", false}};

struct Case {
    ReaderCase reader;
    Language language;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.reader.name << c.language.name;
}

// Every reader in both languages; `writersOnly`: the readers that open to
// write alone (the administrator reads a file whose permissions say no one
// may, as the programs run on a shared disk's server).
std::vector<Case> casesOf(bool writersOnly)
{
    std::vector<Case> cases;
    for (const ReaderCase& reader : kReaders) {
        if (writersOnly && !reader.writes)
            continue;
        for (const Language& language : kLanguages)
            cases.push_back({reader, language});
    }
    return cases;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return std::string(info.param.reader.name) + info.param.language.name;
}

class FileCauses : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        if (GetParam().language.french)
            platform::setMessageTexts(common::frenchMessages("TABLEAU"), 0);
        else
            platform::setMessageTexts({});
        path_ = dir_.filePath(QString::fromLatin1(GetParam().reader.file));
    }
    void TearDown() override { platform::setMessageTexts({}); }

    // Words of the system's own messages, which are not the language chosen.
    static void expectNoSystemWords(const QString& told)
    {
        for (const char* foreign : {"Too many levels", "Permission denied", "system error",
                                    "erreur système"})
            EXPECT_FALSE(told.contains(QLatin1String(foreign), Qt::CaseInsensitive)) << told.toStdString();
    }

    QTemporaryDir dir_;
    QString path_;
};

class LinkInALoop : public FileCauses {};

TEST_P(LinkInALoop, IsToldAsSuchInTheLanguageChosen)
{
    const QString other = path_ + QStringLiteral(".other");
    ASSERT_TRUE(QFile::link(other, path_));
    ASSERT_TRUE(QFile::link(path_, other));
    const std::optional<platform::Error> told = GetParam().reader.open(path_);
    ASSERT_TRUE(told);
    EXPECT_TRUE(told->message.contains(platform::wording(platform::texts::kSystemLinkLoop))) << told->message.toStdString();
    EXPECT_TRUE(told->message.contains(QDir::toNativeSeparators(path_)) || told->message.contains(path_))
        << told->message.toStdString();
    expectNoSystemWords(told->message);
    EXPECT_TRUE(QFileInfo(path_).isSymLink()) << "a link stays a link";
}

INSTANTIATE_TEST_SUITE_P(Readers, LinkInALoop, ::testing::ValuesIn(casesOf(false)), caseName);

class NoOneMayRead : public FileCauses {};

TEST_P(NoOneMayRead, IsToldAsAFileThatCannotBeReadNotOneThatCannotBeWritten)
{
    test_files::write(path_, test_category::categoryBytes({}));
    ASSERT_TRUE(QFile::setPermissions(path_, QFileDevice::Permissions()));
    const std::optional<platform::Error> told = GetParam().reader.open(path_);
    QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(told);
    EXPECT_TRUE(told->message.contains(platform::wording(platform::texts::kFileNotReadable).arg(path_)))
        << told->message.toStdString();
    EXPECT_FALSE(told->message.contains(platform::wording(platform::texts::kFileNotWritable).arg(path_)))
        << told->message.toStdString();
    expectNoSystemWords(told->message);
}

INSTANTIATE_TEST_SUITE_P(Writers, NoOneMayRead, ::testing::ValuesIn(casesOf(true)), caseName);

}  // namespace file_causes_test
