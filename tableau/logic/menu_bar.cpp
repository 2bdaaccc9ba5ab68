/*
 * Builds and updates the state of a fixed set of menu items. Each item's caption comes from a
 * static design table, the weight items get generated "$n" captions, and a few items start hidden,
 * disabled or checked. enable and show set one flag on a list of items, and Init_Menus,
 * Menus_Poule and Menus_Tableau apply fixed combinations of them. translate replaces a subset of
 * captions with looked-up texts and returns one of them, while name gives each item a text key.
 */
#include "tableau/logic/menu_bar.h"

#include "tableau/logic/tableau_texts.h"

namespace tableau {

namespace {

// One row per designed item: the item, the key that name() returns for it, and its caption before
// any translation.
struct Design {
    Menu menu;
    const char* name;
    const char* caption;  // UTF-8
};

// Searched linearly by design(). An item missing here keeps an empty caption and an empty name,
// and if an item were listed twice its first row would win.
const Design kDesign[] = {
    {Menu::sexe, "sexe", "&Sexe"},
    {Menu::fem, "fem", "Féminine"},
    {Menu::masc, "masc", "Masculin"},
    {Menu::xcorpo, "xcorpo", "Corpo"},
    {Menu::cind, "cind", "Individuel"},
    {Menu::Ckuy, "Ckuy", "Kyu"},
    {Menu::Cfem, "Cfem", "Féminine"},
    {Menu::ccn, "ccn", "CNoire"},
    {Menu::equi, "equi", "Equipe"},
    {Menu::equkyu, "equkyu", "Kyu"},
    {Menu::Eqvet, "Eqvet", "Vétéran"},
    {Menu::eqcn, "eqcn", "C Noire"},
    {Menu::age, "age", "&Age"},
    {Menu::sen, "sen", "Senior"},
    {Menu::jun, "jun", "Junior"},
    {Menu::cad, "cad", "Cadet(te)"},
    {Menu::min, "min", "Minime"},
    {Menu::ben, "ben", "Benjamin(e)"},
    {Menu::pds, "pds", "&Poids"},
    {Menu::sort, "sort", "&Imprimer"},
    {Menu::IMP_RENCONTRE, "IMP_RENCONTRE", "Rencontre"},
    {Menu::Tableau, "Tableau", "1er &Tour"},
    {Menu::finale, "finale", "&Der. Tour"},
    {Menu::rep, "rep", "&Rep."},
    {Menu::xfinale, "xfinale", "Barrage"},
    {Menu::impconf, "impconf", "Imprimante"},
    {Menu::Corg, "Corg", "Pts"},
    {Menu::Judogi, "Judogi", "Judogi"},
    {Menu::JudogiBleu, "JudogiBleu", "Bleu"},
    {Menu::judogirge, "judogirge", "Rouge"},
    {Menu::clas, "clas", "Classement"},
    {Menu::param, "param", "Paramêtres"},
    {Menu::FORMULE, "FORMULE", "System"},
    {Menu::T_OK, "T_OK", "Table"},
    {Menu::P_OK, "P_OK", "Round R."},
    {Menu::tablplus64, "tablplus64", "Tableau 2"},
    {Menu::fin, "fin", "Fin"},
};

// Returns nullptr for items not in the table, such as the weight items.
const Design* design(Menu m)
{
    for (const Design& d : kDesign) {
        if (d.menu == m)
            return &d;
    }
    return nullptr;
}

// The captions the first load translates, with their text numbers.
const std::pair<Menu, int> kTraduits[] = {
    {Menu::sexe, 0},    {Menu::fem, 1},      {Menu::masc, 2},        {Menu::pds, 3},        {Menu::sort, 5},
    {Menu::Tableau, 6}, {Menu::finale, 7},   {Menu::rep, 8},         {Menu::impconf, 9},    {Menu::fin, 10},
    {Menu::JudogiBleu, 11}, {Menu::judogirge, 12}, {Menu::param, 13},
};

}  // namespace

MenuBar::MenuBar()
{
    // Treats each index below kNombreMenus as a Menu value, so items_[i] and the design row of
    // Menu(i) match only while the enum runs from 0 without gaps.
    for (int i = 0; i < kNombreMenus; ++i) {
        const Menu m = Menu(i);
        if (const Design* d = design(m))
            items_[i].caption = QString::fromUtf8(d->caption);
    }
    // Weight position 0 gets "$", the others "$" followed by their number, e.g. position 3 gets
    // "$3".
    for (int i = 0; i < kNombrePoids; ++i)
        (*this)[poids(i)].caption = i == 0 ? QStringLiteral("$") : QStringLiteral("$%1").arg(i);
    show({Menu::xcorpo, Menu::IMP_RENCONTRE, Menu::clas, Menu::FORMULE}, false);
    enable({Menu::xfinale}, false);
    (*this)[Menu::T_OK].checked = true;
}

// Duplicates in the list just set the same flag again; the order of the list does not matter.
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

// Weight items are recognised first by their offset from CAT1_0, e.g. CAT1_0 + 2 gives "CAT1(2)".
// Other items take their table key, and an item with no row gives an empty string.
QString MenuBar::name(Menu m)
{
    const int i = int(m) - int(Menu::CAT1_0);
    if (i >= 0 && i < kNombrePoids)
        return QStringLiteral("CAT1(%1)").arg(i);
    const Design* d = design(m);
    return d ? QString::fromLatin1(d->name) : QString();
}

void MenuBar::Init_Menus()
{
    // Repeats the start state where it overlaps: FORMULE was already hidden by the constructor.
    enable({Menu::impconf, Menu::param});
    enable({Menu::age, Menu::pds, Menu::sort, Menu::Tableau, Menu::finale, Menu::rep, Menu::Corg, Menu::Judogi}, false);
    show({Menu::FORMULE}, false);
}

void MenuBar::Menus_Poule()
{
    // Hides the bracket items that Menus_Tableau shows again.
    show({Menu::Tableau, Menu::finale, Menu::rep, Menu::tablplus64, Menu::xfinale}, false);
}

void MenuBar::Menus_Tableau()
{
    // tablplus64 becomes visible but disabled. xfinale's enabled flag is left as it was, so after
    // construction it shows disabled.
    enable({Menu::tablplus64}, false);
    show({Menu::Tableau, Menu::finale, Menu::rep, Menu::tablplus64, Menu::xfinale});
}

// Only the items in kTraduits are looked up, each under form kFormeFeuille by its number. The
// current caption is passed as the fallback, so a failed lookup leaves the caption unchanged. The
// returned value is the masc caption after this pass.
QString MenuBar::translate(TableauTexts& texts)
{
    for (const auto& [menu, number] : kTraduits) {
        MenuState& item = (*this)[menu];
        item.caption = texts.text(TableauTexts::kFormeFeuille, number, item.caption);
    }
    return (*this)[Menu::masc].caption;
}

}  // namespace tableau
