// The main window's menu bar: each menu's action, wired to the category
// menus, the other windows and the installed services, and shown from the
// plain MenuBar state.
#include "tableau/frame/windows/main_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace tableau {

// Builds the menu bar once and records each menu's QAction in actions_ at the index of its Menu
// value, so that showMenus can later copy the MenuBar state onto it. Captions come from menus_ at
// build time; later changes reach the actions only through showMenus. An action that changes the
// class (sexe, corpo, age, weight, formula) runs a CategoryMenus handler, and a service action
// calls the part installed in services_. Both are then followed by showMenus and showFrames, so
// the widgets match the plain state the handler changed. The Judogi items only apply the label
// colours again.
void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    // Adds an item to a submenu, names it after its Menu and stores it in actions_ so that
    // showMenus finds it.
    auto item = [this](QMenu* menu, Menu m) {
        QAction* a = menu->addAction(menus_[m].caption);
        a->setObjectName(MenuBar::name(m));
        actions_[std::size_t(m)] = a;
        return a;
    };
    // For a submenu the stored action is its menuAction, so showMenus renames, disables or hides
    // the whole submenu from one MenuState.
    auto submenu = [this](QWidget* owner, Menu m) {
        auto* menu = new QMenu(menus_[m].caption, owner);
        menu->setObjectName(MenuBar::name(m));
        menu->menuAction()->setObjectName(MenuBar::name(m));
        actions_[std::size_t(m)] = menu->menuAction();
        return menu;
    };
    // An action placed straight on the bar, with no menu under it: its triggered signal is the
    // click itself.
    auto top = [this, bar](Menu m) {
        QAction* a = bar->addAction(menus_[m].caption);
        a->setObjectName(MenuBar::name(m));
        actions_[std::size_t(m)] = a;
        return a;
    };

    QMenu* sexe = submenu(this, Menu::sexe);
    bar->addMenu(sexe);
    // sexe_Click runs as the menu opens, before its items are drawn, so the items show the enabled
    // and visible states it has just set.
    connect(sexe, &QMenu::aboutToShow, this, [this] {
        categoryMenus_.sexe_Click();
        showMenus();
        showFrames();
    });
    // The handler is captured by copy, so each connection keeps its own; after it runs, the menus
    // and frames are shown again from the changed state.
    auto choose = [this](QAction* a, auto handler) {
        connect(a, &QAction::triggered, this, [this, handler] {
            handler();
            showMenus();
            showFrames();
        });
    };
    choose(item(sexe, Menu::fem), [this] { categoryMenus_.fem_Click(); });
    choose(item(sexe, Menu::masc), [this] { categoryMenus_.masc_Click(); });
    // Three levels: xcorpo under sexe, and cind and equi under xcorpo.
    QMenu* xcorpo = submenu(sexe, Menu::xcorpo);
    sexe->addMenu(xcorpo);
    QMenu* cind = submenu(xcorpo, Menu::cind);
    xcorpo->addMenu(cind);
    QMenu* equi = submenu(xcorpo, Menu::equi);
    xcorpo->addMenu(equi);
    using Corpo = CategoryMenus::Corpo;
    // Each entry names the parent submenu, the item's Menu and the Corpo value given to
    // corpoChoisi: for example, Menu::eqcn goes into equi and calls corpoChoisi(Corpo::eqcn).
    const std::pair<QMenu*, std::pair<Menu, Corpo>> corpo[] = {
        {cind, {Menu::Ckuy, Corpo::Ckuy}},   {cind, {Menu::Cfem, Corpo::Cfem}},   {cind, {Menu::ccn, Corpo::ccn}},
        {equi, {Menu::equkyu, Corpo::equkyu}}, {equi, {Menu::Eqvet, Corpo::Eqvet}}, {equi, {Menu::eqcn, Corpo::eqcn}},
    };
    for (const auto& [menu, what] : corpo) {
        // Copied into a plain local, because C++17 does not let a lambda capture a structured
        // binding.
        const Corpo c = what.second;
        choose(item(menu, what.first), [this, c] { categoryMenus_.corpoChoisi(c); });
    }

    QMenu* age = submenu(this, Menu::age);
    bar->addMenu(age);
    connect(age, &QMenu::aboutToShow, this, [this] {
        categoryMenus_.age_Click();
        showMenus();
        showFrames();
    });
    using Age = CategoryMenus::Age;
    const std::pair<Menu, Age> ages[] = {
        {Menu::sen, Age::sen}, {Menu::jun, Age::jun}, {Menu::cad, Age::cad}, {Menu::min, Age::min}, {Menu::ben, Age::ben},
    };
    for (const auto& [m, a] : ages) {
        const Age chosen = a;
        choose(item(age, m), [this, chosen] { categoryMenus_.ageChoisi(chosen); });
    }

    QMenu* pds = submenu(this, Menu::pds);
    bar->addMenu(pds);
    // Item i is Menu poids(i) and calls cat1_Click with the same index: i = 0 gives poids(0) and
    // cat1_Click(0).
    for (int i = 0; i < kNombrePoids; ++i)
        choose(item(pds, poids(i)), [this, i] { categoryMenus_.cat1_Click(i); });

    auto service = [this](QAction* a, auto call) {
        connect(a, &QAction::triggered, this, [this, call] {
            call();
            showMenus();
            showFrames();
        });
    };
    service(top(Menu::sort), [this] { requiredPart(services_.print, "print menu").sort_Click(); });
    // The window's own method, because the team class's print menu uses it too.
    connect(top(Menu::IMP_RENCONTRE), &QAction::triggered, this, [this] {
        IMP_RENCONTRE_Click();
        showMenus();
        showFrames();
    });
    service(top(Menu::Tableau), [this] { requiredPart(services_.bracket, "bracket").Tableau_Click(); });
    service(top(Menu::finale), [this] { requiredPart(services_.bracket, "bracket").finale_Click(); });
    service(top(Menu::rep), [this] { requiredPart(services_.repechage, "repechage windows").rep_Click(); });
    service(top(Menu::xfinale), [this] { requiredPart(services_.bracket, "bracket").xfinale_Click(); });
    service(top(Menu::impconf), [this] { requiredPart(services_.print, "print menu").impconf_Click(); });
    service(top(Menu::Corg), [this] { requiredPart(services_.points, "grade points").Corg_Click(); });

    QMenu* judogi = submenu(this, Menu::Judogi);
    bar->addMenu(judogi);
    // Only the label colours follow; menus and frames are not shown again here.
    auto colour = [this](QAction* a, auto handler) {
        connect(a, &QAction::triggered, this, [this, handler] {
            handler();
            applyLabelColours();
        });
    };
    colour(item(judogi, Menu::JudogiBleu), [this] { categoryMenus_.JudogiBleu_Click(); });
    colour(item(judogi, Menu::judogirge), [this] { categoryMenus_.judogirge_Click(); });

    // Registered in actions_ so that showMenus governs its state, with no click handler.
    top(Menu::clas);
    connect(top(Menu::param), &QAction::triggered, this, &MainWindow::param_Click);

    QMenu* formule = submenu(this, Menu::FORMULE);
    bar->addMenu(formule);
    QAction* tOk = item(formule, Menu::T_OK);
    QAction* pOk = item(formule, Menu::P_OK);
    // Only checkable actions take MenuState::checked in showMenus.
    tOk->setCheckable(true);
    pOk->setCheckable(true);
    choose(tOk, [this] { categoryMenus_.T_OK_Click(); });
    choose(pOk, [this] { categoryMenus_.P_OK_Click(); });

    service(top(Menu::tablplus64), [this] { requiredPart(services_.bracket, "bracket").tablplus64_Click(); });
    // Closing the window ends the program.
    connect(top(Menu::fin), &QAction::triggered, this, &QWidget::close);
}

void MainWindow::showMenus()
{
    for (int i = 0; i < kNombreMenus; ++i) {
        QAction* a = actions_[std::size_t(i)];
        // Slots that buildMenus never filled stay null from the value-initialised array and are
        // skipped.
        if (!a)
            continue;
        const MenuState& m = menus_[Menu(i)];
        a->setText(m.caption);
        a->setEnabled(m.enabled);
        a->setVisible(m.visible);
        if (a->isCheckable())
            a->setChecked(m.checked);
    }
}

}  // namespace tableau
