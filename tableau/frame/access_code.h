#pragma once
// The access-code lock: whether an entry is the code, and what the dialog
// AccessCodeDialog does with the answer.
//
// The code is never stored: Tableau.ini's key CodeAcces ([FICHIER], never
// written by Tableau) holds a salted hash of it (platform::password_hash),
// and without the key the hash of the program's original code holds. The
// entry is upper-cased and hashed, so the code matches in any letter case;
// nothing is trimmed, so a trailing blank does not match.
//
// Stateless; one UI thread for validate().

#include <QString>

namespace tableau {

class MenuBar;
struct TableauState;

class AccessCode {
public:
    // The hash line of the code that holds when the settings name none.
    static const char kCodeParDefaut[];

    // The line CodeAcces holds for `code` (hashed upper-cased, fresh salt).
    static QString line(const QString& code);

    enum class Check { Right, Wrong, Unreadable };
    // Whether `entry` is the code whose hash line is `stored`. Unreadable:
    // the line is no hash line, and no entry can match it.
    static Check check(const QString& entry, const QString& stored);

    // How the operator validated: the button, or Enter in the entry or the dialog.
    enum class By { Button, Enter };

    // The dialog's validation. Right code: results may be written; Paramêtres
    // shown; Pts and Classement shown in French (gLangue 0), hidden
    // otherwise. Wrong code: results locked; Paramêtres hidden; by the button,
    // Pts and Classement hidden too; by Enter they keep their state.
    static void validate(bool right, By by, TableauState& state, MenuBar& menus);
};

}  // namespace tableau
