#include "applications/cinefold/controllers/ExportFixture.h"
#include "camera/managers/ExportManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/logging/ILogTarget.h"
#include "platform/logging/LogEvent.h"
#include "platform/runtime/Timer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using applications::cinefold::controllers::ExportToken;
using platform::core::Variant;

class ExportManagerTest : public exporttest::ExportFixture {
protected:
    void SetUp() override
    {
        ExportFixture::SetUp();
        manager = std::make_shared<camera::managers::ExportManager>(workspace, &connection(), projectManager);
    }
    void TearDown() override
    {
        manager.reset();
        ExportFixture::TearDown();
    }

    std::shared_ptr<camera::managers::ExportManager> manager;
};

TEST_F(ExportManagerTest, RequestCarriesTheTokenAndTheCurrentProject)
{
    root->values[camera::managers::ExportManager::CLIPART_ID] = "12";
    // The application's manager sends at once, also where the installation asks for verification.
    configure({"verify_email_before_export"})->setInstanceName("lumacut_camera_app");
    auto token = std::make_shared<ExportToken>("clip", 20);
    token->addDestination("homepage");
    token->addDestination("youtube", true);
    token->shareMessage = "hi";
    token->useTheme = true;
    token->quality = "720p";
    endpoint().enqueue("enqueueMovieExportJob", test::AmfAnswer::result(Variant("<r><exportEnqueued>job-1</exportEnqueued></r>")));
    workspace->commandManager()->execute(applications::cms::commands::Commands::EXPORT, Variant::native(token));
    waitForAnswers();

    auto sent = lastRequest();
    EXPECT_EQ(sent["contentItemId"], "20");
    EXPECT_EQ(sent["collaborationSpaceId"], "56");
    EXPECT_EQ(sent["exportDestination"], "homepage,youtube=private");
    EXPECT_EQ(sent["isAudioJob"], "false");
    EXPECT_EQ(sent["twitterFBMessage"], "hi");
    EXPECT_EQ(sent["useTheme"], "true");
    EXPECT_EQ(sent["overrideExportQuality"], "720p");
    EXPECT_EQ(sent["clipartId"], "12");
    EXPECT_EQ(sent["instanceName"], "lumacut_camera_app");
    EXPECT_EQ(sent["exportToFacebook"], "false");
    EXPECT_EQ(sent.size(), 13u);
    EXPECT_EQ(token->id(), "job-1");
    EXPECT_EQ(jobs(), 1);
    EXPECT_TRUE(manager->exportTimer().running());

    // With no current project, the project the job was made in.
    workspace->setCurrentProject(nullptr);
    auto orphan = std::make_shared<ExportToken>("late", 21);
    orphan->collaborationSpaceId = 56;
    endpoint().enqueue("enqueueMovieExportJob", test::AmfAnswer::result(Variant("<r><exportEnqueued>job-2</exportEnqueued></r>")));
    workspace->commandManager()->execute(applications::cms::commands::Commands::EXPORT, Variant::native(orphan));
    waitForAnswers();
    EXPECT_EQ(lastRequest()["collaborationSpaceId"], "56");
}

TEST_F(ExportManagerTest, AnswersReachTheirOwnRequests)
{
    auto first = exportWith("<r><exportEnqueued>job-a</exportEnqueued></r>", "first");
    auto second = exportWith("<r><exportEnqueued>job-b</exportEnqueued></r>", "second");
    waitForAnswers();
    EXPECT_EQ(first->id(), "job-a");
    EXPECT_EQ(second->id(), "job-b");
    EXPECT_EQ(jobs(), 2);

    // A rejection and an enqueue without a job id register nothing.
    auto rejected = exportWith("<r><exportRejected>busy</exportRejected></r>", "rejected");
    auto nameless = exportWith("<r><exportEnqueued></exportEnqueued></r>", "nameless");
    waitForAnswers();
    EXPECT_EQ(rejected->id(), "");
    EXPECT_EQ(nameless->id(), "");
    EXPECT_EQ(jobs(), 2);
}

