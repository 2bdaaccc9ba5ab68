/*
 * Puts the error text together from two translated captions of form kFormeFeuille around the
 * description and number, beeps, and waits for the operator's OK.
 */
#include "tableau/frame/windows/error_window.h"

#include "platform/ui/dialogs.h"
#include "tableau/frame/tableau_texts.h"

#include <QApplication>

namespace tableau {

namespace {

// Caption numbers; the English literals stand in when no translation exists.
constexpr int kTexteErreur = 952;
constexpr int kTexteNumero = 953;

}  // namespace

void Affiche_Erreur(const TableauState& state, QWidget* parent, const QString& description, int number)
{
    QApplication::beep();
    TableauTexts texts(state);
    const char* forme = TableauTexts::kFormeFeuille;
    // For example, description "Disk full" and number 61 give the first caption, a blank line,
    // "Disk full", then "Number: 61".
    const QString text = texts.text(forme, kTexteErreur, QStringLiteral("The following Error occurred:"))
                         + QStringLiteral("\n\n") + description + QLatin1Char('\n')
                         + texts.text(forme, kTexteNumero, QStringLiteral("Number: ")) + QString::number(number);
    platform::Dialogs::message(parent, text, platform::MessageButtons::Ok);
}

}  // namespace tableau
