#include "platform/ui/dialogs.h"
#include "platform/ui/qt_dialog_handler.h"
#include "platform/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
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
    EraseWindow()
    {
        button = new QPushButton(QStringLiteral("Effacer"), this);
        QObject::connect(button, &QPushButton::clicked, button, [this] {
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
        QObject::connect(check, &QPushButton::clicked, this, [this] {
            checkAnswer = Dialogs::message(this, QStringLiteral("Déja dans le fichier.."));
        });
    }

    QPushButton* okButton() const { return buttons->button(QDialogButtonBox::Ok); }
    QPushButton* cancelButton() const { return buttons->button(QDialogButtonBox::Cancel); }

    QLineEdit* edit = nullptr;
    QPushButton* check = nullptr;
    QDialogButtonBox* buttons = nullptr;
    std::optional<MessageAnswer> checkAnswer;
};

// Sets the program's title for one test and puts the old one back.
class ProgramTitle {
public:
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
    const ProgramTitle title(QStringLiteral("Enrolda"));
    for (const auto& c : cases) {
        ScriptedDialogs dialogs;
        dialogs.answerMessage(c.answer);
        EraseWindow window;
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
        EXPECT_EQ(dialogs.pending(), 0);
    }
}

TEST(ScriptedDialogsTest, AGivenTitleAndIconAreKept)
{
    ScriptedDialogs dialogs;
    dialogs.answerMessage(MessageAnswer::Ok);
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
    dialogs.answerMessage([](const platform::MessageRequest& request) {
        EXPECT_EQ(request.icon, MessageIcon::Exclamation);
        return MessageAnswer::No;
    });
    dialogs.answerMessage(MessageAnswer::Yes);
    int asked = 0;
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
    dialogs.answerInput(std::nullopt);
    EXPECT_EQ(Dialogs::input(nullptr, QStringLiteral("Nom"), QStringLiteral("Nom"), QStringLiteral("D")),
              QStringLiteral("DUPONT"));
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
        dialogs.driveWindow([&](QDialog& shown) {
            auto& dialog = static_cast<NameDialog&>(shown);
            sawItOpen = dialog.isVisible();
            QTest::keyClicks(dialog.edit, QStringLiteral("Martin"));
            QTest::mouseClick(c.pressOk ? dialog.okButton() : dialog.cancelButton(), Qt::LeftButton);
        });
        NameDialog dialog;
        const int result = Dialogs::exec(dialog);
        EXPECT_TRUE(sawItOpen) << c.name;
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(dialog.edit->text(), QStringLiteral("Martin")) << c.name;
        EXPECT_FALSE(dialog.isVisible()) << c.name;
        EXPECT_EQ(dialogs.windows(), QList<QString>{QStringLiteral("QDialog")}) << c.name;
    }
}

TEST(ScriptedDialogsTest, AWindowCanAskWhileItIsOpenAndGiveItsOwnResultCode)
{
    ScriptedDialogs dialogs;
    dialogs.answerMessage(MessageAnswer::Ok);
    dialogs.driveWindow([](QDialog& shown) {
        auto& dialog = static_cast<NameDialog&>(shown);
        QTest::mouseClick(dialog.check, Qt::LeftButton);
        dialog.done(7);
    });
    NameDialog dialog;
    dialog.setResult(QDialog::Accepted);  // a window shown before starts afresh
    EXPECT_EQ(Dialogs::exec(dialog), 7);
    EXPECT_EQ(dialog.checkAnswer, MessageAnswer::Ok);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].parent, &dialog);
}

TEST(ScriptedDialogsTest, AnInnerScriptPutsTheOuterOneBack)
{
    ScriptedDialogs outer;
    outer.answerMessage(MessageAnswer::Cancel);
    {
        ScriptedDialogs inner;
        inner.answerMessage(MessageAnswer::Retry);
        EXPECT_EQ(Dialogs::message(nullptr, QStringLiteral("a"), MessageButtons::RetryCancel),
                  MessageAnswer::Retry);
    }
    EXPECT_EQ(Dialogs::message(nullptr, QStringLiteral("b"), MessageButtons::RetryCancel),
              MessageAnswer::Cancel);
    EXPECT_EQ(outer.messages().size(), 1);
}

