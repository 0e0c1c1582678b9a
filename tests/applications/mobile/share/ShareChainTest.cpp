/*
 * Runs the share chain from upload to its possible ends and checks captions, remote calls and
 * leftover registrations. Each test scripts the endpoint's answers first, registers a publish
 * token, uploads a small file and then drives the event loop until a condition holds. The ids are
 * chosen to be traceable: 56 is the fixture's project, 7 the stored item and 99 the saved movie
 * project. Negative checks come after a wait, since a call that has not happened yet would look
 * the same as one that never comes.
 */
#include "applications/mobile/share/ShareChainFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace sharetest;

class ShareChain : public ShareChainFixture {};

// Follows one id through the whole chain: the store yields item 7, the share sends 56 and 7, the
// save returns 99 and the export is queued as job-1.
TEST_F(ShareChain, ThemedShareRunsToPublished)
{
    endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(1));
    endpoint().answer("storeFileStart", UploadRoutes::storeFileStartDone(7));
    endpoint().enqueue("shareMediaItemWithCollaborationSpace", AmfAnswer::result(true));
    endpoint().enqueue("getContentItemObjectData",
        AmfAnswer::result(managertest::itemMap(7, "clip.mp4", "content_video_h264")));
    endpoint().enqueue("enqueueMovieExportJob", AmfAnswer::result(Variant("<r><exportEnqueued>job-1</exportEnqueued></r>")));
    platform::files::File file(makeFile("clip.mp4", 300));
    auto token = publish(file, true);  // Publish pressed before the share answers
    share->uploadFile(file);
    follow();

    // Reaching Publishing means that share, item lookup and save are behind us, so the calls can
    // be checked without further waiting.
    drive([&] { return status() == cap("Publishing"); });
    auto shared = callsOf("shareMediaItemWithCollaborationSpace");
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].arguments.at(0).toNumber(), 56);
    EXPECT_EQ(shared[0].arguments.at(1).toNumber(), 7);
    EXPECT_EQ(callsOf("getContentItemObjectData").at(0).arguments.at(0).toNumber(), 7);
    EXPECT_EQ(saver->saves, 1);
    // The 99 comes from SaverDouble and replaces the 0 the export token was created with.
    EXPECT_EQ(token->exportToken->contentItemId(), 99);
    // The job id arrives with the enqueue reply, which can come after the caption changes, so it
    // needs its own wait. The status XML below is matched by this id.
    drive([&] { return token->exportToken->id() == "job-1"; });

    int completes = 0;
    token->exportToken->addEventListener(ExportToken::COMPLETE, [&](platform::core::Event&) { ++completes; });
    // The finished status is set before the clock moves, so the poll that the advance triggers
    // already finds job-1 completed.
    setExportStatus("<exports><export><jobId>job-1</jobId><percentDone>100</percentDone><status>COMPLETED</status></export></exports>");
    clock.advance(5000);
    drive([&] { return status() == cap("Published"); });
    EXPECT_EQ(completes, 1);
    // A lower bound, because the number of polls made before the caption changes is not fixed.
    EXPECT_GE(exportQueries(), 1);
    // Cuts off the upload captions that come before Sharing. If Sharing never appeared, the range
    // is empty and the comparison below fails.
    const std::vector<std::string> chain(std::find(statuses.begin(), statuses.end(), cap("Sharing")), statuses.end());
    EXPECT_EQ(chain, (std::vector<std::string>{cap("Sharing"), cap("Shared"), cap("Saving"), cap("Publishing"), cap("Published")}));
    drive([&] { return shareBatchEnds >= 2; });  // at the store, and again after the export
}

