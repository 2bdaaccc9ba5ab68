// A bracket of five fought to its end, printed from Tableau's "Imprimer"
// menu on the settings it ships (the double repechage), in French and in
// English, without a printer: in the PDF the repechage block stands above
// the footer line, no word runs into another, and the bronze fight prints
// its scores.
//
// Set JUDO_KEEP_SHEETS to a folder to keep the PDF and its page there.

#include "platform/cp1252.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/sheets/bracket_print_job.h"
#include "tests/support/printout_language.h"
#include "tests/support/sheet_layout.h"
#include "tests/tableau/repechage/repechage_draws.h"
#include "tests/tableau/shipped_mat.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>

// Named: the tests of a folder are compiled together.
namespace bracket_of_five_printed_test {

using repechage_draws::competitor;
using repechage_draws::HandDraw;

QByteArray name(const char* utf8)
{
    return platform::cp1252::encode(QString::fromUtf8(utf8));
}

// Five competitors, one in each of five eighths of the sheet, fought to
// the final: LEFEBVRE beats MOREAU, then DORÉ in the semi-final and
// FONTAINE in the final; FONTAINE beat GIRARD in the other semi-final. In
// the double repechage MOREAU, beaten by a semi-finalist, goes on alone to
// the bronze fight of the first half, which GIRARD wins; DORÉ, alone in the
// second half's, takes the other third place.
HandDraw fiveFoughtToTheEnd()
{
    HandDraw draw;
    const struct {
        int slot;
        const char* nom;
    } entrants[] = {{1, "LEFEBVRE Baptiste"}, {9, "MOREAU Théo"}, {17, "DORÉ Maëlys"}, {33, "FONTAINE Hugo"},
                    {49, "GIRARD Noé"}};
    for (int k = 0; k < 5; ++k)
        draw.place(2 * entrants[k].slot - 1, competitor(k + 1, name(entrants[k].nom)));
    draw.play(0, 6);
    const auto moreau = competitor(2, name("MOREAU Théo"));
    const auto dore = competitor(3, name("DORÉ Maëlys"));
    const auto girard = competitor(5, name("GIRARD Noé"));
    for (const int record : {140, 136, 144})
        draw.at(record) = moreau;
    draw.at(159) = girard;
    draw.at(160) = girard;
    draw.at(160).score1 = "0110 ";
    draw.at(160).score2 = "0001 ";
    draw.at(160).texte = "uchi mata";
    draw.at(160).links[4] = 144;
    draw.at(190) = dore;
    draw.at(192) = dore;
    draw.at(193).code = "  5";
    return draw;
}

class BracketOfFivePrintedTest : public tableau_test::ShippedMatTest, public ::testing::WithParamInterface<int> {};

TEST_P(BracketOfFivePrintedTest, TheRepechageBlockStandsAboveTheFooterWithTheBronzeScores)
{
    ASSERT_TRUE(test_poppler::installed()) << "poppler-utils (pdftotext, pdftoppm) are needed to read the sheet";
    const int language = GetParam();
    fiveFoughtToTheEnd().writeTo(competition(QStringLiteral("MS3.TIV")), 197);
    start(language);
    chooseClass(3, false);
    QString told;
    dialogs.answerMessage([&told](const platform::MessageRequest& request) {
        told = request.text;
        return platform::MessageAnswer::Ok;
    });
    choose(tableau::Menu::sort);
    const QString pdf = competition(QStringLiteral("MS3.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << told.toStdString();
    printout_language::keepWhenAsked(pdf, QStringLiteral("bracket-of-five-%1").arg(QLatin1String(language == 0 ? "fr" : "en")));

    const QList<sheet_layout::PdfPage> pages = sheet_layout::pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QList<sheet_layout::PdfWord>& words = pages.front().words;
    EXPECT_TRUE(sheet_layout::pdfWordsApart(pdf, QStringLiteral("bracket of five")));

    // The footer line, the lowest on the page, with nothing reaching it.
    tableau::TableauTexts texts(state);
    const QStringList footer = tableau::BracketPrintJob::sheetTexts(texts).piedDePage.split(QLatin1Char(' '));
    const sheet_layout::PdfWord* first = nullptr;
    for (const sheet_layout::PdfWord& w : words) {
        if (w.text == footer.front() && (!first || w.box.top() > first->box.top()))
            first = &w;
    }
    ASSERT_NE(first, nullptr) << "no footer line";
    const double footerTop = first->box.top();
    for (const sheet_layout::PdfWord& w : words) {
        const bool onTheFooterLine = std::abs(w.box.top() - footerTop) < 1 && footer.contains(w.text);
        if (onTheFooterLine)
            continue;
        EXPECT_LE(w.box.bottom(), footerTop + 0.5)
            << "\"" << w.text.toStdString() << "\" at y " << w.box.top() << ".." << w.box.bottom()
            << " reaches the footer line at y " << footerTop;
    }

    // The bronze fight of the first half: GIRARD's scores under his name.
    QStringList printed;
    for (const sheet_layout::PdfWord& w : words)
        printed << w.text;
    EXPECT_TRUE(printed.contains(QStringLiteral("0110"))) << printed.join(u' ').toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("/0001"))) << printed.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, BracketOfFivePrintedTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "French" : "English");
                         });

}  // namespace bracket_of_five_printed_test
