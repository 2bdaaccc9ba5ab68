// Tableau's weight classes as its menus and a picked draw file name them,
// from any catpoids.dbf: the row a class code names is the reference table's
// row of that sex, age letter (whatever group it stands for) and weight
// code, or none; its fight time is its
// minutes and seconds, at most 99:99, and a picked class takes them.
//
// The menus as the operator uses them read the same rows: after a sex and
// an age group (or a Corpo item) the weight items are the table's classes of
// that group in order, the others hidden, or a message naming the file; a
// weight item opens its class (MS3, MNE1) in the system chosen, with its
// caption and fight time, which are those of the class the code names.

#include "common/catpoids.h"
#include "fuzz/fuzz_support.h"
#include "tableau/frame/category_menus.h"
#include "tableau/frame/tableau_state.h"

#include <QDir>

#include <algorithm>

namespace {

using tableau::CategoryMenus;

class Host final : public CategoryMenus::Host {
public:
    void runLoadStep() override {}
    void closeOpenFiles() override { ++closes; }
    bool Ouvre_Tableau() override
    {
        ++bracketOpens;
        return true;
    }
    bool Ouvre_Fichier_Poule() override
    {
        ++poolOpens;
        return false;
    }
    void report(const QString& message) override { reports.append(message); }

    int closes = 0;
    int bracketOpens = 0;
    int poolOpens = 0;
    QStringList reports;
};

// The weight items after a group was chosen, and a click on item `index`.
void checkWeightItems(const QString& folder, tableau::TableauState& state, tableau::MenuBar& bar,
                      tableau::MainWindowFrames& frames, CategoryMenus& menus, Host& host, const QString& sexe,
                      const QString& ageCode, const QString& codePart, int index)
{
    using tableau::poids;
    const auto classes = common::Catpoids::weightClasses(folder, sexe, ageCode);
    if (!classes) {
        FUZZ_CHECK(!host.reports.isEmpty() && host.reports.last() == classes.error().message);
        FUZZ_CHECK_MSG(host.reports.last().contains(QLatin1String(common::Catpoids::kNomFichier)), host.reports.last());
    }
    const qsizetype shown = classes ? std::min<qsizetype>(classes.value().size(), tableau::kNombrePoids) : 0;
    // Team classes (EQU or TEAM, letter case and blanks aside) sharing the
    // items carry their codes after their labels.
    const auto isTeam = [](const QString& label) {
        const QString l = label.trimmed().toUpper();
        return l == QLatin1String("EQU") || l == QLatin1String("TEAM");
    };
    int teamItems = 0;
    for (int j = 0; j < shown; ++j)
        teamItems += isTeam(classes.value().at(j).label) ? 1 : 0;
    for (int j = 0; j < tableau::kNombrePoids; ++j) {
        FUZZ_CHECK(bar[poids(j)].visible == (j < shown));
        QString caption;
        if (j < shown) {
            const common::Catpoids::WeightClass& c = classes.value().at(j);
            caption = isTeam(c.label) && teamItems > 1 ? c.label + QLatin1Char(' ') + QString::number(c.code) : c.label;
        }
        FUZZ_CHECK_MSG(bar[poids(j)].caption == caption, bar[poids(j)].caption);
    }

    const int opensBefore = host.bracketOpens + host.poolOpens;
    menus.cat1_Click(index);
    FUZZ_CHECK(host.bracketOpens + host.poolOpens == opensBefore + 1);
    const QString code = sexe + codePart + QString::number(index + 1);
    FUZZ_CHECK_MSG(state.classe.gCodeCategorie == code && frames.etiquette2 == code, state.classe.gCodeCategorie);
    FUZZ_CHECK(state.classe.gSystemeTableau == !state.settings.poolSystem());
    // The pool system's host opens nothing here: nothing stays shown.
    FUZZ_CHECK(frames.cadre1 == state.classe.gSystemeTableau);
    if (index >= shown)
        return;
    const common::Catpoids::WeightClass& row = classes.value().at(index);
    FUZZ_CHECK(state.classe.gPoidsCategorie == row.label);
    FUZZ_CHECK(state.classe.gTempsMinutes == row.minutes && state.classe.gTempsSecondes == row.seconds);
    // The code the item gave names the same row.
    const auto named = CategoryMenus::weightRow(folder, code);
    FUZZ_CHECK(named.has_value() && named->minutes == row.minutes && named->seconds == row.seconds
               && named->label == row.label);
}

void useMenus(const QString& folder, const std::uint8_t* data, std::size_t size)
{
    tableau::TableauState state;
    state.settings.gDossierSysteme = QDir::toNativeSeparators(folder);
    tableau::MenuBar bar;
    tableau::MainWindowFrames frames;
    Host host;
    CategoryMenus menus(state, bar, frames, host);
    const std::uint8_t pick = size > 0 ? data[size - 1] : 0;
    const int index = pick % tableau::kNombrePoids;

    if (pick & 0x80)
        menus.P_OK_Click();
    else
        menus.T_OK_Click();
    menus.sexe_Click();
    if (pick & 0x40) {
        menus.fem_Click();
        FUZZ_CHECK(menus.codeSexe() == QStringLiteral("F"));
    } else {
        menus.masc_Click();
    }
    menus.age_Click();
    menus.ageChoisi(CategoryMenus::Age::sen);
    FUZZ_CHECK(menus.codeAge() == QStringLiteral("S"));
    checkWeightItems(folder, state, bar, frames, menus, host, menus.codeSexe(), QStringLiteral("S"),
                     QStringLiteral("S"), index);
    FUZZ_CHECK(menus.numPoids() == QString::number(index + 1));

    // A Corpo item: the team classes of the national championship.
    menus.corpoChoisi(CategoryMenus::Corpo::eqcn);
    checkWeightItems(folder, state, bar, frames, menus, host, QStringLiteral("M"), QStringLiteral("N"),
                     QStringLiteral("NE"), (index + 1) % tableau::kNombrePoids);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using common::Catpoids;
    const QString folder = fuzz_support::freshFolder();
    fuzz_support::writeInput(folder, QString::fromLatin1(Catpoids::kNomFichier), data, size);

    // The seniors of the menus, and groups a competition adds under letters
    // of its own (veterans, poussins), which only the chooser opens.
    for (const char* sexe : {"M", "F"}) {
        for (const char age : {'S', 'V', 'P'}) {
            const auto classes = Catpoids::weightClasses(folder, QLatin1String(sexe), QString(QLatin1Char(age)));
            const qsizetype known = classes ? classes.value().size() : 0;
            for (int code = 1; code <= std::min<qsizetype>(known + 1, 16); ++code) {
                const QString name = QLatin1String(sexe) + QLatin1Char(age) + QString::number(code);
                const auto row = tableau::CategoryMenus::weightRow(folder, name);
                const auto seconds = tableau::CategoryMenus::fightSeconds(folder, name);
                FUZZ_CHECK(row.has_value() == (code <= known));
                FUZZ_CHECK(seconds.has_value() == row.has_value());
                tableau::OpenClass picked;
                picked.gCodeCategorie = name;
                tableau::CategoryMenus::takePickedClass(picked, folder);
                if (!row)
                    continue;
                FUZZ_CHECK(*row == classes.value().at(code - 1));
                FUZZ_CHECK(row->minutes >= 0 && row->minutes <= 99 && row->seconds >= 0 && row->seconds <= 99);
                FUZZ_CHECK(*seconds == row->minutes * 60 + row->seconds);
                FUZZ_CHECK(picked.gTempsMinutes == row->minutes && picked.gTempsSecondes == row->seconds);
                FUZZ_CHECK(picked.gPoidsCategorie == row->label);
            }
        }
    }
    useMenus(folder, data, size);
    return 0;
}
