/*
 * Runs whole uploads against scripted AMF answers and a recording upload server, to check how a
 * file is split into parts, recovered after a failure and handed to the store. A test queues
 * ticket answers, sets up the failure of a numbered part on `state`, starts the upload and lets
 * `drive` run until `batchEnds` reaches the expected count. Statuses, calls and stored bytes are
 * compared after that. The failure has to be set before the upload starts, and part 0 stands for a
 * file that goes out in a single request.
 */
#include "applications/mobile/uploader/UploadFixture.h"

#include "application/fileUploader/events/FileStoreClientEvent.h"
#include "applications/mobile/uploader/ResumableUploadClient.h"
#include "platform/codecs/MD5.h"
#include "platform/files/File.h"

#include <cstdio>

#include <gtest/gtest.h>

using application::fileUploader::enums::FileUploadConstants;
using application::fileUploader::events::FileStoreClientEvent;
using applications::mobile::uploader::ResumableUploadClient;
using test::UploadRoutes;

namespace {

constexpr std::size_t MIB = 1048576;

class ResumableUpload : public uploadtest::UploadFixture {
protected:
    // Answers given with `answer` serve every later call, while ticket answers go through
    // `enqueue` and serve one call each, so a test queues one for each batch it starts.
    void scriptStore()
    {
        endpoint().answer("storeFileStart", UploadRoutes::storeFileStartDone(123));
        endpoint().answer("getStoreFileStatusForEC2", test::AmfAnswer::result("<ok/>"));
        endpoint().answer("keepAlive", UploadRoutes::keepAliveAnswer());
    }
    // Built from what the server recorded as taken: a part that was cut or answered by a page is
    // absent, so its repeat shows up once.
    std::vector<int> partsSent() const
    {
        std::vector<int> parts;
        for (const auto& upload : state.uploads())
            parts.push_back(upload.part);
        return parts;
    }
    std::size_t keepAlives() const { return callsOf("keepAlive").size(); }
};

TEST_F(ResumableUpload, LocalModeSendsThreePartsStoresAndRestartsTheKeepAlive)
{
    // 12 MiB is 12582912 bytes: two parts of 5242880 and a last one of 2097152.
    std::string path = makeFile("clip.mp4", 12 * MIB);
    endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(1));
    scriptStore();
    std::vector<std::string> infos;
    manager->addEventListener(FileStoreClientEvent::FILE_STORE_FINISHED, [&](platform::core::Event& e) {
        infos.push_back(static_cast<FileStoreClientEvent&>(e).info);
    });
    // Started here so the test can see uploadFile stop it at once, before `drive` runs anything,
    // and find it running again after the batch.
    services::rpc::RPCKeepAlive::getInstance().start();

    manager->uploadFile(platform::files::File(path));
    EXPECT_FALSE(services::rpc::RPCKeepAlive::getInstance().running());
    drive([&] { return batchEnds == 1; });

    auto uploads = state.uploads();
    ASSERT_EQ(uploads.size(), 3u);
    std::vector<std::size_t> sizes = {5242880, 5242880, 2097152};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(uploads[i].part, static_cast<int>(i + 1));
        EXPECT_EQ(uploads[i].bytes, sizes[i]);
        std::string end = "&part=" + std::to_string(i + 1);
        EXPECT_EQ(uploads[i].target.substr(uploads[i].target.size() - end.size()), end);
        EXPECT_NE(uploads[i].target.find("/upload?&ticket=T1&cache-breaker="), std::string::npos);
    }
    // Comparing digests keeps a mismatch readable; comparing the strings would print 12 MiB of
    // binary.
    EXPECT_EQ(platform::codecs::MD5::hashText(state.storedBytes("T1")), platform::codecs::MD5::hashText(read(path)));
    EXPECT_EQ(infos, std::vector<std::string>{"123"});
    EXPECT_EQ(progress->list->items.front()->status(), FileUploadConstants::CAPTION_FINISHED_FILE);
    EXPECT_TRUE(services::rpc::RPCKeepAlive::getInstance().running());
    EXPECT_EQ(progress->done, 1);
}

