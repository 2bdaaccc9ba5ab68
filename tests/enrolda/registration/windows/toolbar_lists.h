#pragma once
// A list of the open category printed as the operator prints it: the entry
// window's toolbar button, the list and its sort chosen in the lists window,
// "Imprimer" on a machine without a printer, and the PDF it leaves in the
// competition folder read back as text.

#include "enrolda/side_tools/windows/competitor_lists.h"
#include "enrolda/side_tools/windows/printed_lists_dialog.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/support/poppler.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace enrolda_test {

// The text of list `liste` sorted by `tri`, printed from `window`'s
// toolbar; the PDFs of earlier lists in `competition` go first. Fails the
// test when no PDF, or no text of it, comes.
inline QString printedFromToolbar(QWidget& window, platform::ScriptedDialogs& dialogs, const QString& competition,
                                  enrolda::CompetitorLists::Liste liste, enrolda::CompetitorLists::Tri tri)
{
    const QDir folder(competition);
    for (const QString& old : folder.entryList({QStringLiteral("*.pdf")}, QDir::Files))
        QFile::remove(folder.filePath(old));
    dialogs.driveWindow([liste, tri](QDialog& dialog) {
        auto* lists = dynamic_cast<enrolda::PrintedListsDialog*>(&dialog);
        ASSERT_NE(lists, nullptr);
        lists->setPrinterCheck([] { return false; });
        lists->List1->setCurrentRow(int(liste));
        lists->Option1[int(tri)]->click();
        lists->button(QLatin1String(enrolda::PrintedListsDialog::kKeyImprime))->trigger();
        if (dialog.isVisible())
            dialog.reject();
    });
    auto* toolbar = window.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    auto* print = window.findChild<QAction*>(QStringLiteral("key_imprime"));
    EXPECT_TRUE(toolbar && print);
    if (!toolbar || !print)
        return {};
    QTest::mouseClick(toolbar->widgetForAction(print), Qt::LeftButton);
    const QStringList pdfs = folder.entryList({QStringLiteral("*.pdf")}, QDir::Files);
    EXPECT_EQ(pdfs.size(), 1);
    if (pdfs.isEmpty())
        return {};
    const auto text = test_poppler::run(QStringLiteral("pdftotext"),
                                        {QStringLiteral("-layout"), folder.filePath(pdfs.first()), QStringLiteral("-")});
    EXPECT_TRUE(text.has_value()) << "pdftotext, a dependency of the suite, did not run";
    return QString::fromUtf8(text.value_or(QByteArray()));
}

}  // namespace enrolda_test
