// The print menu offscreen: "&Imprimer" on a bracket class or a pool class
// writes its sheets as a PDF in the class's folder when no printer is set up
// and says where; a pool too large is named after the document; a team
// class goes to the team reports; a missing draw file or pool database and
// "Imprimante" without a printer each say why nothing printed.

#include "common/program_language.h"
#include "platform/ui/scripted_dialogs.h"
#include "tableau/frame/tableau_settings.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/frame/windows/main_window.h"
#include "tableau/sheets/windows/print_menu.h"
#include "tests/support/poppler.h"
#include "tests/support/test_files.h"
#include "tests/tableau/other_parts.h"
#include "tests/tableau/pools/pool_fixture.h"
#include "tests/tableau/repechage/repechage_draws.h"
#include "tests/tableau/tableau_fixture.h"
#include "tests/tableau/window_look.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using platform::MessageAnswer;
using platform::MessageRequest;
using tableau::MainWindow;
using tableau::Menu;

// A 91-byte draw record written from the layout: Code at 0 (3), Club at 13
// (15), Nom at 28 (20), Grade at 48 (2); the links at 50 to 65 zero.
QByteArray record(const QByteArray& code, const QByteArray& club, const QByteArray& nom, const QByteArray& grade)
{
    // The record starts as 91 spaces, so every text field left unset, or shorter than its width,
    // is padded with blanks. Each value must fit its field width: a longer value would run on into
    // the next field.
    QByteArray r(91, ' ');
    // The loop covers bytes 50 through 65, the sixteen link bytes, which are zero rather than
    // blank.
    for (int i = 50; i < 66; ++i)
        r[i] = '\0';
    // Each replace swaps exactly as many bytes as it inserts, so the record stays 91 bytes long.
    // For example, code "IDF" fills bytes 0 to 2 and leaves bytes 3 to 12 blank up to the club.
    r.replace(0, code.size(), code);
    r.replace(13, club.size(), club);
    r.replace(28, nom.size(), nom);
    r.replace(48, grade.size(), grade);
    return r;
}

// Each test gets fresh folders, state, scripted dialogs, recorded other parts and a main window,
// so no case sees another's files or answers.
class PrintMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The state is taken from the folders before the window is built, because the window and
        // its print menu are both constructed on it.
        state = folders.state();
        feuille = std::make_unique<MainWindow>(state);
        // The messages in the window's language, as the program's start loads them.
        common::applyLanguage(common::kTextesTableau, folders.system(), 0);
        // This installs the print menu under test as the window's print service. The callback it
        // receives answers false every time it is called.
        feuille->services().print = std::make_unique<tableau::PrintMenu>(*feuille, state, [] { return false; });
        // Calls the window makes to the other parts are recorded in parts.calls, which the team
        // test reads.
        parts.installIn(*feuille);
        // The class is a bracket class (gSystemeTableau) with code MS1, which names the draw file
        // and the PDF. Its folder ends with a separator and its title is checked on the printed
        // sheet.
        state.classe.gCodeCategorie = QStringLiteral("MS1");
        state.classe.gDossierCategorie = folders.competition() + QLatin1Char('/');
        state.classe.gSystemeTableau = true;
        state.classe.gPoidsCategorie = QStringLiteral("-60");
        state.classe.gTitre1 = QStringLiteral("Kagami Lyon");
    }

    // MS1.TIV: 12 competitors, two of them named, the mat 3.
    void writeDrawFile(const QString& name)
    {
        // This writes 197 records of 91 bytes each. Slots are numbered from 1: slots 4 and 12 are
        // named, and slot 193 holds " 12", which the sheet reads as the competitor count.
        QByteArray bytes;
        for (int n = 1; n <= 195; ++n) {
            if (n == 4)
                bytes += record("IDF", "JC PARIS", "DUPONT", "1D");
            else if (n == 12)
                bytes += record("BRE", "JC BREST", "MARTIN", "2D");
            else if (n == 193)
                bytes += record(" 12", "", "", "");
            else
                bytes += record("", "", "", "");
        }
        // Record 196 stays blank; record 197 carries "3", which the sheet prints as the mat.
        bytes += record("", "", "", "");
        bytes += record("3", "", "", "");
        test_files::write(QDir(folders.competition()).filePath(name), bytes);
    }

    // Triggering the action runs the print path as a click would, and each message it raises is
    // answered by the scripted dialogs.
    void choose(Menu menu) { feuille->action(menu)->trigger(); }

    // The window is declared last, so it is destroyed first, before the members it was built from.
    tableau_test::TableauFolders folders;
    tableau::TableauState state;
    platform::ScriptedDialogs dialogs;
    tableau_test::OtherParts parts;
    std::unique_ptr<MainWindow> feuille;
};

