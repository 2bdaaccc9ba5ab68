/*
 * Tests the dialog seam. Code asks through Dialogs::message, Dialogs::input and Dialogs::exec; a
 * ScriptedDialogs object alive in the test answers in a person's place, records each request and
 * ends the process with the box's text when a box is unscripted or answered wrongly. Scripts nest,
 * and the inner one serves until it is destroyed. QtDialogHandler builds the real boxes. Its tests
 * check the buttons, default button, Escape handling and captions of each MessageButtons value,
 * and that long messages of several kinds fit the screen, checked again in child processes on
 * offscreen screens of given sizes.
 */
#include "platform/ui/dialogs.h"
#include "platform/ui/qt_dialog_handler.h"
#include "platform/ui/scripted_dialogs.h"
#include "platform/ui/window_placement.h"
#include "tests/support/param_names.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QLabel>
#include <QScreen>
#include <QTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace {

using platform::Dialogs;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::QtDialogHandler;
using platform::ScriptedDialogs;

// A window that deletes something only when the operator says Yes.
class EraseWindow : public QWidget {
public:
    // The connection's context is the button, so the lambda is no longer called once the button,
    // and the window with it, is gone.
    EraseWindow()
    {
        button = new QPushButton(QStringLiteral("Effacer"), this);
        QObject::connect(button, &QPushButton::clicked, button, [this] {
            // Only a Yes answer sets erased; any other answer leaves it false.
            if (Dialogs::message(this, QStringLiteral("Effacer Oui/nom"), MessageButtons::YesNo)
                == MessageAnswer::Yes)
                erased = true;
        });
    }

    QPushButton* button = nullptr;
    bool erased = false;
};

// A modal window with a name field, OK and Cancel, and a button that asks a
// question while the window is open.
class NameDialog : public QDialog {
public:
    NameDialog()
    {
        auto* layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        check = new QPushButton(QStringLiteral("Vérifier"), this);
        buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        layout->addWidget(edit);
        layout->addWidget(check);
        layout->addWidget(buttons);
        QObject::connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        // checkAnswer keeps the answer, so a test can see that a question asked from inside the
        // open modal window was served.
        QObject::connect(check, &QPushButton::clicked, this, [this] {
            checkAnswer = Dialogs::message(this, QStringLiteral("Déja dans le fichier.."));
        });
    }

    // The buttons come from the button box, so tests click the same widgets whose signals accept
    // or reject the dialog.
    QPushButton* okButton() const { return buttons->button(QDialogButtonBox::Ok); }
    QPushButton* cancelButton() const { return buttons->button(QDialogButtonBox::Cancel); }

    QLineEdit* edit = nullptr;
    QPushButton* check = nullptr;
    QDialogButtonBox* buttons = nullptr;
    // Empty until the check button's box has been answered.
    std::optional<MessageAnswer> checkAnswer;
};

// Sets the program's title for one test and puts the old one back.
class ProgramTitle {
public:
    // Saves the current display name before changing it, so the destructor restores it even when
    // an ASSERT leaves the test early.
    explicit ProgramTitle(const QString& title) : previous_(QGuiApplication::applicationDisplayName())
    {
        QGuiApplication::setApplicationDisplayName(title);
    }
    ~ProgramTitle() { QGuiApplication::setApplicationDisplayName(previous_); }

private:
    QString previous_;
};

