// A veterans' day, an age group of the competition's own set up as README
// says (its weight classes typed into the weight table under the letter V,
// for women and men; Enrolda's third group named Vétérans, which writes
// FVÉT.par and MVÉT.par), run on two PCs of a mat on the settings Tableau
// ships: the table PC with "Statistiques", the technique PC with "Entrée
// des Techniques". Each PC reaches each class as README says, through the
// directory chooser that a class of the menus without a file brings up.
// The class then has its weight and fight time from the weight table: on
// the board (its clock and top line), the window's title, the printed sheet
// (under the category's own title lines) and the statistics rows, which the
// technique PC finds and gives their techniques, for both sexes.

#include "platform/cp1252.h"
#include "platform/database.h"
#include "platform/profile_file.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/frame/windows/folder_chooser.h"
#include "tableau/frame/windows/parameters_window.h"
#include "tableau/scoreboard/scoreboard.h"
#include "tableau/scoreboard/windows/scoreboard_window.h"
#include "tableau/statistics/windows/technique_window.h"
#include "tests/support/printed_titles.h"
#include "tests/support/query_rows.h"
#include "tests/tableau/bracket/bracket_draw_files.h"
#include "tests/tableau/screen_picture.h"
#include "tests/tableau/shipped_tableau.h"
#include "tests/tableau/statistics/readme_stat_file.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "tests/support/documentation.h"
#include <gtest/gtest.h>

#include <optional>

