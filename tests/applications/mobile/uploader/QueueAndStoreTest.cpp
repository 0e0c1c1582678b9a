/*
 * Tests the upload queue, the store step that follows each transfer, and the takeover of uploads
 * started elsewhere. Files get tickets from the endpoint, are sent to the upload routes, and are
 * then stored either by a direct call or, in cloud mode, by polling for ticket statuses. The tests
 * script these replies, drive the loop until the batch ends, and compare entry captions, the ids
 * of finished stores and the queries the server saw. Several settings are static and shared by the
 * whole process, so whoever changes one has to put it back.
 */
#include "applications/mobile/uploader/UploadFixture.h"

#include "application/fileUploader/FileUploadManager.h"
#include "application/fileUploader/events/FileStoreClientEvent.h"
#include "application/fileUploader/events/FileUploadEvent.h"
#include "applications/mobile/uploader/SyncUploadClient.h"
#include "platform/core/ProgressEvent.h"
#include "platform/files/File.h"

#include <algorithm>

#include <gtest/gtest.h>

using application::fileUploader::FileUploadManager;
using application::fileUploader::enums::FileUploadConstants;
using application::fileUploader::events::FileStoreClientEvent;
using application::fileUploader::events::FileUploadEvent;
using test::AmfAnswer;
using test::UploadRoutes;
using test::UploadServerState;

namespace {

// Adds standing answers for the background calls and records finished stores, so a test has to
// script only the replies it is about.
class QueueAndStore : public uploadtest::UploadFixture {
protected:
    void SetUp() override
    {
        UploadFixture::SetUp();
        endpoint().answer("keepAlive", UploadRoutes::keepAliveAnswer());
        endpoint().answer("getStoreFileStatusForEC2", AmfAnswer::result("<ok/>"));
        manager->addEventListener(FileStoreClientEvent::FILE_STORE_FINISHED, [this](platform::core::Event& e) {
            stored.push_back(static_cast<FileStoreClientEvent&>(e).info);
        });
    }
    void TearDown() override
    {
        // Tests for cloud mode change this static setting; without the reset the next test would
        // run in that mode too.
        FileUploadManager::UPLOAD_MODE = "local";
        UploadFixture::TearDown();
    }
    const std::vector<application::fileUploader::FileReferenceTicketPtr>& entries() const { return progress->list->items; }
    // Finds a piece of text in the queries received so far. A trailing separator in the piece
    // makes the match exact: tickets=T1& does not match tickets=T1,T2.
    bool queried(const std::string& part) const
    {
        for (const auto& query : state.statusQueries())
            if (query.find(part) != std::string::npos)
                return true;
        return false;
    }
    static AmfAnswer fault() { return AmfAnswer::fault("Server.Processing.Refused", "refused"); }

