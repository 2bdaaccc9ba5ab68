// Files under a draw file's name that are no draw, chosen from the weight
// menu on the mat table's shipped settings: each is refused at the opening
// with a message that names it and says why, the folder chooser is offered
// for another, nothing is written to the file and no class is left on the
// screen to take a result. Picked again in the chooser, it is refused again,
// saying why again.
//
// Set JUDO_WINDOW_SHOTS to a folder to keep a picture of each refusal there
// (run under Xvfb with QT_QPA_PLATFORM=xcb and a screen of 1366 x 768).

#include "common/format_texts.h"
#include "platform/platform_texts.h"
#include "tableau/bracket/windows/bracket_window.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/frame/windows/folder_chooser.h"
#include "tests/tableau/bracket/bracket_draw_files.h"
#include "tests/tableau/screen_picture.h"
#include "tests/tableau/shipped_mat.h"

#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include <functional>
#include <tuple>

namespace {

using bracket_files::drawBytes;
using bracket_files::header;
using bracket_files::person;
using platform::MessageAnswer;
using platform::MessageRequest;

struct NoDraw {
    const char* name;
    QByteArray bytes;
    // The reason the message gives, in the language shown.
    std::function<QString()> why;
};

// A draw of two as Enrolda writes one, its header counting them.
QByteArray drawOfTwo(const char* count = " 2")
{
    return drawBytes({{1, person("DUPONT Jean")}, {3, person("MARTIN Paul")}, {193, header(count)}});
}

// The same bytes saved again in UTF-16, as a text editor may: each byte
// followed by a zero byte.
QByteArray inUtf16(const QByteArray& bytes)
{
    QByteArray wide;
    for (const char c : bytes)
        wide.append(c).append('\0');
    return wide;
}

// Bytes of the length of a draw of two, drawn from a fixed seed: a draw
// file written over by another file of the same size.
QByteArray otherBytes()
{
    QByteArray bytes(drawOfTwo().size(), '\0');
    quint32 state = 20261216;
    for (char& c : bytes) {
        state = state * 1664525u + 1013904223u;
        c = char(state >> 24);
    }
    return bytes;
}

// The first name field (Nom, Ligue, Club of each record outside the
// header, in that order) holding a byte no draw writes, read from the
// bytes alone: record, field, byte.
std::tuple<int, QString, QString> firstForeignByte(const QByteArray& bytes)
{
    namespace tf = common::tirage_format;
    const std::pair<tf::Field, const char*> names[] = {{tf::kNom, "Nom"}, {tf::kLigue, "Ligue"}, {tf::kClub, "Club"}};
    for (int n = 1; n <= bytes.size() / tf::kRecordLength; ++n) {
        if (n >= tf::kTitle1Record && n <= tf::kMatRecord)
            continue;
        for (const auto& [field, name] : names) {
            const QByteArray value = bytes.mid((n - 1) * tf::kRecordLength + field.offset, field.width);
            if (value == QByteArray(value.size(), '\0'))
                continue;
            for (const char c : value) {
                const auto byte = static_cast<unsigned char>(c);
                if (byte < 0x20 || byte == 0x7F)
                    return {n, QString::fromLatin1(name), QStringLiteral("0x%1").arg(uint(byte), 2, 16, QLatin1Char('0'))};
            }
        }
    }
    return {0, QString(), QString()};
}

QString foreignByteReason(const QByteArray& bytes)
{
    const auto [record, field, byte] = firstForeignByte(bytes);
    return platform::wording(common::texts::kDrawFileForeignByte).arg(record).arg(field, byte);
}

std::vector<NoDraw> noDraws()
{
    namespace tf = common::tirage_format;
    constexpr int kBlanks = 50000;  // 4.5 MB of blanks
    return {
        {"other bytes the length of a draw", otherBytes(), [] { return foreignByteReason(otherBytes()); }},
        {"a draw saved in UTF16", inUtf16(drawOfTwo()), [] { return foreignByteReason(inUtf16(drawOfTwo())); }},
        {"a header count of letters", drawOfTwo("abc"),
         [] { return platform::wording(common::texts::kDrawFileCountNoNumber).arg(QStringLiteral("abc")); }},
        {"zero bytes", QByteArray(), [] { return platform::wording(common::texts::kDrawFileEmpty).arg(QString()); }},
        {"a line of text", QByteArray("Tirage MS3 a refaire : voir la table de pesee du samedi !!\r\n"),
         [] { return platform::wording(common::texts::kDrawFileCutInFirstRecord).arg(QString()).arg(60).arg(tf::kRecordLength); }},
        {"a file of blanks", QByteArray(kBlanks * tf::kRecordLength, ' '),
         [] { return platform::wording(common::texts::kDrawFileTooManyRecords).arg(kBlanks).arg(tf::kLastRecord); }},
        {"a header of 999", drawBytes({{1, person("DUPONT Jean")}, {3, person("MARTIN Paul")}, {193, header("999")}}),
         [] { return platform::wording(common::texts::kDrawFileCountOutOfRange).arg(QStringLiteral("999")).arg(128); }},
        {"no header and no competitor", QByteArray(200 * tf::kRecordLength, ' '),
         [] { return platform::wording(common::texts::kDrawFileNoCompetitor); }},
    };
}

class NoDrawFileTest : public tableau_test::ShippedMatTest,
                       public ::testing::WithParamInterface<std::tuple<std::size_t, int>> {
protected:
    QString drawPath() const { return competition(QStringLiteral("MS3.TIV")); }
};

TEST_P(NoDrawFileTest, ItIsRefusedWithItsReasonAndNothingIsWritten)
{
    const NoDraw file = noDraws().at(std::get<0>(GetParam()));
    const int language = std::get<1>(GetParam());
    test_files::write(drawPath(), file.bytes);
    start(language);

    QStringList told;
    dialogs.answerMessage([&](const MessageRequest& request) {
        told << request.text;
        QString name = QString::fromLatin1(file.name);
        screen_picture::keepWithMessage(mainWindow(), request,
                                        QStringLiteral("no-draw-file-") + name.replace(QLatin1Char(' '), QLatin1Char('-')),
                                        language);
        return MessageAnswer::Ok;
    });
    // In the chooser the operator picks the same file: refused again, and
    // the chooser offered again, which he leaves.
    dialogs.driveWindow([](QDialog& shown) {
        auto& chooser = dynamic_cast<tableau::FolderChooser&>(shown);
        const QList<QListWidgetItem*> found = chooser.Fichier1()->findItems(QStringLiteral("MS3.TIV"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        Q_EMIT chooser.Fichier1()->itemClicked(found.first());
    });
    dialogs.answerMessage([&](const MessageRequest& request) {
        told << request.text;
        return MessageAnswer::Ok;
    });
    dialogs.driveWindow([](QDialog& shown) { dynamic_cast<tableau::FolderChooser&>(shown).Commande2()->click(); });
    chooseClass(3, false);
    EXPECT_EQ(dialogs.pending(), 0);

    ASSERT_EQ(told.size(), 2) << told.join(QLatin1Char('|')).toStdString();
    const QString opening = tableau::TableauTexts(state).text(tableau::TableauTexts::kFormeFeuille, 966, QString());
    const QString reason = file.why();
    for (const QString& message : told) {
        EXPECT_TRUE(message.startsWith(opening)) << message.toStdString();
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(drawPath()))) << message.toStdString();
        EXPECT_TRUE(message.contains(reason.trimmed())) << message.toStdString() << "\n" << reason.toStdString();
    }
    EXPECT_TRUE(test_files::sameBytes(file.bytes, test_files::read(drawPath()))) << "nothing is written to it";
    EXPECT_EQ(mainWindow().services().bracket->drawFile(), nullptr);
    EXPECT_FALSE(mainWindow().Cadre1()->isVisible()) << "no class left to take a result";
}

INSTANTIATE_TEST_SUITE_P(Files, NoDrawFileTest,
                         ::testing::Combine(::testing::Range<std::size_t>(0, noDraws().size()), ::testing::Values(0, 1)),
                         [](const ::testing::TestParamInfo<std::tuple<std::size_t, int>>& info) {
                             QString name = QString::fromLatin1(noDraws().at(std::get<0>(info.param)).name);
                             name.replace(QLatin1Char(' '), QLatin1Char('_'));
                             return name.toStdString() + (std::get<1>(info.param) == 0 ? "_French" : "_English");
                         });

}  // namespace
