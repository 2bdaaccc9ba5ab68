// Before a bracket sheet is drawn: the draw file found.

#include "tableau/sheets/bracket_print_job.h"

#include "tests/support/test_files.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using tableau::BracketPrintJob;

// Both draw files sit in one folder under different cases, so the plain draw finding the
// lower-case .tiv and the systematic draw finding the upper-case .TIX shows that the lookup
// ignores case in both the code and the extension.
TEST(BracketPrintJob, DrawFileFoundInAnyCaseWithTheVariantsExtension)
{
    QTemporaryDir dir;
    test_files::write(dir.filePath(QStringLiteral("ms3.tiv")), QByteArray(91, ' '));
    test_files::write(dir.filePath(QStringLiteral("MS3.TIX")), QByteArray(91, ' '));
    tableau::OpenClass classe;
    classe.gDossierCategorie = dir.path() + QLatin1Char('/');
    classe.gCodeCategorie = QStringLiteral("MS3");
    const auto plain = BracketPrintJob::drawFilePath(classe, false);
    ASSERT_TRUE(plain.ok());
    EXPECT_TRUE(plain.value().endsWith(QStringLiteral("/ms3.tiv")));
    const auto systematic = BracketPrintJob::drawFilePath(classe, true);
    ASSERT_TRUE(systematic.ok());
    EXPECT_TRUE(systematic.value().endsWith(QStringLiteral("/MS3.TIX")));

    // MS4 has no file in the folder and gives NotFound, while an empty code gives Invalid before
    // any lookup. A code that steps up to the parent folder is refused, whatever the error kind.
    classe.gCodeCategorie = QStringLiteral("MS4");
    EXPECT_EQ(BracketPrintJob::drawFilePath(classe, false).error().kind, platform::ErrorKind::NotFound);
    classe.gCodeCategorie.clear();
    EXPECT_EQ(BracketPrintJob::drawFilePath(classe, false).error().kind, platform::ErrorKind::Invalid);
    classe.gCodeCategorie = QStringLiteral("../MS3");
    EXPECT_FALSE(BracketPrintJob::drawFilePath(classe, false).ok());
}
