/*
 * Connects the main window's fight-order actions to this object: the mat dispatch, the repechage
 * order, the repechage file, the final block and the printed order sheet. Each run's report is
 * turned into a single message. Texts come from the main window's text table under one form key,
 * each with a French default. chooseDraw checks a picked draw before the repechage file or the
 * final block uses it. Every problem list ends up in tellProblems, which stays silent when nothing
 * is left to report.
 */
#include "imprevo/fight_orders/windows/fight_orders.h"

#include "common/base_categorie.h"
#include "imprevo/fight_orders/fight_order_sheet.h"
#include "imprevo/fight_orders/final_block.h"
#include "imprevo/fight_orders/repechage_file.h"
#include "imprevo/frame/windows/main_window.h"
#include "platform/folder_lookup.h"
#include "platform/print/page_canvas.h"
#include "platform/print/print_destination.h"
#include "platform/ui/dialogs.h"

#include <QDir>
#include <QFileInfo>

namespace imprevo {

namespace {

using platform::Dialogs;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

// The form key under which every text of this object is looked up; printing switches the state's
// gForme to the sheet's key before building the sheet.
constexpr char kForme[] = "frmprincipale";
// The sheet leaves the texts' form key on its own.
constexpr char kFormeFeuille[] = "ordcbt";

// Text numbers in the form's table; each use passes its own French default.
constexpr int kRenumerotation = 920;
constexpr int kPasDeFichierTirage = 921;
constexpr int kPasDeFichierOrdre = 922;
constexpr int kTiragesIntrouvables = 923;
constexpr int kProblemes = 924;
constexpr int kNonSelectionnes = 925;
constexpr int kAucunCombat = 926;
constexpr int kCombatIncomplet = 927;
constexpr int kNonImprime = 928;
constexpr int kOrdreEnPdf = 929;
constexpr int kPremierNumeroRefuse = 930;
constexpr int kTiragesAbimes = 931;
constexpr int kClassesEnPoules = 7700;
constexpr int kVainqueurCombat = 7720;
// The classes with fights an order could not list yet: the heading, a line
// per box ("%1" the box, "%2" the reasons) and each reason.
constexpr int kCombatsEnAttente = 7730;
constexpr int kLigneEnAttente = 7731;
// The order of this table is the order in which reasons appear on a waiting line.
constexpr struct {
    Waits wait;
    int id;
    const char* french;
} kRaisons[] = {
    {kQuarterFinals, 7732, "quarts de finale en attente"},
    {kSemiFinals, 7733, "demi-finales en attente"},
    {kSheetFinals, 7734, "finales des deux feuilles en attente"},
    {kRepechageNotOpened, 7735, "repêchage pas encore ouvert au tapis"},
    {kRepechageUnderWay, 7736, "repêchage en cours au tapis"},
};

// The file choices: text number (of the main window's form), design
// description and pattern.
constexpr int kTexteFiltreTirage = 953;
constexpr char kFiltreTirage[] = "Tirage (*.tiv)";
constexpr char kMotifTirage[] = "*.tiv";
constexpr int kTexteFiltreOrdre = 954;
constexpr char kFiltreOrdre[] = "Ordre cbt (*.txt)";
constexpr char kMotifOrdre[] = "*.txt";

// Paths shown to the operator use the platform's separators.
QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

}  // namespace

// Parented to the window, so it is deleted with it; the callbacks capture `this` and so last no
// longer than the window's ownership of this object.
FightOrders::FightOrders(MainWindow& window) : QObject(&window), window_(window)
{
    window_.setMatDispatch([this](int mat) { Frame2_DblClick(mat); });
    window_.setRepechageOrder([this] { J1_Click(); });
    window_.setRepechageFile([this] { rep_Click(); });
    window_.setFinalBlock([this] { Choix_Tirage(); });
    window_.setFightOrderSheet([this] { Imprime_Ordre_Combats(); });
}

void FightOrders::Frame2_DblClick(int mat)
{
    const MainWindowBoxes boxes = window_.boxes();
    // Only a phase that reads the first number checks it, and a refused number stops the run
    // before anything is written.
    if (readsFirstNumber(boxes.phase) && !FightOrderText::firstNumber(boxes.premierNumero[mat])) {
        refuseFirstNumber(boxes.premierNumero[mat]);
        return;
    }
    // Renumbering rewrites the draws, so the operator must answer Yes; any other answer writes
    // nothing.
    if (boxes.combatSurTableau) {
        const MessageAnswer answer =
            Dialogs::message(&window_, text(kRenumerotation, "Attention Vous allez Changer les Numéros d'ordre..."),
                             MessageButtons::YesNo, MessageIcon::Question);
        if (answer != MessageAnswer::Yes)
            return;
    }
    // state_ is shared with J1_Click, whose repechage order works from the last dispatch.
    tellReport(dispatchMat(boxes, window_.state().gPhase, mat, window_.workingFolder(),
                           window_.state().systemFolderPath(), state_, text(kVainqueurCombat, kWinnerOfDesign)));
}

void FightOrders::J1_Click()
{
    tellReport(repechagesOfLastDispatch(window_.boxes(), window_.workingFolder(), window_.state().systemFolderPath(),
                                        state_, text(kVainqueurCombat, kWinnerOfDesign)));
}

// Returns nullopt on a cancelled choice with no message, or after the message for each refusal.
std::optional<std::pair<QString, FightOrderDraw>> FightOrders::chooseDraw() const
{
    const std::optional<QString> chosen =
        window_.chooser().chooseFile(window_.fileFilter(kTexteFiltreTirage, kFiltreTirage, kMotifTirage));
    if (!chosen)
        return std::nullopt;
    auto draw = Verif_Tirage(*chosen);
    if (!draw) {
        tell(text(kPasDeFichierTirage, "Pas de fichier ...") + QLatin1Char('\n') + draw.error().message, true);
        return std::nullopt;
    }
    // Its fights past the cut would read blank: nothing is made of it.
    if (const std::optional<platform::Error> cut = draw.value().cutShort()) {
        Left left;
        left.damaged = {*cut};
        tellProblems(left);
        return std::nullopt;
    }
    // Beside a pool database, the draw file holds the pools' slots: no fight.
    const QString stem = QFileInfo(drawStem(*chosen)).fileName();
    // A pool category is recognised by a file with the draw's stem and the category database
    // extension in the same folder.
    if (platform::findInFolder(QFileInfo(*chosen).path(), stem + QLatin1String(common::Base_Categorie::kExtension))) {
        Left left;
        left.pools = {stem};
        tellProblems(left);
        return std::nullopt;
    }
    return std::pair{*chosen, std::move(draw).value()};
}

// Only problems are shown: a file written without trouble gives no message.
void FightOrders::rep_Click()
{
    const auto chosen = chooseDraw();
    if (!chosen)
        return;
    const RepechageFileReport report = Ordre_Repechage_Tirage(
        chosen->first, chosen->second, window_.boxes().couleur == CheckState::Checked, window_.state().systemFolderPath());
    Left left;
    left.problems = report.problems;
    tellProblems(left);
}

void FightOrders::Choix_Tirage()
{
    auto chosen = chooseDraw();
    if (!chosen)
        return;
    const MainWindowBoxes boxes = window_.boxes();
    FinalBlockRequest request;
    request.drawPath = chosen->first;
    request.gPhase = window_.state().gPhase;
    request.gJour = window_.state().gJour;
    request.textcbt = boxes.numeroCombatDepart;
    request.blue = boxes.couleur == CheckState::Checked;
    request.renumber = boxes.combatSurTableau;
    request.jours = boxes.jours;
    // The final block takes the first number, colour, renumbering and days from the window's
    // boxes, and the phase and day from its state.
    const FinalBlockReport report =
        Ordre_Bloc_Final(request, chosen->second, window_.workingFolder(), window_.state().systemFolderPath());
    // A refused first number gets its own message and nothing else.
    if (report.refusedFirstNumber) {
        refuseFirstNumber(*report.refusedFirstNumber);
        return;
    }
    // Positional: missing codes, pool codes, damaged files, unmarked fighters, problems.
    tellProblems({report.missingCodes, report.poolCodes, report.damagedFiles, report.unmarked, report.problems});
}

void FightOrders::Imprime_Ordre_Combats()
{
    const std::optional<QString> chosen =
        window_.chooser().chooseFile(window_.fileFilter(kTexteFiltreOrdre, kFiltreOrdre, kMotifOrdre));
    // A cancelled choice here is reported, unlike in chooseDraw.
    if (!chosen) {
        tell(text(kPasDeFichierOrdre, "Pas de Fichier ...."), true);
        return;
    }
    const QString notPrinted = text(kNonImprime, "L'ordre des combats n'a pas été imprimé :");
    auto file = readFightOrderSheetFile(*chosen);
    if (!file) {
        tell(notPrinted + QLatin1Char('\n') + file.error().message, true);
        return;
    }
    // A file with no whole fight is refused before any printer is opened.
    if (file.value().fights.isEmpty()) {
        tell(text(kAucunCombat, "Le fichier ne contient aucun combat entier :") + QLatin1Char('\n') + native(*chosen),
             true);
        return;
    }
    window_.state().gForme = QString::fromLatin1(kFormeFeuille);
    const MainWindowBoxes boxes = window_.boxes();
    FightOrderSheetRequest request{*chosen, boxes.titre, boxes.lieu, boxes.numeroTapis, boxes.dateImprimee};

    // The print job is named after the chosen file's base name.
    const QString document = QStringLiteral("Ordre %1").arg(QFileInfo(*chosen).completeBaseName());
    auto target = platform::PrintDestination::open(window_.printer(), window_.printersAvailable(),
                                                   window_.workingFolder().path(), document);
    if (!target) {
        tell(notPrinted + QLatin1Char('\n') + target.error().message, true);
        return;
    }
    ImprevoTexts texts = window_.texts();
    // The lambda scopes the canvas and the sheet so that both are destroyed before the back-end is
    // reset below.
    platform::Result<int> pages = [&] {
        platform::PageCanvas canvas(*target.value().backend);
        FightOrderSheet sheet(texts, request);
        return sheet.print(canvas, file.value());
    }();
    // The back-end goes first: a PDF writer finishes its file when destroyed.
    target.value().backend.reset();
    const QString& pdf = target.value().pdfPath;
    if (!pages) {
        tell(notPrinted + QLatin1Char('\n') + pages.error().message, true);
        return;
    }
    // A file ending mid-fight still prints its whole fights and then shows the lines left out.
    if (!file.value().partial.isEmpty())
        tell(text(kCombatIncomplet, "Le fichier se termine au milieu d'un combat, qui n'est pas imprimé :")
                 + QLatin1Char('\n') + native(*chosen) + QLatin1Char('\n') + file.value().partial.join(QLatin1Char('\n')),
             true);
    // A PDF path means no printer was used; the operator is told where the file is, as information
    // rather than a problem.
    if (!pdf.isEmpty())
        tell(text(kOrdreEnPdf, "Pas d'imprimante : l'ordre des combats est dans le fichier") + QLatin1Char('\n')
                 + native(pdf),
             false);
}

QString FightOrders::text(int id, const char* frenchDefault) const
{
    return window_.texts().text(kForme, id, QString::fromUtf8(frenchDefault));
}

void FightOrders::tell(const QString& message, bool problem) const
{
    // A problem shows with the exclamation icon, anything else with the information icon.
    Dialogs::message(&window_, message, MessageButtons::Ok, problem ? MessageIcon::Exclamation : MessageIcon::Information);
}

void FightOrders::tellReport(const FightOrderReport& report) const
{
    // A refused first number replaces every other message of the run.
    if (report.refusedFirstNumber) {
        refuseFirstNumber(*report.refusedFirstNumber);
        return;
    }
    // The dispatch has no unmarked list, so that section stays empty.
    Left left{report.missingCodes, report.poolCodes, report.damagedFiles, {}, report.problems};
    for (const FightOrderContext::WaitingBox& box : report.waiting) {
        QStringList reasons;
        for (const auto& reason : kRaisons) {
            if (box.waits & reason.wait)
                reasons << text(reason.id, reason.french);
        }
        // Example: a box waiting on kSemiFinals | kRepechageUnderWay gives "<box> : demi-finales
        // en attente, repêchage en cours au tapis", with the reasons in kRaisons order.
        left.waiting << text(kLigneEnAttente, "%1 : %2").arg(box.box, reasons.join(QStringLiteral(", ")));
    }
    tellProblems(left);
}

void FightOrders::refuseFirstNumber(const QString& box) const
{
    // The box's content is shown between quotes, so a blank or a stray space can be seen.
    tell(text(kPremierNumeroRefuse, "Le premier numéro de combat doit être un nombre entier à partir de 0 ; "
                                    "rien n'a été écrit. La case contient :")
             + QLatin1Char('\n') + QLatin1Char('"') + box + QLatin1Char('"'),
         true);
}

void FightOrders::tellProblems(const Left& left) const
{
    // Sections appear in a fixed order, empty ones are skipped, and they are separated by a blank
    // line in one message.
    QStringList parts;
    const auto part = [this, &parts](const QStringList& codes, int id, const char* french) {
        if (!codes.isEmpty())
            parts << text(id, french) + QLatin1Char('\n') + codes.join(QStringLiteral(", "));
    };
    part(left.missing, kTiragesIntrouvables, "Tirages introuvables, aucun combat écrit pour eux :");
    part(left.pools, kClassesEnPoules,
         "Catégories en poules : l'ordre de leurs combats est sur leur feuille de poules, aucun combat écrit "
         "pour elles :");
    if (!left.waiting.isEmpty())
        parts << text(kCombatsEnAttente, "Combats pas encore dans l'ordre (un combattant n'est pas encore "
                                         "connu) ; refaire l'ordre plus tard :")
                     + QLatin1Char('\n') + left.waiting.join(QLatin1Char('\n'));
    // Each error on its own line: it names its file.
    const auto errors = [this, &parts](const QList<platform::Error>& listed, int id, const char* french) {
        if (listed.isEmpty())
            return;
        QStringList messages;
        for (const platform::Error& e : listed)
            messages << e.message;
        parts << text(id, french) + QLatin1Char('\n') + messages.join(QLatin1Char('\n'));
    };
    errors(left.damaged, kTiragesAbimes, "Tirages abîmés (fichier tronqué), rien n'est écrit pour eux :");
    part(left.unmarked, kNonSelectionnes, "Combattants absents du fichier de catégorie, non sélectionnés :");
    errors(left.problems, kProblemes, "Tout n'a pas pu être écrit :");
    if (!parts.isEmpty())
        tell(parts.join(QStringLiteral("\n\n")), true);
}

}  // namespace imprevo
