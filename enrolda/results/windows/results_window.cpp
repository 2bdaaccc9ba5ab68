/*
 * Builds the results window: the print and close buttons across the top, a wrapping notice, and
 * the sheet in a scroll area below. Form_Load sets the captions and runs AgeGroupResults on the
 * context and the grouping. It then fills the headings and skip reasons, sets the notice from the
 * passes and today's date, and hands all of it to the sheet. Imprimer_Click counts the reports
 * from outcome_.medaille, which only Form_Load fills, so printing needs Form_Load to have run
 * first. Each caption is asked of the texts by its number under FORMDOC1, together with its design
 * wording, and every message goes through tell.
 */
#include "enrolda/results/windows/results_window.h"

#include "common/resultat_database.h"
#include "common/results_held.h"
#include "common/windows/sheet_scroll_area.h"
#include "enrolda/frame/enrolda_texts.h"
#include "enrolda/results/windows/results_sheet.h"
#include "platform/print/print_destination.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/document_printing.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QVBoxLayout>

namespace enrolda {

namespace {

// A caption: its number in the texts under the form key, and the design's French wording passed
// along with it.
struct ResultsCaption {
    int number;
    const char* text;
};

constexpr ResultsCaption kWindowResultsWindow{1, "Résultats"};
constexpr ResultsCaption kImprimer{2, "Imprimer"};
constexpr ResultsCaption kFermer{3, "Fermer"};
constexpr ResultsCaption kWomen{10, "Médailles féminines"};
constexpr ResultsCaption kMen{11, "Médailles masculines"};
constexpr ResultsCaption kAll{12, "Total des médailles"};
constexpr ResultsCaption kCrossed{13, "Médaillés par groupe"};
constexpr ResultsCaption kCode{14, "Code"};
constexpr ResultsCaption kGold{15, "Or"};
constexpr ResultsCaption kSilver{16, "Argent"};
constexpr ResultsCaption kBronze{17, "Bronze"};
constexpr ResultsCaption kTotal{18, "Total"};
constexpr ResultsCaption kPlace{19, "Place"};
constexpr ResultsCaption kName{20, "Nom"};
constexpr ResultsCaption kClub{21, "Club"};
constexpr ResultsCaption kWeight{22, "Poids"};
constexpr ResultsCaption kNotCounted{23, "Non comptés, département ou IR introuvable :"};
// Heads the single message of problems; each problem follows it on a line of its own.
constexpr ResultsCaption kIncomplete{30, "Les résultats sont incomplets :"};
// Heads the list of files saved in place of printing, one path per line.
constexpr ResultsCaption kNoPrinter{31, "Aucune imprimante : les rapports sont enregistrés dans"};
// What the files of this run hold: %1 the files, %2 the classes.
constexpr ResultsCaption kFilesHolding{32, "Réécrits par ces résultats, %1 tiennent maintenant : %2"};
constexpr ResultsCaption kFilesHoldNothing{33, "Réécrits par ces résultats, %1 ne tiennent maintenant aucune place"};
// The headings of the women's and the men's column.
constexpr ResultsCaption kWomenColumn{40, "Résultats féminins"};
constexpr ResultsCaption kMenColumn{41, "Résultats masculins"};
// Why a class run in pools gives no places.
constexpr ResultsCaption kPools{7702, "Poules, voir la feuille de poules"};
constexpr ResultsCaption kFinalBlockPending{7703, "Deux poules, bloc final pas encore combattu"};
constexpr ResultsCaption kPoolUnfought{5401, "Une poule, combats pas encore combattus :"};
// What is said under the places of a class not fought to its end, and of
// the members of a pool whose places are not decided yet.
constexpr ResultsCaption kUnfinished{9120, "Pas encore combattue jusqu'au bout : d'autres places sont à venir"};
constexpr ResultsCaption kUndecided{9121, "Places pas encore décidées :"};
// Why a class whose draw file is cut short gives none.
constexpr ResultsCaption kCutShort{8602, "Fichier de tirage coupé court : aucune place n'en est lue"};
// Why a drawn bracket gives none yet.
constexpr ResultsCaption kBracketUnfought{9122, "Tableau, finale et combats pour la 3e place pas encore combattus"};
// What is left to do at the mat: repechage competitors alone in their fight.
constexpr ResultsCaption kWaiting{9123, "Au tapis, ouvrir « Rep. » et faire avancer (seuls dans leur combat) :"};

}  // namespace

ResultsWindow::ResultsWindow(const Context& context, int grouping, EnroldaTexts& texts,
                             const platform::Clock& clock, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context),
      grouping_(grouping),
      texts_(texts),
      clock_(clock),
      printerCheck_(&platform::PrintDestination::printerAvailable)
{
    setObjectName(QStringLiteral("FrmDOC1"));
    Imprimer = new QPushButton(this);
    Imprimer->setObjectName(QStringLiteral("Imprimer"));
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Imprimer, &QPushButton::clicked, this, &ResultsWindow::Imprimer_Click);
    connect(Command1, &QPushButton::clicked, this, &ResultsWindow::Command1_Click);
    QFont bold = font();
    bold.setBold(true);
    Imprimer->setFont(bold);
    Command1->setFont(bold);

