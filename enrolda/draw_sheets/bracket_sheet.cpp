#include "enrolda/draw_sheets/bracket_sheet.h"

#include "common/arbre_tableau.h"
#include "common/draw_file.h"
#include "common/print/sheet_fit.h"
#include "enrolda/draw_sheets/draw_sheet_header.h"
#include "enrolda/draw_sheets/repechage_frames.h"
#include "enrolda/draw_sheets/team_weight_classes.h"

#include <algorithm>

namespace enrolda {

namespace {

using platform::PageOrientation;
using platform::PrintEnd;

constexpr double kSheetFontSize = 5.5;
constexpr double kTextAboveRow = 1.5;  // a name's top stands this far above its row
constexpr double kLaterColumn = 20;    // width of every column after the first
constexpr int kLevels = 3;             // text levels of the sheet
constexpr int kLastRow = 128;
constexpr int kRightHalfRecords = 64;  // the right half's record of a row

// Text levels 1..3: first row and row step.
constexpr int kFirstRow[kLevels] = {1, 3, 7};
constexpr int kRowStep[kLevels] = {4, 8, 16};
// First record and record step, for 32 or fewer and for 33 or more.
constexpr int kFirstRecordSmall[kLevels] = {2, 4, 8};
constexpr int kRecordStepSmall[kLevels] = {4, 8, 16};
constexpr int kFirstRecordLarge[kLevels] = {1, 2, 4};
constexpr int kRecordStepLarge[kLevels] = {2, 4, 8};

// x of Code, Club, Nom and Grade in the start level's layout.
struct StartColumns {
    double code, club, nom, grade;
};
constexpr StartColumns kStartUpTo16{15, 21, 45, 74};
constexpr StartColumns kStartUpTo32{0, 10, 32, 58};
constexpr StartColumns kStartLandscape{0, 6, 25, 60};

// The right half's start fields, from the right edge.
constexpr double kRightGrade = 46.5;
constexpr double kRightNom = 43.5;
constexpr double kRightCode = 23;
constexpr double kRightClub = 17;
// Least space between two fields of a row.
constexpr double kGap = 0.3;

// Bracket columns 1..5: drawn from this many competitors, box tops, box height.
struct BracketColumn {
    int from;
    int firstTop;
    int topStep;
    int boxes;
    int height;
};
constexpr BracketColumn kColumns[] = {
    {17, 1, 8, 16, 4},
    {9, 3, 16, 8, 8},
    {5, 7, 32, 4, 16},
    {1, 15, 64, 2, 32},
    {1, 31, 64, 1, 64},
};

// One box open towards the page edge: top edge from outer to inner side,
// inner side down, bottom edge back.
void bracketBox(platform::PageCanvas& canvas, double outer, double inner, double top, double height)
{
    canvas.lineRelative({outer, top}, {inner - outer, 0});
    canvas.lineToRelative({0, height});
    canvas.lineToRelative({outer - inner, 0});
}

void printPiece(platform::PageCanvas& canvas, double x, const QString& text, PrintEnd end = PrintEnd::Adjacent)
{
    canvas.setCurrentX(x);
    canvas.print(text, end);
}

// A field kept to the room its column leaves before the next text: whole,
// smaller when it would run into the next field, never cut.
void printInRoom(platform::PageCanvas& canvas, double x, double next, const QString& text,
                 PrintEnd end = PrintEnd::Adjacent)
{
    common::sheet_fit::printOnLine(canvas, x, text, next - x - kGap, end);
}

// `nameEnd`: where the name's room ends, the grade or, when it comes first,
// the next round's column, whose names stand just below.
void printStartLeft(platform::PageCanvas& canvas, const common::Enreg_Tirage& record, const StartColumns& at,
                    double size, double nameEnd)
{
    canvas.setFontSize(size);
    printInRoom(canvas, at.code, at.club, record.Code);
    printInRoom(canvas, at.club, at.nom, record.Club);
    canvas.setBold(true);
    canvas.setFontSize(size + 0.5);
    printInRoom(canvas, at.nom, nameEnd, record.Nom);
    canvas.setFontSize(size - 0.5);
    printPiece(canvas, at.grade, record.Grade);
    canvas.setBold(false);
    canvas.setFontSize(size);
}

void printStartRight(platform::PageCanvas& canvas, const common::Enreg_Tirage& record, double sw)
{
    printPiece(canvas, sw - kRightGrade, record.Grade);
    canvas.setBold(true);
    printInRoom(canvas, sw - kRightNom, sw - kRightCode, record.Nom);
    canvas.setBold(false);
    printInRoom(canvas, sw - kRightCode, sw - kRightClub, QLatin1Char(' ') + record.Code);
    printInRoom(canvas, sw - kRightClub, sw, record.Club, PrintEnd::NewLine);
}

void printCompetitors(platform::PageCanvas& canvas, const BracketSheet::SizeClass& size, double y0, int competitors,
                      int base, const BracketSheet::Records& records, double sw)
{
    const bool landscape = size.landscape();
    const double s = competitors <= DrawSheetData::kPortraitLimit ? 6.5 : 5.5;
    const StartColumns& start = landscape ? kStartLandscape : competitors <= 16 ? kStartUpTo16 : kStartUpTo32;
    const int* firstRecord = competitors <= DrawSheetData::kPortraitLimit ? kFirstRecordSmall : kFirstRecordLarge;
    const int* recordStep = competitors <= DrawSheetData::kPortraitLimit ? kRecordStepSmall : kRecordStepLarge;
    canvas.setFontSize(s);
    const auto named = [&](int number) -> const common::Enreg_Tirage* {
        const auto found = records.constFind(number);
        return found != records.constEnd() && found->isNamed() ? &*found : nullptr;
    };
    // Where the names of the round after the first printed one stand: a
    // bracket of 16 or fewer starts a round later, in a column twice as wide.
    const double nextNames = size.firstColumn + 1 + kLaterColumn * (size.startLevel - 1);
    for (int level = size.startLevel; level <= kLevels; ++level) {
        const int i = level - 1;
        const bool isStart = level == size.startLevel;
        for (int k = 0, row = kFirstRow[i]; row <= kLastRow; ++k, row += kRowStep[i]) {
            const int number = base + firstRecord[i] + k * recordStep[i];
            canvas.setCurrentY(y0 + row - kTextAboveRow);
            if (const common::Enreg_Tirage* left = named(number)) {
                if (isStart)
                    printStartLeft(canvas, *left, start, s, std::min(start.grade, nextNames));
                else {
                    // A name of level 2 stands between two rows of level 1,
                    // whose grades in landscape stand inside the next column.
                    const double x = size.firstColumn + 1 + kLaterColumn * (level - 2);
                    const double next = landscape && level == 2 ? start.grade : x + kLaterColumn - 1;
                    printInRoom(canvas, x, next, left->Nom,
                                landscape ? PrintEnd::Adjacent : PrintEnd::NewLine);
                }
            }
            if (!landscape)
                continue;
            if (const common::Enreg_Tirage* right = named(number + kRightHalfRecords)) {
                if (isStart)
                    printStartRight(canvas, *right, sw);
                else {
                    const double x = sw - kRightNom - kLaterColumn * (level - 1);
                    const double next = level == 2 ? sw - kRightGrade : x + kLaterColumn;
                    printInRoom(canvas, x, next, right->Nom, PrintEnd::NewLine);
                }
            }
        }
    }
}

// The top of the first text the sheet prints under its header, in rows from
// row 0: the first name row of the start level, or the labels of a team
// event when they stand higher.
double firstTextRow(const BracketSheet::SizeClass& size, const DrawSheetData& data)
{
    double row = kFirstRow[size.startLevel - 1] - kTextAboveRow;
    if (TeamWeightClasses::printsBracketLabels(data))
        row = std::min(row, TeamWeightClasses::bracketLabelTop(data.nbCombattants));
    return row;
}

// Prints the page header at the top of a fresh page and returns the sheet's
// row 0. Where its leading space puts it, the header's lines reach further
// down than the sheet's first rows (on A4 they end about 38 mm down, row 1
// lies about 34 mm down in portrait and 27 mm in landscape), so names,
// labels and header lines wider than the bracket's empty middle run into one
// another. Where they would meet, the header rises into its leading space as far as needed; when
// even a header at the very top reaches the first text, the sheet moves down
// by what is left. Both stay where they are when they do not meet.
double printHeader(platform::PageCanvas& canvas, const DrawSheetData& data, const BracketSheet::SizeClass& size,
                   const QString& sheetNumber)
{
    const double leading = DrawSheetHeader::leadingHeight(canvas, data);
    const double overlap = leading + DrawSheetHeader::linesHeight(canvas) - (size.y0 + firstTextRow(size, data));
    const double rise = std::clamp(overlap, 0.0, leading);
    canvas.setCurrentY(leading - rise);
    DrawSheetHeader::printLines(canvas, data, sheetNumber);
    return size.y0 + std::max(0.0, overlap - leading);
}

}  // namespace

BracketSheet::SizeClass BracketSheet::sizeClass(int competitors)
{
    if (competitors <= 8)
        return {PageOrientation::Portrait, 210, 25, 60, 1, 3};
    if (competitors <= 16)
        return {PageOrientation::Portrait, 210, 25, 60, 1, 2};
    if (competitors <= DrawSheetData::kPortraitLimit)
        return {PageOrientation::Portrait, 210, 25, 60, 1, 1};
    return {PageOrientation::Landscape, 220, 30, 45, common::Arbre_Tableau::sheetCount(competitors), 1};
}

platform::Result<BracketSheet::Records> BracketSheet::readDrawFile(const DrawSheetData& data)
{
    const common::WeightClassDraw::PoolClass& c = data.classe;
    platform::Result<QString> path = common::DrawFile::pathIn(c.folder, c.sex, c.ageLetter, c.weightCode);
    if (!path)
        return path.error();
    auto file = common::DrawFile::open(path.value(), common::DrawFile::Mode::ReadOnly);
    if (!file)
        return file.error();
    Records records;
    for (int sheet = 1; sheet <= common::Arbre_Tableau::sheetCount(data.nbCombattants); ++sheet) {
        const int base = common::Arbre_Tableau::base(sheet);
        for (int o = 1; o <= common::Arbre_Tableau::kLastTreeOffset; ++o) {
            platform::Result<common::DrawFile::Read> read = file.value()->read(base + o);
            if (!read)
                return read.error();
            records.insert(base + o, read.value().record);
        }
    }
    return records;
}

double BracketSheet::lastColumnInnerSide(int competitors)
{
    return sizeClass(competitors).firstColumn + kLaterColumn * (std::size(kColumns) - 1);
}

void BracketSheet::drawBracketLines(platform::PageCanvas& canvas, int competitors, double sw)
{
    drawBracketLines(canvas, competitors, sw, sizeClass(competitors).y0);
}

void BracketSheet::drawBracketLines(platform::PageCanvas& canvas, int competitors, double sw, double y0)
{
    const SizeClass size = sizeClass(competitors);
    const double w = size.firstColumn;
    for (int col = 1; col <= static_cast<int>(std::size(kColumns)); ++col) {
        const BracketColumn& column = kColumns[col - 1];
        if (competitors < column.from)
            continue;
        double left = w + kLaterColumn * (col - 2);
        double right = left + kLaterColumn;
        if (col == 1) {
            left = 0;
            right = w;
        } else if (col == 2 && competitors <= 16) {
            // A bracket of 9 to 16 has no first column; its second is twice as wide.
            left = 40;
            right = 80;
        }
        for (int b = 0; b < column.boxes; ++b) {
            const double top = y0 + column.firstTop + b * column.topStep;
            bracketBox(canvas, left, right, top, column.height);
            if (size.landscape())
                bracketBox(canvas, sw - left, sw - right, top, column.height);
        }
    }
    const auto finalBox = [&](double x1, double x2, double r1, double r2) {
        canvas.line({x1, y0 + r1}, {x2, y0 + r2}, platform::LineShape::Box);
    };
    if (!size.landscape()) {
        finalBox(125, 150, 61, 66);
    } else {
        finalBox(100, 125, 61, 66);
        finalBox(160, 185, 61, 66);
        finalBox(130, 155, 70, 75);
    }
}

void BracketSheet::Imprime_Tableau_Tirage(platform::PageCanvas& canvas, const DrawSheetData& data,
                                          const Records& records, DrawSheetContext& context)
{
    const SizeClass size = sizeClass(data.nbCombattants);
    canvas.setOrientation(size.orientation);
    for (int sheet = 1; sheet <= size.sheets; ++sheet) {
        // The sheet's scale is set before the header, so that the header's
        // height and the sheet's rows are measured in one unit; the header
        // prints the same in any scale, its lines centred on the millimetre
        // width and each moving down by its own text height.
        canvas.setScaleMode(platform::ScaleMode::Millimetres);
        canvas.setScaleHeight(size.scaleHeight);
        const double y0 = printHeader(canvas, data, size, QString::number(sheet));
        canvas.setFontSize(kSheetFontSize);
        canvas.setItalic(false);
        canvas.setFontTransparent(false);
        const double sw = canvas.scaleWidth();
        drawBracketLines(canvas, data.nbCombattants, sw, y0);
        TeamWeightClasses::printBracketLabels(canvas, data, y0, context);
        printCompetitors(canvas, size, y0, data.nbCombattants, common::Arbre_Tableau::base(sheet), records, sw);
        if (data.repechage)
            RepechageFrames::Imprime_Corps_Tableau(canvas, data, sheet);
        if (sheet < size.sheets)
            canvas.newPage();
    }
}

}  // namespace enrolda
