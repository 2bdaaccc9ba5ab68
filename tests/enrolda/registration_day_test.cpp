// A registration day as a club volunteer runs it, on the offscreen platform,
// from an empty competition folder and a fresh install: the language chosen
// at the first start, a UTF-8 licence export with names beyond Windows-1252
// imported, two weight classes added in the parameters window, competitors
// registered by licence number and by typing (compound names, ISO dates), at
// the speed a licence scanner and a practised volunteer type, with a number
// refused and a sort of the grid on the way, a row typed by mistake deleted,
// a team registered, absentees marked in the grid and at the roll-call, then
// classes of 70, 9, 4 and 2 drawn one after the other, after which a drawn
// competitor can no longer be deleted.
//
// The files the day leaves are then read as a reader of their format reads
// them: the category file byte by byte against bytes built here from the
// dBASE layout, each draw file record by record against the draw-file layout
// (first-round slots, byes carried up by the format's rule, header records),
// and each pool database row by row.

#include "common/fichier_categorie.h"
#include "enrolda/draw/windows/first_bracket_screen.h"
#include "enrolda/draw/windows/present_count_dialog.h"
#include "enrolda/draw/windows/roll_call_dialog.h"
#include "enrolda/draw/windows/second_bracket_screen.h"
#include "enrolda/draw/windows/seeds_dialog.h"
#include "enrolda/draw/windows/separation_level_dialog.h"
#include "enrolda/draw/windows/weight_class_dialog.h"
#include "enrolda/frame/windows/parameters_window.h"
#include "enrolda/registration/entry_grid_columns.h"
#include "enrolda/registration/windows/entry_grid.h"
#include "enrolda/side_tools/windows/file_list.h"
#include "enrolda/side_tools/windows/folder_list.h"
#include "enrolda/side_tools/windows/licence_import_dialog.h"
#include "enrolda/windows/entry_window.h"
#include "platform/cp1252.h"
#include "platform/dbf_table.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/common/category_bytes.h"
#include "tests/enrolda/enrolda_fixture.h"
#include "tests/enrolda/entry_tab_rows.h"
#include "tests/enrolda/scanner_keys.h"
#include "tests/enrolda/shipped_texts.h"
#include "tests/support/poppler.h"
#include "tests/support/test_files.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

