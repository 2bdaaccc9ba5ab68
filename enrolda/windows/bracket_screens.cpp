/*
 * Shows a finished draw and gets its sheets out. Affiche_Tableau builds a DrawOutput from the draw
 * and checks the printer's page orientation. It saves and prints once, then shows Form4 modally;
 * from there the operator can save and print again, open a second screen (Form5) or leave, and is
 * warned when leaving unsaved. save retries as long as the operator asks. print goes through
 * PrintDestination, which falls back to a PDF file when there is no printer, and reports failures
 * and notices through platform::Dialogs. The default printer is made on first use and kept.
 */
#include "enrolda/windows/bracket_screens.h"

#include "enrolda/logic/bracket_screen_slots.h"
#include "enrolda/logic/draw_output.h"
#include "enrolda/logic/enrolda_state.h"
#include "enrolda/logic/enrolda_texts.h"
#include "enrolda/logic/tirnt1281.h"
#include "enrolda/windows/form4.h"
#include "enrolda/windows/form5.h"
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

// The class as the operator knows it, and the stem of its files.
QString classLabel(const DrawOutput& output)
{
    // With a weight label of "-73 kg" and a document name "M73" this gives "-73 kg (M73)". An
    // empty or blank label gives "M73" alone.
    const QString label = output.data().classe.weightLabel.trimmed();
    return label.isEmpty() ? output.documentName()
                           : QStringLiteral("%1 (%2)").arg(label, output.documentName());
}

}  // namespace

BracketScreens::BracketScreens(EnroldaState& state, platform::RandomSource& random, const platform::Clock& clock,
                               QWidget* parent)
    : state_(state), random_(random), clock_(clock), parent_(parent), workingFolder_(QDir::currentPath())
{
}

BracketScreens::~BracketScreens() = default;

DrawController::AfterDraw BracketScreens::Affiche_Tableau(TIRNT1281& tirage)
{
    EnroldaTexts texts(state_.settings);
    // workingFolder_ is the process's current folder when this object was built.
    DrawOutput output(DrawOutput::sheetData(tirage, state_, texts, workingFolder_));

    checkOrientation(output, parent_);

    Form4 form4(texts, random_, parent_);
    form4.setAnimation(animation_);
    form4.setSlots(BracketScreenSlots::forScreen(tirage, 1),
                   BracketScreenSlots::offersSecondScreen(tirage.gNbCombattants));
    std::unique_ptr<Form5> form5;
    const BracketScreenSlots secondScreen = BracketScreenSlots::forScreen(tirage, 2);
    // Pool sheets give Form5 no bracket lines; otherwise it gets one line per competitor.
    const int lines = output.printsPools() ? 0 : tirage.gNbCombattants;

    // The first save and print happen before the form opens. If the operator cancels the save,
    // nothing is printed, and "Imprime" tries both again.
    if (save(output, parent_))
        print(output, parent_);

    QObject::connect(&form4, &Form4::imprimeRequested, &form4, [&] {
        if (save(output, &form4))
            print(output, &form4);
    });
    // Form5 is made on the first request, as a child of form4, and the same one is shown again at
    // later requests.
    QObject::connect(&form4, &Form4::secondScreenRequested, &form4, [&] {
        if (!form5) {
            form5 = std::make_unique<Form5>(texts, random_, &form4);
            form5->setAnimation(animation_);
            form5->setSlots(secondScreen);
            form5->setBracketLines(lines);
        }
        Dialogs::exec(*form5);
    });
    // The check returns true to let form4 close. A saved draw closes without a question; an
    // unsaved one closes only on Yes.
    form4.setLeaveCheck([&] {
        if (output.isSaved())
            return true;
        const QString question =
            QStringLiteral("The draw of %1 is not saved: Tableau and Imprevo will not find it.\n"
                           "Leave it without saving?\n\n(No: stay here; \"Imprime\" saves it and prints it.)")
                .arg(classLabel(output));
        return Dialogs::message(&form4, question, MessageButtons::YesNo, MessageIcon::Exclamation) ==
               MessageAnswer::Yes;
    });

    const int closed = Dialogs::exec(form4);
    // kTirage asks for another draw whether or not this one was saved. Any other way of closing
    // gives Finished when saved and Failed otherwise.
    if (closed == Form4::kTirage)
        return DrawController::AfterDraw::DrawAnother;
    return output.isSaved() ? DrawController::AfterDraw::Finished : DrawController::AfterDraw::Failed;
}

