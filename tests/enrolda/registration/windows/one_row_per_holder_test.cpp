// A licence holder is registered once in a category, however he is named:
// his licence number scanned, his name typed, or a homonym picked in the
// licence list as README says. Two registration PCs share the category
// file; a holder either of them registered is refused on the other by name
// as by number ("Déja dans le fichier.." in the list of refused numbers),
// nothing is stored, and the name typed stays in its cell. The file, read
// back record by record, holds each holder once.

#include "tests/enrolda/registration/windows/scanner_speed_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace enrolda_test::scanner;
using enrolda_test::scanInto;
using enrolda_test::typeKeysInto;

// CodeOlympique, Nom, Club, IR, Sexe, DATENAIS: a father and his son of one
// name, and a holder without homonym.
const QList<QStringList> kHomonymHolders = {
    {"M201", "OLLIVIER Anaël", "JC RENNES", "BRE", "M", "2004-06-01"},
    {"M202", "OLLIVIER Anaël", "JC DINAN", "BRE", "M", "1975-03-12"},
    {"M103", "DURAND Luc", "JC METZ", "GES", "M", "2001-02-03"},
};

class OneRowPerHolderTest : public ScannerSpeedLanguageTest {
protected:
    // The line a refused holder gets in the list, in the language chosen.
    QString alreadyInFile(int index) const
    {
        const QStringList& h = kHomonymHolders.at(index);
        return (english() ? QStringLiteral("%1 (%2): Already in the file.") : QStringLiteral("%1 (%2) : Déja dans le fichier.."))
            .arg(h[0], h[1]);
    }

    // `typed` and Enter in the Nom cell of `window`'s new line: refused as
    // holder `index`, whom the file holds already; the cell keeps the text.
    void expectRefused(QWidget* window, const QString& typed, int index)
    {
        SCOPED_TRACE(typed.toStdString());
        const qsizetype listed = refusedLines(window).size();
        toNewLine(window);
        scanInto(window, typed);
        const QStringList lines = refusedLines(window);
        ASSERT_EQ(lines.size(), listed + 1) << lines.join('\n').toStdString();
        EXPECT_EQ(lines.last(), alreadyInFile(index));
        EXPECT_EQ(typing(window).value_or(QStringLiteral("<no cell typed>")), typed);
    }
};

TEST_P(OneRowPerHolderTest, AHolderInTheFileIsRefusedByNameOnEitherPc)
{
    enrolda_test::seedLicences(folders_, kHomonymHolders);
    answerMessages();
    enrolda::EnroldaState stateB;
    std::unique_ptr<enrolda::EntryWindow> pcA = openMenSeniorsOn(state_, QStringLiteral("-66"));
    std::unique_ptr<enrolda::EntryWindow> pcB = openMenSeniorsOn(stateB, QStringLiteral("-66"));
    QWidget* a = pcA.get();
    QWidget* b = pcB.get();
    for (QWidget* pc : {a, b})
        pc->resize(1366, 768);
    const QString file = QDir(folders_.competition()).filePath(QStringLiteral("MSEN.DBF"));
    QList<Expected> expected;

    // PC A: Durand by his licence number, then the first Ollivier by name.
    activate(a);
    a->findChild<QLineEdit*>(QStringLiteral("Text4"))->setFocus();
    scanInto(a, QStringLiteral("M103"));
    expected << registeredHolder(kHomonymHolders.at(2));
    toNewLine(a);
    scanInto(a, QStringLiteral("ollivier"));
    expected << registeredHolder(kHomonymHolders.at(0));
    expectRecords(expected, file);

    // PC B, whose grid may not show them yet: both refused by name, with
    // the words a licence number gets; nothing stored.
    activate(b);
    expectRefused(b, QStringLiteral("durand"), 2);
    window_check::keepPicture(*b, QStringLiteral("holder_already_in_file_%1").arg(language()));
    QTest::keyClick(b->focusWidget(), Qt::Key_Escape);
    expectRefused(b, QStringLiteral("ollivier ana"), 0);
    QTest::keyClick(b->focusWidget(), Qt::Key_Escape);
    expectRecords(expected, file);

    // PC B takes the father as README says for a homonym: the name typed,
    // his line clicked in the licence list, the Nom cell clicked again,
    // Enter.
    toNewLine(b);
    typeKeysInto(b, QStringLiteral("ollivier"));
    clickLicence(b, QStringLiteral("M202"));
    enrolda::EntryGrid* gridB = gridOf(b);
    const QModelIndex cell = gridB->currentIndex();
    QTest::mouseClick(gridB->viewport(), Qt::LeftButton, {}, gridB->visualRect(cell).center());
    QTest::keyClick(b->focusWidget(), Qt::Key_Return);
    expected << registeredHolder(kHomonymHolders.at(1));
    expectRecords(expected, file);

    // PC A tries the same, and his own first Ollivier again: refused.
    activate(a);
    toNewLine(a);
    typeKeysInto(a, QStringLiteral("ollivier"));
    clickLicence(a, QStringLiteral("M202"));
    enrolda::EntryGrid* gridA = gridOf(a);
    QTest::mouseClick(gridA->viewport(), Qt::LeftButton, {}, gridA->visualRect(gridA->currentIndex()).center());
    QTest::keyClick(a->focusWidget(), Qt::Key_Return);
    ASSERT_FALSE(refusedLines(a).isEmpty());
    EXPECT_EQ(refusedLines(a).last(), alreadyInFile(1));
    QTest::keyClick(a->focusWidget(), Qt::Key_Escape);
    expectRefused(a, QStringLiteral("OLLIVIER"), 0);
    window_check::keepPicture(*a, QStringLiteral("homonym_already_in_file_%1").arg(language()));
    QTest::keyClick(a->focusWidget(), Qt::Key_Escape);

    // His licence number, as before.
    a->findChild<QLineEdit*>(QStringLiteral("Text4"))->setFocus();
    scanInto(a, QStringLiteral("M202"));
    EXPECT_EQ(refusedLines(a).last(), alreadyInFile(1));

    expectRecords(expected, file);
    QStringList told;
    for (const MessageRequest& request : dialogs_.messages())
        told << request.text;
    EXPECT_TRUE(told.isEmpty()) << told.join(QStringLiteral("\n---\n")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, OneRowPerHolderTest, kLanguageSettings, languageName);

}  // namespace
