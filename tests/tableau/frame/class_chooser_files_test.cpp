// Tableau on its shipped settings, in the pool system, on a competition
// folder that holds beside its classes what Imprevo and Enrolda leave there
// (resultat.mdb) and a bracket's team database (MS8EQ.mdb): a class without
// a file opens the directory chooser, which lists the files that can be
// classes and no other.

#include "tableau/frame/windows/folder_chooser.h"
#include "tests/tableau/pools/second_pc.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace class_chooser_files_test {

TEST(ClassChooserFiles, TheChooserListsOnlyFilesThatCanBeClasses)
{
    tableau_test::ShippedTableau table;
    second_pc::writeShippedWeights(table.folders);
    second_pc::writeCompetition(table);
    // Only their names matter to the chooser.
    test_files::write(table.competition("resultat.mdb"), QByteArray("SQLite format 3\0", 16));
    test_files::write(table.competition("MS8EQ.mdb"), QByteArray("SQLite format 3\0", 16));
    test_files::write(table.competition("fs10.MDB"), QByteArray("SQLite format 3\0", 16));
    table.start(0);
    QStringList listed;
    table.dialogs.driveWindow([&listed](QDialog& shown) {
        auto& chooser = dynamic_cast<tableau::FolderChooser&>(shown);
        for (int row = 0; row < chooser.Fichier1()->count(); ++row)
            listed << chooser.Fichier1()->item(row)->text();
        chooser.Commande2()->click();
    });
    table.chooseClass(9);
    EXPECT_EQ(table.dialogs.pending(), 0);
    EXPECT_EQ(listed, (QStringList{"fs10.MDB", "MS2.mdb", "MS8.mdb"})) << listed.join(u' ').toStdString();
}

}  // namespace class_chooser_files_test
