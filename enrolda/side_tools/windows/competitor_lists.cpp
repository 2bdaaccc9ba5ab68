#include "enrolda/side_tools/windows/competitor_lists.h"

#include "enrolda/side_tools/windows/competitor_list_report.h"

#include "common/fichier_categorie.h"

#include <utility>

namespace enrolda {

namespace {

struct SortChoice {
    const char* sortField;   // sort field 1 of the weigh-in list
    const char* groupField;  // group condition 0
    const char* formula;     // formula 0
};

// By the index of the sort option (CompetitorLists::Tri). Each group is
// headed by the number of its competitors: two namesakes of one class are two
// competitors to weigh, not one name.
constexpr SortChoice kSortChoices[] = {
    {"NOM", "PDS", "totalPDS= count({fsen.nom},{fsen.PDS})"},
    {"PDS", "CLUB", "totalPDS= count({fsen.nom},{fsen.club})"},
    {"PDS", "LIGUE", "totalPDS= count({fsen.nom},{fsen.Ligue})"},
    {"PDS", "IR", "totalPDS= count({fsen.nom},{fsen.IR})"},
    {"XTYPE", "PDS", "totalPDS= count({fsen.nom},{fsen.PDS})"},
    {"PDS", "DEP", "totalPDS= count({fsen.nom},{fsen.DEP})"},
};

// Formulas 1 to 10 of the English weigh-in list: every column headed, the
// club as the club (a competitor's club, not his country). The seed column
// is headed in English too: "TS" (têtes de série) would be the only French
// word of it.
constexpr const char* kEnglishCaptions[] = {
    "Poids='Weight'", "IR='Code'",  "Ligue='League'",      "GRADE='Grade'", "PI='Cl.'",
    "PN='Seed'",      "DateNais='Birth Date'", "Nlicence='N°'", "Nom='Name'",  "Club='Club'",
};

// Sorted by name, a list reads in name order within each weight class,
// whatever code the competitors carry: the code only parts namesakes.
bool byName(const SortChoice& choice)
{
    return QLatin1String(choice.sortField) == QLatin1String("NOM");
}

using ListColumn = CompetitorListReport::Column;

// The seed column holds its English heading whole ("Seed").
const QList<ListColumn> kPeseeColumns = {
    {"NOM", "NOM", "Nom", 42},        {"CLUB", "CLUB", "Club", 32},
    {"LIGUE", "LIGUE", "Ligue", 22},  {"IR", "IR", "IR", 12},
    {"GRADE", "GRADE", "Grade", 12},  {"DATENAIS", "DATENAIS", "Né le", 21},
    {"NLICENCE", "NLICENCE", "N° licence", 28}, {"NPOIDS", "POIDS", "Poids", 13},
    {"PI", "PI", "Pl.", 8},           {"PN", "PN", "TS", 10},
};

// The seed column holds its English heading whole ("Seed").
const QList<ListColumn> kCbtColumns = {
    {"PN", "PN", "TS", 11},          {"NOM", "NOM", "Nom", 44},      {"CLUB", "CLUB", "Club", 32},
    {"DEP", "DEP", "Dép.", 10},      {"LIGUE", "LIGUE", "Ligue", 22}, {"IR", "IR", "IR", 12},
    {"GRADE", "GRADE", "Grade", 12}, {"DATENAIS", "DATENAIS", "Né le", 21}, {"NPOIDS", "POIDS", "Poids", 13},
};

// The lists' column and group captions, by field key, with their numbers
// under the lists' form key.
struct ListCaption {
    const char* key;
    int number;
    const char* design;
};
constexpr ListCaption kListCaptions[] = {
    {"NOM", 40, "Nom"},     {"CLUB", 41, "Club"},     {"LIGUE", 42, "Ligue"},          {"IR", 43, "IR"},
    {"GRADE", 44, "Grade"}, {"DATENAIS", 45, "Né le"}, {"NLICENCE", 46, "N° licence"}, {"POIDS", 47, "Poids"},
    {"PI", 48, "Pl."},      {"PN", 49, "TS"},         {"DEP", 50, "Dép."},         {"PAGE", 7420, "Page %1"},
};

// Captions go in before the report's own formulas (numbered from 0), so
// that those win.
void addCaptions(platform::ReportSettings& s, const QHash<QString, QString>& captions)
{
    int captionNumber = -1;
    for (auto caption = captions.cbegin(); caption != captions.cend(); ++caption)
        s.formulas.insert(captionNumber--, QStringLiteral("%1='%2'").arg(caption.key(), caption.value()));
}

// A text field compared as text with a constant, as the selection formulas do.
platform::ReportPredicate fieldAbove(const char* field, const char* floor)
{
    const QString name = QString::fromLatin1(field);
    const QString value = QString::fromLatin1(floor);
    return [name, value](const platform::ReportRecord& record) { return record.value(name).compare(value) > 0; };
}

}  // namespace

QString CompetitorLists::reportFile(Liste liste, const QString& gDossierReport)
{
    return gDossierReport + (liste == Liste::Pesee ? kListePesee : kListeCbt);
}

platform::ReportSettings CompetitorLists::settings(Liste liste, Tri tri, const Context& context)
{
    const SortChoice& choice = kSortChoices[int(tri)];
    platform::ReportSettings s;
    s.dataFiles = {context.gCheminFichier};
    s.title = context.title;
    addCaptions(s, context.captions);
    for (const common::Catpoids::WeightClass& weight : context.weightClasses)
        s.groupNames.insert(QString::number(weight.code),
                            common::Catpoids::shownLabel(context.weightClasses, weight.code));
    switch (liste) {
    case Liste::Pesee:
        // A competitor marked R (absent) is neither listed nor counted for
        // the weigh-in, as Imprevo's list leaves him out.
        s.recordSelection = [inClass = fieldAbove("PDS", "0")](const platform::ReportRecord& record) {
            return inClass(record)
                   && record.value(QStringLiteral("XTYPE")).trimmed().compare(
                          QLatin1String(common::Fichier_Categorie::kAbsent), Qt::CaseInsensitive)
                          != 0;
        };
        s.groupSelection = fieldAbove("IR", "");
        // Competitors alike in every sort field follow in name order, where a
        // weigh-in table looks a name up, not in the order they registered.
        s.sortFields = {{QStringLiteral("IR"), true},
                        {QString::fromLatin1(choice.sortField), true},
                        {QStringLiteral("PI"), true},
                        {QStringLiteral("NOM"), true}};
        if (byName(choice))
            std::swap(s.sortFields[0], s.sortFields[1]);
        s.groupField = QString::fromLatin1(choice.groupField);
        s.formulas.insert(0, QString::fromLatin1(choice.formula));
        if (context.gLangue != 0) {
            int number = 1;
            for (const char* caption : kEnglishCaptions)
                s.formulas.insert(number++, QString::fromUtf8(caption));
        }
        break;
    case Liste::TetesDeSerie:
        s.recordSelection = fieldAbove("PN", "0");
        s.sortFields = {{QStringLiteral("PN"), true}};
        break;
    case Liste::Participants:
        s.recordSelection = fieldAbove("PDS", "0");
        // Within each group (a club, a class...) in name order.
        s.sortFields = {{QStringLiteral("NOM"), true}};
        s.groupField = QString::fromLatin1(choice.groupField);
        s.formulas.insert(0, QString::fromLatin1(choice.formula));
        break;
    }
    return s;
}

platform::ReportSettings CompetitorLists::exportSettings(const QString& exportPath, const QString& title,
                                                         const QHash<QString, QString>& captions,
                                                         const QString& categoryPath)
{
    platform::ReportSettings s;
    s.dataFiles = {exportPath};
    s.title = title;
    if (!categoryPath.isEmpty())
        s.subtitle = CompetitorListReport::dateEtLieu(categoryPath);
    addCaptions(s, captions);
    s.recordSelection = fieldAbove("PDS", "0");
    s.sortFields = {{QStringLiteral("LIGUE"), true}};
    return s;
}

QHash<QString, QString> CompetitorLists::captions(const std::function<QString(int number, const QString& design)>& text)
{
    QHash<QString, QString> captions;
    for (const ListCaption& c : kListCaptions)
        captions.insert(QString::fromLatin1(c.key), text(c.number, QString::fromUtf8(c.design)));
    return captions;
}

void CompetitorLists::addReports(platform::ReportRegistry& registry)
{
    registry.add(std::make_unique<CompetitorListReport>(kListePesee, kPeseeColumns));
    registry.add(std::make_unique<CompetitorListReport>(kListeCbt, kCbtColumns));
}

platform::Status CompetitorLists::run(const platform::ReportRegistry& registry, Liste liste, Tri tri,
                                      const Context& context, platform::PageCanvas& canvas)
{
    return registry.run(reportFile(liste, context.gDossierReport), settings(liste, tri, context), canvas);
}

}  // namespace enrolda
