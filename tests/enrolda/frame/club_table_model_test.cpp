// The clubs as the parameters window edits them, without a window: a club
// added is stored whole, a club needs its name, any club can be deleted.

#include "enrolda/frame/club_table_model.h"

#include "enrolda/frame/enrolda_texts.h"
#include "tests/enrolda/shipped_texts.h"

#include <gtest/gtest.h>

namespace {

using enrolda::ClubTableModel;

// Each test starts from a fresh club table, built from the shared field list and rows and written
// into the fixture's system folder, with the shipped texts in place so that messages can be looked
// up.
class ClubTableModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        enrolda_test::useShippedTexts(folders);
        test_files::write(path(), test_dbf::table(enrolda_test::kClubFields, enrolda_test::kClubRows));
    }

    QString path() const { return folders.system() + QStringLiteral("club.dbf"); }
    QByteArray file() const { return test_files::read(path()); }

    std::unique_ptr<ClubTableModel> open(int language = 0)
    {
        settings.gDossierSysteme = folders.system();
        // The text column is 3 plus the language index, so language 0 reads column 3 and language
        // 1 reads column 4.
        settings.gColLangue = 3 + language;
        // The model gets each of its messages through this callback, which looks the numbered text
        // up in the chosen column.
        auto model = ClubTableModel::open(folders.system(), [this](int number, const QString& design) {
            return enrolda::EnroldaTexts(settings).text(enrolda::EnroldaTexts::kFormeParametres, number, design);
        });
        EXPECT_TRUE(model.ok()) << model.error().message.toStdString();
        // A failed open is recorded by the EXPECT above and returns null, which is why each test
        // asserts a non-null model before using it.
        return model.ok() ? std::move(model).value() : nullptr;
    }

    static QStringList names(const ClubTableModel& model)
    {
        QStringList out;
        for (int row = 0; row < model.rowCount(); ++row)
            out << model.index(row, ClubTableModel::Nom).data().toString();
        return out;
    }

    enrolda_test::EnroldaFolders folders;
    enrolda::EnroldaSettings settings;
};

TEST_F(ClubTableModelTest, AClubAddedIsStoredWholeAndTakesItsPlaceByName)
{
    auto model = open();
    ASSERT_NE(model, nullptr);
    // The two shipped clubs come ordered by name, followed by the blank line for typing a new
    // club.
    EXPECT_EQ(names(*model), (QStringList{"Dojo Alpin", "Judo Club Nord", ""}));
    auto row = model->addClub({QStringLiteral("judo club Annecy"), QStringLiteral("74"), QStringLiteral("AURA"),
                               QStringLiteral("SE"), QStringLiteral("12"), QStringLiteral("3")});
    ASSERT_TRUE(row.ok()) << row.error().message.toStdString();
    // The addition returns row 2, the index the blank line held; only the refresh below sorts the
    // new club among the others.
    EXPECT_EQ(row.value(), 2);
    // The file must end with the new record, all six fields, followed by the 0x1a end-of-file
    // byte, so the record was appended rather than written over an existing one.
    EXPECT_TRUE(file().endsWith(test_dbf::record(enrolda_test::kClubFields,
                                                 {"judo club Annecy", "74", "AURA", "SE", "12", "3"})
                                + '\x1a'));
    ASSERT_TRUE(model->refresh().ok());
    // Ordering ignores case: "judo club Annecy" falls between "Dojo Alpin" and "Judo Club Nord",
    // where a plain byte order would put it last.
    EXPECT_EQ(names(*model), (QStringList{"Dojo Alpin", "judo club Annecy", "Judo Club Nord", ""}));
}

TEST_F(ClubTableModelTest, AClubNeedsItsName)
{
    const QByteArray before = file();
    // Both languages are tried, each with a freshly opened model, and the message follows the
    // chosen text column.
    for (int language : {0, 1}) {
        auto model = open(language);
        ASSERT_NE(model, nullptr);
        auto row = model->addClub({QString(), QStringLiteral("74"), QString(), QString(), QString(), QString()});
        ASSERT_FALSE(row.ok());
        EXPECT_EQ(row.error().message, language ? QStringLiteral("A club needs its name.")
                                                : QStringLiteral("Un club demande son nom."));
        EXPECT_FALSE(model->hasPendingRow());
        // A refused club leaves no pending row and leaves the file unchanged, byte for byte.
        EXPECT_EQ(file(), before);
    }
}

TEST_F(ClubTableModelTest, AnyClubCanBeDeleted)
{
    auto model = open();
    ASSERT_NE(model, nullptr);
    const QByteArray before = file();
    ASSERT_TRUE(model->deleteRow(0).ok());  // Dojo Alpin, the second record
    EXPECT_EQ(names(*model), (QStringList{"Judo Club Nord", ""}));
    const int recordLength = int(test_dbf::record(enrolda_test::kClubFields, enrolda_test::kClubRows[1]).size());
    QByteArray expected = before;
    // Deletion only marks the record: its first byte, the dBASE deletion flag, becomes '*'. That
    // byte is found by stepping back from the end past the 0x1a byte and one record length.
    expected[before.size() - 1 - recordLength] = '*';
    // The first four header bytes, which in a dBASE file hold the version byte and the last-update
    // date, are left out of the comparison.
    EXPECT_EQ(file().mid(4), expected.mid(4));
}

}  // namespace
