// Tableau's weight classes as its menus and a picked draw file name them,
// from any catpoids.dbf: the row a class code names is the reference table's
// row of that sex, age and weight code, or none; its fight time is its
// minutes and seconds, at most 99:99, and a picked class takes them.

#include "common/catpoids.h"
#include "fuzz/fuzz_support.h"
#include "tableau/frame/category_menus.h"
#include "tableau/frame/tableau_state.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using common::Catpoids;
    const QString folder = fuzz_support::freshFolder();
    fuzz_support::writeInput(folder, QString::fromLatin1(Catpoids::kNomFichier), data, size);

    for (const char* sexe : {"M", "F"}) {
        const auto classes = Catpoids::weightClasses(folder, QLatin1String(sexe), QStringLiteral("S"));
        const qsizetype known = classes ? classes.value().size() : 0;
        for (int code = 1; code <= std::min<qsizetype>(known + 1, 16); ++code) {
            const QString name = QLatin1String(sexe) + QLatin1Char('S') + QString::number(code);
            const auto row = tableau::CategoryMenus::weightRow(folder, name);
            const auto seconds = tableau::CategoryMenus::fightSeconds(folder, name);
            FUZZ_CHECK(row.has_value() == (code <= known));
            FUZZ_CHECK(seconds.has_value() == row.has_value());
            tableau::OpenClass picked;
            picked.gCodeCategorie = name;
            tableau::CategoryMenus::takePickedClass(picked, folder);
            if (!row)
                continue;
            FUZZ_CHECK(*row == classes.value().at(code - 1));
            FUZZ_CHECK(row->minutes >= 0 && row->minutes <= 99 && row->seconds >= 0 && row->seconds <= 99);
            FUZZ_CHECK(*seconds == row->minutes * 60 + row->seconds);
            FUZZ_CHECK(picked.gTempsMinutes == row->minutes && picked.gTempsSecondes == row->seconds);
        }
    }
    return 0;
}
