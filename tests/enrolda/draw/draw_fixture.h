#pragma once
// A weight class ready to draw: men seniors, weight code " 1" ("-60"), its
// competitors written by hand into the category file MSEN.DBF of a
// temporary competition folder, spread over clubs so that no separation
// group exceeds the draw's limit; and the draw of it from a seed.
//
// Each competitor's raw field bytes are kept, so that the files written from
// the draw can be compared with the category file's own bytes.

#include "enrolda/draw/weight_class_draw.h"
#include "enrolda/frame/enrolda_state.h"
#include "platform/seeded_random_source.h"
#include "tests/enrolda/category_fixture.h"
#include "tests/enrolda/enrolda_fixture.h"

#include <QDate>

#include <functional>

#include <gtest/gtest.h>

// A namespace of its own, so that no helper here can clash with those of
// the other Enrolda fixtures in the one test program.
namespace draw_output_test {

using enrolda_test::CategoryRow;
using enrolda_test::EnroldaFolders;
using enrolda_test::writeCategory;

struct Competitor {
    QByteArray club;   // 15 bytes as the file holds them (blank-padded)
    QByteArray ligue;  // 10 bytes
    QByteArray nom;    // 20 bytes
    QByteArray grade;  // 2 bytes
    QByteArray pn;     // seed number, "0" when none
};

inline QByteArray pad(QByteArray bytes, int width)
{
    return bytes.leftJustified(width, ' ', true);
}

// Competitor i (from 0) of a class: one club in `clubs`, a name that holds a
// Windows-1252 letter (0xC9, E acute) so encodings are checked too.
inline Competitor competitor(int i, int clubs)
{
    Competitor c;
    c.club = pad("CLUB " + QByteArray::number(i % clubs) + " JUDO", 15);
    c.ligue = pad("LIG" + QByteArray::number(i % 7) + "UE", 10);
    c.nom = pad("NOM\xC9" + QByteArray::number(1000 + i) + " PRENOM", 20);
    c.grade = pad(i % 2 ? "1D" : "2D", 2);
    c.pn = "0";
    return c;
}

inline CategoryRow categoryRow(const Competitor& c)
{
    return {{"PDS", "1"},      {"GROUPE", "S"},  {"IR", "NOR"},   {"LIGUE", c.ligue},
            {"CLUB", c.club},  {"NOM", c.nom},   {"GRADE", c.grade}, {"PI", "3"},
            {"PN", c.pn},      {"XTYPE", "Q"},   {"AGE", "S"},    {"SEXE", "M"},
            {"NPOIDS", "-60"}, {"QUOTA", "0"},   {"BONUS", "50"}};
}

// The folders, the state with the category open, and the draw's tables.
class DrawFixture {
public:
    static inline const QString kTitre1 = QStringLiteral("CHAMPIONNAT DEPARTEMENTAL DU NORD 2024 - TOUS");
    static inline const QString kTitre2 = QStringLiteral("16 MARS 2024 LILLE SALLE DES SPORTS");

    DrawFixture() { state.settings.gDossierSysteme = folders.system(); }

    // Writes `count` competitors (seeds: the first `seeds` get 1, 2, ...) and
    // opens the category.
    void open(int count, int seeds = 0)
    {
        const int clubs = std::max(1, (count + 9) / 10);
        QList<CategoryRow> rows;
        competitors.clear();
        for (int i = 0; i < count; ++i) {
            Competitor c = competitor(i, clubs);
            if (names)
                c.nom = pad(names(i), 20);
            if (i < seeds)
                c.pn = QByteArray::number(i + 1);
            competitors.append(c);
            rows.append(categoryRow(c));
        }
        writeCategory(folders.competition() + QStringLiteral("/MSEN.DBF"), rows);
        state.category.setSexe(QStringLiteral("M"));
        ASSERT_TRUE(state.category.OuvreFichierDBF(folders.competition(), 0, QStringLiteral("Espoir"),
                                                   QDate(2024, 3, 16)));
    }

    // Opens as above and loads the class, separated by club.
    void load(int count, int seeds = 0)
    {
        open(count, seeds);
        if (::testing::Test::HasFatalFailure())
            return;
        tirage.Efface_Combattants();
        tirage.gNiveauSeparation = QStringLiteral("4");
        tirage.gCodePoids = QStringLiteral(" 1");
        tirage.gLibellePoids = QStringLiteral("-60");
        auto loaded = tirage.Charge_Categorie(
            {state.category.gCheminFichier(), state.category.gCodeAge(), kTitre1, kTitre2});
        ASSERT_TRUE(loaded.ok()) << loaded.error().message.toStdString();
        ASSERT_EQ(loaded.value().arret, enrolda::WeightClassDraw::Chargement::Arret::Aucun);
        tirage.gMethodeTetes = seeds == 0 ? enrolda::WeightClassDraw::MethodeSansTetes : enrolda::WeightClassDraw::MethodeParNumero;
    }

    // Loads and draws from `seed`.
    void draw(int count, quint64 seed, int seeds = 0)
    {
        load(count, seeds);
        if (::testing::Test::HasFatalFailure())
            return;
        platform::SeededRandomSource random(seed);
        auto drawn = tirage.Tirage_Au_Sort(random);
        ASSERT_TRUE(drawn.ok()) << drawn.error().message.toStdString();
        ASSERT_EQ(tirage.gNbCombattants, count);
    }

    // The competitor whose name the bytes give, or nullptr.
    const Competitor* byName(const QByteArray& nom) const
    {
        for (const Competitor& c : competitors)
            if (c.nom == nom)
                return &c;
        return nullptr;
    }

    // Competitor i's name in the file's bytes, when the test names them.
    std::function<QByteArray(int)> names;

    EnroldaFolders folders;
    enrolda::EnroldaState state;
    enrolda::WeightClassDraw tirage;
    QList<Competitor> competitors;
};

}  // namespace draw_output_test