TEST(ScriptedDialogsTest, TheScriptedAnswerDecidesAndTheQuestionIsRecorded)
{
    const struct {
        const char* name;
        MessageAnswer answer;
        bool erased;
    } cases[] = {
        {"yes erases", MessageAnswer::Yes, true},
        {"no keeps", MessageAnswer::No, false},
    };
    // Sets the display name that a box without a title of its own falls back on.
    const ProgramTitle title(QStringLiteral("Enrolda"));
    for (const auto& c : cases) {
        // A fresh script for each case, so each one starts with no recorded messages and no queued
        // answers.
        ScriptedDialogs dialogs;
        dialogs.answerMessage(c.answer);
        EraseWindow window;
        // The click runs the button's slot at once, so the box has been asked and answered by the
        // time mouseClick returns.
        QTest::mouseClick(window.button, Qt::LeftButton);
        EXPECT_EQ(window.erased, c.erased) << c.name;
        ASSERT_EQ(dialogs.messages().size(), 1) << c.name;
        const platform::MessageRequest& asked = dialogs.messages().front();
        EXPECT_EQ(asked.text, QStringLiteral("Effacer Oui/nom"));
        EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
        EXPECT_EQ(asked.icon, MessageIcon::None);
        // A box without a title of its own shows the program's.
        EXPECT_EQ(asked.title, QStringLiteral("Enrolda"));
        EXPECT_EQ(asked.parent, &window);
        // pending() of 0 shows that the one scripted answer was used up.
        EXPECT_EQ(dialogs.pending(), 0);
    }
}

TEST(ScriptedDialogsTest, AGivenTitleAndIconAreKept)
{
    ScriptedDialogs dialogs;
    dialogs.answerMessage(MessageAnswer::Ok);
    // A null parent and a given title are both recorded as passed, not replaced by defaults.
    Dialogs::message(nullptr, QStringLiteral("The following Error occurred:\n\nDisque plein\nNumber: 61"),
                     MessageButtons::Ok, MessageIcon::Critical, QStringLiteral("Tableau"));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("Tableau"));
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Critical);
    EXPECT_EQ(dialogs.messages()[0].parent, nullptr);
}

TEST(ScriptedDialogsTest, AQuestionAskedUntilYesTakesTheAnswersInOrder)
{
    ScriptedDialogs dialogs;
    dialogs.answerMessage(MessageAnswer::No);
    // An answer can be a function, called with the request so it can check what was asked before
    // it answers.
    dialogs.answerMessage([](const platform::MessageRequest& request) {
        EXPECT_EQ(request.icon, MessageIcon::Exclamation);
        return MessageAnswer::No;
    });
    dialogs.answerMessage(MessageAnswer::Yes);
    int asked = 0;
    // Answers are taken in the order scripted (No, No, Yes), so the loop asks three times.
    do {
        ++asked;
    } while (Dialogs::message(nullptr, QStringLiteral("Revenir au Tirage au sort"),
                              MessageButtons::YesNo, MessageIcon::Exclamation)
             != MessageAnswer::Yes);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(dialogs.messages().size(), 3);
}

TEST(ScriptedDialogsTest, InputBoxesGiveTheScriptedTextOrCancel)
{
    const ProgramTitle title(QStringLiteral("Enrolda"));
    ScriptedDialogs dialogs;
    dialogs.answerInput(QStringLiteral("DUPONT"));
    // nullopt scripts an input box that the operator cancels.
    dialogs.answerInput(std::nullopt);
    EXPECT_EQ(Dialogs::input(nullptr, QStringLiteral("Nom"), QStringLiteral("Nom"), QStringLiteral("D")),
              QStringLiteral("DUPONT"));
    // This box gets no title argument, so it is recorded with the program's display name.
    EXPECT_EQ(Dialogs::input(nullptr, QStringLiteral("Club")), std::nullopt);
    ASSERT_EQ(dialogs.inputs().size(), 2);
    EXPECT_EQ(dialogs.inputs()[0].prompt, QStringLiteral("Nom"));
    EXPECT_EQ(dialogs.inputs()[0].title, QStringLiteral("Nom"));
    EXPECT_EQ(dialogs.inputs()[0].defaultText, QStringLiteral("D"));
    EXPECT_EQ(dialogs.inputs()[1].title, QStringLiteral("Enrolda"));
}

