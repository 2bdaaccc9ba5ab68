// The grade-points recap window after "Pts" and the victories list, offscreen:
// what they show (drawn again on the recording back-end), their prints as PDF
// files, and what the operator is told.

#include "platform/print/recording_backend.h"
#include "tableau/reports/grade_points_pages.h"
#include "platform/ui/scripted_dialogs.h"
#include "tableau/reports/windows/drawing_sheet.h"
#include "tableau/frame/windows/main_window.h"
#include "tableau/reports/windows/grade_points_service.h"
#include "tableau/reports/windows/grade_points_window.h"
#include "tableau/reports/windows/victories_window.h"
#include "tests/tableau/reports/report_draw_files.h"
#include "tests/support/poppler.h"
#include "tests/tableau/other_parts.h"
#include "tests/tableau/tableau_fixture.h"
#include "tests/tableau/window_look.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QDir>
#include <QPushButton>

namespace {

using hand_draw::handRecord;
using platform::MessageAnswer;
using tableau::MainWindow;
using tableau_test::TableauFolders;

// An open bracket: the draw file the reports read.
class OpenBracket : public tableau::BracketService {
public:
    bool Ouvre_Tableau() override { return false; }
    void Tableau_Click() override {}
    void finale_Click() override {}
    void tablplus64_Click() override {}
    void xfinale_Click() override {}
    // Closing drops the owned draw file, so drawFile() returns null afterwards; the route test
    // relies on this to check that no victories window opens.
    void closeDrawFile() override { file.reset(); }
    common::DrawFile* drawFile() override { return file.get(); }
    tableau::BracketRoutes& routes() override { return routes_; }
    // Null unless startFeuille(true) opened the draw file; the bracket owns it until closeDrawFile
    // or its own destruction.
    std::unique_ptr<common::DrawFile> file;
    tableau::BracketRoutes routes_;
};

// Every fighter shares the same league, department and club. The second score is always "0000 ".
// Per the fixture's own comment, the record numbers in links name the beaten opponents, for
// example {0, 6} for a tour-2 win over record 6.
hand_draw::Fields fighter(const QByteArray& nom, const QByteArray& grade, std::array<int, 8> links = {},
                           const QByteArray& score1 = "1000 ", const QByteArray& texte = "uchi mata")
{
    return {"IDF", "ILE", "JC PARIS", nom, grade, links, score1, "0000 ", texte};
}

// Keeps only Text operations, in the order the backend recorded them; every other kind of page
// operation is skipped.
QStringList printedTexts(const platform::RecordingBackend& backend)
{
    QStringList list;
    for (const auto& op : backend.operations()) {
        if (op.kind == platform::PageOperation::Kind::Text)
            list.append(op.text);
    }
    return list;
}

// Draws the sheet through a canvas on the given backend, then returns its texts. Each call here
// uses a new backend, so the list reflects that one drawing.
QStringList drawn(const tableau::DrawingSheet& sheet, platform::RecordingBackend& backend)
{
    platform::PageCanvas canvas(backend);
    sheet.drawOn(canvas);
    return printedTexts(backend);
}

// A run that yields no output value becomes an empty string, so a failed tool makes the content
// checks fail instead of throwing.
QString run(const QString& program, const QStringList& arguments)
{
    return QString::fromUtf8(test_poppler::run(program, arguments).value_or(QByteArray()));
}

// Saves a file a test made where JUDO_KEEP_OUTPUT says, for a person to look at.
void keep(const QString& from, const QString& name)
{
    // Nothing is kept when JUDO_KEEP_OUTPUT is unset or empty. Any earlier copy is removed first
    // because QFile::copy will not overwrite an existing file.
    if (const QString folder = qEnvironmentVariable("JUDO_KEEP_OUTPUT"); !folder.isEmpty()) {
        QFile::remove(folder + QLatin1Char('/') + name);
        QFile::copy(from, folder + QLatin1Char('/') + name);
    }
}

// Each test gets fresh folders, an ini with Langue=0, the MS1 class at -60 and its draw file.
class ReportWindows : public ::testing::Test {
protected:
    ReportWindows()
    {
        folders.writeIni("[PARAM]\r\nLangue=0\r\n");
        state = folders.state();
        state.classe.gCodeCategorie = QStringLiteral("MS1");
        state.classe.gPoidsCategorie = QStringLiteral("-60");
        // The class folder ends with a slash. The draw file that follows gets records 1 to 195,
        // blank where not listed, and holds the count " 16" in record 193.
        state.classe.gDossierCategorie = folders.competition() + QLatin1Char('/');
        // DURAND (1D) wins tour 1 by ippon over LEBRUN (1D) and tour 2 by
        // one waza-ari over MOREAU (M); BLANC wins a repechage fight.
        report_files::write(path(), {
                                          {1, handRecord(fighter("DURAND", "1D"))},
                                          {2, handRecord(fighter("DURAND", "1D", {3}))},
                                          {3, handRecord(fighter("LEBRUN", "1D"))},
                                          {4, handRecord(fighter("DURAND", "1D", {0, 6}, "0100 ", "o goshi"))},
                                          {6, handRecord(fighter("MOREAU", "M"))},
                                          {130, handRecord(fighter("BLANC", "M", {131}, "0200 "))},
                                          {131, handRecord(fighter("NOIR", "M"))},
                                          {193, handRecord({" 16", {}, {}, "CHAMPIONNAT"})},
                                      },
                              195);
    }

