// The order people read names in: letters as letters, whatever their
// accent or case; names that read alike compare equal.

#include "platform/reading_order.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(ReadingOrder, NamesStandAmongTheirLetters)
{
    const struct {
        const char* name;
        QStringList shuffled;
        QStringList read;
    } cases[] = {
        {"accented capitals with their letter",
         {"VINCENT Paul", "ÉTIENNE Marc", "ADAM Jean", "ÉMERY Luc", "EVRARD Guy"},
         {"ADAM Jean", "ÉMERY Luc", "ÉTIENNE Marc", "EVRARD Guy", "VINCENT Paul"}},
        {"an accent inside a name", {"LEFEVRE Zoe", "LEFÈVRE Anne", "LEFEBVRE Max"},
         {"LEFEBVRE Max", "LEFÈVRE Anne", "LEFEVRE Zoe"}},
        {"ligatures spelled out", {"OEHLER Max", "ŒUVRE Léa", "ODIN Ted"}, {"ODIN Ted", "OEHLER Max", "ŒUVRE Léa"}},
        {"case aside", {"dojo zen", "ALPHA JUDO", "Club Étoile"}, {"ALPHA JUDO", "Club Étoile", "dojo zen"}},
        {"digits and blanks as they are", {"10", "2", "1", " 3"}, {" 3", "1", "10", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList sorted = c.shuffled;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const QString& a, const QString& b) { return platform::compareAsRead(a, b) < 0; });
        EXPECT_EQ(sorted.join(QLatin1Char('|')).toStdString(), c.read.join(QLatin1Char('|')).toStdString());
        QStringList reversed = c.shuffled;
        std::reverse(reversed.begin(), reversed.end());
        std::stable_sort(reversed.begin(), reversed.end(),
                         [](const QString& a, const QString& b) { return platform::compareAsRead(a, b) < 0; });
        EXPECT_EQ(reversed, sorted);
    }
}

TEST(ReadingOrder, TextsThatReadAlikeAreEqual)
{
    const QStringList alike = {"émery", "EMERY", "Émery", "ÉMERY", "emery"};
    for (const QString& a : alike) {
        for (const QString& b : alike)
            EXPECT_EQ(platform::compareAsRead(a, b), 0) << a.toStdString() << " / " << b.toStdString();
    }
    EXPECT_EQ(platform::compareAsRead(QStringLiteral("ŒUVRE"), QStringLiteral("oeuvre")), 0);
    EXPECT_LT(platform::compareAsRead(QStringLiteral("EMERY"), QStringLiteral("EMERY Luc")), 0);
}

TEST(ReadingOrder, AStartIsFoundWhateverItsAccentsAndCase)
{
    const struct {
        const char* text;
        const char* start;
        bool starts;
    } cases[] = {
        {"ÉMERY Luc", "emery", true},    {"ÉMERY Luc", "ÉMERY L", true}, {"LAMBERT Anaël", "lambert anael", true},
        {"LAMBERT Anaël", "LAFORGE", false}, {"MARTIN Paul", "MARTINEZ", false}, {"ŒUVRE Léa", "oeu", true},
        {"MARTIN Paul", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.start);
        EXPECT_EQ(platform::startsAsRead(QString::fromUtf8(c.text), QString::fromUtf8(c.start)), c.starts);
    }
}

}  // namespace
