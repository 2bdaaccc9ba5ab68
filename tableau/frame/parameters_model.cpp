/*
 * Keeps the parameters window's boxes, language list, mat and computer names as plain state, with
 * the rules that tie boxes together. fill resets to the design state and copies the module
 * settings in a fixed order through setChecked, so each change fires its rule. It then runs
 * MISE_A_JOUR_CHECK to settle what that order left. setChecked and applyRule call each other, so
 * one click can ripple through several boxes; a chain ends because setChecked ignores a box
 * already in the wanted state. close writes every key in one call and clears the filled flag.
 */
#include "tableau/frame/parameters_model.h"

#include "platform/profile_file.h"
#include "tableau/frame/tableau_state.h"

namespace tableau {

namespace f = ini_format;

namespace {

// The order in which a filling sets the boxes from the module state.
constexpr int kOrdreRemplissage[] = {17, 16, 15, 14, 13, 12, 11, 10, 9, 3, 4, 7, 8, 1, 0, 5, 6};

// The design list. fill overwrites its entries by position from the module's list and appends any
// names beyond the second.
const QStringList kListeConception = {QStringLiteral("FR"), QStringLiteral("EN")};

// Maps each box to the setting that ticks it. Statistiques and EntreeTechniques also take a second
// ticked flag, and JudogiBleu is on for any background colour but red. MotDePasse is on for any
// setting that starts with Y in either case, so "yes" ticks it but "oui" does not.
bool boxValue(const TableauState& state, int index)
{
    const TableauSettings& s = state.settings;
    switch (index) {
    case ParametersModel::Chrono: return s.gChrono;
    case ParametersModel::Equipe: return s.gModeEquipe;
    case ParametersModel::MotDePasse: return s.gMotDePasse.toUpper().startsWith(QLatin1Char('Y'));
    case ParametersModel::Statistiques: return s.gStatistique || s.statisticsTicked;
    case ParametersModel::EquipeMasculine7: return s.gEqDivision7;
    case ParametersModel::EquipeFeminine7: return s.gEqDivisionF7;
    case ParametersModel::EntreeTechniques: return s.gStatTechnique || s.techniqueEntryTicked;
    case ParametersModel::Rafraichir: return s.gRafraichir;
    case ParametersModel::JudogiBleu: return s.gCouleurFond1 != f::kCouleurRouge;
    // Only the exact text "1" ticks the pool box.
    case ParametersModel::Poules: return s.gPoule == QLatin1String("1");
    case ParametersModel::AfficheRepechages: return s.gAfficheRepechage;
    case ParametersModel::Systematique: return s.gSystematique;
    case ParametersModel::DoubleRepechage: return s.gDoubleRep;
    case ParametersModel::SimpleRepechage: return s.gSimpleRep;
    case ParametersModel::GrandPrix: return s.gGrandPrix;
    case ParametersModel::Master: return s.gMaster;
    case ParametersModel::AffichePenalites: return s.gPenalite;
    default: return false;
    }
}

}  // namespace

ParametersModel::ParametersModel() : languages(kListeConception)
{
    cases_[DoubleRepechage].checked = true;
    cases_[AffichePenalites].checked = true;
    cases_[FrancaisAnglais].visible = false;
    cases_[Systematique].visible = false;
}

void ParametersModel::fill(const TableauState& state)
{
    *this = ParametersModel();

    // Copying stops at the first name that does not sort after a single blank, such as "" or " ".
    // {"FR", "DE", "", "IT"} leaves FR and DE.
    const QStringList& names = state.langue.gListeLangues;
    for (int i = 0; i < names.size() && QString::compare(names.at(i), QStringLiteral(" ")) > 0; ++i) {
        if (i < languages.size())
            languages[i] = names.at(i);
        else
            languages.append(names.at(i));
    }
    const int selected = state.settings.gLangueListe;
    // An index outside the filled list, such as 5 with three languages, selects nothing.
    languageIndex = selected >= 0 && selected < languages.size() ? selected : -1;

    mat = state.settings.gTapis;
    // A box set later can undo what an earlier rule did. With Statistiques on and gChrono off, box
    // 4 ticks Chrono, box 0 then unticks it, and MISE_A_JOUR_CHECK ticks it again.
    for (int index : kOrdreRemplissage)
        setChecked(index, boxValue(state, index));

    computerNames = {state.settings.gPosteChrono, state.settings.gPosteCombat, state.settings.gPosteAffichage};
    computerNamesEditable = state.run.gModeReseau;

    MISE_A_JOUR_CHECK();
    filled_ = true;
}

void ParametersModel::setEnabled(std::initializer_list<int> indexes, bool enabled)
{
    for (int index : indexes)
        cases_[std::size_t(index)].enabled = enabled;
}

void ParametersModel::setChecked(int index, bool checked)
{
    // Out-of-range indexes and settings that change nothing return at once. That test ends the
    // rule chains: Double unticks Simple, whose rule then finds Double already ticked.
    if (index < 0 || index >= kNombreCases || cases_[std::size_t(index)].checked == checked)
        return;
    cases_[std::size_t(index)].checked = checked;
    // Taking one competition system back while the other stays checked (a
    // file held both): the other's locks stand.
    const int other = index == GrandPrix ? Master : index == Master ? GrandPrix : -1;
    // Otherwise GrandPrix's rule with its box off would free the repechage boxes and tick Affiche
    // Repechages while Master still forbids them.
    if (other >= 0 && !checked && this->checked(other)) {
        applyRule(other);
        return;
    }
    applyRule(index);
}

void ParametersModel::applyRule(int index)
{
    // Runs one box's rule from its current state, whether or not the box just changed.
    // MISE_A_JOUR_CHECK relies on this to reapply the system rules.
    const bool on = checked(index);
    switch (index) {
    case Chrono:
        setEnabled({AffichePenalites}, on);
        break;
    case Equipe:
        // Equipe and Statistiques only ever tick Chrono; unticking them leaves Chrono as it is.
        if (on)
            setChecked(Chrono, true);
        setEnabled({EquipeMasculine7, EquipeFeminine7}, on);
        break;
    case Statistiques:
        if (on)
            setChecked(Chrono, true);
        break;
    case AfficheRepechages:
        setEnabled({Systematique, DoubleRepechage, SimpleRepechage}, on);
        break;
    case DoubleRepechage:
        // Double and Simple stay opposite: ticking one unticks the other, and unticking one ticks
        // the other.
        setChecked(SimpleRepechage, !on);
        break;
    case SimpleRepechage:
        setChecked(DoubleRepechage, !on);
        break;
    case GrandPrix:
    case Master: {
        // Either system has no repechage: both lock the repechage boxes and
        // the other system, unless the other is checked too (a file holding
        // both, as the keys' defaults do): a checked box stays free, so that
        // the operator can take it back.
        const int other = index == GrandPrix ? Master : GrandPrix;
        setEnabled({Systematique, DoubleRepechage, SimpleRepechage}, !on);
        // With Master ticked and GrandPrix not, GrandPrix is disabled; with both ticked, GrandPrix
        // stays enabled. Unticking the last ticked system re-enables the other and ticks Affiche
        // Repechages again.
        setEnabled({other}, !on || checked(other));
        setChecked(AfficheRepechages, !on);
        setEnabled({AfficheRepechages}, !on);
        break;
    }
    default:
        break;
    }
}

void ParametersModel::MISE_A_JOUR_CHECK()
{
    if (checked(Equipe)) {
        setChecked(Chrono, true);
        setEnabled({EquipeMasculine7, EquipeFeminine7}, true);
    } else {
        setEnabled({EquipeMasculine7, EquipeFeminine7}, false);
    }
    if (checked(Statistiques))
        setChecked(Chrono, true);
    // This pair of calls settles a clash. Both boxes unticked end with Simple alone; both ticked
    // end with Double alone.
    setChecked(SimpleRepechage, !checked(DoubleRepechage));
    setChecked(DoubleRepechage, !checked(SimpleRepechage));
    setEnabled({Systematique, DoubleRepechage, SimpleRepechage}, checked(AfficheRepechages));
    // Both system rules are applied whether or not their box changed, so a ticked system locks the
    // repechage boxes again after the line above enabled them.
    applyRule(GrandPrix);
    applyRule(Master);
}

ParametersModel::Closing ParametersModel::close(TableauState& state)
{
    Closing closing;
    // Every key goes into the file at once: one read and one save, not one
    // of each a key.
    QList<std::pair<QString, QString>> entries;
    auto write = [&entries](const char* key, const QString& value) { entries.append({QLatin1String(key), value}); };
    auto flag = [this](int index) { return QLatin1String(checked(index) ? f::kUn : f::kZero); };
    auto ouiNon = [this](int index) { return QLatin1String(checked(index) ? f::kEcritOui : f::kEcritNon); };

    write(f::kPenalite, flag(AffichePenalites));
    write(f::kMaster, flag(Master));
    write(f::kGrandPrix, flag(GrandPrix));
    write(f::kSimpleRep, flag(SimpleRepechage));
    write(f::kDoubleRep, flag(DoubleRepechage));
    write(f::kSystematique, QLatin1String(f::kZero));
    write(f::kRepechage, flag(AfficheRepechages));
    write(f::kPoule, flag(Poules));
    const QLatin1String couleur(checked(JudogiBleu) ? f::kEcritBleu : f::kEcritRouge);
    // Both background keys take the same colour from the one box.
    write(f::kCouleurFond, couleur);
    write(f::kCouleurFond1, couleur);
    write(f::kChrono, ouiNon(Chrono));
    // The fight clock and technique entry exclude each other: a click on a
    // fight opens either the board or the technique window.
    if (checked(Chrono) && checked(EntreeTechniques)) {
        setChecked(EntreeTechniques, false);
        closing.techniqueEntryUnticked = true;
    }
    write(f::kEquipe, ouiNon(Equipe));

    // Compared before gLangueListe is overwritten. A change also clears gLangueChargee.
    closing.languageChanged = languageIndex != state.settings.gLangueListe;
    state.settings.gLangueListe = languageIndex;
    if (closing.languageChanged)
        state.langue.gLangueChargee = false;
    // With nothing selected this writes "-1".
    write(f::kLangue, QString::number(languageIndex));

    write(f::kPassword, ouiNon(MotDePasse));
    write(f::kStatistique, ouiNon(Statistiques));
    write(f::kEqDivision, QLatin1String(checked(EquipeMasculine7) ? f::kEcritDivision7 : f::kEcritDivision5));
    write(f::kEqDivisionF, QLatin1String(checked(EquipeFeminine7) ? f::kEcritDivisionF7 : f::kEcritDivisionF5));
    write(f::kStatTechnique, ouiNon(EntreeTechniques));
    write(f::kRafraichir, ouiNon(Rafraichir));

    TableauSettings& s = state.settings;
    // Only the first character after trimming is kept: " B2 " gives "B", and a blank box gives an
    // empty string.
    s.gTapis = mat.trimmed().left(1);
    write(f::kTapis, s.gTapis);
    s.gPosteChrono = computerNames[0].trimmed();
    write(f::kRChrono, s.gPosteChrono);
    s.gPosteCombat = computerNames[1].trimmed();
    write(f::kRCombat, s.gPosteCombat);
    s.gPosteAffichage = computerNames[2].trimmed();
    write(f::kRaffiche, s.gPosteAffichage);

    // One writeStrings call carries all 23 pairs, and its status is returned as is. The model is
    // marked unfilled whether or not the write succeeded.
    closing.written = platform::ProfileFile::writeStrings(state.location.iniPath, QLatin1String(f::kParam), entries);
    filled_ = false;
    return closing;
}

}  // namespace tableau
