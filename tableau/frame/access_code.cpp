/*
 * Turns an access code into the hash line stored for it, and checks an entry against such a line;
 * both sides are upper-cased before hashing, so letter case never matters. validate then applies
 * the answer to the run state and the menu bar.
 */
#include "tableau/frame/access_code.h"

#include "platform/password_hash.h"
#include "tableau/frame/menu_bar.h"
#include "tableau/frame/tableau_state.h"

namespace tableau {

// The hash of the original code, made by the access-code command.
const char AccessCode::kCodeParDefaut[] =
    "pbkdf2-sha256$120000$686ef16df3c76ebf8fa0cd3003ad0083$c03ce80f35c3ecc44c3e0adf596e213f0e7b17373b596c74fbf55d75be44be8d";

QString AccessCode::line(const QString& code)
{
    return platform::password_hash::make(code.toUpper());
}

AccessCode::Check AccessCode::check(const QString& entry, const QString& stored)
{
    switch (platform::password_hash::verify(entry.toUpper(), stored)) {
    case platform::password_hash::Check::Match:
        return Check::Right;
    case platform::password_hash::Check::NoMatch:
        return Check::Wrong;
    case platform::password_hash::Check::Malformed:
        // A malformed line leaves the switch and ends as Unreadable.
        break;
    }
    return Check::Unreadable;
}

void AccessCode::validate(bool right, By by, TableauState& state, MenuBar& menus)
{
    state.run.gModifAutorisee = right;
    // Paramêtres follows the answer both ways. Pts and Classement change only on a right code, or
    // on a wrong code given by the button.
    menus.show({Menu::param}, right);
    if (right) {
        // "Pts" in every language; "Classement", which leads nowhere, only in
        // French.
        menus.show({Menu::Corg});
        menus.show({Menu::clas}, state.settings.gLangue == 0);
    }
    else if (by == By::Button)
        menus.show({Menu::Corg, Menu::clas}, false);
}

}  // namespace tableau
