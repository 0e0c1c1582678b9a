#include "applications/cms/models/ExportContext.h"

#include "applications/cms/models/connections/FtpConnection.h"

#include "applications/cms/support/TreeFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using applications::cms::models::ExportContext;
using applications::cms::models::ExportToken;

namespace {

// The smallest job record: what the export services' job class announces.
class Job : public ExportToken {
public:
    explicit Job(std::string id, double progress = 0, bool done = false)
        : m_id(std::move(id)), m_progress(*this, "progress", progress), m_done(*this, "done", done)
    {
    }
    std::string id() const override { return m_id; }
    double progress() const override { return m_progress; }
    bool done() const override { return m_done; }
    void setProgress(double value) { m_progress.set(value); }
    void setDone(bool value) { m_done.set(value); }
    void setStatus(std::string value) { m_status.set(std::move(value)); }

private:
    std::string m_id;
    platform::core::Bindable<double> m_progress;
    platform::core::Bindable<bool> m_done;
    platform::core::Bindable<std::string> m_status{*this, "status"};
};

std::shared_ptr<Job> job(std::string id, double progress = 0, bool done = false)
{
    return std::make_shared<Job>(std::move(id), progress, done);
}

}  // namespace

TEST(ExportContext, FiguresAreNotNumbersUntilTheFirstChange)
{
    ExportContext context;
    EXPECT_EQ(context.exports()->length(), 0);
    EXPECT_TRUE(std::isnan(context.exportProgress()));
    EXPECT_TRUE(std::isnan(context.finishedExportsCount()));
    EXPECT_EQ(context.lastExport(), nullptr);
    EXPECT_EQ(context.ftp(), nullptr);
    EXPECT_FALSE(context.ftpAvailable());
}

TEST(ExportContext, MeanProgressOfUnfinishedJobsAndFinishedCount)
{
    struct Case {
        const char* label;
        std::vector<std::shared_ptr<Job>> jobs;
        double progress;
        double finished;
    };
    const Case cases[] = {
        {"one unfinished", {job("a", 40)}, 40, 0},
        {"two unfinished and a done one", {job("a", 20), job("b", 60), job("c", 100, true)}, 40, 1},
        {"all done", {job("a", 100, true), job("b", 30, true)}, 0, 2},
    };
    for (const auto& c : cases) {
        ExportContext context;
        for (const auto& j : c.jobs)
            context.addExport(j);
        EXPECT_EQ(context.exportProgress(), c.progress) << c.label;
        EXPECT_EQ(context.finishedExportsCount(), c.finished) << c.label;
        EXPECT_EQ(context.exports()->length(), static_cast<int>(c.jobs.size())) << c.label;
    }
}

TEST(ExportContext, JobChangesRecomputeTheFigures)
{
    ExportContext context;
    auto a = job("a", 10);
    auto b = job("b", 30);
    context.addExport(a);
    context.addExport(b);
    cmstest::ChangeRecorder changes(context);

    b->setStatus("encoding");  // other properties are ignored
    EXPECT_TRUE(changes.changes.empty());

    a->setProgress(50);
    EXPECT_EQ(context.exportProgress(), 40);
    b->setProgress(100);
    b->setDone(true);
    EXPECT_EQ(context.exportProgress(), 50);
    EXPECT_EQ(context.finishedExportsCount(), 1);
    EXPECT_EQ(changes.changes,
        (std::vector<std::string>{"exportProgress", "exportProgress", "finishedExportsCount", "exportProgress"}));

    context.removeExport(a);
    context.removeExport(b);
    EXPECT_EQ(context.exportProgress(), 0);
    EXPECT_EQ(context.finishedExportsCount(), 0);

    // A removed job is no longer heard.
    a->setProgress(70);
    EXPECT_EQ(context.exportProgress(), 0);
}

TEST(ExportContext, JobsWithTheSameId)
{
    ExportContext context;
    auto first = job("42", 10);
    auto second = job("42", 20);
    context.addExport(first);
    context.addExport(second);
    EXPECT_EQ(context.getExport("42"), second);
    EXPECT_EQ(context.getExport("43"), nullptr);

    context.removeExport(first);
    EXPECT_EQ(context.getExport("42"), nullptr);
    ASSERT_EQ(context.exports()->length(), 1);
    EXPECT_EQ(context.exports()->getItemAt(0).asNative<ExportToken>(), second);
    EXPECT_EQ(context.exportProgress(), 20);
}

TEST(ExportContext, LastExportOutlivesItsRemoval)
{
    ExportContext context;
    auto done = job("a", 100, true);
    context.addExport(done);
    context.setLastExport(done);
    context.removeExport(done);
    EXPECT_EQ(context.lastExport(), done);
}

TEST(ExportContext, FtpAvailableMakesOneConnection)
{
    ExportContext context;
    context.setFtpAvailable(true);
    auto ftp = context.ftp();
    ASSERT_TRUE(std::dynamic_pointer_cast<applications::cms::models::connections::FtpConnection>(ftp));
    context.setFtpAvailable(true);
    EXPECT_EQ(context.ftp(), ftp);
    context.setFtpAvailable(false);
    EXPECT_FALSE(context.ftpAvailable());
    EXPECT_EQ(context.ftp(), ftp);
}

TEST(ExportContext, EverySetOfTheApplicationContextIsAnnounced)
{
    ExportContext context;
    int announced = 0;
    cmstest::ChangeRecorder changes(context);
    auto listener = context.addEventListener("applicationContext", [&](platform::core::Event&) { ++announced; });
    auto appContext = std::make_shared<services::rpc::models::FlexApplicationContext>(
        platform::core::Variant::object({{"userId", 5.0}}));

    context.setApplicationContext(appContext);
    context.setApplicationContext(appContext);
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(changes.changes, (std::vector<std::string>{"applicationContext"}));
    EXPECT_EQ(context.applicationContext(), appContext);
    context.removeEventListener("applicationContext", listener);
}
