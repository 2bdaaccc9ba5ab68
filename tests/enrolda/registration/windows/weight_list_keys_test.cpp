// The weight list clicked, then a competitor typed at once, on every
// category opened one after the other, as a registration morning goes from
// the men's seniors to the juniors and on to the women's: the keys go to
// the new line's Nom cell of the category shown, whatever cell the grid's
// cursor stood on before.

#include "tests/enrolda/registration/windows/scanner_speed_fixture.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using namespace enrolda_test::scanner;

struct Opening {
    int sex;  // 0 women, 1 men
    int age;  // the age option
    const char* file;
    const char* sexe;
    const char* age_letter;
    const char* weight;
    const char* pds;
    const char* nom;
};

// Eight openings; each category's file is new, so its grid holds only the
// new line, then the competitor typed.
const Opening kMorning[] = {
    {1, 0, "MSEN.DBF", "M", "S", "-66", "2", "BLANC Yanis"},
    {1, 1, "MJUN.DBF", "M", "J", "-66", "2", "BRUN Hugo"},
    {0, 0, "FSEN.DBF", "F", "S", "-52", "2", "COLIN Lea"},
    {0, 1, "FJUN.DBF", "F", "J", "-48", "1", "DUBOIS Ines"},
    {1, 2, "MCAD.DBF", "M", "C", "-55", "2", "FAURE Theo"},
    {0, 3, "FMIN.DBF", "F", "M", "-40", "2", "GIRARD Zoe"},
    {1, 4, "MBEN.DBF", "M", "B", "-38", "2", "HENRY Noah"},
    {1, 0, "MSEN.DBF", "M", "S", "-73", "3", "JOLY Remi"},
};

class WeightListAfterAnotherCategoryTest : public ScannerSpeedTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(WeightListAfterAnotherCategoryTest, ANameTypedAfterAClickOnAClassIsTheNewCompetitorOfEveryCategory)
{
    folders_.writeIni(folders_.ini() + GetParam());
    answerMessages();
    openMenSeniors(QStringLiteral("-60"));
    window_->resize(1366, 768);
    std::map<QString, QList<Expected>> files;
    bool first = true;
    for (const Opening& o : kMorning) {
        SCOPED_TRACE(o.nom);
        if (!first)
            openCategory(o.sex, o.age);
        first = false;
        clickWeight(QString::fromLatin1(o.weight));
        scan(QString::fromLatin1(o.nom));
        Expected row = with(defaults(QString::fromLatin1(o.pds), QString::fromLatin1(o.weight)),
                            {{Champ::NOM, QString::fromLatin1(o.nom)}, {Champ::SEXE, QString::fromLatin1(o.sexe)},
                             {Champ::AGE, QString::fromLatin1(o.age_letter)}});
        files[QString::fromLatin1(o.file)] << row;
        EXPECT_EQ(grid()->currentIndex().row(), window_->data2()->newLineRow());
        EXPECT_EQ(grid()->currentIndex().column(), int(eg::Nom));
        if (o.sex == 1 && o.age == 1)
            window_check::keepPicture(*window_, QStringLiteral("weight_list_keys_second_category_%1")
                                                    .arg(*GetParam() ? QStringLiteral("GBR") : QStringLiteral("FRA")));
    }
    for (const auto& [file, expected] : files) {
        SCOPED_TRACE(file.toStdString());
        expectRecords(expected, QDir(folders_.competition()).filePath(file));
    }
    QStringList told;
    for (const MessageRequest& request : dialogs_.messages())
        told << request.text;
    EXPECT_TRUE(told.isEmpty()) << told.join(QStringLiteral("\n---\n")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, WeightListAfterAnotherCategoryTest, ::testing::Values("", "Langue= 1\r\n"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(*info.param ? "English" : "French");
                         });

}  // namespace
