// The parameters window as an operator opens it from the main window, in
// French and in English, on a laptop's screen of 1366 x 768: whole at the
// size its content needs, every box beside its label (the computer names
// too, which change only in network mode and say so), and a button in view
// that closes it and writes the settings.

#include "platform/ui/scripted_dialogs.h"
#include "tableau/frame/windows/main_window.h"
#include "tableau/frame/windows/parameters_window.h"
#include "tests/tableau/other_parts.h"
#include "tests/tableau/tableau_fixture.h"
#include "tests/tableau/window_look.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The screen of the mat table's laptop.
const QSize kLaptop(1366, 768);

class ParametersWindowTest : public ::testing::TestWithParam<int> {
protected:
    void start(const QString& commandLine = {})
    {
        tableau_test::useShippedTexts(folders);
        folders.writeIni(QByteArray("[PARAM]\r\nsystematique=0\r\nMASTER=0\r\nGRAND_PRIX=0\r\nTapis=2\r\n"
                                    "RChrono=CHRONO-TAPIS-2\r\nRCombat=COMBAT-TAPIS-2\r\nRaffiche=ECRAN-SALLE\r\nLangue=")
                         + QByteArray::number(GetParam()) + "\r\n");
        state = folders.state(commandLine);
        feuille = std::make_unique<tableau::MainWindow>(state);
        parts.installIn(*feuille);
        feuille->Form_Initialize();
        feuille->show();
    }

    // Whether `box` stands on `label`'s line, right of it, both in view.
    static ::testing::AssertionResult besideItsLabel(const QWidget& window, const QLabel* label, const QWidget* box)
    {
        if (!label->isVisibleTo(&window) || !box->isVisibleTo(&window))
            return ::testing::AssertionFailure() << label->text().toStdString() << ": the label or its box is hidden";
        const QRect l(label->mapTo(&window, QPoint(0, 0)), label->size());
        const QRect b(box->mapTo(&window, QPoint(0, 0)), box->size());
        if (b.left() <= l.right() || b.center().y() < l.top() || b.center().y() > l.bottom())
            return ::testing::AssertionFailure() << label->text().toStdString() << ": its box stands elsewhere";
        return ::testing::AssertionSuccess();
    }

    QStringList data() const
    {
        return {QStringLiteral("CHRONO-TAPIS-2"), QStringLiteral("COMBAT-TAPIS-2"), QStringLiteral("ECRAN-SALLE"),
                QStringLiteral("Français"), QStringLiteral("English"), QStringLiteral("2")};
    }

    tableau_test::TableauFolders folders;
    tableau::TableauState state;
    platform::ScriptedDialogs dialogs;
    tableau_test::OtherParts parts;
    std::unique_ptr<tableau::MainWindow> feuille;
};

TEST_P(ParametersWindowTest, OpensWholeEveryBoxBesideItsLabelAndAButtonClosesIt)
{
    for (const QString& commandLine : {QString(), QStringLiteral("MIRVATOL")}) {
        SCOPED_TRACE(commandLine.isEmpty() ? "without the network" : "in network mode");
        start(commandLine);
        bool looked = false;
        dialogs.driveWindow([&](QDialog& shown) {
            auto& window = dynamic_cast<tableau::ParametersWindow&>(shown);
            tableau_test::lookAt(folders, window,
                                 commandLine.isEmpty() ? QStringLiteral("parameters") : QStringLiteral("parameters-network"),
                                 GetParam(), data());
            // Whole at its content's size, and within a laptop's screen.
            EXPECT_GE(window.width(), window.minimumSizeHint().width());
            EXPECT_GE(window.height(), window.minimumSizeHint().height());
            EXPECT_LE(window.frameGeometry().width(), kLaptop.width());
            EXPECT_LE(window.frameGeometry().height() + 2 * 32, kLaptop.height()) << "with a title bar and a task bar";
            const QList<QLabel*> labels = window.findChildren<QLabel*>(QStringLiteral("Label2"));
            EXPECT_EQ(labels.size(), 1);
            if (!labels.isEmpty()) {
                EXPECT_TRUE(besideItsLabel(window, labels.first(), window.Text1()));
            }
            EXPECT_EQ(window.Text1()->text(), QStringLiteral("2"));
            for (int k = 0; k < 3; ++k) {
                EXPECT_TRUE(besideItsLabel(window, window.Label3(k), window.Text2(k))) << k;
                EXPECT_EQ(window.Text2(k)->isEnabled(), !commandLine.isEmpty()) << k;
                // A box the operator cannot change says why.
                EXPECT_EQ(window.Text2(k)->toolTip().isEmpty(), !commandLine.isEmpty()) << k;
            }
            EXPECT_EQ(window.Text2(0)->text(), QStringLiteral("CHRONO-TAPIS-2"));
            // A button in view closes the window, which writes the settings.
            const QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
            EXPECT_EQ(buttons.size(), 1);
            if (buttons.size() != 1) {
                window.close();
                return;
            }
            QPushButton* close = buttons.first();
            EXPECT_TRUE(close->isVisibleTo(&window));
            EXPECT_TRUE(window.rect().contains(QRect(close->mapTo(&window, QPoint(0, 0)), close->size())));
            EXPECT_EQ(close->text(), GetParam() == 0 ? QStringLiteral("Fermer") : QStringLiteral("Close"));
            looked = true;
            close->click();
        });
        QFile::remove(folders.iniPath());
        feuille->param_Click();
        EXPECT_TRUE(looked);
        EXPECT_EQ(dialogs.pending(), 0);
        EXPECT_TRUE(folders.ini().contains("Tapis=2")) << "the settings written on closing";
        EXPECT_TRUE(folders.ini().contains("RChrono=CHRONO-TAPIS-2")) << "the names kept";
        feuille.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ParametersWindowTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "French" : "English");
                         });

}  // namespace
