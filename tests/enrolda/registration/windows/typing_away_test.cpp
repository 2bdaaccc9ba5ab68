// A name half typed stays in its cell, nothing stored, while the operator
// clicks the licence list (a homonym picked there), another window or a
// menu; back in the window the typing goes on in the same cell, and Enter
// registers the holder the whole name names. The category file, read back
// record by record, holds the holders and nothing of the halves typed.

#include "tests/enrolda/registration/windows/scanner_speed_fixture.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace enrolda_test::scanner;

// CodeOlympique, Nom, Club, IR, Sexe, DATENAIS.
const QList<QStringList> kHalfTypedHolders = {
    {"M401", "NOËL Benoît", "JC AGEN", "NAQ", "M", "2000-01-01"},
    {"M402", "NOËL Zacharie", "JC PAU", "NAQ", "M", "1999-05-05"},
    {"M403", "TESSIER Yann", "JC LYON", "ARA", "M", "2002-02-02"},
};

class TypingAwayTest : public ScannerSpeedLanguageTest {};

TEST_P(TypingAwayTest, ANameHalfTypedWaitsInItsCellWhileTheFocusIsAway)
{
    enrolda_test::seedLicences(folders_, kHalfTypedHolders);
    answerMessages();
    openMenSeniors(QStringLiteral("-66"));
    window_->resize(1366, 768);
    QWidget other;
    other.resize(300, 200);

    const struct {
        const char* away;
        const char* before;
        std::function<void()> goAway;
        std::function<void()> comeBack;
        const char* after;
        int holder;
    } cases[] = {
        {"the licence list, a homonym clicked", "noel", [this] { clickLicence(window_.get(), QStringLiteral("M402")); },
         [] {}, " z", 1},
        {"another window",
         "tess",
         [&other] {
             other.show();
             activate(&other);
         },
         [this, &other] {
             other.hide();
             activate(window_.get());
         },
         "ier", 2},
        {"a menu",
         "noel b",
         [this] {
             auto* menu = new QMenu(window_.get());
             menu->setAttribute(Qt::WA_DeleteOnClose);
             menu->addAction(QStringLiteral("-"));
             menu->popup(window_->mapToGlobal(QPoint(40, 40)));
             ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
             menu->close();
         },
         [] { QApplication::processEvents(); }, "en", 0},
    };
    QList<Expected> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.away);
        toNewLine(window_.get());
        const int row = window_->data2()->newLineRow();
        enrolda_test::typeKeys(QString::fromUtf8(c.before));
        c.goAway();
        // Nothing of the half typed is stored; the cell still holds it.
        expectRecords(expected);
        EXPECT_EQ(typing(window_.get()).value_or(QStringLiteral("<no cell typed>")), QString::fromUtf8(c.before));
        if (QLatin1String(c.away).startsWith(QLatin1String("the licence list")))
            window_check::keepPicture(*window_, QStringLiteral("name_typed_while_list_clicked_%1").arg(language()));
        c.comeBack();
        EXPECT_EQ(grid()->currentIndex(), grid()->model()->index(row, eg::Nom));
        enrolda_test::scan(QString::fromUtf8(c.after));
        expected << registeredHolder(kHalfTypedHolders.at(c.holder));
        expectRecords(expected);
    }
    EXPECT_TRUE(dialogs_.messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, TypingAwayTest, kLanguageSettings, languageName);

}  // namespace