TEST(ScriptedDialogsTest, TheDriverFillsAndClosesTheModalWindow)
{
    const struct {
        const char* name;
        bool pressOk;
        int result;
    } cases[] = {
        {"ok accepts", true, QDialog::Accepted},
        {"cancel rejects", false, QDialog::Rejected},
    };
    for (const auto& c : cases) {
        ScriptedDialogs dialogs;
        bool sawItOpen = false;
        // The driver is called while the dialog is shown, and it must close it, here by clicking
        // OK or Cancel.
        dialogs.driveWindow([&](QDialog& shown) {
            auto& dialog = static_cast<NameDialog&>(shown);
            sawItOpen = dialog.isVisible();
            QTest::keyClicks(dialog.edit, QStringLiteral("Martin"));
            QTest::mouseClick(c.pressOk ? dialog.okButton() : dialog.cancelButton(), Qt::LeftButton);
        });
        NameDialog dialog;
        // exec returns the code the dialog finished with: Accepted or Rejected, according to the
        // button pressed.
        const int result = Dialogs::exec(dialog);
        EXPECT_TRUE(sawItOpen) << c.name;
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(dialog.edit->text(), QStringLiteral("Martin")) << c.name;
        EXPECT_FALSE(dialog.isVisible()) << c.name;
        // The driven window is recorded as QDialog, since NameDialog adds no meta-object of its
        // own.
        EXPECT_EQ(dialogs.windows(), QList<QString>{QStringLiteral("QDialog")}) << c.name;
    }
}

TEST(ScriptedDialogsTest, AWindowCanAskWhileItIsOpenAndGiveItsOwnResultCode)
{
    ScriptedDialogs dialogs;
    dialogs.answerMessage(MessageAnswer::Ok);
    dialogs.driveWindow([](QDialog& shown) {
        auto& dialog = static_cast<NameDialog&>(shown);
        // The click asks a message box from inside the open window, and the scripted Ok answers
        // it.
        QTest::mouseClick(dialog.check, Qt::LeftButton);
        // done(7) closes the dialog with a code of its own, which exec passes through.
        dialog.done(7);
    });
    NameDialog dialog;
    dialog.setResult(QDialog::Accepted);  // a window shown before starts afresh
    EXPECT_EQ(Dialogs::exec(dialog), 7);
    EXPECT_EQ(dialog.checkAnswer, MessageAnswer::Ok);
    ASSERT_EQ(dialogs.messages().size(), 1);
    // The question's parent is the open dialog, because the check slot passes this.
    EXPECT_EQ(dialogs.messages()[0].parent, &dialog);
}

TEST(ScriptedDialogsTest, AnInnerScriptPutsTheOuterOneBack)
{
    ScriptedDialogs outer;
    outer.answerMessage(MessageAnswer::Cancel);
    {
        // While inner lives it serves every box. Its destruction puts outer back, whose Cancel
        // then answers the second box.
        ScriptedDialogs inner;
        inner.answerMessage(MessageAnswer::Retry);
        EXPECT_EQ(Dialogs::message(nullptr, QStringLiteral("a"), MessageButtons::RetryCancel),
                  MessageAnswer::Retry);
    }
    EXPECT_EQ(Dialogs::message(nullptr, QStringLiteral("b"), MessageButtons::RetryCancel),
              MessageAnswer::Cancel);
    // outer recorded only the box it answered, not the one inner took.
    EXPECT_EQ(outer.messages().size(), 1);
}

