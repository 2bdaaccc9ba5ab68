// Shared main of every test executable: a QApplication on the offscreen
// platform, so widget and printing tests run without a display, and, in the
// programs' tests, the check of every text shown.
#include "platform/message_texts.h"
#include "tests/support/shown_text_check.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

namespace {

// Each test starts on the messages' own wording, whatever language a program
// under test loaded in the test before.
class WordingAtStart : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { platform::setMessageTexts({}); }
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef JUDO_TEST_SCREEN
    // The windows of a program that fills a mat table's display are looked
    // at on a screen of that size, not on the offscreen platform's 800 x 600.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" JUDO_TEST_SCREEN);
#endif
    // No test may depend on the machine's locale or time zone.
    qputenv("TZ", "UTC");
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);
    // Windows show their titles followed by their program's name, as each
    // program's main() names itself: enrolda_tests looks at Enrolda's.
    QString program = QApplication::applicationName().section(QLatin1Char('_'), 0, 0);
    if (!program.isEmpty())
        program[0] = program[0].toUpper();
    QApplication::setApplicationDisplayName(program);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new WordingAtStart);
#ifdef JUDO_TEXT_CHECK
    shown_text_check::install();
#endif
    return RUN_ALL_TESTS();
}
