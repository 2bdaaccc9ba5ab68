// The fight clock's time box as the mat table types a corrected time into
// it, on the keyboards it meets: a US layout, where ":" is Shift+semicolon,
// and a French one, where the digits take Shift. Shift+T opens the box and
// hands it the keys, every key that types a character goes into it, Ctrl+T
// applies the time; a text the box cannot read, or 0:00, is refused with a
// message naming the forms it takes, and the box stays open on it. Tableau
// runs on the settings it ships, the fight clock ticked in the parameters
// window of its first start, in French and in English; a picture of the
// board with a time typed is kept in each language.

#include "data/tools/csv_file.h"
#include "platform/manual_clock.h"
#include "platform/ui/qt_dialog_handler.h"
#include "platform/ui/scripted_dialogs.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/frame/windows/parameters_window.h"
#include "tableau/scoreboard/windows/scoreboard_window.h"
#include "tableau/tableau_program.h"
#include "tests/common/category_bytes.h"
#include "tests/support/shipped_system_folder.h"
#include "tests/support/test_files.h"
#include "tests/support/window_check.h"
#include "tests/tableau/repechage/repechage_draws.h"
#include "tests/tableau/scoreboard/scoreboard_fakes.h"
#include "tests/tableau/tableau_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using platform::MessageAnswer;
using tableau::Menu;

// One key as a keyboard layout sends it: the key, the character it types
// and the modifiers held.
struct Stroke {
    Qt::Key key;
    char text;
    Qt::KeyboardModifiers modifiers;
};

// What a keyboard sends for `typed`: on a US layout ":" is Shift+semicolon
// (Qt::Key_Colon with Shift) and the digits are plain; on a French one ":"
// is plain and the digits take Shift.
QList<Stroke> strokes(const char* typed, bool french)
{
    QList<Stroke> keys;
    for (const char* c = typed; *c != '\0'; ++c) {
        if (*c == ':')
            keys.append({Qt::Key_Colon, ':', french ? Qt::NoModifier : Qt::ShiftModifier});
        else
            keys.append({Qt::Key(Qt::Key_0 + (*c - '0')), *c, french ? Qt::ShiftModifier : Qt::NoModifier});
    }
    return keys;
}

// The board's refusal of a typed time (form "FrmChrono"), %1 what was typed.
constexpr int kTimeRefused = 8420;

struct TypedTime {
    const char* name;
    const char* typed;
    bool frenchKeys;
    const char* digits;  // the clock's three digits once applied; nullptr: refused
};

const TypedTime kTimes[] = {
    {"usMinutesAndSeconds", "03:20", false, "320"},
    {"usSecondsOnly", "00:08", false, "008"},
    {"usOneDigitMinutes", "2:05", false, "205"},
    {"frenchShiftedDigits", "3:20", true, "320"},
    {"minutesAlone", "4", false, "400"},
    {"noColon", "320", false, nullptr},
    {"zero", "00:00", false, nullptr},
    {"secondsPastFiftyNine", "1:75", false, nullptr},
};

class ScoreboardTimeBoxTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        language = GetParam();
        ASSERT_NO_FATAL_FAILURE(shipped_system_folder::copyInto(folders.system(), shipped_system_folder::tables()));
        ASSERT_TRUE(QFile::copy(QStringLiteral(JUDO_SOURCE_DIR "/tableau/Tableau.ini"), folders.iniPath()));
        const QString competition = folders.competition();
        test_category::writeCategory(competition + QStringLiteral("/MSEN.DBF"), {});
        test_files::write(competition + QStringLiteral("/MSen.par"), "TOURNOI\r\n15/06/2025 ARRAS\r\n");
        repechage_draws::HandDraw draw = repechage_draws::drawOf(12);
        draw.at(193).code = "12";
        draw.writeTo(competition + QStringLiteral("/MS1.tiv"), 197);

        state = folders.state();
        program = std::make_unique<tableau::TableauProgram>(state, clock, sound);
        // The first start asks for the language; the operator ticks the
        // fight clock.
        dialogs.driveWindow([this](QDialog& shown) {
            auto& parameters = dynamic_cast<tableau::ParametersWindow&>(shown);
            parameters.List1()->setCurrentRow(language);
            parameters.Check1(tableau::ParametersModel::Chrono)->click();
            shown.reject();
        });
        program->start();
        program->mainWindow().show();
        program->mainWindow().askLanguageAtFirstStart();
        ASSERT_EQ(dialogs.pending(), 0);
        ASSERT_TRUE(state.settings.gChrono);

        state.classe.gDossierCategorie = competition + QLatin1Char('/');
        choose(Menu::T_OK);
        Q_EMIT program->mainWindow().action(Menu::sexe)->menu()->aboutToShow();
        choose(Menu::masc);
        Q_EMIT program->mainWindow().action(Menu::age)->menu()->aboutToShow();
        choose(Menu::sen);
        choose(tableau::poids(0));
        ASSERT_EQ(state.classe.gCodeCategorie, QStringLiteral("MS1"));
        ASSERT_EQ(program->mainWindow().Etiquette1(0)->text().trimmed(), QStringLiteral("COMBATTANT 1"));
    }

    void TearDown() override { program.reset(); }

    void choose(Menu menu) { program->mainWindow().action(menu)->trigger(); }

    // The shipped text of the board's form in the test's language.
    QString said(int number) const
    {
        auto records = system_folder::readCsvFile(QStringLiteral(JUDO_SOURCE_DIR "/data/sources/langue.csv"));
        for (const system_folder::CsvRecord& r : records.valueOr({})) {
            if (r.fields.size() >= 5 && r.fields[0] == QLatin1String("TABLEAU")
                && r.fields[1] == QLatin1String("FrmChrono") && r.fields[2].toInt() == number)
                return r.fields[3 + language];
        }
        ADD_FAILURE() << number << " is no shipped text";
        return {};
    }

    int language = 0;
    tableau_test::TableauFolders folders;
    platform::ScriptedDialogs dialogs;
    platform::ManualClock clock{QDateTime(QDate(2025, 6, 15), QTime(9, 0))};
    scoreboard_test::RecordingSound sound;
    tableau::TableauState state;
    std::unique_ptr<tableau::TableauProgram> program;
};