// Covers two things: a token that is not enabled holds the chain at Shared, and a save that
// returns id 0 ends at Shared without queuing an export.
TEST_F(ShareChain, ProxyIdIsSharedAndSavesWithoutProjectEndShared)
{
    saver->savedEditId = 0;
    endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(1));
    endpoint().answer("storeFileStart", UploadRoutes::storeFileStartDone(7));
    endpoint().enqueue("shareMediaItemWithCollaborationSpace", AmfAnswer::result(true));
    endpoint().enqueue("getContentItemObjectData", AmfAnswer::result(managertest::itemMap(7, "clip.mp4")));
    platform::files::File file(makeFile("clip.mp4", 300));
    auto token = publish(file, false);
    share->uploadFile(file);
    follow();

    drive([&] { return status() == cap("Shared"); });
    EXPECT_TRUE(callsOf("getContentItemObjectData").empty());  // waits for Publish
    // The waiting token still leads to its entry; the registration goes away only when the publish
    // has been carried out.
    EXPECT_EQ(share->entryOf(token), entry());
    token->enabled = true;
    // Enabling the token alone is not what this test relies on; clearPublish is the call that lets
    // the held publish go on.
    share->clearPublish(token);
    // The status already reads Shared before the save, so waiting for it alone would succeed at
    // once. The save count and the released token show that the second half has run.
    drive([&] { return saver->saves == 1 && status() == cap("Shared") && !share->entryOf(token); });
    EXPECT_TRUE(callsOf("enqueueMovieExportJob").empty());
}

// The saver sets saveFailed before it sends COMPLETE, and the chain must tell this from a save
// that has no project: the first ends in Error, the second in Shared.
TEST_F(ShareChain, AFailedSaveEndsWithAnErrorInsteadOfShared)
{
    saver->fails = true;
    endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(1));
    endpoint().answer("storeFileStart", UploadRoutes::storeFileStartDone(7));
    endpoint().enqueue("shareMediaItemWithCollaborationSpace", AmfAnswer::result(true));
    endpoint().enqueue("getContentItemObjectData", AmfAnswer::result(managertest::itemMap(7, "clip.mp4")));
    platform::files::File file(makeFile("clip.mp4", 300));
    auto token = publish(file, true);
    share->uploadFile(file);
    follow();

    // The token losing its entry marks the end of the chain, so the status read afterwards is the
    // final one.
    drive([&] { return saver->saves == 1 && !share->entryOf(token); });
    EXPECT_EQ(status(), cap("Error"));
    EXPECT_EQ(statuses.back(), cap("Error"));
    EXPECT_TRUE(callsOf("enqueueMovieExportJob").empty());
}

// A fault from the share call stops the chain before the save: the registered publish is removed
// and the saver is never asked.
TEST_F(ShareChain, FailedShareEndsWithAnErrorAndDropsThePublish)
{
    endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(1));
    endpoint().answer("storeFileStart", UploadRoutes::storeFileStartDone(7));
    endpoint().enqueue("shareMediaItemWithCollaborationSpace", AmfAnswer::fault("Server.Error", "no such project"));
    platform::files::File file(makeFile("clip.mp4", 300));
    auto token = publish(file, true);
    share->uploadFile(file);
    follow();

    // Needs both halves: Sharing must have been recorded and must be over. Without the first half
    // the wait would already end on an upload caption.
    drive([&] { return status() != cap("Sharing") && std::find(statuses.begin(), statuses.end(), cap("Sharing")) != statuses.end(); });
    EXPECT_NE(status(), cap("Shared"));
    EXPECT_FALSE(share->publishFor(file));
    EXPECT_EQ(saver->saves, 0);
}

// The enqueue call itself succeeds here, but its reply holds exportRejected instead of a job id,
// so there is nothing to poll for.
TEST_F(ShareChain, RejectedExportEndsWithAnError)
{
    endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(1));
    endpoint().answer("storeFileStart", UploadRoutes::storeFileStartDone(7));
    endpoint().enqueue("shareMediaItemWithCollaborationSpace", AmfAnswer::result(true));
    endpoint().enqueue("getContentItemObjectData", AmfAnswer::result(managertest::itemMap(7, "clip.mp4")));
    endpoint().enqueue("enqueueMovieExportJob", AmfAnswer::result(Variant("<r><exportRejected>busy</exportRejected></r>")));
    platform::files::File file(makeFile("clip.mp4", 300));
    auto token = publish(file, true);
    share->uploadFile(file);
    follow();

    // Publishing must have been shown and left again, which separates a rejection from an export
    // that was never tried.
    drive([&] { return std::find(statuses.begin(), statuses.end(), cap("Publishing")) != statuses.end() && status() != cap("Publishing"); });
    EXPECT_NE(status(), cap("Published"));
    EXPECT_FALSE(share->entryOfExport(token->exportToken.get()));
    // A timer still running would go on polling for a job that does not exist.
    EXPECT_FALSE(exporter->exportTimer().running());
}

