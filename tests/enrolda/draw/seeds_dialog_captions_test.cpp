// The seeds window of the draw on the shipped texts, in French and in
// English: each of its two lists stands under a caption of its own, and its
// way back to the roll-call is spelled right.

#include "enrolda/draw/windows/seeds_dialog.h"
#include "enrolda/frame/enrolda_texts.h"
#include "tests/enrolda/draw/draw_dialogs_fixture.h"
#include "tests/enrolda/shipped_texts.h"
#include "tests/support/window_check.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using enrolda_test::competitor;
using enrolda_test::DrawDialogsSetting;

// The same check runs once per shipped language. A fresh setting each time keeps the texts of one
// case from reaching the next.
TEST(SeedsDialogCaptions, EveryListIsCaptionedAndTheWayBackSpelledRight)
{
    const struct {
        int language;
        const char* back;
        const char* name;
    } cases[] = {{0, "Retour Contrôle", "FRA"}, {1, "Back to roll-call", "GBR"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawDialogsSetting setting({competitor("1", "JUDO CLUB NORD", "MARTIN Paul"),
                                    competitor("1", "DOJO SUD", "DURAND Luc")});
        enrolda_test::useShippedTexts(setting.folders);
        // The settings' language column is 3 for French and 4 for English here.
        setting.state.settings.gColLangue = 3 + c.language;
        setting.load(QStringLiteral(" 1"));
        enrolda::EnroldaTexts texts(setting.state.settings);
        enrolda::SeedsDialog dialog(*setting.tirage, texts, [] { return platform::Status(); });
        window_check::showAtOpeningSize(dialog);
        for (QListWidget* list : {dialog.Liste1(), dialog.Liste2()}) {
            SCOPED_TRACE(list->objectName().toStdString());
            const QLabel* caption = nullptr;
            // A list's caption is the label whose buddy it is; if several name it, the last found
            // is kept.
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                if (label->buddy() == list)
                    caption = label;
            ASSERT_NE(caption, nullptr);
            EXPECT_TRUE(caption->isVisible());
            EXPECT_FALSE(caption->text().trimmed().isEmpty());
            // The caption's bottom must not pass the list's top, so the caption stands above its
            // list rather than over it or below it.
            EXPECT_LE(caption->geometry().bottom(), list->geometry().top());
        }
        // The way back is Commande3; its text is compared in full, accents included.
        EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("Commande3"))->text(), QString::fromUtf8(c.back));
        window_check::keepPicture(dialog, QStringLiteral("seeds_dialog_%1").arg(QLatin1String(c.name)));
    }
}

}  // namespace