    filesHeld = new QLabel(this);
    filesHeld->setObjectName(QStringLiteral("filesHeld"));
    filesHeld->setWordWrap(true);

    sheet = new ResultsSheet(this);
    // scroll_ is kept because Form_Load opens the window with the sheet in view through it.
    scroll_ = common::sheetScrollArea(sheet, this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Imprimer);
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(filesHeld);
    // Stretch factor 1 gives the scroll area all spare height; the buttons and the notice keep
    // only what they need.
    layout->addWidget(scroll_, 1);
}

ResultsWindow::~ResultsWindow() = default;

QString ResultsWindow::text(int number, const char* design) const
{
    return texts_.text(kFormKey, number, QString::fromUtf8(design));
}

void ResultsWindow::Form_Load()
{
    setWindowTitle(text(kWindowResultsWindow.number, kWindowResultsWindow.text));
    Imprimer->setText(EnroldaTexts::literal(text(kImprimer.number, kImprimer.text)));
    Command1->setText(EnroldaTexts::literal(text(kFermer.number, kFermer.text)));

    AgeGroupResults::Input input{context_.competitionFolder, context_.systemFolder, context_.ageLetter, grouping_,
                                 context_.master, context_.ageCode};
    // outcome_ is kept as a member: the notice, the sheet and Imprimer_Click all read its passes,
    // medal counts and problems.
    outcome_ = AgeGroupResults::run(input, clock_);
    AgeGroupResults::Texts shown;
    shown.women = text(kWomenColumn.number, kWomenColumn.text);
    shown.men = text(kMenColumn.number, kMenColumn.text);
    // Lets ClassHeadings take each heading from this window's texts by its number, with its French
    // wording.
    const auto lookUp = [this](int number, const char* french) { return text(number, french); };
    shown.headings = common::ClassHeadings::from(lookUp);
    // Both must be non-empty: at(0) needs a letter, and without a name the headings keep what
    // from() gave.
    if (!context_.ageName.isEmpty() && !context_.ageLetter.isEmpty())
        shown.headings.ownGroup = common::ClassHeadings::ownGroupOf(context_.ageName, context_.ageLetter.at(0), lookUp);
    common::SkipReasons& reasons = shown.skip;
    reasons.pools = text(kPools.number, kPools.text);
    reasons.finalBlockPending = text(kFinalBlockPending.number, kFinalBlockPending.text);
    reasons.poolUnfought = text(kPoolUnfought.number, kPoolUnfought.text);
    reasons.unfinished = text(kUnfinished.number, kUnfinished.text);
    reasons.undecided = text(kUndecided.number, kUndecided.text);
    reasons.cutShort = text(kCutShort.number, kCutShort.text);
    reasons.bracketUnfought = text(kBracketUnfought.number, kBracketUnfought.text);
    reasons.waiting = text(kWaiting.number, kWaiting.text);
    // The notice says which classes the files now hold, built from the passes, the headings and
    // today's date from clock_.
    filesHeld->setText(common::ResultsHeld::notice(outcome_.passes, shown.headings, clock_.now().date(),
                                                   text(kFilesHolding.number, kFilesHolding.text),
                                                   text(kFilesHoldNothing.number, kFilesHoldNothing.text)));
    // Called only once every text in `shown` is set, because the sheet takes its content from it
    // here.
    sheet->setContent(context_.text1, outcome_.passes, shown);
    common::openWithSheetInView(*this, *scroll_);

    // The problems are told after the sheet is filled, so the window still shows whatever was
    // read. They come as one message: kIncomplete, then each problem on its own line.
    if (!outcome_.problems.isEmpty()) {
        QStringList lines{text(kIncomplete.number, kIncomplete.text)};
        for (const platform::Error& problem : outcome_.problems)
            lines << problem.message;
        tell(lines.join(QLatin1Char('\n')));
    }
}

