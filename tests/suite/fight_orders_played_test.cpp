// Imprevo's fight orders of a mat as a competition fights it: Enrolda's draw
// writer lays out a class of twelve and three classes of five, three and two
// that its draw sends to pools (a pool database beside each draw file),
// Tableau's own logic fights the twelve (played_draws.h), and Imprevo's main
// window, on the shipped system folder in French and in English, writes the
// mat's order in every mode and prints it (no printer: a PDF of the working
// folder).
//
// The pool classes are named in every mode, none of their draw files' slots
// listed. Before the first fight every fighter line names someone: a fighter
// not known yet is named by the fight whose winner he will be, a fight
// listed before him. Fought to its end, the class leaves no fight in any
// mode. A pool class drawn again as a bracket is a bracket for Tableau, the
// fight orders and the results alike.
//
// Set JUDO_KEEP_SHEETS to a folder to keep the printed orders and their pages.

#include "common/base_categorie.h"
#include "common/results_pass.h"
#include "enrolda/draw_sheets/draw_output.h"
#include "imprevo/fight_orders/fight_order_sheet_file.h"
#include "imprevo/results/competition_results.h"
#include "tableau/frame/category_menus.h"
#include "tableau/frame/tableau_settings.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/pools/pool_sheet.h"
#include "tests/imprevo/shipped_imprevo.h"
#include "tests/suite/played_draws.h"
#include "tests/support/poppler.h"
#include "tests/support/printout_language.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using imprevo::FightOrderSheetFight;
using platform::MessageAnswer;

// Mat 1's boxes: three pool classes, then the bracket.
const QString kBoxes[] = {QStringLiteral("MS2"), QStringLiteral("MS3"), QStringLiteral("MS4"), QStringLiteral("MS1")};

// The phase options of the main window and the letter of each one's file.
constexpr int kOptions = 7;
constexpr char kLetters[] = "ERTTBFX";

class FightOrdersOfAPlayedClassTest : public ::testing::TestWithParam<int>, protected imprevo_test::ShippedImprevo {
protected:
    FightOrdersOfAPlayedClassTest() : ShippedImprevo(GetParam(), QDateTime(QDate(2025, 3, 12), QTime(9, 30))) {}

    void SetUp() override
    {
        open();
        child<QLineEdit>("Text5_0")->setText(QStringLiteral("OPEN 2025"));
        child<QLineEdit>("Text5_1")->setText(QStringLiteral("LYON 12-03-2025"));
        // The pool classes first, the bracket after them.
        for (int box = 0; box < 4; ++box)
            child<QLineEdit>(QStringLiteral("Text6_%1").arg(box).toLatin1().constData())->setText(kBoxes[box]);
    }

    // The pool classes' files as Enrolda's draw leaves them under "Tableau":
    // the draw file, and the pool database beside it.
    void drawPools()
    {
        for (const auto& [weight, count] : {std::pair{2, 5}, {3, 3}, {4, 2}}) {
            ASSERT_FALSE(played_draws::writeDraw(folders.competition(), QStringLiteral("M"), QStringLiteral("S"),
                                                 weight, count, false)
                             .isEmpty());
            const common::WeightClassDraw::PoolClass pools{folders.competition(), QStringLiteral("M"),
                                                           QStringLiteral("S"), QString::number(weight),
                                                           QString(), QStringLiteral("S")};
            ASSERT_TRUE(common::WeightClassDraw::Cree_Base_Poule(pools).ok());
            for (int i = 1; i <= count; ++i) {
                ASSERT_TRUE(common::WeightClassDraw::Ajoute_Combattant_Poule(pools, played_draws::lineOf(i, false), 1,
                                                                            qint16(i))
                                .ok());
            }
        }
    }