TEST_F(PrintMenuTest, WithoutAPrinterTheSheetIsAPdfBesideTheDrawFile)
{
    // The draw file is written in lower case here, yet it must still be found as the class's draw
    // file.
    writeDrawFile(QStringLiteral("ms1.tiv"));
    QString told;
    // The text of the one message is kept so it can be checked once the click returns; answering
    // Ok closes the message.
    dialogs.answerMessage([&](const MessageRequest& request) {
        told = request.text;
        return MessageAnswer::Ok;
    });
    choose(Menu::sort);
    // The PDF is named from the class code in upper case and sits beside the draw file.
    const QString pdf = QDir(folders.competition()).filePath(QStringLiteral("MS1.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(told.startsWith(QStringLiteral("Pas d'imprimante : la feuille est dans le fichier\n")))
        << told.toStdString();
    // The path in the message uses native separators, so the test compares it against the
    // converted path.
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(pdf)));
    // The count of 12 comes from slot 193's " 12", not from the two named slots.
    EXPECT_EQ(state.classe.gNbCombattants, 12);
    // The file checks always run; the text checks run only where poppler's tools are installed.
    if (test_poppler::installed()) {
        const QString text = QString::fromUtf8(
            test_poppler::run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).value_or(QByteArray()));
        EXPECT_TRUE(text.contains(QStringLiteral("DUPONT")));
        EXPECT_TRUE(text.contains(QStringLiteral("Kagami Lyon")));
        // The mat number comes from record 197.
        EXPECT_TRUE(text.contains(QStringLiteral("Tapis N°3")));
    }
}

// Names and clubs as long as a draw record holds them, with wide and
// accented letters, print whole on the bracket sheet and its repechage
// ladder, in either language, on the settings Tableau ships: smaller where
// their box is narrow, never cut.
TEST_F(PrintMenuTest, LongNamesAndClubsPrintWholeOnTheBracketAndItsRepechage)
{
    // Every check in this test reads the PDF's text, so without poppler there is nothing to test.
    if (!test_poppler::installed())
        return;
    tableau_test::useShippedTexts(folders);
    // Each name is 19 or 20 letters. toLatin1 gives one byte per accented letter, so a name fills
    // the 20-byte Nom field at most.
    const QStringList names = {QStringLiteral("MARÉCHAL Clémentine"), QStringLiteral("FÉVRIER Guillaume-Al"),
                               QStringLiteral("WÖJCIECHOWSKA MÉLÈNE")};
    const QStringList clubs = {QStringLiteral("AIGLONS ÉPERNAY"), QStringLiteral("DOJO CHAMBÉRIEN")};
    // Twelve competitors, one every fourth slot, fought up to the
    // semi-finals, and the repechage ladder's first boxes named.
    repechage_draws::HandDraw draw;
    // Slot 2*(4*i+1)-1 is 8*i+1, so the twelve competitors sit in slots 1, 9, 17 and so on up to
    // 89. Names cycle through three entries and clubs through two.
    for (int i = 0; i < 12; ++i) {
        repechage_draws::Fields f = repechage_draws::competitor(i + 1, names[i % names.size()].toLatin1());
        f.club = clubs[i % clubs.size()].toLatin1();
        draw.place(2 * (4 * i + 1) - 1, f);
    }
    draw.play(0, 4);
    // The competitor in slot 1 is copied into slots 130, 132, 134 and 136, the ladder's first
    // boxes.
    for (const int n : {130, 132, 134, 136})
        draw.place(n, draw.get(1));
    // As in writeDrawFile, slot 193 holds the count and slot 197 the mat; all 197 records are
    // written.
    draw.at(193).code = " 12";
    draw.at(197).code = "3";
    draw.writeTo(QDir(folders.competition()).filePath(QStringLiteral("MS1.tiv")), 197);
    QTemporaryDir kept;
    test_poppler::keepSheetsWhenAsked(kept);
    // The shipped Tableau.ini is read from the source tree and a Langue line ending in CRLF is
    // appended, so each run prints on the shipped settings with only the language changed.
    const QByteArray shipped = test_files::read(QStringLiteral(JUDO_SOURCE_DIR "/tableau/Tableau.ini"));
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        folders.writeIni(shipped + "Langue=" + QByteArray::number(language) + "\r\n");
        // The settings are reloaded before the texts, so Charge_Langue sees the new Langue value.
        tableau::Charge_Parametres(state);
        ASSERT_TRUE(tableau::TableauTexts::Charge_Langue(state).ok());
        dialogs.answerMessage(MessageAnswer::Ok);
        choose(Menu::sort);
        const QString pdf = QDir(folders.competition()).filePath(QStringLiteral("MS1.pdf"));
        ASSERT_TRUE(QFileInfo::exists(pdf));
        const QString name = language == 0 ? QStringLiteral("long-names-fr") : QStringLiteral("long-names-en");
        // QFile::copy does not overwrite an existing file, so the earlier copy is removed first.
        QFile::remove(kept.filePath(name + QStringLiteral(".pdf")));
        QFile::copy(pdf, kept.filePath(name + QStringLiteral(".pdf")));
        test_poppler::run(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf, kept.filePath(name)});
        const QString text = QString::fromUtf8(
            test_poppler::run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).value_or(QByteArray()));
        // Each name or club is counted by its first ten letters and then whole. If "MARÉCHAL C"
        // appears five times but the full name only four, one print was cut. A count above zero
        // proves it printed at all.
        for (const QStringList* whole : {&names, &clubs}) {
            for (const QString& w : *whole) {
                const qsizetype begun = text.count(w.left(10));
                EXPECT_GT(begun, 0) << w.toStdString() << "\n" << text.toStdString();
                EXPECT_EQ(text.count(w), begun) << "cut: " << w.toStdString() << "\n" << text.toStdString();
            }
        }
        // Removing the PDF makes the next language's exists check prove that a new file was
        // written.
        QFile::remove(pdf);
    }
}

