// Three team classes in the men's seniors (codes 8, 9 and 10, each labelled
// EQU), drawn through Enrolda's real windows on its shipped settings: the
// roll call, the count and the bracket screen name the class drawn as the
// weight list does ("EQU 9"), count its teams, not competitors, and its
// printed sheet names it where an individual class's says "Cat. -100".

#include "enrolda/draw/windows/first_bracket_screen.h"
#include "enrolda/draw/windows/present_count_dialog.h"
#include "enrolda/draw/windows/roll_call_dialog.h"
#include "enrolda/draw/windows/seeds_dialog.h"
#include "enrolda/draw/windows/separation_level_dialog.h"
#include "enrolda/draw/windows/weight_class_dialog.h"
#include "enrolda/side_tools/windows/folder_list.h"
#include "enrolda/windows/entry_window.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/common/category_bytes.h"
#include "tests/common/three_team_classes.h"
#include "tests/enrolda/draw/men_seniors_draw.h"
#include "tests/enrolda/enrolda_fixture.h"
#include "tests/enrolda/shipped_texts.h"
#include "tests/support/poppler.h"
#include "tests/support/window_check.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using platform::MessageAnswer;
using test_category::CategoryRow;

struct DrawCase {
    const char* name;
    int language;  // 0 French, 1 English
    int code;      // the team class drawn
    int teams;
    // What each window says of it.
    const char* heading;       // the roll call's
    const char* announcement;  // the count's, up to the draw's kind
    const char* screen;        // the bracket screen's title, up to the count
    const char* sheetClass;    // line 3 of the printed sheet
    const char* sheetCount;    // line 4
};

// Four teams are drawn into pools (fewer than 8), eight into a bracket.
const DrawCase kCases[] = {
    {"FrenchPoolsOfClass9", 0, 9, 4, "Catégorie EQU 9", "EQU 9 : 4 équipe(s), tirage en poules",
     "Poules de EQU 9, 4 équipe(s)", "Cat. EQU 9", "Nombre d'Equipes: 4"},
    {"EnglishPoolsOfClass9", 1, 9, 4, "Weight class EQU 9", "EQU 9: 4 team(s), drawn into pools",
     "Pools of EQU 9, 4 team(s)", "Category EQU 9", "Teams: 4"},
    {"FrenchBracketOfClass10", 0, 10, 8, "Catégorie EQU 10", "EQU 10 : 8 équipe(s), tirage en tableau.",
     "Tableau de Compétition : EQU 10, 8 équipe(s)", "Cat. EQU 10", "Nombre d'Equipes: 8"},
    {"EnglishBracketOfClass10", 1, 10, 8, "Weight class EQU 10", "EQU 10: 8 team(s), drawn into a bracket.",
     "Competition bracket: EQU 10, 8 team(s)", "Category EQU 10", "Teams: 8"},
};

// Keeps a picture of `window` under its title, as a title bar shows it
// (an offscreen window has none), in the folder JUDO_WINDOW_SHOTS names.
void keepWithTitle(QWidget& window, const QString& name)
{
    const QString folder = qEnvironmentVariable("JUDO_WINDOW_SHOTS");
    if (folder.isEmpty())
        return;
    const QPixmap shown = window.grab();
    const int bar = window.fontMetrics().height() + 12;
    QImage picture(shown.width(), shown.height() + bar, QImage::Format_RGB32);
    picture.fill(QColor(0xd0, 0xd0, 0xd8));
    QPainter painter(&picture);
    painter.setFont(window.font());
    painter.drawText(QRect(8, 0, shown.width() - 16, bar), Qt::AlignVCenter | Qt::AlignLeft, window.windowTitle());
    painter.drawPixmap(0, bar, shown);
    painter.end();
    EXPECT_TRUE(picture.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
}

void PrintTo(const DrawCase& c, std::ostream* os)
{
    *os << c.name;
}

class TeamClassesDrawWindows : public ::testing::TestWithParam<DrawCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test_poppler::installed()) << "pdftotext and pdftoppm (poppler-utils) are needed";
        enrolda_test::useShippedTexts(folders_);
        three_team_classes::writeWeightTable(folders_.system());
        folders_.writeShippedIni();
        folders_.writeIni(folders_.ini() + (GetParam().language == 1 ? QByteArray("Langue= 1\r\n") : QByteArray()));
        state_.location = folders_.location();
        // Teams in each of the three classes, those of the class drawn last
        // in the file, after a man of an individual class.
        QList<CategoryRow> rows{{{"PDS", "6"}, {"NPOIDS", "-100"}, {"NOM", "MARTIN Paul"}, {"CLUB", "JC LILLE"},
                                 {"XTYPE", "Q"}, {"AGE", "S"}, {"SEXE", "M"}}};
        for (int code : {8, 9, 10}) {
            const int teams = code == GetParam().code ? GetParam().teams : 2;
            for (int k = 1; k <= teams; ++k) {
                const QByteArray club = QStringLiteral("CLUB %1-%2").arg(code).arg(k).toLatin1();
                rows.append({{"PDS", QByteArray::number(code)}, {"NPOIDS", "EQU"}, {"NOM", club}, {"CLUB", club},
                             {"XTYPE", "Q"}, {"PI", "3"}, {"PN", "0"}, {"AGE", "S"}, {"SEXE", "M"}});
            }
        }
        test_category::writeCategory(QDir(folders_.competition()).filePath(QStringLiteral("MSEN.DBF")), rows);
    }

    QString picture(const char* window) const
    {
        return QStringLiteral("item3-enrolda-%1-%2-%3")
            .arg(QLatin1String(window), GetParam().code == 9 ? QStringLiteral("pools") : QStringLiteral("bracket"),
                 GetParam().language == 0 ? QStringLiteral("fr") : QStringLiteral("en"));
    }

    enrolda_test::EnroldaFolders folders_;
    enrolda::EnroldaState state_;
    platform::ScriptedDialogs dialogs_;
};