    // The draw file is named by the category code inside the competition folder; the window tests
    // and the victories tests both open it here.
    QString path() const { return folders.competition() + QStringLiteral("/MS1.TIV"); }

    // Builds a new main window, replacing any earlier one and its services. The bracket and points
    // services and the other parts are installed before Form_Initialize. With bracketOpen false
    // the bracket has no draw file, which gives the "no bracket" message case.
    MainWindow& startFeuille(bool bracketOpen)
    {
        feuille = std::make_unique<MainWindow>(state);
        auto bracket = std::make_unique<OpenBracket>();
        if (bracketOpen) {
            // EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions
            // returning void.
            auto file = common::DrawFile::open(path(), common::DrawFile::Mode::ReadOnly);
            EXPECT_TRUE(file.ok());
            bracket->file = std::move(file.value());
        }
        feuille->services().bracket = std::move(bracket);
        auto points = std::make_unique<tableau::GradePointsService>(state, *feuille);
        // A non-owning pointer: ownership moves into the window's services, so the pointer is only
        // usable while feuille lives.
        service = points.get();
        feuille->services().points = std::move(points);
        parts.installIn(*feuille);
        feuille->Form_Initialize();
        // Opening a bracket enables its menus.
        feuille->menus().enable({tableau::Menu::Corg});
        feuille->showMenus();
        return *feuille;
    }

    QStringList pdfFiles() const
    {
        // Only *.pdf files in the competition folder, sorted by name, so a test can check that
        // exactly one named PDF was written.
        return QDir(folders.competition()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }

    TableauFolders folders;
    tableau::TableauState state;
    // Records the messages and windows the code shows and answers them from what the test queued
    // with answerMessage or driveWindow.
    platform::ScriptedDialogs dialogs;
    tableau_test::OtherParts parts;
    std::unique_ptr<MainWindow> feuille;
    tableau::GradePointsService* service = nullptr;
};

TEST_F(ReportWindows, PtsShowsTheHeadingAndOneLinePerWinnerAndASecondPtsDrawsBelow)
{
    MainWindow& f = startFeuille(true);
    f.setWindowTitle(QStringLiteral("Tableau - Tapis 1"));
    f.action(tableau::Menu::Corg)->trigger();
    tableau::GradePointsWindow* window = service->window();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->Command1()->text(), "Impression des Points");
    EXPECT_EQ(window->Command2()->text(), "Retour");
    // The points come from the fixture: DURAND scores 10 for the ippon over LEBRUN plus 5 for the
    // waza-ari over MOREAU, 15 in all; BLANC scores 10 for his repechage win.
    const QStringList once = {
        "Tableau - Tapis 1",
        "Catégorie de Poids -60 Kg",
        "IDF ILE        JC PARIS        DURAND               1D 15",
        "IDF ILE        JC PARIS        BLANC                M  10",
    };
    platform::RecordingBackend first;
    EXPECT_EQ(drawn(*window->sheet(), first), once);

