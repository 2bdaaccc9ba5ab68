/*
 * Checks team-event weight classes and how they are printed. TeamWeightClasses::classes picks a
 * class table from the sex, age code and division. drawOpenings draws each stage's opening class,
 * reseeding from the clock and refusing the previous opening and the class just before it.
 * Ordre_Combats_Equipe prints the stage list beside an empty diagram, or a notice when no table
 * fits, and printBracketLabels sets class labels above and below the bracket. Scripted random
 * sources pin the draws exactly; seeded ones drive the property check and the layout cases.
 */
#include "draw_sheets_fixture.h"

#include "enrolda/draw_sheets/team_weight_classes.h"
#include "platform/manual_clock.h"
#include "platform/print/page_canvas.h"
#include "platform/scripted_random_source.h"
#include "platform/seeded_random_source.h"

#include <cmath>

#include <gtest/gtest.h>

using enrolda::DrawSheetContext;
using enrolda::DrawSheetData;
using enrolda::TeamWeightClasses;
using platform::PageOperation;
using platform::RecordingBackend;
using namespace draw_sheets_test;

namespace {

// Team draws carry weight label "EQU" and no directory; only the sex, age code and team count
// vary.
DrawSheetData teamDraw(const QString& sex, const QString& ageCode, int teams)
{
    DrawSheetData data = baseData(QString(), teams);
    data.classe.sex = sex;
    data.classe.ageCode = ageCode;
    data.classe.weightLabel = QStringLiteral("EQU");
    return data;
}

TEST(TeamWeightClasses, TheKeyAndDivisionSelectTheTable)
{
    struct Row {
        const char* sex;
        const char* age;
        int division;
        int divisionF;
        QStringList expectedEnds;  // first and last class; empty: no table
    };
    // Both ends of the chosen table are checked. Lowercase "m" and "sen" still find a table, and
    // for women the second division value changes the table. F JUN and men's division 3 have none.
    const Row rows[] = {
        {"M", "SEN", 1, 5, {"-60 kg", "+100 kg"}}, {"m", "sen", 2, 5, {"-66 kg", "+90 kg"}},
        {"F", "SEN", 1, 5, {"-52 kg", "+70 kg"}},  {"F", "SEN", 1, 7, {"-48 kg", "+ 78 kg"}},
        {"M", "JUN", 3, 9, {"-66 kg", "+81 kg"}},  {"M", "CAD", 1, 5, {"-55 kg", "+73 kg"}},
        {"F", "JUN", 1, 5, {}},                    {"M", "SEN", 3, 5, {}},
    };
    for (const Row& row : rows) {
        DrawSheetData data = teamDraw(QString::fromLatin1(row.sex), QString::fromLatin1(row.age), 8);
        data.eqDivision = row.division;
        data.eqDivisionF = row.divisionF;
        const QStringList classes = TeamWeightClasses::classes(data);
        if (row.expectedEnds.isEmpty()) {
            EXPECT_TRUE(classes.isEmpty()) << row.sex << row.age;
        } else {
            ASSERT_FALSE(classes.isEmpty()) << row.sex << row.age;
            EXPECT_EQ((QStringList{classes.first(), classes.last()}), row.expectedEnds) << row.sex << row.age;
        }
    }
}

TEST(TeamWeightClasses, EachStageReseedsFromTheClockAndDrawsAgainPastTheExcludedClasses)
{
    // The clock reads 37 seconds, and each of the three stages reseeds with that 37.
    platform::ManualClock clock(QDateTime(QDate(2005, 3, 12), QTime(10, 20, 37)));
    // Four classes. E = 1 (r 0.0); stage 1: 1 is excluded, then 2; stage 2: 2
    // (previous) and 1 (just before 2) refused, then 3; stage 3: 3 and 2
    // refused, then 4.
    platform::ScriptedRandomSource random({0.0, 0.1, 0.3, 0.3, 0.1, 0.6, 0.6, 0.4, 0.9});
    const QList<int> openings = TeamWeightClasses::drawOpenings(4, 3, random, clock);
    EXPECT_EQ(openings, (QList<int>{2, 3, 4}));
    // All nine scripted values are used up exactly.
    EXPECT_EQ(random.remaining(), 0);
    EXPECT_EQ(random.reseeds(), (QList<quint64>{37, 37, 37}));
}

TEST(TeamWeightClasses, NoStageRepeatsTheLastOpeningOrTheClassJustBeforeIt)
{
    platform::ManualClock clock;
    platform::SeededRandomSource random(20050312);
    // For 4, 5 and 7 classes, over 500 runs of six stages, each opening after the first must
    // differ from the previous one and from the class before it. The check wraps, so class 1's
    // predecessor is class n: with n = 5 and previous 1, class 5 is refused.
    for (const int n : {4, 5, 7}) {
        for (int run = 0; run < 500; ++run) {
            const QList<int> openings = TeamWeightClasses::drawOpenings(n, 6, random, clock);
            ASSERT_EQ(openings.size(), 6);
            for (int k = 1; k < openings.size(); ++k) {
                const int before = openings.at(k - 1) == 1 ? n : openings.at(k - 1) - 1;
                EXPECT_NE(openings.at(k), openings.at(k - 1));
                EXPECT_NE(openings.at(k), before);
                EXPECT_GE(openings.at(k), 1);
                EXPECT_LE(openings.at(k), n);
            }
        }
    }
}

class TeamSheetTest : public ::testing::Test {
protected:
    // Prints the fight orders on a landscape millimetre canvas at height 100 and keeps the notices
    // the context gathered. The backend is shared, so repeated calls add to one recording.
    void printOrders(const DrawSheetData& data)
    {
        platform::PageCanvas canvas(backend);
        canvas.setOrientation(platform::PageOrientation::Landscape);
        canvas.setScaleMode(platform::ScaleMode::Millimetres);
        canvas.setCurrentY(100);
        DrawSheetContext context{random, clock, {}};
        TeamWeightClasses::Ordre_Combats_Equipe(canvas, data, context);
        notices = context.notices;
    }

