// The roll call on one PC while another PC's grid corrects the same rows of
// the category file, as at a secretariat whose registration PCs share the
// file: the draw's roll call marks each member absent with a double click on
// his name while the other PC, slowed by a network disk, holds the row's lock
// over its reading and its writing of a correction (a weight class or a
// licence number). Whatever comes first, both stay: the correction as the
// other PC wrote it, and the presence mark the roll call shows, or the roll
// call says it did not write it.
//
// The other PC is a second process; the rounds are seeded, and the rounds in
// which the roll call's write met the other PC's lock are counted: a run in
// which none did has shown nothing.

#include "enrolda/draw/windows/roll_call_dialog.h"
#include "enrolda/draw/windows/separation_level_dialog.h"
#include "enrolda/draw/windows/weight_class_dialog.h"
#include "enrolda/side_tools/windows/folder_list.h"
#include "enrolda/windows/entry_window.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/common/category_bytes.h"
#include "tests/enrolda/enrolda_fixture.h"
#include "tests/enrolda/shipped_texts.h"
#include "tests/support/child_test_process.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace roll_call_two_pcs_test {

using platform::MessageAnswer;
using platform::MessageRequest;
using test_category::CategoryRow;
using test_category::kCategoryFields;

constexpr char kFileVariable[] = "JUDO_ROLL_CALL_CATEGORY";
constexpr int kMembersPerClass = 12;
constexpr quint32 kSeed = 20241217;
// How long the other PC holds a row between reading and writing it.
constexpr int kShortestHoldMs = 40;
constexpr int kLongestHoldMs = 120;
constexpr char kMovedCode[] = "7";
constexpr char kMovedLabel[] = "+100";
constexpr int kClubLevel = 3;

struct DrawnClass {
    const char* code;
    const char* label;
};
constexpr DrawnClass kRollCallClasses[] = {{"1", "-60"}, {"2", "-66"}, {"3", "-73"}};

// Where a field stands in a record of the category file (the deletion flag
// at 0), and the record's length.
int fieldOffset(const char* name)
{
    int at = 1;
    for (const test_dbf::Field& field : kCategoryFields) {
        if (qstrcmp(field.name, name) == 0)
            return at;
        at += field.length;
    }
    return -1;
}
int fieldWidth(const char* name)
{
    for (const test_dbf::Field& field : kCategoryFields) {
        if (qstrcmp(field.name, name) == 0)
            return field.length;
    }
    return 0;
}
int recordLength()
{
    return fieldOffset("PLACE") + fieldWidth("PLACE");
}
qint64 recordStart(int row)
{
    return 32 + 32 * qint64(kCategoryFields.size()) + 1 + qint64(row) * recordLength();
}

QByteArray licenceOf(int row)
{
    return QByteArray("M") + QByteArray::number(10000000 + row);
}
QByteArray correctedLicenceOf(int row)
{
    return QByteArray("C") + QByteArray::number(20000000 + row);
}

// Microseconds on the clock every process of the machine shares.
long long nowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The other PC: at each line "HOLD row kind ms" it takes the row's lock as a
// correction does, reads the row, says "HELD", waits `ms` (a slow disk),
// writes the row back with its correction (kind W: the weight class +100;
// L: another licence number), lets the lock go and says "RELEASED t", t the
// moment it let go.
TEST(RollCallOtherPc, DISABLED_CorrectsRowsOnRequest)
{
    const QByteArray path = QFile::encodeName(qEnvironmentVariable(kFileVariable));
    std::printf("\n%s\n", test_support::kChildReady);
    std::fflush(stdout);
    char line[128];
    while (std::fgets(line, sizeof line, stdin) != nullptr) {
        int row = 0;
        char kind = 0;
        int holdMs = 0;
        if (std::sscanf(line, "HOLD %d %c %d", &row, &kind, &holdMs) != 3)
            continue;
        const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(fd, 0) << path.constData();
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = recordStart(row);
        lock.l_len = recordLength();
        ASSERT_EQ(::fcntl(fd, F_OFD_SETLKW, &lock), 0);
        QByteArray record(recordLength(), '\0');
        ASSERT_EQ(::pread(fd, record.data(), record.size(), recordStart(row)), record.size());
        std::printf("HELD %d\n", row);
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
        auto put = [&record](const char* field, const QByteArray& value) {
            record.replace(fieldOffset(field), fieldWidth(field), value.leftJustified(fieldWidth(field), ' '));
        };
        if (kind == 'W') {
            put("PDS", kMovedCode);
            put("NPOIDS", kMovedLabel);
        } else {
            put("NLICENCE", correctedLicenceOf(row));
        }
        ASSERT_EQ(::pwrite(fd, record.constData() + 1, record.size() - 1, recordStart(row) + 1), record.size() - 1);
        ::close(fd);
        const long long released = nowUs();
        std::printf("RELEASED %lld\n", released);
        std::fflush(stdout);
    }
}