TEST_F(ResumableUpload, ACutPartIsRecoveredAfterKeepAliveAndStatusAndSentAgainWhole)
{
    std::string path = makeFile("clip.mp4", 12 * MIB);
    endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(1));
    scriptStore();
    state.cutPart(2, 300000);
    // The first status query gets this text, which makes the recovery ask again; the second finds
    // the upload paused, and part 2 goes out once more.
    state.scriptStatus("T1", {"Upload started"});
    // Virtual time of each status the entry takes.
    std::vector<std::pair<std::string, double>> statuses;
    manager->addEventListener("uploadStart", [&](platform::core::Event&) {
        auto entry = progress->list->items.front();
        // The listener belongs to the entry, so it captures a raw pointer; a captured shared_ptr
        // would make the entry own itself.
        entry->addEventListener("statusChanged", [&, raw = entry.get()](platform::core::Event&) {
            // Repeats of the current status are merged, which the fixed indexes used below depend
            // on: 1 is the I/O error, 2 the syncing, 3 the second upload.
            if (statuses.empty() || statuses.back().first != raw->status())
                statuses.emplace_back(raw->status(), clock.now());
        });
    });

    manager->uploadFile(platform::files::File(path));
    drive([&] { return batchEnds == 1; });

    std::vector<std::string> order;
    for (const auto& [status, at] : statuses)
        order.push_back(status);
    EXPECT_EQ(order, (std::vector<std::string>{FileUploadConstants::CAPTION_UPLOADING_FILE, FileUploadConstants::IO_ERROR, FileUploadConstants::SYNCING,
                         FileUploadConstants::CAPTION_UPLOADING_FILE, FileUploadConstants::CAPTION_QUEUED,
                         FileUploadConstants::CAPTION_STORING, FileUploadConstants::CAPTION_FINISHED_FILE}));
    // Stops the test here if statuses are missing, since the next checks index up to 3.
    ASSERT_GE(statuses.size(), 4u);
    // The first status request comes 1000 ms after the keep-alive's answer, the second 2000 ms after the
    // first answer; the second answer sends the part again.
    EXPECT_GE(statuses[2].second - statuses[1].second, 1000);
    EXPECT_GE(statuses[3].second - statuses[2].second, 2000);

    EXPECT_EQ(partsSent(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(keepAlives(), 1u);
    EXPECT_EQ(log->containing("Error at upload: adding the item back in the queue").size(), 1u);
    auto queries = state.statusQueries();
    ASSERT_EQ(queries.size(), 2u);
    EXPECT_EQ(queries[0], "ticket=T1");
    EXPECT_EQ(queries[1], "ticket=T1");
    EXPECT_EQ(log->containing("Uploader status received: Upload started").size(), 1u);
    EXPECT_EQ(log->containing("Uploader status received: Upload paused").size(), 1u);
    EXPECT_EQ(state.storedBytes("T1"), read(path));
}

// Ten cuts are each followed by a keep-alive and another try; the eleventh ends the ticket without
// one. The batch itself goes on to its second file.
TEST_F(ResumableUpload, ElevenCutsInARowEndTheTicketWithAnInputOutputErrorAndTheNextStarts)
{
    // 6 MiB is sent in two parts, so the cuts meet a resumable part 1. The 100 byte file goes in
    // one request as part 0 and is not touched by them.
    std::string big = makeFile("big.mp4", 6 * MIB);
    std::string small = makeFile("small.mp4", 100);
    endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(2));
    scriptStore();
    state.cutPart(1, 2000, 11);

    manager->uploadFiles({platform::files::File(big), platform::files::File(small)});
    drive([&] { return batchEnds == 1; });

    EXPECT_EQ(keepAlives(), 10u);
    const auto& items = progress->list->items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->status(), FileUploadConstants::IO_ERROR);
    EXPECT_EQ(items[1]->status(), FileUploadConstants::CAPTION_FINISHED_FILE);
    EXPECT_EQ(state.storedBytes("T2"), read(small));
}

