// README's paragraph on the opening classes of a team draw, held against
// what the draw sheets draw: each claim is a row below, found word for word
// in the paragraph and checked on the age groups and division settings it
// speaks of, as Enrolda.ini's defaults give them when it names none.

#include "enrolda/draw_sheets/draw_sheet_data.h"
#include "enrolda/draw_sheets/team_weight_classes.h"
#include "enrolda/frame/enrolda_ini_format.h"
#include "tests/support/readme_paragraph.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// README's paragraph on opening classes, its lines joined by single blanks.
QString openingClassesParagraph()
{
    return readme_paragraph::opening(QStringLiteral("**Opening classes of a team draw.**"));
}

// A class label as README writes it: "+ 78 kg" is "+78".
QString openingLabel(const QString& label)
{
    return QString(label).remove(QStringLiteral(" kg")).remove(QLatin1Char(' '));
}

struct OpeningsClaim {
    const char* words;  // as README says it
    const char* sex;
    QStringList ageCodes;
    int division;   // EqDivision; 0: the default
    int divisionF;  // EqDivisionF; 0: the default
    QStringList classes;  // count, first and last as README names them; empty: none drawn
};

TEST(TeamOpeningsReadme, TheParagraphSaysWhichAgeGroupsGetOpeningClasses)
{
    const int defaultMen = QString::fromLatin1(enrolda::ini_format::kEqDivisionDefaut).toInt();
    const int defaultWomen = QString::fromLatin1(enrolda::ini_format::kEqDivisionFDefaut).toInt();
    const QList<OpeningsClaim> claims = {
        {"the men seniors (7 classes, -60 to +100, with `EqDivision=1` in `[FICHIER]` of `Enrolda.ini`, the default;",
         "M", {"SEN"}, 0, 0, {"7", "-60", "+100"}},
        {"5, -66 to +90, with `EqDivision=2`)", "M", {"SEN"}, 2, 0, {"5", "-66", "+90"}},
        {"the women seniors (5, -52 to +70, with `EqDivisionF=5`, the default;", "F", {"SEN"}, 0, 0, {"5", "-52", "+70"}},
        {"7, -48 to +78, with `EqDivisionF=7`)", "F", {"SEN"}, 0, 7, {"7", "-48", "+78"}},
        {"the junior men (4, -66 to +81)", "M", {"JUN"}, 0, 0, {"4", "-66", "+81"}},
        {"the cadet men (5, -55 to +73)", "M", {"CAD"}, 0, 0, {"5", "-55", "+73"}},
        {"Every other age group (women juniors and cadets,", "F", {"JUN", "CAD"}, 0, 0, {}},
        {"minimes, benjamins,", "M", {"MIN", "BEN"}, 0, 0, {}},
        {"minimes, benjamins,", "F", {"MIN", "BEN"}, 0, 0, {}},
        {"or a division setting other than these, has no such classes", "M", {"SEN"}, 3, 0, {}},
        {"or a division setting other than these, has no such classes", "F", {"SEN"}, 0, 6, {}},
    };
    const QString paragraph = openingClassesParagraph();
    for (const OpeningsClaim& claim : claims) {
        EXPECT_TRUE(paragraph.contains(QString::fromUtf8(claim.words)))
            << "README no longer says: " << claim.words << "\n" << paragraph.toStdString();
        for (const QString& age : claim.ageCodes) {
            enrolda::DrawSheetData data;
            data.classe.sex = QLatin1String(claim.sex);
            data.classe.ageCode = age;
            data.classe.weightLabel = QStringLiteral("EQU");
            data.eqDivision = claim.division != 0 ? claim.division : defaultMen;
            data.eqDivisionF = claim.divisionF != 0 ? claim.divisionF : defaultWomen;
            ASSERT_TRUE(data.drawsTeamClasses()) << "a team draw at level NAT";
            const QStringList classes = enrolda::TeamWeightClasses::classes(data);
            QStringList named;
            if (!classes.isEmpty())
                named = {QString::number(classes.size()), openingLabel(classes.first()), openingLabel(classes.last())};
            EXPECT_EQ(named, claim.classes) << claim.words << " " << claim.sex << age.toStdString();
        }
    }
}

TEST(TeamOpeningsReadme, AtLevelIntNoOpeningClassIsDrawn)
{
    EXPECT_TRUE(openingClassesParagraph().contains(QStringLiteral("At level INT no opening class is drawn")));
    enrolda::DrawSheetData data;
    data.classe.sex = QStringLiteral("M");
    data.classe.ageCode = QStringLiteral("SEN");
    data.classe.weightLabel = QStringLiteral("EQU");
    data.niveau = QStringLiteral("INT");
    EXPECT_FALSE(data.drawsTeamClasses());
}

}  // namespace