    // Ids from the finished-store events, in the order the events arrived.
    std::vector<std::string> stored;
};

// In cloud mode the pending tickets are asked for together, in the order they were sent, and the
// batch ends when the replies have reported both as done.
TEST_F(QueueAndStore, CloudModeAsksForThePendingTicketsOldestFirst)
{
    FileUploadManager::UPLOAD_MODE = "amazon";
    endpoint().enqueue("getFileUploadTicketsForEC2", routes.ticketsAnswer(2));
    manager->uploadFiles({platform::files::File(makeFile("a.jpg", 100)), platform::files::File(makeFile("b.jpg", 200))});

    // The statuses stay unset until both tickets have been asked for in one query. The query with
    // T1 alone, checked next, comes from the time before the second file was sent.
    drive([&] { return queried("tickets=T1,T2&cache-breaker="); });
    EXPECT_TRUE(queried("method=getStatuses&format=xml&tickets=T1&cache-breaker="));
    state.setStatusesXml("<statuses><status><ticket>T2</ticket><done>true</done><contentItemID>8</contentItemID></status>"
                         "<status><ticket>T1</ticket><done>true</done><contentItemID>7</contentItemID></status></statuses>");
    drive([&] { return batchEnds == 1; });

    // The reply lists T2 before T1, so 8 comes first: stores finish in the order of the reply, not
    // of the upload.
    EXPECT_EQ(stored, (std::vector<std::string>{"8", "7"}));
    // The ticket request carries the file sizes as text; the first file has 100 bytes.
    EXPECT_EQ(callsOf("getFileUploadTicketsForEC2").front().arguments.at(0).at(0).toString(), "100");
    EXPECT_TRUE(callsOf("storeFileStart").empty());
}

// Replies without a status entry are counted, and the third one ends the batch. The file then
// keeps its queued caption, counts as not stored, and the log gets a single message.
TEST_F(QueueAndStore, CloudModeGivesUpAfterThreeRepliesWithoutEntries)
{
    FileUploadManager::UPLOAD_MODE = "amazon";
    state.setStatusesXml("<statuses/>");
    endpoint().enqueue("getFileUploadTicketsForEC2", routes.ticketsAnswer(1));
    manager->uploadFile(platform::files::File(makeFile("a.jpg", 100)));

    drive([&] { return batchEnds == 1; });

    EXPECT_EQ(state.statusQueries().size(), 3u);
    EXPECT_EQ(log->containing("No status information on the upload").size(), 1u);
    EXPECT_EQ(entries().front()->status(), FileUploadConstants::CAPTION_QUEUED);
    EXPECT_TRUE(stored.empty());
}

// A fault and a reply with an empty ticket list must end the same way: the entry fails and the
// batch is closed.
TEST_F(QueueAndStore, AFailedTicketCallFailsItsEntriesAndEndsTheBatch)
{
    for (const AmfAnswer& answer : {fault(), AmfAnswer::result("<response><tickets/></response>")}) {
        endpoint().enqueue("getFileUploadTickets", answer);
        // Started by hand so that its pause can be seen: uploading stops the keep-alive before
        // uploadFile returns, and the end of the batch starts it again.
        services::rpc::RPCKeepAlive::getInstance().start();
        // The manager is reused, so the counter goes on from the first round and the check is for
        // one more end.
        int ends = batchEnds;
        manager->uploadFile(platform::files::File(makeFile("a.jpg", 100)));
        EXPECT_FALSE(services::rpc::RPCKeepAlive::getInstance().running());
        drive([&] { return batchEnds == ends + 1; });
        EXPECT_EQ(entries().back()->status(), FileUploadConstants::ERROR_INIT);
        EXPECT_TRUE(services::rpc::RPCKeepAlive::getInstance().running());
        EXPECT_FALSE(manager->isUploading());
    }
}

// Replies can overtake each other, so a ticket must follow its request and not the order of
// arrival.
TEST_F(QueueAndStore, EachTicketReplyGoesToTheBatchThatAskedEvenWhenItComesLate)
{
    // The first reply is delayed by 600 while the second comes without delay, so B1 arrives before
    // A1.
    endpoint().enqueue("getFileUploadTickets",
        AmfAnswer::result(UploadServerState::ticketReplyXml(routes.uploadUrl(), {"A1"})).after(600));
    endpoint().enqueue("getFileUploadTickets", AmfAnswer::result(UploadServerState::ticketReplyXml(routes.uploadUrl(), {"B1"})));
    endpoint().answer("storeFileStart", UploadRoutes::storeFileStartDone(5));
    manager->uploadFile(platform::files::File(makeFile("first.jpg", 100)));
    manager->uploadFile(platform::files::File(makeFile("second.jpg", 100)));

    drive([&] { return batchEnds == 1 && stored.size() == 2; });
    ASSERT_EQ(entries().size(), 2u);
    EXPECT_EQ(entries()[0]->ticket(), "A1");
    EXPECT_EQ(entries()[1]->ticket(), "B1");
    // Comparing the bytes shows that the first file's content really went out under A1, not just
    // that the entry carries the right label.
    EXPECT_EQ(state.storedBytes("A1"), read(folder / "first.jpg"));
}

// Covers stores that get no usable answer. Each must end with the storing-failed caption and close
// the batch, and the number of status calls shows how long the manager keeps trying.
TEST_F(QueueAndStore, StoresThatCannotEndAreFailedInsteadOfLeftStoring)
{
    struct Case {
        const char* what;
        std::vector<AmfAnswer> start;
        std::vector<AmfAnswer> status;
        std::size_t statusCalls;
    };
    std::vector<Case> cases = {
        {"store-start fault", {fault()}, {}, 0},
        {"status of another root", {UploadRoutes::storeFileStartPending()}, {AmfAnswer::result("<other/>")}, 1},
        {"status call failing", {UploadRoutes::storeFileStartPending()}, {fault()}, 5},
    };
    for (const Case& c : cases) {
        // Drops the answers of the round before, so the background answers have to be given again.
        // The exact call counts below also depend on starting from nothing.
        endpoint().reset();
        endpoint().answer("keepAlive", UploadRoutes::keepAliveAnswer());
        endpoint().answer("getStoreFileStatusForEC2", AmfAnswer::result("<ok/>"));
        endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(1));
        for (const auto& answer : c.start)
            endpoint().answer("storeFileStart", answer);
        for (const auto& answer : c.status)
            endpoint().answer("getStoreFileStatus", answer);
        int ends = batchEnds;
        manager->uploadFile(platform::files::File(makeFile("a.jpg", 100)));
        drive([&] { return batchEnds == ends + 1; });
        EXPECT_EQ(entries().back()->status(), FileUploadConstants::CAPTION_STORING_FAILED) << c.what;
        EXPECT_EQ(callsOf("getStoreFileStatus").size(), c.statusCalls) << c.what;
        EXPECT_FALSE(log->containing("{STORING_FAILED} ").empty()) << c.what;
    }
}