TEST(ScriptedDialogsDeathTest, AnUnscriptedOrWrongAnswerStopsWithTheText)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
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
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    EXPECT_DEATH(Dialogs::message(nullptr, QStringLiteral("Choisir un autre tri")),
                 "nobody can answer it: \"Choisir un autre tri\"");
}

struct BoxCase {
    const char* name;
    MessageButtons buttons;
    QList<QMessageBox::StandardButton> shown;
    bool escapeCloses;
    MessageAnswer escapeAnswer;
};

class QtMessageBoxTest : public testing::TestWithParam<BoxCase> {};

TEST_P(QtMessageBoxTest, ButtonsDefaultAndEscapeAreThoseOfTheProgramsBoxes)
{
    const BoxCase& c = GetParam();
    const std::unique_ptr<QMessageBox> box = QtDialogHandler::makeMessageBox(
        {nullptr, QStringLiteral("<b>Dupont</b>"), c.buttons, MessageIcon::Question,
         QStringLiteral("Tableau")});
    QList<QMessageBox::StandardButton> shown;
    for (QAbstractButton* button : box->buttons())
        shown.append(box->standardButton(button));
    std::sort(shown.begin(), shown.end());
    QList<QMessageBox::StandardButton> expected = c.shown;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(box->defaultButton(), box->button(c.shown.front()));
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Tableau"));
    EXPECT_EQ(box->textFormat(), Qt::PlainText);

    box->show();
    QTest::keyClick(box.get(), Qt::Key_Escape);
    EXPECT_EQ(box->isVisible(), !c.escapeCloses);
    if (c.escapeCloses) {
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

struct LongTextCase {
    const char* name;
    QString text;
};

// A message naming a system folder of thousands of characters, or listing
// hundreds of lines: the box stays within the screen with its button on it,
// and the whole text is still there to be read (it scrolls).
TEST(QtMessageBoxOnScreen, ATextTallerThanTheScreenKeepsTheBoxAndItsButtonsOnIt)
{
    const QString folder = QStringLiteral("/srv/judo/") + QStringLiteral("dossier-système/").repeated(600);
    const LongTextCase cases[] = {
        {"a system folder of thousands of characters",
         QStringLiteral("Le dossier système %1 ne contient pas BASEMUL.mdb.").arg(folder)},
        {"hundreds of lines", QStringLiteral("MARTIN Paul : déjà dans le fichier\n").repeated(300)},
    };
    for (const LongTextCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const MessageButtons buttons : {MessageButtons::Ok, MessageButtons::YesNoCancel}) {
            const std::unique_ptr<QMessageBox> box = QtDialogHandler::makeMessageBox(
                {nullptr, c.text, buttons, MessageIcon::Exclamation, QStringLiteral("Enrolda")});
            box->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
            QApplication::processEvents();
            const QRect screen = box->screen()->availableGeometry();
            EXPECT_TRUE(screen.contains(box->frameGeometry())) << box->frameGeometry().height();
            for (QAbstractButton* button : box->buttons()) {
                EXPECT_TRUE(button->isVisible());
                EXPECT_TRUE(box->rect().contains(QRect(button->mapTo(box.get(), QPoint(0, 0)), button->size())));
            }
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), c.text);
            const auto* scrolled = box->findChild<QScrollArea*>(QStringLiteral("MessageText"));
            ASSERT_NE(scrolled, nullptr);
            EXPECT_EQ(scrolled->widget(), label);
            QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
            EXPECT_FALSE(box->isVisible());
        }
    }
    // A message of a few lines is laid out as before.
    const std::unique_ptr<QMessageBox> box = QtDialogHandler::makeMessageBox(
        {nullptr, QStringLiteral("Le fichier est ouvert ailleurs."), MessageButtons::Ok, MessageIcon::None,
         QStringLiteral("Enrolda")});
    EXPECT_EQ(box->findChild<QScrollArea*>(), nullptr);
}

// A program that speaks French gets French buttons, the answers unchanged;
// a button it gave no caption keeps the toolkit's.
TEST(QtMessageBoxCaptions, TheProgramsCaptionsNameTheButtons)
{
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
    EXPECT_EQ(dialogs.messages().at(0).captions, captions);
}

}  // namespace