    // The height is taken before the second Pts. That Pts reuses the open window and appends a
    // second copy of the recap, so the drawn texts double and the size hint grows.
    const int height = window->sheet()->sizeHint().height();
    f.action(tableau::Menu::Corg)->trigger();
    EXPECT_EQ(service->window(), window) << "the open window takes the second recap";
    platform::RecordingBackend twice;
    EXPECT_EQ(drawn(*window->sheet(), twice), once + once);
    EXPECT_GT(window->sheet()->sizeHint().height(), height) << "the area grows, the scroll area shows it all";
    EXPECT_TRUE(dialogs.messages().isEmpty());
    if (const QString folder = qEnvironmentVariable("JUDO_KEEP_OUTPUT"); !folder.isEmpty())
        window->grab().save(folder + QStringLiteral("/grade-points-window.png"));

    window->Command2()->click();
    // Retour schedules the window for deferred deletion; posted DeferredDelete events must be
    // flushed before service->window() can read as null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(service->window()) << "Retour discards the window";
}

TEST_F(ReportWindows, PtsWithoutAnOpenBracketSaysSoAndShowsNothing)
{
    MainWindow& f = startFeuille(false);
    // One Ok is queued for the single message this case should show.
    dialogs.answerMessage(MessageAnswer::Ok);
    f.action(tableau::Menu::Corg)->trigger();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].text.contains("Aucun tableau n'est ouvert"));
    EXPECT_FALSE(service->window());
}

TEST_F(ReportWindows, ThePrintedRecapGoesToAPdfInTheClassFolderWhenThereIsNoPrinter)
{
    // Without the poppler tools the test returns early and passes.
    if (!test_poppler::installed())
        return;
    MainWindow& f = startFeuille(true);
    f.setWindowTitle(QStringLiteral("Tableau - Tapis 1"));
    // Calls the service's handler directly instead of going through the menu action.
    service->Corg_Click();
    tableau::GradePointsWindow* window = service->window();
    ASSERT_TRUE(window);
    // With no printer reported, printing writes "<code> points.pdf" into the class folder and
    // tells the operator its native path.
    window->setPrinterCheck([] { return false; });
    dialogs.answerMessage(MessageAnswer::Ok);
    window->Command1()->click();

    ASSERT_EQ(pdfFiles(), QStringList{"MS1 points.pdf"});
    const QString pdf = folders.competition() + QStringLiteral("/MS1 points.pdf");
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].text.contains(QDir::toNativeSeparators(pdf)));
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Each word must appear after the previous one in the whitespace-simplified text. A miss gives
    // -1, which fails EXPECT_GT. Taking the max keeps a miss from rewinding the search.
    qsizetype last = -1;
    for (const char* word : {"Tableau - Tapis 1", "Catégorie de Poids -60 Kg", "TOUR N° 1", "DURAND marque 10 pts sur LEBRUN",
                             "TOUR N° 2", "DURAND marque 5 pts sur MOREAU", "TOUR N° 6", "Repéchage", "Tour N° 1",
                             "BLANC marque 10 pts sur NOIR", "Récapitulatif des points", "DURAND 15", "BLANC 10"}) {
        const qsizetype at = text.simplified().indexOf(QString::fromUtf8(word), last + 1);
        EXPECT_GT(at, last) << word << " missing in order in\n" << text.toStdString();
        last = std::max(last, at);
    }
    keep(pdf, QStringLiteral("grade-points.pdf"));
    // Renders at 60 dpi. -singlefile writes one image without a page-number suffix, hence
    // points.png.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                     QStringLiteral("-singlefile"), pdf,
                                     folders.competition() + QStringLiteral("/points")});
    EXPECT_TRUE(QFile::exists(folders.competition() + QStringLiteral("/points.png")));
    keep(folders.competition() + QStringLiteral("/points.png"), QStringLiteral("grade-points.png"));
}

