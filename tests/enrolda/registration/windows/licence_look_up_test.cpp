// The licence holder found as his name is typed at the registration table,
// at a licence scanner's speed: the name typed without its accents, in any
// case, finds him for the licence list under the grid, for Tab and for
// Enter, wherever a code-point order would have put other names before
// him; Enter takes the first holder of the category's sex whose name starts
// so, past a holder of the other sex, even one another PC has just added;
// and the red line under the grid says that no licence was taken only when
// no such holder exists, and goes at the next entry that takes one.

#include "enrolda/registration/licence_list_model.h"
#include "tests/enrolda/registration/windows/scanner_speed_fixture.h"
#include "tests/support/documentation.h"

#include <QFile>
#include <QLabel>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

using namespace enrolda_test::scanner;
using enrolda_test::scanInto;
using enrolda_test::typeKeysInto;

// CodeOlympique, Nom, Club, IR, Sexe, DATENAIS.
const QList<QStringList> kLookUpLicences = {
    {"M101", "ÉMERY Raphaël", "JC BREST", "BRE", "M", "2009-03-02"},
    {"M102", "SALAÜN François", "JC QUIMPER", "BRE", "M", "2009-05-06"},
    {"M103", "GARÇON Loïc", "JC VANNES", "BRE", "M", "2010-01-07"},
    {"M104", "MÜLLER Benoît", "JC METZ", "GES", "M", "2009-11-12"},
    {"M105", "FLOC'H Côme", "JC MORLAIX", "BRE", "M", "2010-04-09"},
    {"M106", "CŒUR Étienne", "JC NANTES", "PDL", "M", "2009-08-30"},
    // Where the names above would be searched in code-point order: between
    // the text typed and the accented name.
    {"M201", "FABRE Luc", "JC NIMES", "OCC", "M", "2009-02-02"},
    {"M202", "SALVI Tom", "JC NICE", "PAC", "M", "2009-02-03"},
    {"M203", "GARDE Paul", "JC PAU", "NAQ", "M", "2009-02-04"},
    {"M204", "MUNOZ Ali", "JC TOURS", "CVL", "M", "2009-02-05"},
    {"M205", "FLOC'H Cyril", "JC BREST", "BRE", "M", "2009-02-06"},
    {"M206", "COLIN Guy", "JC AGEN", "NAQ", "M", "2009-02-07"},
    // In name order the man comes before the woman.
    {"M301", "OLLIVIER Anaël", "JC RENNES", "BRE", "M", "2008-06-01"},
    {"F302", "OLLIVIER Anaëlle", "JC RENNES", "BRE", "F", "2009-06-02"},
    {"F303", "OLLIVIER Anne", "JC DINAN", "BRE", "F", "2009-07-03"},
};

struct LookedUpHolder {
    const char* typed;
    const char* nom;
    const char* club;
    const char* ir;
    const char* licence;
    const char* born;
};

class LicenceLookUpTest : public ScannerSpeedTest, public ::testing::WithParamInterface<const char*> {
protected:
    bool english() const { return *GetParam() != '\0'; }
    QString language() const { return english() ? QStringLiteral("GBR") : QStringLiteral("FRA"); }

    static QLabel* noticeOf(QWidget* window) { return window->findChild<QLabel*>(QStringLiteral("DBGrid1Notice")); }
    static enrolda::EntryGrid* gridOf(QWidget* window)
    {
        return window->findChild<enrolda::EntryGrid*>(QStringLiteral("DBGrid1"));
    }
    // The name the licence list under the grid stands on, as shown.
    static QString listedOf(QWidget* window)
    {
        auto* list = window->findChild<QTableView*>(QStringLiteral("DBGrid3"));
        const QModelIndex current = list->currentIndex();
        return current.isValid() ? list->model()->index(current.row(), enrolda::LicenceListModel::Nom).data().toString()
                                 : QString();
    }
    static void toNewLine(QWidget* window)
    {
        enrolda::EntryGrid* grid = gridOf(window);
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(grid->entryModel()->newLineRow(), eg::Nom));
    }

    // The women's seniors open on `state`, -52 chosen, at 1366x768.
    std::unique_ptr<enrolda::EntryWindow> openWomenSeniorsOn(enrolda::EnroldaState& state)
    {
        std::unique_ptr<enrolda::EntryWindow> window = openSeniorsOn(state, QStringLiteral("-52"), 0);
        window->resize(1366, 768);
        return window;
    }
    QString womenFile() const { return QDir(folders_.competition()).filePath(QStringLiteral("FSEN.DBF")); }
};