namespace veterans_day_test {

using bracket_files::person;
using tableau::ParametersModel;

// A veterans' class of the day, as Enrolda drew it and wrote its title file.
struct VeteransClass {
    tableau::Menu sex;
    const char* drawFile;
    const char* code;
    const char* weight;
    const char* coloured;  // the first fight: the coloured competitor, who loses
    const char* white;     // and the white one, who wins by ippon
    const char* titleFile;
    // The title lines as the organiser types them, in French and in English.
    const char* title[2];
    const char* place[2];
};

const VeteransClass kClasses[] = {
    {tableau::Menu::fem, "FV3.TIV", "FV3", "-63", "BLANC ANNE", "NOIR EVE", "FVÉT.par",
     {"Championnat vétérans féminines", "Women veterans championship"},
     {"Samedi 7 mars 2026 - Dojo de Lyon", "Saturday 7 March 2026 - Lyon"}},
    {tableau::Menu::masc, "MV2.TIV", "MV2", "-73", "DUPUIS JEAN", "LEROY LUC", "MVÉT.par",
     {"Championnat vétérans masculins", "Men veterans championship"},
     {"Dimanche 8 mars 2026 - Dojo de Lyon", "Sunday 8 March 2026 - Lyon"}},
};

// The weight table as README has a club type it: the seniors as shipped
// (their first classes), then the veterans' rows under V, three minutes a
// fight.
QByteArray veteransWeightTable()
{
    return test_dbf::table(test_dbf::kCatpoidsFields,
                           {{"F", "S", "1", "-48", "4", "00"}, {"M", "S", "1", "-60", "4", "00"},
                            {"F", "V", "1", "-52", "3", "00"}, {"F", "V", "2", "-57", "3", "00"},
                            {"F", "V", "3", "-63", "3", "00"}, {"M", "V", "1", "-66", "3", "00"},
                            {"M", "V", "2", "-73", "3", "00"}});
}

// A bracket of eight as the draw spreads it, one competitor an eighth of
// the sheet (slots 1, 17 ... 113), each to go past his byes to the
// quarter-finals: the first is fought at node 16 between the class's two
// competitors.
QByteArray drawOf(const VeteransClass& c)
{
    std::map<int, bracket_files::Fields> given;
    const char* names[] = {c.coloured, c.white, "MARTIN PAUL", "BERNARD LEO", "ROUX JEAN", "FAURE MAX",
                           "GIRARD TOM", "MOREL NOE"};
    for (int s = 0; s < 8; ++s)
        given[16 * s + 1] = person(names[s]);
    given[193] = bracket_files::header("  8");
    return bracket_files::drawBytes(given, 197);
}

// The documentation's section on age groups, its lines joined by single
// blanks.
QString ageGroupsSection()
{
    const QString readme = documentation::text();
    const qsizetype start = readme.indexOf(QStringLiteral("**Age groups.**"));
    EXPECT_GE(start, 0) << "the documentation has no section on age groups";
    const qsizetype end = readme.indexOf(QStringLiteral("\n- **"), start);
    return readme.mid(start, end < 0 ? -1 : end - start).simplified();
}

class VeteransDayTest : public ::testing::TestWithParam<int> {
protected:
    struct Pc : tableau_test::ShippedTableau {
        Pc()
        {
            test_files::write(folders.system() + QStringLiteral("catpoids.dbf"), veteransWeightTable());
        }
        // README's set-up: the folder of STAT.mdb in [FICHIER] of Tableau.ini.
        void nameStatFolder(const QString& folder)
        {
            ASSERT_TRUE(platform::ProfileFile::writeString(folders.iniPath(), QStringLiteral("FICHIER"),
                                                           QStringLiteral("FICHIERSTAT"), folder)
                            .ok());
        }
        // As README says: the class's sex, Seniors and its first weight,
        // which has no file on a veterans' day, bring up the directory
        // chooser, where the class's draw file is clicked.
        void openThroughTheChooser(const VeteransClass& c, int language)
        {
            dialogs.driveWindow([&c, language](QDialog& shown) {
                auto& chooser = dynamic_cast<tableau::FolderChooser&>(shown);
                // The chooser says what it is for, in the language of the screen.
                EXPECT_EQ(chooser.windowTitle(), language == 0
                                                     ? QStringLiteral("Ouvrir une catégorie : choisir son fichier")
                                                     : QStringLiteral("Open a class: choose its file"));
                const auto* raison = chooser.findChild<QLabel*>(QStringLiteral("Raison"));
                ASSERT_NE(raison, nullptr) << "the chooser does not say why it shows";
                const QString why = raison->text();
                EXPECT_TRUE(why.contains(language == 0 ? QStringLiteral("groupe d'âge que les menus n'offrent pas")
                                                       : QStringLiteral("age group the menus do not offer")))
                    << why.toStdString();
                screen_picture::keep(chooser, QStringLiteral("folder-chooser-veterans"), language);
                const QList<QListWidgetItem*> found =
                    chooser.Fichier1()->findItems(QString::fromLatin1(c.drawFile), Qt::MatchExactly);
                ASSERT_EQ(found.size(), 1) << c.drawFile << " in " << chooser.folder().toStdString();
                Q_EMIT chooser.Fichier1()->itemClicked(found.first());
            });
            choose(tableau::Menu::T_OK);
            Q_EMIT mainWindow().action(tableau::Menu::sexe)->menu()->aboutToShow();
            choose(c.sex);
            Q_EMIT mainWindow().action(tableau::Menu::age)->menu()->aboutToShow();
            choose(tableau::Menu::sen);
            choose(tableau::poids(0));
            EXPECT_EQ(dialogs.pending(), 0) << "the chooser did not show";
            EXPECT_EQ(state.classe.gCodeCategorie, QLatin1String(c.code));
        }
    };

    void SetUp() override
    {
        language = GetParam();
        for (const VeteransClass& c : kClasses) {
            test_files::write(table.competition(QString::fromUtf8(c.drawFile)), drawOf(c));
            test_files::write(table.competition(QString::fromUtf8(c.titleFile)),
                              platform::cp1252::encode(QString::fromUtf8(c.title[language])) + "\r\n"
                                  + platform::cp1252::encode(QString::fromUtf8(c.place[language])) + "\r\n");
        }
    }

    void TearDown() override
    {
        techniquePc.reset();
        table.program.reset();
    }

    QString statFile() const { return table.competition(QStringLiteral("STAT.mdb")); }

