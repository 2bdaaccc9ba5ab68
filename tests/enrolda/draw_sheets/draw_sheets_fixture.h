#pragma once
// What the draw-sheet tests share: a draw file written byte by byte from the
// record layout (not by the program's writer), competitor lines and slot
// tables made by hand, and readers of a recorded page in the sheet's own
// units (millimetres across, sheet units down).

#include "enrolda/draw_sheets/draw_sheet_data.h"
#include "platform/print/recording_backend.h"

#include <QFile>
#include <QMap>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace draw_sheets_test {

// A competitor as the draw file and the competitor line hold it.
struct Person {
    QString code;
    QString ligue;
    QString club;
    QString nom;
    QString grade;
};

inline Person person(const QString& nom, int i)
{
    return {QStringLiteral("C%1").arg(i % 10), QStringLiteral("LIG%1").arg(i % 10), QStringLiteral("CLUB %1").arg(i),
            nom, QStringLiteral("%1D").arg(i % 5 + 1)};
}

// A 91-byte draw-file record: Code at 0 (3), Ligue at 3 (10), Club at 13
// (15), Nom at 28 (20), Grade at 48 (2), blank-padded; eight 16-bit links of
// 0 at 50 to 65; Score1, Score2 and Texte blank from 66 to 90.
inline QByteArray handRecord(const std::optional<Person>& p)
{
    QByteArray r(91, ' ');
    for (int i = 50; i < 66; ++i)
        r[i] = '\0';
    if (!p)
        return r;
    const auto put = [&r](int offset, int width, const QString& value) {
        const QByteArray bytes = value.toLatin1().left(width);
        r.replace(offset, bytes.size(), bytes);
    };
    put(0, 3, p->code);
    put(3, 10, p->ligue);
    put(13, 15, p->club);
    put(28, 20, p->nom);
    put(48, 2, p->grade);
    return r;
}

// Writes records 1 to `last` (blank but for those given) to path.
inline void writeDrawFile(const QString& path, const QMap<int, Person>& records, int last)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    for (int n = 1; n <= last; ++n) {
        const auto found = records.constFind(n);
        file.write(handRecord(found == records.constEnd() ? std::nullopt : std::optional<Person>(*found)));
    }
}

// The competitor line: code at 1-3, ligue 5-8, club 11-25, name 28-47, grade 50-51.
inline QString ligne(const Person& p)
{
    QString line(51, QLatin1Char(' '));
    const auto put = [&line](int from, int width, const QString& value) {
        line.replace(from, std::min<int>(width, value.size()), value.left(width));
    };
    put(0, 3, p.code);
    put(4, 4, p.ligue);
    put(10, 15, p.club);
    put(27, 20, p.nom);
    put(49, 2, p.grade);
    return line;
}

// A draw of the men's (M) class S " 3" "-66" in folder.
inline enrolda::DrawSheetData baseData(const QString& folder, int count)
{
    enrolda::DrawSheetData data;
    data.classe.folder = folder;
    data.classe.sex = QStringLiteral("M");
    data.classe.ageLetter = QStringLiteral("S");
    data.classe.weightCode = QStringLiteral(" 3");
    data.classe.weightLabel = QStringLiteral("-66");
    data.classe.ageCode = QStringLiteral("SEN");
    data.nbCombattants = count;
    data.titre1 = QStringLiteral("Championnat de Test");
    data.titre2 = QStringLiteral("12 mars 2005 Lyon");
    data.lieuPesee = QStringLiteral("Dojo");
    data.heureNonOfficielle = QStringLiteral("8h");
    data.heureOfficielle = QStringLiteral("9h");
    data.tableauPlaces = QList<int>(128, 0);
    data.lignesCombattants = QStringList(QString());
    return data;
}

// Puts competitor lines into slots: slots[i] receives competitor i + 1.
inline void placeInSlots(enrolda::DrawSheetData& data, const QList<int>& slots, const QString& prefix)
{
    for (int i = 0; i < slots.size(); ++i) {
        data.lignesCombattants.append(ligne(person(QStringLiteral("%1%2").arg(prefix).arg(i + 1, 2, 10, QLatin1Char('0')), i)));
        data.tableauPlaces[slots.at(i) - 1] = static_cast<int>(data.lignesCombattants.size()) - 1;
    }
}

// ---- Draw files of the sizes the sheets are tested with -------------------

// A draw file of one of the sizes the sheet is tested with, made by hand.
struct DrawFixture {
    int count;
    QMap<int, Person> records;
    int lastRecord;
};

// 20 competitors: competitors 1 to 19 alone in the first-round pairs 0 to 18
// (slot record 4k + 1, carried to the level-1 record 4k + 2); competitor 20
// alone in the last eighth, carried up to records 114, 116 and 120; the
// unopposed competitor 19 also carried to 76.
inline DrawFixture twenty()
{
    DrawFixture f{20, {}, 195};
    for (int k = 0; k < 19; ++k) {
        const Person p = person(QStringLiteral("N%1").arg(k + 1, 2, 10, QLatin1Char('0')), k);
        f.records.insert(4 * k + 1, p);
        f.records.insert(4 * k + 2, p);
    }
    f.records.insert(76, f.records.value(74));
    const Person last = person(QStringLiteral("N20"), 19);
    for (const int r : {113, 114, 116, 120})
        f.records.insert(r, last);
    return f;
}

