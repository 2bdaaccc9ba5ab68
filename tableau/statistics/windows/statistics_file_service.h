#pragma once
// The main window's hold on STAT.mdb: its load step opens the file again
// (Ouvre_Base_Stat) each time it runs; the scoreboard appends its rows to
// the same connection. Does not own the database. One UI thread.

#include "tableau/frame/windows/tableau_services.h"
#include "tableau/statistics/statistics_database.h"

namespace tableau {

class StatisticsFileService final : public StatisticsService {
public:
    explicit StatisticsFileService(StatisticsDatabase& database) : database_(database) {}
    void Ouvre_Base_Stat() override { database_.Ouvre_Base_Stat(); }

private:
    StatisticsDatabase& database_;
};

}  // namespace tableau