// When the store is still pending, the item id comes from the polled status reply. The cases cover
// both spellings of the id element, blanks around the number, and a reply without an id.
TEST_F(ShareChain, AStoreFinishedByStatusPollingSharesTheItemTheReplyNames)
{
    struct Case {
        std::string statusReply;
        double sharedId;  // 0: nothing may be shared
    };
    const std::vector<Case> cases = {
        {"<storeFileStatus><status><done>true</done><progress>100</progress><contentItemId>8</contentItemId></status></storeFileStatus>", 8},
        {"<storeFileStatus><status><done>true</done><contentItemID> 9 </contentItemID></status></storeFileStatus>", 9},
        // No id in the reply: item 0 is never shared, and the publish waiting for the share is dropped.
        {"<storeFileStatus><status><done>true</done><progress>100</progress></status></storeFileStatus>", 0},
    };
    // Numbers the files clip1.mp4, clip2.mp4 and clip3.mp4, because the rounds share one manager
    // and one upload list and the entry is recognised by its name.
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statusReply);
        endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(1));
        endpoint().enqueue("storeFileStart", UploadRoutes::storeFileStartPending());
        endpoint().enqueue("getStoreFileStatus", AmfAnswer::result(c.statusReply));
        endpoint().enqueue("shareMediaItemWithCollaborationSpace", AmfAnswer::result(true));
        platform::files::File file(makeFile("clip" + std::to_string(++round) + ".mp4", 300));
        auto token = publish(file, false);
        // Recorded calls add up over the rounds, so each round compares with its own starting
        // count: the second starts at 1 and expects 2.
        const auto sharesBefore = callsOf("shareMediaItemWithCollaborationSpace").size();
        share->uploadFile(file);
        // The last entry may still belong to the round before, so the name has to match before it
        // is taken.
        drive([&] { return !progress->list->items.empty() && progress->list->items.back()->name() == file.name(); });
        auto mine = progress->list->items.back();
        if (c.sharedId > 0) {
            drive([&] { return mine->status() == cap("Shared"); });
            auto shared = callsOf("shareMediaItemWithCollaborationSpace");
            ASSERT_EQ(shared.size(), sharesBefore + 1);
            EXPECT_EQ(shared.back().arguments.at(1).toNumber(), c.sharedId);
            EXPECT_EQ(share->entryOf(token), mine);
        } else {
            ASSERT_TRUE(application::fileUploader::FileUploadManager::CAPTION_ERROR.empty());  // captions not loaded here
            drive([&] { return mine->status() == cap("Error"); });
            // Leaves time for a wrong share call to turn up before the count is compared.
            settle(100);
            EXPECT_EQ(callsOf("shareMediaItemWithCollaborationSpace").size(), sharesBefore);
            EXPECT_FALSE(share->publishFor(file));
            EXPECT_FALSE(share->entryOf(token));
        }
    }
}

// An error reply to the status poll ends the store, and the publish registered for the file must
// go with it.
TEST_F(ShareChain, AFailedStoreDropsItsPublish)
{
    endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(1));
    endpoint().enqueue("storeFileStart", UploadRoutes::storeFileStartPending());
    endpoint().enqueue("getStoreFileStatus", AmfAnswer::result("<error>storage full</error>"));
    platform::files::File file(makeFile("clip.mp4", 300));
    auto token = publish(file, true);
    share->uploadFile(file);
    follow();

    drive([&] { return status() == application::fileUploader::enums::FileUploadConstants::CAPTION_STORING_FAILED; });
    EXPECT_FALSE(share->publishFor(file));
    // A Publish pressed afterwards finds nothing to carry out.
    share->clearPublish(token);
    // Gives the late clearPublish a chance to cause a call, so the empty lists below mean
    // something.
    settle(100);
    EXPECT_TRUE(callsOf("shareMediaItemWithCollaborationSpace").empty());
    EXPECT_TRUE(callsOf("getContentItemObjectData").empty());
    EXPECT_EQ(saver->saves, 0);
    // The batch has to end after a failed store too, or code waiting for fileUploadDone would
    // hang.
    drive([&] { return shareBatchEnds >= 1; });
}

}  // namespace
