#pragma once
// The texts Imprevo's results show and print besides the places, in the
// window's language: why a class gives no places, the day that heads each
// column ("Samedi", "Dimanche"), and the sex and age group that head a class
// beside its weight (common::ClassHeadings), so that two classes of one
// weight in a day's column are told apart. Each is a text of the results'
// form key, French by default.
//
// Plain values; one UI thread.

#include "common/class_headings.h"
#include "common/results_pass.h"

#include <QString>

#include <array>
#include <functional>

namespace imprevo {

struct ResultsTexts {
    // A text of the table: its number and its French default.
    struct Text {
        int number;
        const char* french;
    };
    static constexpr Text kDays[] = {{5403, "Samedi"}, {5404, "Dimanche"}};
    // Why a class gives no places.
    static constexpr Text kPools{1010, "Poules, voir la feuille de poules"};
    static constexpr Text kNoDraw{1011, "Pas de fichier de tirage"};
    static constexpr Text kEmptyDraw{1012, "Fichier de tirage vide"};
    static constexpr Text kCutShort{8601, "Fichier de tirage coupé court : aucune place n'en est lue"};
    static constexpr Text kBracketUnfought{9122, "Tableau, finale et combats pour la 3e place pas encore combattus"};
    static constexpr Text kFinalBlockPending{7701, "Deux poules, bloc final pas encore combattu"};
    static constexpr Text kPoolUnfought{5401, "Une poule, combats pas encore combattus :"};
    // What is said under the places of a class not fought to its end, and
    // of the members of a pool whose places are not decided yet.
    static constexpr Text kUnfinished{9120, "Pas encore combattue jusqu'au bout : d'autres places sont à venir"};
    static constexpr Text kUndecided{9121, "Places pas encore décidées :"};
    // What is left to do at the mat: repechage competitors alone in their
    // fight.
    static constexpr Text kWaiting{9123, "Au tapis, ouvrir « Rep. » et faire avancer (seuls dans leur combat) :"};

    using Days = std::array<QString, std::size(kDays)>;
    static Days frenchDays();

    // French unless given.
    common::SkipReasons skip;
    Days days = frenchDays();
    common::ClassHeadings headings;

    // The texts as `text` gives them from the table (number, French default).
    static ResultsTexts from(const std::function<QString(int number, const char* french)>& text);
};

}  // namespace imprevo
