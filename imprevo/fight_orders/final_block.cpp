/*
 * Writes the fight-order files of the final block from the repechage draws. Ordre_Bloc_Final
 * checks the first fight number in phase 1 and stamps the chosen draw's second title record with
 * the category label. It then runs phaseOne or dayPhase, commits the draw and merges the context's
 * findings into the report. phaseOne numbers the chosen draw's fights from the typed number and
 * marks the finalists as selected in the category file. dayPhase gathers bronze fights or finals
 * from every category box of the day. Problems are collected rather than stopping the run, except
 * a refused first number or a damaged draw, which return at once.
 */
#include "imprevo/fight_orders/final_block.h"

#include "common/arbre_tableau.h"
#include "common/draw_code.h"
#include "common/fichier_categorie.h"
#include "common/fight_number.h"
#include "common/zone_repechage.h"
#include "imprevo/fight_orders/fight_order_format.h"
#include "imprevo/fight_orders/fight_order_text.h"
#include "imprevo/frame/imprevo_messages.h"
#include "platform/dbf_table.h"
#include "platform/folder_lookup.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace imprevo {

namespace {

namespace of = ordre_format;
namespace arbre = common::Arbre_Tableau;
namespace zr = common::Zone_Repechage;
namespace cat = common::Fichier_Categorie;
using common::Enreg_Tirage;
using platform::ErrorKind;

// request.jours holds eight Saturday boxes and then eight Sunday boxes; the day picks offset 0 or
// 8.
constexpr int kDayBoxes = 8;
// A Sunday whose first box is no senior category has its finals in six boxes.
constexpr int kSundayJuniorBoxes = 6;
// The same letter serves two tests: gJour against kSaturday, and the second character of a box
// against kSeniorAge.
const QString kSaturday = QStringLiteral("S");
const QString kSeniorAge = QStringLiteral("S");

struct CategoryTable {
    const char* letters;
    const char* table;
};
// The first two letters of a draw code, in any case, pick the category table: "fs12" gives "fsen".
constexpr CategoryTable kCategoryTables[] = {
    {"FS", "fsen"}, {"FJ", "fjun"}, {"MS", "Msen"}, {"MJ", "Mjun"}, {"MC", "MCAD"}, {"FC", "FCAD"},
};

// The two repechage finals, then the fights whose winners go to nodeRecord(0, 5, 1) and (0, 5, 2).
QList<zr::Fight> phaseOneFights()
{
    return {zr::kRepechageFinals[0], zr::kRepechageFinals[1],
            {arbre::nodeRecord(0, 4, 1), arbre::nodeRecord(0, 4, 2), arbre::nodeRecord(0, 5, 1)},
            {arbre::nodeRecord(0, 4, 3), arbre::nodeRecord(0, 4, 4), arbre::nodeRecord(0, 5, 2)}};
}

// The rows of one weight class of a category file, marked in place.
class Selection {
public:
    // Reads the rows of the weight class of `code` from the category file of
    // its sex and age in `folder`.
    Selection(const QString& folder, const common::DrawCode& code, FinalBlockReport& report) : report_(report)
    {
        // Any failure below leaves table_ unset, so mark() does nothing and the cause is in
        // report.problems.
        const QString table = categoryTableOf(code.text);
        if (table.isEmpty()) {
            fail(ErrorKind::NotFound,
                 platform::wording(messages::kFinalNoCategoryFile).arg(code.text));
            return;
        }
        const QString fileName = table + QString::fromLatin1(cat::kExtension);
        const std::optional<QString> found = platform::findInFolder(folder, fileName);
        if (!found) {
            fail(ErrorKind::NotFound, platform::wording(messages::kFinalCategoryFileNotIn)
                                          .arg(fileName, folder));
            return;
        }
        // Opened for writing because mark() rewrites the group field.
        auto opened = platform::DbfTable::open(QDir(folder).filePath(*found), platform::DbfTable::OpenMode::ReadWrite);
        if (!opened) {
            report_.problems.append(opened.error());
            return;
        }
        // A file cut short holds only part of the class: the finalists it
        // lacks would be told as not found in it.
        if (platform::Status whole = cat::checkWhole(opened.value()); !whole) {
            report_.problems.append(whole.error());
            return;
        }
        table_ = std::move(opened).value();
        pds_ = table_->fieldIndex(QString::fromLatin1(cat::kChamps[cat::PDS].nom));
        nom_ = table_->fieldIndex(QString::fromLatin1(cat::kChamps[cat::NOM].nom));
        groupe_ = table_->fieldIndex(QString::fromLatin1(cat::kChamps[cat::GROUPE].nom));
        if (pds_ < 0 || nom_ < 0 || groupe_ < 0) {
            fail(ErrorKind::Malformed,
                 platform::wording(messages::kFinalNotCategoryFile)
                     .arg(table_->path()));
            table_.reset();
            return;
        }
        // Weights match as text after trimming: code weight 66 matches " 66" but not "66.0".
        const QString weight = QString::number(code.weight);
        const platform::Status read = table_->forEachRow([&](int row, const QStringList& values) {
            if (values[pds_].trimmed() == weight)
                rows_.append({row, values[nom_], values[groupe_]});
            return true;
        });
        if (!read) {
            report_.problems.append(read.error());
            table_.reset();
        }
    }

    // Marks the first row of the class named `nom` (without regard to case
    // and trailing blanks) as selected.
    void mark(const Enreg_Tirage& competitor)
    {
        // Entries holding a fight number are skipped. So is every entry when the table could not
        // be read.
        if (!table_ || common::isFightNumber(competitor))
            return;
        const QString nom = trimmedRight(competitor.Nom);
        auto row = std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) {
            return trimmedRight(r.nom).compare(nom, Qt::CaseInsensitive) == 0;
        });
        // A name not found in the class is reported by its trimmed name.
        if (row == rows_.end()) {
            report_.unmarked.append(nom.trimmed());
            return;
        }
        const QString selected = QString::fromLatin1(cat::kSelectionne);
        // An already selected row is not written again; updating row->groupe below keeps a
        // repeated name from writing twice.
        if (row->groupe == selected)
            return;
        if (platform::Status set = table_->setValue(row->row, groupe_, selected); !set) {
            report_.problems.append(set.error());
            return;
        }
        row->groupe = selected;
    }

private:
    struct Row {
        int row;
        QString nom;
        QString groupe;
    };

    static QString trimmedRight(const QString& text)
    {
        qsizetype end = text.size();
        while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
            --end;
        return text.left(end);
    }

    void fail(ErrorKind kind, const QString& message) { report_.problems.append(platform::makeError(kind, message)); }

    FinalBlockReport& report_;
    std::optional<platform::DbfTable> table_;
    int pds_ = -1;
    int nom_ = -1;
    int groupe_ = -1;
    QList<Row> rows_;
};

QString colourOf(const FinalBlockRequest& request)
{
    // The first fighter's colour; the second fighter is always white.
    return QString::fromLatin1(request.blue ? of::kBlue : of::kRed);
}

void save(const FightOrderText& text, const QString& path, FinalBlockReport& report)
{
    if (platform::Status saved = text.save(path); !saved)
        report.problems.append(saved.error());
    else
        report.written.append(path);
}

void saveInFolder(const FightOrderText& text, const WorkingFolder& folder, const char* name, FinalBlockReport& report)
{
    auto path = folder.file(QString::fromLatin1(name));
    if (!path)
        report.problems.append(path.error());
    else
        save(text, path.value(), report);
}

// Numbers the chosen draw's named fights from the typed number, marks each named fighter in the
// category file and saves the text next to the draw.
void phaseOne(const FinalBlockRequest& request, FightOrderDraw& draw, const QString& stem, const QString& label,
              int first, FinalBlockReport& report)
{
    const QFileInfo chosen(request.drawPath);
    const common::DrawCode code = common::DrawCode::atEnd(QFileInfo(stem).fileName());
    FightOrderText text;
    text.line(label);
    // The box's design text is 0: the first fight is then 1.
    double n = std::max(first - 1, 0);
    Selection selection(chosen.absolutePath(), code, report);
    // A fight with an unnamed fighter is skipped and takes no number, though a named first fighter
    // is still marked. A read error ends the loop, but the lines so far are saved.
    for (const zr::Fight& fight : phaseOneFights()) {
        auto first = draw.read(fight.first);
        if (!first) {
            report.problems.append(first.error());
            break;
        }
        if (!first.value().isNamed())
            continue;
        selection.mark(first.value());
        auto second = draw.read(fight.second);
        if (!second) {
            report.problems.append(second.error());
            break;
        }
        if (!second.value().isNamed())
            continue;
        selection.mark(second.value());
        // With a typed 25, n starts at 24 and the fights are numbered 25, 26 and so on.
        n += 1;
        text.numberLine(n, label);
        text.fighterLine(FightOrderText::fighterText(first.value().Code, first.value().Nom, QString()),
                         colourOf(request));
        text.fighterLine(FightOrderText::fighterText(second.value().Code, second.value().Nom, QString()),
                         QString::fromLatin1(of::kWhite));
        // Writes the winner record built by numberedWinner from the first fighter and n into the
        // fight's winner record.
        if (request.renumber) {
            auto written = draw.writeFightNumber(fight.winner, numberedWinner(first.value(), n, true));
            if (!written)
                report.problems.append(written.error());
        }
    }
    // The file is named after the draw's stem plus the format extension, in the draw's folder.
    auto path = platform::pathInFolder(chosen.absolutePath(),
                                       QFileInfo(stem).fileName() + QString::fromLatin1(of::kExtension));
    if (!path)
        report.problems.append(path.error());
    else
        save(text, path.value(), report);
}

// Phases 3 and 4: one fight of each category of the day into each text.
void dayPhase(const FinalBlockRequest& request, const QString& label, FightOrderContext& context,
              FinalBlockReport& report)
{
    const int offset = request.gJour == kSaturday ? 0 : kDayBoxes;
    const QString firstBox = request.jours[offset];
    QList<zr::Fight> fights;
    QList<FightOrderText> texts;
    QList<const char*> names;
    int boxes = kDayBoxes;
    // Phase 3 fills two texts, one per bronze fight, each opening with an empty line. Otherwise
    // one finals text opens with the label.
    if (request.gPhase == 3) {
        fights = {zr::kBronzeFights[0], zr::kBronzeFights[1]};
        texts = {FightOrderText(), FightOrderText()};
        texts[0].line(QString());
        texts[1].line(QString());
        names = {of::kBronzeFirstHalfFile, of::kBronzeSecondHalfFile};
    } else {
        fights = {{arbre::nodeRecord(0, 5, 1), arbre::nodeRecord(0, 5, 2), arbre::winnerRecord(0)}};
        texts = {FightOrderText()};
        texts[0].line(label);
        names = {of::kFinalsFile};
        // On Sunday, a first box whose second character is not "S" (for example "MJ…") limits the
        // scan to six boxes.
        if (firstBox.mid(1, 1) != kSeniorAge && request.gJour != kSaturday)
            boxes = kSundayJuniorBoxes;
    }
    for (int k = 0; k < boxes; ++k) {
        const QString box = request.jours[offset + k];
        // Empty boxes and draws the context cannot open are passed over.
        if (box.trimmed().isEmpty())
            continue;
        const FightOrderDraw* draw = context.openDraw(box, box + QString::fromLatin1(of::kDrawExtensionRepechages));
        if (!draw)
            continue;
        for (int f = 0; f < fights.size(); ++f) {
            auto first = draw->read(fights[f].first);
            if (!first) {
                context.noteProblem(first.error());
                // A read error abandons the rest of that draw's fights only.
                break;
            }
            if (!first.value().isNamed())
                continue;
            auto second = draw->read(fights[f].second);
            if (!second) {
                context.noteProblem(second.error());
                break;
            }
            if (!second.value().isNamed())
                continue;
            // Each fight is preceded by its box's label instead of a fight number.
            texts[f].line(context.label(box));
            texts[f].fighterLine(FightOrderText::fighterText(first.value().Code, first.value().Nom, QString()),
                                 colourOf(request));
            texts[f].fighterLine(FightOrderText::fighterText(second.value().Code, second.value().Nom, QString()),
                                 QString::fromLatin1(of::kWhite));
        }
    }
    // Every text is saved, even one holding only its opening line.
    for (int f = 0; f < texts.size(); ++f)
        saveInFolder(texts[f], context.folder(), names[f], report);
}

}  // namespace

QString categoryTableOf(const QString& code)
{
    const QString letters = code.left(2).toUpper();
    for (const CategoryTable& t : kCategoryTables) {
        if (letters == QLatin1String(t.letters))
            return QString::fromLatin1(t.table);
    }
    return QString();
}

// Opens the draw at `path` and returns the result of FightOrderDraw::open.
platform::Result<FightOrderDraw> Verif_Tirage(const QString& path)
{
    return FightOrderDraw::open(path);
}

FinalBlockReport Ordre_Bloc_Final(const FinalBlockRequest& request, FightOrderDraw& chosen,
                                  const WorkingFolder& folder, const QString& systemFolder)
{
    FinalBlockReport report;
    std::optional<int> first;
    // Only phase 1 needs the typed first number and an intact draw.
    if (request.gPhase == 1) {
        first = FightOrderText::firstNumber(request.textcbt);
        if (!first) {
            report.refusedFirstNumber = request.textcbt;
            return report;
        }
        // Renumbering a cut draw is refused before anything is written.
        if (request.renumber && chosen.cut()) {
            report.damaged = true;
            return report;
        }
    }
    FightOrderContext context(folder, systemFolder);
    const QString stem = drawStem(request.drawPath);
    // The category label comes from the draw code at the end of the stem's file name.
    const QString label = context.label(common::DrawCode::atEnd(QFileInfo(stem).fileName()).text);

    auto title2 = chosen.read(common::tirage_format::kTitle2Record);
    if (!title2) {
        context.noteProblem(title2.error());
    } else {
        Enreg_Tirage marked = title2.value();
        // The label, cut to the code field's width, replaces the Code of the draw's second title
        // record. A failure is noted and the run goes on.
        marked.Code = label.left(common::tirage_format::kCode.width);
        if (auto written = chosen.rewrite(common::tirage_format::kTitle2Record, marked); !written)
            context.noteProblem(written.error());
    }

    if (request.gPhase == 1)
        phaseOne(request, chosen, stem, label, *first, report);
    else
        dayPhase(request, label, context, report);
    // The commit follows the phase, so the title stamp and any renumbering are committed together.
    if (auto written = chosen.commit(); !written)
        context.noteProblem(written.error());

    report.missingCodes = context.missingCodes();
    report.poolCodes = context.poolCodes();
    report.damagedFiles = context.damagedFiles();
    // The context's problems come first, then those the report gathered.
    report.problems = context.problems() + report.problems;
    return report;
}

}  // namespace imprevo
