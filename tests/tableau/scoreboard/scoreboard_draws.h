#pragma once
// Draw files written by hand for the scoreboard's tests, and a board on one
// of them: the round-2 fight of label 1 (DURAND in node 2, PETIT in node 6,
// the fight's node 4).

#include "tests/common/hand_draw_record.h"
#include "tests/support/test_files.h"
#include "tests/tableau/scoreboard/scoreboard_fakes.h"

#include <QTemporaryDir>

#include <vector>

namespace scoreboard_test {

using hand_draw::Fields;
using hand_draw::handRecord;

// DURAND reached node 2 by a bye (no place yet), PETIT node 6 by a win.
inline const Fields kDurand{"NOR", "NORM", "JC ROUEN", "DURAND LUC", "1D", {3, 0, 0, 0, 0, 0, 0, 0}};
inline const Fields kPetit{"SUD", "PROV", "JC NICE", "PETIT MARC", "2D", {7, 0, 0, 0, 0, 0, 0, 17}};

// A draw file of 195 records: DURAND in node 2, PETIT in node 6, the fight's
// node 4 as given.
inline std::vector<QByteArray> roundTwoFile(const Fields& node = {})
{
    std::vector<QByteArray> records(196, handRecord({}));
    records[2] = handRecord(kDurand);
    records[6] = handRecord(kPetit);
    records[4] = handRecord(node);
    return records;
}

inline QByteArray joined(const std::vector<QByteArray>& records)
{
    QByteArray bytes;
    for (std::size_t i = 1; i < records.size(); ++i)
        bytes += records[i];
    return bytes;
}

// A bracket board on the round-2 fight of label 1 (records 2, 4, 6).
struct BracketBoard : Board {
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<common::DrawFile> file;

    explicit BracketBoard(const std::vector<QByteArray>& records)
    {
        path = dir.filePath(QStringLiteral("MS3.TIV"));
        test_files::write(path, joined(records));
        auto opened = common::DrawFile::open(path, common::DrawFile::Mode::ReadWrite);
        EXPECT_TRUE(opened.ok());
        file = std::move(opened.value());
        drawFile = file.get();
        state.classe.gSystemeTableau = true;
        state.classe.gNbCombattants = 12;
        state.bracket.gIndexEtiquette = 1;
        state.settings.gStatistique = true;
    }

    tableau::Scoreboard& openBracket()
    {
        board = std::make_unique<tableau::Scoreboard>(state, clock, services());
        openErrors = board->open(240);
        return *board;
    }

    QByteArray bytes() const { return test_files::read(path); }
};

}  // namespace scoreboard_test
