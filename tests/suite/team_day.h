#pragma once
// The files of the team day (team_day_test.cpp), written by hand from their
// formats: the shipped weight table, with a cadets' team class added, the
// category files (six clubs, each with its fighters of weight classes 1 to
// 7 but JC Arras, who has no -66, and one row per club in the team class),
// the men seniors' pool database of two pools of three clubs and the
// cadets' bracket of the six clubs as the draw spreads them; and what the
// day checks: the shipped texts, the places the results give, the printed
// documents and the pool database.

#include "data/tools/csv_file.h"
#include "platform/database.h"
#include "tests/common/catpoids_fields.h"
#include "tests/common/category_bytes.h"
#include "tests/common/dbf_bytes.h"
#include "tests/tableau/pools/pool_fixture.h"
#include "tests/tableau/repechage/repechage_draws.h"
#include "tests/support/test_files.h"

#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace team_day {

inline const QString kMarseille = QStringLiteral("MARSEILLE");
inline const QString kBordeaux = QStringLiteral("BORDEAUX");
inline const QString kArras = QStringLiteral("JC ARRAS");
inline const QString kStrasbourg = QStringLiteral("STRASBOURG");
inline const QString kLyon = QStringLiteral("LYON");
inline const QString kNantes = QStringLiteral("NANTES");

// Pool 1, then pool 2; the bracket's order too.
inline QStringList clubs()
{
    return {kMarseille, kBordeaux, kArras, kStrasbourg, kLyon, kNantes};
}

// The rows of the shipped weight table, as its fields stand.
inline QList<QList<QByteArray>> shippedWeightRows()
{
    auto records = system_folder::readCsvFile(QStringLiteral(JUDO_SOURCE_DIR "/data/sources/catpoids.csv"));
    EXPECT_TRUE(records.ok());
    QList<QList<QByteArray>> rows;
    for (const system_folder::CsvRecord& r : records.valueOr({})) {
        if (r.fields.size() != 6 || r.fields[0] == QLatin1String("SEXE"))
            continue;
        QList<QByteArray> row;
        for (const QString& field : r.fields)
            row << field.toLatin1();
        rows << row;
    }
    return rows;
}

// The weight labels of one age group of the men in the shipped table, by
// weight code.
// The weight table the programs ship, written into `systemFolder`.
inline void writeShippedWeightTable(const QString& systemFolder)
{
    test_files::write(systemFolder + QStringLiteral("catpoids.dbf"),
                      test_dbf::table(test_dbf::kCatpoidsFields, shippedWeightRows()));
}

// A man senior of the Ile-de-France league qualified in weight class
// `weight`, as the category file registers him; `more` gives other fields.
inline test_category::CategoryRow seniorRegistered(const QString& nom, int weight,
                                                   const test_category::CategoryRow& more = {})
{
    test_category::CategoryRow row{{"PDS", QByteArray::number(weight)}, {"NOM", nom.toLatin1()}, {"IR", "IDF"},
                                   {"XTYPE", "Q"},                     {"SEXE", "M"},           {"AGE", "S"}};
    row.insert(more);
    return row;
}

inline QList<QByteArray> shippedWeights(const QByteArray& age)
{
    QList<QByteArray> labels;
    for (const QList<QByteArray>& row : shippedWeightRows()) {
        if (row[0] == "M" && row[1] == age && row[2].toInt() == labels.size() + 1)
            labels << row[3];
    }
    return labels;
}

// The team class of a day: the men seniors' shipped one, fought with the
// seven bouts "Equipe Masculine 7 Cbt" gives them as shipped, or a cadets'
// one the organiser adds to the weight table (the ninth class), fought with
// the cadets' five bouts whatever the box.
struct TeamClass {
    QByteArray age;              // "S", "C"
    QString table;               // the category file's name
    QList<QByteArray> weights;   // by weight code, the team class last
    int bouts = 0;

