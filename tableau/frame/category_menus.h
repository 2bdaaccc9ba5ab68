#pragma once
// The category menus of the main window without the window: the Sexe, Age,
// Corpo and Poids menus that name a weight class, the System and Judogi
// menus, and the frames of MainWindow that these choices show and hide.
//
// Choosing a weight item builds gCodeCategorie (sex letter, age part, item
// number: MS3) and opens the class through the host: its draw file in the
// bracket system, its pool database in the pool system. The weight items
// are filled from catpoids.dbf of the system folder; each item keeps its
// row, so that the class chosen takes its own fight duration.
//
// Owns the form values CodeSexe, CodeAge and NumPoids and the rows of the
// weight items; works on the module state, the menu bar and the frames,
// which it does not own. One UI thread.

#include "common/catpoids.h"
#include "tableau/frame/menu_bar.h"
#include "tableau/frame/tableau_state.h"

#include <QList>
#include <QString>

#include <optional>

namespace tableau {

// Visibility of the frames and controls of MainWindow that the menus change.
struct MainWindowFrames {
    bool cadre1 = false;        // the bracket frame, hidden until a bracket is shown
    bool cadre2 = false;        // the pool sheet
    bool frame2 = false;        // the pool final block inside the pool sheet
    bool command11 = true;      // the pool sheet's "Finale" button
    bool vertical = true;       // the scroll bar that takes the bracket's keys
    bool defilementH1 = false;  // the horizontal scroll bar
    bool command1 = false;      // the two "Rep" buttons of the bracket frame
    bool command2 = false;
    QString etiquette2;         // hidden label holding the category code
};

class CategoryMenus {
public:
    // What the menus ask of the main window and of the parts that open a class.
    class Host {
    public:
        virtual ~Host() = default;
        // The main window's load routine (MainWindow.Form_Load).
        virtual void runLoadStep() = 0;
        // Closes the open draw file or pool database, if any.
        virtual void closeOpenFiles() = 0;
        // Opens gCodeCategorie in the bracket system (or, when it cannot, the
        // file the operator picks instead), shown on the view of its first
        // fights to be fought; whether a draw file is open then.
        virtual bool Ouvre_Tableau() = 0;
        // Opens gCodeCategorie in the pool system, as Ouvre_Tableau; whether
        // a pool database is open then.
        virtual bool Ouvre_Fichier_Poule() = 0;
        // Tells the operator why the weight menu offers no class.
        virtual void report(const QString& message) = 0;
    };

    // The age items and their codes (CodeAge).
    enum class Age { sen, jun, cad, min, ben };
    // The Corpo items.
    enum class Corpo { ccn, Cfem, Ckuy, eqcn, equkyu, Eqvet };

    CategoryMenus(TableauState& state, MenuBar& menus, MainWindowFrames& frames, Host& host);

    // Opening the Sexe menu, then choosing Féminine or Masculin.
    void sexe_Click();
    void fem_Click();
    void masc_Click();
    // Opening the Age menu, then choosing an age group.
    void age_Click();
    void ageChoisi(Age age);
    // A Corpo item.
    void corpoChoisi(Corpo corpo);
    // RemplirMenuPoids: the weight items of CodeSexe and CodeAge.
    void RemplirMenuPoids();
    // cat1_Click: weight item `index` (0 to 14).
    void cat1_Click(int index);
    // The System menu: bracket (T_OK) or pool (P_OK) system.
    void T_OK_Click();
    void P_OK_Click();
    // The Judogi menu: the first competitor's colour blue or red.
    void JudogiBleu_Click();
    void judogirge_Click();

    // The age items' captions for the sex chosen last, in the language now
    // loaded; nothing before a sex is chosen.
    void translateAgeItems();

    // The weight row of a class named by its code: the menus' code (MS3,
    // MNE2) or a draw's file name (sex, AGE letter and weight code: MS3,
    // MN2, FV3 of an age group the menus do not offer); none when the code
    // names no row (a file picked in the chooser under another name).
    static std::optional<common::Catpoids::WeightClass> weightRow(const QString& systemFolder,
                                                                  const QString& codeCategorie);
    // The fight time of that row.
    static std::optional<int> fightSeconds(const QString& systemFolder, const QString& codeCategorie);

    // A file picked in the directory chooser names its class: its weight
    // caption, fight time and team marker from its weight row, as if the
    // class had been chosen in the menus; no row leaves the class without
    // caption (an individual class).
    static void takePickedClass(OpenClass& classe, const QString& systemFolder);

    const QString& codeSexe() const { return codeSexe_; }
    const QString& codeAge() const { return codeAge_; }
    const QString& numPoids() const { return numPoids_; }

private:
    void choixSexe(const QString& sexe);

    TableauState& state_;
    MenuBar& menus_;
    MainWindowFrames& frames_;
    Host& host_;
    QString codeSexe_;
    QString codeAge_;
    QString numPoids_;
    QList<common::Catpoids::WeightClass> weights_;
};

}  // namespace tableau