MedalReports::Texts ResultsWindow::reportTexts() const
{
    MedalReports::Texts t;
    t.women = text(kWomen.number, kWomen.text);
    t.men = text(kMen.number, kMen.text);
    t.all = text(kAll.number, kAll.text);
    t.crossed = text(kCrossed.number, kCrossed.text);
    t.code = text(kCode.number, kCode.text);
    t.gold = text(kGold.number, kGold.text);
    t.silver = text(kSilver.number, kSilver.text);
    t.bronze = text(kBronze.number, kBronze.text);
    t.total = text(kTotal.number, kTotal.text);
    t.place = text(kPlace.number, kPlace.text);
    t.name = text(kName.number, kName.text);
    t.club = text(kClub.number, kClub.text);
    t.weight = text(kWeight.number, kWeight.text);
    t.notCounted = text(kNotCounted.number, kNotCounted.text);
    return t;
}

void ResultsWindow::Imprimer_Click()
{
    // addReports fills the registry, and the lambda below runs one report from it per document.
    platform::ReportRegistry registry;
    // The places shown, counted now: resultat.mdb may hold another
    // program's tables since.
    MedalReports::addReports(registry, reportTexts(), outcome_.medaille, AgeGroupResults::weightNames(outcome_.passes));
    // When resultat.mdb cannot be located in the competition folder, the error is told and nothing
    // prints.
    auto database = common::ResultatDatabase::pathIn(context_.competitionFolder);
    if (!database.ok()) {
        tell(database.error().message);
        return;
    }
    const QString title = MedalReports::title(context_.text1, context_.text2);

    // Document names are the report file names without ".rpt" in any case, so a name ending ".RPT"
    // loses those four characters. Both lists are built in the same order, so one index serves
    // both.
    const QStringList reports = MedalReports::reportFiles();
    QStringList documents;
    for (const QString& report : reports)
        documents << QString(report).remove(QStringLiteral(".rpt"), Qt::CaseInsensitive);
    // printDocuments calls the lambda with each document's index. The report path joins
    // reportFolder and the file name by plain concatenation.
    const platform::PrintedDocuments printed = platform::printDocuments(
        this, printerCheck_(), context_.competitionFolder, documents, [&](int index, platform::PageCanvas& canvas) {
            return registry.run(context_.reportFolder + reports[index],
                                MedalReports::settings(reports[index], database.value(), title), canvas);
        });
    QStringList saved;
    // A failing document is told in a message of its own and the loop goes on to the rest. A
    // non-empty value is a saved file's path, and an empty one adds nothing.
    for (const platform::Result<QString>& document : printed.documents) {
        if (!document.ok())
            tell(document.error().message);
        else if (!document.value().isEmpty())
            saved << document.value();
    }
    // All saved paths are told together in one message after every document has been handled.
    if (!saved.isEmpty())
        tell(text(kNoPrinter.number, kNoPrinter.text) + QLatin1Char('\n') + saved.join(QLatin1Char('\n')));
}

void ResultsWindow::Command1_Click()
{
    accept();
}

void ResultsWindow::tell(const QString& message)
{
    platform::Dialogs::message(this, message);
}

}  // namespace enrolda