// The cut transfer cannot be resumed because the keep-alive keeps failing. That file must end with
// an input/output error while the second one is still sent and stored.
TEST_F(QueueAndStore, ARecoveryWhoseKeepAliveFailsForGoodEndsTheUpload)
{
    // Replaces the good answer from SetUp, so the recovery's keep-alive calls fail on each try.
    endpoint().answer("keepAlive", fault());
    endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(2));
    endpoint().answer("storeFileStart", UploadRoutes::storeFileStartDone(9));
    // Only the first file is large enough, at 6291456 bytes, to be hit by this cut; b.jpg has 10
    // bytes.
    state.cutPart(1, 5000);
    manager->uploadFiles({platform::files::File(makeFile("big.mp4", 6 * 1048576)), platform::files::File(makeFile("b.jpg", 10))});

    drive([&] { return batchEnds == 1; });

    EXPECT_EQ(entries()[0]->status(), FileUploadConstants::IO_ERROR);
    EXPECT_EQ(entries()[1]->status(), FileUploadConstants::CAPTION_FINISHED_FILE);
    // No status query may go out, which shows that the recovery gave up before asking the server
    // how much had arrived.
    EXPECT_TRUE(state.statusQueries().empty());
}

// The total counts each byte twice, once for sending and once for storing: a 100-byte file gives
// 200, stands at 100 when sent and at 200 when stored.
TEST_F(QueueAndStore, OverallProgressCountsEachFileOnceSentAndOnceStored)
{
    endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(1));
    endpoint().answer("storeFileStart", UploadRoutes::storeFileStartDone(3));
    std::vector<std::pair<double, double>> reports;
    manager->addEventListener("progress", [&](platform::core::Event& e) {
        auto& p = static_cast<platform::core::ProgressEvent&>(e);
        reports.emplace_back(p.bytesLoaded(), p.bytesTotal());
    });
    manager->uploadFile(platform::files::File(makeFile("a.jpg", 100)));
    drive([&] { return batchEnds == 1; });

    ASSERT_FALSE(reports.empty());
    EXPECT_NE(std::find(reports.begin(), reports.end(), std::make_pair(100.0, 200.0)), reports.end());
    EXPECT_EQ(reports.back(), std::make_pair(200.0, 200.0));
    // Holds for each report, so a progress bar fed with these values cannot pass its end.
    for (const auto& [loaded, total] : reports)
        EXPECT_LE(loaded, total);
}

