/*
 * Builds the notice a results window shows after a run: the names of the files a run of the given
 * day writes, and the classes that give places, joined on one line. notice() picks the `holding`
 * text when some class gives places and the `nothing` text otherwise, filling in files() and
 * classes().
 */
#include "common/results_held.h"

#include "common/fichier_resultats.h"
#include "common/resultat_database.h"

#include <QStringList>

namespace common {

QString ResultsHeld::files(QDate today)
{
    QStringList names;
    for (const char letter : resultats_format::kLetters)
        names << Fichier_Resultats::fileName(letter, today);
    names << QString::fromLatin1(ResultatDatabase::kFileName);
    return names.join(QStringLiteral(", "));
}

QString ResultsHeld::classes(const QList<ResultsPass>& passes, const ClassHeadings& headings)
{
    QStringList listed;
    QString group;
    for (const ResultsPass& pass : passes) {
        for (const ResultsCategory& category : pass.categories) {
            const QString heading = headings.heading(category.code, category.shownLabel());
            const QString of = headings.groupOf(category.code);
            // A labelled class that directly follows a listed class of the same group shows only
            // its label with unit; any other class starts a new run under its full heading.
            if (!category.label.isEmpty() && !listed.isEmpty() && of == group)
                listed << ClassHeadings::labelWithUnit(category.shownLabel());
            else
                listed << heading;
            // A class without a label clears the group, so whatever follows it is listed under its
            // full heading again.
            group = category.label.isEmpty() ? QString() : of;
        }
    }
    return listed.join(QStringLiteral(", "));
}

QString ResultsHeld::notice(const QList<ResultsPass>& passes, const ClassHeadings& headings, QDate today,
                            const QString& holding, const QString& nothing)
{
    const QString held = classes(passes, headings);
    return held.isEmpty() ? QString(nothing).arg(files(today)) : QString(holding).arg(files(today), held);
}

}  // namespace common
