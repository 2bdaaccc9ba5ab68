// Clubs and their codes on a registration morning that starts from the
// shipped, empty club table: the licence export imported from the toolbar,
// two clubs typed into the parameters window's club table (each stored when
// its row is left or "Add a row" is clicked, an empty line always under the
// one typed), then teams and competitors typed in the entry grid. A club
// typed in the Club column brings its codes from the club table, else from
// the licence base's holders of that club; a change of club replaces the
// codes that came with the old one and keeps a code typed by hand. The club
// table and the category file are read back record by record.

#include "enrolda/side_tools/windows/file_list.h"
#include "enrolda/side_tools/windows/licence_import_dialog.h"
#include "tests/enrolda/registration/windows/scanner_speed_fixture.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace {

using namespace enrolda_test::scanner;

// The export as the federation's spreadsheet saves it (UTF-8, every field
// quoted and followed by a semicolon, CRLF): three holders of JC BREST, the
// club code giving IR, league and département two digits each; two of them
// share one set of codes.
QByteArray exportOf(const QList<QByteArrayList>& holders)
{
    QByteArray bytes = "\"Saison\";\"Code Identifiant\";\"Nom\";\"Pr\xC3\xA9nom\";\"Sexe\";\"Date de naissance\";"
                       "\"Code Club\";\"D\xC3\xA9signation du Club\";\"DAN N\xC2\xB0" "1\";\"DAN N\xC2\xB0" "2\";"
                       "\"DAN N\xC2\xB0" "3\";\"DAN N\xC2\xB0" "4\";\"DAN N\xC2\xB0" "5\";\"DAN N\xC2\xB0" "6\";"
                       "\"DAN N\xC2\xB0" "7\";\r\n";
    for (const QByteArrayList& h : holders) {
        bytes += "\"2025\";";
        for (const QByteArray& field : h)
            bytes += "\"" + field + "\";";
        bytes += "\"\";\"\";\"\";\"\";\"\";\"\";\"\";\r\n";
    }
    return bytes;
}

const QList<QByteArrayList> kBrestHolders = {
    {"M601", "LE GALL", "Yves", "M", "2001-01-01", "0353290010", "JC BREST"},
    {"M602", "KERMAREC", "Paul", "M", "2002-02-02", "0353220010", "JC BREST"},
    {"M603", "TANGUY", "Loic", "M", "2003-03-03", "0353290010", "JC BREST"},
};

class ClubCodesTest : public ScannerSpeedLanguageTest {
protected:
    QString clubFile() const { return QDir(folders_.system()).filePath(QStringLiteral("club.dbf")); }
    // The club table's records: NOM, DEP, LIGUE, IR each.
    QList<QStringList> clubs() const
    {
        QList<QStringList> shown;
        for (const QStringList& row : test_support::dbfRows(clubFile()))
            shown << row.mid(0, 4);
        return shown;
    }

    // The licence export imported from the toolbar.
    void importLicences()
    {
        dialogs_.driveWindow([](QDialog& shown) {
            auto& import = dynamic_cast<enrolda::LicenceImportDialog&>(shown);
            ASSERT_TRUE(import.File1->choose(QStringLiteral("LICENCES.DAT")));
            import.Command1->click();
            if (shown.isVisible())
                shown.reject();
        });
        child<QAction>("key_base")->trigger();
    }

    // `cells` typed one after the other from the cell being typed, Tab
    // between them, then Enter.
    static void typeCells(const QStringList& cells)
    {
        for (int i = 0; i < cells.size(); ++i) {
            QTest::keyClicks(QApplication::focusWidget(), cells[i]);
            QTest::keyClick(QApplication::focusWidget(), i + 1 < cells.size() ? Qt::Key_Tab : Qt::Key_Return);
        }
        QApplication::processEvents();
    }

