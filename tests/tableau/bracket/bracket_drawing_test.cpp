// The bracket drawing ("Dessin") as the operator sees it, in French and in
// English: its header speaks the program's language (the mat line too), and
// every name reads on the picture's pale yellow; no cyan is left on it.

#include "platform/print/page_canvas.h"
#include "platform/print/recording_backend.h"
#include "tableau/bracket/windows/bracket_drawing_window.h"
#include "tableau/frame/tableau_settings.h"
#include "tableau/frame/tableau_texts.h"
#include "tests/tableau/bracket/bracket_draw_files.h"
#include "tests/tableau/tableau_fixture.h"
#include "tests/tableau/window_look.h"

#include <QColor>

namespace {

using bracket_files::drawBytes;
using bracket_files::Fields;
using bracket_files::header;
using bracket_files::person;
using platform::PageOperation;

// How far apart two colours are in lightness (0 to 255), as the eye reads
// text on its ground.
int lightnessGap(const QColor& a, const QColor& b)
{
    // Compares the HSL lightness of the two colours and returns the absolute difference, so the
    // order of the arguments does not matter. For example, black against white gives 255.
    return std::abs(a.toHsl().lightness() - b.toHsl().lightness());
}

// The parameter is written into the settings as Langue=. The test reads 0 as French and any other
// value as English.
class BracketDrawingTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        tableau_test::useShippedTexts(folders);
        // The settings file must be written before state() and Charge_Parametres read it, so that
        // Charge_Langue loads the texts of the chosen language.
        folders.writeIni(QByteArray("[PARAM]\r\nLangue=") + QByteArray::number(GetParam()) + "\r\n");
        state = folders.state();
        tableau::Charge_Parametres(state);
        ASSERT_TRUE(tableau::TableauTexts::Charge_Langue(state).ok());
        // The header gives 24 competitors, and record 197 carries mat code "2", which the header
        // line shows as "Tapis 2  " or "Mat 2  ".
        std::map<int, Fields> given{{193, header(" 24")}};
        Fields mat;
        mat.code = "2";
        given[197] = mat;
        // The even records 2 to 126 hold named nodes, 63 of them, so the drawing has names beyond
        // the first-round slots.
        for (int k = 2; k < 128; k += 2)
            given[k] = person(QByteArray("NOEUD ").append(QByteArray::number(k)).constData());
        test_files::write(path(), drawBytes(given, 197));
        auto opened = common::DrawFile::open(path(), common::DrawFile::Mode::ReadOnly);
        ASSERT_TRUE(opened.ok());
        file = std::move(opened).value();
        // This matches the header count of 24, and "-60" becomes the category line "Cat. -60 kg".
        state.classe.gNbCombattants = 24;
        state.classe.gPoidsCategorie = QStringLiteral("-60");
    }

    QString path() const { return folders.competition() + QStringLiteral("/MS1.TIV"); }

    tableau_test::TableauFolders folders;
    tableau::TableauState state;
    std::unique_ptr<common::DrawFile> file;
};

TEST_P(BracketDrawingTest, ItsHeaderSpeaksTheLanguageAndItsNamesRead)
{
    const bool french = GetParam() == 0;
    platform::RecordingBackend backend;
    platform::PageCanvas canvas(backend);
    // The recording backend keeps each drawn text with its colour. endDoc must succeed before the
    // operations are read.
    ASSERT_TRUE(tableau::drawBracket(canvas, *file, 24, state.classe.gPoidsCategorie,
                                     tableau::BracketDrawingWindow::texts(state))
                    .ok());
    ASSERT_TRUE(canvas.endDoc().ok());
    QList<PageOperation> texts;
    for (const PageOperation& op : backend.operations()) {
        if (op.kind == PageOperation::Kind::Text)
            texts << op;
    }
    // The first two texts are the category line and the mat line, so every text from index 2
    // onward is a name.
    ASSERT_GE(texts.size(), 4);
    EXPECT_EQ(texts[0].text, QStringLiteral("Cat. -60 kg"));
    EXPECT_EQ(texts[1].text, french ? QStringLiteral("Tapis 2  ") : QStringLiteral("Mat 2  "));

    // On the window: the names on its pale yellow, none of them cyan.
    tableau::BracketDrawingWindow window(state, *file);
    window.resize(1280, 720);
    window.Form_DblClick();
    const QImage& picture = window.picture();
    // The ground colour is taken from the bottom-right pixel of the picture drawn by
    // Form_DblClick.
    const QColor ground = picture.pixelColor(picture.width() - 1, picture.height() - 1);
    QSet<QRgb> nameColours;
    for (const PageOperation& op : texts.mid(2))
        nameColours.insert(op.colour.rgb());
    EXPECT_EQ(nameColours.size(), 2) << "the names alternate between two colours";
    for (const QRgb colour : nameColours)
        EXPECT_GE(lightnessGap(QColor(colour), ground), 100) << QColor(colour).name().toStdString() << " on "
                                                             << ground.name().toStdString();
    int cyan = 0;
    // Only pixels that are exactly pure cyan count, and one such pixel anywhere fails the test.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            cyan += picture.pixelColor(x, y) == QColor(0, 255, 255) ? 1 : 0;
    }
    EXPECT_EQ(cyan, 0);
    window_check::keepPicture(window, french ? QStringLiteral("bracket-drawing-24-fr") : QStringLiteral("bracket-drawing-24-en"));
}

// Param 0 is named French and 1 English in the test names.
INSTANTIATE_TEST_SUITE_P(Languages, BracketDrawingTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "French" : "English");
                         });

}  // namespace
