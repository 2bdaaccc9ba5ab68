// Names as long as a draw record holds them (20 characters, wide and
// accented letters among them) in every box that shows one, as the operator
// of a laptop's mat table (1366 x 768, the main window at its own size) sees
// them from their first paint, in French and in English: the repechage
// ladder of a small class, its bronze boxes too; the two-sheet repechage of a
// class of 128; the play-offs window ("Barrage") of a class over 64 with its
// captions. Nothing is cut, and each box holds the whole name.

#include "common/draw_file.h"
#include "platform/ui/scripted_dialogs.h"
#include "tableau/bracket/sheets_final.h"
#include "tableau/bracket/windows/sheets_final_dialog.h"
#include "tableau/frame/tableau_settings.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/repechage/windows/repechage_ladder_window.h"
#include "tableau/repechage/windows/repechage_windows.h"
#include "tableau/repechage/windows/two_sheet_repechage_window.h"
#include "tests/tableau/repechage/repechage_bench.h"
#include "tests/tableau/tableau_fixture.h"
#include "tests/tableau/window_look.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using repechage_draws::competitor;
using repechage_draws::HandDraw;

// The main window of Tableau at its own size on a laptop's screen.
const QSize kMainWindow(864, 738);

// Twenty characters each, as the draw writes them (Windows-1252).
const QStringList kLongNames = {
    QStringLiteral("MERCIER Adrien-Louis"), QStringLiteral("GIRARD Cédric-Pierre"), QStringLiteral("DUBOIS Océane-Sophie"),
    QStringLiteral("BERTRAND Jean-Claude"), QStringLiteral("ANDRÉ Jean-Baptistes"), QStringLiteral("WÖJCIECHOWSKA Mélène"),
    QStringLiteral("DVORÁK-GONÇALVES Jür"), QStringLiteral("MONTMORENCY Guillaum"),
};

// Names in capitals, of the widest letters.
const QStringList kWideNames = {
    QStringLiteral("WÖJCIECHOWSKA MÉLÈNE"), QStringLiteral("MONTGOMERY-WARWICK M"), QStringLiteral("DESCHAMPS-MOREAU WIM"),
    QStringLiteral("WOZNIAK-GOMBROWICZ M"), QStringLiteral("MAXWELL-HAWKSWORTH W"), QStringLiteral("WESTMORELAND-MOWBRAY"),
    QStringLiteral("HOLMWOOD-WORMWOOD MW"), QStringLiteral("MACMAHON-WIDMERMANN"),
};

const QStringList kAllNames = kLongNames + kWideNames;

// Competitor i of the fixture, with the i-th name of `names` (in turn).
repechage_draws::Fields longNamed(int i, const QStringList& names = kLongNames)
{
    return competitor(i, names[i % names.size()].toLatin1());
}

// `count` competitors named from `names` in the first slots of the sheet at
// `base` from competitor `first`, one every 64/count slots for a power of two.
void placeLongNames(HandDraw& d, int count, int base = 0, int first = 0, const QStringList& names = kLongNames)
{
    const bool spread = (count & (count - 1)) == 0;
    for (int i = 0; i < count; ++i) {
        const int slot = spread ? i * (64 / count) + 1 : i + 1;
        d.place(base + 2 * slot - 1, longNamed(first + i, names));
    }
}

// A class of 128 with long names, both sheets played to their winners.
HandDraw classOf128()
{
    HandDraw d;
    placeLongNames(d, 64);
    placeLongNames(d, 64, 300, 64);
    d.play(0, 6);
    d.play(300, 6);
    return d;
}