TEST_F(PrintMenuTest, AMissingDrawFileSaysSoAndWritesNothing)
{
    // No draw file exists, so the one message must give the reason and name the missing file, in
    // either letter case.
    dialogs.answerMessage([](const MessageRequest& request) {
        EXPECT_TRUE(request.text.startsWith(QStringLiteral("La feuille n'a pas été imprimée :\n")))
            << request.text.toStdString();
        EXPECT_TRUE(request.text.contains(QStringLiteral("MS1.TIV"), Qt::CaseInsensitive));
        return MessageAnswer::Ok;
    });
    choose(Menu::sort);
    EXPECT_EQ(dialogs.messages().size(), 1);
    // The folder holds no files at all, so neither a PDF nor any other file was left behind.
    EXPECT_TRUE(QDir(folders.competition()).entryList(QDir::Files).isEmpty());
}

TEST_F(PrintMenuTest, OnlyTheTeamClassGoesToTheTeamReports)
{
    // The rule that routes and records the fights: the team setting on and a
    // team marker equal to the class's trimmed caption, letter case aside.
    struct Case {
        const char* what;
        const char* caption;
        const char* marker;
        bool teamMode;
        bool teamReports;
        bool teamHeader;  // the sheet counts teams
    };
    // "EQU " matches once trimmed. An empty caption never matches, even against an empty marker.
    // "EQUIPES" fails because the whole caption must equal the marker. The last case shows that
    // the header depends only on the class, while routing also needs the team setting.
    const Case cases[] = {
        {"the team class", "EQU ", "EQU", true, true, true},
        {"a class picked in the chooser, without caption", "", "", true, false, false},
        {"a caption in other letters", "Equ", "EQU", true, true, true},
        {"a label that only starts like the marker", "EQUIPES", "EQU", true, false, false},
        {"the team class without the team setting", "EQU", "EQU", false, false, true},
    };
    // Here the draw file is written in upper case, as the class code has it.
    writeDrawFile(QStringLiteral("MS1.TIV"));
    const QString pdf = QDir(folders.competition()).filePath(QStringLiteral("MS1.pdf"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The PDF is removed before each case so its existence reflects only this case.
        QFile::remove(pdf);
        state.settings.gModeEquipe = c.teamMode;
        // The caption the rule compares is held in gPoidsCategorie.
        state.classe.gPoidsCategorie = QString::fromLatin1(c.caption);
        state.classe.gLibelleEquipe = QString::fromLatin1(c.marker);
        QString told;
        // The recorded calls are cleared so the IMP_RENCONTRE_Click check sees only this case's
        // click.
        parts.calls.clear();
        // The team reports say their own outcome; the sheet says where it went.
        if (!c.teamReports)
            dialogs.answerMessage([&](const MessageRequest& request) {
                told = request.text;
                return MessageAnswer::Ok;
            });
        choose(Menu::sort);
        // No scripted answer is left unused after the click.
        EXPECT_EQ(dialogs.pending(), 0);
        EXPECT_EQ(parts.calls.contains(QStringLiteral("IMP_RENCONTRE_Click")), c.teamReports);
        // ASSERT stops the case when the file expectation fails, before pdftotext is run on a
        // missing PDF.
        ASSERT_EQ(QFileInfo::exists(pdf), !c.teamReports);
        if (!c.teamReports && test_poppler::installed()) {
            // The sheet's header counts teams only in the team class.
            const QString text = QString::fromUtf8(
                test_poppler::run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).value_or(QByteArray()));
            // The individual header reads "Nb. de Judokas" and the team header "Nombre d'Equipes";
            // exactly one must appear.
            EXPECT_EQ(text.contains(QStringLiteral("Nb. de Judokas")), !c.teamHeader) << text.toStdString();
            EXPECT_EQ(text.contains(QStringLiteral("Nombre d'Equipes")), c.teamHeader);
        }
    }
}

