// One podium across the programs: the same draw file, read by Enrolda's
// results, Imprevo's results and the ranking block of Tableau's printed
// sheet, gives the same places, for every repechage layout a draw can hold
// and both competition systems.

#include "common/draw_file.h"
#include "enrolda/results/age_group_results.h"
#include "imprevo/results/competition_results.h"
#include "platform/manual_clock.h"
#include "platform/vb_conversions.h"
#include "tableau/sheets/ranking_block.h"
#include "tests/common/result_draws.h"
#include "tests/imprevo/imprevo_fixture.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

using result_draws::Draw;

// The places of a class as "1@64 2@96 3@160": place and record.
QString summary(const QList<common::PlaceFinder::Placed>& placed)
{
    QStringList items;
    for (const common::PlaceFinder::Placed& p : placed)
        items << QStringLiteral("%1@%2").arg(QLatin1Char(p.place)).arg(p.record);
    return items.join(QLatin1Char(' '));
}

class OnePodiumTest : public ::testing::Test {
protected:
    QString drawPath() const { return QDir(folders.competition()).filePath(QStringLiteral("FS1.TIV")); }

    QString enrolda(bool playOff)
    {
        const platform::ManualClock clock(QDateTime(QDate(2025, 9, 30), QTime(18, 0)));
        const enrolda::AgeGroupResults::Outcome outcome = enrolda::AgeGroupResults::run(
            {folders.competition(), folders.system(), QStringLiteral("S"), enrolda::AgeGroupResults::IR, playOff},
            clock);
        EXPECT_TRUE(outcome.problems.isEmpty());
        if (outcome.passes.isEmpty() || outcome.passes[0].categories.size() != 1)
            return QStringLiteral("no class");
        return summary(outcome.passes[0].categories[0].places.placed);
    }

    QString imprevo(bool playOff)
    {
        imprevo::CompetitionResults::Input input;
        input.jours[0] = QStringLiteral("FS1");
        input.masters = playOff;
        input.workingFolder = folders.competition();
        input.systemFolder = folders.system();
        const imprevo::CompetitionResults::Outcome outcome =
            imprevo::CompetitionResults::load(input, QDate(2025, 9, 30));
        EXPECT_TRUE(outcome.problems.isEmpty());
        if (outcome.passes.isEmpty() || outcome.passes[0].categories.size() != 1)
            return QStringLiteral("no class");
        return summary(outcome.passes[0].categories[0].places.placed);
    }

    // The place lines of the ranking block as the print menu reads the file,
    // with the repechage display and both repechage settings on.
    QString tableau(bool playOff)
    {
        auto file = common::DrawFile::open(drawPath(), common::DrawFile::Mode::ReadOnly);
        EXPECT_TRUE(file.ok());
        if (!file.ok())
            return QStringLiteral("no file");
        const tableau::SheetRecords records = tableau::SheetRecords::load(*file.value());
        const int count = int(platform::vb::Val(records.at(common::tirage_format::kTitle1Record).value().Code));
        const tableau::BracketPrintSettings settings{playOff, true, true, true, tableau::RepechageTables::Double};
        const auto rows = tableau::RankingBlock::rows(records, count, settings);
        EXPECT_TRUE(rows.ok());
        QStringList items;
        for (const tableau::RankingRow& row : rows.value()) {
            if (row.kind == tableau::RankingRow::Kind::Place)
                items << QStringLiteral("%1@%2").arg(row.place).arg(row.record);
        }
        return items.join(QLatin1Char(' '));
    }

    imprevo_test::ImprevoFolders folders;
};

TEST_F(OnePodiumTest, TheThreeProgramsGiveTheSamePlacesForEveryLayoutAndSystem)
{
    struct Case {
        const char* name;
        Draw draw;
        const char* repechage;  // the places in a competition with repechages
        const char* playOff;    // in the play-off system (MASTER)
    };
    Draw bronzeUnfought = result_draws::doubleRepechage();
    bronzeUnfought.set(160, common::Enreg_Tirage{});
    Draw finalUnfought = result_draws::doubleRepechage();
    finalUnfought.set(64, common::Enreg_Tirage{});
    Draw oneHalfSimple = result_draws::doubleRepechage();
    oneHalfSimple.set(152, oneHalfSimple.at(48)).set(144, oneHalfSimple.at(48));
    Draw playOffFought = result_draws::doubleRepechage();
    playOffFought.set(199, playOffFought.at(192));
    Draw sheetsUnfought = result_draws::twoSheets(128);
    sheetsUnfought.set(200, common::Enreg_Tirage{});
    const Case cases[] = {
        {"double ladder, finished", result_draws::doubleRepechage(),
         "1@64 2@96 3@160 3@192 5@144 5@190 7@152 7@168", "1@64 2@96"},
        {"double ladder, the play-off fought", playOffFought, "1@64 2@96 3@160 3@192 5@144 5@190 7@152 7@168",
         "1@64 2@96 3@199"},
        {"double ladder, a bronze fight not fought", bronzeUnfought, "1@64 2@96 3@192 5@190 7@152 7@168",
         "1@64 2@96"},
        {"double ladder, the final not fought", finalUnfought, "3@160 3@192", ""},
        {"simple ladders", result_draws::simpleLadders(), "1@64 2@96 3@144 3@176 5@136 5@184", "1@64 2@96"},
        {"one half simple, one double", oneHalfSimple, "1@64 2@96 3@144 3@192 5@136 5@190 7@168", "1@64 2@96"},
        {"two sheets of 80", result_draws::twoSheets(80), "1@200 2@364 3@148 3@170 5@138 5@171 7@136 7@168",
         "1@200 2@364 3@148"},
        {"two sheets of 128, the final not fought", sheetsUnfought, "3@148 3@170", "3@148"},
        {"nothing fought", Draw(20), "", ""},
    };
    for (const Case& c : cases) {
        c.draw.writeTo(drawPath());
        for (bool playOff : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1, %2")
                             .arg(QString::fromLatin1(c.name), QString::fromLatin1(playOff ? "play-off" : "repechage"))
                             .toStdString());
            const QString expected = QString::fromLatin1(playOff ? c.playOff : c.repechage);
            EXPECT_EQ(enrolda(playOff), expected);
            EXPECT_EQ(imprevo(playOff), expected);
            EXPECT_EQ(tableau(playOff), expected);
        }
    }
}

}  // namespace