// 48 competitors: every slot but 4, 8, .. 64; the partner of each empty slot
// (slot 4k - 1, record 8k - 3) carried to the level-1 record 8k - 2.
inline DrawFixture fortyEight()
{
    DrawFixture f{48, {}, 195};
    int i = 0;
    for (int s = 1; s <= 64; ++s) {
        if (s % 4 == 0)
            continue;
        ++i;
        const Person p = person(QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0')), i);
        f.records.insert(2 * s - 1, p);
        if (s % 4 == 3)
            f.records.insert(2 * s, p);
    }
    return f;
}

// 100 competitors: slots 1 to 50 of each sheet, A01.. on sheet 1 and B01.. on sheet 2.
inline DrawFixture hundred()
{
    DrawFixture f{100, {}, 492};
    for (int s = 1; s <= 50; ++s) {
        f.records.insert(2 * s - 1, person(QStringLiteral("A%1").arg(s, 2, 10, QLatin1Char('0')), s));
        f.records.insert(300 + 2 * s - 1, person(QStringLiteral("B%1").arg(s, 2, 10, QLatin1Char('0')), s));
    }
    return f;
}

// ---- Recorded pages in sheet units ------------------------------------------

constexpr double kTwipsPerMm = 1440.0 / 25.4;

struct Sheet {
    // Sheet units per twip down: the printable height over the scale height.
    double twipsPerRow;

    static Sheet of(const platform::RecordingBackend& backend, platform::PageOrientation orientation,
                    double scaleHeight)
    {
        return {backend.printableSize(orientation).height() / scaleHeight};
    }
    static Sheet millimetres() { return {kTwipsPerMm}; }

    double x(double twips) const { return twips / kTwipsPerMm; }
    double y(double twips) const { return twips / twipsPerRow; }
};

inline bool near(double a, double b)
{
    return std::abs(a - b) < 0.01;
}

// Recorded operations of one kind on one page (0: any page).
inline QList<platform::PageOperation> ops(const platform::RecordingBackend& backend, platform::PageOperation::Kind kind,
                                          int page = 0)
{
    QList<platform::PageOperation> found;
    for (const platform::PageOperation& op : backend.operations())
        if (op.kind == kind && (page == 0 || op.page == page))
            found.append(op);
    return found;
}

// The text operations whose text is `text`, on page (0: any).
inline QList<platform::PageOperation> textsEqual(const platform::RecordingBackend& backend, const QString& text,
                                                 int page = 0)
{
    QList<platform::PageOperation> found;
    for (const platform::PageOperation& op : ops(backend, platform::PageOperation::Kind::Text, page))
        if (op.text == text)
            found.append(op);
    return found;
}

// The one text operation showing text on page (0: any); fails the test otherwise.
inline platform::PageOperation onlyText(const platform::RecordingBackend& backend, const QString& text, int page = 0)
{
    const QList<platform::PageOperation> found = textsEqual(backend, text, page);
    EXPECT_EQ(found.size(), 1) << text.toStdString();
    return found.value(0);
}

inline bool hasLine(const platform::RecordingBackend& backend, const Sheet& sheet, double x1, double y1, double x2,
                    double y2, int page = 0)
{
    for (const platform::PageOperation& op : ops(backend, platform::PageOperation::Kind::Line, page)) {
        if (near(sheet.x(op.from.x()), x1) && near(sheet.y(op.from.y()), y1) && near(sheet.x(op.to.x()), x2)
            && near(sheet.y(op.to.y()), y2))
            return true;
    }
    return false;
}

inline bool hasBox(const platform::RecordingBackend& backend, const Sheet& sheet, double x1, double y1, double x2,
                   double y2, bool filled = false, int page = 0)
{
    const double left = std::min(x1, x2), right = std::max(x1, x2);
    const double top = std::min(y1, y2), bottom = std::max(y1, y2);
    for (const platform::PageOperation& op : ops(backend, platform::PageOperation::Kind::Box, page)) {
        if (near(sheet.x(op.from.x()), left) && near(sheet.y(op.from.y()), top) && near(sheet.x(op.to.x()), right)
            && near(sheet.y(op.to.y()), bottom) && op.background.has_value() == filled)
            return true;
    }
    return false;
}

// The three strokes of an open frame or bracket box, from its open side.
inline bool hasOpenBox(const platform::RecordingBackend& backend, const Sheet& sheet, double openX, double closedX,
                       double top, double height, int page = 0)
{
    return hasLine(backend, sheet, openX, top, closedX, top, page)
           && hasLine(backend, sheet, closedX, top, closedX, top + height, page)
           && hasLine(backend, sheet, closedX, top + height, openX, top + height, page);
}

}  // namespace draw_sheets_test
