#pragma once
// The folders a Tableau test runs in, inside a temporary folder: a program
// folder for Tableau.ini (not created: each test writes what it needs), a
// system folder with a small BASEMUL.mdb (French and English) and a
// catpoids.dbf written byte by byte, and a competition folder.

#include "platform/settings_location.h"
#include "tableau/frame/tableau_state.h"
#include "tests/common/catpoids_fields.h"
#include "tests/common/competition_folders.h"
#include "tests/common/langue_rows.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tableau_test {

using test_langue::LangueRow;

// A few texts of each window, enough to see which column a caption came from.
inline const QList<LangueRow> kLangue = {
    {"LANGUE", "LANGUE", 0, "Français", "French"},
    {"LANGUE", "LANGUE", 1, "English", "English"},
    {"TABLEAU", "feuille", 0, "&Sexe", "&Sex"},
    {"TABLEAU", "feuille", 1, "Féminine", "Female"},
    {"TABLEAU", "feuille", 2, "Masculin", "Male"},
    {"TABLEAU", "feuille", 3, "&Poids", "&Weight"},
    {"TABLEAU", "feuille", 13, "Paramêtres", "Settings"},
    {"TABLEAU", "feuille", 32, "Cadettes", "Cadets"},
    {"TABLEAU", "feuille", 40, "Seniors", "Seniors"},
    {"TABLEAU", "feuille", 42, "Cadets", "Cadets"},
    {"TABLEAU", "feuille", 128, " ", " "},
    {"TABLEAU", "feuille", 801, "Poule Suivante", "Next pool"},
    {"TABLEAU", "feuille", 972, "Oui", "Yes"},
    {"TABLEAU", "FINALE_POULE", 1, "Retour", "Back"},
    {"TABLEAU", "codeacces", 1, "Valider", "OK"},
    {"TABLEAU", "codeacces", 2, "Donnez le Code pour Modifier ", "Enter the code to make changes "},
    {"TABLEAU", "frmparametre", 0, "Chronomêtre Oui/Non", "Fight clock Yes/No"},
    {"TABLEAU", "frmparametre", 20, "Nom Ordinateur Chrono", "Clock computer name"},
};

// Out of order on purpose: the menus order by the code's value. Each class
// of the men seniors has its own duration.
inline QList<QList<QByteArray>> catpoidsRows()
{
    QList<QList<QByteArray>> rows = {
        {"M", "S", "4", "-81", "4", "00"},  {"M", "S", "2", "-66", "3", "00"}, {"M", "S", "1", "-60", "2", "00"},
        {"M", "S", "3", "-73", "5", "30"},  {"M", "S", "7", "+100", "4", "00"}, {"M", "S", "5", "-90", "4", "00"},
        {"M", "S", "6", "-100", "4", "00"}, {"F", "S", "1", "-48", "4", "00"},
        // Corpo black-belt teams.
        {"M", "N", "1", "-73", "3", "00"},  {"M", "N", "2", "+73", "3", "00"}, {"M", "N", "3", "EQU", "3", "00"},
        // Veterans: the team markers.
        {"M", "V", "1", "TEAM", "3", "00"}, {"M", "V", "2", "-60", "3", "00"}, {"M", "V", "3", "Team", "3", "00"},
        {"M", "V", "4", "EQU", "3", "00"},
        // Age groups a competition added under letters of its own.
        {"F", "V", "1", "-52", "3", "00"},  {"M", "P", "1", "-24", "2", "00"},
    };
    for (int code = 12; code >= 1; --code)  // junior women: codes 10 to 12 after 9
        rows.append({"F", "J", QByteArray::number(code), "-" + QByteArray::number(30 + code), "4", "00"});
    for (int code = 1; code <= 16; ++code)  // girls: one class too many
        rows.append({"F", "B", QByteArray::number(code), "-" + QByteArray::number(20 + code), "2", "00"});
    return rows;
}

class TableauFolders : public test_folders::CompetitionFolders {
public:
    TableauFolders() : CompetitionFolders({"program"}, kLangue, catpoidsRows()) {}

    QString iniPath() const { return path("program") + QStringLiteral("/Tableau.ini"); }

    platform::SettingsLocation location() const { return {iniPath(), system(), {}, {}, {}, {}}; }

    // A state as main.cpp makes it, with this folder's settings file.
    tableau::TableauState state(const QString& commandLine = {}) const
    {
        tableau::TableauState s;
        s.location = location();
        s.run.commandLine = commandLine;
        return s;
    }

    void writeIni(const QByteArray& bytes) const { test_files::write(iniPath(), bytes); }
    QByteArray ini() const { return test_files::read(iniPath()); }

    void removeLangue() const { QFile::remove(basemul()); }
};

}  // namespace tableau_test