TEST(ScriptedDialogsDeathTest, AnUnscriptedOrWrongAnswerStopsWithTheText)
{
    // The threadsafe style runs each death statement in a newly started copy of the test binary
    // rather than a fork of this process, which already runs a Qt application.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Four misuses, each ending the process with a message naming the box: no answer queued, an
    // answer that is not among the box's buttons, an input box with nothing queued, and a driver
    // that returns without closing the window.
    EXPECT_DEATH(
        {
            ScriptedDialogs dialogs;
            Dialogs::message(nullptr, QStringLiteral("Sauvegarder: "), MessageButtons::YesNo);
        },
        "message box YesNo \"Sauvegarder: \" was shown with no scripted answer");
    EXPECT_DEATH(
        {
            ScriptedDialogs dialogs;
            dialogs.answerMessage(MessageAnswer::Ok);
            Dialogs::message(nullptr, QStringLiteral("Sauvegarder: "), MessageButtons::YesNo);
        },
        "answer Ok scripted for message box YesNo \"Sauvegarder: \"");
    EXPECT_DEATH(
        {
            ScriptedDialogs dialogs;
            Dialogs::input(nullptr, QStringLiteral("Nom"));
        },
        "input box \"Nom\" was shown with no scripted answer");
    EXPECT_DEATH(
        {
            ScriptedDialogs dialogs;
            dialogs.driveWindow([](QDialog&) {});
            QDialog dialog;
            dialog.setWindowTitle(QStringLiteral("Barrage"));
            Dialogs::exec(dialog);
        },
        "modal window QDialog \"Barrage\" left it open");
}

TEST(ScriptedDialogsDeathTest, ARealDialogWithNoScreenStopsInsteadOfHanging)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The tests run on the offscreen platform, where nobody can click a real box, so Dialogs stops
    // with the box's text instead of waiting forever.
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    EXPECT_DEATH(Dialogs::message(nullptr, QStringLiteral("Choisir un autre tri")),
                 "nobody can answer it: \"Choisir un autre tri\"");
}

// shown lists the expected buttons with the default one first. escapeCloses says whether Escape
// closes the box, and escapeAnswer is the answer the box then gives.
struct BoxCase {
    const char* name;
    MessageButtons buttons;
    QList<QMessageBox::StandardButton> shown;
    bool escapeCloses;
    MessageAnswer escapeAnswer;
};

// Named by its case in the test's name and in a failure.
void PrintTo(const BoxCase& c, std::ostream* os)
{
    *os << c.name;
}

class QtMessageBoxTest : public testing::TestWithParam<BoxCase> {};

TEST_P(QtMessageBoxTest, ButtonsDefaultAndEscapeAreThoseOfTheProgramsBoxes)
{
    const BoxCase& c = GetParam();
    // The request lists parent, text, buttons, icon and title; the markup in the text checks that
    // it is shown as written.
    const std::unique_ptr<QMessageBox> box = QtDialogHandler::makeMessageBox(
        {nullptr, QStringLiteral("<b>Dupont</b>"), c.buttons, MessageIcon::Question,
         QStringLiteral("Tableau")});
    QList<QMessageBox::StandardButton> shown;
    for (QAbstractButton* button : box->buttons())
        shown.append(box->standardButton(button));
    // Both lists are sorted, so only the set of buttons is compared, not the order the box holds
    // them in.
    std::sort(shown.begin(), shown.end());
    QList<QMessageBox::StandardButton> expected = c.shown;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);
    // The first listed button must be the box's default.
    EXPECT_EQ(box->defaultButton(), box->button(c.shown.front()));
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Tableau"));
    EXPECT_EQ(box->textFormat(), Qt::PlainText);

    box->show();
    QTest::keyClick(box.get(), Qt::Key_Escape);
    // A YesNo box stays open on Escape and on a close request, and only a button ends it.
    EXPECT_EQ(box->isVisible(), !c.escapeCloses);
    if (c.escapeCloses) {
        // Escape gives Cancel where the box has a Cancel button, and Ok on a box with Ok alone.
        EXPECT_EQ(QtDialogHandler::answerOf(*box, c.buttons), c.escapeAnswer);
    } else {
        EXPECT_EQ(box->clickedButton(), nullptr);
        box->close();
        EXPECT_TRUE(box->isVisible()) << "the close box must not answer a Yes/No question";
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        EXPECT_FALSE(box->isVisible());
        EXPECT_EQ(QtDialogHandler::answerOf(*box, c.buttons), MessageAnswer::Yes);
    }
}