TEST_F(ReportWindows, TheVictoriesWindowListsTheWinsAndPrintsItsImageOnOnePage)
{
    if (!test_poppler::installed())
        return;
    auto file = common::DrawFile::open(path(), common::DrawFile::Mode::ReadOnly);
    ASSERT_TRUE(file.ok());
    // Built directly on the draw file for record 1, DURAND's first entry; an empty failure() means
    // the wins were read.
    tableau::VictoriesWindow window(state, *file.value(), 1);
    window.setPrinterCheck([] { return false; });
    EXPECT_TRUE(window.failure().isEmpty());
    EXPECT_EQ(window.windowTitle(), "Victoires");
    EXPECT_EQ(window.Command1()->text(), "Sortie");
    EXPECT_EQ(window.Command2()->text(), "Imprimer");
    platform::RecordingBackend backend;
    // Each win draws as four texts: label with opponent, " par " with the first score, " à " with
    // the second score, and " Tech. " with the technique, keeping the records' padding.
    EXPECT_EQ(drawn(*window.sheet(), backend),
              QStringList({" Tour N°  1 Bat LEBRUN              ", " par 1000 ", " à 0000 ", " Tech. uchi mata      ",
                           " Tour N°  2 Bat MOREAU              ", " par 0100 ", " à 0000 ", " Tech. o goshi        "}));

    window.show();
    if (const QString folder = qEnvironmentVariable("JUDO_KEEP_OUTPUT"); !folder.isEmpty())
        window.grab().save(folder + QStringLiteral("/victories-window.png"));
    dialogs.answerMessage(MessageAnswer::Ok);
    window.Command2()->click();
    ASSERT_EQ(pdfFiles(), QStringList{"MS1 victoires.pdf"});
    const QString pdf = folders.competition() + QStringLiteral("/MS1 victoires.pdf");
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].text.contains(QDir::toNativeSeparators(pdf)));
    // The print must fit on one page. pdftotext finds no text because the page holds an image of
    // the window.
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.simplified().contains("Pages: 1")) << info.toStdString();
    EXPECT_TRUE(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).trimmed().isEmpty())
        << "the page holds the window's image, no text";
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                     QStringLiteral("-singlefile"), pdf,
                                     folders.competition() + QStringLiteral("/victoires")});
    QImage page(folders.competition() + QStringLiteral("/victoires.png"));
    ASSERT_FALSE(page.isNull());
    // Something dark (the lines' text) in the top part of the page.
    bool ink = false;
    // Scans only the top third of the page and stops at the first pixel darker than gray level
    // 100.
    for (int y = 0; y < page.height() / 3 && !ink; ++y) {
        for (int x = 0; x < page.width() && !ink; ++x)
            ink = qGray(page.pixel(x, y)) < 100;
    }
    EXPECT_TRUE(ink);
    keep(pdf, QStringLiteral("victories.pdf"));
    keep(folders.competition() + QStringLiteral("/victoires.png"), QStringLiteral("victories.png"));

    // Sortie closes the window, leaving it hidden.
    window.Command1()->click();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ReportWindows, TheRouteVictoiresShowsTheListOfTheDetailsRecordModallyOverItsOwner)
{
    tableau::BracketService& bracket = *startFeuille(true).services().bracket;
    // The route is installed on this bracket's routes. The view fields below are zeroed so the
    // details record resolves to record 1.
    tableau::VictoriesWindow::installRoute(state, bracket);
    state.bracket.gBaseFeuille = 0;
    state.bracket.gDecalageVertical = 0;
    state.bracket.gDecalageFiche = 0;
    state.bracket.gIndexEtiquette = 0;  // the details of record 1
    QWidget owner;
    QStringList shown;
    // Runs when the route shows its dialog modally: it reads the line labels, then clicks Sortie
    // so the modal call returns.
    dialogs.driveWindow([&](QDialog& dialog) {
        auto& window = dynamic_cast<tableau::VictoriesWindow&>(dialog);
        for (const auto& line : window.lines())
            shown << line.label;
        window.Command1()->click();
    });
    bracket.routes().victories(&owner);
    // Exactly one window was driven, identified by its class name.
    EXPECT_EQ(dialogs.windows(), QStringList{"tableau::VictoriesWindow"});
    EXPECT_EQ(shown, QStringList({" Tour N°  1", " Tour N°  2"}));

    // No draw file open: no window.
    bracket.closeDrawFile();
    // With the draw file closed, the route shows nothing, so the window count stays at 1.
    bracket.routes().victories(&owner);
    EXPECT_EQ(dialogs.windows().size(), 1);
}