TEST_P(LicenceLookUpTest, ANameTypedWithoutItsAccentsFindsItsHolder)
{
    enrolda_test::seedLicences(folders_, kLookUpLicences);
    folders_.writeIni(folders_.ini() + GetParam());
    answerMessages();
    openMenSeniors(QStringLiteral("-66"));
    window_->resize(1366, 768);
    const LookedUpHolder lookedUp[] = {
        {"emery rap", "ÉMERY Raphaël", "JC BREST", "BRE", "M101", "20090302"},
        {"salaun fran", "SALAÜN François", "JC QUIMPER", "BRE", "M102", "20090506"},
        {"garcon lo", "GARÇON Loïc", "JC VANNES", "BRE", "M103", "20100107"},
        {"muller ben", "MÜLLER Benoît", "JC METZ", "GES", "M104", "20091112"},
        {"floc'h co", "FLOC'H Côme", "JC MORLAIX", "BRE", "M105", "20100409"},
        {"COEUR ET", "CŒUR Étienne", "JC NANTES", "PDL", "M106", "20090830"},
    };
    QList<Expected> expected;
    for (const LookedUpHolder& h : lookedUp) {
        SCOPED_TRACE(h.typed);
        const QString nom = QString::fromUtf8(h.nom);
        goTo(window_->data2()->newLineRow(), eg::Nom);
        // The licence list follows the letters typed.
        enrolda_test::typeKeys(QString::fromUtf8(h.typed));
        EXPECT_EQ(listedOf(window_.get()), nom);
        if (QString::fromUtf8(h.typed) == QStringLiteral("emery rap"))
            window_check::keepPicture(*window_, QStringLiteral("licence_found_as_read_%1").arg(language()));
        // Tab to the club: the look-up of the name typed still stands on him.
        pressKey(Qt::Key_Tab);
        ASSERT_NE(window_->findChild<enrolda::LicenceListModel*>(QStringLiteral("Data7")), nullptr);
        enrolda::LicenceListModel* list = window_->findChild<enrolda::LicenceListModel*>(QStringLiteral("Data7"));
        ASSERT_GE(list->currentRow(), 0);
        EXPECT_EQ(list->index(list->currentRow(), enrolda::LicenceListModel::Nom).data().toString(), nom);
        // Back on the name, Enter takes his identity.
        goTo(rowOf(QString::fromUtf8(h.typed)), eg::Nom);
        pressKey(Qt::Key_Return);
        QTest::qWait(enrolda_test::kBetweenEntriesMs);
        expected << with(defaults("2", "-66"), {{Champ::NOM, nom},
                                                {Champ::CLUB, QString::fromUtf8(h.club)},
                                                {Champ::IR, QString::fromUtf8(h.ir)},
                                                {Champ::NLICENCE, QString::fromUtf8(h.licence)},
                                                {Champ::DATENAIS, QString::fromUtf8(h.born)}});
        expectRecords(expected);
        EXPECT_FALSE(noticeOf(window_.get())->isVisible()) << noticeOf(window_.get())->text().toStdString();
    }

    // At scanner speed, the name and Enter at once: found, and refused as
    // registered already.
    goTo(window_->data2()->newLineRow(), eg::Nom);
    scan(QStringLiteral("Emery Raph"));
    expectRecords(expected);
    const QListWidget* refused = child<QListWidget>("Text4Refused");
    ASSERT_GT(refused->count(), 0);
    EXPECT_TRUE(refused->item(refused->count() - 1)->text().startsWith(QString::fromUtf8("M101 (ÉMERY Raphaël)")))
        << refused->item(refused->count() - 1)->text().toStdString();
    EXPECT_FALSE(noticeOf(window_.get())->isVisible());
    EXPECT_TRUE(dialogs_.messages().isEmpty());
}

