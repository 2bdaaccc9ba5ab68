/*
 * Turns the main window's boxes for one mat into a fight-order file. dispatchMat checks the mat's
 * first-number box and copies the mat's boxes and file stem into the caller's MatDispatchState. It
 * then runs the phase writers over one FightOrderContext, commits it, saves the text and gathers
 * the context's notes into a FightOrderReport. repechagesOfLastDispatch reuses the state the last
 * dispatchMat left, so it does nothing until one dispatch has run. A refused first number returns
 * before the file is written or the numbering state changes.
 */
#include "imprevo/fight_orders/mat_dispatch.h"

#include "imprevo/fight_orders/fight_order_format.h"
#include "imprevo/fight_orders/fight_order_text.h"

namespace imprevo {

namespace {

namespace of = ordre_format;

// Indexed by the Phase value: both table-final orders share T, and X marks an all-phases file.
constexpr char kLetters[] = "ERTTBFX";
// The last letter of an all-phases stem; repechagesOfLastDispatch appends to such a file instead
// of replacing it.
const QChar kAllPhases = QLatin1Char('X');
constexpr char kDefaultMatName[] = "Tapis ";

MatBoxes matBoxes(const MainWindowBoxes& boxes, const std::array<QString, MatBoxes::kBoxes>& gCatTapis,
                  int gPhase, const QString& winnerOf)
{
    MatBoxes mat;
    mat.winnerOf = winnerOf;
    mat.gCatTapis = gCatTapis;
    // Any state of the colour box other than Checked gives the red listing.
    mat.blue = boxes.couleur == CheckState::Checked;
    mat.renumber = boxes.combatSurTableau;
    mat.gPhase = gPhase;
    return mat;
}

// The first number of a mat, less one: the writers add one before each
// fight. Nothing when the box holds no whole number from 0 up.
std::optional<double> beforeFirstNumber(const MainWindowBoxes& boxes, int mat)
{
    // Example: a box holding 1 gives 0, so the first fight, numbered after the writer's n += 1, is
    // 1; a box holding 0 gives -1.
    const std::optional<int> first = FightOrderText::firstNumber(boxes.premierNumero[mat]);
    if (!first)
        return std::nullopt;
    return double(*first) - 1;
}

// The heading of a mat's file names the mat: its file's stem without the
// phase letter, which a caption shorter than the heading would show.
QString headingOf(const QString& gFichierOrdre)
{
    // chopped(1) drops only the phase letter: "Tapis 1E" gives "Tapis 1".
    return gFichierOrdre.chopped(1);
}

FightOrderReport refused(const QString& box)
{
    FightOrderReport r;
    r.refusedFirstNumber = box;
    return r;
}

// Writes `text` as the file `name` of the folder, after what it holds when
// `append` is set. The path written, or nothing after noting why.
QString save(const WorkingFolder& folder, const QString& name, const FightOrderText& text, bool append,
             QList<platform::Error>& problems)
{
    auto path = folder.file(name);
    if (!path) {
        problems.append(path.error());
        return QString();
    }
    if (platform::Status saved = text.save(path.value(), append); !saved) {
        problems.append(saved.error());
        return QString();
    }
    return path.value();
}

FightOrderReport report(const FightOrderContext& context, QString path, QList<platform::Error> saveProblems)
{
    FightOrderReport r;
    r.path = std::move(path);
    r.missingCodes = context.missingCodes();
    r.poolCodes = context.poolCodes();
    r.damagedCodes = context.damagedCodes();
    r.damagedFiles = context.damagedFiles();
    r.waiting = context.waitingBoxes();
    r.problems = context.problems() + saveProblems;
    return r;
}

}  // namespace

QChar phaseLetter(Phase phase)
{
    return QLatin1Char(kLetters[int(phase)]);
}

bool readsFirstNumber(Phase phase)
{
    return phase != Phase::Bronze && phase != Phase::Finales;
}

QString matFileName(const QString& caption, int mat)
{
    QString name;
    for (QChar c : caption) {
        // Separators and control characters would make the caption a path or an unusable name, so
        // they are dropped wherever they stand.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            continue;
        // Only leading dots go: ".Mat" gives "Mat", while "Mat.1" keeps its dot.
        if (name.isEmpty() && c == QLatin1Char('.'))
            continue;
        name += c;
    }
    // A caption of spaces only, or of dropped characters only, falls back to the default: mat 0
    // gives "Tapis 1".
    if (name.trimmed().isEmpty())
        return QString::fromLatin1(kDefaultMatName) + QString::number(mat + 1);
    return name;
}

FightOrderReport dispatchMat(const MainWindowBoxes& boxes, int gPhase, int mat, const WorkingFolder& folder,
                             const QString& systemFolder, MatDispatchState& state, const QString& winnerOf)
{
    const std::optional<double> first = beforeFirstNumber(boxes, mat);
    // Bronze and finals alone never read the box, so only they run with a bad box; every case
    // below that dereferences first passes this check.
    if (readsFirstNumber(boxes.phase) && !first)
        return refused(boxes.premierNumero[mat]);
    // Written only after the check, so a refused run leaves the last dispatch's state for
    // repechagesOfLastDispatch.
    state.gIndexTapis = mat;
    // The mat's eight boxes sit consecutively in boxes.tapis: mat 1 takes entries 8 to 15.
    for (int j = 0; j < MatBoxes::kBoxes; ++j)
        state.gCatTapis[j] = boxes.tapis[MatBoxes::kBoxes * mat + j];
    state.gFichierOrdre = matFileName(boxes.nomTapis[mat], mat) + phaseLetter(boxes.phase);

    const MatBoxes matBoxes_ = matBoxes(boxes, state.gCatTapis, gPhase, winnerOf);
    FightOrderContext context(folder, systemFolder);
    FightOrderText text;
    text.heading(headingOf(state.gFichierOrdre));
    // Each writer returns the last number it used; Toutes feeds it to the next so the file numbers
    // on without a break, while bronze or finals alone start from 0, their first fight being 1.
    double n = 0;
    switch (boxes.phase) {
    case Phase::Eliminatoires:
        n = Ordre_Eliminatoires(context, matBoxes_, text, *first);
        break;
    case Phase::Repechages:
        n = Ordre_Repechages(context, matBoxes_, text, *first);
        break;
    case Phase::FinalesTableauxPuisRepechages:
        n = Ordre_Finales_Tableaux(context, matBoxes_, text, *first, TableOrder::TableFinalsFirst);
        break;
    case Phase::FinalesRepechagesPuisTableaux:
        n = Ordre_Finales_Tableaux(context, matBoxes_, text, *first, TableOrder::RepechageFinalsFirst);
        break;
    case Phase::Bronze:
        n = Ordre_Bronze(context, matBoxes_, text, 0);
        break;
    case Phase::Finales:
        Ordre_Finales(context, matBoxes_, text, 0);
        break;
    case Phase::Toutes:
        n = Ordre_Eliminatoires(context, matBoxes_, text, *first);
        n = Ordre_Repechages(context, matBoxes_, text, n);
        n = Ordre_Finales_Tableaux(context, matBoxes_, text, n, TableOrder::RepechageFinalsFirst);
        n = Ordre_Bronze(context, matBoxes_, text, n);
        Ordre_Finales(context, matBoxes_, text, n);
        break;
    }
    // The finals close a day's numbering.
    const bool endsWithFinals = boxes.phase == Phase::Finales || boxes.phase == Phase::Toutes;
    // After the finals the numbering restarts; otherwise the last number used is kept for the next
    // run.
    state.gNumCombat = endsWithFinals ? 0 : n;
    context.commit();

    QList<platform::Error> problems;
    QString path = save(folder, state.gFichierOrdre + QString::fromLatin1(of::kExtension), text, false, problems);
    return report(context, std::move(path), std::move(problems));
}

FightOrderReport repechagesOfLastDispatch(const MainWindowBoxes& boxes, const WorkingFolder& folder,
                                          const QString& systemFolder, MatDispatchState& state,
                                          const QString& winnerOf)
{
    // No dispatch yet: an empty report, nothing read or written.
    if (state.gIndexTapis < 0)
        return {};
    const bool appended = state.gFichierOrdre.endsWith(kAllPhases);
    FightOrderContext context(folder, systemFolder);
    FightOrderText text;
    double n = state.gNumCombat;
    // A separate phase file is rewritten whole from the mat's first number with a new heading; an
    // all-phases file already has its heading and numbers on from gNumCombat.
    if (!appended) {
        const std::optional<double> first = beforeFirstNumber(boxes, state.gIndexTapis);
        if (!first)
            return refused(boxes.premierNumero[state.gIndexTapis]);
        text.heading(headingOf(state.gFichierOrdre));
        n = *first;
    }
    // Stored so a second run on an all-phases file numbers on after this one.
    state.gNumCombat = Ordre_Repechages(context, matBoxes(boxes, state.gCatTapis, 0, winnerOf), text, n);
    QList<platform::Error> problems;
    QString path =
        save(folder, state.gFichierOrdre + QString::fromLatin1(of::kExtension), text, appended, problems);
    return report(context, std::move(path), std::move(problems));
}

}  // namespace imprevo
