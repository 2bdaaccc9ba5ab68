#pragma once
// What Enrolda's and Imprevo's results leave of one class of a competition
// folder, each program on its shipped texts in the language of the test:
// the lines its results window shows, its places, and what the files its
// run writes hold of the class (the R and I text files of the month, the
// rows of resultat.mdb's medaille). Each program's run writes the files
// anew, so each is read back right after its own run. Header-only test
// support; one UI thread.

#include "common/fichier_resultats.h"
#include "enrolda/frame/enrolda_ini_format.h"
#include "enrolda/frame/enrolda_texts.h"
#include "enrolda/results/windows/results_sheet.h"
#include "enrolda/results/windows/results_window.h"
#include "imprevo/frame/windows/main_window.h"
#include "imprevo/results/windows/results_window.h"
#include "platform/database.h"
#include "platform/manual_clock.h"
#include "platform/cp1252.h"
#include "tests/imprevo/imprevo_fixture.h"
#include "tests/suite/results_places.h"
#include "tests/support/test_files.h"
#include "tests/support/window_check.h"
#include "tests/tableau/screen_picture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

namespace results_read_back {

// One program's results of one class.
struct ClassResults {
    QStringList places;    // results_places::placesOf
    QStringList window;    // every line of the window's columns
    QStringList r;         // the R file's lines of the class's places
    QStringList i;         // the I file's place lines naming a team of `names`
    QStringList medaille;  // "place name" of the class's weight digit, by place
};

inline const QDate kDay(2025, 6, 15);

namespace detail {

// The lines of the text file of `letter` the results wrote today.
inline QStringList fileLines(const QString& folder, char letter)
{
    const QString path = QDir(folder).filePath(common::Fichier_Resultats::fileName(letter, kDay));
    return platform::cp1252::decode(test_files::read(path)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// What the files hold of class `code` ("MS8"), whose places name one of
// `names`.
inline void readFiles(const QString& folder, const QString& code, const QStringList& names, ClassResults& read)
{
    const QString digit = code.mid(2, 1);
    const QString sexAge = code.left(2);
    for (const QString& line : fileLines(folder, 'R')) {
        if (line.startsWith(digit) && line.endsWith(sexAge))
            read.r << line.left(2) + QLatin1Char(' ') + line.mid(2, 20).trimmed();
    }
    for (const QString& line : fileLines(folder, 'I')) {
        for (const QString& name : names) {
            if (line.contains(name))
                read.i << line.simplified();
        }
    }
    auto db = platform::Database::open(QDir(folder).filePath(QStringLiteral("resultat.mdb")),
                                       platform::Database::Mode::OpenExisting);
    ASSERT_TRUE(db.ok()) << db.error().message.toStdString();
    auto rows = db.value().query(QStringLiteral("SELECT place, trim(nom) FROM medaille WHERE trim(pds) = ? AND sexe = ? "
                                                "AND AGE = ? ORDER BY place, nom"),
                                 {digit, code.left(1), code.mid(1, 1)});
    ASSERT_TRUE(rows.ok()) << rows.error().message.toStdString();
    while (rows.value().next())
        read.medaille << rows.value().value(0).toString() + QLatin1Char(' ') + rows.value().value(1).toString();
}

inline QStringList lines(const QList<QStringList>& columns)
{
    QStringList all;
    for (const QStringList& column : columns)
        all << column;
    return all;
}

// A results window once loaded: what it read of class `code`, its lines, a
// picture of it kept as `picture` when one is named, and what the files its
// run wrote hold of the class.
template <typename Window>
ClassResults readWindow(Window& window, const QString& folder, const QString& code, const QStringList& names,
                        int language, const QString& picture)
{
    ClassResults read;
    EXPECT_TRUE(window.outcome().problems.isEmpty()) << window.outcome().problems.value(0).message.toStdString();
    read.places = results_places::placesOf(window.outcome().passes, code);
    read.window = lines(window.sheet->columns());
    if (!picture.isEmpty()) {
        window_check::showAtOpeningSize(window);
        screen_picture::keep(window, picture, language);
        window.hide();
    }
    readFiles(folder, code, names, read);
    return read;
}

}  // namespace detail

// Enrolda's results window of the age group of `code` ("MS8": seniors),
// loaded on the competition folder, in `language` (0 French, 1 English);
// a picture of it kept as `picture` when one is named.
inline ClassResults enrolda(const QString& folder, const QString& system, const QString& code, const QStringList& names,
                            int language, const QString& picture = {})
{
    enrolda::EnroldaSettings settings;
    settings.gDossierSysteme = system;
    settings.gColLangue = enrolda::ini_format::kPremiereColonneTexte + language;
    enrolda::EnroldaTexts texts(settings);
    const platform::ManualClock clock(QDateTime(kDay, QTime(18, 0)));
    enrolda::ResultsWindow window({folder, system, code.mid(1, 1), QStringLiteral("COUPE DES CLUBS"),
                                   QStringLiteral("15/06/2025 LYON"), QString(), false, QStringLiteral("SEN")},
                                  enrolda::AgeGroupResults::IR, texts, clock);
    window.setPrinterCheck([] { return false; });
    window.Form_Load();
    return detail::readWindow(window, folder, code, names, language, picture);
}

// Imprevo's results window of a day order naming `code`, on its shipped
// texts in `language`; a picture of it kept as `picture` when one is named.
inline ClassResults imprevo(const QString& folder, const QString& system, const QString& code, const QStringList& names,
                            int language, const QString& picture = {})
{
    imprevo_test::RecordingStore store;
    store.setValue(QStringLiteral("FICHIER"), QStringLiteral("Langue"), QString::number(3 + language));
    store.setValue(QStringLiteral("FICHIER"), QStringLiteral("System"), system);
    imprevo::WorkingFolder working(folder);
    imprevo_test::ScriptedChooser chooser(working);
    imprevo_test::FakeLauncher launcher;
    const platform::ManualClock clock(QDateTime(kDay, QTime(18, 0)));
    auto main = std::make_unique<imprevo::MainWindow>(
        imprevo::MainWindow::Services{store, chooser, launcher, clock, system, [] { return false; }, {}});
    imprevo::ResultsWindow::attachTo(*main, clock);
    main->findChild<QLineEdit*>(QStringLiteral("Text1_0"))->setText(code);
    main->findChild<QAction*>(QStringLiteral("resul"))->trigger();
    QApplication::processEvents();
    const QList<imprevo::ResultsWindow*> windows = main->findChildren<imprevo::ResultsWindow*>();
    EXPECT_EQ(windows.size(), 1);
    if (windows.size() != 1)
        return {};
    return detail::readWindow(*windows.first(), folder, code, names, language, picture);
}

}  // namespace results_read_back
