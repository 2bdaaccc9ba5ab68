/*
 * Records which statistics boxes were ticked each time STAT.mdb is opened, and builds from the
 * database's last failure a notice naming the ticked box, why the file cannot serve and how to
 * provide it. Ouvre_Base_Stat has to run before unusableNotice, because the notice reads the boxes
 * recorded here.
 */
#include "tableau/statistics/windows/statistics_file_service.h"

#include "tableau/frame/parameters_model.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/statistics/windows/technique_window.h"

#include <QDir>

namespace tableau {

void StatisticsFileService::Ouvre_Base_Stat()
{
    // Both boxes are read before the opening, since a failed opening clears gStatistique and
    // reading it afterwards would lose that it was ticked.
    statistique_ = state_.settings.gStatistique;
    technique_ = state_.settings.gStatTechnique;
    database_.Ouvre_Base_Stat();
}

QString StatisticsFileService::unusableNotice() const
{
    const std::optional<platform::Error>& failure = database_.failure();
    // Nothing to show when the file opened, or when neither box was ticked at the last opening.
    if (!failure || !(statistique_ || technique_))
        return {};
    TableauTexts texts(state_);
    // The box as the parameters window names it.
    const QString box = statistique_ ? texts.text(TableauTexts::kFormeParametres, ParametersModel::Statistiques,
                                                  QStringLiteral("Statistiques"))
                                     : texts.text(TableauTexts::kFormeParametres, ParametersModel::EntreeTechniques,
                                                  QStringLiteral("Entrée des Techniques"));
    const QString why = texts.text(
        TechniqueWindow::kForme, kTexteFichierInutilisable,
        QStringLiteral("« %1 » est coché, mais le fichier des statistiques ne peut pas servir : %2. Sans lui, "
                       "aucune statistique n'est écrite et aucune technique ne s'entre."));
    const QString how = texts.text(
        TechniqueWindow::kForme, kTexteCommentLeFaire,
        QStringLiteral("Pour le faire : mettez un STAT.mdb (tables DONNEES, MOUVEMENTS et CLASSE ; le README dit "
                       "comment le créer) dans le dossier partagé de la compétition, nommez ce dossier par "
                       "FICHIERSTAT= dans [FICHIER] de %1, puis fermez les paramètres ou relancez Tableau."));
    // The first text's %1 takes the box's name and %2 the failure's message; the second text's %1
    // takes the settings file's path with the platform's separators.
    return why.arg(box, failure->message) + QLatin1Char(' ')
           + how.arg(QDir::toNativeSeparators(state_.location.iniPath));
}

}  // namespace tableau