// Each instantiation is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(
    Buttons, QtMessageBoxTest,
    testing::Values(
        BoxCase{"Ok", MessageButtons::Ok, {QMessageBox::Ok}, true, MessageAnswer::Ok},
        BoxCase{"OkCancel", MessageButtons::OkCancel, {QMessageBox::Ok, QMessageBox::Cancel}, true,
                MessageAnswer::Cancel},
        BoxCase{"YesNo", MessageButtons::YesNo, {QMessageBox::Yes, QMessageBox::No}, false,
                MessageAnswer::Yes},
        BoxCase{"YesNoCancel", MessageButtons::YesNoCancel,
                {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}, true, MessageAnswer::Cancel},
        BoxCase{"RetryCancel", MessageButtons::RetryCancel,
                {QMessageBox::Retry, QMessageBox::Cancel}, true, MessageAnswer::Cancel}),
    [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

// What a message of `length` characters says, of each kind a program shows:
// prose naming a system folder, the folder's path alone (a single word), or
// a list of short lines.
struct LongTextKind {
    const char* name;
    // Returns a message of its kind exactly length characters long.
    QString (*text)(int length);
    bool french = true;  // its box's buttons speak French, as a French program's do
};

// Captions for every answer that the Ok and YesNoCancel boxes below can give.
const QMap<MessageAnswer, QString> kFrenchButtons{{MessageAnswer::Ok, QStringLiteral("OK")},
                                                  {MessageAnswer::Cancel, QStringLiteral("Annuler")},
                                                  {MessageAnswer::Yes, QStringLiteral("Oui")},
                                                  {MessageAnswer::No, QStringLiteral("Non")}};

const LongTextKind kLongTextKinds[] = {
    {"prose", [](int length) {
         const QString words = QStringLiteral("Le dossier système ne contient pas BASEMUL.mdb ; ");
         // Repeats the sample once more than fits and cuts it to length. For example, a
         // 50-character sample at length 120 repeats 3 times (150 characters) and keeps 120.
         return words.repeated(length / int(words.size()) + 1).left(length);
     }},
    {"a path", [](int length) {
         const QString part = QStringLiteral("dossier-système/");
         // The prefix counts toward the length, so a short length may hold only part of it.
         return (QStringLiteral("/srv/judo/") + part.repeated(length / int(part.size()) + 1)).left(length);
     }},
    {"prose in English", [](int length) {
         const QString words = QStringLiteral("The system folder does not hold BASEMUL.mdb; ");
         return words.repeated(length / int(words.size()) + 1).left(length);
     }, false},
    {"lines", [](int length) {
         const QString line = QStringLiteral("MARTIN Paul : déjà dans le fichier\n");
         return line.repeated(length / int(line.size()) + 1).left(length);
     }},
};

// Keeps a picture of a box of about 4,000 characters, Ok alone, in the
// folder named by JUDO_WINDOW_SHOTS when it is set, for a person to look at.
void keepPicture(QWidget& box, const QString& name)
{
    const QString folder = qEnvironmentVariable("JUDO_WINDOW_SHOTS");
    // Only names that carry -4000- are kept: the 4000-character message of each kind and button
    // set.
    if (folder.isEmpty() || !name.contains(QStringLiteral("-4000-")))
        return;
    // mkpath creates the folder and any missing parents.
    QDir().mkpath(folder);
    box.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// From a few words to a folder's path of thousands of characters, the
// lengths about 3,300 to 5,000 included, whose box was once reckoned too wide
// and left the screen.
const int kLengths[] = {40, 500, 1500, 2500, 3300, 3700, 4000, 4500, 5000, 6000, 9000, 20000};

// Every message, of every kind and length, as the box shows it on the screen
// it opens on: the box on the screen, with room there for the title bar a
// window manager puts above it, its buttons in it, and its whole text there
// to be read, wrapped, scrolling once it is taller than the screen holds.
void expectEveryMessageFitsTheScreen()
{
    for (const LongTextKind& kind : kLongTextKinds) {
        for (const int length : kLengths) {
            SCOPED_TRACE(std::string(kind.name) + ", " + std::to_string(length) + " characters");
            const QString text = kind.text(length);
            // Ok alone and YesNoCancel, the widest set, for each kind and length.
            for (const MessageButtons buttons : {MessageButtons::Ok, MessageButtons::YesNoCancel}) {
                const std::unique_ptr<QMessageBox> box = QtDialogHandler::makeMessageBox(
                    {nullptr, text, buttons, MessageIcon::Exclamation, QStringLiteral("Enrolda"),
                     kind.french ? kFrenchButtons : QMap<MessageAnswer, QString>()});
                box->show();
                // Waits until the box is exposed, then lets pending layout events run, so the
                // geometry is final before it is measured.
                ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
                QApplication::processEvents();
                const QRect screen = box->screen()->availableGeometry();
                // availableGeometry leaves out panels and docks, so the box must fit the area a
                // window can use.
                EXPECT_TRUE(screen.contains(box->geometry()))
                    << "box at " << box->y() << ", " << box->height() << " high";
                // The box's geometry leaves out the title bar a window manager adds above it, so
                // kTitleBarHeight is added before comparing with the screen.
                EXPECT_LE(box->height() + platform::kTitleBarHeight, screen.height())
                    << "box " << box->height() << " high with a title bar of " << platform::kTitleBarHeight;
                for (QAbstractButton* button : box->buttons()) {
                    EXPECT_TRUE(button->isVisible());
                    EXPECT_TRUE(box->rect().contains(QRect(button->mapTo(box.get(), QPoint(0, 0)), button->size())));
                }
                // The box's own label must exist. When its text is moved into a QTextEdit named
                // MessageText, the label is hidden and the text edit shows the whole text.
                const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                ASSERT_NE(label, nullptr);
                EXPECT_EQ(box->text(), text);
                if (const auto* shown = box->findChild<QTextEdit*>(QStringLiteral("MessageText"))) {
                    EXPECT_EQ(shown->toPlainText(), text);
                    EXPECT_TRUE(shown->isVisible());
                    EXPECT_FALSE(label->isVisible());
                    EXPECT_TRUE(box->rect().contains(QRect(shown->mapTo(box.get(), QPoint(0, 0)), shown->size())));
                } else {
                    EXPECT_EQ(label->text(), text);
                    EXPECT_TRUE(label->isVisible());
                    // A label shown in place must be at least as tall as its wrapped text needs at
                    // its width, so no line is cut off.
                    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
                }
                keepPicture(*box, QStringLiteral("message-%1-%2-%3")
                                      .arg(QString::fromLatin1(kind.name).replace(u' ', u'-'))
                                      .arg(length)
                                      .arg(box->screen()->size().width()));
                // Clicking a button closes the box before the next case opens another.
                QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
                EXPECT_FALSE(box->isVisible());
            }
        }
    }
}

TEST(QtMessageBoxOnScreen, EveryMessageFitsTheScreenWithItsButtons)
{
    expectEveryMessageFitsTheScreen();
    // A message of a few lines is laid out as the toolkit lays it.
    const std::unique_ptr<QMessageBox> box = QtDialogHandler::makeMessageBox(
        {nullptr, QStringLiteral("Le fichier est ouvert ailleurs."), MessageButtons::Ok, MessageIcon::None,
         QStringLiteral("Enrolda")});
    // A short message keeps the plain label, and no text edit is added.
    EXPECT_EQ(box->findChild<QTextEdit*>(), nullptr);
}

// The same on the screens of a laptop and of a mat table, each another run
// of this program (a child process) on an offscreen screen of that size.
TEST(QtMessageBoxOnScreenChild, DISABLED_EveryMessageFitsTheScreenWithItsButtons)
{
    // The DISABLED_ prefix keeps this out of a normal run; the parent test starts it with
    // --gtest_also_run_disabled_tests.
    expectEveryMessageFitsTheScreen();
}

class QtMessageBoxOnScreens : public ::testing::TestWithParam<QSize> {};

TEST_P(QtMessageBoxOnScreens, EveryMessageFitsTheScreenWithItsButtons)
{
    QTemporaryDir dir;
    const QString screen = dir.filePath(QStringLiteral("screen.json"));
    {
        QFile file(screen);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // An offscreen platform config that describes one screen of the parameter's size, at 96
        // dpi and a device pixel ratio of 1.
        file.write(QStringLiteral(R"({"screens": [{"name": "Laptop", "x": 0, "y": 0, "width": %1, "height": %2, )"
                                  R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                       .arg(GetParam().width())
                       .arg(GetParam().height())
                       .toUtf8());
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child's Qt reads this variable at start and builds its offscreen screen from the config
    // file.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screen);
    child.setProcessEnvironment(environment);
    // Merged channels put the child's failure output into the text printed when a check fails.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Runs this same test binary, filtered to the child test.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=QtMessageBoxOnScreenChild.*"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    // -1 waits with no time limit.
    ASSERT_TRUE(child.waitForFinished(-1));
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // An exit code of 0 could also come from a filter that matches no test, so the output must
    // also show one passed test.
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

// Two screen sizes, each case named width x height.
INSTANTIATE_TEST_SUITE_P(Screens, QtMessageBoxOnScreens, ::testing::Values(QSize(1366, 768), QSize(1600, 900)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

// A program that speaks French gets French buttons, the answers unchanged;
// a button it gave no caption keeps the toolkit's.
TEST(QtMessageBoxCaptions, TheProgramsCaptionsNameTheButtons)
{
    // Only Retry and Cancel get captions.
    const QMap<MessageAnswer, QString> captions{{MessageAnswer::Retry, QStringLiteral("Réessayer")},
                                                {MessageAnswer::Cancel, QStringLiteral("Annuler")}};
    platform::MessageRequest request{nullptr, QStringLiteral("Le fichier est ouvert ailleurs."), MessageButtons::RetryCancel,
                           MessageIcon::Exclamation, QStringLiteral("Enrolda"), captions};
    const std::unique_ptr<QMessageBox> box = QtDialogHandler::makeMessageBox(request);
    EXPECT_EQ(box->button(QMessageBox::Retry)->text(), QStringLiteral("Réessayer"));
    EXPECT_EQ(box->button(QMessageBox::Cancel)->text(), QStringLiteral("Annuler"));
    box->show();
    QTest::mouseClick(box->button(QMessageBox::Retry), Qt::LeftButton);
    EXPECT_EQ(QtDialogHandler::answerOf(*box, MessageButtons::RetryCancel), MessageAnswer::Retry);

    // With the same captions on a Yes/No box, Yes has no caption, so it keeps the toolkit's
    // non-empty text.
    request.buttons = MessageButtons::YesNo;
    const std::unique_ptr<QMessageBox> other = QtDialogHandler::makeMessageBox(request);
    EXPECT_FALSE(other->button(QMessageBox::Yes)->text().isEmpty());

    // Every box shown through the seam carries the captions set.
    Dialogs::setAnswerCaptions(captions);
    ScriptedDialogs dialogs;
    dialogs.answerMessage(MessageAnswer::Cancel);
    Dialogs::message(nullptr, QStringLiteral("Encore ?"), MessageButtons::RetryCancel);
    Dialogs::setAnswerCaptions({});
    ASSERT_EQ(dialogs.messages().size(), 1);
    // The scripted request carries the captions, showing that Dialogs adds them to each request it
    // passes on.
    EXPECT_EQ(dialogs.messages().at(0).captions, captions);
}

}  // namespace