    RecordingBackend backend;
    platform::ManualClock clock;
    platform::ScriptedRandomSource random{{0.0, 0.3, 0.6, 0.9, 0.3, 0.6}};
    QStringList notices;
    const Sheet mm = Sheet::millimetres();
};

TEST_F(TeamSheetTest, TheFightOrdersListFiveStagesBesideTheEmptyDiagram)
{
    // Six men's junior teams; the M JUN table has four classes.
    printOrders(teamDraw(QStringLiteral("M"), QStringLiteral("JUN"), 6));
    // Four classes: E = 1; then 2, 3, 4, 2, 3.
    const QStringList expected = {"Ordre des Combattants", "Tour 1=-73 kg", "Tour 2=-81 kg",
                                  "Tour 3=+81 kg",         "1/2 Finale=-73 kg", "Finale=-81 kg"};
    const QList<PageOperation> texts = ops(backend, PageOperation::Kind::Text);
    ASSERT_EQ(texts.size(), expected.size());
    for (int i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts.at(i).text, expected.at(i));
        EXPECT_NEAR(mm.x(texts.at(i).from.x()), 0, 0.01);
    }
    EXPECT_NEAR(mm.y(texts.at(0).from.y()), 100, 0.01);
    const double y0 = 100;
    // The diagram's ten strokes, with heights relative to the starting 100. Two brackets run from
    // 50 to 110 at 17–29 and 41–53, their join from 110 to 170 at 23–47, and the final stub from
    // 170 to 230 at 35.
    const double lines[10][4] = {
        {50, 17, 110, 17},  {110, 17, 110, 29}, {110, 29, 50, 29},  {50, 41, 110, 41},  {110, 41, 110, 53},
        {110, 53, 50, 53},  {110, 23, 170, 23}, {170, 23, 170, 47}, {170, 47, 110, 47}, {170, 35, 230, 35},
    };
    const QList<PageOperation> drawn = ops(backend, PageOperation::Kind::Line);
    ASSERT_EQ(drawn.size(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(mm.x(drawn.at(i).from.x()), lines[i][0], 0.01) << i + 1;
        EXPECT_NEAR(mm.y(drawn.at(i).from.y()), y0 + lines[i][1], 0.01) << i + 1;
        EXPECT_NEAR(mm.x(drawn.at(i).to.x()), lines[i][2], 0.01) << i + 1;
        EXPECT_NEAR(mm.y(drawn.at(i).to.y()), y0 + lines[i][3], 0.01) << i + 1;
    }
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(TeamSheetTest, OrdersThatTakeANewPageStartBelowItsHeader)
{
    for (const bool repechage : {true, false}) {
        RecordingBackend page;
        platform::PageCanvas canvas(page);
        canvas.setOrientation(platform::PageOrientation::Landscape);
        canvas.setScaleMode(platform::ScaleMode::Millimetres);
        // Starting at 180 on a landscape page sends the block to page 2.
        canvas.setCurrentY(180);
        DrawSheetData data = teamDraw(QStringLiteral("M"), QStringLiteral("JUN"), 6);
        data.repechage = repechage;
        platform::SeededRandomSource seeded(3);
        DrawSheetContext context{seeded, clock, {}};
        TeamWeightClasses::Ordre_Combats_Equipe(canvas, data, context);

        // The header's last line, the weigh-in, on the new page; the block below it.
        const PageOperation weighIn = draw_sheets_test::onlyText(page, QStringLiteral("Dojo 8h 9h"), 2);
        // The header ends one 12-point line below the weigh-in line. The heading stands there or
        // at 25 mm, whichever is lower, and every stroke on page 2 lies below it, with or without
        // repechages.
        const double headerBottom = mm.y(weighIn.from.y() + 12 * 24);
        const PageOperation heading = draw_sheets_test::onlyText(page, QStringLiteral("Ordre des Combattants"), 2);
        EXPECT_NEAR(mm.y(heading.from.y()), std::max(25.0, headerBottom), 0.01) << repechage;
        for (const PageOperation& line : ops(page, PageOperation::Kind::Line, 2))
            EXPECT_GT(mm.y(line.from.y()), headerBottom) << repechage;
    }
}

TEST_F(TeamSheetTest, NothingIsPrintedForAnIndividualClassOrAtInternationalLevel)
{
    DrawSheetData individual = teamDraw(QStringLiteral("M"), QStringLiteral("JUN"), 6);
    individual.classe.weightLabel = QStringLiteral("-66");
    printOrders(individual);
    DrawSheetData international = teamDraw(QStringLiteral("M"), QStringLiteral("JUN"), 6);
    // Both calls share the backend. An individual weight label, and the level " int " with blanks
    // and lowercase, each print nothing and draw no random value.
    international.niveau = QStringLiteral(" int ");
    printOrders(international);
    EXPECT_TRUE(backend.operations().isEmpty());
    EXPECT_EQ(random.used(), 0);
}

TEST_F(TeamSheetTest, ATeamEventWithoutClassesSaysSoInsteadOfDrawing)
{
    // Women's juniors have no team table. Nothing is drawn, one notice names the key FJ, and the
    // stage labels "Tour 1=" and "Finale=" are still printed empty.
    printOrders(teamDraw(QStringLiteral("F"), QStringLiteral("JUN"), 6));
    EXPECT_EQ(random.used(), 0);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices.at(0).contains(QStringLiteral("aucune catégorie de poids d'équipe pour le sexe et l'âge « FJ »")))
        << notices.at(0).toStdString();
    EXPECT_EQ(textsEqual(backend, QStringLiteral("Tour 1=")).size(), 1);
    EXPECT_EQ(textsEqual(backend, QStringLiteral("Finale=")).size(), 1);
}

TEST_F(TeamSheetTest, BracketLabelsStandAboveAndBelowTheBracket)
{
    struct Row {
        int teams;
        double y0;
        double topY;
        QList<double> topX;
        QList<double> bottomX;
    };
    // Each row gives the team count, the starting height, the height of the upper labels and the
    // rounded x of the upper and lower labels. For 40 teams the upper row sits at 23 though the
    // bracket starts at 30.
    const Row rows[] = {
        {8, 25, 25, {70, 90}, {50}},
        {16, 25, 25, {70, 90, 110}, {50, 70}},
        {17, 25, 25, {50, 70, 90}, {30, 50}},
        {40, 30, 23, {50, 70, 90, 110, 130, 150}, {30, 50, 70, 90, 110}},
    };
    for (const Row& row : rows) {
        RecordingBackend page;
        platform::PageCanvas canvas(page);
        canvas.setScaleMode(platform::ScaleMode::Millimetres);
        platform::SeededRandomSource seeded(7);
        DrawSheetContext context{seeded, clock, {}};
        TeamWeightClasses::printBracketLabels(canvas, teamDraw(QStringLiteral("M"), QStringLiteral("SEN"), row.teams),
                                              row.y0, context);
        const QList<PageOperation> texts = ops(page, PageOperation::Kind::Text);
        ASSERT_EQ(texts.size(), row.topX.size() + row.bottomX.size()) << row.teams;
        QList<double> topX, bottomX;
        for (const PageOperation& op : texts) {
            const double y = mm.y(op.from.y());
            // Every label must sit at the upper height or 128 mm below the start; x is rounded to
            // whole millimetres before comparing.
            if (near(y, row.topY))
                topX.append(std::round(mm.x(op.from.x())));
            else if (near(y, row.y0 + 128))
                bottomX.append(std::round(mm.x(op.from.x())));
            else
                ADD_FAILURE() << row.teams << ": label at y " << y;
        }
        EXPECT_EQ(topX, row.topX) << row.teams;
        EXPECT_EQ(bottomX, row.bottomX) << row.teams;
    }
}

}  // namespace