TEST_F(ExportManagerTest, PollsUntilEveryJobEndsAndAnnouncesEachOnce)
{
    auto first = exportWith("<r><exportEnqueued>job-a</exportEnqueued></r>", "first");
    auto second = exportWith("<r><exportEnqueued>job-b</exportEnqueued></r>", "second");
    waitForAnswers();
    int completes = 0;
    for (const auto& token : {first, second})
        token->addEventListener(ExportToken::COMPLETE, [&](platform::core::Event&) { ++completes; });

    setStatusReply("<exports><export><jobId>job-a</jobId><percentDone>40</percentDone><status>RUNNING</status></export></exports>");
    clock.advance(4999);
    EXPECT_TRUE(statusQueries().empty());
    clock.advance(1);
    runUntil([&] { return first->progress() == 40; });
    EXPECT_NE(statusQueries().at(0).find("method=getExportStatus"), std::string::npos);
    EXPECT_NE(statusQueries().at(0).find("cache-breaker="), std::string::npos);
    EXPECT_EQ(second->progress(), 0);
    EXPECT_TRUE(manager->exportTimer().running());

    // After "throttle" the next query waits 30000 ms.
    manager->handleThrottle("throttle");
    clock.advance(29999);
    settle(100);
    EXPECT_EQ(statusQueries().size(), 1u);
    setStatusReply("<exports>"
                   "<export><jobId>job-a</jobId><percentDone>100</percentDone><status>COMPLETED</status>"
                   "<youtubeURL>  https://youtu.be/x  </youtubeURL><vimeoURL></vimeoURL></export>"
                   "<export><jobId>job-b</jobId><status>FAILED</status></export>"
                   "</exports>");
    clock.advance(1);
    runUntil([&] { return completes == 2; });
    EXPECT_EQ(first->youtubeURL(), "https://youtu.be/x");
    EXPECT_EQ(first->vimeoURL(), "");
    EXPECT_EQ(second->status(), "FAILED");
    EXPECT_EQ(jobs(), 0);
    EXPECT_FALSE(manager->exportTimer().running());
    EXPECT_EQ(workspace->lastExport(), first);

    manager->handleThrottle("resume");
    EXPECT_EQ(manager->exportTimer().delay(), 5000);
}

TEST_F(ExportManagerTest, StatusReplyRegistersUnknownJobs)
{
    setStatusReply("<exports><export><jobId>job-z</jobId><title>old</title><contentItemId>9</contentItemId>"
                   "<duration>3000</duration><status>QUEUED</status></export></exports>");
    workspace->setApplicationContext(std::make_shared<services::rpc::models::FlexApplicationContext>(
        Variant::object({{"userId", 5.0}, {"userName", "ann"}, {"userRootFolderId", 77.0}})));
    manager->startPolling();
    runUntil([&] { return jobs() == 1; });
    EXPECT_NE(statusQueries().at(0).find("user=5&"), std::string::npos);
    auto job = std::dynamic_pointer_cast<ExportToken>(workspace->getExport("job-z"));
    ASSERT_TRUE(job);
    EXPECT_EQ(job->name(), "old");
    EXPECT_EQ(job->contentItemId(), 9);
    EXPECT_EQ(job->duration, 3000);
    EXPECT_TRUE(manager->exportTimer().running());
}

TEST_F(ExportManagerTest, PollingSwitches)
{
    // With polling off an enqueued job is not followed.
    manager->setPollStatus(false);
    auto unfollowed = exportWith("<r><exportEnqueued>job-a</exportEnqueued></r>");
    waitForAnswers();
    EXPECT_EQ(unfollowed->id(), "");
    EXPECT_EQ(jobs(), 0);
    EXPECT_FALSE(manager->exportTimer().running());

    manager->setPollStatus(true);
    auto followed = exportWith("<r><exportEnqueued>job-b</exportEnqueued></r>");
    waitForAnswers();
    ASSERT_TRUE(manager->exportTimer().running());

    // While prevented, ticks ask nothing; the first tick after clearing asks again.
    manager->setPreventPollStatus(true);
    clock.advance(10000);
    settle(100);
    EXPECT_TRUE(statusQueries().empty());
    manager->setPreventPollStatus(false);
    clock.advance(5000);
    runUntil([&] { return statusQueries().size() == 1; });
    EXPECT_NE(statusQueries()[0].find("exports=job-b&"), std::string::npos);
}

class LogLines : public platform::logging::ILogTarget {
public:
    void logEvent(const platform::logging::LogEvent& event) override { messages.push_back(event.formattedMessage()); }
    bool has(const std::string& part) const
    {
        return std::any_of(messages.begin(), messages.end(), [&](const auto& m) { return m.find(part) != std::string::npos; });
    }
    std::vector<std::string> messages;
};

TEST_F(ExportManagerTest, AFailedStatusQueryIsLoggedAndTheNextTickAsksAgain)
{
    auto log = std::make_shared<LogLines>();
    foundation::utils::logging::CustomLogger::getInstance().addTarget(log);
    auto token = exportWith("<r><exportEnqueued>job-a</exportEnqueued></r>");
    waitForAnswers();

    server().setConnectionMode(test::LoopbackServer::ConnectionMode::CloseAtOnce);
    clock.advance(5000);
    runUntil([&] { return log->has("Failed to get exports status! Reason: "); });
    EXPECT_TRUE(manager->exportTimer().running());
    EXPECT_EQ(jobs(), 1);

    server().setConnectionMode(test::LoopbackServer::ConnectionMode::Accept);
    setStatusReply("<exports><export><jobId>job-a</jobId><percentDone>70</percentDone><status>RUNNING</status></export></exports>");
    clock.advance(5000);
    runUntil([&] { return token->progress() == 70; });
    foundation::utils::logging::CustomLogger::getInstance().removeTarget(log);
}

}  // namespace