TEST_F(ReportWindows, BothWindowsShowEverythingInTheChosenLanguage)
{
    tableau_test::useShippedTexts(folders);
    for (int language : {0, 1}) {
        // The ini is rewritten per language. Because state is rebuilt from the folders, the class
        // fields must be set again each time.
        folders.writeIni(QByteArrayLiteral("[PARAM]\r\nLangue=") + QByteArray::number(language) + "\r\n");
        state = folders.state();
        state.classe.gCodeCategorie = QStringLiteral("MS1");
        state.classe.gPoidsCategorie = QStringLiteral("-60");
        state.classe.gDossierCategorie = folders.competition() + QLatin1Char('/');
        MainWindow& f = startFeuille(true);
        f.setWindowTitle(QStringLiteral("Tableau - Tapis 1"));
        f.action(tableau::Menu::Corg)->trigger();
        ASSERT_TRUE(service->window());
        tableau_test::lookAt(folders, *service->window(), QStringLiteral("grade-points"), language);
        // The drawn heading speaks the window's language too, and so does
        // the printed recap's.
        const char* heading = language == 0 ? "Catégorie de Poids -60 Kg" : "Weight class -60 Kg";
        platform::RecordingBackend shown;
        // value(1) is the second drawn text, the heading; it would be empty rather than out of
        // range if fewer texts were drawn.
        EXPECT_EQ(drawn(*service->window()->sheet(), shown).value(1), heading);
        const QString pdf = folders.competition() + QStringLiteral("/MS1 points.pdf");
        // The earlier language's PDF is removed so that the check reads this language's print
        // only.
        QFile::remove(pdf);
        service->window()->setPrinterCheck([] { return false; });
        dialogs.answerMessage(MessageAnswer::Ok);
        service->window()->Command1()->click();
        if (test_poppler::installed()) {
            EXPECT_TRUE(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).contains(QString::fromUtf8(heading)));
        }
        service->window()->Command2()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        auto file = common::DrawFile::open(path(), common::DrawFile::Mode::ReadOnly);
        ASSERT_TRUE(file.ok());
        tableau::VictoriesWindow window(state, *file.value(), 1);
        tableau_test::lookAt(folders, window, QStringLiteral("victories"), language);
        platform::RecordingBackend lines;
        // Only the first win's four texts are compared, in the loop's language.
        EXPECT_EQ(drawn(*window.sheet(), lines).mid(0, 4),
                  language == 0 ? QStringList({" Tour N°  1 Bat LEBRUN              ", " par 1000 ", " à 0000 ",
                                               " Tech. uchi mata      "})
                                : QStringList({" Round  1 Beat LEBRUN              ", " by 1000 ", " to 0000 ",
                                               " Tech. uchi mata      "}));
        // Destroys the window and the service it owns before the next language builds new ones.
        feuille.reset();
    }
}

}  // namespace
