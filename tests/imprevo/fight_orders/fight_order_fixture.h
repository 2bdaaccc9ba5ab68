#pragma once
// What the fight-order tests share: the folders of an Imprevo test with a
// working folder on the competition folder, the main window's boxes as a
// fresh start leaves them, draw files made record by record, and the
// hand-written expected files of fixtures/.

#include "common/draw_file.h"
#include "imprevo/frame/main_window_boxes.h"
#include "imprevo/frame/working_folder.h"
#include "tests/common/result_draws.h"
#include "tests/imprevo/imprevo_fixture.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>

#include <initializer_list>

#include <gtest/gtest.h>

namespace fight_order_test {

using result_draws::Draw;
using result_draws::person;

// Men seniors: MS1 is "-60", MS2 "-61", ... (see imprevo_fixture.h).
inline const QString kLabelMS1 = QStringLiteral("-60");

inline QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(JUDO_SOURCE_DIR "/tests/imprevo/fight_orders/fixtures/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

inline common::Enreg_Tirage competitor(const char* code, const char* nom)
{
    return person(QString::fromLatin1(nom), QString::fromLatin1(code));
}

// The finished bracket of result_draws::doubleRepechage() whose fights into
// `winners` are not fought yet: their winner records are blank.
inline Draw stillToFight(std::initializer_list<int> winners)
{
    Draw d = result_draws::doubleRepechage();
    for (int r : winners)
        d.set(r, common::Enreg_Tirage());
    return d;
}

// The semi-finals and the repechage finals still to fight, and what follows
// them; the bronze fights and the final.
inline constexpr std::initializer_list<int> kSemiFinalsOn = {32, 96, 144, 176, 64, 160, 192};
inline constexpr std::initializer_list<int> kMedalFightsOn = {64, 160, 192};

class FightOrderFixture : public ::testing::Test {
protected:
    FightOrderFixture() : folder(folders.competition()) {}

    QString path(const QString& name) const { return QDir(folders.competition()).filePath(name); }
    QByteArray bytesOf(const QString& name) const { return test_files::read(path(name)); }
    void write(const QString& name, const Draw& draw) const { draw.writeTo(path(name)); }
    common::Enreg_Tirage record(const QString& name, int n) const
    {
        const QByteArray bytes = bytesOf(name);
        return common::Enreg_Tirage::decode(
            bytes.mid(qsizetype(n - 1) * common::tirage_format::kRecordLength, common::tirage_format::kRecordLength));
    }
    // The files of the competition folder, sorted by code point.
    QStringList files() const
    {
        QStringList names = QDir(folders.competition()).entryList(QDir::Files | QDir::Hidden);
        names.sort(Qt::CaseSensitive);
        return names;
    }

    // The boxes of a fresh start: design captions, first numbers "1".
    static imprevo::MainWindowBoxes boxes()
    {
        imprevo::MainWindowBoxes b;
        for (int k = 0; k < imprevo::MainWindowBoxes::kTapis; ++k) {
            b.nomTapis[k] = QStringLiteral("Tapis %1").arg(k + 1);
            b.premierNumero[k] = QStringLiteral("1");
        }
        b.numeroCombatDepart = QStringLiteral("0");
        b.numeroTapis = QStringLiteral("0");
        return b;
    }

    imprevo_test::ImprevoFolders folders;
    imprevo::WorkingFolder folder;
};

}  // namespace fight_order_test
