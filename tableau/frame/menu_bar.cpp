/*
 * Holds the menu bar's state, built from a fixed design table that gives each named menu its
 * object name, design caption and text number. The constructor fills the captions from that table,
 * numbers the weight items, then hides, disables and checks the items the design wants. translate
 * later rewrites every table caption through TableauTexts. Init_Menus, Menus_Poule and
 * Menus_Tableau only switch enabled and visible flags.
 */
#include "tableau/frame/menu_bar.h"

#include "tableau/frame/tableau_texts.h"

namespace tableau {

namespace {

// One row for each named menu. The weight items have no row and take their captions and names from
// their index instead.
struct Design {
    Menu menu;
    const char* name;
    const char* caption;  // UTF-8
    int texte;            // its text number, form key "feuille"
};

const Design kDesign[] = {
    {Menu::sexe, "sexe", "&Sexe", 0},
    {Menu::fem, "fem", "Féminine", 1},
    {Menu::masc, "masc", "Masculin", 2},
    {Menu::xcorpo, "xcorpo", "Corpo", 23},
    {Menu::cind, "cind", "Individuel", 24},
    {Menu::Ckuy, "Ckuy", "Kyu", 25},
    {Menu::Cfem, "Cfem", "Féminine", 50},
    {Menu::ccn, "ccn", "CNoire", 26},
    {Menu::equi, "equi", "Equipe", 27},
    {Menu::equkyu, "equkyu", "Kyu", 51},
    {Menu::Eqvet, "Eqvet", "Vétéran", 28},
    {Menu::eqcn, "eqcn", "C Noire", 29},
    {Menu::age, "age", "&Age", 14},
    {Menu::sen, "sen", "Senior", 45},
    {Menu::jun, "jun", "Junior", 46},
    {Menu::cad, "cad", "Cadet(te)", 47},
    {Menu::min, "min", "Minime", 48},
    {Menu::ben, "ben", "Benjamin(e)", 49},
    {Menu::pds, "pds", "&Poids", 3},
    {Menu::sort, "sort", "&Imprimer", 5},
    {Menu::IMP_RENCONTRE, "IMP_RENCONTRE", "Rencontre", 15},
    {Menu::Tableau, "Tableau", "1er &Tour", 6},
    {Menu::finale, "finale", "&Der. Tour", 7},
    {Menu::rep, "rep", "&Rep.", 8},
    {Menu::xfinale, "xfinale", "Barrage", 16},
    {Menu::impconf, "impconf", "Imprimante", 9},
    {Menu::Corg, "Corg", "Pts", 17},
    {Menu::Judogi, "Judogi", "Judogi", 18},
    {Menu::JudogiBleu, "JudogiBleu", "Bleu", 11},
    {Menu::judogirge, "judogirge", "Rouge", 12},
    {Menu::clas, "clas", "Classement", 19},
    {Menu::param, "param", "Paramêtres", 13},
    {Menu::FORMULE, "FORMULE", "System", 20},
    {Menu::T_OK, "T_OK", "Table", 21},
    {Menu::P_OK, "P_OK", "Round R.", 22},
    {Menu::tablplus64, "tablplus64", "Tableau 2", 962},
    {Menu::fin, "fin", "Fin", 10},
};

// Linear search of the table. It returns nullptr only for the weight items, the one kind of menu
// without a row.
const Design* design(Menu m)
{
    for (const Design& d : kDesign) {
        if (d.menu == m)
            return &d;
    }
    return nullptr;
}

}  // namespace

MenuBar::MenuBar()
{
    for (int i = 0; i < kNombreMenus; ++i) {
        const Menu m = Menu(i);
        if (const Design* d = design(m))
            items_[i].caption = QString::fromUtf8(d->caption);
    }
    // Weight item 0 reads "$" and the others "$1" to "$14". translate skips them, so these
    // captions stay until a handler sets them.
    for (int i = 0; i < kNombrePoids; ++i)
        (*this)[poids(i)].caption = i == 0 ? QStringLiteral("$") : QStringLiteral("$%1").arg(i);
    show({Menu::xcorpo, Menu::IMP_RENCONTRE, Menu::clas, Menu::FORMULE}, false);
    enable({Menu::xfinale}, false);
    (*this)[Menu::T_OK].checked = true;
}

void MenuBar::enable(std::initializer_list<Menu> menus, bool enabled)
{
    for (Menu m : menus)
        (*this)[m].enabled = enabled;
}

void MenuBar::show(std::initializer_list<Menu> menus, bool visible)
{
    for (Menu m : menus)
        (*this)[m].visible = visible;
}

QString MenuBar::name(Menu m)
{
    // Weight items are found by their offset from CAT1_0: poids(3) gives i = 3 and the name
    // "CAT1(3)". Every other name comes from its table row.
    const int i = int(m) - int(Menu::CAT1_0);
    if (i >= 0 && i < kNombrePoids)
        return QStringLiteral("CAT1(%1)").arg(i);
    const Design* d = design(m);
    return d ? QString::fromLatin1(d->name) : QString();
}

void MenuBar::Init_Menus()
{
    enable({Menu::impconf, Menu::param});
    enable({Menu::age, Menu::pds, Menu::sort, Menu::Tableau, Menu::finale, Menu::rep, Menu::Corg, Menu::Judogi}, false);
    show({Menu::FORMULE}, false);
}

void MenuBar::Menus_Poule()
{
    show({Menu::Tableau, Menu::finale, Menu::rep, Menu::tablplus64, Menu::xfinale}, false);
}

void MenuBar::Menus_Tableau()
{
    // Tableau 2 is disabled before the five items are shown, so it comes back visible but greyed.
    enable({Menu::tablplus64}, false);
    show({Menu::Tableau, Menu::finale, Menu::rep, Menu::tablplus64, Menu::xfinale});
}

QString MenuBar::translate(TableauTexts& texts)
{
    // Every menu from its design caption, so that a change of language
    // leaves none in the language before.
    for (const Design& d : kDesign) {
        MenuState& item = (*this)[d.menu];
        // Each item is rebuilt from the design caption passed as the third argument, not from its
        // current caption.
        item.caption = texts.text(TableauTexts::kFormeFeuille, d.texte, QString::fromUtf8(d.caption));
    }
    // Only the translated caption of "Masculin" goes back to the caller, so it needs no separate
    // lookup in the bar.
    return (*this)[Menu::masc].caption;
}

}  // namespace tableau
