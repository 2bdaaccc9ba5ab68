#pragma once
// What the parameters window shows and does, without the
// window: its 18 boxes with their coupling rules, the language list, the mat
// box and the three computer names; filled from the module state, changed
// box by box as the operator clicks, and written back to Tableau.ini when
// the window closes.
//
// The model outlives the window (TableauState holds it): while the window is
// closed, the pool sheet reads box 1 in the state of the last filling.
//
// A plain value; one UI thread.

#include "platform/result.h"

#include <QString>
#include <QStringList>

#include <array>

namespace tableau {

struct TableauState;

class ParametersModel {
public:
    // The boxes Check1(0) to Check1(17), by the key they stand for.
    enum Box : int {
        Chrono = 0,
        Equipe = 1,
        FrancaisAnglais = 2,  // stands for nothing; always hidden
        MotDePasse = 3,
        Statistiques = 4,
        EquipeMasculine7 = 5,
        EquipeFeminine7 = 6,
        EntreeTechniques = 7,
        Rafraichir = 8,
        JudogiBleu = 9,
        Poules = 10,
        AfficheRepechages = 11,
        Systematique = 12,  // always written "0"; always hidden
        DoubleRepechage = 13,
        SimpleRepechage = 14,
        GrandPrix = 15,
        Master = 16,
        AffichePenalites = 17,
    };
    static constexpr int kNombreCases = 18;
    static constexpr int kNombreNomsOrdinateur = 3;  // chrono, combat, TV display

    struct Case {
        bool checked = false;
        bool enabled = true;
        bool visible = true;
    };

    // The design state: boxes 13 and 17 checked, every box enabled, boxes 2
    // and 12 hidden, the language list holding "FR" and "EN".
    ParametersModel();

    // Form_Load: from the design state, fills the list, the mat box, the
    // boxes (each change applying its rule, in the window's order) and the
    // computer names, hidden unless in network mode; then the consistency
    // pass.
    void fill(const TableauState& state);
    bool isFilled() const { return filled_; }

    // Check1_Click: sets box `index`; a change applies the box's coupling
    // rule, which may change other boxes and apply theirs in turn.
    void setChecked(int index, bool checked);

    // MISE_A_JOUR_CHECK: the consistency pass.
    void MISE_A_JOUR_CHECK();

    // Form_Unload: writes the 23 keys of section PARAM in their order into
    // state.location.iniPath, taking the mat and computer names into the
    // state as it goes and noting a change of language (gLangueListe;
    // gLangueChargee cleared). Every key is tried even after a failure.
    // Returns whether the language changed, or the first failed write (its
    // message names the file and the key). The model is empty afterwards
    // (isFilled() false). The caller reads the settings back.
    struct Closing {
        bool languageChanged = false;
        // "Entrée des Techniques" was ticked and the fight clock unticked it:
        // the window that closed says so.
        bool techniqueEntryUnticked = false;
        platform::Status written;
    };
    Closing close(TableauState& state);

    const Case& box(int index) const { return cases_[std::size_t(index)]; }
    bool checked(int index) const { return box(index).checked; }

    QStringList languages;   // List1's entries
    int languageIndex = -1;  // the selected entry, -1 for none
    QString mat;             // Text1
    std::array<QString, kNombreNomsOrdinateur> computerNames;  // Text2(0..2)
    // In network mode only: the names serve nothing else. Shown either way.
    bool computerNamesEditable = true;

private:
    void setEnabled(std::initializer_list<int> indexes, bool enabled);
    void applyRule(int index);

    std::array<Case, kNombreCases> cases_{};
    bool filled_ = false;
};

}  // namespace tableau
