// The draw's windows whose title row the text table may lack (a system
// folder of an older install): each is still named, in the program's
// language, never by a form's name ("Form3").

#include "enrolda/draw/windows/present_count_dialog.h"
#include "enrolda/draw/windows/seeds_dialog.h"
#include "enrolda/draw/windows/separation_level_dialog.h"
#include "enrolda/frame/enrolda_texts.h"
#include "tests/enrolda/draw/draw_dialogs_fixture.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace {

using enrolda_test::competitor;
using enrolda_test::DrawDialogsSetting;

struct TitleCase {
    const char* name;
    const char* forme;  // the title's row
    int number;
    std::function<std::unique_ptr<QDialog>(DrawDialogsSetting&, enrolda::EnroldaTexts&)> open;
    const char* french;
    const char* english;
};

const TitleCase kTitles[] = {
    {"the roll-call count", "FORM3", 300,
     [](DrawDialogsSetting&, enrolda::EnroldaTexts& texts) {
         return std::make_unique<enrolda::PresentCountDialog>(texts, 3, nullptr);
     },
     "Présents", "Present competitors"},
    {"the separation level", "FORM7", 700,
     [](DrawDialogsSetting&, enrolda::EnroldaTexts& texts) {
         return std::make_unique<enrolda::SeparationLevelDialog>(texts, QStringLiteral("NAT"), true);
     },
     "Niveau de séparation", "Separation level"},
    {"the seeds", "FORM8", 800,
     [](DrawDialogsSetting& setting, enrolda::EnroldaTexts& texts) {
         setting.load(QStringLiteral(" 1"));
         return std::make_unique<enrolda::SeedsDialog>(*setting.tirage, texts, [] { return platform::Status(); });
     },
     "Têtes de série", "Seeds"},
};

// The title's row taken out of the text table: the first opening adds it
// with its French text only, as the lookup does with every row it lacks; the
// second finds that row, still without an English text.
TEST(DrawDialogTitles, AWindowWhoseTitleRowIsMissingIsNamedInTheProgramsLanguage)
{
    for (const TitleCase& c : kTitles) {
        for (const int language : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (language == 0 ? " in French" : " in English"));
            DrawDialogsSetting setting({competitor("1", "JUDO CLUB NORD", "MARTIN Paul"),
                                        competitor("1", "DOJO SUD", "DURAND Luc")});
            setting.state.settings.gColLangue = 3 + language;
            test_langue::remove(setting.folders.basemul(), "SAISIE", c.forme, c.number);
            for (int opening = 1; opening <= 2; ++opening) {
                enrolda::EnroldaTexts texts(setting.state.settings);
                const std::unique_ptr<QDialog> window = c.open(setting, texts);
                EXPECT_EQ(window->windowTitle(), QString::fromUtf8(language == 0 ? c.french : c.english))
                    << "opening " << opening;
            }
        }
    }
}

}  // namespace
