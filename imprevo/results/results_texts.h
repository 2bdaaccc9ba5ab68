#pragma once
// The texts Imprevo's results show and print besides the places, in the
// window's language: why a class gives no places, the day that heads each
// column ("Samedi", "Dimanche"), and the sex and age group that head a class
// beside its weight ("Juniors masculins -60 kg"), so that two classes of one
// weight in a day's column are told apart. Each is a text of the results'
// form key, French by default.
//
// Plain values; one UI thread.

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
    // The sex and age group of a class, by its draw code's first two letters.
    struct Group {
        char sex;
        char age;
        Text text;
    };

    static constexpr Text kDays[] = {{5403, "Samedi"}, {5404, "Dimanche"}};
    static constexpr Group kGroups[] = {
        {'F', 'S', {5410, "Seniors féminines"}}, {'F', 'J', {5411, "Juniors féminines"}},
        {'F', 'E', {5412, "Espoirs féminines"}}, {'F', 'C', {5413, "Cadettes"}},
        {'F', 'M', {5414, "Minimes féminines"}}, {'F', 'B', {5415, "Benjamines"}},
        {'M', 'S', {5420, "Seniors masculins"}}, {'M', 'J', {5421, "Juniors masculins"}},
        {'M', 'E', {5422, "Espoirs masculins"}}, {'M', 'C', {5423, "Cadets"}},
        {'M', 'M', {5424, "Minimes masculins"}}, {'M', 'B', {5425, "Benjamins"}},
    };
    // Why a class gives no places.
    static constexpr Text kPools{1010, "Poules, voir la feuille de poules"};
    static constexpr Text kNoDraw{1011, "Pas de fichier de tirage"};
    static constexpr Text kEmptyDraw{1012, "Fichier de tirage vide"};
    static constexpr Text kCutShort{8601, "Fichier de tirage coupé court : aucune place n'en est lue"};
    static constexpr Text kFinalBlockPending{7701, "Deux poules, bloc final pas encore combattu"};
    static constexpr Text kPoolUnfought{5401, "Une poule, combats pas encore combattus :"};
    // What is said under the places of a class not fought to its end, and
    // of the members of a pool whose places are not decided yet.
    static constexpr Text kUnfinished{9120, "Pas encore combattue jusqu'au bout : d'autres places sont à venir"};
    static constexpr Text kUndecided{9121, "Places pas encore décidées :"};

    using Days = std::array<QString, std::size(kDays)>;
    using Groups = std::array<QString, std::size(kGroups)>;
    static Days frenchDays();
    static Groups frenchGroups();

    // French unless given.
    common::SkipReasons skip;
    Days days = frenchDays();
    Groups groups = frenchGroups();

    // The texts as `text` gives them from the table (number, French default).
    static ResultsTexts from(const std::function<QString(int number, const char* french)>& text);

    // The sex and age group of the class of draw code `code` ("MJ3": "Juniors
    // masculins"); the code's first two letters when no group has them.
    QString groupOf(const QString& code) const;
};

}  // namespace imprevo
