/*
 * Fills an empty competition folder with a demo tournament by driving Enrolda's own writers.
 * generate walks kClasses in runs of neighbouring entries that share sex and age option. For each
 * run it opens a category dBASE file and its title file, appends one row per competitor built by
 * categoryRow, then hands the classes marked for drawing to drawClass, which loads the category
 * back, draws it with the seeded random source and saves its output. One competitor number,
 * counted across every class, picks names, clubs, grades and dates. STAT.mdb comes last, from an
 * embedded SQL script, and every file name written goes into the returned list.
 */
#include "demo/demo_competition.h"

#include "common/catpoids.h"
#include "common/fichier_categorie.h"
#include "enrolda/draw_sheets/draw_output.h"
#include "enrolda/frame/enrolda_state.h"
#include "enrolda/frame/enrolda_texts.h"
#include "enrolda/draw/weight_class_draw.h"
#include "enrolda/draw/weight_list.h"
#include "demo/stat_demo_sql.h"
#include "platform/database.h"
#include "platform/dbf_table.h"
#include "platform/seeded_random_source.h"

#include <QDir>
#include <QFileInfo>

namespace demo {

using DrawKind = DemoClass::Draw;

// Each entry holds sex, age option, PDS code, competitor count, draw kind and seeds. generate
// opens one category file per run of neighbouring entries with the same sex and age option, so the
// entries of a category must stay next to each other.
const QList<DemoClass> kClasses = {
    {"M", 0, 1, 12, DrawKind::Bracket, 2},
    {"M", 0, 2, 10, DrawKind::Pools, 0},
    {"M", 0, 3, 70, DrawKind::Bracket, 0},
    {"M", 0, 4, 5, DrawKind::None, 0},
    {"M", 0, 8, 8, DrawKind::Bracket, 0},
    {"F", 1, 2, 9, DrawKind::Bracket, 0},
    {"F", 1, 3, 4, DrawKind::None, 0},
};

const char kTitre1[] = "TOURNOI DE DEMONSTRATION";
const char kTitre2[] = "16 MARS 2024 - DOJO DEPARTEMENTAL";

namespace {

namespace Fc = common::Fichier_Categorie;
using platform::ErrorKind;
using platform::makeError;

// The competition date passed to every category file when it is opened.
const QDate kDateCompetition(2024, 3, 16);
// Separation by club, the usual level of a departmental event.
const QString kSeparationClub = QStringLiteral("4");
// The shipped table names the team class of a group this way.
const QString kTeamLabel = QStringLiteral("EQU");

struct Club {
    const char* name;  // at most 15 characters
    const char* ligue;
    const char* ir;
    const char* dep;
};

// Individuals take the club at their competitor number modulo 12, so competitor 13 lands in DOJO
// LILLOIS, the club at index 1.
const Club kClubs[] = {
    {"JC ARRAS", "HAUTS FR", "NOR", "62"},     {"DOJO LILLOIS", "HAUTS FR", "NOR", "59"},
    {"JUDO AMIENS", "HAUTS FR", "NOR", "80"},  {"US BEAUVAIS", "HAUTS FR", "NOR", "60"},
    {"AJ ROUEN", "NORMANDIE", "OUE", "76"},    {"CAEN JUDO", "NORMANDIE", "OUE", "14"},
    {"JC REIMS", "GRAND EST", "EST", "51"},    {"SL METZ JUDO", "GRAND EST", "EST", "57"},
    {"JUDO TROYES", "GRAND EST", "EST", "10"}, {"DOJO LAONNOIS", "HAUTS FR", "NOR", "02"},
    {"AS CALAIS", "HAUTS FR", "NOR", "62"},    {"JC EVREUX", "NORMANDIE", "OUE", "27"},
};
constexpr int kClubCount = int(std::size(kClubs));

const char* const kNoms[] = {
    "MARCHAL", "ROUSSEL", "GARNIER", "LEBRUN",  "FAURE",   "MOREL",   "GIRAUD",  "BRUNET",
    "LACROIX", "PERRIN",  "COLLIN",  "MEUNIER", "HUET",    "BARBIER", "RENAUD",  "LEMAIRE",
    "CARON",   "MASSON",  "PICARD",  "DUMONT",  "ROYER",   "LECLERC", "BRETON",  "VIDAL",
    "AUBERT",  "POIRIER", "CHARPENTIER", "BENOIT", "HUBERT", "GUILLOT", "ROCHE",  "VASSEUR",
};
const char* const kPrenomsMasculins[] = {"Louis", "Hugo", "Jules", "Nathan", "Lucas", "Adam", "Rayan", "Tom",
                                         "Noé", "Léo", "Théo", "Malo", "Enzo", "Axel", "Jonas"};
const char* const kPrenomsFeminins[] = {"Emma", "Jade", "Louise", "Alice", "Chloé", "Lina", "Léa", "Rose",
                                        "Anna", "Mila", "Inès", "Zoé", "Julia", "Lola", "Elsa"};
// Picked by competitor number modulo 7, so repeated values make 1D the most frequent grade.
const char* const kGrades[] = {"1D", "2D", "1D", "MR", "3D", "1D", "2D"};

// Competitor number `n` of the demo (all classes counted): a name that no
// other competitor has, a club chosen so that clubs stay evenly spread.
QString nomCompetiteur(const QString& sex, int n)
{
    // The surname cycles through the 32 names, and the first name moves on once every 32
    // competitors. For example n = 33 gives ROUSSEL Hugo for a man. Pairs stay distinct up to 480
    // competitors, and the demo registers 118.
    const int noms = int(std::size(kNoms));
    const QString nom = QString::fromLatin1(kNoms[n % noms]);
    const QString prenom = sex == QLatin1String("F")
                               ? QString::fromUtf8(kPrenomsFeminins[(n / noms) % int(std::size(kPrenomsFeminins))])
                               : QString::fromUtf8(kPrenomsMasculins[(n / noms) % int(std::size(kPrenomsMasculins))]);
    // The result is cut to the width of the NOM field, so a long surname with its first name can
    // lose its last letters.
    return (nom + QLatin1Char(' ') + prenom).left(Fc::kChamps[Fc::NOM].largeur);
}

// The inputs of one category row. `number` counts across the whole demo, `index` restarts at 0 in
// each class, and the first `seeds` indexes get a seed number.
struct Registration {
    QString sex;
    int ageOption = 0;
    QString ageLetter;
    common::Catpoids::WeightClass weight;
    int number = 0;  // competitor number within the demo
    int index = 0;   // position within its class
    int seeds = 0;
};

QStringList categoryRow(const Registration& r)
{
    // A team class is recognised only by its label, compared without padding or case.
    const bool team = r.weight.label.trimmed().toUpper() == kTeamLabel;
    // Teams pick their club by index within the class, so the 8 teams of the team class get 8
    // different clubs. Individuals pick theirs by demo-wide number.
    const Club& club = kClubs[(team ? r.index : r.number) % kClubCount];
    QStringList values(Fc::kNombreChamps);
    values[Fc::PDS] = QString::number(r.weight.code);
    values[Fc::DEP] = QString::fromLatin1(club.dep);
    values[Fc::QUOTA] = QString::fromLatin1(Fc::kQuotaNouveau);
    values[Fc::BONUS] = QString::fromLatin1(Fc::kBonusNouveau);
    values[Fc::IR] = QString::fromLatin1(club.ir);
    values[Fc::LIGUE] = QString::fromLatin1(club.ligue);
    values[Fc::CLUB] = QString::fromLatin1(club.name);
    // A team entry is named after its club.
    values[Fc::NOM] = team ? QString::fromLatin1(club.name) : nomCompetiteur(r.sex, r.number);
    values[Fc::GRADE] = team ? QString() : QString::fromLatin1(kGrades[r.number % int(std::size(kGrades))]);
    values[Fc::PI] = QString::fromLatin1(Fc::kPiNouveau);
    // With seeds = 2, rows 0 and 1 get PN "1" and "2", and every later row gets the value for new
    // entries.
    values[Fc::PN] = r.index < r.seeds ? QString::number(r.index + 1) : QString::fromLatin1(Fc::kPnNouveau);
    values[Fc::XTYPE] = QString::fromLatin1(Fc::kPresent);
    values[Fc::AGE] = r.ageLetter;
    values[Fc::SEXE] = r.sex;
    if (!team) {
        // Seniors (option 0) are born in 1990 to 2003, and every other option in 2005 or 2006.
        // Competitor 20 as a senior gets 1996, month 1 + 20 % 12 = 9 and day 1 + 20 % 28 = 21, so
        // 19960921. Days never pass 28, so the date exists in every month.
        const int year = r.ageOption == 0 ? 1990 + r.number % 14 : 2005 + r.number % 2;
        values[Fc::DATENAIS] = QDate(year, 1 + r.number % 12, 1 + r.number % 28).toString(QStringLiteral("yyyyMMdd"));
        // Sex, birth year and the number padded to six digits, for example M1996000020, which
        // makes each licence unique within the demo.
        values[Fc::NLICENCE] = QStringLiteral("%1%2%3").arg(r.sex).arg(year).arg(r.number, 6, 10, QLatin1Char('0'));
    }
    values[Fc::NPOIDS] = r.weight.label;
    return values;
}

platform::Result<common::Catpoids::WeightClass> weightClass(const QString& systemFolder, const QString& sex,
                                                           const QString& ageLetter, int code)
{
    // Reads the classes of catpoids.dbf for this sex and age letter and returns the one whose PDS
    // equals `code`. When none matches, the NotFound error names the table's path.
    auto classes = common::Catpoids::weightClasses(systemFolder, sex, ageLetter);
    if (!classes)
        return classes.error();
    for (const common::Catpoids::WeightClass& c : classes.value()) {
        if (c.code == code)
            return c;
    }
    return makeError(ErrorKind::NotFound, QStringLiteral("%1: no weight class %2 for %3%4")
                                              .arg(QDir(systemFolder).filePath(QString::fromLatin1(
                                                       common::Catpoids::kNomFichier)))
                                              .arg(code)
                                              .arg(sex, ageLetter));
}

// Draws the weight class already registered in the open category of
// `state` and writes its draw file or pool database.
platform::Status drawClass(enrolda::EnroldaState& state, const DemoClass& demo,
                           const common::Catpoids::WeightClass& weight, platform::RandomSource& random,
                           const platform::Clock& clock, QStringList& written)
{
    enrolda::WeightClassDraw tirage;
    tirage.Efface_Combattants();
    tirage.gNiveauSeparation = kSeparationClub;
    // codePoids takes a zero-based index, so PDS code 1 becomes index 0.
    tirage.gCodePoids = enrolda::WeightList::codePoids(weight.code - 1);
    tirage.gLibellePoids = weight.label;
    const enrolda::CategorySession& category = state.category;
    // Reads the class's rows back from the category file just written, with the same title lines
    // as the title file.
    auto loaded = tirage.Charge_Categorie({category.gCheminFichier(), category.gCodeAge(),
                                           QString::fromLatin1(kTitre1), QString::fromLatin1(kTitre2)});
    if (!loaded)
        return loaded.error();
    // Any stop reported by the loader is turned into an error naming the table, the class and the
    // loader's own message.
    if (loaded.value().arret != enrolda::WeightClassDraw::Chargement::Arret::Aucun)
        return makeError(ErrorKind::Invalid, QStringLiteral("%1 %2: %3")
                                                 .arg(category.gNomTable(), weight.label, loaded.value().message));
    // Seeds are placed by the PN numbers written in categoryRow only when the class declares
    // seeds.
    tirage.gMethodeTetes = demo.seeds > 0 ? enrolda::WeightClassDraw::MethodeParNumero
                                          : enrolda::WeightClassDraw::MethodeSansTetes;
    auto drawn = tirage.Tirage_Au_Sort(random);
    if (!drawn)
        return drawn.error();

    // Set on the shared settings before the texts and the output are built from them. Because
    // `state` is reused, each drawn class must set it again.
    state.settings.gModePoule = demo.draw == DrawKind::Pools;
    enrolda::EnroldaTexts texts(state.settings);
    enrolda::DrawOutput output(enrolda::DrawOutput::sheetData(tirage, state, texts, category.gRepertoireTirage()));
    if (platform::Status saved = output.save(clock); !saved)
        return saved;
    // Only bare file names are reported, as for the category files.
    for (const QString& path : output.savedFiles())
        written.append(QFileInfo(path).fileName());
    return {};
}

// STAT.mdb with its tables and techniques, from the SQL source.
platform::Status writeStatDatabase(const QString& folder)
{
    auto db = platform::Database::open(QDir(folder).filePath(QStringLiteral("STAT.mdb")),
                                       platform::Database::Mode::CreateIfMissing);
    if (!db)
        return db.error();
    // The whole script runs in one transaction. Lines accumulate until one ends with ';', so a
    // statement may span several lines. Lines starting with "--" are skipped even inside a
    // statement.
    return db.value().transaction([&db]() -> platform::Status {
        QString sql;
        for (const QString& line : QString::fromUtf8(kStatDemoSql).split(QLatin1Char('\n'))) {
            if (line.trimmed().startsWith(QLatin1String("--")))
                continue;
            sql += line + QLatin1Char('\n');
            if (line.trimmed().endsWith(QLatin1Char(';'))) {
                if (platform::Status s = db.value().exec(sql.trimmed()); !s)
                    return s;
                sql.clear();
            }
        }
        return {};
    });
}

}  // namespace

platform::Result<QStringList> DemoCompetition::generate(const QString& competitionFolder,
                                                        const QString& systemFolder, quint64 seed,
                                                        const platform::Clock& clock)
{
    // The check comes before any file is opened, so a refused folder is left untouched.
    if (!QDir(competitionFolder).isEmpty())
        return makeError(ErrorKind::Invalid,
                         QStringLiteral("%1: the folder holds files already; the demo is written only into an "
                                        "empty folder")
                             .arg(QDir::toNativeSeparators(competitionFolder)));
    platform::SeededRandomSource random(seed);
    QStringList written;
    enrolda::EnroldaState state;
    state.settings.gDossierSysteme = systemFolder;
    // Runs across all categories, so names and licences never repeat between categories.
    int number = 0;
    int i = 0;
    // The inner for loop moves `i` past the whole run of the current category, so this loop goes
    // round once per category file.
    while (i < kClasses.size()) {
        // One category (sex and age group) at a time: its file, its title
        // file, all its rows, then its draws.
        const DemoClass& first = kClasses.at(i);
        const QString sex = QString::fromLatin1(first.sex);
        state.category.setSexe(sex);
        if (platform::Status opened = state.category.OuvreFichierDBF(competitionFolder, first.ageOption,
                                                                     QStringLiteral("Espoir"), kDateCompetition);
            !opened)
            return opened.error();
        written.append(QFileInfo(state.category.gCheminFichier()).fileName());
        if (platform::Status titled = state.category.EnregistreFichierPar(
                {QString::fromLatin1(kTitre1), QString::fromLatin1(kTitre2)});
            !titled)
            return titled.error();
        // The title file is named after the category table, with the title file extension.
        written.append(state.category.gNomTable() + QString::fromLatin1(common::titre_format::kExtension));

        // Opened for writing so the rows of every class of this category can be appended to the
        // file that OuvreFichierDBF created.
        auto table = platform::DbfTable::open(state.category.gCheminFichier(), platform::DbfTable::OpenMode::ReadWrite);
        if (!table)
            return table.error();
        // Draws wait until every class of the category is in the file, because drawClass reads the
        // category back from it.
        QList<std::pair<DemoClass, common::Catpoids::WeightClass>> toDraw;
        for (; i < kClasses.size() && QString::fromLatin1(kClasses.at(i).sex) == sex
               && kClasses.at(i).ageOption == first.ageOption;
             ++i) {
            const DemoClass& demo = kClasses.at(i);
            auto weight = weightClass(systemFolder, sex, state.category.ageLetter(), demo.weightCode);
            if (!weight)
                return weight.error();
            for (int k = 0; k < demo.competitors; ++k) {
                Registration r{sex, demo.ageOption, state.category.ageLetter(), weight.value(), number++, k,
                               demo.seeds};
                auto appended = table.value().append(categoryRow(r));
                if (!appended)
                    return appended.error();
            }
            // Classes without a draw stay registered in the file only.
            if (demo.draw != DrawKind::None)
                toDraw.append({demo, weight.value()});
        }
        for (const auto& [demo, weight] : toDraw) {
            if (platform::Status drawn = drawClass(state, demo, weight, random, clock, written); !drawn)
                return drawn.error();
        }
    }
    // Written after every category and draw, so a failure earlier means no STAT.mdb.
    if (platform::Status stat = writeStatDatabase(competitionFolder); !stat)
        return stat.error();
    written.append(QStringLiteral("STAT.mdb"));
    return written;
}

}  // namespace demo
