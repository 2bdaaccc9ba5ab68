/*
 * Runs the screens that follow a weight class's draw, and the saving and printing of its sheets.
 * Affiche_Tableau builds the sheet data, checks the printer's orientation, saves and prints once,
 * then shows the first screen modally; its buttons save and print again, or open a second screen
 * made on first use. save repeats on the operator's Retry until the output is saved, and print
 * sends the sheets to a printer or a PDF and reports what happened. The chosen or default QPrinter
 * is shared between the orientation check and printing, and the way the first screen closes
 * decides what the draw controller does next.
 */
#include "enrolda/draw/windows/bracket_screens.h"

#include "enrolda/draw/bracket_screen_slots.h"
#include "enrolda/draw/weight_class_draw.h"
#include "enrolda/draw/windows/first_bracket_screen.h"
#include "enrolda/draw/windows/second_bracket_screen.h"
#include "enrolda/draw_sheets/draw_output.h"
#include "enrolda/draw_sheets/pool_cut.h"
#include "enrolda/frame/enrolda_state.h"
#include "enrolda/frame/enrolda_texts.h"
#include "platform/print/print_destination.h"
#include "platform/ui/dialogs.h"

#include <QDir>
#include <QFile>
#include <QPrinter>

namespace enrolda {

namespace {

using platform::Dialogs;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

// Texts of the draw's messages, under the first screen's form key.
constexpr char kForme[] = "FORM4";
constexpr int kTexteImprime = 401;
constexpr int kTexteNonEnregistre = 410;
constexpr int kTexteQuitterSansEnregistrer = 411;
constexpr int kTexteRester = 412;
constexpr int kTexteEnregistrementRate = 413;
constexpr int kTexteFichierOuvert = 414;
constexpr int kTexteReessayer = 415;
constexpr int kTexteNonImprime = 416;
constexpr int kTexteImpressionInterrompue = 417;
constexpr int kTexteSansImprimante = 418;
constexpr int kTexteMauvaiseOrientation = 419;
constexpr int kTexteRotation = 420;
constexpr int kTexteRevenir = 421;
constexpr int kTexteTitreEcranTableau = 400;
constexpr int kTexteTitreEnTableau = 7100;
constexpr int kTexteTitreEnPoules = 7101;
constexpr int kTexteTitreFeuille1 = 7040;
constexpr int kTexteTitreFeuille1Equipes = 7041;
// A team class's titles, each this many numbers after the competitors'
// (the first sheet's excepted).
constexpr int kTextesEquipes = 10;
// The second screen's title, under its own form key.
constexpr char kFormeSecondEcran[] = "FORM5";
constexpr int kTexteTitreSecond = 500;
constexpr int kTexteTitreFeuille2 = 7100;

// All lookups through this helper use kForme; the second screen's title calls texts.text directly
// to use kFormeSecondEcran.
QString text(EnroldaTexts& texts, int number, const char* design)
{
    return texts.text(kForme, number, QString::fromUtf8(design));
}

// The caption of the button that saves and prints.
QString imprime(EnroldaTexts& texts)
{
    return text(texts, kTexteImprime, "Imprime");
}

// The class as the operator knows it, and the stem of its files.
QString classLabel(const DrawOutput& output)
{
    // With no shown weight the document name stands alone; otherwise it follows in brackets, so a
    // label "-60" and a name "X" give "-60 (X)".
    const QString label = output.data().shownWeight();
    return label.isEmpty() ? output.documentName()
                           : QStringLiteral("%1 (%2)").arg(label, output.documentName());
}

// What each screen shows: the bracket (and which sheet), or the draw cut
// into pools, for which class and how many competitors, or teams.
QString screenTitle(EnroldaTexts& texts, const DrawOutput& output, int screen)
{
    const DrawSheetData& data = output.data();
    const QString label = data.shownWeight();
    const QString count = QString::number(data.nbCombattants);
    // A team class's texts are numbered this many after the competitors'.
    const int teams = data.isTeamEvent() ? kTextesEquipes : 0;
    // A class printed as pools gets the pools title on either screen.
    if (output.printsPools()) {
        const platform::Result<PoolCut> cut = DrawOutput::cutPools(data);
        // The pools are counted by cutting the data again; a failed cut shows 0 pools instead of
        // stopping the screen.
        const QString pools = QString::number(cut ? cut.value().pools().size() : 0);
        return text(texts, kTexteTitreEnPoules + teams,
                    teams ? "Poules de %1, %2 équipe(s) : le tirage, coupé en %3 poule(s)"
                          : "Poules de %1, %2 judoka(s) : le tirage, coupé en %3 poule(s)")
            .arg(label, count, pools);
    }
    // The second screen's title takes its first argument from another looked-up text under the
    // same form key.
    if (screen == 2)
        return texts
            .text(kFormeSecondEcran, kTexteTitreFeuille2 + teams,
                  teams ? QStringLiteral("%1, feuille 2 : %2, %3 équipe(s)") : QStringLiteral("%1, feuille 2 : %2, %3 judoka(s)"))
            .arg(texts.text(kFormeSecondEcran, kTexteTitreSecond, QStringLiteral("Tableau de compétition")), label, count);
    // A class on two sheets: this screen shows the first one only.
    if (data.nbCombattants > WeightClassDraw::kPlacesParFeuille)
        return text(texts, teams ? kTexteTitreFeuille1Equipes : kTexteTitreFeuille1,
                    teams ? "%1, feuille 1 : %2, %3 équipe(s)" : "%1, feuille 1 : %2, %3 judoka(s)")
            .arg(text(texts, kTexteTitreEcranTableau, "Tableau de Compétition"), label, count);
    // One-sheet classes; for a team class the text number becomes 7100 + 10 = 7110.
    return text(texts, kTexteTitreEnTableau + teams, teams ? "%1 : %2, %3 équipe(s)" : "%1 : %2, %3 judoka(s)")
        .arg(text(texts, kTexteTitreEcranTableau, "Tableau de Compétition"), label, count);
}

}  // namespace

// workingFolder_ is read once here, so every later draw's sheet data uses the directory current at
// construction.
BracketScreens::BracketScreens(EnroldaState& state, platform::RandomSource& random, const platform::Clock& clock,
                               QWidget* parent)
    : state_(state), random_(random), clock_(clock), parent_(parent), workingFolder_(QDir::currentPath())
{
}

BracketScreens::~BracketScreens() = default;

DrawController::AfterDraw BracketScreens::Affiche_Tableau(WeightClassDraw& tirage)
{
    EnroldaTexts texts(state_.settings);
    // The sheet data is taken once from the draw and shared by the titles, saving, printing and
    // the leave check below.
    DrawOutput output(DrawOutput::sheetData(tirage, state_, texts, workingFolder_));

    // Done before the first print below, so that print goes to a printer already set to the
    // output's orientation.
    checkOrientation(output, parent_);

    FirstBracketScreen firstScreen(texts, random_, parent_);
    firstScreen.setWindowTitle(screenTitle(texts, output, 1));
    firstScreen.setAnimation(animation_);
    firstScreen.setSlots(BracketScreenSlots::forScreen(tirage, 1),
                   BracketScreenSlots::offersSecondScreen(tirage.gNbCombattants));
    // Made only when first asked for and kept, so later requests reopen the same window; its slots
    // are computed up front.
    std::unique_ptr<SecondBracketScreen> secondScreen;
    const BracketScreenSlots secondSlots = BracketScreenSlots::forScreen(tirage, 2);
    // A class printed as pools passes 0 lines; otherwise the count of competitors.
    const int lines = output.printsPools() ? 0 : tirage.gNbCombattants;

    // Saving and printing happen once before the screen shows; a cancelled save skips printing,
    // and the print button can try again.
    if (save(output, parent_))
        print(output, parent_);

    // These lambdas capture locals by reference; they run only during the modal exec below, and
    // with firstScreen as context their connections end when it is destroyed.
    QObject::connect(&firstScreen, &FirstBracketScreen::imprimeRequested, &firstScreen, [&] {
        if (save(output, &firstScreen))
            print(output, &firstScreen);
    });
    QObject::connect(&firstScreen, &FirstBracketScreen::secondScreenRequested, &firstScreen, [&] {
        if (!secondScreen) {
            secondScreen = std::make_unique<SecondBracketScreen>(texts, random_, &firstScreen);
            secondScreen->setWindowTitle(screenTitle(texts, output, 2));
            secondScreen->setAnimation(animation_);
            secondScreen->setSlots(secondSlots);
            secondScreen->setBracketLines(lines);
        }
        Dialogs::exec(*secondScreen);
    });
    // The screen may close at once when the output is saved; otherwise only a Yes to the question
    // lets it close unsaved.
    firstScreen.setLeaveCheck([&] {
        if (output.isSaved())
            return true;
        const QString question =
            text(texts, kTexteNonEnregistre, "Le tirage de %1 n'est pas enregistré : Tableau et Imprevo ne le "
                                             "trouveront pas.").arg(classLabel(output)) +
            QLatin1Char('\n') + text(texts, kTexteQuitterSansEnregistrer, "Le quitter sans l'enregistrer ?") +
            QStringLiteral("\n\n") +
            text(texts, kTexteRester, "(Non : rester ici ; « %1 » l'enregistre et l'imprime.)").arg(imprime(texts));
        return Dialogs::message(&firstScreen, question, MessageButtons::YesNo, MessageIcon::Exclamation) ==
               MessageAnswer::Yes;
    });

    const int closed = Dialogs::exec(firstScreen);
    // A close with kTirage asks for another draw even when nothing was saved.
    if (closed == FirstBracketScreen::kTirage)
        return DrawController::AfterDraw::DrawAnother;
    // Any other close counts as Finished only if the output was saved by then.
    return output.isSaved() ? DrawController::AfterDraw::Finished : DrawController::AfterDraw::Failed;
}

bool BracketScreens::save(DrawOutput& output, QWidget* parent)
{
    // Saved output is not written again, so the automatic save and the print button never save
    // twice.
    if (output.isSaved())
        return true;
    EnroldaTexts texts(state_.settings);
    // Loops until a save succeeds or the operator answers anything but Retry; each pass rebuilds
    // the message from the latest error.
    for (;;) {
        const platform::Status saved = output.save(clock_);
        if (saved)
            return true;
        QString told = text(texts, kTexteEnregistrementRate, "Le tirage de %1 n'a pas pu être enregistré :")
                           .arg(classLabel(output)) +
                       QLatin1Char('\n') + saved.error().message;
        // A file held open elsewhere adds advice to close it there before saving again.
        if (saved.error().kind == platform::ErrorKind::InUse)
            told += QStringLiteral("\n\n") +
                    text(texts, kTexteFichierOuvert, "Un tapis (Tableau) ou un autre programme a ce fichier ouvert. "
                                                     "Fermez-le là, puis enregistrez à nouveau.");
        told += QStringLiteral("\n\n") +
                text(texts, kTexteReessayer, "Réessayer : enregistrer à nouveau. Annuler : garder le tirage à "
                                             "l'écran sans l'enregistrer ; « %1 » l'enregistre plus tard.")
                    .arg(imprime(texts));
        if (Dialogs::message(parent, told, MessageButtons::RetryCancel, MessageIcon::Critical) !=
            MessageAnswer::Retry)
            return false;
    }
}

void BracketScreens::print(const DrawOutput& output, QWidget* parent)
{
    EnroldaTexts texts(state_.settings);
    const QString folder = output.data().classe.folder;
    // May give a PDF path in the class's folder named after the document; failing to open is
    // reported as not printed while the draw stays saved.
    platform::Result<platform::PrintTarget> target =
        platform::PrintDestination::open(printer(), printersAvailable(), folder, output.documentName());
    if (!target) {
        tell(parent,
             text(texts, kTexteNonImprime,
                  "Les feuilles de %1 n'ont pas été imprimées (le tirage est enregistré) :")
                     .arg(classLabel(output)) +
                 QLatin1Char('\n') + target.error().message,
             true);
        return;
    }
    // Notices gathered while printing are shown only after a successful print.
    DrawSheetContext context{random_, clock_, {}};
    const platform::Status printed = output.print(*target.value().backend, context);
    // The back-end goes first: a PDF writer finishes its file when destroyed.
    target.value().backend.reset();
    // Still valid after the back-end's reset, since only the back-end was released; empty when the
    // sheets went to a printer.
    const QString& pdf = target.value().pdfPath;
    if (!printed) {
        // A PDF cut short is no sheet; the path was a new one, so nothing
        // else is removed.
        if (!pdf.isEmpty())
            QFile::remove(pdf);
        tell(parent,
             text(texts, kTexteImpressionInterrompue,
                  "Les feuilles de %1 n'ont pas été imprimées (le tirage est enregistré ; « %2 » essaie à "
                  "nouveau) :")
                     .arg(classLabel(output), imprime(texts)) +
                 QLatin1Char('\n') + printed.error().message,
             true);
        return;
    }
    // The PDF's location, when there is one, leads the notices; nothing is shown when both are
    // empty.
    QStringList told = context.notices;
    if (!pdf.isEmpty())
        told.prepend(text(texts, kTexteSansImprimante, "Aucune imprimante : les feuilles de %1 sont dans")
                         .arg(classLabel(output)) +
                     QLatin1Char('\n') + QDir::toNativeSeparators(pdf));
    if (!told.isEmpty())
        tell(parent, told.join(QStringLiteral("\n\n")), false);
}

void BracketScreens::checkOrientation(const DrawOutput& output, QWidget* parent)
{
    // Without printers or a device there is nothing to check.
    if (!printersAvailable())
        return;
    QPrinter* device = printer();
    if (!device)
        return;
    const bool landscape = output.orientation() == platform::PageOrientation::Landscape;
    device->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    const QRectF page = device->pageRect(QPrinter::Point);
    // A square page counts as right for either orientation.
    const bool wrong = (page.height() > page.width() && landscape) || (page.height() < page.width() && !landscape);
    if (!wrong)
        return;
    EnroldaTexts texts(state_.settings);
    // Cancel ends the check; Ok leads to the next question.
    if (Dialogs::message(parent, text(texts, kTexteMauvaiseOrientation, "Mauvaise orientation de l'imprimante"),
                         MessageButtons::OkCancel, MessageIcon::Exclamation,
                         text(texts, kTexteRotation, "Rotation")) != MessageAnswer::Ok)
        return;
    // Repeats until the operator answers Yes; the printer is left as set above.
    while (Dialogs::message(parent, text(texts, kTexteRevenir, "Revenir au Tirage au sort"), MessageButtons::YesNo,
                            MessageIcon::Exclamation) != MessageAnswer::Yes) {
    }
}

QPrinter* BracketScreens::printer()
{
    // A printer supplied through printer_ takes precedence over the default one.
    if (QPrinter* chosen = printer_ ? printer_() : nullptr)
        return chosen;
    if (!printersAvailable())
        return nullptr;
    // One high-resolution QPrinter is made on first need and kept for every later check and print.
    if (!defaultPrinter_)
        defaultPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return defaultPrinter_.get();
}

bool BracketScreens::printersAvailable() const
{
    // printersAvailable_, when set, replaces the platform's test.
    return printersAvailable_ ? printersAvailable_() : platform::PrintDestination::printerAvailable();
}

void BracketScreens::tell(QWidget* parent, const QString& text, bool problem)
{
    // The icon marks a problem or plain information; the answer is ignored.
    Dialogs::message(parent, text, MessageButtons::Ok, problem ? MessageIcon::Exclamation : MessageIcon::Information);
}

}  // namespace enrolda
