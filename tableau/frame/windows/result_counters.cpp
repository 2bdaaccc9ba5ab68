/*
 * Two helpers for the result dialogs' counters. One styles a letter so it looks like a button, the
 * other refuses a typed count. Texts come from form "tabl_result" (numbers 611 to 613), with the
 * French text as fallback.
 */
#include "tableau/frame/windows/result_counters.h"

#include "platform/ui/dialogs.h"
#include "tableau/frame/tableau_texts.h"

#include <QLabel>
#include <QLineEdit>

namespace tableau {

namespace {

constexpr char kFormeCompteurs[] = "tabl_result";
constexpr int kTexteCompteGagnant = 611;
constexpr int kTexteComptePerdant = 612;
constexpr int kTexteClicCompteur = 613;

}  // namespace

void showAsCounterButton(QLabel& letter, const TableauState& state)
{
    letter.setFrameStyle(QFrame::Panel | QFrame::Raised);
    letter.setLineWidth(2);
    // Needed so the label paints its Window colour, which below takes the palette's button colour,
    // giving the letter a button's face.
    letter.setAutoFillBackground(true);
    QPalette p = letter.palette();
    p.setColor(QPalette::Window, p.color(QPalette::Button));
    p.setColor(QPalette::WindowText, p.color(QPalette::ButtonText));
    letter.setPalette(p);
    letter.setCursor(Qt::PointingHandCursor);
    letter.setToolTip(TableauTexts(state).text(
        kFormeCompteurs, kTexteClicCompteur,
        QStringLiteral("Clic : un de plus (P : pénalité suivante) ; clic droit : un de moins")));
}

void refuseTypedCount(QWidget* dialog, const TableauState& state, bool winner, const QString& letter, QLineEdit& box)
{
    TableauTexts texts(state);
    const QString message =
        winner ? texts.text(kFormeCompteurs, kTexteCompteGagnant,
                            QStringLiteral("Le compte %1 du vainqueur est « %2 » : un compte est un chiffre de 0 à 9."))
               : texts.text(kFormeCompteurs, kTexteComptePerdant,
                            QStringLiteral("Le compte %1 du perdant est « %2 » : un compte est un chiffre de 0 à 9."));
    // %1 is the counter's letter and %2 the text the box holds.
    platform::Dialogs::message(dialog, message.arg(letter, box.text()), platform::MessageButtons::Ok,
                               platform::MessageIcon::Exclamation);
    // With the text selected, the next keystroke replaces the refused count.
    box.setFocus();
    box.selectAll();
}

}  // namespace tableau