TEST_P(ScoreboardTimeBoxTest, ShiftTOpensTheBoxWhichTakesEveryTypedCharacterAndRefusesWhatIsNoTime)
{
    for (const TypedTime& time : kTimes) {
        SCOPED_TRACE(time.name);
        dialogs.driveWindow([&](QDialog& shown) {
            auto& board = dynamic_cast<tableau::ScoreboardWindow&>(shown);
            QApplication::setActiveWindow(&board);
            board.setFocus();
            QTest::keyClick(&board, Qt::Key_T, Qt::ShiftModifier);
            ASSERT_TRUE(board.Text1()->isEnabled());
            // The box took the focus and its text is typed over.
            EXPECT_EQ(QApplication::focusWidget(), board.Text1());
            if (QApplication::focusWidget() != board.Text1()) {
                board.Text1()->setFocus();  // as a click into it would
                board.Text1()->selectAll();
            }
            for (const Stroke& s : strokes(time.typed, time.frenchKeys))
                QTest::keyClick(QApplication::focusWidget(), s.key, s.modifiers);
            EXPECT_EQ(board.Text1()->text(), QString::fromLatin1(time.typed));
            EXPECT_EQ(board.Label4(4)->text(), QStringLiteral("0")) << "no shifted key scored";
            if (QByteArray(time.name) == "usMinutesAndSeconds")
                window_check::keepPicture(board, QStringLiteral("time-box-typed-%1")
                                                     .arg(language == 0 ? QStringLiteral("fr") : QStringLiteral("en")));
            QString refusal;
            if (time.digits == nullptr) {
                dialogs.answerMessage([&refusal, &time, &board, this](const platform::MessageRequest& request) {
                    refusal = request.text;
                    if (QByteArray(time.name) == "noColon") {
                        const std::unique_ptr<QMessageBox> box = platform::QtDialogHandler::makeMessageBox(request);
                        window_check::showAtOpeningSize(*box);
                        window_check::keepPicture(*box, QStringLiteral("time-box-refused-%1")
                                                            .arg(language == 0 ? QStringLiteral("fr") : QStringLiteral("en")));
                        // Closed, the box gives the board back its keys.
                        box->hide();
                        QApplication::setActiveWindow(&board);
                    }
                    return MessageAnswer::Ok;
                });
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
            if (time.digits != nullptr) {
                EXPECT_FALSE(board.Text1()->isEnabled());
                EXPECT_EQ(board.Digit(0)->text() + board.Digit(1)->text() + board.Digit(2)->text(),
                          QString::fromLatin1(time.digits));
            } else {
                EXPECT_EQ(refusal, said(kTimeRefused).arg(QString::fromLatin1(time.typed)));
                EXPECT_TRUE(board.Text1()->isEnabled()) << "the box stays open on what was typed";
                EXPECT_EQ(board.Text1()->text(), QString::fromLatin1(time.typed));
                EXPECT_EQ(QApplication::focusWidget(), board.Text1());
            }
            // Back to the bracket without a result.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        });
        QTest::mouseClick(program->mainWindow().Etiquette1(0), Qt::LeftButton);
        EXPECT_EQ(dialogs.pending(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ScoreboardTimeBoxTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace
