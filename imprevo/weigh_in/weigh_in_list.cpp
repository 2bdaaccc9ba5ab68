#include "imprevo/weigh_in/weigh_in_list.h"

#include "common/catpoids.h"
#include "common/fichier_categorie.h"
#include "common/fichier_titre.h"
#include "common/print/title_line.h"
#include "common/reference_table.h"
#include "imprevo/frame/imprevo_messages.h"
#include "imprevo/frame/imprevo_texts.h"
#include "platform/reading_order.h"
#include "platform/vb_conversions.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace imprevo {

namespace {

using platform::LineShape;
using platform::PageCanvas;
using platform::PrintEnd;
using platform::ScaleMode;

namespace cat = common::Fichier_Categorie;

// Fields a list reads, then those it binds without reading (a table without
// them is no category file).
enum ChampLu { Pds, Nom, Club, Xtype, Groupe, Sexe, Npoids, Ir };

constexpr int kRowsPerPage = 16;
constexpr double kRowHeightWeighInList = 8;
constexpr double kFirstRowOffset = 2;
constexpr double kHeadsTop = 75;
constexpr double kHeadsBottom = 85;
// Vertical edges of the table's columns.
constexpr std::array<double, 7> kEdges = {5, 20, 70, 110, 130, 175, 190};

// Title block, in twips.
constexpr double kTitleSizeWeighInList = 24;
constexpr double kSubtitleSizeWeighInList = 16;
constexpr double kTextSizeWeighInList = 10;
constexpr double kNoticeSize = 8;
const QString kFontNameWeighInList = QStringLiteral("arial");

// Header boxes and positions.
constexpr double kHeaderTopWeighInList = 45;
constexpr double kHeaderBottomWeighInList = 70;
constexpr double kHeaderLineWeighInList = 48;
constexpr double kHeaderGap = 2;
// The strip: the classes in two columns, five to a column while they fit,
// more and smaller beyond ten classes, all inside the header's first box.
constexpr int kStripPerColumn = 5;
constexpr double kStripLeft = 60;
constexpr double kStripRight = 90;
constexpr double kStripSmallest = 5;
// The strip's bullet: character 143 of the printer's code page, which has no
// glyph of its own and printed as an empty square.
const QString kStripBullet = QString(QChar(0x25A1));
const QString kKg = QStringLiteral(" Kg");

// The name columns: the surname from x 21, the first name from x 45, each
// smaller when long, never over the next column.
constexpr double kSurnameLeft = 21;
constexpr double kFirstNameLeft = 45;
constexpr double kClubLeft = 71;
constexpr double kColumnGap = 1;
constexpr double kSmallestNameSize = 6;

// Footer.
constexpr double kOfficialsTop = 220;
constexpr double kOfficialsLeft = 10;
constexpr double kSignatureLeft = 100;
constexpr double kSignatureRight = 190;
constexpr double kSignatureHeight = 10;
constexpr int kSignatureBoxes = 4;
constexpr double kSignatureTextLeft = 102;
constexpr double kSignatureTextDown = 3;
constexpr double kNoticeGap = 5;
// The signature boxes stand this much higher when the list has ended.
constexpr double kLastPageRise = 4;

bool sameText(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

bool holdsSmallLetter(const QString& word)
{
    return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLower(); });
}

// A particle of a surname ("de", "la", "van"): small letters without a capital.
bool isParticle(const QString& word)
{
    return holdsSmallLetter(word) && std::none_of(word.begin(), word.end(), [](QChar c) { return c.isUpper(); });
}

// Prints `text` at (x, y), staying on the line, no wider than `width`:
// smaller down to `smallest`, then cut. The font size is put back after.
void printWithin(PageCanvas& canvas, double x, double y, const QString& text, double width, double smallest)
{
    const double own = canvas.font().size;
    while (canvas.font().size > smallest && canvas.textWidth(text) > width)
        canvas.setFontSize(canvas.font().size - 0.5);
    canvas.setCurrentX(x);
    canvas.setCurrentY(y);
    canvas.print(canvas.fitting(text, width), PrintEnd::Adjacent);
    canvas.setFontSize(own);
}

}  // namespace

struct WeighInList::Headings {
    // tetepesee
    QString weightCategory, date, number, categorieDePoids;
    // impcadrepesee
    QString numberEn, firstNameEn, surnameEn, countryEn, exactWeightEn, signatureEn, remarksEn;
    QString numero, prenom, nomFr, pays, poidsExact, signatureFr;
    // imppiedpesee
    QString officials, responsables, signature, noticeEn, noticeFr;
};

struct WeighInList::Walk {
    QList<WeighInRow> rows;
    int current = 0;
    int runningNumber = 0;
    double rowTop = 0;
    double offset = 0;
    bool teams = false;  // the rows are the teams of a team class

    bool atEnd() const { return current >= rows.size(); }
};

platform::Result<QList<WeighInRow>> OuvreFichierPesee(const QString& path, WeighInKind kind,
                                                      const QString& numPoids)
{
    const QFileInfo file(path);
    auto table = common::ReferenceTable::open(
        file.absolutePath(), file.fileName(),
        {cat::kChamps[cat::PDS].nom, cat::kChamps[cat::NOM].nom, cat::kChamps[cat::CLUB].nom,
         cat::kChamps[cat::XTYPE].nom, cat::kChamps[cat::GROUPE].nom, cat::kChamps[cat::SEXE].nom,
         cat::kChamps[cat::NPOIDS].nom, cat::kChamps[cat::IR].nom});
    if (!table) {
        if (table.error().kind != platform::ErrorKind::Malformed)
            return table.error();
        return platform::makeError(platform::ErrorKind::Malformed,
                                   platform::wording(messages::kNotCategoryFile).arg(path, table.error().message));
    }
    const common::ReferenceTable& ref = table.value();
    if (platform::Status whole = cat::checkWhole(ref.table()); !whole)
        return whole.error();
    QList<WeighInRow> rows;
    const platform::Status lu = ref.table().forEachRow([&](int index, const QStringList& values) {
        WeighInRow row{ref.field(values, Pds),   ref.field(values, Nom),    ref.field(values, Club),
                       ref.field(values, Xtype), ref.field(values, Groupe), index + 1};
        if (kind == WeighInKind::All
            || (sameText(row.pds, numPoids) && sameText(row.groupe, QString::fromLatin1(cat::kSelectionne))))
            rows.append(row);
        return true;
    });
    if (!lu)
        return lu.error();
    // By club, and within a club by name, as people read them.
    std::stable_sort(rows.begin(), rows.end(), [](const WeighInRow& a, const WeighInRow& b) {
        const int club = platform::compareAsRead(a.club, b.club);
        return club != 0 ? club < 0 : platform::compareAsRead(a.nom, b.nom) < 0;
    });
    return rows;
}

bool WeighInRow::holdsControl() const
{
    const auto control = [](QChar c) { return c.category() == QChar::Other_Control; };
    return std::any_of(nom.begin(), nom.end(), control) || std::any_of(club.begin(), club.end(), control);
}

SplitName SplitName::of(const QString& nom)
{
    const QStringList words = nom.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    // Particles before the surname in capitals belong to it: "de la ROCHE".
    qsizetype particles = 0;
    while (particles < words.size() && isParticle(words[particles]))
        ++particles;
    qsizetype surname = particles;
    while (surname < words.size() && !holdsSmallLetter(words[surname]))
        ++surname;
    if (surname == particles)
        surname = 1;
    return {words.mid(0, surname).join(QLatin1Char(' ')), words.mid(surname).join(QLatin1Char(' '))};
}

WeighInList::WeighInList(common::CaptionTexts& texts, WeighInRequest request)
    : texts_(texts), request_(std::move(request))
{
}

