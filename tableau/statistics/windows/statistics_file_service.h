#pragma once
// The main window's hold on STAT.mdb: its load step opens the file again
// (Ouvre_Base_Stat) each time it runs; the scoreboard appends its rows to
// the same connection. When "Statistiques" or "Entrée des Techniques" is
// ticked and the file cannot be used, the notice says why and how to make
// it, for the main window to show once the settings were read. Does not own
// the database or the state. One UI thread.

#include "tableau/frame/windows/tableau_services.h"
#include "tableau/statistics/statistics_database.h"

namespace tableau {

class StatisticsFileService final : public StatisticsService {
public:
    // UI texts of the notice, form "frmstatistique": what stops (%1 the box
    // ticked, %2 why the file cannot be used), then how to make the file (%1
    // the settings file).
    static constexpr int kTexteFichierInutilisable = 951;
    static constexpr int kTexteCommentLeFaire = 952;

    StatisticsFileService(TableauState& state, StatisticsDatabase& database) : state_(state), database_(database) {}
    void Ouvre_Base_Stat() override;
    QString unusableNotice() const override;

private:
    TableauState& state_;
    StatisticsDatabase& database_;
    // The boxes ticked when the file was last opened (the opening clears
    // gStatistique when it fails).
    bool statistique_ = false;
    bool technique_ = false;
};

}  // namespace tableau