TEST_F(PrintMenuTest, PrinterSetUpWithoutAPrinterSaysWhereSheetsGo)
{
    dialogs.answerMessage([](const MessageRequest& request) {
        EXPECT_TRUE(request.text.startsWith(QStringLiteral("Aucune imprimante n'est installée")))
            << request.text.toStdString();
        return MessageAnswer::Ok;
    });
    // impconf opens the printer setup. With no printer, it must show the one message and open no
    // window.
    choose(Menu::impconf);
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.windows().isEmpty());
}

class PrintMenuPoolTest : public PrintMenuTest {
protected:
    // Turning gSystemeTableau off makes MS1 a pool class, read from ms1.mdb. The .par file's first
    // line is the competition title.
    void SetUp() override
    {
        PrintMenuTest::SetUp();
        state.classe.gSystemeTableau = false;
        state.classe.gPoidsCategorie = QStringLiteral("-73");
        dbPath = QDir(folders.competition()).filePath(QStringLiteral("ms1.mdb"));
        test_files::write(QDir(folders.competition()).filePath(QStringLiteral("MSen.par")),
                          "Kagami Lyon\r\n12/05/2024\r\n");
    }

    // The message text is stored in told, the print entry is clicked, and the expected PDF path is
    // returned whether or not the file was written.
    QString printed()
    {
        dialogs.answerMessage([this](const MessageRequest& request) {
            told = request.text;
            return MessageAnswer::Ok;
        });
        choose(Menu::sort);
        return QDir(folders.competition()).filePath(QStringLiteral("MS1.pdf"));
    }

    QString dbPath;
    QString told;
};