class OtherPc : public test_support::ChildTestProcess {
public:
    explicit OtherPc(const QString& category)
        : ChildTestProcess(QStringLiteral("RollCallOtherPc.DISABLED_CorrectsRowsOnRequest"), {{kFileVariable, category}})
    {
    }
};

// Twelve members of one club in each of three classes, present, each with a
// licence number; the file row of each name.
QList<CategoryRow> rollCallCompetitors(std::map<QString, int>& rowOfName)
{
    QList<CategoryRow> rows;
    for (const DrawnClass& c : kRollCallClasses) {
        for (int k = 1; k <= kMembersPerClass; ++k) {
            const QByteArray nom = QByteArray("APPEL ") + c.label + ' ' + QByteArray::number(k).rightJustified(2, '0');
            rowOfName[QString::fromLatin1(nom)] = int(rows.size());
            rows.append({{"PDS", c.code},    {"NPOIDS", c.label}, {"NOM", nom},     {"CLUB", "JC APPEL"},
                         {"LIGUE", "ALPES"}, {"IR", "SE"},        {"DEP", "38"},    {"GRADE", "1D"},
                         {"PI", "3"},        {"PN", "0"},         {"XTYPE", "Q"},   {"AGE", "S"},
                         {"SEXE", "M"},      {"BONUS", "50"},     {"QUOTA", "0"},   {"DATENAIS", "20000101"},
                         {"NLICENCE", licenceOf(int(rows.size()))}});
        }
    }
    return rows;
}

std::string fieldIn(const QByteArray& file, int row, const char* name)
{
    return file.mid(recordStart(row) + fieldOffset(name), fieldWidth(name)).trimmed().toStdString();
}

bool shownAbsent(const QLineEdit* name)
{
    return name->styleSheet().contains(QStringLiteral("red"));
}

class RollCallTwoPcsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        enrolda_test::useShippedTexts(folders_);
        folders_.writeShippedIni();
        state_.location = folders_.location();
        test_category::writeCategory(categoryPath(), rollCallCompetitors(rowOfName_));
        // A presence the roll call could not write is told; each is recorded.
        for (int i = 0; i < 3 * kMembersPerClass * 2; ++i)
            dialogs_.answerMessage([this](const MessageRequest& request) {
                told_ << request.text;
                return MessageAnswer::Ok;
            });
    }

    QString categoryPath() const { return QDir(folders_.competition()).filePath(QStringLiteral("MSEN.DBF")); }

    enrolda_test::EnroldaFolders folders_;
    enrolda::EnroldaState state_;
    platform::ScriptedDialogs dialogs_;
    std::map<QString, int> rowOfName_;
    QStringList told_;
};