    // The table PC fights the class's first fight on the board: the
    // coloured competitor scores a waza-ari after 1:15, the white one an
    // ippon after 1:45 and is validated. Then the class's sheet is printed.
    void fightAndPrint(const VeteransClass& c)
    {
        table.openThroughTheChooser(c, language);
        const QString weight = QString::fromLatin1(c.weight);
        const QString title = QString::fromUtf8(c.title[language]);
        EXPECT_TRUE(table.mainWindow().windowTitle().startsWith(weight + QLatin1Char(' ') + title))
            << table.mainWindow().windowTitle().toStdString();

        // It opens on its quarter-finals, the class's two competitors first.
        ASSERT_TRUE(table.mainWindow().Etiquette1(0)->text().contains(QLatin1String(c.coloured)))
            << table.mainWindow().Etiquette1(0)->text().toStdString();
        table.dialogs.driveWindow([&](QDialog& shown) {
            auto& board = dynamic_cast<tableau::ScoreboardWindow&>(shown);
            EXPECT_EQ(board.Digit(0)->text() + board.Digit(1)->text() + board.Digit(2)->text(), QStringLiteral("300"))
                << "the class's fight time";
            // The top line shows the class's weight on its even seconds.
            for (int tick = 0; tick < 2 && board.Label16()->text() != weight + QStringLiteral(" Kg"); ++tick)
                board.board().bannerTick(2);
            EXPECT_EQ(board.Label16()->text(), weight + QStringLiteral(" Kg"));
            screen_picture::keep(board, QStringLiteral("veterans-board-") + QLatin1String(c.code), language);
            QTest::keyClick(&board, Qt::Key_Space);
            table.clock.advance(75'000);
            QTest::keyClick(&board, Qt::Key_W, Qt::ShiftModifier);
            table.clock.advance(30'000);
            QTest::keyClick(&board, Qt::Key_I, Qt::ControlModifier);
            QTest::keyClick(&board, Qt::Key_V, Qt::ControlModifier);
        });
        QTest::mouseClick(table.mainWindow().Etiquette1(0), Qt::LeftButton);
        EXPECT_EQ(table.dialogs.pending(), 0) << "the board did not open";

        // Printed without a printer: a PDF in the class's folder, said so.
        table.dialogs.answerMessage(platform::MessageAnswer::Ok);
        table.choose(tableau::Menu::sort);
        const QString pdf = table.competition(QLatin1String(c.code) + QStringLiteral(".pdf"));
        ASSERT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
        EXPECT_TRUE(printed_titles::lineWhole(pdf, title));
        EXPECT_TRUE(printed_titles::lineWhole(pdf, QString::fromUtf8(c.place[language])));
        // Under its titles and weight, the sheet shows the fight as fought:
        // the winner in her box and again where the fight put her.
        const QStringList words = printed_titles::pdfWords(pdf);
        EXPECT_TRUE(words.contains(weight)) << words.join(QLatin1Char(' ')).toStdString();
        const QString winner = QString::fromLatin1(c.white).section(QLatin1Char(' '), 0, 0);
        const QString loser = QString::fromLatin1(c.coloured).section(QLatin1Char(' '), 0, 0);
        EXPECT_EQ(words.count(winner), 2) << words.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(words.count(loser), 1) << words.join(QLatin1Char(' ')).toStdString();
        printout_language::keepWhenAsked(pdf, QStringLiteral("veterans-sheet-%1-%2")
                                                  .arg(QLatin1String(c.code), QLatin1String(language == 0 ? "fr" : "en")));
    }

    // The technique PC opens the fight: both competitors' rows are there;
    // the loser's waza-ari gets Seoi nage, the winner's ippon Uchi mata.
    void enterTechniques(const VeteransClass& c)
    {
        techniquePc->openThroughTheChooser(c, language);
        bool shownRows = false;
        techniquePc->dialogs.driveWindow([&](QDialog& shown) {
            auto& w = dynamic_cast<tableau::TechniqueWindow&>(shown);
            QTableWidget* loser = w.DBGrid1(0);
            QTableWidget* winner = w.DBGrid1(1);
            shownRows = loser->rowCount() == 1 && winner->rowCount() == 2;
            EXPECT_TRUE(shownRows) << c.code << ": " << loser->rowCount() << " and " << winner->rowCount() << " rows";
            if (shownRows) {
                const auto pick = [&w](int classe, const char* name) {
                    w.List1()->setCurrentRow(classe);
                    const QList<QListWidgetItem*> found =
                        w.List2()->findItems(QString::fromUtf8(name), Qt::MatchExactly);
                    EXPECT_EQ(found.size(), 1) << name;
                    return found.isEmpty() ? nullptr : found.first();
                };
                const auto give = [&w](QTableWidget* grid, QListWidgetItem* technique) {
                    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                                      grid->visualRect(grid->model()->index(0, 0)).center());
                    if (technique)
                        QTest::mouseClick(w.List2()->viewport(), Qt::LeftButton, Qt::NoModifier,
                                          w.List2()->visualItemRect(technique).center());
                };
                w.Check1()->click();  // "Ne pas Rafraichir"
                give(winner, pick(2, "Uchi mata"));
                give(loser, pick(0, "Seoi nage"));
                EXPECT_EQ(winner->item(0, 2)->text(), QStringLiteral("Uchi mata"));
                EXPECT_EQ(loser->item(0, 2)->text(), QStringLiteral("Seoi nage"));
                screen_picture::keep(w, QStringLiteral("veterans-techniques-") + QLatin1String(c.code), language);
            }
            shown.reject();
        });
        QTest::mouseClick(techniquePc->mainWindow().Etiquette1(0), Qt::LeftButton);
        EXPECT_EQ(techniquePc->dialogs.pending(), 0) << "the technique window did not open";
    }

    int language = 0;
    Pc table;
    std::optional<Pc> techniquePc;
};

TEST_P(VeteransDayTest, EachClassIsReachedAsReadmeSaysAndKeepsItsWeightFromBoardToStatistics)
{
    // README says how a class of such a group is reached, as this test does.
    const QString section = ageGroupsSection();
    for (const char* words : {"shows whenever the class chosen in the menus has no file in the folder",
                              "on a veterans' day, \"Seniors\" and its first weight", "`FV3.TIV`",
                              "Do so on each PC of the mat, the technique PC too"}) {
        EXPECT_TRUE(section.contains(QString::fromUtf8(words))) << "README does not say: " << words;
    }

    readme_stat_file::make(statFile());
    table.nameStatFolder(table.folders.competition());
    table.firstStart(language, [](tableau::ParametersWindow& w) { w.Check1(ParametersModel::Statistiques)->click(); });
    ASSERT_TRUE(table.state.settings.gStatistique);
    for (const VeteransClass& c : kClasses)
        fightAndPrint(c);

    techniquePc.emplace();
    techniquePc->nameStatFolder(table.folders.competition());
    techniquePc->firstStart(language, [](tableau::ParametersWindow& w) {
        w.Check1(ParametersModel::EntreeTechniques)->click();
    });
    ASSERT_TRUE(techniquePc->state.settings.gStatTechnique);
    // Started in the competition's shared folder, where its chooser opens.
    techniquePc->state.classe.gDossierCategorie = table.folders.competition() + QLatin1Char('/');
    for (const VeteransClass& c : kClasses)
        enterTechniques(c);
    EXPECT_TRUE(techniquePc->dialogs.messages().isEmpty());

    // Every row under its class's letters and weight, at the fight's time,
    // with its technique; no text left NULL.
    auto db = platform::Database::open(statFile(), platform::Database::Mode::OpenExisting);
    ASSERT_TRUE(db.ok());
    EXPECT_EQ(query_rows::joined(db.value(),
                                 QStringLiteral("SELECT trim(Nom), categ, poids, time, point, nmouvement, tour "
                                                "FROM DONNEES ORDER BY rowid")),
              (QStringList{"BLANC ANNE|FV|-63|0:01:15|Waza|1|16", "NOIR EVE|FV|-63|0:01:45|Ippon|23|16",
                           "NOIR EVE|FV|-63|0:01:45|Vainq|103|16", "DUPUIS JEAN|MV|-73|0:01:15|Waza|1|16",
                           "LEROY LUC|MV|-73|0:01:45|Ippon|23|16", "LEROY LUC|MV|-73|0:01:45|Vainq|103|16"}));
    EXPECT_EQ(query_rows::joined(db.value(), QStringLiteral("SELECT count(*) FROM DONNEES WHERE Nom IS NULL OR "
                                                            "categ IS NULL OR poids IS NULL OR npds IS NULL OR "
                                                            "point IS NULL OR res IS NULL OR TAPiS IS NULL")),
              QStringList{"0"});
}

INSTANTIATE_TEST_SUITE_P(Languages, VeteransDayTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace veterans_day_test