// Cancelling covers the file being sent as well as the two still waiting. None of them ended in an
// error, so clearing leaves the list empty and the total size at 0.
TEST_F(QueueAndStore, CancelAllCancelsWhatIsNotYetSentAndClearingKeepsOnlyErrors)
{
    endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(3));
    int canceled = 0;
    manager->uploadFiles({platform::files::File(makeFile("a.jpg", 100)), platform::files::File(makeFile("b.jpg", 100)),
        platform::files::File(makeFile("c.jpg", 100))});
    // Waits until the first file is in transfer, so that cancelAll meets both a running entry and
    // queued ones.
    drive([&] { return entries().size() == 3 && entries()[0]->status() == FileUploadConstants::CAPTION_UPLOADING_FILE; });
    for (const auto& entry : entries())
        entry->addEventListener(FileUploadEvent::STATUS_CHANGED, [&, raw = entry.get()](platform::core::Event&) {
            canceled += raw->status() == FileUploadConstants::CAPTION_CANCELED;
        });
    manager->cancelAll();
    drive([&] { return batchEnds == 1; });
    EXPECT_EQ(canceled, 3);
    EXPECT_TRUE(state.uploads().empty());
    manager->clearFinishedFiles();
    EXPECT_TRUE(entries().empty());
    EXPECT_EQ(manager->totalSize(), 0);
}

// Uses the same fixture under its own name, so the takeover tests are listed and filtered
// separately.
class UploadSync : public QueueAndStore {};

// Four tickets come back from the sync call, each with a different outcome: S1 is taken over and
// stored, S 2 is followed until it ends, and the other two never become entries.
TEST_F(UploadSync, TakesOverFinishedTransfersOnlyAndStopsFollowingBrokenTickets)
{
    // Lowered so that the test soon reaches the point where an unusable ticket is given up; the
    // last line of the test restores 12.
    applications::mobile::uploader::SyncUploadClient::MAX_UNUSABLE_REPLIES = 3;
    // The list is separated by semicolons and ends with one, and one ticket contains a blank. That
    // blank must appear as %20 in the query, which is checked below.
    state.setSyncTickets("42", "S1;S 2;S3;bad;");
    state.setTicketStatus("S1", R"({"status":4,"fileName":"clip.mp4","bytesTotal":100,"id":"S1"})");
    state.setTicketStatus("S 2", R"({"status":7,"fileName":"b.mp4","bytesTotal":100,"id":"S 2"})");
    state.setTicketStatus("S3", R"({"status":100,"fileName":"notes.txt","bytesTotal":100,"id":"S3"})");
    state.setTicketStatus("bad", R"({"status":-100,"fileName":"c.mp4","bytesTotal":100,"id":"bad"})");
    endpoint().answer("storeFileStart", UploadRoutes::storeFileStartDone(11));
    int starts = 0;
    int invalid = 0;
    manager->addEventListener(FileUploadEvent::UPLOAD_START, [&](platform::core::Event&) { ++starts; });
    manager->addEventListener(FileUploadEvent::FILE_INVALID, [&](platform::core::Event&) { ++invalid; });

    manager->syncUploads(42);
    // Waiting for at least eight queries lets several polling rounds pass, so the counts checked
    // next are not taken after the first round.
    drive([&] { return stored.size() == 1 && queried("ticket=bad&") && state.statusQueries().size() >= 8; });
    EXPECT_TRUE(queried("ticket=S%202&cache-breaker="));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(invalid, 1);
    ASSERT_EQ(entries().size(), 1u);
    // The transfer was made elsewhere and has already finished, so there is nothing here that a
    // cancel could stop.
    EXPECT_FALSE(entries()[0]->isCancelable());
    EXPECT_EQ(entries()[0]->ticket(), "S1");

    // The paused upload is still followed; once it has ended it is taken over.
    state.setTicketStatus("S 2", R"({"status":5,"fileName":"b.mp4","bytesTotal":100,"id":"S 2"})");
    drive([&] { return stored.size() == 2; });
    EXPECT_EQ(callsOf("storeFileStart").size(), 2u);
    std::size_t badQueries = 0;
    for (const auto& query : state.statusQueries())
        badQueries += query.find("ticket=bad&") != std::string::npos;
    // Exactly the limit set above: polling of this ticket stopped after three replies, although S
    // 2 was still being followed.
    EXPECT_EQ(badQueries, 3u);
    applications::mobile::uploader::SyncUploadClient::MAX_UNUSABLE_REPLIES = 12;
}

}  // namespace