    // The club table filled in the parameters window, as the operator does.
    void typeClubsIntoTheParametersWindow()
    {
        dialogs_.driveWindow([this](QDialog& shown) {
            activate(&shown);
            shown.findChild<QCheckBox*>(QStringLiteral("Check4"))->setChecked(true);
            auto* table = shown.findChild<QTableView*>(QStringLiteral("SSDBGrid2"));
            auto* add = shown.findChild<QPushButton*>(QStringLiteral("SSDBGrid2Add"));
            ASSERT_TRUE(table && add);
            ASSERT_EQ(table->model()->rowCount(), 1);  // the shipped table is empty

            // The first club, in the only line: an empty line comes under it,
            // and going there stores the club.
            add->click();
            typeCells({QStringLiteral("Dojo Alpin"), QStringLiteral("38"), QStringLiteral("ALPES"), QStringLiteral("SE")});
            EXPECT_EQ(table->model()->rowCount(), 2);
            EXPECT_TRUE(clubs().isEmpty());
            shown.resize(1366, 768);
            QApplication::processEvents();
            window_check::keepPicture(shown, QStringLiteral("club_table_first_club_typed_%1").arg(language()));
            QTest::keyClick(table, Qt::Key_Down);
            QApplication::processEvents();
            EXPECT_EQ(clubs(), (QList<QStringList>{{"Dojo Alpin", "38", "ALPES", "SE"}}));
            EXPECT_EQ(table->currentIndex().row(), 1);

            // The second, stored by "Add a row", which goes on to the line
            // after it.
            add->click();
            typeCells({QStringLiteral("Judo Club Nord"), QStringLiteral("59"), QStringLiteral("NORD"), QStringLiteral("N")});
            add->click();
            QApplication::processEvents();
            EXPECT_EQ(clubs(), (QList<QStringList>{{"Dojo Alpin", "38", "ALPES", "SE"}, {"Judo Club Nord", "59", "NORD", "N"}}));
            EXPECT_EQ(table->currentIndex().row(), 2);
            EXPECT_EQ(table->model()->rowCount(), 3);
            window_check::keepPicture(shown, QStringLiteral("club_table_empty_line_%1").arg(language()));
            // Closed from there with a click, the line "Add a row" opened
            // and nothing typed into is no club: nothing asked about it.
            const qsizetype told = dialogs_.messages().size();
            QTest::mouseClick(shown.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_EQ(dialogs_.messages().size(), told)
                << dialogs_.messages().last().text.toStdString();
            EXPECT_EQ(clubs(), (QList<QStringList>{{"Dojo Alpin", "38", "ALPES", "SE"}, {"Judo Club Nord", "59", "NORD", "N"}}));
        });
        child<QAction>("key_PARAMETRE")->trigger();
        activate(window_.get());
    }

    // `nom` then Tab, `club` then Enter, on the new line.
    void typeTeamOrCompetitor(const QString& nom, const QString& club)
    {
        toNewLine(window_.get());
        enrolda_test::typeKeys(nom);
        pressKey(Qt::Key_Tab);
        enrolda_test::scan(club);
    }
    // `text` then Enter into column `column` of the row of `nom`.
    void correct(const QString& nom, int column, const QString& text)
    {
        goTo(rowOf(nom), column);
        enrolda_test::scan(text);
    }
};

TEST_P(ClubCodesTest, AClubTypedBringsItsCodesFromTheClubTableOrTheLicenceBase)
{
    test_files::write(QDir(folders_.competition()).filePath(QStringLiteral("LICENCES.DAT")), exportOf(kBrestHolders));
    answerMessages();
    openMenSeniors(QStringLiteral("-66"));
    window_->resize(1366, 768);
    importLicences();
    typeClubsIntoTheParametersWindow();

    // A team of a club only the licence base knows, typed as README says:
    // the codes most of its holders share there.
    clickWeight(QStringLiteral("EQU"));
    typeTeamOrCompetitor(QStringLiteral("JC BREST"), QStringLiteral("JC BREST"));
    QList<Expected> expected{with(defaults("8", "EQU"), {{Champ::NOM, "JC BREST"},
                                                         {Champ::CLUB, "JC BREST"},
                                                         {Champ::DEP, "29"},
                                                         {Champ::LIGUE, "53"},
                                                         {Champ::IR, "03"}})};
    expectRecords(expected);

    // A competitor of a club of the table, typed in another case: stored as
    // the table spells it.
    clickWeight(QStringLiteral("-66"));
    typeTeamOrCompetitor(QStringLiteral("MARTIN Luc"), QStringLiteral("dojo alpin"));
    expected << with(defaults("2", "-66"), {{Champ::NOM, "MARTIN Luc"},
                                            {Champ::CLUB, "Dojo Alpin"},
                                            {Champ::DEP, "38"},
                                            {Champ::LIGUE, "ALPES"},
                                            {Champ::IR, "SE"}});
    expectRecords(expected);
    window_check::keepPicture(*window_, QStringLiteral("club_codes_taken_%1").arg(language()));

    // His club corrected: the new club's codes.
    correct(QStringLiteral("MARTIN Luc"), eg::Club, QStringLiteral("Judo Club Nord"));
    expected[1] = with(expected[1], {{Champ::CLUB, "Judo Club Nord"}, {Champ::DEP, "59"}, {Champ::LIGUE, "NORD"},
                                     {Champ::IR, "N"}});
    expectRecords(expected);

    // An IR typed by hand stays through the next change of club.
    correct(QStringLiteral("MARTIN Luc"), eg::Ir, QStringLiteral("XYZ"));
    correct(QStringLiteral("MARTIN Luc"), eg::Club, QStringLiteral("jc brest"));
    expected[1] = with(expected[1], {{Champ::CLUB, "JC BREST"}, {Champ::DEP, "29"}, {Champ::LIGUE, "53"},
                                     {Champ::IR, "XYZ"}});
    expectRecords(expected);

    // A club neither knows: the old club's codes go, the hand-typed IR stays,
    // and Enter leaves the club typed (the club list's line after it is
    // another club).
    correct(QStringLiteral("MARTIN Luc"), eg::Club, QStringLiteral("ASPTT PAU"));
    expected[1] = with(expected[1], {{Champ::CLUB, "ASPTT PAU"}});
    expected[1].erase(Champ::DEP);
    expected[1].erase(Champ::LIGUE);
    expectRecords(expected);

    // Enter on the start of a club of the list takes it whole, as README says.
    correct(QStringLiteral("MARTIN Luc"), eg::Club, QStringLiteral("judo"));
    expected[1] = with(expected[1], {{Champ::CLUB, "Judo Club Nord"}, {Champ::DEP, "59"}, {Champ::LIGUE, "NORD"},
                                     {Champ::IR, "N"}});
    expectRecords(expected);
}

INSTANTIATE_TEST_SUITE_P(Languages, ClubCodesTest, kLanguageSettings, languageName);

}  // namespace
