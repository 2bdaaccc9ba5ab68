#pragma once
// The weight classes of one pass of the results (the women's, then the
// men's), each with the places read from its draw file. Enrolda goes through
// the classes of an age group, Imprevo through the codes of a competition
// day; both hand the passes to the result files and to their own results
// database.
//
// Plain values and one plain function; one UI thread.

#include "common/place_finder.h"
#include "platform/result.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace common {

// A class whose draw file holds a bracket.
struct ResultsCategory {
    // The draw code: sex letter, age letter, weight number ("MS1", "MS10").
    // Its first three characters give the sex, the age and the weight digit
    // of the result lines (classes 1 and 10 to 19 share the digit "1").
    QString code;
    QString label;  // the weight label ("-60")
    PlaceFinder::Places places;
    // A class fought in one pool: its members whose places are not decided
    // yet (PlaceFinder::PoolPlaces::undecided), named under its places.
    QStringList undecided = {};
    // The day of the class: its draw's (record 195), else the day its draw
    // file or pool database was last written. Invalid only when neither
    // tells.
    QDate date = {};
    // The name the results head and file the class with (the label field
    // of the R and F lines, resultat.mdb's poids), where it differs from its
    // label (common::Catpoids::shownLabel: an age group's team classes).
    QString shown = {};
    // Placed from its pools (one pool's ranks, or two pools' final block).
    bool pools = false;

    QString shownLabel() const { return shown.isEmpty() ? label : shown; }
    // Whether the readable lists close the class's places with a rule (the
    // I file's line " ", the printed results' dashes): a bracket class once
    // its final is fought outside the play-off system (its fifths and
    // sevenths read), a pool class once it has places.
    bool closesWithRule() const { return places.repechagePlaces || (pools && !places.placed.isEmpty()); }
    QString sexLetter() const { return code.mid(0, 1); }
    QString ageLetter() const { return code.mid(1, 1); }
    QString weightDigit() const { return code.mid(2, 1); }
};

// A class named for the results that gives no places, and why.
struct SkippedClass {
    enum class Why {
        Pools,              // run in more than two pools: the pool sheet ranks it
        FinalBlockPending,  // two pools whose final block holds no result yet
        PoolUnfought,       // one pool with bouts not fought yet (missing: which)
        NoDraw,             // neither a draw file nor a pool database
        EmptyDraw,          // a draw file without a record
        CutShort,           // a draw file that ends before its draw does (named among the problems)
        BracketUnfought,    // a bracket that gives no place yet: its final and bronze fights are to come
    };

    QString code;
    QString label;
    Why why = Why::NoDraw;
    // Where it stands among the pass's categories: before categories[before].
    qsizetype before = 0;
    // What is missing, when the reason names it: the bouts not fought, in
    // fight order ("1x3", "2x4").
    QStringList missing = {};
    QString shown = {};  // as ResultsCategory's
    // A bracket without places yet: the repechage competitors the mat is
    // still to move on alone (PlaceFinder::Places::waiting).
    QStringList waiting = {};

    QString shownLabel() const { return shown.isEmpty() ? label : shown; }
};

// Why a class gives no places, and what is said of a class whose places are
// partial, as the results say it in their language (French by default);
// what is missing follows the reason.
struct SkipReasons {
    QString pools = QStringLiteral("Poules, voir la feuille de poules");
    QString finalBlockPending = QStringLiteral("Deux poules, bloc final pas encore combattu");
    QString poolUnfought = QStringLiteral("Une poule, combats pas encore combattus :");
    QString noDraw = QStringLiteral("Pas de fichier de tirage");
    QString emptyDraw = QStringLiteral("Fichier de tirage vide");
    QString cutShort = QStringLiteral("Fichier de tirage coupé court : aucune place n'en est lue");
    QString bracketUnfought = QStringLiteral("Tableau, finale et combats pour la 3e place pas encore combattus");

    const QString& of(SkippedClass::Why why) const;
    // The reason of a skipped class, then what is missing, on one line.
    QString of(const SkippedClass& skipped) const;
    // The same on lines that fit a results column: the reason, then what is
    // missing, `perLine` items a line, then what is left to do at the mat
    // (atTheMat).
    static constexpr int kMissingPerLine = 5;
    QStringList lines(const SkippedClass& skipped, int perLine = kMissingPerLine) const;

    // What the results say under the places of a class they list: that it is
    // not fought to its end (PlaceFinder::Places::unfinished), and who has no
    // place decided yet, `perLine` names a line after the first.
    QString unfinished = QStringLiteral("Pas encore combattue jusqu'au bout : d'autres places sont à venir");
    QString undecided = QStringLiteral("Places pas encore décidées :");
    QStringList notes(const ResultsCategory& category, int perLine = kMissingPerLine) const;
    QStringList notes(bool notToItsEnd, const QStringList& withoutPlace, int perLine = kMissingPerLine) const;
    // What is left to do at the mat for a bracket whose repechage holds
    // competitors alone for good (PlaceFinder::Places::waiting): this line,
    // then their names, `perLine` a line; nothing when none.
    QString waiting = QStringLiteral("Au tapis, ouvrir « Rep. » et faire avancer (seuls dans leur combat) :");
    QStringList atTheMat(const QStringList& names, int perLine = kMissingPerLine) const;
};

struct ResultsPass {
    enum class Heading { Feminins, Masculins };

    Heading heading = Heading::Feminins;
    QList<ResultsCategory> categories;
    QList<SkippedClass> skipped;  // in the order met
};

// A placed competitor as the results windows show it and Imprevo's printed
// results list it: the place, " - ", Code (3), a blank and Nom (20), as
// "1 - IDF DUPONT Jean         ".
QString placeLine(const PlaceFinder::Placed& placed);

// A class to read: its draw code, its label, its draw file and its pool
// database. An empty draw path (no file can hold the class) reads as a class
// without results.
struct DrawCategory {
    QString code;
    QString label;
    QString drawPath;
    QString poolPath;  // where the class's pool database would stand; empty when none can
    QString shown = {};  // as ResultsCategory's
};

struct PassReading {
    ResultsPass pass;
    // One error per class that could not be read, naming its file; the other
    // classes are read all the same.
    QList<platform::Error> problems;
};

// Reads the classes in order. A class ran in pools when its pool database
// stands and either no draw file does, or a bout of its pools holds a result
// (a small class is drawn both ways; the mat chose the pools), or its draw
// file gives no place (nothing fought either way yet: it is named with its
// pool bouts to come). Such a class of two pools takes its places from its
// final block (Base_Categorie::finalBlockPlaces), as its pool sheet prints
// them; a class of one pool from its pool's ranking (PlaceFinder::readPool,
// a team class, by its label, waiting for its encounters' deciding bouts),
// its members without a rank named as undecided; each place read from the
// competitor's Poule row (its record is 0). A class of two pools whose final
// or bronze fight is still to be fought is unfinished. A class of more
// pools, one whose final block holds no result yet, or one whose pool is not
// fought yet gives a skipped class saying so (with the bouts left).
// Otherwise the draw file is read: a missing one, one without record 1, or
// one that gives no place yet (BracketUnfought) gives a skipped class; so
// does one cut short (DrawFile::Extent), which is also named among the
// problems with what it holds and what its draw holds: no place is read from
// a file whose last records are gone. Each class placed carries its day
// (ResultsCategory::date).
PassReading readResultsPass(ResultsPass::Heading heading, const QList<DrawCategory>& classes, bool masters);

}  // namespace common