platform::Result<int> WeighInList::print(PageCanvas& canvas)
{
    auto rows = OuvreFichierPesee(request_.categoryFile, request_.kind, request_.numPoids);
    if (!rows)
        return rows.error();
    // The list holds the competitors of the class who are present, in club
    // order: one marked absent takes no row, and the last page ends with the
    // class's last competitor.
    Walk walk;
    for (const WeighInRow& row : rows.value()) {
        if (sameText(row.pds, request_.numPoids) && !sameText(row.xtype, QString::fromLatin1(cat::kAbsent)))
            walk.rows.append(row);
    }
    controlRows_.clear();
    for (const WeighInRow& row : std::as_const(walk.rows)) {
        if (row.holdsControl())
            controlRows_.append(row);
    }
    if (walk.atEnd())
        return 0;
    const int chosen = platform::vb::ValInRange(request_.numPoids, 1, int(request_.weightCaptions.size())).value_or(0);
    walk.teams = chosen > 0 && common::Catpoids::isTeamShown(request_.weightCaptions[chosen - 1]);

    const QFileInfo file(request_.categoryFile);
    const QString table = file.fileName().section(QLatin1Char('.'), 0, 0);
    const QString titlePath = common::cheminFichierTitre(file.absolutePath(), table);

    auto t = [this](const char* forme, int id, const char* defaut) {
        return texts_.text(forme, id, QString::fromUtf8(defaut));
    };
    const char* tete = ImprevoTexts::kFormeTetePesee;
    const char* cadre = ImprevoTexts::kFormeCadrePesee;
    const char* pied = ImprevoTexts::kFormePiedPesee;
    const Headings h{
        t(tete, 1001, "Weight Category"), t(tete, 1002, "Date"), t(tete, 1003, "N°"),
        t(tete, 1004, "Catégorie de Poids"),
        t(cadre, 1000, "Number"), t(cadre, 1001, "First Name"), t(cadre, 1002, "Surname"),
        t(cadre, 1003, "Country"), t(cadre, 1004, "Exact Wght"), t(cadre, 1005, "Fighters Signature *"),
        t(cadre, 1006, "Rem"),
        t(cadre, 1007, "Numéro"), t(cadre, 1008, "Prénom"), t(cadre, 1009, "Nom"), t(cadre, 1010, "Pays"),
        t(cadre, 1011, "Pds exact"), t(cadre, 1012, "Signature du combattant "),
        t(pied, 1001, "YBR Nominated Officials"), t(pied, 1002, "Les responsables désignés de la KAV:"),
        t(pied, 1003, "Signature"),
        t(pied, 1004,
          "The exact weight must be indicated. * If a fighter is under or over his/her category he/she has "
          "to recognize it with his/her signature."),
        t(pied, 1005,
          "Le poids exact doit être indiqué. * Si un/une participant(e) est sous ou au dessus de sa "
          "catégorie, il/elle doit le reconnaitre en signant."),
    };

    canvas.setScaleMode(ScaleMode::Millimetres);
    while (!walk.atEnd()) {
        if (platform::Status page = printPage(canvas, walk, h, titlePath); !page)
            return page.error();
        if (!walk.atEnd())
            canvas.newPage();
    }
    if (platform::Status ended = canvas.endDoc(); !ended)
        return ended.error();
    return canvas.pageCount();
}

platform::Status WeighInList::printPage(PageCanvas& canvas, Walk& walk, const Headings& h,
                                        const QString& titlePath)
{
    // ImpTitrePesee: the title block, centred, in twips.
    auto titre = common::lireFichierTitre(titlePath);
    if (!titre)
        return titre.error();
    canvas.setScaleMode(ScaleMode::Twips);
    canvas.setFontName(kFontNameWeighInList);
    canvas.setFontSize(kTitleSizeWeighInList);
    auto centred = [&canvas](const QString& text) {
        canvas.setCurrentX((canvas.scaleWidth() - canvas.textWidth(text)) / 2);
        canvas.print(text);
    };
    // A title the operator typed longer than the page prints whole.
    for (const QString& line : {titre.value().titre, titre.value().dateLieu})
        common::TitleLine::printCentred(canvas, line, canvas.scaleWidth() / 2, canvas.scaleWidth());
    // Nothing switches italic off again: all that follows is italic, the
    // titles of the next pages included.
    canvas.setFontSize(kSubtitleSizeWeighInList);
    canvas.setItalic(true);
    centred(QStringLiteral(" "));
    centred(QString());
    centred(QString());
    canvas.setScaleMode(ScaleMode::Millimetres);

    TetePesee(canvas, h);
    ImpCadrePesee(canvas, walk, h);
    return canvas.status();
}