namespace {

using platform::MessageAnswer;
using platform::MessageRequest;
namespace eg = enrolda::entry_grid;

// ---- The licence export -----------------------------------------------------------

struct Club {
    const char* code;         // Code Club: inter-region, league, département, ...; 10th character "0"
    const char* designation;  // Désignation du Club, as exported (UTF-8)
    const char* stored;       // its first 15 characters as the category file holds them
};

const Club kClubs[] = {
    {"0159010010", "JUDO CLUB NORD", "JUDO CLUB NORD"},
    {"0262020010", "DOJO ARTOIS", "DOJO ARTOIS"},
    {"0375030010", "PARIS JUDO 15", "PARIS JUDO 15"},
    {"0469040010", "JUDO CLUB DE SAINT-ÉTIENNE", "JUDO CLUB DE SA"},
    {"0513050010", "ŁÓDŹ JUDO KLUB", "LÓDZ JUDO KLUB"},
    {"0633060010", "BORDEAUX JUDO", "BORDEAUX JUDO"},
    {"0767070010", "JC STRASBOURG", "JC STRASBOURG"},
    {"0806080010", "NICE JUDO", "NICE JUDO"},
};
constexpr int kClubCount = int(std::size(kClubs));

// A licence holder of the export, and what the category file holds of him.
struct Holder {
    QString number;
    QString nom;      // as exported
    QString prenom;   // as exported
    QString naissance;  // as exported
    int club = 0;
    int dans = 0;
    QString stored;   // "NOM Prénom" as registered
    QDate born;
};

// The four date forms the federation's exports write.
QString dateText(const QDate& date, int form)
{
    switch (form % 4) {
    case 0:
        return date.toString(QStringLiteral("dd/MM/yyyy"));
    case 1:
        return date.toString(QStringLiteral("d/M/yyyy"));
    case 2:
        return date.toString(QStringLiteral("dd.MM.yyyy"));
    default:
        return date.toString(QStringLiteral("yyyy-MM-dd"));
    }
}

// M001 to M083, each with a club, a birth date in one of the four forms and
// 0 to 2 dan grades; the first four with names the code page cannot hold
// whole or a compound first name.
QList<Holder> holders()
{
    QList<Holder> list;
    for (int i = 1; i <= 83; ++i) {
        Holder h;
        h.number = QStringLiteral("M%1").arg(i, 3, 10, QLatin1Char('0'));
        h.nom = QStringLiteral("ATHLETE%1").arg(i, 3, 10, QLatin1Char('0'));
        h.prenom = QStringLiteral("Paul");
        h.club = i % kClubCount;
        h.dans = (i % 5 == 0 ? 1 : 0) + (i % 7 == 0 ? 1 : 0);
        h.born = QDate(1990 + i % 10, 1 + i % 12, 1 + i % 28);
        h.naissance = dateText(h.born, i);
        h.stored = h.nom + QLatin1Char(' ') + h.prenom;
        list.append(h);
    }
    const struct {
        const char* nom;
        const char* prenom;
        const char* stored;
    } named[] = {
        {"DVOŘÁK", "Jiří", "DVORÁK Jirí"},
        {"YILMAZ", "Çağan", "YILMAZ Çagan"},
        {"GÜLŞEN", "Emre", "GÜLSEN Emre"},
        {"LÉGER", "Zoé-Paul", "LÉGER Zoé-Paul"},
    };
    for (int i = 0; i < int(std::size(named)); ++i) {
        list[i].nom = QString::fromUtf8(named[i].nom);
        list[i].prenom = QString::fromUtf8(named[i].prenom);
        list[i].stored = QString::fromUtf8(named[i].stored);
    }
    return list;
}

QByteArray exportField(const QString& text)
{
    return '"' + text.toUtf8() + "\";";
}

// The export, UTF-8 without byte-order mark, as a spreadsheet saves it: the
// holders, a woman, a line skipped by its club code and one whose birth
// date is no date.
QByteArray licenceExport(const QList<Holder>& list)
{
    QByteArray bytes;
    for (const char* heading : {"Saison", "Code Identifiant", "Nom", "Prénom", "Sexe", "Date de naissance", "Code Club",
                                "Désignation du Club", "DAN N°1", "DAN N°2", "DAN N°3", "DAN N°4", "DAN N°5",
                                "DAN N°6", "DAN N°7"})
        bytes += exportField(QString::fromUtf8(heading));
    bytes += "\r\n";
    auto line = [](const QString& number, const QString& nom, const QString& prenom, const QString& sexe,
                   const QString& naissance, const QString& code, const QString& club, int dans) {
        QByteArray out = exportField(QStringLiteral("2025")) + exportField(number) + exportField(nom)
                         + exportField(prenom) + exportField(sexe) + exportField(naissance) + exportField(code)
                         + exportField(club);
        for (int d = 0; d < 7; ++d)
            out += exportField(d < dans ? QStringLiteral("12/05/201%1").arg(d) : QString());
        return out + "\r\n";
    };
    for (const Holder& h : list)
        bytes += line(h.number, h.nom, h.prenom, QStringLiteral("M"), h.naissance,
                      QString::fromLatin1(kClubs[h.club].code), QString::fromUtf8(kClubs[h.club].designation), h.dans);
    bytes += line(QStringLiteral("F001"), QStringLiteral("PETIT"), QStringLiteral("Anne"), QStringLiteral("F"),
                  QStringLiteral("2001-02-03"), QString::fromLatin1(kClubs[0].code), QStringLiteral("JUDO CLUB NORD"), 0);
    bytes += line(QStringLiteral("X001"), QStringLiteral("AILLEURS"), QStringLiteral("Marc"), QStringLiteral("M"),
                  QStringLiteral("1995-05-05"), QStringLiteral("0159010011"), QStringLiteral("AUTRE CLUB"), 0);
    bytes += line(QStringLiteral("M099"), QStringLiteral("DATEFAUSSE"), QStringLiteral("Luc"), QStringLiteral("M"),
                  QStringLiteral("31/02/1990"), QString::fromLatin1(kClubs[1].code), QStringLiteral("DOJO ARTOIS"), 0);
    return bytes;
}

// ---- What the category file holds -------------------------------------------------

// One row of the category file, field name -> text; the key "*" marks a
// record deleted.
using Row = std::map<QByteArray, QString>;
const QByteArray kDeleted = "*";

Row defaultsOf(const QString& pds, const QString& npoids)
{
    return {{"PDS", pds},  {"QUOTA", "0"},  {"BONUS", "50"}, {"PI", "3"},       {"PN", "0"},
            {"XTYPE", "Q"}, {"AGE", "S"},   {"SEXE", "M"},   {"NPOIDS", npoids}};
}

Row licenceRow(const Holder& h, const QString& pds, const QString& npoids)
{
    Row row = defaultsOf(pds, npoids);
    const QByteArray code(kClubs[h.club].code);
    row["IR"] = QString::fromLatin1(code.mid(0, 2));
    row["LIGUE"] = QString::fromLatin1(code.mid(2, 2));
    row["DEP"] = QString::fromLatin1(code.mid(4, 2));
    row["CLUB"] = QString::fromUtf8(kClubs[h.club].stored);
    row["NOM"] = h.stored;
    row["GRADE"] = QString::number(h.dans);
    row["DATENAIS"] = h.born.toString(QStringLiteral("yyyyMMdd"));
    row["NLICENCE"] = h.number;
    return row;
}

// The category file as the dBASE III layout has it, updated today.
QByteArray categoryFile(const QList<Row>& rows)
{
    const QDate today = QDate::currentDate();
    QByteArray bytes = test_dbf::header(test_category::kCategoryFields, int(rows.size()), today.year() - 1900,
                                        today.month(), today.day());
    for (const Row& row : rows) {
        QList<QByteArray> values;
        for (const test_dbf::Field& field : test_category::kCategoryFields) {
            const auto found = row.find(QByteArray(field.name));
            values << (found == row.end() ? QByteArray() : platform::cp1252::encode(found->second));
        }
        bytes += test_dbf::record(test_category::kCategoryFields, values, row.count(kDeleted) ? '*' : ' ');
    }
    return bytes + test_dbf::kEndMark;
}

// ---- What a draw file holds -------------------------------------------------------

constexpr int kRecord = 91;
constexpr int kSheet2 = 300;

QByteArray padded(const QString& text, int width)
{
    return platform::cp1252::encode(text.left(width)).leftJustified(width, ' ');
}

QByteArray blankRecord()
{
    return QByteArray(50, ' ') + QByteArray(16, '\0') + QByteArray(25, ' ');
}

// A competitor's first-round record: code (the club's first three
// characters, the draw being separated by club), league's first four
// characters, club, name, grade; no link, no score.
QByteArray competitorRecord(const Row& row)
{
    const QString club = row.at("CLUB");
    return padded(club, 3) + padded(row.count("LIGUE") ? row.at("LIGUE").left(4) : QString(), 10) + padded(club, 15)
           + padded(row.at("NOM"), 20) + padded(row.count("GRADE") ? row.at("GRADE") : QString(), 2)
           + QByteArray(16, '\0') + QByteArray(25, ' ');
}

QByteArray titleRecord(const QString& title)
{
    return QByteArray(3, ' ') + padded(title.mid(20, 10), 10) + padded(title.mid(30, 15), 15) + padded(title.left(20), 20)
           + QByteArray(2, ' ') + QByteArray(16, '\0') + QByteArray(25, ' ');
}

bool named(const QByteArray& record)
{
    return record.mid(28, 20) != QByteArray(20, ' ');
}

// The byes of one sheet carried up as the draw-file layout says: level by
// level, a named record whose pair is empty (and, from level 2, whose far
// cousin is empty too) is copied into the parent.
void advanceByes(QList<QByteArray>& records, int base)
{
    for (int lv = 1; lv <= 6; ++lv) {
        const int d = 1 << lv;
        const int h = d / 2;
        const int q = d / 4;
        for (int r = base + h; r < base + 129; r += 2 * d) {
            const bool left = named(records[r]);
            const bool right = named(records[r + d]);
            if (left && !right && (lv == 1 || !named(records[r + d + q])))
                records[r + h] = records[r];
            else if (!left && right && (lv == 1 || !named(records[r - q])))
                records[r + h] = records[r + d];
        }
    }
}

// Checks `file` as a reader of the layout reads it, for the present
// competitors `drawn`: every one of them once in a first-round slot, the
// byes, the empty records and the header as the format says. Returns the
// rows in slot order.
QList<Row> checkDrawFile(const QByteArray& file, const QList<Row>& drawn, const QString& titre1,
                         const QString& titre2)
{
    const int count = int(drawn.size());
    const bool twoSheets = count > 64;
    const int last = twoSheets ? kSheet2 + 192 : 195;
    EXPECT_EQ(file.size(), last * kRecord);
    if (file.size() != last * kRecord)
        return {};
    QList<QByteArray> read{QByteArray()};
    for (int n = 1; n <= last; ++n)
        read.append(file.mid((n - 1) * kRecord, kRecord));

    std::map<QByteArray, Row> wanted;
    for (const Row& row : drawn)
        wanted[competitorRecord(row)] = row;
    EXPECT_EQ(int(wanted.size()), count) << "two competitors would look alike";

    QList<QByteArray> expected(last + 1, blankRecord());
    QList<Row> slotOrder;
    for (const int base : twoSheets ? QList<int>{0, kSheet2} : QList<int>{0}) {
        for (int t = 1; t <= 64; ++t) {
            const QByteArray& slot = read[base + 2 * t - 1];
            if (!named(slot)) {
                EXPECT_EQ(slot, blankRecord()) << "slot record " << base + 2 * t - 1;
                continue;
            }
            const auto found = wanted.find(slot);
            EXPECT_NE(found, wanted.end()) << "slot record " << base + 2 * t - 1 << ": " << slot.toStdString();
            if (found == wanted.end())
                continue;
            slotOrder.append(found->second);
            wanted.erase(found);
            expected[base + 2 * t - 1] = slot;
        }
        advanceByes(expected, base);
    }
    EXPECT_TRUE(wanted.empty()) << wanted.size() << " competitors drawn into no slot";

    QByteArray countRecord = titleRecord(titre1);
    countRecord.replace(0, 3, (count < 100 ? " " + QByteArray::number(count) : QByteArray::number(count)).leftJustified(3, ' '));
    expected[193] = countRecord;
    expected[194] = titleRecord(titre2);
    // The time and date of the draw: HH:MM:SS in Nom, MM-DD-YYYY in Club.
    static const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d {12}$"));
    EXPECT_TRUE(time.match(QString::fromLatin1(read[195].mid(28, 20))).hasMatch()) << read[195].mid(28, 20).toStdString();
    EXPECT_EQ(read[195].mid(13, 15), QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")).toLatin1() + "     ");
    expected[195] = read[195].left(13) + read[195].mid(13, 15) + read[195].mid(28, 20)
                    + QByteArray(2, ' ') + QByteArray(16, '\0') + QByteArray(25, ' ');
    EXPECT_EQ(read[195].left(13), QByteArray(13, ' '));

    int differences = 0;
    for (int n = 1; n <= last && differences < 5; ++n) {
        if (read[n] != expected[n]) {
            ++differences;
            ADD_FAILURE() << "record " << n << " is\n  \"" << read[n].toHex(' ').toStdString()
                          << "\"\nexpected\n  \"" << expected[n].toHex(' ').toStdString() << '"';
        }
    }
    return slotOrder;
}

// Every row of a table of a pool database, its columns joined by "|" (NULL
// shown as "<null>").
QStringList tableRows(const QString& path, const QString& table, const QString& columns)
{
    static int connection = 0;
    const QString name = QStringLiteral("registration-day-%1").arg(++connection);
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open()) << path.toStdString();
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(columns, table))) << table.toStdString();
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
            rows << cells.join(QLatin1Char('|'));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

