#pragma once
// The reports of a program, found by the report file name the program gives.
// Programs build the path as the settings say ("<report folder>listepesee.rpt",
// "<folder>\sortierencontre.rpt"); only the name after the last "\" or "/"
// counts, ignoring case.
//
// Owns its reports; one UI thread.

#include "platform/print/report.h"

#include <memory>
#include <vector>

namespace platform {

class ReportRegistry {
public:
    // A report of the same name (ignoring case) is replaced.
    void add(std::unique_ptr<Report> report);
    // Null when no report has that file name.
    Report* find(const QString& reportFile) const;
    // Draws the report with the settings of this run only, then ends the
    // canvas's document. Error NotFound names the report file when no report
    // has its name.
    Status run(const QString& reportFile, const ReportSettings& settings, PageCanvas& canvas) const;

private:
    static QString fileName(const QString& reportFile);

    std::vector<std::unique_ptr<Report>> reports_;
};

}  // namespace platform