void WeighInList::TetePesee(PageCanvas& canvas, const Headings& h)
{
    canvas.setFontSize(kTextSizeWeighInList);
    canvas.line({10, kHeaderTopWeighInList}, {130, kHeaderBottomWeighInList}, LineShape::Box);
    canvas.line({130, kHeaderTopWeighInList}, {160, kHeaderBottomWeighInList}, LineShape::Box);
    canvas.line({160, kHeaderTopWeighInList}, {185, kHeaderBottomWeighInList}, LineShape::Box);

    canvas.setCurrentY(kHeaderLineWeighInList);
    canvas.setCurrentX(15);
    canvas.print(h.weightCategory, PrintEnd::Adjacent);
    canvas.setCurrentX(132);
    canvas.print(h.date, PrintEnd::Adjacent);
    canvas.setCurrentX(162);
    canvas.print(QLatin1Char(' ') + h.number);
    canvas.setCurrentY(canvas.currentY() + kHeaderGap);
    canvas.setCurrentX(15);
    canvas.print(h.categorieDePoids);
    canvas.setCurrentX(135);
    canvas.print(request_.datePrinted, PrintEnd::Adjacent);
    canvas.setCurrentX(170);
    // A number prints with its sign position before it and a blank after it.
    canvas.print(platform::vb::Str(canvas.pageCount()) + QLatin1Char(' '));

    const QStringList& classes = request_.weightCaptions;
    const int chosen = platform::vb::ValInRange(request_.numPoids, 1, int(classes.size())).value_or(0);
    const int perColumn = std::max(kStripPerColumn, int(classes.size() + 1) / 2);
    const double own = canvas.font().size;
    while (canvas.font().size > kStripSmallest
           && kHeaderLineWeighInList + perColumn * canvas.textHeight() > kHeaderBottomWeighInList)
        canvas.setFontSize(canvas.font().size - 0.5);
    for (int entry = 1; entry <= classes.size(); ++entry) {
        // The class as the weight menu names it: a team class, no weight,
        // without the unit.
        const QString& caption = classes[entry - 1];
        const QString text = common::Catpoids::isTeamShown(caption) ? caption : caption + kKg;
        canvas.setCurrentX(entry <= perColumn ? kStripLeft : kStripRight);
        if (entry == 1 || entry == perColumn + 1)
            canvas.setCurrentY(kHeaderLineWeighInList);
        if (entry == chosen) {
            const QPointF at(canvas.currentX(), canvas.currentY());
            const QString framed = QStringLiteral("  ") + text + QStringLiteral("      ");
            canvas.lineRelative({at.x() - 1, at.y()}, {canvas.textWidth(framed), canvas.textHeight()},
                                LineShape::Box);
            canvas.setCurrentX(at.x());
            canvas.setCurrentY(at.y());
        }
        canvas.print(kStripBullet + QLatin1Char(' ') + text);
    }
    canvas.setFontSize(own);
}