// The Poule rows a reader of the pool database expects for `slotOrder`: one
// pool, places in slot order, the line's pieces as they are, blanks kept.
QStringList expectedPoule(const QList<Row>& slotOrder, const QString& pds, const QString& npoids)
{
    QStringList rows;
    for (int i = 0; i < slotOrder.size(); ++i) {
        const Row& r = slotOrder.at(i);
        const QString club = r.at("CLUB");
        rows << QStringList{pds,
                            npoids,
                            club.left(15).leftJustified(15, QLatin1Char(' ')),
                            r.at("NOM").leftJustified(20, QLatin1Char(' ')),
                            club.left(3).leftJustified(3, QLatin1Char(' ')),
                            r.at("LIGUE").left(4).leftJustified(4, QLatin1Char(' ')),
                            QStringLiteral("<null>"),
                            QStringLiteral("M"),
                            QStringLiteral("S"),
                            r.at("GRADE").leftJustified(2, QLatin1Char(' ')),
                            QStringLiteral("1"),
                            QString::number(i + 1),
                            QStringLiteral("<null>"),
                            QStringLiteral("<null>"),
                            QStringLiteral("<null>")}
                    .join(QLatin1Char('|'));
    }
    return rows;
}

const QString kPouleColumns = QStringLiteral("PDS, NPoids, Club, Nom, IR, Ligue, Dep, Sexe, Age, Grade, Poule, Place, Pts, "
                                             "Vict, Classement");