bool BracketScreens::save(DrawOutput& output, QWidget* parent)
{
    // Once saved, the output is not written again, so a later "Imprime" only prints.
    if (output.isSaved())
        return true;
    // Loops until the save succeeds or the operator answers anything but Retry.
    for (;;) {
        const platform::Status saved = output.save(clock_);
        if (saved)
            return true;
        QString text = QStringLiteral("The draw of %1 could not be saved:\n%2")
                           .arg(classLabel(output), saved.error().message);
        // A file held open elsewhere gets a hint on how to free it before retrying.
        if (saved.error().kind == platform::ErrorKind::InUse)
            text += QStringLiteral("\n\nA mat (Tableau) or another program has this file open. Close it there, "
                                   "then choose Retry.");
        text += QStringLiteral("\n\nRetry: save again. Cancel: keep the draw on screen unsaved; "
                               "\"Imprime\" saves it later.");
        if (Dialogs::message(parent, text, MessageButtons::RetryCancel, MessageIcon::Critical) !=
            MessageAnswer::Retry)
            return false;
    }
}

void BracketScreens::print(const DrawOutput& output, QWidget* parent)
{
    const QString folder = output.data().classe.folder;
    // printer() is null when no printer is available; the folder and the document name are what
    // PrintDestination gets to place and name a PDF file.
    platform::Result<platform::PrintTarget> target =
        platform::PrintDestination::open(printer(), printersAvailable(), folder, output.documentName());
    if (!target) {
        tell(parent,
             QStringLiteral("The sheets of %1 were not printed (the draw is saved):\n%2")
                 .arg(classLabel(output), target.error().message),
             true);
        return;
    }
    DrawSheetContext context{random_, clock_, {}};
    // The print can add notices to context; they are shown only after a successful print.
    const platform::Status printed = output.print(*target.value().backend, context);
    // The back-end goes first: a PDF writer finishes its file when destroyed.
    target.value().backend.reset();
    const QString& pdf = target.value().pdfPath;
    if (!printed) {
        // A PDF cut short is no sheet; the path was a new one, so nothing
        // else is removed.
        if (!pdf.isEmpty())
            QFile::remove(pdf);
        tell(parent,
             QStringLiteral("The sheets of %1 were not printed (the draw is saved; \"Imprime\" tries again):\n%2")
                 .arg(classLabel(output), printed.error().message),
             true);
        return;
    }
    // The PDF's location comes first, then the notices, separated by blank lines.
    QStringList told = context.notices;
    if (!pdf.isEmpty())
        told.prepend(QStringLiteral("No printer is set up: the sheets of %1 are in\n%2")
                         .arg(classLabel(output), QDir::toNativeSeparators(pdf)));
    if (!told.isEmpty())
        tell(parent, told.join(QStringLiteral("\n\n")), false);
}

void BracketScreens::checkOrientation(const DrawOutput& output, QWidget* parent)
{
    // With no printer there is nothing to check, since the sheets will go to a PDF.
    if (!printersAvailable())
        return;
    QPrinter* device = printer();
    if (!device)
        return;
    const bool landscape = output.orientation() == platform::PageOrientation::Landscape;
    device->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The page is measured in points after the orientation is set. A 595×842 page while landscape
    // is wanted counts as wrong. A square page is never wrong.
    const QRectF page = device->pageRect(QPrinter::Point);
    const bool wrong = (page.height() > page.width() && landscape) || (page.height() < page.width() && !landscape);
    if (!wrong)
        return;
    // Cancel goes on with the draw as it is. OK asks the second question again until the operator
    // answers Yes.
    if (Dialogs::message(parent, QStringLiteral("Mauvaise orientation de l'imprimante"), MessageButtons::OkCancel,
                         MessageIcon::Exclamation, QStringLiteral("Rotation")) != MessageAnswer::Ok)
        return;
    while (Dialogs::message(parent, QStringLiteral("Revenir au Tirage au sort"), MessageButtons::YesNo,
                            MessageIcon::Exclamation) != MessageAnswer::Yes) {
    }
}

QPrinter* BracketScreens::printer()
{
    // A printer set in printer_ always comes first; the default one is made only when printers
    // exist.
    if (printer_)
        return printer_;
    if (!printersAvailable())
        return nullptr;
    if (!defaultPrinter_)
        defaultPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return defaultPrinter_.get();
}

bool BracketScreens::printersAvailable() const
{
    // A replaced check in printersAvailable_ is used when set, so the answer does not depend on
    // the printers installed.
    return printersAvailable_ ? printersAvailable_() : platform::PrintDestination::printerAvailable();
}

void BracketScreens::tell(QWidget* parent, const QString& text, bool problem)
{
    // Problems use the exclamation icon; notices use the information icon.
    Dialogs::message(parent, text, MessageButtons::Ok, problem ? MessageIcon::Exclamation : MessageIcon::Information);
}

}  // namespace enrolda