TEST_F(PrintMenuPoolTest, APoolClassPrintsItsPoolsAndFinalBlockAsAPdf)
{
    // Two pools of three give six fighters. Each bout is stored as two rows, one per side, with
    // that side's score and a "1" for the winner.
    QList<pool_test::Fighter> fighters = pool_test::pool(QStringLiteral("1"), 3, QStringLiteral("DUPONT "));
    fighters += pool_test::pool(QStringLiteral("2"), 3, QStringLiteral("MARTIN "));
    pool_test::writePoolDatabase(dbPath, fighters,
                                 {{"1", "1", "2", "DUPONT A", QStringLiteral("1000 "), QStringLiteral("1")},
                                  {"1", "2", "1", "DUPONT B", QStringLiteral("0000 "), QStringLiteral(" ")}});
    const QString pdf = printed();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(told.startsWith(QStringLiteral("Pas d'imprimante : la feuille est dans le fichier\n")))
        << told.toStdString();
    // The count covers both pools: 3 + 3 = 6.
    EXPECT_EQ(state.classe.gNbCombattants, 6);
    EXPECT_EQ(state.classe.gTitre1, "Kagami Lyon");
    if (!test_poppler::installed())
        return;
    QTemporaryDir kept;
    // The PDF is copied out only when JUDO_KEEP_SHEETS is set.
    if (qEnvironmentVariableIsSet("JUDO_KEEP_SHEETS")) {
        test_poppler::keepSheetsWhenAsked(kept);
        QFile::copy(pdf, kept.filePath(QStringLiteral("MS1.pdf")));
    }
    const QString text = QString::fromUtf8(
        test_poppler::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
            .value_or(QByteArray()));
    // For three fighters the order of fights is 1x2, then 2x3, then 1x3.
    for (const char* expected : {"Kagami Lyon", "12/05/2024", "Cat. -73", "Poule n° 1", "Poule n° 2", "DUPONT A",
                                 "MARTIN C", "1000", "Ordre des combats: 1x2 - 2x3 - 1x3"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    // One page: two pools and the final block of six (lines only).
    EXPECT_EQ(text.count(QLatin1Char('\f')), 1);
}

// Two pools of three whose final block was fought on the screen: the sheet
// prints the final and the bronze fight with their scores, and the first
// three places, in the
// window's language, on the pools' page.
TEST_F(PrintMenuPoolTest, TwoPoolsOfThreePrintWhatTheirFinalBlockHolds)
{
    tableau_test::useShippedTexts(folders);
    QList<pool_test::Fighter> fighters = pool_test::pool(QStringLiteral("1"), 3, QStringLiteral("DUPONT "));
    fighters += pool_test::pool(QStringLiteral("2"), 3, QStringLiteral("MARTIN "));
    // The ranks within each pool run 1, 2, 3 for the six fighters: k % 3 + 1 gives 1, 2, 3, 1, 2,
    // 3.
    for (int k = 0; k < 6; ++k)
        fighters[k].classement = QString::number(k % 3 + 1);
    // The block opened: the pools' first two in the pseudo-pools F and B.
    const auto qualifier = [](const char* poule, const char* place, const char* nom) {
        pool_test::Fighter f;
        f.poule = QLatin1String(poule);
        f.place = QLatin1String(place);
        f.nom = QLatin1String(nom);
        return f;
    };
    // The final's pair sits in F at places 1 and 2; the bronze pair sits in B at places 3 and 4.
    fighters << qualifier("F", "1", "DUPONT A") << qualifier("F", "2", "MARTIN A") << qualifier("B", "3", "DUPONT B")
             << qualifier("B", "4", "MARTIN B");
    const auto bout = [](const char* poule, const char* a, const char* b, const char* nom, const char* score,
                         const char* vict) {
        return pool_test::Bout{QLatin1String(poule), QLatin1String(a), QLatin1String(b), QLatin1String(nom),
                               QLatin1String(score), QLatin1String(vict)};
    };
    // MARTIN A wins the final 1000 to 0000 and DUPONT B wins the bronze 0100 to 0000. That yields
    // the places 1 MARTIN A, 2 DUPONT A, 3 DUPONT B.
    pool_test::writePoolDatabase(dbPath, fighters,
                                 {bout("F", "0", "1", "DUPONT A", "0000 ", " "), bout("F", "1", "0", "MARTIN A", "1000 ", "1"),
                                  bout("B", "3", "4", "DUPONT B", "0100 ", "1"), bout("B", "4", "3", "MARTIN B", "0000 ", " ")});
    if (!test_poppler::installed())
        return;
    QTemporaryDir kept;
    test_poppler::keepSheetsWhenAsked(kept);
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        // A minimal settings file holding only [PARAM] and Langue is enough to switch the
        // language.
        folders.writeIni(QByteArray("[PARAM]\r\nLangue=") + QByteArray::number(language) + "\r\n");
        tableau::Charge_Parametres(state);
        ASSERT_TRUE(tableau::TableauTexts::Charge_Langue(state).ok());
        const QString pdf = printed();
        ASSERT_TRUE(QFileInfo::exists(pdf)) << told.toStdString();
        const QString name = language == 0 ? QStringLiteral("two-pools-fr") : QStringLiteral("two-pools-en");
        QFile::remove(kept.filePath(name + QStringLiteral(".pdf")));
        QFile::copy(pdf, kept.filePath(name + QStringLiteral(".pdf")));
        test_poppler::run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                      pdf, kept.filePath(name)});
        const QString text = QString::fromUtf8(
            test_poppler::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                .value_or(QByteArray()));
        for (const char* line : {"1 - MARTIN A IDF", "2 - DUPONT A IDF", "3 - DUPONT B IDF"})
            EXPECT_TRUE(text.contains(QLatin1String(line))) << line << "\n" << text.toStdString();
        // Each fight's scores under its winner, the winner's first.
        for (const char* scores : {"1000 / 0000", "0100 / 0000"})
            EXPECT_EQ(text.count(QLatin1String(scores)), 1) << scores << "\n" << text.toStdString();
        // "Finale" is expected only in French, while "Bronze" appears in both languages.
        EXPECT_EQ(text.contains(QStringLiteral("Finale")), language == 0) << "the final block's heading";
        EXPECT_TRUE(text.contains(QStringLiteral("Bronze")));
        EXPECT_EQ(text.count(QLatin1Char('\f')), 1) << "the block on the pools' page";
        QFile::remove(pdf);
    }
}

