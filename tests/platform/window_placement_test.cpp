// Where a window opens and how wide: whole on the screen, and wide enough for
// the title bar to write its title whole, as the window manager writes it:
// followed by the program's name.

#include "platform/ui/window_placement.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {

class WindowPlacementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = QApplication::applicationDisplayName();
        QApplication::setApplicationDisplayName(QStringLiteral("Enrolda"));
    }
    void TearDown() override { QApplication::setApplicationDisplayName(previous_); }

    // As title bars write: bold, a quarter larger than the program's text.
    static int titleWidth(const QString& text)
    {
        QFont bold = QApplication::font();
        bold.setBold(true);
        bold.setPointSizeF(bold.pointSizeF() * 1.25);
        return QFontMetrics(bold).horizontalAdvance(text);
    }

    QString previous_;
};

TEST_F(WindowPlacementTest, ANarrowDialogIsWidenedToItsTitleFollowedByTheProgramsName)
{
    struct Row {
        const char* name;
        QString title;
        QString shown;  // as the title bar writes it
    };
    const Row rows[] = {
        {"a title of its own", QStringLiteral("Results"), QStringLiteral("Results \u2014 Enrolda")},
        {"a longer one", QStringLiteral("Present competitors"), QStringLiteral("Present competitors \u2014 Enrolda")},
        {"the program's name already there", QStringLiteral("Registration \u2014 Enrolda"),
         QStringLiteral("Registration \u2014 Enrolda")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QDialog dialog;
        dialog.setWindowTitle(row.title);
        (new QVBoxLayout(&dialog))->addWidget(new QLabel(QStringLiteral("1"), &dialog));
        platform::placeModal(dialog);
        EXPECT_EQ(platform::titleBarWidth(row.title), titleWidth(row.shown) + platform::kTitleBarButtons);
        EXPECT_GE(dialog.width(), titleWidth(row.shown) + platform::kTitleBarButtons);
        ASSERT_NE(dialog.screen(), nullptr);
        EXPECT_TRUE(dialog.screen()->availableGeometry().contains(dialog.geometry()));
    }
}

}  // namespace
