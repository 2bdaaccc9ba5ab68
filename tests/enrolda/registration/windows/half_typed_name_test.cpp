// A name typed into the grid's new line and not entered is nobody yet. While
// the operator clicks the weight list, the licence-number box or opens the
// menu of another row, it waits in its cell, nothing stored, the cursor on
// it, and the keys come back to it; clicking another row leaves it, which
// stores it as Enter does (the holder it names, with his licence, or a guest
// with the red line that says no licence was taken). The category file,
// read back record by record, holds what was confirmed, and only that.

#include "tests/enrolda/registration/windows/scanner_speed_fixture.h"

#include <QLabel>

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace enrolda_test::scanner;

// CodeOlympique, Nom, Club, IR, Sexe, DATENAIS.
const QList<QStringList> kWaitingHolders = {
    {"M501", "COEUR Nathan", "JC BREST", "BRE", "M", "2001-03-04"},
    {"M502", "PERRIN Lucas", "JC CAEN", "NOR", "M", "2000-06-07"},
    {"M503", "ROUX Charles", "JC NIMES", "OCC", "M", "1998-09-10"},
    {"M504", "ÉMERY Adrien", "JC DIJON", "BFC", "M", "1997-11-12"},
    {"M505", "AUBERT Paul", "JC TOURS", "CVL", "M", "2002-01-02"},
};

// ÉMERY Adrien registered in -66 with his licence, as the grid stores him.
const CategoryRow kEmery = {{"PDS", "2"},          {"NPOIDS", "-66"}, {"NOM", "\xC9MERY Adrien"}, {"CLUB", "JC DIJON"},
                            {"IR", "BFC"},         {"PI", "3"},       {"PN", "0"},               {"XTYPE", "Q"},
                            {"BONUS", "50"},       {"QUOTA", "0"},    {"SEXE", "M"},             {"AGE", "S"},
                            {"DATENAIS", "19971112"}, {"NLICENCE", "M504"}};

// Holder `index` as the grid registers him in the class of `pds`, `npoids`.
Expected holderIn(int index, const char* pds, const char* npoids)
{
    return with(registeredHolder(kWaitingHolders.at(index)), {{Champ::PDS, pds}, {Champ::NPOIDS, npoids}});
}

class HalfTypedNameTest : public ScannerSpeedLanguageTest {
protected:
    QLabel* notice() { return child<QLabel>("DBGrid1Notice"); }
    // A click on the cell of `nom`'s row in `column`, where the operator sees it.
    void clickCell(const QString& nom, int column, Qt::MouseButton button = Qt::LeftButton)
    {
        const QRect cell = grid()->visualRect(grid()->model()->index(rowOf(nom), column));
        QTest::mouseClick(grid()->viewport(), button, {}, cell.center());
    }
    // A right click on `nom`'s row: the press, then the menu it asks for.
    void rightClick(const QString& nom)
    {
        const QPoint at = grid()->visualRect(grid()->model()->index(rowOf(nom), eg::Nom)).center();
        clickCell(nom, eg::Nom, Qt::RightButton);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, grid()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid()->viewport(), &menu);
    }
};

