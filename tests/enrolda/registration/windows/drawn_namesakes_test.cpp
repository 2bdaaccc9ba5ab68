// Namesakes at the weigh-in of a drawn class. Two BERNARD Luc in -60, of two
// clubs: the draw, made while the JC CHAMBERY one was absent, holds the JC
// VOIRON one only. The JC CHAMBERY one is deleted or moved as anyone the
// draw does not hold, by every route, while the JC VOIRON one stays. Two
// BERNARD Luc of one club, the draw holding one of them: the draw cannot
// tell which, so deleting or moving either asks whether to go on, saying the
// draw may hold him; No keeps him, Yes does it. The category file is read
// back.

#include "tests/common/hand_draw_record.h"
#include "tests/enrolda/registration/windows/scanner_speed_fixture.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace enrolda_test::scanner;

constexpr int kDrawRecords = 195;

CategoryRow sixty(const QByteArray& nom, const QByteArray& club, const QByteArray& licence)
{
    return {{"PDS", "1"},   {"NPOIDS", "-60"}, {"NOM", nom},    {"CLUB", club},   {"DEP", "38"},
            {"IR", "SE"},   {"PI", "3"},       {"PN", "0"},     {"XTYPE", "Q"},   {"BONUS", "50"},
            {"QUOTA", "0"}, {"SEXE", "M"},     {"AGE", "S"},    {"NLICENCE", licence}};
}

// The draw of -60 as Enrolda wrote it for those present then: BERNARD Luc
// of JC VOIRON in slot 1, MARTIN Paul in slot 2, the count in record 193.
QByteArray drawOfBernardAndMartin()
{
    QByteArray draw;
    for (int n = 1; n <= kDrawRecords; ++n) {
        hand_draw::Fields fields;
        if (n == 1)
            fields = {.code = "JCV", .ligue = "ALPE", .club = "JC VOIRON", .nom = "BERNARD Luc", .grade = "1D"};
        else if (n == 3)
            fields = {.code = "DOJ", .ligue = "ALPE", .club = "DOJO ALPIN", .nom = "MARTIN Paul", .grade = "1D"};
        else if (n == 193)
            fields = {.code = "  2"};
        draw += hand_draw::handRecord(fields);
    }
    return draw;
}

// A competitor as the file holds him: class, then licence.
struct Held {
    QString pds;
    QString npoids;
    QString licence;
    bool operator==(const Held&) const = default;
};
void PrintTo(const Held& held, std::ostream* os)
{
    *os << held.pds.toStdString() << ' ' << held.npoids.toStdString() << ' ' << held.licence.toStdString();
}

class DrawnNamesakesTest : public ScannerSpeedLanguageTest {
protected:
    void SetUp() override
    {
        ScannerSpeedLanguageTest::SetUp();
        // Every box recorded; a question answered as answer_ says.
        for (int i = 0; i < 30; ++i)
            dialogs_.answerMessage([this](const MessageRequest& request) {
                return request.buttons == platform::MessageButtons::YesNo ? answer_ : MessageAnswer::Ok;
            });
    }

    // The category file with `rows`, -60 drawn, the window open on -66.
    void open(const QList<CategoryRow>& rows)
    {
        enrolda_test::writeCategory(categoryFile(), rows);
        test_files::write(QDir(folders_.competition()).filePath(QStringLiteral("MS1.TIV")), drawOfBernardAndMartin());
        openMenSeniors(QStringLiteral("-66"));
        window_->resize(1366, 768);
        QApplication::processEvents();
    }

    // The grid's row of the competitor of licence `licence`; -1 when none.
    int rowOfLicence(const QString& licence)
    {
        const QAbstractItemModel* shown = grid()->model();
        for (int row = 0; row < shown->rowCount(); ++row) {
            if (shown->index(row, eg::Clef).data().toString().trimmed() == licence)
                return row;
        }
        return -1;
    }

    // The competitor of licence `licence` as the file holds him; nothing
    // when it holds him no more.
    std::optional<Held> held(const QString& licence)
    {
        for (const QStringList& row : test_support::dbfRows(categoryFile())) {
            if (row.value(Champ::NLICENCE).trimmed() == licence)
                return Held{row.value(Champ::PDS).trimmed(), row.value(Champ::NPOIDS).trimmed(), licence};
        }
        return std::nullopt;
    }

    QList<MessageRequest> toldSince(qsizetype before) const { return dialogs_.messages().mid(before); }

    MessageAnswer answer_ = MessageAnswer::Yes;
};