    int teamItem() const { return int(weights.size()) - 1; }  // weight item of the menu
    QString code() const { return QStringLiteral("M%1%2").arg(QString::fromLatin1(age)).arg(weights.size()); }
    // The weight code of a weight label ("-66" is 2 for the seniors); 99 for none.
    int weightCode(const QString& label) const
    {
        const int index = int(weights.indexOf(label.trimmed().toLatin1()));
        return index < 0 ? 99 : index + 1;
    }
};

inline TeamClass seniors()
{
    return {"S", QStringLiteral("MSEN"), shippedWeights("S"), 7};
}

inline TeamClass cadets()
{
    QList<QByteArray> weights = shippedWeights("C");
    weights << "EQU";
    return {"C", QStringLiteral("MCAD"), weights, 5};
}

// The system folder's weight table: the shipped rows and the cadets' team
// class.
inline QList<QList<QByteArray>> weightRows()
{
    QList<QList<QByteArray>> rows = shippedWeightRows();
    rows.append({"M", "C", QByteArray::number(cadets().weights.size()), "EQU", "4", "00"});
    return rows;
}

// The weight class JC Arras has no fighter of.
inline constexpr int kArrasMissing = 4;

// A fighter's name: six letters of his club and his weight code.
inline QString fighterName(const QString& club, int code)
{
    return club.left(6).trimmed() + QStringLiteral(" F%1").arg(code);
}

inline test_category::CategoryRow categoryRow(const TeamClass& team, const QString& nom, const QString& club, int code)
{
    return test_category::CategoryRow{{"NOM", nom.toLatin1()},       {"CLUB", club.toLatin1()},
                                      {"PDS", QByteArray::number(code)}, {"XTYPE", "Q"},
                                      {"SEXE", "M"},                  {"AGE", team.age},
                                      {"NPOIDS", team.weights[code - 1]}, {"IR", "IDF"}};
}

inline QList<test_category::CategoryRow> categoryRows(const TeamClass& team)
{
    QList<test_category::CategoryRow> rows;
    for (const QString& club : clubs()) {
        rows << categoryRow(team, club, club, team.teamItem() + 1);
        for (int code = 1; code <= 7; ++code) {
            if (!(club == kArras && code == kArrasMissing))
                rows << categoryRow(team, fighterName(club, code), club, code);
        }
    }
    return rows;
}

// Two pools of three clubs, as the draw writes them.
inline QList<pool_test::Fighter> poolTeams(const TeamClass& team)
{
    QList<pool_test::Fighter> teams;
    const QStringList names = clubs();
    for (int k = 0; k < names.size(); ++k) {
        pool_test::Fighter f;
        f.poule = QString::number(k / 3 + 1);
        f.place = QString::number(k % 3 + 1);
        f.nom = names[k];
        f.club = names[k];
        f.pds = QString::number(team.teamItem() + 1);
        teams << f;
    }
    return teams;
}

// The six clubs of the bracket, one in every sixth pair of the sheet as the
// draw spreads them: they meet in the quarter-finals at nodes 16 and 80,
// the others come to the semi-finals past byes.
inline repechage_draws::HandDraw bracketDraw()
{
    repechage_draws::HandDraw draw;
    const int records[] = {1, 21, 41, 65, 85, 105};
    const QStringList names = clubs();
    for (int i = 0; i < 6; ++i)
        draw.place(records[i], repechage_draws::competitor(i + 1, names[i].toLatin1()));
    draw.at(193).code = " 6";
    return draw;
}

// The texts shown that are data: names, weights, scores.
inline QStringList shownData()
{
    QStringList data = clubs();
    for (const QString& club : clubs()) {
        for (int code = 1; code <= 7; ++code)
            data << fighterName(club, code);
    }
    for (const TeamClass& team : {seniors(), cadets()}) {
        for (const QByteArray& weight : team.weights)
            data << QString::fromLatin1(weight);
    }
    data << QStringLiteral("1000") << QStringLiteral("0000");
    return data;
}