// Every label and box of `window` that shows a name holds it whole.
::testing::AssertionResult namesWhole(const QWidget& window)
{
    QStringList cut;
    const auto check = [&](const QWidget* w, const QString& text) {
        const QString shown = text.trimmed();
        if (shown.isEmpty())
            return;
        for (const QString& name : kAllNames) {
            if (name.startsWith(shown) && name != shown)
                cut << QStringLiteral("%1 shows \"%2\" for \"%3\"").arg(w->objectName(), shown, name);
        }
    };
    for (const QLabel* l : window.findChildren<QLabel*>()) {
        if (l->isVisibleTo(&window))
            check(l, l->text());
    }
    for (const QLineEdit* e : window.findChildren<QLineEdit*>()) {
        if (e->isVisibleTo(&window))
            check(e, e->text());
    }
    if (cut.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << cut.join(QLatin1Char('\n')).toStdString();
}

class NamesWholeTest : public ::testing::TestWithParam<int>, protected repechage_draws::RepechageBench {
protected:
    void SetUp() override
    {
        tableau_test::useShippedTexts(folders);
        folders.writeIni(QByteArray("[PARAM]\r\nsystematique=0\r\nMASTER=0\r\nGRAND_PRIX=0\r\nLangue=")
                         + QByteArray::number(GetParam()) + "\r\n");
        state = folders.state();
        tableau::Charge_Parametres(state);
        ASSERT_TRUE(tableau::TableauTexts::Charge_Langue(state).ok());
        state.run.gModifAutorisee = true;
        mainWindow.resize(kMainWindow);
        fights.scoreboard = [] {};
        fights.teamEncounter = [] {};
        fights.techniqueWindow = [] {};
        fights.bracketResultDialog = [](const tableau::ResultDialogValues&, const common::Enreg_Tirage&) {
            return std::optional<std::pair<tableau::ResultDialogButton, tableau::ResultDialogValues>>();
        };
    }

    void open(const HandDraw& d, int last, int count)
    {
        state.classe.gNbCombattants = count;
        openDraw(d, last);
    }

    void look(QWidget& window, const QString& name)
    {
        tableau_test::lookAt(folders, window, name, GetParam(), kAllNames);
        EXPECT_TRUE(namesWhole(window)) << name.toStdString();
    }

    QString language() const { return GetParam() == 0 ? QStringLiteral("fr") : QStringLiteral("en"); }
};

// A class of eight played to its final, named in wide capitals: both halves
// of its ladder, the bronze boxes (in a wider font) filled.
TEST_P(NamesWholeTest, TheLadderOfASmallClassBronzeBoxesToo)
{
    state.settings.gDoubleRep = true;
    state.settings.gSimpleRep = true;
    HandDraw d;
    placeLongNames(d, 8, 0, 0, kWideNames);
    d.play(0, 5);
    open(d, 197, 8);
    int looked = 0;
    dialogs.driveWindow([&](QDialog& shown) {
        auto& ladder = dynamic_cast<tableau::RepechageLadderWindow&>(shown);
        look(ladder, QStringLiteral("names-ladder-half-1"));
        ladder.Command1()->click();
        look(ladder, QStringLiteral("names-ladder-half-2"));
        int named = 0;
        for (int i = 0; i < tableau::RepechageLadderWindow::kBoxes; ++i)
            named += kWideNames.contains(ladder.Label1(i)->text().trimmed()) ? 1 : 0;
        EXPECT_GE(named, 3) << "the fixture fills the ladder";
        ++looked;
        ladder.Command4()->click();
    });
    windows->rep_Click();
    EXPECT_EQ(looked, 1);
}

// A competitor alone in his repechage fight advances as a walkover: the box
// he reaches shows his whole name at once, not only until the next refresh.
TEST_P(NamesWholeTest, AWalkoverShowsTheWholeNameFromItsFirstPaint)
{
    state.settings.gDoubleRep = true;
    state.settings.gSimpleRep = true;
    state.settings.gChrono = true;
    HandDraw d;
    placeLongNames(d, 17);
    d.at(3) = repechage_draws::Fields{};  // competitor 1 reached the semi-final past a bye
    d.play(0, 4);
    open(d, 197, 17);
    const QString alone = QString::fromLatin1(d.get(5).nom);
    dialogs.driveWindow([&](QDialog& shown) {
        auto& ladder = dynamic_cast<tableau::RepechageLadderWindow&>(shown);
        ASSERT_EQ(ladder.Label1(2)->text(), alone);
        ladder.Label1_Click(2);
        EXPECT_EQ(ladder.Label1(1)->text(), alone);
        look(ladder, QStringLiteral("names-ladder-walkover"));
        ladder.accept();
    });
    windows->rep_Click();
    EXPECT_EQ(dialogs.pending(), 0);
}

// A class of 128 played to both sheets' winners: its two-sheet repechage.
TEST_P(NamesWholeTest, TheRepechageOfAClassOf128)
{
    open(classOf128(), 492, 128);
    int looked = 0;
    dialogs.driveWindow([&](QDialog& shown) {
        auto& rep = dynamic_cast<tableau::TwoSheetRepechageWindow&>(shown);
        look(rep, QStringLiteral("names-repechage-128-sheet-1"));
        rep.Command1(1)->click();
        look(rep, QStringLiteral("names-repechage-128-sheet-2"));
        ++looked;
        rep.Command2()->click();
    });
    windows->rep_Click();
    EXPECT_EQ(looked, 1);
}

// The play-offs of a class over 64: the bronze fight of each sheet and the
// final between the sheets' winners, every box filled.
TEST_P(NamesWholeTest, ThePlayOffsOfAClassOverSixtyFour)
{
    HandDraw d = classOf128();
    for (const int record : {138, 149, 148, 160, 171, 170})
        d.place(record, longNamed(record));
    open(d, 492, 128);
    auto boxes = tableau::loadSheetsFinal(*file, 128, false);
    ASSERT_TRUE(boxes.ok());
    tableau::SheetsFinalDialog playOffs(state, *file, boxes.value(), &mainWindow);
    look(playOffs, QStringLiteral("names-play-offs"));
    for (int b = 0; b < 3; ++b)
        EXPECT_TRUE(playOffs.caption(b)->isVisible()) << b;
}

INSTANTIATE_TEST_SUITE_P(Languages, NamesWholeTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "French" : "English");
                         });

}  // namespace