TEST_P(DrawnNamesakesTest, ANamesakeTheDrawDoesNotHoldIsDeletedOrMovedByEveryRoute)
{
    const QList<CategoryRow> rows = {sixty("BERNARD Luc", "JC VOIRON", "V1"), sixty("BERNARD Luc", "JC CHAMBERY", "C1"),
                                     sixty("MARTIN Paul", "DOJO ALPIN", "D1")};
    const Held voiron{"1", "-60", "V1"};
    const Held martin{"1", "-60", "D1"};
    const struct {
        const char* name;
        std::function<void()> act;
        std::optional<Held> chambery;  // where the JC CHAMBERY one ends; nothing: deleted
    } routes[] = {
        {"Ctrl+Delete",
         [this] {
             goTo(rowOfLicence(QStringLiteral("C1")), eg::Nom);
             pressKey(Qt::Key_Delete, Qt::ControlModifier);
         },
         std::nullopt},
        {"-66's code typed in pds",
         [this] {
             goTo(rowOfLicence(QStringLiteral("C1")), eg::Pds);
             scan(QStringLiteral("2"));
         },
         Held{"2", "-66", "C1"}},
        {"a double-click on -73 in the weight list",
         [this] {
             goTo(rowOfLicence(QStringLiteral("C1")), eg::Nom);
             doubleClickWeight(QStringLiteral("-73"));
         },
         Held{"3", "-73", "C1"}},
        {"Ctrl+2",
         [this] {
             goTo(rowOfLicence(QStringLiteral("C1")), eg::Nom);
             pressKey(Qt::Key_2, Qt::ControlModifier);
         },
         Held{"2", "-66", "C1"}},
        {"-73's label typed in Poids",
         [this] {
             goTo(rowOfLicence(QStringLiteral("C1")), eg::Poids);
             scan(QStringLiteral("-73"));
         },
         Held{"3", "-73", "C1"}},
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(route.name);
        open(rows);
        const qsizetype before = dialogs_.messages().size();
        route.act();
        pressKey(Qt::Key_Escape);
        EXPECT_EQ(held(QStringLiteral("C1")), route.chambery);
        EXPECT_EQ(held(QStringLiteral("V1")), voiron);
        EXPECT_EQ(held(QStringLiteral("D1")), martin);
        // Nothing refused: at most the question the route always asks.
        for (const MessageRequest& told : toldSince(before))
            EXPECT_EQ(told.buttons, platform::MessageButtons::YesNo) << told.text.toStdString();
        if (QLatin1String(route.name).startsWith(QLatin1String("a double-click")) && !toldSince(before).isEmpty())
            keepMessagePicture(toldSince(before).first(), QStringLiteral("change_weight_question_%1").arg(language()));
    }

    // The JC VOIRON one, whom the draw holds, stays, told why.
    open(rows);
    const qsizetype before = dialogs_.messages().size();
    goTo(rowOfLicence(QStringLiteral("V1")), eg::Nom);
    pressKey(Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(toldSince(before).size(), 1);
    EXPECT_EQ(toldSince(before).first().buttons, platform::MessageButtons::Ok);
    EXPECT_TRUE(toldSince(before).first().text.contains(QStringLiteral("BERNARD Luc (JC VOIRON")))
        << toldSince(before).first().text.toStdString();
    EXPECT_EQ(held(QStringLiteral("V1")), voiron);
}

TEST_P(DrawnNamesakesTest, NamesakesOfOneClubAskBeforeOneOfThemLeavesTheDrawnClass)
{
    const QList<CategoryRow> rows = {sixty("BERNARD Luc", "JC VOIRON", "V1"), sixty("BERNARD Luc", "JC VOIRON", "V2"),
                                     sixty("MARTIN Paul", "DOJO ALPIN", "D1")};
    const struct {
        const char* name;
        std::function<void()> act;
        Held moved;  // where V2 goes on Yes; pds empty: deleted
    } routes[] = {
        {"Ctrl+Delete",
         [this] {
             goTo(rowOfLicence(QStringLiteral("V2")), eg::Nom);
             pressKey(Qt::Key_Delete, Qt::ControlModifier);
         },
         Held{}},
        {"Ctrl+2",
         [this] {
             goTo(rowOfLicence(QStringLiteral("V2")), eg::Nom);
             pressKey(Qt::Key_2, Qt::ControlModifier);
         },
         Held{"2", "-66", "V2"}},
        {"-66's code typed in pds",
         [this] {
             goTo(rowOfLicence(QStringLiteral("V2")), eg::Pds);
             scan(QStringLiteral("2"));
         },
         Held{"2", "-66", "V2"}},
    };
    for (const auto& route : routes) {
        for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
            SCOPED_TRACE(std::string(route.name) + (answer == MessageAnswer::Yes ? ", Yes" : ", No"));
            open(rows);
            answer_ = answer;
            const qsizetype before = dialogs_.messages().size();
            route.act();
            pressKey(Qt::Key_Escape);
            // One question, which says the draw may hold him.
            const QList<MessageRequest> told = toldSince(before);
            ASSERT_EQ(told.size(), 1);
            EXPECT_EQ(told.first().buttons, platform::MessageButtons::YesNo);
            for (const char* named : {"BERNARD Luc", "JC VOIRON", "-60"})
                EXPECT_TRUE(told.first().text.contains(QLatin1String(named))) << named << ": " << told.first().text.toStdString();
            const Held stays{"1", "-60", "V2"};
            const std::optional<Held> expected =
                answer == MessageAnswer::No ? std::optional<Held>(stays)
                                            : (route.moved.pds.isEmpty() ? std::nullopt : std::optional<Held>(route.moved));
            EXPECT_EQ(held(QStringLiteral("V2")), expected);
            EXPECT_EQ(held(QStringLiteral("V1")), (Held{"1", "-60", "V1"}));
            if (answer == MessageAnswer::Yes && QLatin1String(route.name) == QLatin1String("Ctrl+2"))
                keepMessagePicture(told.first(), QStringLiteral("draw_may_hold_namesake_%1").arg(language()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DrawnNamesakesTest, kLanguageSettings, languageName);

}  // namespace