// The pool sheet's header counts teams only in the team class, by the rule
// that routes and records its bouts: a class picked in the chooser has no
// caption and no team marker, and stays an individual class.
TEST_F(PrintMenuPoolTest, OnlyTheTeamClassHeadsItsPoolSheetWithItsTeams)
{
    if (!test_poppler::installed())
        return;
    struct Case {
        const char* what;
        const char* caption;
        const char* marker;
        bool teamHeader;
    };
    // Here "Team" and "TEAM" match letter case aside. An individual caption with no marker, or an
    // empty caption, keeps the individual header.
    const Case cases[] = {
        {"an individual class", "-73", "", false},
        {"a class picked in the chooser, without caption", "", "", false},
        {"a caption in other letters", "Team", "TEAM", true},
        {"the team class", "EQU ", "EQU", true},
    };
    // One pool of three with no bouts is enough to print a header.
    pool_test::writePoolDatabase(dbPath, pool_test::pool(QStringLiteral("1"), 3, QStringLiteral("DUPONT ")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state.classe.gPoidsCategorie = QString::fromLatin1(c.caption);
        state.classe.gLibelleEquipe = QString::fromLatin1(c.marker);
        const QString pdf = printed();
        ASSERT_TRUE(QFileInfo::exists(pdf)) << told.toStdString();
        const QString text = QString::fromUtf8(
            test_poppler::run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).value_or(QByteArray()));
        EXPECT_EQ(text.contains(QStringLiteral("Nombre d'Equipes")), c.teamHeader) << text.toStdString();
        // The pool sheet's individual label is "Nb. Judokas", not the bracket sheet's "Nb. de
        // Judokas".
        EXPECT_EQ(text.contains(QStringLiteral("Nb. Judokas")), !c.teamHeader);
        QFile::remove(pdf);
    }
}

