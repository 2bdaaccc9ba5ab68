#pragma once
// The heading of a weight class in the results of Enrolda and Imprevo: its
// sex and age group, then its weight ("Cadets masculins -66 kg"), so that a
// class says what it is in every language, and two classes of one weight in
// a column are told apart. Each program takes the group names from its own
// text table, under the same numbers; French by default.
//
// Plain values; one UI thread.

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace common {

struct ClassHeadings {
    // The sex and age group of a class, by its draw code's first two
    // letters: their text number and French default.
    struct Group {
        char sex;
        char age;
        int number;
        const char* french;
    };
    static constexpr Group kGroups[] = {
        {'F', 'S', 5410, "Seniors féminines"},  {'F', 'J', 5411, "Juniors féminines"},
        {'F', 'E', 5412, "Espoirs féminines"},  {'F', 'C', 5413, "Cadettes féminines"},
        {'F', 'M', 5414, "Minimes féminines"},  {'F', 'B', 5415, "Benjamines féminines"},
        {'M', 'S', 5420, "Seniors masculins"},  {'M', 'J', 5421, "Juniors masculins"},
        {'M', 'E', 5422, "Espoirs masculins"},  {'M', 'C', 5423, "Cadets masculins"},
        {'M', 'M', 5424, "Minimes masculins"},  {'M', 'B', 5425, "Benjamins masculins"},
    };

    using Groups = std::array<QString, std::size(kGroups)>;
    static Groups frenchGroups();

    // The words that name the sex of a group of the competition's own after
    // its name ("%1 féminines", "%1 masculins"): text numbers and French.
    struct SexWords {
        char sex;
        int number;
        const char* french;
    };
    static constexpr SexWords kOwnGroupWomen{'F', 5426, "%1 féminines"};
    static constexpr SexWords kOwnGroupMen{'M', 5427, "%1 masculins"};

    // An age group a competition added under a letter of its own, as the
    // settings of the program that runs the results name it (Enrolda's
    // third group, Age= "Vétérans"): its age letter and the heading of its
    // women's and of its men's classes ("Vétérans féminines").
    struct OwnGroup {
        QChar letter;
        QString women;
        QString men;
    };

    Groups groups = frenchGroups();
    // None: a class of a letter no group has is headed by its two letters.
    std::optional<OwnGroup> ownGroup;

    // The own group `name` of age letter `letter`, headed by the sex words
    // `text` gives (number, French default).
    static OwnGroup ownGroupOf(const QString& name, QChar letter,
                               const std::function<QString(int number, const char* french)>& text);

    // The names as `text` gives them from a text table (number, French default).
    static ClassHeadings from(const std::function<QString(int number, const char* french)>& text);

    // The sex and age group of the class of draw code `code` ("MJ3": "Juniors
    // masculins"; "FV3" of the own group Vétérans: "Vétérans féminines"); the
    // code's first two letters when no group has them.
    QString groupOf(const QString& code) const;

    // A weight label as the results print it: "-60 kg"; a team class's label alone.
    static QString labelWithUnit(const QString& label);

    // The class's sex and age group and its weight ("Juniors masculins -60
    // kg"), or its code when it has no label.
    QString heading(const QString& code, const QString& label) const;
};

}  // namespace common
