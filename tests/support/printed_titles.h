#pragma once
// Competition titles as long as operators type them, and what a reader must
// find of them on a printout: every word of the title, in order, read back
// from the PDF with pdftotext, and no word of the page outside the page or
// over another (sheet_layout.h). Header-only test support.

#include "tests/support/poppler.h"
#include "tests/support/printout_language.h"
#include "tests/support/sheet_layout.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

namespace printed_titles {

// The two title lines of a competition (Fichier_Titre), the date and place
// as a French and as an English organiser types them.
struct Titles {
    const char* name;
    const char* titre;            // UTF-8
    const char* dateLieu;         // UTF-8
    const char* dateLieuEnglish;  // UTF-8

    QString title() const { return QString::fromUtf8(titre); }
    QString place(bool english) const { return QString::fromUtf8(english ? dateLieuEnglish : dateLieu); }
};

// A second line of 63 characters, as a secretary types the date and the
// place; then both lines longer than any page holds at their size, in
// capitals as posters print them.
inline const Titles kTitles[] = {
    {"SecondLineOf63", "Championnat Régional Seniors",
     "Samedi 19 décembre 2026 — Gymnase Léo-Lagrange, Villeurbanne 69",
     "Saturday 19 December 2026 — Léo-Lagrange Sports Hall, Bron (69)"},
    {"LongerLines",
     "CHAMPIONNAT RÉGIONAL INDIVIDUEL SENIORS ET JUNIORS MASCULINS ET FÉMININS — LIGUE AUVERGNE-RHÔNE-ALPES DE JUDO",
     "SAMEDI 19 ET DIMANCHE 20 DÉCEMBRE 2026 — GYMNASE LÉO-LAGRANGE, 15 RUE DU STADE, 69100 VILLEURBANNE (ACCUEIL "
     "DES CLUBS ET PESÉE À PARTIR DE 8 H 00)",
     "SATURDAY 19 AND SUNDAY 20 DECEMBER 2026 — LÉO-LAGRANGE SPORTS HALL, 15 STADIUM STREET, 69100 VILLEURBANNE "
     "(CLUBS WELCOMED AND WEIGH-IN FROM 8:00 AM)"},
};

// Named by its case in the test's name and in a failure.
inline void PrintTo(const Titles& titles, std::ostream* os)
{
    *os << titles.name;
}

// The words of the PDF at `pdf`, in the order its text is drawn.
inline QStringList pdfWords(const QString& pdf)
{
    const QString text = QString::fromUtf8(
        test_poppler::run(QStringLiteral("pdftotext"),
                          {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
            .value_or(QByteArray()));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.split(blanks, Qt::SkipEmptyParts);
}

// Every word of `line` stands in the PDF at `pdf`, one after the other.
inline ::testing::AssertionResult lineWhole(const QString& pdf, const QString& line)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList wanted = line.split(blanks, Qt::SkipEmptyParts);
    const QStringList words = pdfWords(pdf);
    for (qsizetype start = 0; start + wanted.size() <= words.size(); ++start) {
        if (words.mid(start, wanted.size()) == wanted)
            return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << pdf.toStdString() << ": the title \"" << line.toStdString()
                                         << "\" is not whole in\n" << words.join(QLatin1Char(' ')).toStdString();
}

// No word of the PDF at `pdf` off its page, and no word of `lines` over
// another word: what the titles run into, the rest of the page being the
// business of each sheet's own layout tests.
inline ::testing::AssertionResult titlesApart(const QString& pdf, const QStringList& lines)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList titleWords;
    for (const QString& line : lines)
        titleWords << line.split(blanks, Qt::SkipEmptyParts);
    const ::testing::AssertionResult apart = sheet_layout::pdfWordsApart(pdf, pdf);
    if (apart)
        return apart;
    QStringList faults;
    for (const QString& fault : QString::fromStdString(apart.message()).split(QLatin1Char('\n'))) {
        if (fault.contains(QStringLiteral("off the page"))) {
            faults << fault;
            continue;
        }
        for (const QString& word : titleWords) {
            if (fault.contains(QLatin1Char('"') + word + QLatin1Char('"')))
                faults << fault;
        }
    }
    faults.removeDuplicates();
    if (faults.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << faults.join(QLatin1Char('\n')).toStdString();
}

// Both title lines whole on the printout, every word of it on the page and
// the titles' words apart from the others.
inline void checkPrintout(const QString& pdf, const Titles& titles, const QStringList& lines)
{
    SCOPED_TRACE(pdf.toStdString() + " " + titles.name);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    for (const QString& line : lines)
        EXPECT_TRUE(lineWhole(pdf, line));
    EXPECT_TRUE(titlesApart(pdf, lines));
}

// The test name of a title among the printout's languages: "<title>_<language>".
inline std::string caseName(
    const ::testing::TestParamInfo<std::tuple<Titles, printout_language::Language>>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + printout_language::nameOf(std::get<1>(info.param));
}

}  // namespace printed_titles
