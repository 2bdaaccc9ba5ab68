#pragma once
// The folders an Enrolda test runs in, inside a temporary folder: a system
// folder with a small BASEMUL.mdb (table langue: French and English), a
// catpoids.dbf and a club.dbf written byte by byte, a competition folder, and
// the path of the settings file (not created: each test writes what it needs).

#include "platform/settings_location.h"
#include "platform/database.h"
#include "tests/common/catpoids_fields.h"
#include "tests/common/competition_folders.h"
#include "tests/common/dbf_bytes.h"
#include "tests/common/langue_rows.h"
#include "tests/enrolda/category_fixture.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

namespace enrolda_test {

using test_langue::LangueRow;

// A few texts of each window, enough to see which column a caption came from.
inline const QList<LangueRow> kLangue = {
    {"LANGUE", "LANGUE", 0, "Français", "French"},
    {"LANGUE", "LANGUE", 1, "English", "English"},
    {"SAISIE", "SAISIE", 101, "Féminines", "Women"},
    {"SAISIE", "SAISIE", 102, "Masculins", "Men"},
    {"SAISIE", "SAISIE", 103, "Seniors", "Seniors"},
    {"SAISIE", "SAISIE", 104, "Juniors", "Juniors"},
    {"SAISIE", "SAISIE", 105, "Cadets", "Cadets"},
    {"SAISIE", "SAISIE", 106, "Minimes", "Minimes"},
    {"SAISIE", "SAISIE", 107, "Titre de la Compétition", "Competition title"},
    {"SAISIE", "SAISIE", 109, "Compétition", "Competition"},
    {"SAISIE", "SAISIE", 112, "Benjamins", "Benjamins"},
    {"SAISIE", "SAISIE", 133, "Tableau", "Bracket"},
    {"SAISIE", "SAISIE", 153, "Nom", "Name"},
    {"SAISIE", "saisieparam", 2, "Langue :", "Language:"},
    {"SAISIE", "saisieparam", 10, "End", "Close"},
    {"SAISIE", "saisieparam", 8100, "Paramêtres", "Settings"},
};

using test_dbf::kCatpoidsFields;
// Out of order on purpose: the readers order by sex, age and code value.
inline const QList<QList<QByteArray>> kCatpoidsRows = {
    {"M", "S", "10", "+100", "4", "00"}, {"M", "S", "2", "-66", "4", "00"},
    {"F", "S", "1", "-48", "4", "00"},   {"M", "S", "1", "-60", "4", "00"},
    {"M", "S", "3", "-73", "4", "00"},   {"M", "S", "4", "-81", "4", "00"},
    {"M", "S", "5", "-90", "4", "00"},   {"M", "S", "6", "-100", "4", "00"},
    {"M", "S", "7", "-55", "4", "00"},   {"M", "S", "8", "-56", "4", "00"},
    {"M", "S", "9", "-57", "4", "00"},   {"M", "C", "1", "-50", "3", "00"},
};

inline const QList<test_dbf::Field> kClubFields = {
    {"NOM", 'C', 30}, {"DEP", 'C', 2},    {"LIGUE", 'C', 10},
    {"IR", 'C', 3},   {"NCLUB", 'C', 10}, {"NLIGUE", 'C', 10},
};
inline const QList<QList<QByteArray>> kClubRows = {
    {"Judo Club Nord", "59", "NORD", "N", "1", "1"},
    {"Dojo Alpin", "38", "ALPES", "SE", "2", "2"},
};

class EnroldaFolders : public test_folders::CompetitionFolders {
public:
    EnroldaFolders() : CompetitionFolders({"program", "base"}, kLangue, kCatpoidsRows)
    {
        test_files::write(system() + QStringLiteral("club.dbf"), test_dbf::table(kClubFields, kClubRows));
    }

    QString iniPath() const { return path("program") + QStringLiteral("/Enrolda.ini"); }

    platform::SettingsLocation location() const
    {
        return {iniPath(), system(), path("base") + QLatin1Char('/'), path("program") + QLatin1Char('/'), {}, {}};
    }

    void writeIni(const QByteArray& bytes) const { test_files::write(iniPath(), bytes); }
    // The settings shipped beside the program, as a fresh install has them.
    void writeShippedIni() const
    {
        const QString shipped = QStringLiteral(JUDO_SOURCE_DIR "/enrolda/Enrolda.ini");
        ASSERT_TRUE(QFileInfo::exists(shipped)) << shipped.toStdString();
        writeIni(test_files::read(shipped));
    }
    QByteArray ini() const { return test_files::read(iniPath()); }
};

}  // namespace enrolda_test
