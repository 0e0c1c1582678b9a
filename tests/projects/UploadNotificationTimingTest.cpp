/*
 * Checks when the notice for a shared file appears, by running the share chain with scripted
 * server answers and the fake notification service. A stored file with no publish to follow is
 * announced at once. While a publish may still follow, the notice is held back: it appears if the
 * publish is given up, and the export notice takes its place if the publish completes. The fake
 * service keeps all that it was shown, so each comparison covers the whole test up to that point.
 */
#include "applications/mobile/share/ShareChainFixture.h"

#include "projects/cinefoldMobile/managers/Notifications.h"
#include "projects/cinefoldMobile/uploader/MobileFileUploadManager.h"
#include "support/notifications/FakeNotificationService.h"

#include <gtest/gtest.h>

namespace {

using namespace sharetest;
using projects::cinefoldMobile::managers::Notifications;

// The share chain of the application's upload manager, with the desktop's notification service.
class UploadNotificationTiming : public ShareChain {
protected:
    void SetUp() override
    {
        if (!test::hasSessionBus())
            GTEST_SKIP() << "no session bus (run inside scripts/with-keyring.sh)";
        Notifications::resetForTests();
        // Registered before the chain starts, so the chain never meets a bus without the service.
        service = std::make_unique<test::FakeNotificationService>();
        ASSERT_TRUE(service->registered());
        ShareChain::SetUp();
        // Set once for the whole test: the first test uploads three files on these two answers,
        // while upload tickets are queued for each file.
        endpoint().answer("storeFileStart", UploadRoutes::storeFileStartDone(7));
        endpoint().answer("shareMediaItemWithCollaborationSpace", AmfAnswer::result(true));
    }
    void TearDown() override
    {
        // After a skip the service was never made and ShareChain::SetUp did not run, so its
        // TearDown must not run either.
        if (!service)
            return;
        // The reverse of SetUp: the chain goes first, while the singleton and the service it may
        // still use exist.
        ShareChain::TearDown();
        Notifications::resetForTests();
        service.reset();
    }
    std::shared_ptr<ShareFileUploadManager> makeShareManager() override
    {
        return std::make_shared<projects::cinefoldMobile::uploader::MobileFileUploadManager>();
    }

    // The bodies shown so far, after the bus has had time to deliver what was sent.
    std::vector<std::string> bodies()
    {
        // The wait matters most where nothing is expected, since an empty list read too early
        // would prove nothing.
        settle(100);
        std::vector<std::string> out;
        for (const auto& shown : service->shown())
            out.push_back(shown.body);
        return out;
    }
    static std::string uploaded(const std::string& name, const std::string& how)
    {
        return "'" + name + "' was succesfully " + how + " to your Lumacut account.";
    }
    std::unique_ptr<test::FakeNotificationService> service;
};

TEST_F(UploadNotificationTiming, AStoredFileWithoutAPublishToFollowGetsOneUploadNotice)
{
    struct Case {
        std::string name;
        bool sharing;
        bool abandonedBeforeTheShare;
        std::string how;
    };
    // The third case has a publish that is already inactive when the upload starts. It is treated
    // like the second, with one notice saying "shared".
    const std::vector<Case> cases = {
        {"plain.mp4", false, false, "uploaded"},
        {"shared.mp4", true, false, "shared"},
        {"abandoned.mp4", true, true, "shared"},
    };
    // Grows by one text per case, as the service's list does. A second notice for an earlier file
    // would therefore fail the comparison too.
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        share->setShareEnabled(c.sharing);
        endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(1));
        platform::files::File file(makeFile(c.name, 300));
        if (c.abandonedBeforeTheShare)
            publish(file, true)->active = false;  // Close pressed while the file still uploads
        share->uploadFile(file);
        // A shared file ends in another caption than a plain one. The wait matches the name as
        // well, because the finished items of earlier cases may still be in the list.
        const std::string done = c.sharing ? cap("Shared") : application::fileUploader::enums::FileUploadConstants::CAPTION_FINISHED_FILE;
        drive([&] {
            for (const auto& item : progress->list->items)
                if (item->name() == c.name && item->status() == done)
                    return true;
            return false;
        });
        expected.push_back(uploaded(c.name, c.how));
        EXPECT_EQ(bodies(), expected);
    }
    // The publish test queues an answer for this call, as a publish asks for the item's data. No
    // such call here means that the abandoned publish did not start.
    EXPECT_TRUE(callsOf("getContentItemObjectData").empty());
}

TEST_F(UploadNotificationTiming, APublishAbandonedAfterTheShareNotifiesAtClose)
{
    platform::files::File file(makeFile("later.mp4", 300));
    auto token = publish(file, false);
    endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(1));
    share->uploadFile(file);
    follow();
    // The status alone is not enough: the entry must also be tied to the token, because
    // clearPublish below is given only the token.
    drive([&] { return status() == cap("Shared") && share->entryOf(token); });
    EXPECT_TRUE(bodies().empty()) << "a publish may still follow";

    // The token is made inactive first, then cleared. The held-back notice is expected after these
    // two steps, with no further server answer queued.
    token->active = false;
    share->clearPublish(token);
    EXPECT_EQ(bodies(), std::vector<std::string>{uploaded("later.mp4", "shared")});
}

TEST_F(UploadNotificationTiming, APublishGetsOnlyTheExportNotice)
{
    // The two answers the publish needs, queued before the upload because the publish follows the
    // share without another step by the test. The item carries the id 7 that storeFileStart gave.
    endpoint().enqueue("getContentItemObjectData", AmfAnswer::result(managertest::itemMap(7, "clip.mp4")));
    endpoint().enqueue("enqueueMovieExportJob", AmfAnswer::result(Variant("<r><exportEnqueued>job-1</exportEnqueued></r>")));
    platform::files::File file(makeFile("clip.mp4", 300));
    auto token = publish(file, true);
    endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(1));
    share->uploadFile(file);
    follow();
    // The id comes from the exportEnqueued element of the queued answer, so this waits until the
    // export job is known but not yet finished.
    drive([&] { return token->exportToken->id() == "job-1"; });
    EXPECT_TRUE(bodies().empty()) << "neither the store nor the share is announced while a publish follows";

    // The completed status is in place before the clock moves on, so that the chain finds it when
    // it next asks.
    setExportStatus("<exports><export><jobId>job-1</jobId><percentDone>100</percentDone><status>COMPLETED</status>"
                    "<vimeoURL>https://vimeo.com/5</vimeoURL></export></exports>");
    clock.advance(5000);
    drive([&] { return status() == cap("Published"); });
    // One notice in all: the store and the share stay unannounced after the publish has finished
    // too.
    ASSERT_EQ(bodies().size(), 1u);
    EXPECT_EQ(service->shown()[0].summary, "Vimeo export completed");
    EXPECT_EQ(service->shown()[0].body, "Click to view it on Vimeo");
}

}  // namespace