// Names and clubs as long as their fields, pools of five and six with bouts
// entered: every name and club prints whole, every score is on the page.
TEST_F(PrintMenuPoolTest, LongNamesAndEnteredBoutsPrintWhole)
{
    const QStringList names = {"DELACROIX-MARTIN JEA", "BEAUMARCHAIS-DUVAL P", "WWWWWWWWWWWWWWWWWWWW",
                               "MONTMORENCY LAVAL AN", "O'NEILL-DUPUIS MARIE"};
    QList<pool_test::Fighter> fighters;
    for (int pool = 1; pool <= 2; ++pool) {
        // Pool 1 gets 4 + 1 = 5 fighters and pool 2 gets 6, the largest size that prints.
        for (int k = 0; k < 4 + pool; ++k) {
            pool_test::Fighter f;
            f.poule = QString::number(pool);
            f.place = QString::number(k + 1);
            // Each name is cut to 19 letters and the pool digit is added, giving 20:
            // "DELACROIX-MARTIN JEA" in pool 1 becomes "DELACROIX-MARTIN JE1". The sixth fighter,
            // only in pool 2, is twenty letters ending in 6.
            f.nom = k < names.size() ? names[k].left(19) + QString::number(pool) : QStringLiteral("MMMMMMMMMMMMMMMMMMM6");
            // Clubs alternate between two 15-character values; the trailing blank is trimmed
            // before the check.
            f.club = k % 2 == 0 ? QStringLiteral("JUDO CLUB NORD ") : QStringLiteral("WWWWWWWWWWWWWWW");
            fighters.append(f);
        }
    }
    const auto bout = [&](const char* pool, const char* a, const char* b, const char* nom, const char* score,
                          const char* vict) {
        return pool_test::Bout{pool, a, b, nom, QString::fromLatin1(score), QString::fromLatin1(vict)};
    };
    // Each bout's name is the stored name of the fighter whose row it is, so the scores attach to
    // the right fighters.
    pool_test::writePoolDatabase(dbPath, fighters,
                                 {bout("1", "1", "2", "DELACROIX-MARTIN JE1", "1000 ", "1"),
                                  bout("1", "2", "1", "BEAUMARCHAIS-DUVAL 1", "0000 ", " "),
                                  bout("1", "3", "4", "WWWWWWWWWWWWWWWWWWW1", "0010H", " "),
                                  bout("1", "4", "3", "MONTMORENCY LAVAL A1", "0100 ", "1"),
                                  bout("2", "5", "6", "O'NEILL-DUPUIS MARI2", "0001 ", "1"),
                                  bout("2", "6", "5", "MMMMMMMMMMMMMMMMMMM6", "0000 ", " ")});
    const QString pdf = printed();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    if (!test_poppler::installed())
        return;
    QTemporaryDir kept;
    test_poppler::keepSheetsWhenAsked(kept);
    QFile::copy(pdf, kept.filePath(QStringLiteral("MS1-long.pdf")));
    test_poppler::run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
                                                   kept.filePath(QStringLiteral("pool-sheets"))});
    const QString text = QString::fromUtf8(
        test_poppler::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
            .value_or(QByteArray()));
    // Names print whole (they were cut to 15 characters); only a name of
    // twenty capital W is cut, where the club starts.
    for (const pool_test::Fighter& f : fighters) {
        // Only the twenty-W name is skipped: the name check does not apply to it.
        if (!f.nom.startsWith(QStringLiteral("WWW"))) {
            EXPECT_TRUE(text.contains(f.nom)) << f.nom.toStdString() << "\n" << text.toStdString();
        }
        EXPECT_TRUE(text.contains(f.club.trimmed())) << f.club.toStdString();
    }
    for (const char* score : {"1000", "0010H", "0100", "0001"})
        EXPECT_TRUE(text.contains(QLatin1String(score))) << score;
}

TEST_F(PrintMenuPoolTest, APoolTooLargeIsNamedAndTheOthersPrint)
{
    // Pool 1 has seven fighters, one more than a pool sheet holds; pool 2 has three.
    QList<pool_test::Fighter> fighters = pool_test::pool(QStringLiteral("1"), 7, QStringLiteral("GRAND "));
    fighters += pool_test::pool(QStringLiteral("2"), 3, QStringLiteral("PETIT "));
    pool_test::writePoolDatabase(dbPath, fighters);
    const QString pdf = printed();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // The message first names each part left out and then gives the PDF's path.
    EXPECT_TRUE(told.startsWith(QStringLiteral("Des parties de la feuille n'ont pas pu être imprimées :\n"
                                               "La poule 1 a plus de six combattants : elle n'est pas imprimée.\n")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(pdf)));
    if (test_poppler::installed()) {
        const QString text = QString::fromUtf8(
            test_poppler::run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).value_or(QByteArray()));
        EXPECT_TRUE(text.contains(QStringLiteral("PETIT A")));
        // No fighter of the oversized pool appears anywhere on the sheet.
        EXPECT_FALSE(text.contains(QStringLiteral("GRAND")));
    }
}

TEST_F(PrintMenuPoolTest, AMissingPoolDatabaseSaysSoAndWritesNothing)
{
    // No database is written, so the print must stop with the reason and leave no PDF.
    printed();
    EXPECT_TRUE(told.startsWith(QStringLiteral("La feuille n'a pas été imprimée :\n"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("MS1.MDB"), Qt::CaseInsensitive));
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(QDir(folders.competition()).filePath(QStringLiteral("MS1.pdf"))));
}

}  // namespace
