// A competitor whom the licence base does not know (a guest, a licence not
// imported yet) typed at scanner speed in the Nom column with Enter: the row
// keeps what was typed and the operator sees that no licence was taken,
// while a name typed from its start, in any case and without its accents,
// takes the licence holder's identity as before.

#include "tests/enrolda/registration/windows/scanner_speed_fixture.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

using namespace enrolda_test::scanner;

// CodeOlympique, Nom, Club, IR, Sexe, DATENAIS.
const QList<QStringList> kLicences = {
    {"M0451", "LAMBERT Anaël", "JC LYON", "ARA", "M", "2001-05-14"},
    {"M0452", "MARTIN Paul", "JC LILLE", "NOR", "M", "1999-04-01"},
    {"F0453", "LAVAL Anne", "JC NICE", "PAC", "F", "2000-02-03"},
};

class GuestEntryTest : public ScannerSpeedTest, public ::testing::WithParamInterface<const char*> {
protected:
    bool english() const { return *GetParam() != '\0'; }
    QLabel* notice() { return child<QLabel>("DBGrid1Notice"); }
};

TEST_P(GuestEntryTest, EnterTakesALicenceOnlyForTheStartOfItsHoldersName)
{
    enrolda_test::seedLicences(folders_, kLicences);
    folders_.writeIni(folders_.ini() + GetParam());
    answerMessages();
    openMenSeniors(QStringLiteral("-66"));
    window_->resize(1366, 768);
    goTo(window_->data2()->newLineRow(), eg::Nom);

    const Expected lambert = with(defaults("2", "-66"), {{Champ::NOM, "LAMBERT Anaël"}, {Champ::CLUB, "JC LYON"},
                                                         {Champ::IR, "ARA"}, {Champ::NLICENCE, "M0451"},
                                                         {Champ::DATENAIS, "20010514"}});
    const Expected martin = with(defaults("2", "-66"), {{Champ::NOM, "MARTIN Paul"}, {Champ::CLUB, "JC LILLE"},
                                                        {Champ::IR, "NOR"}, {Champ::NLICENCE, "M0452"},
                                                        {Champ::DATENAIS, "19990401"}});
    const struct {
        const char* typed;
        Expected stored;
        bool taken;
    } cases[] = {
        // The licence list stands on LAMBERT Anaël, the nearest name after it.
        {"LAFORGE Invité", with(defaults("2", "-66"), {{Champ::NOM, "LAFORGE Invité"}}), false},
        {"Mart", martin, true},
        {"lambert anael", lambert, true},
        // LAVAL Anne is a woman's licence: the men's category does not take it.
        {"LAVAL Anne", with(defaults("2", "-66"), {{Champ::NOM, "LAVAL Anne"}}), false},
        {"MARTINEZ Jose", with(defaults("2", "-66"), {{Champ::NOM, "MARTINEZ Jose"}}), false},
    };
    QList<Expected> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        scan(QString::fromUtf8(c.typed));
        expected << c.stored;
        expectRecords(expected);
        ASSERT_NE(notice(), nullptr);
        EXPECT_EQ(notice()->isVisible(), !c.taken);
        if (!c.taken) {
            const QString said = notice()->text();
            EXPECT_TRUE(said.contains(QString::fromUtf8(c.typed))) << said.toStdString();
            EXPECT_TRUE(said.contains(english() ? QStringLiteral("no licence") : QStringLiteral("aucune licence")))
                << said.toStdString();
        }
        if (QString::fromUtf8(c.typed) == QStringLiteral("LAFORGE Invité"))
            window_check::keepPicture(*window_, QStringLiteral("guest_without_licence_%1")
                                                    .arg(english() ? QStringLiteral("GBR") : QStringLiteral("FRA")));
    }
    EXPECT_TRUE(dialogs_.messages().isEmpty());
    EXPECT_EQ(grid()->currentIndex().row(), window_->data2()->newLineRow());
}

INSTANTIATE_TEST_SUITE_P(Languages, GuestEntryTest, ::testing::Values("", "Langue= 1\r\n"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(*info.param ? "English" : "French");
                         });

}  // namespace
