#pragma once
// What the bracket-sheet tests share: draw records filled by hand, a job run
// on the recording back-end, and readers of the recorded page in the sheet's
// own units (2 mm across, 1/220 of the printable height down).

#include "platform/print/recording_backend.h"
#include "tableau/sheets/bracket_sheet_printer.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace bracket_sheet_test {

using common::Enreg_Tirage;
using platform::PageOperation;
using tableau::BracketPrintSettings;
using tableau::BracketSheetInput;
using tableau::RepechageTables;

inline Enreg_Tirage person(const QString& nom, const QString& code = QStringLiteral("IDF"),
                           const QString& club = QStringLiteral("JC PARIS"), const QString& grade = QStringLiteral("1D"),
                           const QString& ligue = QStringLiteral("PARI"))
{
    Enreg_Tirage r;
    r.Code = code;
    r.Ligue = ligue;
    r.Club = club;
    r.Nom = nom;
    r.Grade = grade;
    return r;
}

// A fight node: the winner with both scores and the technique.
inline Enreg_Tirage winner(const QString& nom, const QString& score1, const QString& score2, const QString& texte)
{
    Enreg_Tirage r = person(nom);
    r.Score1 = score1;
    r.Score2 = score2;
    r.Texte = texte;
    return r;
}

inline Enreg_Tirage countRecord(const QString& code)
{
    Enreg_Tirage r;
    r.Code = code;
    return r;
}

inline BracketPrintSettings settingsOf(bool master, bool affiche, bool simple, bool dbl)
{
    BracketPrintSettings s{master, affiche, simple, dbl, RepechageTables::None};
    if (dbl)
        s.tables = RepechageTables::Double;
    else if (simple)
        s.tables = RepechageTables::Simple;
    return s;
}

// An input for `count` competitors, with no other record than the count.
inline BracketSheetInput inputFor(int count, BracketPrintSettings settings = settingsOf(false, false, false, false))
{
    BracketSheetInput input;
    input.records.set(193, countRecord(QStringLiteral("%1").arg(count, 3)));
    input.settings = settings;
    input.titre1 = QStringLiteral("Championnat");
    input.titre2 = QStringLiteral("12 mai, Dojo");
    input.poidsCategorie = QStringLiteral("-73");
    input.texts.piedDePage = QStringLiteral("PIED");
    return input;
}

struct Job {
    platform::RecordingBackend backend;
    tableau::PrintOutcome outcome;
};

inline std::unique_ptr<Job> run(const BracketSheetInput& input)
{
    auto job = std::make_unique<Job>();
    platform::PageCanvas canvas(job->backend);
    job->outcome = tableau::BracketSheetPrinter(canvas, input).print();
    return job;
}

// Sheet units of a recorded page.
struct Units {
    double x;  // twips per unit across (2 mm)
    double y;  // twips per row
};

inline Units unitsOf(bool landscape)
{
    const QSizeF portrait(platform::RecordingBackend::kA4WidthTwips, platform::RecordingBackend::kA4HeightTwips);
    const double height = landscape ? portrait.width() : portrait.height();
    return {2 * platform::kTwipsPerInch / platform::kMillimetresPerInch, height / 220};
}

struct Text {
    int page;
    double x;  // sheet units
    double y;
    QString text;
    double size;
};

// Every text of the job, in sheet units of its orientation.
inline QList<Text> texts(const Job& job)
{
    QList<Text> out;
    bool landscape = false;
    for (const PageOperation& op : job.backend.operations()) {
        if (op.kind == PageOperation::Kind::Page)
            landscape = op.setup.orientation == platform::PageOrientation::Landscape;
        if (op.kind != PageOperation::Kind::Text)
            continue;
        const Units u = unitsOf(landscape);
        out.append({op.page, op.from.x() / u.x, op.from.y() / u.y, op.text, op.font.size});
    }
    return out;
}

// The first text that equals `text` (on `page` when given).
inline std::optional<Text> find(const Job& job, const QString& text, int page = 0)
{
    for (const Text& t : texts(job)) {
        if (t.text == text && (page == 0 || t.page == page))
            return t;
    }
    return std::nullopt;
}

inline int count(const Job& job, const QString& text)
{
    int n = 0;
    for (const Text& t : texts(job))
        n += t.text == text ? 1 : 0;
    return n;
}

struct Line {
    int page;
    double x1, y1, x2, y2;
};

inline QList<Line> lines(const Job& job, PageOperation::Kind kind = PageOperation::Kind::Line)
{
    QList<Line> out;
    bool landscape = false;
    for (const PageOperation& op : job.backend.operations()) {
        if (op.kind == PageOperation::Kind::Page)
            landscape = op.setup.orientation == platform::PageOrientation::Landscape;
        if (op.kind != kind)
            continue;
        const Units u = unitsOf(landscape);
        out.append({op.page, op.from.x() / u.x, op.from.y() / u.y, op.to.x() / u.x, op.to.y() / u.y});
    }
    return out;
}

inline bool near(double a, double b)
{
    return std::abs(a - b) < 0.01;
}

inline bool hasLine(const Job& job, double x1, double y1, double x2, double y2, int page = 1)
{
    for (const Line& l : lines(job)) {
        if (l.page == page && near(l.x1, x1) && near(l.y1, y1) && near(l.x2, x2) && near(l.y2, y2))
            return true;
    }
    return false;
}

// The printable width of the recorded page in sheet units.
inline double pageWidth(bool landscape)
{
    const double twips =
        landscape ? platform::RecordingBackend::kA4HeightTwips : platform::RecordingBackend::kA4WidthTwips;
    return twips / unitsOf(landscape).x;
}

}  // namespace bracket_sheet_test
