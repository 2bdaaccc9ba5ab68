/*
 * Prints a parsed fight-order file as a bilingual sheet on a page canvas, ten fights a page.
 * print() looks up every caption once into a Texts record, rounds the fight count up to whole
 * pages and calls printPage for each, then ends the document. printPage sets the canvas state
 * again and draws, in order, the title block, the header boxes, the grid with its heads, the
 * page's fights and the signature boxes, moving the canvas's current position as it prints.
 * printFighter places the fixed-column pieces of one fighter line into its half-row.
 */
#include "imprevo/fight_orders/fight_order_sheet.h"

#include "common/print/title_line.h"
#include "imprevo/fight_orders/fight_order_format.h"
#include "platform/vb_conversions.h"

#include <array>

namespace imprevo {

namespace {

namespace of = ordre_format;
using platform::LineShape;
using platform::PageCanvas;
using platform::PrintEnd;

const QString kFontName = QStringLiteral("arial");
// Sizes for the two title lines, the subtitle lines (fights' order, phase, mat), and all the text
// of the boxes, grid and footer.
constexpr double kTitleSize = 24;
constexpr double kSubtitleSize = 16;
constexpr double kTextSize = 10;
// The mat text ends this far from the right edge.
constexpr double kRightMargin = 5;

// Header boxes.
constexpr double kHeaderTop = 45;
constexpr double kHeaderBottom = 60;
// Edges of the five header boxes, each spanning a pair of neighbouring edges from kHeaderTop to
// kHeaderBottom: 0–50, 50–80, 80–120, 120–160, 160–185.
constexpr std::array<double, 6> kHeaderEdges = {0, 50, 80, 120, 160, 185};
// The y of the English header captions; the French captions follow one line plus kFrenchGap lower.
constexpr double kHeaderLine = 48;
constexpr double kFrenchGap = 2;
constexpr double kCategoryX = 2;
// Each caption starts a few millimetres inside its box: 2 in 0–50, 52 in 50–80, 85 in 80–120, 125
// in 120–160, 165 in 160–185.
constexpr double kSexX = 52;
constexpr double kGroupX = 85;
constexpr double kDateX = 125;
constexpr double kPageX = 165;

// The grid: a head row and ten fight rows of 15 mm, nine columns.
constexpr double kGridTop = 65;
constexpr double kRowHeight = 15;
// Eleven rows: the grid runs from 65 to 65 + 11 × 15 = 230, just above the footer boxes at 235.
constexpr int kRows = 1 + FightOrderSheet::kFightsPerPage;
// Ten edges make nine columns; column 3, for example, spans 54–104 and holds the names.
constexpr std::array<double, 10> kColumnEdges = {0, 18, 36, 54, 104, 112, 130, 151.5, 173, 194.5};
// Columns (from 0) split into the two fighters' half-rows.
constexpr int kFirstSplitColumn = 2;
// Columns 2 to 5 (colour, name, N°, country) get a line across the middle of each fight row. Fight
// number, round, referee and judge columns stay whole.
constexpr int kLastSplitColumn = 5;
// The y of the English and French head lines, both inside the head row (65–80).
constexpr double kEnglishHeadY = 66;
constexpr double kFrenchHeadY = 73;
constexpr double kNumberX = 6;
// Offsets from a fight row's top: the number at 6 sits mid-row, the first fighter at 2 falls in
// the upper half-row and the second at 9 in the lower one (the split is at 7.5).
constexpr double kNumberDown = 6;
constexpr double kFirstFighterDown = 2;
constexpr double kSecondFighterDown = 9;
// The x of a fighter's colour, name and code, just inside the columns starting at 36, 54 and 112.
constexpr double kColourX = 38;
constexpr double kNameX = 55;
constexpr double kCodeX = 115;

// A fighter line shorter than this carries no name.
constexpr int kShortLine = 16;

// Footer.
constexpr double kFooterTop = 235;
constexpr double kFooterBottom = 265;
constexpr double kFooterTextY = 237;
// Two signature boxes, 0–95 and 100–195, both from 235 to 265. The French referee line starts 2 mm
// left of the English one.
constexpr double kSportsBoxLeft = 0;
constexpr double kSportsBoxRight = 95;
constexpr double kSportsTextX = 5;
constexpr double kRefereeBoxLeft = 100;
constexpr double kRefereeBoxRight = 195;
constexpr double kRefereeTextX = 107;
constexpr double kRefereeTextFrX = 105;

// A grid head caption: its text-table id, the design text handed to the lookup with it, and the x
// where it prints.
struct Head {
    int id;
    const char* design;
    double x;
};

// Nine English heads, one per column; the eight French heads have none under the N° column.
constexpr Head kEnglishHeads[] = {
    {1011, "Fight N°", 1},    {1012, "Round N°", 19},    {1013, "Color", 37},
    {1014, "Surname First Name", 61}, {1015, "N°", 106.5}, {1016, "Country", 114},
    {1017, "Referee N°", 131}, {1018, "Judge N°", 153}, {1019, "Judge N°", 175},
};
constexpr Head kFrenchHeads[] = {
    {1020, "Combat N°", 0.5}, {1021, "Série", 19},      {1022, "Couleur", 37},   {1023, "Nom Prénom", 61},
    {1024, "Pays", 114},      {1025, "Arbitre N°", 131}, {1026, "Juge N°", 153}, {1027, "Juge N°", 175},
};

// The title of each phase, named by the letter the mats' files end with.
struct PhaseTitle {
    QChar letter;
    int id;
    const char* title;
};

// phaseTitle compares letters exactly, so a lower-case letter finds no title.
constexpr PhaseTitle kPhaseTitles[] = {
    {QLatin1Char('E'), 7403, "Eliminatoires"},
    {QLatin1Char('R'), 7404, "Repéchages"},
    {QLatin1Char('T'), 7405, "Finales Tableaux et Repéchages"},
    {QLatin1Char('F'), 7406, "Finales"},
    {QLatin1Char('B'), 7407, "Médailles de Bronze"},
};

// Callers chain Adjacent prints at several x on one line and end the line with a NewLine print.
void printAt(PageCanvas& canvas, double x, const QString& text, PrintEnd end = PrintEnd::Adjacent)
{
    canvas.setCurrentX(x);
    canvas.print(text, end);
}

// x = (width − text width) / 2. For example, a 60 mm text on a 200 mm page starts at 70.
void centred(PageCanvas& canvas, const QString& text, PrintEnd end = PrintEnd::NewLine)
{
    printAt(canvas, (canvas.scaleWidth() - canvas.textWidth(text)) / 2, text, end);
}

}  // namespace

// The sheet's captions, looked up once by print() and shared by every page. english[i] and
// french[i] match kEnglishHeads[i] and kFrenchHeads[i] by index.
struct FightOrderSheet::Texts {
    QString fightsOrder, ordreDesCombats, pageNumber, phase;
    QString mat, tapis, sex, weightCategory, group, date, categorieDePoids, groupe, matFr;
    std::array<QString, std::size(kEnglishHeads)> english;
    std::array<QString, std::size(kFrenchHeads)> french;
    QString signatureSports, signatureSportsFr, signatureReferee, signatureRefereeFr;
};

FightOrderSheet::FightOrderSheet(common::CaptionTexts& texts, FightOrderSheetRequest request)
    : texts_(texts), request_(std::move(request))
{
}

QString FightOrderSheet::phaseTitle(const QString& path, common::CaptionTexts& texts)
{
    constexpr qsizetype kFromEnd = 5;
    // The phase letter sits five characters from the end. For "abcR.xyz" (size 8) it is index 3,
    // 'R', giving the Repéchages title. A shorter path has no letter.
    if (path.size() < kFromEnd)
        return QString();
    const QChar letter = path.at(path.size() - kFromEnd);
    for (const PhaseTitle& t : kPhaseTitles) {
        if (t.letter == letter)
            return texts.text(kForme, t.id, QString::fromUtf8(t.title));
    }
    return QString();
}

platform::Result<int> FightOrderSheet::print(PageCanvas& canvas, const FightOrderSheetFile& file)
{
    // Only file.fights is printed; lines kept in file.partial never reach the sheet.
    if (file.fights.isEmpty())
        return 0;
    // Every caption is looked up under kForme by its id, together with its design text.
    const auto text = [&](int id, const char* design) { return texts_.text(kForme, id, QString::fromUtf8(design)); };
    Texts t;
    t.fightsOrder = text(7400, "FIGHTS' ORDER");
    t.ordreDesCombats = text(7401, "ORDRE DES COMBATS");
    t.pageNumber = text(7402, " N° ");
    // The phase comes from the request's file path, not from the file's contents.
    t.phase = phaseTitle(request_.filePath, texts_);
    t.mat = text(1000, "Mat/");
    t.tapis = text(1001, "Tapis N°");
    t.sex = text(1002, "Sex/Sexe");
    t.weightCategory = text(1003, "Weight Category");
    t.group = text(1004, "Group");
    t.date = text(1005, "Date");
    t.categorieDePoids = text(1006, "Catégorie de Poids");
    t.groupe = text(1008, "Groupe");
    t.matFr = text(1009, "Mat/");
    for (std::size_t i = 0; i < std::size(kEnglishHeads); ++i)
        t.english[i] = text(kEnglishHeads[i].id, kEnglishHeads[i].design);
    for (std::size_t i = 0; i < std::size(kFrenchHeads); ++i)
        t.french[i] = text(kFrenchHeads[i].id, kFrenchHeads[i].design);
    t.signatureSports = text(1028, "Official's Signature of the sports commission");
    t.signatureSportsFr = text(1029, "Signature de l'Officiel de la commission sportive");
    t.signatureReferee = text(1030, "Official's Signature of the referee commission");
    t.signatureRefereeFr = text(1031, "Signature de l'Officiel de la commission arbitrage");

    // Rounds up: 23 fights give (23 + 9) / 10 = 3 pages, and 10 fights give 1.
    const int pages = int((file.fights.size() + kFightsPerPage - 1) / kFightsPerPage);
    for (int page = 1; page <= pages; ++page) {
        // A new page only between pages, so the first page is the one already open.
        if (page > 1)
            canvas.newPage();
        printPage(canvas, t, file, page);
    }
    // The document is ended once, after all pages. Its error replaces the page count.
    if (platform::Status ended = canvas.endDoc(); !ended)
        return ended.error();
    return pages;
}

void FightOrderSheet::printPage(PageCanvas& canvas, const Texts& t, const FightOrderSheetFile& file, int page)
{
    // Each page sets scale, fill, font and position itself, so it draws the same whatever the
    // previous page left. Every coordinate below is in millimetres.
    canvas.setScaleMode(platform::ScaleMode::Millimetres);
    canvas.setFillStyle(platform::FillStyle::Transparent);
    canvas.setFontName(kFontName);
    canvas.setFontSize(kTitleSize);
    canvas.setItalic(false);
    canvas.setCurrentX(0);
    canvas.setCurrentY(0);

    // Title block.
    // A title the operator typed longer than the page prints whole.
    for (const QString& line : {request_.titre, request_.lieu})
        common::TitleLine::printCentred(canvas, line, canvas.scaleWidth() / 2, canvas.scaleWidth());
    canvas.setFontSize(kSubtitleSize);
    canvas.setItalic(true);
    centred(canvas, t.fightsOrder);
    centred(canvas, t.ordreDesCombats);
    canvas.setItalic(false);
    // The phase line is not ended, so the mat text below lands on the same line at the right.
    centred(canvas, t.phase, PrintEnd::Adjacent);
    const QString mat = t.mat + file.heading;
    // Right-aligned: x = width − text width − 5. For example, a 30 mm text on a 190 mm page starts
    // at 155 and ends 5 mm from the edge.
    printAt(canvas, canvas.scaleWidth() - canvas.textWidth(mat) - kRightMargin, mat, PrintEnd::NewLine);
    // An exact comparison: only the text "0" suppresses the line; "00" or " 0" still print.
    if (request_.numeroTapis != QLatin1String("0"))
        printAt(canvas, 0, t.tapis + QLatin1Char(' ') + request_.numeroTapis, PrintEnd::NewLine);

    // Header boxes.
    canvas.setFontSize(kTextSize);
    // Box i spans edges i and i + 1, giving five boxes for six edges.
    for (std::size_t i = 0; i + 1 < kHeaderEdges.size(); ++i)
        canvas.line({kHeaderEdges[i], kHeaderTop}, {kHeaderEdges[i + 1], kHeaderBottom}, LineShape::Box);
    canvas.setCurrentY(kHeaderLine);
    printAt(canvas, kCategoryX, t.weightCategory);
    printAt(canvas, kSexX, t.sex);
    printAt(canvas, kGroupX, t.group);
    printAt(canvas, kDateX, t.date + QLatin1Char(' ') + request_.dateImprimee);
    // The page number ends the English caption line.
    printAt(canvas, kPageX, t.pageNumber + platform::vb::Str(page) + QLatin1Char(' '), PrintEnd::NewLine);
    // After the English line ends, the French line drops a further 2 mm. It has no sex caption,
    // since the English one is already bilingual, and the date box holds the French mat caption
    // with the heading.
    canvas.setCurrentY(canvas.currentY() + kFrenchGap);
    printAt(canvas, kCategoryX, t.categorieDePoids);
    printAt(canvas, kGroupX, t.groupe);
    printAt(canvas, kDateX, t.matFr + file.heading, PrintEnd::NewLine);

    // The grid and its heads.
    for (int r = 0; r < kRows; ++r) {
        // Row r starts at 65 + 15r. Row 1 starts at 80, and its split line is at 87.5.
        const double top = kGridTop + kRowHeight * r;
        for (std::size_t c = 0; c + 1 < kColumnEdges.size(); ++c) {
            canvas.line({kColumnEdges[c], top}, {kColumnEdges[c + 1], top + kRowHeight}, LineShape::Box);
            if (r > 0 && int(c) >= kFirstSplitColumn && int(c) <= kLastSplitColumn)
                canvas.line({kColumnEdges[c], top + kRowHeight / 2}, {kColumnEdges[c + 1], top + kRowHeight / 2});
        }
    }
    canvas.setCurrentY(kEnglishHeadY);
    for (std::size_t i = 0; i < std::size(kEnglishHeads); ++i)
        printAt(canvas, kEnglishHeads[i].x, t.english[i]);
    canvas.setCurrentY(kFrenchHeadY);
    for (std::size_t i = 0; i < std::size(kFrenchHeads); ++i)
        printAt(canvas, kFrenchHeads[i].x, t.french[i]);
    // An empty NewLine print ends the French head line.
    canvas.print(QString(), PrintEnd::NewLine);

    // The fights of this page; rows past the last fight stay empty.
    const qsizetype firstFight = qsizetype(page - 1) * kFightsPerPage;
    for (int row = 1; row < kRows; ++row) {
        // The page's r-th fight: page 2, row 1 reads fight 10 (from 0).
        const qsizetype f = firstFight + row - 1;
        // Rows after the last fight keep their drawn empty boxes.
        if (f >= file.fights.size())
            break;
        const FightOrderSheetFight& fight = file.fights[f];
        const double top = kGridTop + kRowHeight * row;
        canvas.setCurrentY(top + kNumberDown);
        printAt(canvas, kNumberX, fight.numberLine, PrintEnd::NewLine);
        // The flag tells printFighter which half-row it fills; only the first fighter prints a
        // code from a short line.
        printFighter(canvas, fight.first, top + kFirstFighterDown, true);
        printFighter(canvas, fight.second, top + kSecondFighterDown, false);
    }

    // Signature boxes.
    canvas.line({kSportsBoxLeft, kFooterTop}, {kSportsBoxRight, kFooterBottom}, LineShape::Box);
    canvas.line({kRefereeBoxLeft, kFooterTop}, {kRefereeBoxRight, kFooterBottom}, LineShape::Box);
    // The English sports lines moved the position down, so y is set back to 237 before the referee
    // lines, keeping both boxes level.
    canvas.setCurrentY(kFooterTextY);
    printAt(canvas, kSportsTextX, t.signatureSports, PrintEnd::NewLine);
    printAt(canvas, kSportsTextX, t.signatureSportsFr, PrintEnd::NewLine);
    canvas.setCurrentY(kFooterTextY);
    printAt(canvas, kRefereeTextX, t.signatureReferee, PrintEnd::NewLine);
    printAt(canvas, kRefereeTextFrX, t.signatureRefereeFr, PrintEnd::NewLine);
}

// A line of kShortLine (16) characters or more is cut at the format's fixed columns into name and
// colour. A shorter line prints only its first colour-width characters as the colour.
void FightOrderSheet::printFighter(PageCanvas& canvas, const QString& line, double top, bool first)
{
    canvas.setCurrentY(top);
    const bool whole = line.size() >= kShortLine;
    if (whole) {
        printAt(canvas, kNameX, line.mid(of::kNomColumn, of::kNomWidth));
        printAt(canvas, kColourX, line.mid(of::kColourColumn, of::kColourWidth));
    } else {
        printAt(canvas, kColourX, line.left(of::kColourWidth));
    }
    if (whole || first) {
        // A line equal to the format's blank repechage code prints a single blank instead of its
        // leading code characters.
        const QString code = line == QLatin1String(of::kBlankCodeRepechages) ? QStringLiteral(" ")
                                                                             : line.left(of::kCodeWidth);
        printAt(canvas, kCodeX, code, PrintEnd::NewLine);
    }
}

}  // namespace imprevo