TEST_P(HalfTypedNameTest, ANameTypedWaitsOrIsStoredAsEnterStoresIt)
{
    enrolda_test::seedLicences(folders_, kWaitingHolders);
    const QList<CategoryRow> file = QList<CategoryRow>(kThree) << kEmery;
    enrolda_test::writeCategory(categoryFile(), file);
    QList<Expected> expected;
    for (const CategoryRow& row : file)
        expected << expectedOf(row);
    answerMessages();
    openMenSeniors(QStringLiteral("-66"));
    window_->resize(1366, 768);
    QApplication::processEvents();

    const struct {
        const char* route;
        const char* typed;
        std::function<void()> turnAway;
        // What the file gains at once: nothing while the name waits.
        std::optional<Expected> storedAtOnce;
        bool guest;
        // Then the rest of the name and Enter, into whatever takes the keys.
        const char* rest;
        std::optional<Expected> storedAfter;
    } cases[] = {
        {"another row clicked", "perrin lu", [this] { clickCell(QStringLiteral("BERNARD Luc"), eg::Club); },
         holderIn(1, "2", "-66"), false, nullptr, std::nullopt},
        {"another row clicked, a guest", "simon cl", [this] { clickCell(QStringLiteral("ALBERT Marc"), eg::Nom); },
         with(defaults("2", "-66"), {{Champ::NOM, "simon cl"}}), true, nullptr, std::nullopt},
        {"the weight list clicked", "roux ch", [this] { clickWeight(QStringLiteral("-73")); }, std::nullopt, false,
         "arles", holderIn(2, "3", "-73")},
        {"the menu of another row, then Escape", "aubert p",
         [this] {
             rightClick(QStringLiteral("\u00C9MERY Adrien"));
             ASSERT_NE(QApplication::activePopupWidget(), nullptr);
             pressKey(Qt::Key_Escape);
         },
         std::nullopt, false, "aul", holderIn(4, "3", "-73")},
        {"the licence-number box clicked", "coeur n",
         [this] { QTest::mouseClick(child<QLineEdit>("Text4"), Qt::LeftButton); }, std::nullopt, false, nullptr,
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.route);
        toNewLine(window_.get());
        const QModelIndex waiting = grid()->currentIndex();
        enrolda_test::typeKeys(QString::fromUtf8(c.typed));
        c.turnAway();
        if (c.storedAtOnce) {
            expected << *c.storedAtOnce;
            expectRecords(expected);
            ASSERT_NE(notice(), nullptr);
            EXPECT_EQ(notice()->isVisible(), c.guest);
            if (c.guest) {
                EXPECT_TRUE(notice()->text().contains(QString::fromUtf8(c.typed))) << notice()->text().toStdString();
            }
            continue;
        }
        // Nothing stored, the name still in its cell under the cursor.
        expectRecords(expected);
        EXPECT_EQ(grid()->currentIndex(), waiting);
        EXPECT_EQ(typing(window_.get()).value_or(QStringLiteral("<no cell typed>")), QString::fromUtf8(c.typed));
        if (c.rest) {
            enrolda_test::scan(QString::fromLatin1(c.rest));
            expected << *c.storedAfter;
            expectRecords(expected);
        }
    }

    // The licence-number box takes the number scanned there while the name
    // waits: refused, saying that the name waits and how to go on; nothing
    // stored. Back in the cell, the name goes on.
    enrolda_test::scan(QStringLiteral("M504"));
    expectRecords(expected);
    ASSERT_FALSE(refusedLines(window_.get()).isEmpty());
    const QString refused = refusedLines(window_.get()).last();
    EXPECT_TRUE(refused.startsWith(QStringLiteral("M504"))) << refused.toStdString();
    EXPECT_TRUE(refused.contains(QStringLiteral("coeur n"))) << refused.toStdString();
    EXPECT_TRUE(refused.contains(english() ? QStringLiteral("Escape") : QStringLiteral("Échap"))) << refused.toStdString();
    window_check::keepPicture(*window_, QStringLiteral("name_waits_licence_box_%1").arg(language()));
    auto* cell = qobject_cast<QLineEdit*>(grid()->indexWidget(grid()->currentIndex()));
    ASSERT_NE(cell, nullptr);
    QTest::mouseClick(cell, Qt::LeftButton);
    enrolda_test::scan(QStringLiteral("athan"));
    expected << holderIn(0, "3", "-73");
    expectRecords(expected);
    EXPECT_TRUE(dialogs_.messages().isEmpty());
}

// The weight list of a category opened after another shows no class
// chosen: a name typed then takes none, never the class of the same code
// in the category left (a women's class for a man, or the reverse).
TEST_P(HalfTypedNameTest, ACategoryOpenedAfterAnotherTakesNoClassNobodyChose)
{
    answerMessages();
    openMenSeniors(QStringLiteral("-66"));
    openCategory(0, 0);
    auto* weights = child<QListView>("DBList1");
    ASSERT_FALSE(weights->currentIndex().isValid());
    toNewLine(window_.get());
    enrolda_test::scan(QStringLiteral("LEROY Lea"));
    Expected lea = with(defaults("", ""), {{Champ::NOM, "LEROY Lea"}, {Champ::SEXE, "F"}});
    lea.erase(Champ::PDS);
    lea.erase(Champ::NPOIDS);
    expectRecords({lea}, QDir(folders_.competition()).filePath(QStringLiteral("FSEN.DBF")));
}

INSTANTIATE_TEST_SUITE_P(Languages, HalfTypedNameTest, kLanguageSettings, languageName);

}  // namespace