TEST_F(ResumableUpload, RandomCutsInRandomPartsStillStoreTheSourceByteForByte)
{
    // A fixed seed repeats the same cuts on every run, and the printed values tell which cut a
    // failing run had.
    unsigned seed = 20261227;
    std::mt19937 random(seed);
    std::printf("cut seed %u\n", seed);
    const std::size_t size = 5242880 + 1048576;
    std::string path = makeFile("clip.mp4", size, seed);
    scriptStore();
    for (int run = 0; run < 20; ++run) {
        // The file has a part 1 of 5242880 bytes and a part 2 of 1048576, so the offset is drawn
        // from 1 up to the size of the chosen part.
        int part = 1 + static_cast<int>(random() % 2);
        std::size_t offset = 1 + random() % (part == 1 ? 5242880 : 1048576);
        std::printf("run %d: part %d cut after %zu request bytes\n", run, part, offset);
        state.cutPart(part, offset);
        endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(1));
        manager->uploadFile(platform::files::File(path));
        // Batch ends and ticket numbers both add up over the loop: run 0 waits for 1 and reads T1,
        // run 19 waits for 20 and reads T20.
        drive([&] { return batchEnds == run + 1; });
        std::string ticket = "T" + std::to_string(run + 1);
        EXPECT_EQ(platform::codecs::MD5::hashText(state.storedBytes(ticket)), platform::codecs::MD5::hashText(read(path)))
            << "run " << run;
    }
}

// With a single request there is no part to resume. If all bytes went out and the answer is lost,
// the file counts as sent; an answer with status 500 is a failure.
TEST_F(ResumableUpload, AWholeUploadLostAfterItsLastByteCountsButARefusalDoesNot)
{
    endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(1));
    endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(1));
    scriptStore();
    state.dropAnswerOfPart(0);
    manager->uploadFile(platform::files::File(makeFile("photo.jpg", 100)));
    drive([&] { return batchEnds == 1; });
    EXPECT_EQ(progress->list->items.back()->status(), FileUploadConstants::CAPTION_FINISHED_FILE);

    state.refusePart(0, 500);
    manager->uploadFile(platform::files::File(makeFile("other.jpg", 100)));
    drive([&] { return batchEnds == 2; });
    EXPECT_EQ(progress->list->items.back()->status(), FileUploadConstants::IO_ERROR);
    // The one call belongs to photo.jpg; the refused file must not reach the store.
    EXPECT_EQ(callsOf("storeFileStart").size(), 1u);
}

// An answer that arrives but is a page does not confirm the part, so it takes the same recovery as
// a cut connection: keep-alive, status query, part 2 again.
TEST_F(ResumableUpload, APartAnsweredWithAPageIsRecoveredAndSentAgain)
{
    std::string path = makeFile("clip.mp4", 12 * MIB);
    endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(1));
    scriptStore();
    state.answerPartWithPage(2);

    manager->uploadFile(platform::files::File(path));
    drive([&] { return batchEnds == 1; });

    EXPECT_EQ(log->containing("Upload request answered by a page instead of the upload server").size(), 1u);
    EXPECT_EQ(keepAlives(), 1u);
    EXPECT_EQ(state.statusQueries(), std::vector<std::string>{"ticket=T1"});
    EXPECT_EQ(partsSent(), (std::vector<int>{1, 2, 3}));  // the page's part was not taken
    EXPECT_EQ(state.missingBytes("T1"), "");
    EXPECT_EQ(platform::codecs::MD5::hashText(state.storedBytes("T1")), platform::codecs::MD5::hashText(read(path)));
    EXPECT_EQ(progress->list->items.front()->status(), FileUploadConstants::CAPTION_FINISHED_FILE);
}

// Unlike a lost answer, a page is proof that the upload server did not take the file, so the entry
// fails and no store call is made.
TEST_F(ResumableUpload, AWholeUploadAnsweredWithAPageFailsInsteadOfGoingToTheStore)
{
    endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(1));
    scriptStore();
    state.answerPartWithPage(0);
    manager->uploadFile(platform::files::File(makeFile("photo.jpg", 100)));
    drive([&] { return batchEnds == 1; });
    EXPECT_EQ(progress->list->items.back()->status(), FileUploadConstants::IO_ERROR);
    EXPECT_TRUE(callsOf("storeFileStart").empty());
}

}  // namespace
