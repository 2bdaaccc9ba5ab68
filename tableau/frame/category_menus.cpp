#include "tableau/frame/category_menus.h"

#include "common/age_groups.h"
#include "tableau/frame/tableau_texts.h"

#include <algorithm>

namespace tableau {

namespace {

// The age items and their texts after each sex; letters and names are the
// suite's age groups.
struct AgeItem {
    CategoryMenus::Age age;
    Menu menu;
    const common::AgeGroup& group;
    int texteFeminin;
    int texteMasculin;
};

const AgeItem kAges[] = {
    {CategoryMenus::Age::sen, Menu::sen, common::kAgeGroups[common::kSeniors], 30, 40},
    {CategoryMenus::Age::jun, Menu::jun, common::kAgeGroups[common::kJuniors], 31, 41},
    {CategoryMenus::Age::cad, Menu::cad, common::kAgeGroups[common::kCadets], 32, 42},
    {CategoryMenus::Age::ben, Menu::ben, common::kAgeGroups[common::kBenjamins], 33, 43},
    {CategoryMenus::Age::min, Menu::min, common::kAgeGroups[common::kMinimes], 34, 44},
};

struct CorpoItem {
    CategoryMenus::Corpo corpo;
    const char* sexe;
    const char* codeAge;     // AGE of catpoids.dbf
    const char* partieCode;  // age part of gCodeCategorie
};

const CorpoItem kCorpo[] = {
    {CategoryMenus::Corpo::ccn, "M", "1", "NI"},    {CategoryMenus::Corpo::Cfem, "F", "2", "SI"},
    {CategoryMenus::Corpo::Ckuy, "M", "3", "KI"},   {CategoryMenus::Corpo::eqcn, "M", "N", "NE"},
    {CategoryMenus::Corpo::equkyu, "M", "K", "KE"}, {CategoryMenus::Corpo::Eqvet, "M", "V", "VE"},
};

// Weight items 7 and 8 take these texts after a sex is chosen.
constexpr int kTexteItem7 = 128;
constexpr int kTexteItem8 = 129;
// The labels that mark a team class.
const QString kTeam = QStringLiteral("TEAM");
const QString kEqu = QStringLiteral("EQU");

// The caption of the class chosen; a team label, in any letters and
// blanks aside, makes its caption the team marker, kept upper-cased.
void takeWeightCaption(OpenClass& classe, const QString& caption)
{
    const QString upper = caption.trimmed().toUpper();
    if (upper == kTeam)
        classe.gLibelleEquipe = kTeam;
    else if (upper == kEqu)
        classe.gLibelleEquipe = kEqu;
    classe.gPoidsCategorie = caption;
    classe.gPoidsAffiche.clear();
}

}  // namespace

CategoryMenus::CategoryMenus(TableauState& state, MenuBar& menus, MainWindowFrames& frames, Host& host)
    : state_(state), menus_(menus), frames_(frames), host_(host)
{
}

std::optional<common::Catpoids::WeightClass> CategoryMenus::weightRow(const QString& systemFolder,
                                                                      const QString& codeCategorie)
{
    const QString code = codeCategorie.trimmed().toUpper();
    if (code.size() < 3)
        return std::nullopt;
    const QString sexe = code.left(1);
    if (sexe != QLatin1String("M") && sexe != QLatin1String("F"))
        return std::nullopt;
    // A draw file is named by the sex, the AGE letter of the weight table
    // and the weight code, whatever group that letter stands for: the five
    // of the menus, the espoirs, or a group a competition added under a
    // letter of its own (its veterans, its poussins). Only the Corpo items
    // of the menus name their group otherwise, by two letters.
    QString codeAge = code.mid(1, 1);
    QString rest = code.mid(2);
    for (const CorpoItem& item : kCorpo) {
        if (sexe == QLatin1String(item.sexe) && code.mid(1, 2) == QLatin1String(item.partieCode)) {
            codeAge = QString::fromLatin1(item.codeAge);
            rest = code.mid(3);
        }
    }
    const auto isDigit = [](QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; };
    if (rest.isEmpty() || !std::all_of(rest.cbegin(), rest.cend(), isDigit))
        return std::nullopt;
    const int number = rest.toInt();
    const auto rows = common::Catpoids::weightClasses(systemFolder, sexe, codeAge);
    if (!rows)
        return std::nullopt;
    for (const common::Catpoids::WeightClass& row : rows.value()) {
        if (row.code == number)
            return row;
    }
    return std::nullopt;
}

std::optional<int> CategoryMenus::fightSeconds(const QString& systemFolder, const QString& codeCategorie)
{
    const auto row = weightRow(systemFolder, codeCategorie);
    if (!row)
        return std::nullopt;
    return row->minutes * 60 + row->seconds;
}

void CategoryMenus::takePickedClass(OpenClass& classe, const QString& systemFolder)
{
    const auto row = weightRow(systemFolder, classe.gCodeCategorie);
    takeWeightCaption(classe, row ? row->label : QString());
    if (row) {
        classe.gTempsMinutes = row->minutes;
        classe.gTempsSecondes = row->seconds;
    }
}

void CategoryMenus::sexe_Click()
{
    menus_.Init_Menus();
    frames_.cadre1 = false;
    frames_.cadre2 = false;
}

void CategoryMenus::fem_Click()
{
    choixSexe(QStringLiteral("F"));
}

void CategoryMenus::masc_Click()
{
    choixSexe(QStringLiteral("M"));
}

void CategoryMenus::choixSexe(const QString& sexe)
{
    const bool masculin = sexe == QLatin1String("M");
    state_.langue.gForme = QString::fromLatin1(TableauTexts::kFormeFeuille);
    menus_.show({Menu::IMP_RENCONTRE}, false);
    frames_.vertical = true;
    frames_.command1 = false;
    frames_.command2 = false;
    host_.runLoadStep();

    codeSexe_ = sexe;
    menus_.enable({Menu::age, Menu::jun, Menu::cad});
    if (masculin)
        menus_.enable({Menu::pds});

    translateAgeItems();
    TableauTexts texts(state_);
    const char* forme = TableauTexts::kFormeFeuille;

    for (int i = 0; i < 7; ++i)
        menus_[poids(i)].caption = QStringLiteral(" ");
    const QString blanc = QStringLiteral(" ");
    MenuState& item7 = menus_[poids(7)];
    item7.caption = texts.text(forme, kTexteItem7, masculin ? item7.caption : blanc);
    MenuState& item8 = menus_[poids(8)];
    item8.caption = texts.text(forme, kTexteItem8, masculin ? item8.caption : blanc);
    for (int i = masculin ? 0 : 1; i < kNombrePoids; ++i)
        menus_[poids(i)].visible = true;
    // The items shown no longer stand for rows of the table.
    weights_.clear();
}

void CategoryMenus::translateAgeItems()
{
    if (codeSexe_.isEmpty())
        return;
    const bool masculin = codeSexe_ == QLatin1String("M");
    TableauTexts texts(state_);
    const char* forme = TableauTexts::kFormeFeuille;
    for (const AgeItem& item : kAges) {
        menus_[item.menu].caption = masculin
                                        ? texts.text(forme, item.texteMasculin, QString::fromUtf8(item.group.men))
                                        : texts.text(forme, item.texteFeminin, QString::fromUtf8(item.group.women));
    }
}

void CategoryMenus::age_Click()
{
    menus_.Init_Menus();
    menus_.enable({Menu::age});
    frames_.cadre1 = false;
}

void CategoryMenus::ageChoisi(Age age)
{
    for (const AgeItem& item : kAges) {
        if (item.age == age)
            codeAge_ = QString::fromLatin1(item.group.letter);
    }
    RemplirMenuPoids();
}

void CategoryMenus::corpoChoisi(Corpo corpo)
{
    menus_.enable({Menu::age, Menu::jun, Menu::cad, Menu::ben, Menu::min}, false);
    menus_.enable({Menu::pds});
    for (const CorpoItem& item : kCorpo) {
        if (item.corpo == corpo) {
            codeSexe_ = QString::fromLatin1(item.sexe);
            codeAge_ = QString::fromLatin1(item.codeAge);
        }
    }
    RemplirMenuPoids();
}

void CategoryMenus::RemplirMenuPoids()
{
    for (int i = 0; i < kNombrePoids; ++i)
        menus_[poids(i)].visible = true;
    host_.closeOpenFiles();

    weights_.clear();
    auto rows = common::Catpoids::weightClasses(state_.settings.systemFolderPath(), codeSexe_, codeAge_);
    if (rows)
        weights_ = rows.value().mid(0, kNombrePoids);
    else
        host_.report(rows.error().message);

    // An age group's team classes share their label: their items show their codes.
    for (int j = 0; j < weights_.size(); ++j) {
        menus_[poids(j)].caption = common::Catpoids::shownLabel(weights_, weights_.at(j).code);
        state_.classe.gTempsMinutes = weights_.at(j).minutes;
        state_.classe.gTempsSecondes = weights_.at(j).seconds;
    }
    // A group without rows offers no class.
    for (int j = int(weights_.size()); j < kNombrePoids; ++j) {
        menus_[poids(j)].visible = false;
        menus_[poids(j)].caption.clear();
    }
    menus_.enable({Menu::pds});
}

void CategoryMenus::cat1_Click(int index)
{
    if (index < 0 || index >= kNombrePoids)
        return;
    frames_.frame2 = false;
    frames_.cadre2 = false;
    frames_.command11 = true;

    state_.bracket.gVueDerniersTours = 0;
    state_.bracket.gIndexEtiquette = 0;

    host_.runLoadStep();
    menus_.enable({Menu::age, Menu::pds});

    // The class's label, not the item's caption, which may carry its code:
    // the label goes into the results and the scoreboard.
    const QString caption = index < weights_.size() ? weights_.at(index).label : menus_[poids(index)].caption;
    OpenClass& classe = state_.classe;
    takeWeightCaption(classe, caption);
    if (menus_[poids(index)].caption != caption)
        classe.gPoidsAffiche = menus_[poids(index)].caption;
    menus_.show({Menu::IMP_RENCONTRE}, classe.isTeamClass());

    frames_.vertical = false;
    frames_.command1 = false;
    frames_.command2 = false;
    frames_.cadre1 = true;
    frames_.defilementH1 = false;

    numPoids_ = QString::number(index + 1);
    for (const CorpoItem& item : kCorpo) {
        if (codeAge_ == QLatin1String(item.codeAge))
            codeAge_ = QString::fromLatin1(item.partieCode);
    }
    classe.gCodeCategorie = codeSexe_ + codeAge_ + numPoids_;
    frames_.etiquette2 = classe.gCodeCategorie;
    if (index < weights_.size()) {
        classe.gTempsMinutes = weights_.at(index).minutes;
        classe.gTempsSecondes = weights_.at(index).seconds;
    }

    host_.closeOpenFiles();
    classe.gSystemeTableau = !state_.settings.poolSystem();
    // The menus of the system the class opens in: a system chosen in the
    // parameters while another class was shown takes effect here.
    if (classe.gSystemeTableau)
        menus_.Menus_Tableau();
    else
        menus_.Menus_Poule();
    const bool opened = classe.gSystemeTableau ? host_.Ouvre_Tableau() : host_.Ouvre_Fichier_Poule();
    if (!opened) {
        // Neither the class chosen nor another picked instead: nothing of the
        // class shown before stays on screen to be clicked or printed.
        frames_.cadre1 = false;
        frames_.cadre2 = false;
        menus_.enable({Menu::sort, Menu::Tableau, Menu::xfinale, Menu::Corg, Menu::rep, Menu::finale}, false);
        return;
    }
    if (classe.gSystemeTableau) {
        menus_.enable({Menu::sort, Menu::Tableau, Menu::xfinale, Menu::Corg, Menu::Judogi});
    } else {
        menus_.enable({Menu::sort});
        menus_.enable({Menu::Tableau, Menu::xfinale, Menu::Corg, Menu::Judogi, Menu::rep, Menu::finale}, false);
    }
}

void CategoryMenus::T_OK_Click()
{
    menus_[Menu::T_OK].checked = true;
    menus_[Menu::P_OK].checked = false;
    state_.settings.gPoule = QStringLiteral("0");
    menus_.Menus_Tableau();
}

void CategoryMenus::P_OK_Click()
{
    menus_[Menu::P_OK].checked = true;
    menus_[Menu::T_OK].checked = false;
    state_.settings.gPoule = QStringLiteral("1");
    menus_.Menus_Poule();
}

void CategoryMenus::JudogiBleu_Click()
{
    state_.settings.gCouleurFond = ini_format::kCouleurBleue;
    state_.settings.gCouleurFond1 = ini_format::kCouleurBleue;
}

void CategoryMenus::judogirge_Click()
{
    state_.settings.gCouleurFond = ini_format::kCouleurRouge;
    state_.settings.gCouleurFond1 = ini_format::kCouleurRouge;
}

}  // namespace tableau