TEST_P(LicenceLookUpTest, EnterTakesTheFirstHolderOfTheCategorysSexOnTwoPcs)
{
    enrolda_test::seedLicences(folders_, kLookUpLicences);
    folders_.writeIni(folders_.ini() + GetParam());
    answerMessages();
    enrolda::EnroldaState stateB;
    std::unique_ptr<enrolda::EntryWindow> pcA = openWomenSeniorsOn(state_);
    std::unique_ptr<enrolda::EntryWindow> pcB = openWomenSeniorsOn(stateB);
    QWidget* a = pcA.get();
    QWidget* b = pcB.get();
    QApplication::setActiveWindow(a);
    ASSERT_TRUE(QTest::qWaitForWindowActive(a));
    auto women = [](const char* nom, const char* club, const char* licence, const char* born) {
        return with(defaults("2", "-52"), {{Champ::SEXE, "F"},
                                           {Champ::NOM, QString::fromUtf8(nom)},
                                           {Champ::CLUB, QString::fromUtf8(club)},
                                           {Champ::IR, "BRE"},
                                           {Champ::NLICENCE, QString::fromUtf8(licence)},
                                           {Champ::DATENAIS, QString::fromUtf8(born)}});
    };
    QList<Expected> expected;

    // OLLIVIER Anaël, a man, comes first in name order: passed over.
    toNewLine(a);
    scanInto(a, QStringLiteral("ollivier ana"));
    expected << women("OLLIVIER Anaëlle", "JC RENNES", "F302", "20090602");
    expectRecords(expected, womenFile());
    EXPECT_FALSE(noticeOf(a)->isVisible()) << noticeOf(a)->text().toStdString();
    // Back on her name, the licence list stands on her, past the man.
    gridOf(a)->setCurrentIndex(gridOf(a)->model()->index(0, eg::Nom));
    EXPECT_EQ(listedOf(a), QString::fromUtf8("OLLIVIER Anaëlle"));
    window_check::keepPicture(*a, QStringLiteral("holder_of_the_category_sex_%1").arg(language()));

    // A guest: said under the grid, since no woman's name starts so.
    toNewLine(a);
    scanInto(a, QStringLiteral("ollivier b"));
    expected << with(defaults("2", "-52"), {{Champ::SEXE, "F"}, {Champ::NOM, "ollivier b"}});
    expectRecords(expected, womenFile());
    EXPECT_TRUE(noticeOf(a)->isVisible());
    window_check::keepPicture(*a, QStringLiteral("no_holder_starts_so_%1").arg(language()));

    // PC B adds a woman to the licence base (Ctrl+Insert on a row typed with
    // her club); PC A's next entry finds her at once, and the line goes.
    toNewLine(b);
    typeKeysInto(b, QStringLiteral("ÖZTÜRK Elif"));
    QTest::keyClick(b->focusWidget(), Qt::Key_Tab);
    typeKeysInto(b, QStringLiteral("JC LORIENT"));
    QTest::keyClick(b->focusWidget(), Qt::Key_Insert, Qt::ControlModifier);
    QTest::qWait(enrolda_test::kBetweenEntriesMs);
    expected << with(defaults("2", "-52"), {{Champ::SEXE, "F"},
                                            {Champ::NOM, QString::fromUtf8("ÖZTÜRK Elif")},
                                            {Champ::CLUB, "JC LORIENT"},
                                            {Champ::DATENAIS, "19010101"}});
    expectRecords(expected, womenFile());
    toNewLine(a);
    scanInto(a, QStringLiteral("ozturk"));
    Expected taken = expected.last();
    expected << taken;
    expectRecords(expected, womenFile());
    EXPECT_FALSE(noticeOf(a)->isVisible()) << noticeOf(a)->text().toStdString();

    // A name only a man's starts: no holder of the category, said so.
    toNewLine(a);
    scanInto(a, QStringLiteral("fabre l"));
    EXPECT_TRUE(noticeOf(a)->isVisible());
    EXPECT_TRUE(dialogs_.messages().isEmpty());
}

