#pragma once
// The menu bar of the main window as plain state: every menu and
// item by its name, with its caption and whether it is enabled, visible and
// checked. The handlers of the start-up, the category menus, the parameters
// window and the access-code lock change this state; the window shows it.
//
// A plain value; one UI thread.

#include <QString>

#include <array>

namespace tableau {

class TableauTexts;

// Menus and items, in the order of the menu bar (items follow their menu).
enum class Menu : int {
    sexe,
    fem,
    masc,
    xcorpo,
    cind,
    Ckuy,
    Cfem,
    ccn,
    equi,
    equkyu,
    Eqvet,
    eqcn,
    age,
    sen,
    jun,
    cad,
    min,
    ben,
    pds,
    CAT1_0,  // the 15 weight items CAT1(0) to CAT1(14)
    CAT1_14 = CAT1_0 + 14,
    sort,
    IMP_RENCONTRE,
    Tableau,
    finale,
    rep,
    xfinale,
    impconf,
    Corg,
    Judogi,
    JudogiBleu,
    judogirge,
    clas,
    param,
    FORMULE,
    T_OK,
    P_OK,
    tablplus64,
    fin,
    Count
};

inline constexpr int kNombreMenus = int(Menu::Count);
inline constexpr int kNombrePoids = 15;

// Weight item i (0 to 14).
constexpr Menu poids(int i)
{
    return Menu(int(Menu::CAT1_0) + i);
}

struct MenuState {
    QString caption;
    bool enabled = true;
    bool visible = true;
    bool checked = false;
};

class MenuBar {
public:
    // The menus as designed: design captions (weight items "$", "$1" to
    // "$14"), "Corpo", "Rencontre", "Classement" and "System" hidden,
    // "Barrage" disabled, "Table" checked.
    MenuBar();

    MenuState& operator[](Menu m) { return items_[std::size_t(m)]; }
    const MenuState& operator[](Menu m) const { return items_[std::size_t(m)]; }

    void enable(std::initializer_list<Menu> menus, bool enabled = true);
    void show(std::initializer_list<Menu> menus, bool visible = true);

    // The menus' name as the window gives them (object names): "CAT1(3)" for
    // a weight item.
    static QString name(Menu m);

    // The waiting state: Age, Poids, Imprimer, 1er Tour, Der. Tour, Rep.,
    // Pts and Judogi disabled; Imprimante and Paramêtres enabled; System hidden.
    void Init_Menus();
    // The pool system's menus: 1er Tour, Der. Tour, Rep., Tableau 2 and
    // Barrage hidden.
    void Menus_Poule();
    // The bracket system's menus: the same five shown, Tableau 2 disabled.
    void Menus_Tableau();

    // Every caption but the weight items', translated from its design
    // caption (form key "feuille"), as the main window's first load and a
    // change of language do. Returns the translated caption of "Masculin".
    QString translate(TableauTexts& texts);

private:
    std::array<MenuState, kNombreMenus> items_;
};

}  // namespace tableau
