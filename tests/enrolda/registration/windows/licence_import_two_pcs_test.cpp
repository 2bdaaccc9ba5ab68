// The licence export imported on one registration PC while another runs
// Enrolda on the same folder (two Enrolda main windows on one competition
// folder, one licence base): the import is refused with a message that says
// which program holds the base and what to do, the base and the other PC's
// look-ups left as they were; done as it says, the import goes through and
// the holder it brings is found by the name typed at scanner speed.

#include "enrolda/side_tools/windows/licence_import_dialog.h"
#include "enrolda/side_tools/windows/file_list.h"
#include "tests/enrolda/registration/windows/scanner_speed_fixture.h"

#include <QAction>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

using namespace enrolda_test::scanner;
using enrolda_test::scanInto;

// The export as the federation's spreadsheet saves it: UTF-8, every field
// quoted and followed by a semicolon, CRLF; one holder.
const QByteArray kTwoPcsExport =
    "\"Saison\";\"Code Identifiant\";\"Nom\";\"Pr\xC3\xA9nom\";\"Sexe\";\"Date de naissance\";\"Code Club\";"
    "\"D\xC3\xA9signation du Club\";\"DAN N\xC2\xB0" "1\";\"DAN N\xC2\xB0" "2\";\"DAN N\xC2\xB0" "3\";"
    "\"DAN N\xC2\xB0" "4\";\"DAN N\xC2\xB0" "5\";\"DAN N\xC2\xB0" "6\";\"DAN N\xC2\xB0" "7\";\r\n"
    "\"2025\";\"M777\";\"KERBRAT\";\"Ma\xC3\xABl\";\"M\";\"2009-04-05\";\"0159010010\";\"JUDO CLUB NORD\";"
    "\"\";\"\";\"\";\"\";\"\";\"\";\"\";\r\n";

class LicenceImportTwoPcsTest : public ScannerSpeedTest, public ::testing::WithParamInterface<const char*> {
protected:
    bool english() const { return *GetParam() != '\0'; }

    // The toolbar's licence import on `window`, the export chosen and
    // imported; the dialog closed if the import left it open.
    void importOn(QWidget* window)
    {
        dialogs_.driveWindow([](QDialog& shown) {
            auto& import = dynamic_cast<enrolda::LicenceImportDialog&>(shown);
            ASSERT_TRUE(import.File1->choose(QStringLiteral("LICENCES.DAT")));
            import.Command1->click();
            if (shown.isVisible())
                shown.reject();
        });
        auto* action = window->findChild<QAction*>(QStringLiteral("key_base"));
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
    }
    // The rows of the licence base, read by a connection of the test's own.
    qint64 licences() const
    {
        const QString connection = QStringLiteral("licence-import-two-pcs");
        qint64 count = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(folders_.path("base") + QStringLiteral("/fichcbt.mdb"));
            if (db.open()) {
                QSqlQuery q(QStringLiteral("SELECT count(*) FROM Fichcbt"), db);
                if (q.next())
                    count = q.value(0).toLongLong();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
        return count;
    }
};

TEST_P(LicenceImportTwoPcsTest, TheMessageNamesEnroldaAndWhatToDo)
{
    enrolda_test::seedLicences(folders_, {{"M101", "MARTIN Paul", "JC LILLE", "NOR", "M", "1999-04-01"}});
    test_files::write(QDir(folders_.competition()).filePath(QStringLiteral("LICENCES.DAT")), kTwoPcsExport);
    folders_.writeIni(folders_.ini() + GetParam());
    answerMessages();
    openMenSeniors(QStringLiteral("-66"));
    enrolda::EnroldaState stateB;
    std::unique_ptr<enrolda::EntryWindow> pcB = openMenSeniorsOn(stateB, QStringLiteral("-66"));
    QApplication::setActiveWindow(window_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    const qsizetype before = dialogs_.messages().size();

    importOn(window_.get());
    ASSERT_EQ(dialogs_.messages().size(), before + 1);
    const QString said = dialogs_.messages().last().text;
    EXPECT_TRUE(said.contains(QStringLiteral("fichcbt.mdb"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("Enrolda"))) << said.toStdString();
    for (const char* words : {english() ? "another PC" : "un autre PC",
                              english() ? "Close Enrolda there" : "Fermez-y Enrolda",
                              english() ? "import again" : "importez à nouveau"})
        EXPECT_TRUE(said.contains(QString::fromUtf8(words))) << words << "\n" << said.toStdString();
    EXPECT_EQ(licences(), 1);

    // The other PC goes on taking licences from the base.
    auto* b = pcB.get();
    b->findChild<enrolda::EntryGrid*>(QStringLiteral("DBGrid1"))->setFocus();
    auto* gridB = b->findChild<enrolda::EntryGrid*>(QStringLiteral("DBGrid1"));
    gridB->setCurrentIndex(gridB->model()->index(gridB->entryModel()->newLineRow(), eg::Nom));
    scanInto(b, QStringLiteral("martin p"));
    QList<Expected> expected{with(defaults("2", "-66"), {{Champ::NOM, "MARTIN Paul"}, {Champ::CLUB, "JC LILLE"},
                                                         {Champ::IR, "NOR"}, {Champ::NLICENCE, "M101"},
                                                         {Champ::DATENAIS, "19990401"}})};
    expectRecords(expected);

    // Done as the message says: the other Enrolda closed, the import goes
    // through and the new holder is found by his name.
    pcB.reset();
    importOn(window_.get());
    EXPECT_EQ(licences(), 2);
    goTo(window_->data2()->newLineRow(), eg::Nom);
    scanInto(window_.get(), QStringLiteral("kerbrat mae"));
    expected << with(defaults("2", "-66"), {{Champ::NOM, QString::fromUtf8("KERBRAT Maël")},
                                            {Champ::CLUB, "JUDO CLUB NORD"},
                                            {Champ::IR, "01"},
                                            {Champ::LIGUE, "59"},
                                            {Champ::DEP, "01"},
                                            {Champ::GRADE, "0"},
                                            {Champ::NLICENCE, "M777"},
                                            {Champ::DATENAIS, "20090405"}});
    expectRecords(expected);
}

INSTANTIATE_TEST_SUITE_P(Languages, LicenceImportTwoPcsTest, ::testing::Values("", "Langue= 1\r\n"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(*info.param ? "English" : "French");
                         });

}  // namespace
