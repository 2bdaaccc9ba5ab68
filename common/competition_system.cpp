/*
 * Writes the line naming the competition system a program runs on, and the notice shown when the
 * settings file cannot be read. Each wording pairs a text number with its French default, and the
 * caller's `text` function is given both for every sentence, the system line and the notice alike.
 */
#include "common/competition_system.h"

namespace common {

namespace {

namespace t = competition_system_texts;

struct Wording {
    int number;
    const char* french;
};

Wording wordingOf(CompetitionSystem system)
{
    // Repechage breaks out of the switch, and so does any value outside the cases, so both take
    // the repechage wording below.
    switch (system) {
    case CompetitionSystem::PlayOff:
        return {t::kPlayOff, "Master : un seul 3e, le vainqueur du barrage"};
    case CompetitionSystem::DoubleRepechage:
        return {t::kDoubleRepechage, "double repêchage, sans Master : deux 3es, deux 5es et deux 7es"};
    case CompetitionSystem::SimpleRepechage:
        return {t::kSimpleRepechage, "simple repêchage, sans Master : deux 3es et deux 5es"};
    case CompetitionSystem::Repechage:
        break;
    }
    return {t::kRepechage, "repêchage sans Master : deux 3es, deux 5es et, au double repêchage, deux 7es"};
}

}  // namespace

QString competitionSystemLine(CompetitionSystem system,
                              const std::function<QString(int number, const QString& french)>& text)
{
    const Wording wording = wordingOf(system);
    // The system's wording fills %1 of the line, and each goes through `text` separately, so each
    // can be translated on its own.
    return text(t::kLine, QStringLiteral("Système de compétition : %1. Une classe n'a les mêmes places dans Enrolda, "
                                         "Tableau et Imprevo que s'ils tournent sur le même système (livrés : "
                                         "double repêchage, sans Master)."))
        .arg(text(wording.number, QString::fromUtf8(wording.french)));
}

QString unreadableSettingsNotice(const QString& why, CompetitionSystem system,
                                 const std::function<QString(int number, const QString& french)>& text)
{
    // The notice is three lines: the fallback sentence, the reason `why` as given, and the system
    // line.
    return text(t::kShippedInstead, QStringLiteral("Le fichier de paramètres ne peut pas être lu : le programme tourne "
                                                   "sur les paramètres qu'il livre, comme sans fichier."))
           + QLatin1Char('\n') + why + QLatin1Char('\n') + competitionSystemLine(system, text);
}

}  // namespace common
