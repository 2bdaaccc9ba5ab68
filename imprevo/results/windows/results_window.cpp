/*
 * Runs the results window: loading reads the main window's two day orders, has CompetitionResults
 * load the places and rewrite the result files, then shows a notice of what those files now hold
 * and the columns of places. Printing builds a ResultsPrintRequest from the main window's boxes
 * and texts as they stand at the click, and ResultsPrintout then reads the draw files again. Every
 * caption and message goes through message(), which looks the text up under form key DOC1 and
 * falls back to its French default. Problems are gathered into lists and told in one message each,
 * with nothing shown when a list is empty.
 */
#include "imprevo/results/windows/results_window.h"

#include "common/results_held.h"
#include "common/windows/sheet_scroll_area.h"
#include "imprevo/frame/windows/main_window.h"
#include "imprevo/results/results_printout.h"
#include "platform/print/page_backend.h"
#include "platform/print/print_destination.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/window_placement.h"

#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QVBoxLayout>

namespace imprevo {

namespace {

using platform::Dialogs;
using platform::MessageButtons;
using platform::MessageIcon;

// The window's caption and its button, texts of its own form key: the main
// window's key gives its date label the same number.
constexpr char kDesignCaption[] = "Imprevo - Résultats et médailles";
// Number of the caption under this window's form key.
constexpr int kTexteCaption = 300;
constexpr char kDesignImprimer[] = "Imprimer";
constexpr int kTexteImprimer = 400;

// Texts of the medal page and of this window's messages (form "DOC1").
constexpr int kFeminines = 1000;
constexpr char kFemininesDefaut[] = "Féminines/Women";
constexpr int kMasculins = 1001;
constexpr char kMasculinsDefaut[] = "Masculins/Men";
constexpr int kEnsemble = 1002;
constexpr char kEnsembleDefaut[] = "Ensemble/All";
constexpr int kTitreResultats = 1003;
constexpr char kTitreResultatsDefaut[] = "Résultats";
constexpr int kTitreMedailles = 1004;
constexpr char kTitreMedaillesDefaut[] = "Tableau des médailles";
constexpr int kTetesMedailles = 7410;
// Numbers of the headings of the problem messages; their French defaults are written where they
// are used.
constexpr int kIncomplets = 900;
constexpr int kImpressionIncomplete = 901;
constexpr int kEnPdf = 902;
constexpr int kNonImprimes = 903;
// What the files of this run hold: %1 the files, %2 the classes.
constexpr int kFichiersTiennent = 904;
constexpr char kFichiersTiennentDefaut[] = "Réécrits par ces résultats, %1 tiennent maintenant : %2";
constexpr int kFichiersVides = 905;
constexpr char kFichiersVidesDefaut[] = "Réécrits par ces résultats, %1 ne tiennent maintenant aucune place";

// The document's name, passed to PrintDestination::open along with the working folder.
constexpr char kDocument[] = "Resultats";

// The window's own size: it opens at least this large every run, whatever
// the results hold, and a run again never shrinks it.
constexpr double kResultsWindowWidthTwips = 9660;
constexpr double kResultsWindowHeightTwips = 6975;

}  // namespace

ResultsWindow::ResultsWindow(MainWindow& principale, const platform::Clock& clock)
    : QWidget(&principale, Qt::Window), principale_(principale), clock_(clock)
{
    setObjectName(QStringLiteral("FrmDOC1"));
    // Closing deletes the window; the QPointer held in attachTo then turns null, so the next
    // Résultats builds a new window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(kDesignCaption));
    QFont bold = font();
    bold.setBold(true);
    // Every child widget inherits this bold font unless it sets its own.
    setFont(bold);

    Imprimer = new QPushButton(QString::fromLatin1(kDesignImprimer), this);
    Imprimer->setObjectName(QStringLiteral("Imprimer"));
    connect(Imprimer, &QPushButton::clicked, this, &ResultsWindow::Imprimer_Click);

    filesHeld = new QLabel(this);
    filesHeld->setObjectName(QStringLiteral("filesHeld"));
    filesHeld->setWordWrap(true);

    sheet = new common::ResultsColumnsSheet(this);
    scroll_ = common::sheetScrollArea(sheet, this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Imprimer);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(filesHeld);
    layout->addWidget(scroll_, 1);
}

ResultsWindow::~ResultsWindow() = default;

void ResultsWindow::attachTo(MainWindow& principale, const platform::Clock& clock)
{
    // The lambda is mutable so that its captured QPointer can be assigned on the first call and
    // reused on later calls; the main window and the clock are captured by reference and must
    // outlive it.
    principale.setResults([&principale, &clock, open = QPointer<ResultsWindow>()]() mutable {
        if (!open) {
            open = new ResultsWindow(principale, clock);
            open->Form_Load();
            platform::placeOnScreen(*open, &principale);
            open->show();
            // Problems are told only after show(), so the message box appears over a window that
            // is already visible.
            open->tellProblems();
            return;
        }
        // What the draws hold now, written again: the window shows what
        // its last run wrote. Grown where it stands, it is moved back whole
        // onto the screen.
        open->Form_Load();
        platform::placeOnScreen(*open, &principale);
        open->show();
        open->raise();
        open->activateWindow();
        open->tellProblems();
    });
}

void ResultsWindow::Form_Load()
{
    Imprimer->setText(ImprevoTexts::literal(message(kTexteImprimer, kDesignImprimer)));
    setWindowTitle(message(kTexteCaption, kDesignCaption));

    const MainWindowBoxes boxes = principale_.boxes();
    CompetitionResults::Input input;
    input.jours = boxes.jours;
    input.masters = principale_.state().gMasters;
    input.workingFolder = principale_.workingFolder().path();
    input.systemFolder = principale_.state().systemFolderPath();
    // Loading both reads the places and writes the files; the notice and the sheet below are built
    // from its passes.
    outcome_ = CompetitionResults::load(input, clock_.now().date());
    const ResultsTexts shown = texts();
    filesHeld->setText(common::ResultsHeld::notice(outcome_.passes, shown.headings, clock_.now().date(),
                                                   message(kFichiersTiennent, kFichiersTiennentDefaut),
                                                   message(kFichiersVides, kFichiersVidesDefaut)));
    sheet->setColumns(boxes.titre, CompetitionResults::columns(outcome_.passes, shown));
    // Twips are converted to pixels at the window's own logical DPI: at 96 dpi, with 1440 twips to
    // the inch, 9660 by 6975 twips give 644 by 465 pixels.
    common::openWithSheetInView(*this, *scroll_,
                                QSize(int(kResultsWindowWidthTwips * logicalDpiX() / platform::kTwipsPerInch),
                                      int(kResultsWindowHeightTwips * logicalDpiY() / platform::kTwipsPerInch)));
}

void ResultsWindow::tellProblems()
{
    tellList(message(kIncomplets, "Les résultats sont incomplets :"), outcome_.problems);
}

void ResultsWindow::Imprimer_Click()
{
    // The request is built from the boxes as they stand now and not from outcome_, so a box edited
    // after loading reaches the printout.
    const MainWindowBoxes boxes = principale_.boxes();
    ResultsPrintRequest request;
    request.jours = boxes.jours;
    request.titre = boxes.titre;
    request.lieu = boxes.lieu;
    request.masters = principale_.state().gMasters;
    request.workingFolder = principale_.workingFolder().path();
    request.systemFolder = principale_.state().systemFolderPath();
    request.feminines = message(kFeminines, kFemininesDefaut);
    request.masculins = message(kMasculins, kMasculinsDefaut);
    request.ensemble = message(kEnsemble, kEnsembleDefaut);
    request.resultsTitle = message(kTitreResultats, kTitreResultatsDefaut);
    request.medalsTitle = message(kTitreMedailles, kTitreMedaillesDefaut);
    request.medalHeads = message(kTetesMedailles, kMedalHeadsDesign);
    request.texts = texts();

    platform::Result<platform::PrintTarget> target = platform::PrintDestination::open(
        principale_.printer(), principale_.printersAvailable(), request.workingFolder, QLatin1String(kDocument));
    // With no print target nothing is drawn: only the reason for the failure is told.
    if (!target) {
        tellList(message(kNonImprimes, "Les résultats n'ont pas pu être imprimés :"), {target.error()});
        return;
    }
    QList<platform::Error> problems;
    {
        platform::PageCanvas canvas(*target.value().backend);
        problems = ResultsPrintout::print(canvas, request);
    }
    // The back-end goes first: a PDF writer finishes its file when destroyed.
    target.value().backend.reset();
    // tellList shows nothing when the printout reported no problems.
    tellList(message(kImpressionIncomplete, "Les résultats imprimés sont incomplets :"), problems);
    // A non-empty PDF path means the pages went into a file; its location is told as information,
    // not as a problem.
    if (!target.value().pdfPath.isEmpty())
        tell(message(kEnPdf, "Pas d'imprimante : les résultats sont dans le fichier") + QLatin1Char('\n')
                 + QDir::toNativeSeparators(target.value().pdfPath),
             false);
}

ResultsTexts ResultsWindow::texts() const
{
    // The lambda captures this and is used only during this call, so it never outlives the window.
    return ResultsTexts::from([this](int number, const char* french) { return message(number, french); });
}

QString ResultsWindow::message(int number, const char* french) const
{
    // Texts are looked up under this window's form key, DOC1; the French text is the fallback.
    return principale_.texts().text(kFormeResultats, number, QString::fromUtf8(french));
}

void ResultsWindow::tell(const QString& text, bool problem)
{
    Dialogs::message(this, text, MessageButtons::Ok, problem ? MessageIcon::Exclamation : MessageIcon::Information);
}

void ResultsWindow::tellList(const QString& heading, const QList<platform::Error>& problems)
{
    // An empty list produces no message at all, not even its heading.
    if (problems.isEmpty())
        return;
    QStringList lines{heading};
    for (const platform::Error& problem : problems)
        lines << problem.message;
    // The heading and then each problem's message, one per line, shown with an exclamation icon.
    tell(lines.join(QLatin1Char('\n')), true);
}

}  // namespace imprevo
