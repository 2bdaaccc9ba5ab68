/*
 * Tests ReportRegistry and Report::select through SpyReport, which copies the settings of every
 * draw into a list owned by the test and prints the title on the canvas. Lookup goes by the file
 * name alone, in any case and after either separator. An unknown report fails with NotFound, and
 * each run sees only the settings passed to it. select filters records, groups them, sorts within
 * groups and drops each group whose first record fails.
 */
#include "platform/print/recording_backend.h"
#include "platform/print/report_registry.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Keeps what each run handed it and prints its title.
class SpyReport : public Report {
public:
    // The list must outlive the report, which keeps only the pointer.
    explicit SpyReport(QString name, QList<ReportSettings>* runs) : name_(std::move(name)), runs_(runs) {}
    QString name() const override { return name_; }
    Status draw(const ReportSettings& settings, PageCanvas& canvas) override
    {
        runs_->append(settings);
        canvas.print(settings.title);
        // The canvas status is returned, so a failed print fails the run.
        return canvas.status();
    }

private:
    QString name_;
    QList<ReportSettings>* runs_;
};

ReportRecord competitor(const char* name, const char* weight, const char* ir)
{
    return {{"NOM", name}, {"PDS", weight}, {"IR", ir}};
}

TEST(ReportRegistry, FindsByFileNameWhateverTheFolderAndCase)
{
    QList<ReportSettings> runs;
    ReportRegistry registry;
    registry.add(std::make_unique<SpyReport>("listepesee.rpt", &runs));
    registry.add(std::make_unique<SpyReport>("sortierencontre.rpt", &runs));
    EXPECT_NE(registry.find("listepesee.rpt"), nullptr);
    EXPECT_NE(registry.find("C:\\Judo\\Etats\\ListePesee.RPT"), nullptr);
    // Forward and backward slashes both count as folder separators, so only sortierencontre.rpt is
    // looked up.
    EXPECT_NE(registry.find("/opt/judo/etats\\sortierencontre.rpt"), nullptr);
    // Both names resolve to the same registered report.
    EXPECT_EQ(registry.find("\\sortierencontre.rpt"), registry.find("sortierencontre.rpt"));
    EXPECT_EQ(registry.find("ListeCbt.rpt"), nullptr);
}

TEST(ReportRegistry, UnknownReportIsNamedInTheError)
{
    ReportRegistry registry;
    RecordingBackend backend;
    PageCanvas canvas(backend);
    const Status run = registry.run("C:\\etats\\ListeMEDAILLES.rpt", {}, canvas);
    ASSERT_FALSE(run.ok());
    EXPECT_EQ(run.error().kind, ErrorKind::NotFound);
    // The message holds the requested file name with its case kept.
    EXPECT_NE(run.error().message.indexOf("ListeMEDAILLES.rpt"), -1);
}

// The original report control kept every setting from one run to the next,
// so a participants list printed after a weigh-in list inherited its sort
// fields and English captions. Each run here starts from its own settings.
TEST(ReportRegistry, SettingsOfOneRunNeverReachTheNext)
{
    QList<ReportSettings> runs;
    ReportRegistry registry;
    registry.add(std::make_unique<SpyReport>("listepesee.rpt", &runs));
    registry.add(std::make_unique<SpyReport>("ListeCbt.rpt", &runs));

    ReportSettings weighIn;
    weighIn.title = "Open de Paris";
    weighIn.sortFields = {{"IR"}, {"NOM"}, {"PI"}};
    weighIn.formulas = {{1, "Poids='Weight'"}, {9, "Nom='Name'"}};
    RecordingBackend first;
    PageCanvas firstCanvas(first);
    ASSERT_TRUE(registry.run("listepesee.rpt", weighIn, firstCanvas).ok());

    ReportSettings participants;
    participants.title = "Open de Paris";
    participants.groupField = "PDS";
    RecordingBackend second;
    PageCanvas secondCanvas(second);
    ASSERT_TRUE(registry.run("ListeCbt.rpt", participants, secondCanvas).ok());

    // One entry per draw shows that each report drew once and that the second saw only what
    // participants set.
    ASSERT_EQ(runs.size(), 2);
    EXPECT_TRUE(runs[1].sortFields.isEmpty());
    EXPECT_TRUE(runs[1].formulas.isEmpty());
    EXPECT_EQ(runs[1].groupField, "PDS");
    // The run ends the document.
    EXPECT_EQ(second.operations().back().kind, PageOperation::Kind::End);
}

TEST(Report, SelectKeepsSortsAndGroups)
{
    const QList<ReportRecord> records = {
        competitor("MARTIN", "3", "B"), competitor("ABEL", "0", "A"), competitor("DURAND", "3", "A"),
        competitor("BRUN", "1", ""),    competitor("COSTE", "1", "C"), competitor("ZOLA", "10", "A"),
    };
    ReportSettings settings;
    // Weights compare as text, so "0" fails and drops ABEL while "10" passes.
    settings.recordSelection = [](const ReportRecord& r) { return r.value("PDS") > "0"; };
    settings.groupField = "PDS";
    // IR orders each PDS group: "" comes before "C" in group "1", and "A" before "B" in group "3".
    // No two records in a group tie on IR, so the NOM order is never reached.
    settings.sortFields = {{"IR", true}, {"NOM", false}};

    QStringList names;
    for (const ReportRecord& r : Report::select(records, settings))
        names << r.value("NOM");
    // Weights compare as text: "10" sorts between "1" and "3".
    EXPECT_EQ(names, QStringList({"BRUN", "COSTE", "ZOLA", "DURAND", "MARTIN"}));

    // A group selection tried on the first record of each group.
    settings.groupSelection = [](const ReportRecord& r) { return r.value("IR") > ""; };
    names.clear();
    // The first records after sorting are BRUN (IR "") in group "1", ZOLA in "10" and DURAND in
    // "3". Only group "1" fails, and it is dropped whole, COSTE included.
    for (const ReportRecord& r : Report::select(records, settings))
        names << r.value("NOM");
    EXPECT_EQ(names, QStringList({"ZOLA", "DURAND", "MARTIN"}));
}

}  // namespace