    template <class T>
    T* child(const char* name) const
    {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QString file(const QString& name) const { return QDir(folders.competition()).filePath(name); }

    // The order of mat 1 in `option`, written by its button: its fights. No
    // message may come.
    QList<FightOrderSheetFight> order(int option)
    {
        child<QRadioButton>(QStringLiteral("Option1_%1").arg(option).toLatin1().constData())->setChecked(true);
        const qsizetype told = dialogs.messages().size();
        dialogs.answerMessage(MessageAnswer::Ok);
        child<QPushButton>("Command_0")->click();
        // One message, naming the pool classes, then the bracket class
        // while it has fights the order cannot list yet.
        EXPECT_EQ(dialogs.messages().size(), told + 1);
        if (dialogs.messages().size() == told + 1) {
            const QString said = dialogs.messages().constLast().text;
            EXPECT_TRUE(said.startsWith(GetParam() == 0 ? QStringLiteral("Catégories en poules :")
                                                        : QStringLiteral("Pool classes:")))
                << said.toStdString();
            EXPECT_TRUE(said.section(QStringLiteral("\n\n"), 0, 0).endsWith(QStringLiteral(":\nMS2, MS3, MS4")))
                << said.toStdString();
            const QString waiting = said.section(QStringLiteral("\n\n"), 1);
            EXPECT_TRUE(waiting.isEmpty()
                        || waiting.startsWith(GetParam() == 0 ? QStringLiteral("Combats pas encore dans l'ordre")
                                                              : QStringLiteral("Fights not in the order yet")))
                << said.toStdString();
        }
        auto read = imprevo::readFightOrderSheetFile(orderFile(option));
        EXPECT_TRUE(read.ok());
        if (!read.ok())
            return {};
        EXPECT_EQ(read.value().heading, heading(option));
        EXPECT_TRUE(read.value().partial.isEmpty());
        return read.value().fights;
    }

    // Mat 1's caption, which names its files, in the language chosen.
    QString mat() const { return GetParam() == 0 ? QStringLiteral("Tapis 1") : QStringLiteral("Mat 1"); }
    // A file's heading: the mat.
    QString heading(int) const { return mat(); }
    QString orderFile(int option) const
    {
        return file(mat() + QLatin1Char(kLetters[option]) + QStringLiteral(".txt"));
    }

    // "Vainqueur combat %1" in the language chosen, without its number.
    QString winnerOf() const
    {
        return GetParam() == 0 ? QStringLiteral("Vainqueur combat ") : QStringLiteral("Winner of fight ");
    }
};

// The fight number of a number line.
int numberOf(const FightOrderSheetFight& fight)
{
    return fight.numberLine.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty).toInt();
}

TEST_P(FightOrdersOfAPlayedClassTest, EveryFighterIsNamedBeforeAndNoFightIsLeftAtTheEnd)
{
    ASSERT_NO_FATAL_FAILURE(drawPools());
    const QString draw = played_draws::writeDraw(folders.competition(), QStringLiteral("M"), QStringLiteral("S"), 1,
                                                 12, false);
    ASSERT_FALSE(draw.isEmpty());

    // Before the first fight: a fighter not known yet is the winner of a
    // fight listed before his, in his name column; the printed order says so.
    int winners = 0;
    for (int option = 0; option < kOptions; ++option) {
        SCOPED_TRACE(kLetters[option]);
        const QList<FightOrderSheetFight> fights = order(option);
        if (option == 0 || option == kOptions - 1) {
            // Eleven fights make a bracket of twelve: all but the semi-finals
            // and the final, whose fighters are not known yet.
            EXPECT_EQ(fights.size(), 8) << "every fight up to the quarter-finals";
        }
        QSet<int> listed;
        for (const FightOrderSheetFight& fight : fights) {
            EXPECT_TRUE(fight.first.contains(QLatin1String("MS1.")) && fight.second.contains(QLatin1String("MS1.")))
                << "only the bracket's fights: " << fight.first.toStdString();
            for (const QString& line : {fight.first, fight.second}) {
                const QString name = line.mid(4, 20).trimmed();
                EXPECT_FALSE(name.isEmpty()) << line.toStdString();
                if (!name.startsWith(winnerOf()))
                    continue;
                ++winners;
                EXPECT_TRUE(line.startsWith(QLatin1String(".  "))) << line.toStdString();
                EXPECT_TRUE(listed.contains(name.mid(winnerOf().size()).toInt())) << line.toStdString();
            }
            listed.insert(numberOf(fight));
        }
    }
    EXPECT_GT(winners, 0);

    if (test_poppler::installed()) {
        chooser.answer(orderFile(kOptions - 1));
        dialogs.answerMessage(MessageAnswer::Ok);  // where the PDF went
        child<QAction>("edition")->trigger();
        const QString pdf = file(QStringLiteral("Ordre %1X.pdf").arg(mat()));
        const QString text = QString::fromUtf8(
            test_poppler::run(QStringLiteral("pdftotext"),
                              {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                               QStringLiteral("-")})
                .value_or(QByteArray()));
        EXPECT_TRUE(text.contains(winnerOf() + QLatin1Char('1'))) << text.toStdString();
        printout_language::keepWhenAsked(pdf, QStringLiteral("imprevo-order-before-%1").arg(GetParam()));
    }

    const played_draws::Podium podium = played_draws::Player(draw, 12, played_draws::Repechage::Double, false).play();
    ASSERT_EQ(podium.size(), 8) << podium.join(QStringLiteral(" | ")).toStdString();
    for (int option = 0; option < kOptions; ++option) {
        SCOPED_TRACE(kLetters[option]);
        const QList<FightOrderSheetFight> fights = order(option);
        for (const FightOrderSheetFight& fight : fights) {
            ADD_FAILURE() << "still listed: " << fight.numberLine.toStdString() << " / " << fight.first.toStdString()
                          << " / " << fight.second.toStdString();
        }
        EXPECT_EQ(test_files::read(orderFile(option)), QByteArray(14, ' ') + heading(option).toLatin1() + "\r\n");
    }
}

