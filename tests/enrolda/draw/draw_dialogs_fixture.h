#pragma once
// The draw dialogs' test setting: the Enrolda test folders, a men's seniors
// category file MSEN.DBF written byte by byte, the state with that category
// open, and the draw's tables.

#include "enrolda/draw/weight_class_draw.h"
#include "enrolda/frame/enrolda_state.h"
#include "tests/enrolda/category_fixture.h"
#include "tests/enrolda/enrolda_fixture.h"

#include <QDate>
#include <QDir>

#include <memory>

namespace enrolda_test {

// A competitor of the category file; fields not given stay blank.
inline CategoryRow competitor(const QByteArray& pds, const QByteArray& club, const QByteArray& nom,
                              const QByteArray& pi = "3", const QByteArray& pn = "0", const QByteArray& xtype = "Q")
{
    return {{"PDS", pds}, {"CLUB", club},   {"NOM", nom},  {"PI", pi},     {"PN", pn},
            {"XTYPE", xtype}, {"AGE", "S"}, {"SEXE", "M"}, {"LIGUE", "NORD"}, {"IR", "N"},
            {"GRADE", "1D"}};
}

class DrawDialogsSetting {
public:
    explicit DrawDialogsSetting(const QList<CategoryRow>& rows)
    {
        writeCategory(categoryPath(), rows);
        state.location = folders.location();
        state.settings.gDossierSysteme = folders.system();
        state.settings.gDossierBase = folders.path("base") + QLatin1Char('/');
        state.category.setSexe(QStringLiteral("M"));
        const platform::Status opened =
            state.category.OuvreFichierDBF(folders.competition(), 0, QStringLiteral("Espoir"), QDate(2024, 3, 9));
        EXPECT_TRUE(opened.ok()) << opened.error().message.toStdString();
    }

    QString categoryPath() const { return QDir(folders.competition()).filePath(QStringLiteral("MSEN.DBF")); }

    // Loads weight class `code` (" 1" ...) separated by club.
    void load(const QString& code)
    {
        tirage->Efface_Combattants();
        tirage->gNiveauSeparation = QStringLiteral("4");
        tirage->gCodePoids = code;
        auto loaded = tirage->Charge_Categorie({state.category.gCheminFichier(), state.category.gCodeAge(),
                                                QStringLiteral("Kagami"), QStringLiteral("Paris")});
        ASSERT_TRUE(loaded.ok()) << loaded.error().message.toStdString();
    }

    // The bytes of record `row` (from 0) of the category file.
    QByteArray record(int row) const
    {
        const QByteArray bytes = test_files::read(categoryPath());
        const int headerLength = 32 + 32 * int(kCategoryFields.size()) + 1;
        const int recordLength = 100;
        return bytes.mid(headerLength + row * recordLength, recordLength);
    }

    EnroldaFolders folders;
    enrolda::EnroldaState state;
    std::unique_ptr<enrolda::WeightClassDraw> tirage = std::make_unique<enrolda::WeightClassDraw>();
};

}  // namespace enrolda_test