TEST_P(TeamClassesDrawWindows, EachWindowAndTheSheetNameTheTeamClassAndCountItsTeams)
{
    const DrawCase& c = GetParam();
    enrolda::EntryWindow window(state_);
    men_seniors_draw::open(window, folders_.competition());
    men_seniors_draw::chooseClubLevel(dialogs_);
    QString listed;
    dialogs_.driveWindow([&](QDialog& shown) {
        auto& weights = dynamic_cast<enrolda::WeightClassDialog&>(shown);
        weights.Liste1()->setCurrentRow(c.code - 1);
        listed = weights.Liste1()->currentItem()->text();
        weights.Commande1()->click();
    });
    QString heading;
    dialogs_.driveWindow([&](QDialog& shown) {
        auto& rollCall = dynamic_cast<enrolda::RollCallDialog&>(shown);
        heading = rollCall.Etiquette1()->text();
        window_check::showAtOpeningSize(rollCall);
        window_check::keepPicture(rollCall, picture("roll-call"));
        rollCall.Commande1()->click();
    });
    QString announcement;
    QString countTitle;
    QString counted;
    dialogs_.driveWindow([&](QDialog& shown) {
        auto& count = dynamic_cast<enrolda::PresentCountDialog&>(shown);
        announcement = count.announcement()->text();
        countTitle = count.windowTitle();
        counted = count.Etiquette1()->text();
        window_check::showAtOpeningSize(count);
        keepWithTitle(count, picture("count"));
        EXPECT_TRUE(window_check::nothingCut(count));
        count.Commande1()->click();
    });
    dialogs_.driveWindow([](QDialog& shown) { dynamic_cast<enrolda::SeedsDialog&>(shown).Commande2()->click(); });
    dialogs_.answerMessage(MessageAnswer::Ok);  // no printer: where the sheets are
    QString screen;
    dialogs_.driveWindow([&](QDialog& shown) {
        auto& first = dynamic_cast<enrolda::FirstBracketScreen&>(shown);
        screen = first.windowTitle();
        keepWithTitle(first, picture("screen"));
        first.Commande3()->click();
    });
    window.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(2);

    EXPECT_EQ(dialogs_.pending(), 0);
    EXPECT_EQ(listed, QStringLiteral("EQU %1").arg(c.code));
    EXPECT_EQ(heading, QString::fromUtf8(c.heading));
    EXPECT_TRUE(announcement.startsWith(QString::fromUtf8(c.announcement))) << announcement.toStdString();
    EXPECT_EQ(countTitle, c.language == 0 ? QStringLiteral("Équipes présentes") : QStringLiteral("Present teams"));
    EXPECT_EQ(counted, (c.language == 0 ? QStringLiteral("Nb d'équipes présentes :  %1") : QStringLiteral("Teams present:  %1"))
                           .arg(c.teams));
    EXPECT_TRUE(screen.startsWith(QString::fromUtf8(c.screen))) << screen.toStdString();
    for (const QString& said : {heading, countTitle, counted, announcement, screen}) {
        EXPECT_FALSE(said.contains(QStringLiteral("judoka"), Qt::CaseInsensitive)) << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("competitor"), Qt::CaseInsensitive)) << said.toStdString();
    }

    // The sheets, printed to a PDF in the competition folder for want of a
    // printer: every page names the class.
    const QStringList pdfs = QDir(folders_.competition()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1) << pdfs.join(QLatin1Char(' ')).toStdString();
    const QString pdf = QDir(folders_.competition()).filePath(pdfs.first());
    auto text = test_poppler::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.has_value());
    const QString sheet = QString::fromUtf8(*text);
    const qsizetype pages = sheet.count(QLatin1Char('\f'));
    ASSERT_GE(pages, 1);
    EXPECT_EQ(sheet.count(QString::fromUtf8(c.sheetClass)), pages) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QString::fromUtf8(c.sheetCount))) << sheet.toStdString();
    const QString shots = qEnvironmentVariable("JUDO_WINDOW_SHOTS");
    if (!shots.isEmpty())
        test_poppler::run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                        QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                        QStringLiteral("1"), pdf,
                                                        QDir(shots).filePath(picture("sheet"))});
}

INSTANTIATE_TEST_SUITE_P(TeamClasses, TeamClassesDrawWindows, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

}  // namespace