// A class of five drawn by Enrolda under "Tableau" is fought in pools: its
// pool database beside its draw file. Drawn again under "Tableau Final", it
// is a bracket for every program: Tableau opens its bracket, not the pools
// of the first draw; Imprevo's fight orders list its bracket's fights; the
// results do not take it for a pool.
TEST_P(FightOrdersOfAPlayedClassTest, AClassDrawnAgainAsABracketIsABracketEverywhere)
{
    for (int box = 0; box < 4; ++box) {
        child<QLineEdit>(QStringLiteral("Text6_%1").arg(box).toLatin1().constData())
            ->setText(box == 0 ? QStringLiteral("MS5") : QString());
    }
    enrolda::DrawSheetData data;
    data.classe = {folders.competition(), QStringLiteral("M"), QStringLiteral("S"), QStringLiteral(" 5"),
                   QStringLiteral("-81"), QStringLiteral("S")};
    data.nbCombattants = 5;
    data.tableauPlaces = QList<int>(128, 0);
    const int slots[] = {1, 3, 17, 33, 35};
    data.lignesCombattants = {QString()};
    for (int i = 1; i <= 5; ++i) {
        data.tableauPlaces[slots[i - 1] - 1] = i;
        data.lignesCombattants << played_draws::lineOf(i, false);
    }
    data.titre1 = QStringLiteral("OPEN 2025");
    data.titre2 = QStringLiteral("LYON 12-03-2025");
    const platform::ManualClock drawn(QDateTime(QDate(2025, 3, 12), QTime(8, 0)));

    // Tableau on Tableau.ini as shipped, the class chosen: whether it opens
    // the class's pools or its bracket.
    const auto tableauOpensPools = [&] {
        tableau::TableauState state;
        state.location.iniPath = file(QStringLiteral("Tableau.ini"));
        state.location.defaultSystemFolder = folders.system();
        QFile::remove(state.location.iniPath);
        QFile::copy(QStringLiteral(JUDO_SOURCE_DIR "/tableau/Tableau.ini"), state.location.iniPath);
        tableau::Charge_Parametres(state);
        state.classe.gCodeCategorie = QStringLiteral("MS5");
        state.classe.gDossierCategorie = folders.competition() + QLatin1Char('/');
        tableau::MainWindowFrames frames;
        tableau::PoolSheet sheet(state, frames);
        sheet.Ouvre_Poule();
        sheet.closePoolDatabase();
        return !state.classe.gSystemeTableau;
    };
    // Imprevo's eliminations of the mat: the fights listed; the class is
    // named as a pool class when `pools`, and nothing is said otherwise.
    const auto eliminations = [&](bool pools) {
        child<QRadioButton>("Option1_0")->setChecked(true);
        const qsizetype told = dialogs.messages().size();
        if (pools)
            dialogs.answerMessage(MessageAnswer::Ok);
        child<QPushButton>("Command_0")->click();
        EXPECT_EQ(dialogs.messages().size(), told + (pools ? 1 : 0));
        if (pools && dialogs.messages().size() == told + 1) {
            EXPECT_TRUE(dialogs.messages().constLast().text.endsWith(QStringLiteral(":\nMS5")));
        }
        auto read = imprevo::readFightOrderSheetFile(orderFile(0));
        return read.ok() ? read.value().fights.size() : -1;
    };

    enrolda::DrawOutput pools(data);
    ASSERT_TRUE(pools.printsPools());
    ASSERT_TRUE(pools.save(drawn).ok());
    EXPECT_TRUE(tableauOpensPools());
    EXPECT_EQ(eliminations(true), 0);

    data.modeTableauFinal = true;
    enrolda::DrawOutput bracket(data);
    ASSERT_FALSE(bracket.printsPools());
    ASSERT_TRUE(bracket.save(drawn).ok());
    EXPECT_FALSE(tableauOpensPools());
    EXPECT_GE(eliminations(false), 2);
    imprevo::CompetitionResults::Input input;
    input.jours[0] = QStringLiteral("MS5");
    input.workingFolder = folders.competition();
    input.systemFolder = folders.system();
    const imprevo::CompetitionResults::Outcome outcome = imprevo::CompetitionResults::load(input, QDate(2025, 3, 12));
    // The class read once, from its draw file, never as pools.
    int read = 0;
    for (const common::ResultsPass& pass : outcome.passes) {
        for (const common::ResultsCategory& category : pass.categories)
            read += category.code == QLatin1String("MS5") ? 1 : 0;
        for (const common::SkippedClass& skipped : pass.skipped) {
            if (skipped.code != QLatin1String("MS5"))
                continue;
            ++read;
            EXPECT_NE(skipped.why, common::SkippedClass::Why::Pools);
            EXPECT_NE(skipped.why, common::SkippedClass::Why::PoolUnfought);
            EXPECT_NE(skipped.why, common::SkippedClass::Why::FinalBlockPending);
        }
    }
    EXPECT_EQ(read, 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, FightOrdersOfAPlayedClassTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "French" : "English");
                         });

}  // namespace
