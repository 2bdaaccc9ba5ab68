// Qt's own dialogs (the file dialog the print dialog opens for a PDF file,
// its sizes, file types and dates) speak the language chosen in Enrolda,
// on a machine set up in French and on one set up in English: Enrolda runs
// in a child process of this test binary whose LANG is that machine's, its
// main window opened on the shipped settings, and the child reports what
// Qt's file dialog shows for two files of the competition folder.

#include "enrolda/windows/entry_window.h"
#include "tests/enrolda/enrolda_fixture.h"
#include "tests/enrolda/shipped_texts.h"
#include "tests/support/child_test_process.h"
#include "tests/support/window_check.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <ostream>

#include <cstdio>
#include <utility>

namespace {

constexpr char kShownLine[] = "SHOWN ";

// The child: Enrolda's main window in the language JUDO_CHOSEN_LANGUAGE
// names (0 French, 1 English), then Qt's file dialog on its competition
// folder, each file's line as the dialog shows it printed on a line of its own.
TEST(QtDialogsLanguageChild, DISABLED_ShowsTheFileDialog)
{
    enrolda_test::EnroldaFolders folders;
    enrolda_test::useShippedTexts(folders);
    folders.writeShippedIni();
    folders.writeIni(folders.ini() + "Langue= " + qgetenv("JUDO_CHOSEN_LANGUAGE") + "\r\n");
    const QDateTime written(QDate(2026, 12, 16), QTime(9, 30));
    for (const auto& [name, size] : {std::pair{"MSEN.DBF", 2000}, std::pair{"notes.txt", 500}}) {
        const QString path = QDir(folders.competition()).filePath(QString::fromLatin1(name));
        test_files::write(path, QByteArray(size, 'x'));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    }
    enrolda::EnroldaState state;
    state.location = folders.location();
    enrolda::EntryWindow window(state);

    QFileDialog dialog(&window, QString(), folders.competition());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.resize(1000, 500);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* model = view->model();
    const QModelIndex folder = view->rootIndex();
    for (int i = 0; i < 200 && model->rowCount(folder) < 2; ++i)
        QTest::qWait(20);
    QApplication::processEvents();
    for (int row = 0; row < model->rowCount(folder); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(folder); ++column)
            cells << model->index(row, column, folder).data().toString();
        std::printf("\n%s%s\n", kShownLine, cells.join(QLatin1Char('|')).toUtf8().constData());
    }
    QStringList headings;
    for (int column = 0; column < model->columnCount(folder); ++column)
        headings << model->headerData(column, Qt::Horizontal).toString();
    std::printf("\n%sHEADINGS|%s\n", kShownLine, headings.join(QLatin1Char('|')).toUtf8().constData());
    const QString shots = qEnvironmentVariable("JUDO_WINDOW_SHOTS");
    if (!shots.isEmpty()) {
        // Each column as wide as its words, so that the picture shows them whole.
        dialog.resize(1000, 560);
        view->header()->resizeSections(QHeaderView::ResizeToContents);
        QApplication::processEvents();
        window_check::keepPicture(dialog, QStringLiteral("qt_file_dialog_%1_on_%2")
                                              .arg(qgetenv("JUDO_CHOSEN_LANGUAGE") == "1" ? "GBR" : "FRA",
                                                   qEnvironmentVariable("LANG").left(2)));
    }
    std::printf("\n%s\n", test_support::kChildReady);
    std::fflush(stdout);
}

struct LanguageCase {
    const char* name;
    const char* lang;      // the machine's LANG
    const char* chosen;    // the language chosen in Enrolda
    QStringList wanted;    // each stands in what the dialog shows
    QStringList foreign;   // none does
};

// Named by its case in the test's name and in a failure.
void PrintTo(const LanguageCase& c, std::ostream* os)
{
    *os << c.name;
}

class QtDialogsLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(QtDialogsLanguageTest, QtsFileDialogSpeaksTheLanguageChosen)
{
    const LanguageCase& c = GetParam();
    test_support::ChildTestProcess child(QStringLiteral("QtDialogsLanguageChild.DISABLED_ShowsTheFileDialog"),
                                         {{QStringLiteral("LANG"), QString::fromLatin1(c.lang)},
                                          {QStringLiteral("LC_ALL"), QString()},
                                          {QStringLiteral("LANGUAGE"), QString()},
                                          {QStringLiteral("JUDO_CHOSEN_LANGUAGE"), QString::fromLatin1(c.chosen)}});
    ASSERT_TRUE(child.ready()) << child.output();
    const QString shown = QString::fromUtf8(QByteArray::fromStdString(child.output()));
    QStringList lines;
    for (const QString& line : shown.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String(kShownLine)))
            lines << line;
    ASSERT_EQ(lines.size(), 3) << shown.toStdString();
    const QString all = lines.join(QLatin1Char('\n'));
    for (const QString& word : c.wanted)
        EXPECT_TRUE(all.contains(word)) << word.toStdString() << " not in:\n" << all.toStdString();
    for (const QString& word : c.foreign)
        EXPECT_FALSE(all.contains(word)) << word.toStdString() << " in:\n" << all.toStdString();
}

// Sizes, types, dates (day first in French) and headings.
const QStringList kFrench = {"octets", "Kio", "document Xbase", "document texte brut", "16/12/2026", "Taille"};
const QStringList kEnglish = {"bytes", "KiB", "Xbase document", "plain text document", "12/16/26", "Size"};

INSTANTIATE_TEST_SUITE_P(
    Machines, QtDialogsLanguageTest,
    ::testing::Values(LanguageCase{"FrenchOnAFrenchMachine", "fr_FR.UTF-8", "0", kFrench, kEnglish},
                      LanguageCase{"FrenchOnAnEnglishMachine", "en_US.UTF-8", "0", kFrench, kEnglish},
                      LanguageCase{"EnglishOnAFrenchMachine", "fr_FR.UTF-8", "1", kEnglish, kFrench},
                      LanguageCase{"EnglishOnAnEnglishMachine", "en_US.UTF-8", "1", kEnglish, kFrench}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

}  // namespace