// ---- The day ----------------------------------------------------------------------

class RegistrationDay : public ::testing::Test {
protected:
    void SetUp() override
    {
        enrolda_test::useShippedTexts(folders_);
        folders_.writeShippedIni();
        state_.location = folders_.location();
        for (int i = 0; i < 40; ++i)
            dialogs_.answerMessage([this](const MessageRequest& request) {
                told_ << request.text;
                return request.buttons == platform::MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
            });
    }

    template <class T>
    T* child(const char* name)
    {
        T* found = window_->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    enrolda::EntryGrid* grid() { return child<enrolda::EntryGrid>("DBGrid1"); }

    void chooseWeight(const QString& label) { enrolda_test::chooseWeight(child<QListView>("DBList1"), label); }

    // A licence number scanned into the box, which has the focus.
    void registerByLicence(const QString& number)
    {
        QLineEdit* box = child<QLineEdit>("Text4");
        box->setFocus();
        enrolda_test::scan(number);
        EXPECT_EQ(box->text(), QString()) << number.toStdString();
    }

    // The grid's row of the competitor named `nom`; -1 when none.
    int rowOf(const QString& nom) { return enrolda_test::rowOfName(grid(), nom); }

    // Types `text` into cell (row, column) as the operator does: the cell's
    // editor opened, the text typed, the cell left.
    void typeCell(int row, int column, const QString& text)
    {
        enrolda::EntryGrid* g = grid();
        const QModelIndex cell = g->model()->index(row, column);
        g->setFocus();
        g->setCurrentIndex(cell);
        g->edit(cell);
        QLineEdit* editor = nullptr;
        for (QLineEdit* open : g->viewport()->findChildren<QLineEdit*>()) {
            if (open->isVisible())
                editor = open;
        }
        ASSERT_NE(editor, nullptr) << "no editor in column " << column;
        editor->setText(text);
        Q_EMIT g->itemDelegate()->commitData(editor);
        Q_EMIT g->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }

    // A competitor typed on the grid's new line at a volunteer's speed: the
    // name, Tab, the club, then the birth date in its column (or Tab to the
    // next cell), and Enter, which stores the line and opens the next.
    void typeCompetitor(const QString& nom, const QString& club, const QString& naissance = {})
    {
        enrolda::EntryGrid* g = grid();
        const int row = g->entryModel()->newLineRow();
        g->setFocus();
        g->setCurrentIndex(g->model()->index(row, eg::Nom));
        enrolda_test::typeKeys(nom);
        enrolda_test::pressKey(Qt::Key_Tab);
        enrolda_test::typeKeys(club);
        if (naissance.isEmpty()) {
            enrolda_test::pressKey(Qt::Key_Tab);
            enrolda_test::scan(QString());
        } else {
            g->setCurrentIndex(g->model()->index(row, eg::NeLe));
            enrolda_test::scan(naissance);
        }
        EXPECT_EQ(g->currentIndex().row(), g->entryModel()->newLineRow()) << nom.toStdString();
    }

    // The draw of one weight class through its windows, from the weight
    // window on: the roll-call marks `absent` absent, the count and the
    // screen are checked, and the screen asks for the next class or ends.
    void drawClass(const QString& label, const QStringList& absent, const QString& announced, const QString& title,
                   const QStringList& drawnBefore, bool last)
    {
        dialogs_.driveWindow([=](QDialog& shown) {
            auto& weights = dynamic_cast<enrolda::WeightClassDialog&>(shown);
            for (int row = 0; row < weights.Liste1()->count(); ++row)
                EXPECT_EQ(weights.isMarkedDrawn(row), drawnBefore.contains(weights.Liste1()->item(row)->text()))
                    << weights.Liste1()->item(row)->text().toStdString();
            const QList<QListWidgetItem*> items = weights.Liste1()->findItems(label, Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1);
            weights.Liste1()->setCurrentItem(items.first());
            EXPECT_EQ(weights.Etiquette1()->text(), label);
            weights.Commande1()->click();
        });
        dialogs_.driveWindow([=](QDialog& shown) {
            auto& rollCall = dynamic_cast<enrolda::RollCallDialog&>(shown);
            for (int group = 0; group < rollCall.Liste1()->count(); ++group) {
                rollCall.Liste1()->setCurrentRow(group);
                for (int r = 0; r < enrolda::RollCallDialog::kRangees; ++r) {
                    if (rollCall.label1(r)->isVisibleTo(&rollCall) && absent.contains(rollCall.label1(r)->text().trimmed()))
                        rollCall.Label1_DblClick(r);
                }
            }
            rollCall.Commande1()->click();
        });
        dialogs_.driveWindow([=](QDialog& shown) {
            auto& count = dynamic_cast<enrolda::PresentCountDialog&>(shown);
            EXPECT_TRUE(count.announcement()->text().startsWith(announced)) << count.announcement()->text().toStdString();
            count.Commande1()->click();
        });
        dialogs_.driveWindow([](QDialog& shown) { dynamic_cast<enrolda::SeedsDialog&>(shown).Commande2()->click(); });
        dialogs_.driveWindow([=](QDialog& shown) {
            auto& screen = dynamic_cast<enrolda::FirstBracketScreen&>(shown);
            EXPECT_EQ(screen.windowTitle(), title);
            (last ? screen.Commande3() : screen.Commande2())->click();
        });
    }

    enrolda_test::EnroldaFolders folders_;
    enrolda::EnroldaState state_;
    platform::ScriptedDialogs dialogs_;
    QStringList told_;
    std::unique_ptr<enrolda::EntryWindow> window_;
};

TEST_F(RegistrationDay, FromAnEmptyFolderToDrawnClassesOfSeventyNineFourAndTwo)
{
    const QString titre1 = QStringLiteral("Open régional 2025 - Seniors hommes");
    const QString titre2 = QStringLiteral("Lille, Halle Saint-Sauveur, 15 mars 2025");
    const QList<Holder> list = holders();
    test_files::write(QDir(folders_.competition()).filePath(QStringLiteral("LICENCES.DAT")), licenceExport(list));

    // The first start asks the language: English.
    window_ = std::make_unique<enrolda::EntryWindow>(state_);
    window_->setPrinterCheck([] { return false; });
    dialogs_.driveWindow([](QDialog& window) {
        window.findChild<QListWidget*>(QStringLiteral("List1"))->setCurrentRow(1);
        window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    window_->askLanguageAtFirstStart();
    ASSERT_TRUE(window_->folderList()->setFolder(folders_.competition()));
    EXPECT_EQ(child<QTabWidget>("SSTab1")->tabText(0), QStringLiteral("Competition"));

    // Men seniors: the category file is created in the empty folder.
    child<QRadioButton>("Option1_1")->click();
    child<QRadioButton>("Option2_0")->click();
    child<QLineEdit>("Text1")->setText(titre1);
    Q_EMIT child<QLineEdit>("Text1")->textEdited(titre1);
    child<QLineEdit>("Text2")->setText(titre2);
    Q_EMIT child<QLineEdit>("Text2")->textEdited(titre2);
    child<QTabWidget>("SSTab1")->setCurrentIndex(1);
    window_->show();
    QApplication::setActiveWindow(window_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));

    // Two weight classes added in the parameters window: typed into the
    // weight table's blank line, the code left to the program, each stored
    // when the operator leaves its row. The category stays open, its weight
    // list showing them.
    dialogs_.driveWindow([](QDialog& shown) {
        QApplication::setActiveWindow(&shown);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
        shown.findChild<QCheckBox*>(QStringLiteral("Check3"))->setChecked(true);
        auto* weights = shown.findChild<QTableView*>(QStringLiteral("SSDBGrid1"));
        for (const QStringList& added : {QStringList{"M", "S", "", "-55", "4", "00"},
                                         QStringList{"M", "S", "", "+110", "4", "00"}}) {
            shown.findChild<QPushButton*>(QStringLiteral("SSDBGrid1Add"))->click();
            for (int i = 0; i < added.size(); ++i) {
                QTest::keyClicks(QApplication::focusWidget(), added[i]);
                QTest::keyClick(QApplication::focusWidget(), i + 1 < added.size() ? Qt::Key_Tab : Qt::Key_Return);
            }
            QTest::keyClick(weights, Qt::Key_Up);
            QApplication::processEvents();
        }
        shown.close();
    });
    child<QAction>("key_PARAMETRE")->trigger();
    EXPECT_EQ(child<QTabWidget>("SSTab1")->currentIndex(), 1);
    {
        const QAbstractItemModel* weights = child<QListView>("DBList1")->model();
        QStringList labels;
        for (int row = 0; row < weights->rowCount(); ++row)
            labels << weights->index(row, 0).data().toString();
        EXPECT_EQ(labels, (QStringList{"-60", "-66", "-73", "-81", "-90", "-100", "+100", "EQU", "-55", "+110"}));
    }

    // The licence export, into a licence base that does not exist yet.
    dialogs_.driveWindow([](QDialog& shown) {
        auto& import = dynamic_cast<enrolda::LicenceImportDialog&>(shown);
        ASSERT_TRUE(import.File1->choose(QStringLiteral("LICENCES.DAT")));
        import.Command1->click();
    });
    child<QAction>("key_base")->trigger();
    ASSERT_EQ(told_.size(), 1);
    EXPECT_TRUE(told_[0].startsWith(QStringLiteral("Import finished:\n85 licence(s) added\n0 updated\n"
                                                   "1 skipped by the club code\n0 malformed line(s)")))
        << told_[0].toStdString();
    for (const char* named : {"line 2, licence M001: \"DVOŘÁK Jiří\" stored as \"DVORÁK Jirí\"",
                              "line 3, licence M002: \"YILMAZ Çağan\" stored as \"YILMAZ Çagan\"",
                              "line 4, licence M003: \"GÜLŞEN Emre\" stored as \"GÜLSEN Emre\"",
                              "\"ŁÓDŹ JUDO KLUB\" stored as \"LÓDZ JUDO KLUB\"", "line 87, licence M099: \"31/02/1990\""})
        EXPECT_TRUE(told_[0].contains(QString::fromUtf8(named))) << named;
    EXPECT_FALSE(told_[0].contains(QStringLiteral("LÉGER")));

    // Back to the main window, whose box and grid take the keys.
    QApplication::setActiveWindow(window_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));

    QList<Row> expected;
    // -60: 72 by licence number; on the way a number scanned twice, listed
    // beside the box as refused, and the grid sorted by name.
    chooseWeight(QStringLiteral("-60"));
    for (int i = 0; i < 72; ++i) {
        registerByLicence(list[i].number.toLower());
        expected << licenceRow(list[i], QStringLiteral("1"), QStringLiteral("-60"));
        if (i == 30) {
            registerByLicence(list[5].number);
            enrolda_test::clickHeading(grid(), eg::Nom);
        }
    }
    {
        const auto* refused = child<QListWidget>("Text4Refused");
        ASSERT_EQ(refused->count(), 1);
        EXPECT_EQ(refused->item(0)->text(),
                  QStringLiteral("%1 (%2): Already in the file.").arg(list[5].number, list[5].stored));
    }
    // -66: six typed, compound names and ISO dates among them, and five by
    // licence number; two of them absent.
    chooseWeight(QStringLiteral("-66"));
    const struct {
        const char* nom;
        const char* club;
        const char* naissance;
        const char* stored;  // DATENAIS
    } typed[] = {
        {"MARTIN Zoé-Paul", "DOJO OUEST", "1996-11-30", "19961130"},
        {"LE GALL Yann-Erwan", "DOJO OUEST", "2001-02-03", "20010203"},
        {"N'DIAYE Mamadou", "JUDO LENS", "30.11.1996", "19961130"},
        {"ROUX Pierre-Éric", "JUDO LENS", "3/2/2001", "20010203"},
        {"SANTOS Joao-Pedro", "JC DOUAI", "1999-01-15", "19990115"},
        {"DUPONT-MOREL Luc", "JC DOUAI", "1998-07-04", "19980704"},
    };
    for (const auto& t : typed) {
        typeCompetitor(QString::fromUtf8(t.nom), QString::fromUtf8(t.club), QString::fromUtf8(t.naissance));
        Row row = defaultsOf(QStringLiteral("2"), QStringLiteral("-66"));
        row["NOM"] = QString::fromUtf8(t.nom);
        row["CLUB"] = QString::fromUtf8(t.club);
        row["DATENAIS"] = QString::fromUtf8(t.stored);
        expected << row;
    }
    // A competitor typed by mistake, deleted after the question naming him;
    // his record stays in the file, marked deleted.
    typeCompetitor(QStringLiteral("DOUBLON Paul"), QStringLiteral("JC DOUAI"));
    {
        Row mistake = defaultsOf(QStringLiteral("2"), QStringLiteral("-66"));
        mistake["NOM"] = QStringLiteral("DOUBLON Paul");
        mistake["CLUB"] = QStringLiteral("JC DOUAI");
        mistake[kDeleted] = QString();
        expected << mistake;
        grid()->setCurrentIndex(grid()->model()->index(rowOf(QStringLiteral("DOUBLON Paul")), eg::Nom));
        enrolda_test::pressKey(Qt::Key_Delete, Qt::ControlModifier);
        ASSERT_EQ(told_.size(), 2);
        EXPECT_TRUE(told_[1].startsWith(QStringLiteral("Delete DOUBLON Paul (JC DOUAI, -66) from the category file?")))
            << told_[1].toStdString();
        EXPECT_EQ(rowOf(QStringLiteral("DOUBLON Paul")), -1);
    }
    for (int i = 72; i < 77; ++i) {
        registerByLicence(list[i].number);
        expected << licenceRow(list[i], QStringLiteral("2"), QStringLiteral("-66"));
    }
    // Absent: one typed "r" in the presence column, one by Ctrl+F1.
    auto* model = grid()->entryModel();
    typeCell(rowOf(QString::fromUtf8(typed[4].nom)), eg::Ok, QStringLiteral("r"));
    expected[72 + 4]["XTYPE"] = QStringLiteral("R");
    grid()->setFocus();
    grid()->setCurrentIndex(grid()->model()->index(rowOf(list[76].stored), eg::Nom));
    QTest::keyClick(grid(), Qt::Key_F1, Qt::ControlModifier);
    grid()->setCurrentIndex(grid()->model()->index(0, eg::Nom));
    expected[72 + 7 + 4]["XTYPE"] = QStringLiteral("R");
    // -73: four; -55 (added): two.
    chooseWeight(QStringLiteral("-73"));
    for (int i = 77; i < 81; ++i) {
        registerByLicence(list[i].number);
        expected << licenceRow(list[i], QStringLiteral("3"), QStringLiteral("-73"));
    }
    chooseWeight(QStringLiteral("-55"));
    for (int i = 81; i < 83; ++i) {
        registerByLicence(list[i].number);
        expected << licenceRow(list[i], QStringLiteral("9"), QStringLiteral("-55"));
    }
    // A team: the club's name in Nom and Club, in the team class, which the
    // hint line explains; the club brings the codes its holders have in the
    // licence base (inter-region, league, département of its club code).
    chooseWeight(QStringLiteral("EQU"));
    EXPECT_TRUE(child<QLabel>("DBGrid1Hint")->text().startsWith(QStringLiteral("Team class: one row per team")));
    typeCompetitor(QStringLiteral("JUDO CLUB NORD"), QStringLiteral("JUDO CLUB NORD"));
    {
        Row team = defaultsOf(QStringLiteral("8"), QStringLiteral("EQU"));
        team["NOM"] = QStringLiteral("JUDO CLUB NORD");
        team["CLUB"] = QStringLiteral("JUDO CLUB NORD");
        team["IR"] = QStringLiteral("01");
        team["LIGUE"] = QStringLiteral("59");
        team["DEP"] = QStringLiteral("01");
        expected << team;
    }
    EXPECT_EQ(told_.size(), 2) << told_.join(QStringLiteral("\n---\n")).toStdString();
    ASSERT_EQ(model->rowCount() - 1, expected.size() - 1);

    // The draw, separated by club: 72 less two absentees, 11 less two, 4, 2.
    const QStringList absentAtRollCall{list[9].stored, list[19].stored};
    expected[9]["XTYPE"] = QStringLiteral("R");
    expected[19]["XTYPE"] = QStringLiteral("R");
    dialogs_.driveWindow([](QDialog& shown) {
        auto& level = dynamic_cast<enrolda::SeparationLevelDialog&>(shown);
        level.Liste1()->setCurrentRow(3);
        level.Commande1()->click();
    });
    drawClass(QStringLiteral("-60"), absentAtRollCall, QStringLiteral("-60: 70 competitor(s), drawn into a bracket."),
              QStringLiteral("Competition bracket, sheet 1: -60, 70 competitor(s)"), {}, false);
    drawClass(QStringLiteral("-66"), {}, QStringLiteral("-66: 9 competitor(s), drawn into a bracket."),
              QStringLiteral("Competition bracket: -66, 9 competitor(s)"), {QStringLiteral("-60")}, false);
    drawClass(QStringLiteral("-73"), {},
              QStringLiteral("-73: 4 competitor(s), drawn into pools, not a bracket: fewer than 8 competitors. For a "
                             "bracket, choose the draw method \"Final bracket\" on the Competition tab."),
              QStringLiteral("Pools of -73, 4 competitor(s): the draw, cut into 1 pool(s)"),
              {QStringLiteral("-60"), QStringLiteral("-66")}, false);
    drawClass(QStringLiteral("-55"), {}, QStringLiteral("-55: 2 competitor(s), drawn into pools, not a bracket"),
              QStringLiteral("Pools of -55, 2 competitor(s): the draw, cut into 1 pool(s)"),
              {QStringLiteral("-60"), QStringLiteral("-66"), QStringLiteral("-73")}, true);
    child<QTabWidget>("SSTab1")->setCurrentIndex(2);
    EXPECT_EQ(dialogs_.windows().size(), 1 + 1 + 1 + 1 + 4 * 5);
    // One notice a class: no printer, its sheets are a PDF in the folder.
    ASSERT_EQ(told_.size(), 6) << told_.join(QStringLiteral("\n---\n")).toStdString();
    for (int i = 2; i < 6; ++i)
        EXPECT_TRUE(told_[i].startsWith(QStringLiteral("No printer is set up: the sheets of"))) << told_[i].toStdString();

    // Drawn, a competitor of -60 can no longer be deleted: the operator is
    // told to mark him absent instead, and why.
    child<QTabWidget>("SSTab1")->setCurrentIndex(1);
    grid()->setFocus();
    grid()->setCurrentIndex(grid()->model()->index(rowOf(list[40].stored), eg::Club));
    enrolda_test::pressKey(Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(told_.size(), 7);
    EXPECT_EQ(told_[6], QStringLiteral("%1 (%2, -60) cannot be deleted: class -60 is already drawn, and its draw, "
                                       "which Tableau and Imprevo read, counts him. Mark him absent instead: R in "
                                       "column \"OK\", or Ctrl+F1.")
                            .arg(list[40].stored, QString::fromUtf8(kClubs[list[40].club].stored)));
    EXPECT_EQ(dialogs_.pending(), 40 - told_.size());

    // The category file, byte by byte.
    const QDir folder(folders_.competition());
    const QByteArray category = test_files::read(folder.filePath(QStringLiteral("MSEN.DBF")));
    const QByteArray wanted = categoryFile(expected);
    EXPECT_EQ(category.size(), wanted.size());
    for (int offset = 0; offset < std::min(category.size(), wanted.size()); ++offset) {
        if (category[offset] != wanted[offset]) {
            ADD_FAILURE() << "MSEN.DBF differs first at byte " << offset << " (record "
                          << (offset - 32 * 22 - 1) / 100 << "): "
                          << category.mid(offset - offset % 100, 120).toStdString() << "\nexpected "
                          << wanted.mid(offset - offset % 100, 120).toStdString();
            break;
        }
    }

    // The draw files, record by record.
    auto present = [&expected](const QString& pds) {
        QList<Row> rows;
        for (const Row& row : expected)
            if (row.at("PDS") == pds && row.at("XTYPE") != QLatin1String("R") && !row.count(kDeleted))
                rows << row;
        return rows;
    };
    QMap<QString, QList<Row>> slotsOf;
    for (const auto& [stem, pds, competitors] :
         {std::tuple{"MS1", "1", 70}, std::tuple{"MS2", "2", 9}, std::tuple{"MS3", "3", 4}, std::tuple{"MS9", "9", 2}}) {
        SCOPED_TRACE(stem);
        const QList<Row> drawn = present(QString::fromLatin1(pds));
        ASSERT_EQ(drawn.size(), competitors);
        const QString path = folder.filePath(QString::fromLatin1(stem) + QStringLiteral(".TIV"));
        slotsOf[QString::fromLatin1(stem)] = checkDrawFile(test_files::read(path), drawn, titre1, titre2);
        EXPECT_TRUE(QFileInfo::exists(folder.filePath(QString::fromLatin1(stem) + QStringLiteral(".pdf"))));
    }
    // Only the small classes have pool databases: their one pool, in slot
    // order, and the tables Tableau fills, empty.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("MS1.mdb"))));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("MS2.mdb"))));
    for (const auto& [stem, pds, npoids] : {std::tuple{"MS3", " 3", "-73"}, std::tuple{"MS9", " 9", "-55"}}) {
        SCOPED_TRACE(stem);
        const QString path = folder.filePath(QString::fromLatin1(stem) + QStringLiteral(".mdb"));
        EXPECT_EQ(tableRows(path, QStringLiteral("Poule"), kPouleColumns),
                  expectedPoule(slotsOf[QString::fromLatin1(stem)], QString::fromLatin1(pds), QString::fromLatin1(npoids)));
        for (const char* table : {"Combat", "OrdreCombat", "FINALE"})
            EXPECT_TRUE(tableRows(path, QString::fromLatin1(table), QStringLiteral("*")).isEmpty()) << table;
    }
    // The pool of two is on its sheet.
    if (test_poppler::installed()) {
        const std::optional<QByteArray> text = test_poppler::run(
            QStringLiteral("pdftotext"), {QStringLiteral("-layout"), folder.filePath(QStringLiteral("MS9.pdf")), QStringLiteral("-")});
        ASSERT_TRUE(text.has_value());
        for (const Row& row : present(QStringLiteral("9")))
            EXPECT_TRUE(QString::fromUtf8(*text).contains(row.at("NOM"))) << row.at("NOM").toStdString();
    }
}

}  // namespace