void WeighInList::ImpCadrePesee(PageCanvas& canvas, Walk& walk, const Headings& h)
{
    for (std::size_t i = 0; i + 1 < kEdges.size(); ++i)
        canvas.line({kEdges[i], kHeadsTop}, {kEdges[i + 1], kHeadsBottom}, LineShape::Box);

    auto at = [&canvas](double x, double y, const QString& text, PrintEnd end = PrintEnd::Adjacent) {
        canvas.setCurrentX(x);
        canvas.setCurrentY(y);
        canvas.print(text, end);
    };
    at(6, 76, h.numberEn);
    at(21, 76, h.surnameEn);
    at(45, 76, h.firstNameEn);
    at(71, 76, h.countryEn);
    at(111, 76, h.exactWeightEn);
    at(131, 76, h.signatureEn);
    at(179, 76, h.remarksEn, PrintEnd::NewLine);
    at(6, 81, h.numero);
    at(21, 81, h.nomFr);
    at(45, 81, h.prenom);
    at(71, 81, h.pays);
    at(111, 81, h.poidsExact);
    at(131, 81, h.signatureFr + QStringLiteral(" *"));

    walk.rowTop = kHeadsTop;
    walk.offset = kFirstRowOffset;
    ImpLignesPesee(canvas, walk);
    ImpPiedPesee(canvas, walk, h);
}

void WeighInList::ImpLignesPesee(PageCanvas& canvas, Walk& walk)
{
    for (int k = 1; k <= kRowsPerPage; ++k) {
        walk.rowTop += kRowHeightWeighInList + walk.offset;
        walk.offset = 0;
        for (std::size_t i = 0; i + 1 < kEdges.size(); ++i)
            canvas.line({kEdges[i], walk.rowTop}, {kEdges[i + 1], walk.rowTop + kRowHeightWeighInList}, LineShape::Box);
        if (walk.atEnd())
            continue;
        const WeighInRow& row = walk.rows[walk.current];
        ++walk.runningNumber;
        canvas.setCurrentY(walk.rowTop + 2);
        canvas.setCurrentX(6);
        canvas.print(platform::vb::Str(walk.runningNumber), PrintEnd::Adjacent);
        const double y = walk.rowTop + 2;
        if (walk.teams) {
            // A team's name is no person's: whole, across both name columns.
            printWithin(canvas, kSurnameLeft, y, row.nom.trimmed(), kEdges[2] - kSurnameLeft - kColumnGap,
                        kSmallestNameSize);
        } else {
            const SplitName name = SplitName::of(row.nom);
            printWithin(canvas, kSurnameLeft, y, name.surname, kFirstNameLeft - kSurnameLeft - kColumnGap,
                        kSmallestNameSize);
            printWithin(canvas, kFirstNameLeft, y, name.firstName, kEdges[2] - kFirstNameLeft - kColumnGap,
                        kSmallestNameSize);
        }
        canvas.setCurrentX(kClubLeft);
        canvas.setCurrentY(y);
        canvas.print(row.club, PrintEnd::Adjacent);
        ++walk.current;
    }
}

void WeighInList::ImpPiedPesee(PageCanvas& canvas, const Walk& walk, const Headings& h)
{
    // The signature boxes follow where the rows left the print position: 2
    // below the top of the sixteenth row when it holds a competitor, the
    // table's bottom when not; higher on the last page.
    double reference = std::round(canvas.currentY() + kRowHeightWeighInList);
    if (walk.atEnd())
        reference -= kLastPageRise;

    canvas.setCurrentY(kOfficialsTop);
    canvas.setCurrentX(kOfficialsLeft);
    canvas.print(h.officials);
    canvas.setCurrentX(kOfficialsLeft);
    canvas.print(h.responsables, PrintEnd::Adjacent);

    for (int b = 0; b < kSignatureBoxes; ++b) {
        const double top = reference + b * kSignatureHeight;
        canvas.line({kSignatureLeft, top}, {kSignatureRight, top + kSignatureHeight}, LineShape::Box);
        canvas.setCurrentX(kSignatureTextLeft);
        canvas.setCurrentY(top + kSignatureTextDown);
        canvas.print(h.signature);
    }
    canvas.setFontSize(kNoticeSize);
    canvas.setCurrentY(canvas.currentY() + kNoticeGap);
    canvas.setCurrentX(0);
    canvas.print(h.noticeEn);
    canvas.print(h.noticeFr);
}

}  // namespace imprevo