TEST_F(RollCallTwoPcsTest, APresenceMarkedWhileAnotherPcCorrectsTheRowKeepsBoth)
{
    OtherPc other(categoryPath());
    ASSERT_TRUE(other.ready()) << other.output();
    enrolda::EntryWindow window(state_);
    ASSERT_TRUE(window.folderList()->setFolder(folders_.competition()));
    window.findChild<QRadioButton*>(QStringLiteral("Option1_1"))->click();
    window.findChild<QRadioButton*>(QStringLiteral("Option2_0"))->click();
    window.show();
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("SSTab1"));

    std::mt19937 random(kSeed);
    int rounds = 0;
    int overlapped = 0;
    for (const DrawnClass& drawn : kRollCallClasses) {
        dialogs_.driveWindow([](QDialog& shown) {
            auto& level = dynamic_cast<enrolda::SeparationLevelDialog&>(shown);
            level.Liste1()->setCurrentRow(kClubLevel);
            level.Commande1()->click();
        });
        dialogs_.driveWindow([&drawn](QDialog& shown) {
            auto& weights = dynamic_cast<enrolda::WeightClassDialog&>(shown);
            const QList<QListWidgetItem*> items = weights.Liste1()->findItems(QString::fromLatin1(drawn.label), Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1) << drawn.label;
            weights.Liste1()->setCurrentItem(items.first());
            weights.Commande1()->click();
        });
        dialogs_.driveWindow([&](QDialog& shown) {
            auto& rollCall = dynamic_cast<enrolda::RollCallDialog&>(shown);
            rollCall.Liste1()->setCurrentRow(0);
            for (int r = 0; r < kMembersPerClass; ++r) {
                QLineEdit* name = rollCall.label1(r);
                ASSERT_TRUE(name->isVisibleTo(&rollCall)) << drawn.label << " member " << r + 1;
                const int row = rowOfName_.at(name->text().trimmed());
                const bool weight = std::bernoulli_distribution(0.5)(random);
                const int holdMs = std::uniform_int_distribution<int>(kShortestHoldMs, kLongestHoldMs)(random);
                other.send(QStringLiteral("HOLD %1 %2 %3").arg(row).arg(weight ? 'W' : 'L').arg(holdMs).toLatin1());
                ASSERT_FALSE(other.waitForLine("HELD").isEmpty()) << other.output();
                const qsizetype toldBefore = told_.size();
                const long long clicked = nowUs();
                QTest::mouseDClick(name, Qt::LeftButton);
                const QByteArray released = other.waitForLine("RELEASED");
                ASSERT_FALSE(released.isEmpty()) << other.output();
                ++rounds;
                if (clicked < released.mid(sizeof("RELEASED")).toLongLong())
                    ++overlapped;

                const QByteArray file = test_files::read(categoryPath());
                const std::string round = QStringLiteral("%1, row %2, %3").arg(QString::fromLatin1(drawn.label)).arg(row).arg(weight ? "weight" : "licence").toStdString();
                // What the other PC corrected is as it wrote it.
                if (weight) {
                    EXPECT_EQ(fieldIn(file, row, "PDS"), kMovedCode) << round;
                    EXPECT_EQ(fieldIn(file, row, "NPOIDS"), kMovedLabel) << round;
                    EXPECT_EQ(fieldIn(file, row, "NLICENCE"), licenceOf(row).toStdString()) << round;
                } else {
                    EXPECT_EQ(fieldIn(file, row, "PDS"), drawn.code) << round;
                    EXPECT_EQ(fieldIn(file, row, "NLICENCE"), correctedLicenceOf(row).toStdString()) << round;
                }
                // The file holds the mark the roll call shows: a member moved
                // meanwhile is no longer this class's, and the roll call says
                // so rather than mark him; one whose licence changed is marked.
                EXPECT_EQ(fieldIn(file, row, "XTYPE"), std::string(shownAbsent(name) ? "R" : "Q")) << round;
                EXPECT_EQ(shownAbsent(name), !weight) << round;
                EXPECT_EQ(told_.size() - toldBefore, weight ? 1 : 0) << round;
            }
            rollCall.Commande3()->click();
        });
        tabs->setCurrentIndex(1);
        tabs->setCurrentIndex(2);
    }
    tabs->setCurrentIndex(1);
    other.stop();

    EXPECT_EQ(rounds, 3 * kMembersPerClass);
    EXPECT_EQ(dialogs_.windows().size(), 3 * 3);
    std::printf("%d of %d rounds met the other PC's lock\n", overlapped, rounds);
    EXPECT_GT(overlapped, 0) << "no write met the other PC's lock: the run showed nothing";
}

}  // namespace roll_call_two_pcs_test