// The documentation's words on homonyms, found in their section, then done as it says
// through the window: the name typed takes the first holder of the name,
// the licence number or a click in the licence list the other; a row that
// took the wrong one is mended from the list; and either, once registered,
// is refused however he is named.
TEST_P(LicenceLookUpTest, HomonymsAreChosenAsReadmeSays)
{
    const QString text = documentation::text();
    ASSERT_FALSE(text.isEmpty()) << "README.md cannot be read";
    const qsizetype start = text.indexOf(QStringLiteral("**Homonyms.**"));
    ASSERT_GE(start, 0) << "the documentation says nothing of homonyms";
    const QString section = text.mid(start, text.indexOf(QStringLiteral("\n- **"), start) - start).simplified();
    for (const char* words : {"the name typed takes the first in the list, whatever his age or birth date",
                              "type his licence number in \"Saisie du n° de Licence\"",
                              "click his line in the licence list beside the grid",
                              "then press Enter (or click the Nom cell again, still holding what you typed, and "
                              "press Enter)",
                              "the cursor in its Nom cell, his line clicked in the list, the Nom cell clicked "
                              "again, Enter"}) {
        EXPECT_TRUE(section.contains(QString::fromUtf8(words))) << "the documentation no longer says: " << words;
    }

    enrolda_test::seedLicences(folders_, {{"J501", "DUPONT Jean", "JC LENS", "HDF", "M", "2006-01-10"},
                                          {"C502", "DUPONT Jean", "JC ARRAS", "HDF", "M", "2010-03-04"}});
    folders_.writeIni(folders_.ini() + GetParam());
    answerMessages();
    openMenSeniors(QStringLiteral("-66"));
    window_->resize(1366, 768);
    auto dupont = [](const char* club, const char* licence, const char* born) {
        return with(defaults("2", "-66"), {{Champ::NOM, "DUPONT Jean"},
                                           {Champ::CLUB, QString::fromLatin1(club)},
                                           {Champ::IR, "HDF"},
                                           {Champ::NLICENCE, QString::fromLatin1(licence)},
                                           {Champ::DATENAIS, QString::fromLatin1(born)}});
    };
    QList<Expected> expected;
    auto clickCadet = [this] {
        auto* list = child<QTableView>("DBGrid3");
        int cadet = -1;
        for (int r = 0; r < list->model()->rowCount(); ++r) {
            if (list->model()->index(r, enrolda::LicenceListModel::OlymCode).data().toString() == QStringLiteral("C502"))
                cadet = r;
        }
        ASSERT_GE(cadet, 0);
        const QModelIndex line = list->model()->index(cadet, enrolda::LicenceListModel::Nom);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(line).center());
        EXPECT_EQ(listedOf(window_.get()), QStringLiteral("DUPONT Jean"));
    };
    // The cadet's line clicked in the licence list, the Nom cell of `row`
    // clicked again, Enter.
    auto takeCadetFromTheList = [this, &clickCadet](int row) {
        clickCadet();
        const QModelIndex cell = grid()->model()->index(row, eg::Nom);
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->visualRect(cell).center());
        pressKey(Qt::Key_Return);
        QTest::qWait(enrolda_test::kBetweenEntriesMs);
    };

    // The name typed: the first of the two, the junior.
    goTo(window_->data2()->newLineRow(), eg::Nom);
    scan(QStringLiteral("dupont j"));
    expected << dupont("JC LENS", "J501", "20060110");
    expectRecords(expected);

    // The row mended from its Nom cell: the cadet in the junior's place.
    goTo(0, eg::Nom);
    takeCadetFromTheList(0);
    expected[0] = dupont("JC ARRAS", "C502", "20100304");
    expectRecords(expected);

    // The junior by his licence number.
    auto* number = child<QLineEdit>("Text4");
    number->setFocus();
    scan(QStringLiteral("J501"));
    expected << dupont("JC LENS", "J501", "20060110");
    expectRecords(expected);

    // Both registered: the cadet picked in the list, then Enter, and the
    // name typed (the junior's) are refused, nothing stored.
    const QListWidget* refused = child<QListWidget>("Text4Refused");
    const int listed = refused->count();
    goTo(window_->data2()->newLineRow(), eg::Nom);
    enrolda_test::typeKeys(QStringLiteral("dupont jean"));
    clickCadet();
    pressKey(Qt::Key_Return);
    pressKey(Qt::Key_Escape);
    goTo(window_->data2()->newLineRow(), eg::Nom);
    scan(QStringLiteral("dupont jean"));
    pressKey(Qt::Key_Escape);
    ASSERT_EQ(refused->count(), listed + 2);
    EXPECT_TRUE(refused->item(listed)->text().startsWith(QStringLiteral("C502 (DUPONT Jean)")));
    EXPECT_TRUE(refused->item(listed + 1)->text().startsWith(QStringLiteral("J501 (DUPONT Jean)")));
    expectRecords(expected);
    EXPECT_TRUE(dialogs_.messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, LicenceLookUpTest, ::testing::Values("", "Langue= 1\r\n"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(*info.param ? "English" : "French");
                         });

}  // namespace