// Text `number` of form `form` of program `program` ("TABLEAU", "SAISIE",
// "IMPREVO") of the shipped table in the language at `language`, its %1...
// filled with `args`; program TABLEAU without it.
inline QString shippedText(const char* program, const char* form, int number, int language,
                           const QStringList& args = {})
{
    auto records = system_folder::readCsvFile(QStringLiteral(JUDO_SOURCE_DIR "/data/sources/langue.csv"));
    EXPECT_TRUE(records.ok());
    for (const system_folder::CsvRecord& r : records.valueOr({})) {
        if (r.fields.size() < 5 || r.fields[0] != QLatin1String(program)
            || r.fields[1].compare(QLatin1String(form), Qt::CaseInsensitive) != 0 || r.fields[2].toInt() != number)
            continue;
        QString text = r.fields[3 + language];
        for (const QString& arg : args)
            text = text.arg(arg);
        return text;
    }
    ADD_FAILURE() << program << " " << form << " " << number << " is no shipped text";
    return {};
}

inline QString shippedText(const char* form, int number, int language, const QStringList& args = {})
{
    return shippedText("TABLEAU", form, number, language, args);
}

// The three documents of "Rencontre": every club in the encounters and in
// the recap with its bouts, and the class's places under their heading.
inline void expectPrinted(const QStringList& texts, const QStringList& teams, const QStringList& places,
                          const QString& heading)
{
    ASSERT_EQ(texts.size(), 3);
    for (const QString& team : teams) {
        EXPECT_TRUE(texts[0].contains(team)) << team.toStdString() << "\n" << texts[0].toStdString();
        // In the recap, the club's heading and a bout of its lightest fighter.
        const QRegularExpression heading(QStringLiteral("^\\s*%1\\s*$").arg(QRegularExpression::escape(team)),
                                         QRegularExpression::MultilineOption);
        const qsizetype at = texts[1].indexOf(heading);
        EXPECT_GE(at, 0) << team.toStdString() << "\n" << texts[1].toStdString();
        const QString after = texts[1].mid(at, 300);
        EXPECT_TRUE(after.contains(fighterName(team, 1)) && (after.contains(QStringLiteral("1000"))
                                                              || after.contains(QStringLiteral("0000"))))
            << team.toStdString() << "\n" << after.toStdString();
    }
    EXPECT_TRUE(texts[2].contains(heading)) << texts[2].toStdString();
    for (const QString& place : places)
        EXPECT_TRUE(texts[2].contains(place)) << place.toStdString() << "\n" << texts[2].toStdString();
}

// The pool database after the day: seven bout rows for every encounter
// saved, under its key (and one more for those `decided` by their deciding
// bout, as many rows as it gives), and the final block's two bouts decided.
inline void expectPoolFiles(const QString& path, const QMap<QString, int>& decided = {})
{
    for (const char* key : {"P112", "P123", "P113", "P212", "P223", "P213", "F01", "B34"}) {
        EXPECT_EQ(pool_test::value(path, QStringLiteral("SELECT count(*) FROM equipecbt WHERE Reference = ?"),
                                   {QLatin1String(key)})
                      .toInt(),
                  decided.value(QLatin1String(key), 7))
            << key;
        EXPECT_EQ(pool_test::value(path, QStringLiteral("SELECT count(*) FROM equipecbt WHERE Reference = ? AND "
                                                        "(trim(Eq1) = '' OR trim(Eq2) = '')"),
                                   {QLatin1String(key)})
                      .toInt(),
                  0)
            << key << ": every row names both teams";
    }
    EXPECT_EQ(pool_test::value(path, QStringLiteral("SELECT count(*) FROM Poule WHERE Poule IN ('F', 'B')")).toInt(), 4);
    EXPECT_EQ(pool_test::value(path, QStringLiteral("SELECT Nom FROM Combat WHERE Poule = 'F' AND Vict = '1'")).toString().trimmed(),
              QStringLiteral("LYON"));
    EXPECT_EQ(pool_test::value(path, QStringLiteral("SELECT Nom FROM Combat WHERE Poule = 'B' AND Vict = '1'")).toString().trimmed(),
              QStringLiteral("BORDEAUX"));
}

}  // namespace team_day
