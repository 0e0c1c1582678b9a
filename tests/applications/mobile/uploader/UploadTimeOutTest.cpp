// Requests to the upload server that are never answered, a server that holds fewer bytes than it
// confirmed, and the one connection that carries the requests of a file.
#include "applications/mobile/uploader/UploadFixture.h"

#include "application/fileUploader/enums/FileUploadServer.h"
#include "applications/mobile/uploader/ResumableUploadClient.h"

#include <gtest/gtest.h>

#include <set>

using application::fileUploader::enums::FileUploadConstants;
using application::fileUploader::enums::FileUploadServer;
using test::UploadRoutes;

namespace {

constexpr std::size_t MIB = 1048576;
constexpr double CHUNK = 5242880;

class UploadTimeOut : public uploadtest::UploadFixture {
protected:
    void SetUp() override
    {
        UploadFixture::SetUp();
        endpoint().answer("storeFileStart", UploadRoutes::storeFileStartDone(123));
        endpoint().answer("keepAlive", UploadRoutes::keepAliveAnswer());
        manager->addEventListener("uploadStart", [this](platform::core::Event&) {
            auto entry = progress->list->items.back();
            entry->addEventListener("statusChanged", [this, raw = entry.get()](platform::core::Event&) {
                if (statuses.empty() || statuses.back().first != raw->status())
                    statuses.emplace_back(raw->status(), clock.now());
            });
        });
    }
    std::vector<int> partsSent() const
    {
        std::vector<int> parts;
        for (const auto& upload : state.uploads())
            parts.push_back(upload.part);
        return parts;
    }
    // The virtual time at which the entry first took `status`.
    double when(const std::string& status) const
    {
        for (const auto& [taken, at] : statuses)
            if (taken == status)
                return at;
        ADD_FAILURE() << "never " << status;
        return -1;
    }

    std::vector<std::pair<std::string, double>> statuses;
};

}  // namespace

TEST_F(UploadTimeOut, APartNeverAnsweredIsRecoveredAfterTheTimeOutAndSentAgain)
{
    ASSERT_EQ(FileUploadServer::REQUEST_TIMEOUT, 60000);
    std::string path = makeFile("clip.mp4", 12 * MIB);
    endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(1));
    state.withholdAnswerOfPart(2);

    manager->uploadFile(platform::files::File(path));
    drive([&] { return batchEnds == 1; });

    // The silent part fails once the time-out has passed; the recovery's keep-alive, the 1000 ms
    // before the status request and the 500 ms start delay follow, and the part goes again.
    double started = when(FileUploadConstants::CAPTION_UPLOADING_FILE);
    double failed = when(FileUploadConstants::IO_ERROR);
    EXPECT_GE(failed - started, 60000);
    EXPECT_LT(failed - started, 60000 + 10000);
    EXPECT_GE(when(FileUploadConstants::SYNCING) - failed, 1000);
    EXPECT_LT(when(FileUploadConstants::CAPTION_QUEUED) - failed, 1000 + 500 + 10000);
    EXPECT_EQ(partsSent(), (std::vector<int>{1, 2, 2, 3}));
    EXPECT_EQ(callsOf("keepAlive").size(), 1u);
    EXPECT_EQ(state.storedBytes("T1"), read(path));
    EXPECT_EQ(progress->list->items.front()->status(), FileUploadConstants::CAPTION_FINISHED_FILE);
}

TEST_F(UploadTimeOut, AOneRequestUploadNeverAnsweredEndsAfterTheTimeOutAsSent)
{
    FileUploadServer::REQUEST_TIMEOUT = 20000;  // the setting's value, whatever it is, is the one used
    std::string path = makeFile("photo.jpg", 1000);
    endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(1));
    state.withholdAnswerOfPart(0);

    manager->uploadFile(platform::files::File(path));
    drive([&] { return batchEnds == 1; });
    FileUploadServer::REQUEST_TIMEOUT = 60000;

    // Every byte went out, so the lost answer counts as delivered (no retry of a one-request upload).
    double waited = when(FileUploadConstants::CAPTION_QUEUED) - when(FileUploadConstants::CAPTION_UPLOADING_FILE);
    EXPECT_GE(waited, 20000);
    EXPECT_LT(waited, 20000 + 10000);
    EXPECT_EQ(partsSent(), (std::vector<int>{0}));
    EXPECT_EQ(state.storedBytes("T1"), read(path));
    EXPECT_EQ(progress->list->items.front()->status(), FileUploadConstants::CAPTION_FINISHED_FILE);
}

TEST_F(UploadTimeOut, AStatusHoldingFewerBytesThanConfirmedResendsFromTheFirstMissingByte)
{
    std::string path = makeFile("clip.mp4", 12 * MIB);
    endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(1));
    state.cutPart(3, 300000);

    manager->uploadFile(platform::files::File(path));
    // Parts 1 and 2 are confirmed and part 3 is cut; while the recovery's keep-alive is out, the server
    // loses everything after the first MiB of part 2. Its status request comes later in virtual time.
    drive([&] { return callsOf("keepAlive").size() == 1; });
    state.loseBytesFrom("T1", static_cast<std::size_t>(CHUNK) + MIB);
    drive([&] { return batchEnds == 1; });

    EXPECT_EQ(partsSent(), (std::vector<int>{1, 2, 2, 3}));
    EXPECT_EQ(log->containing("The upload server holds 6291456 bytes of 10485760 confirmed; sending again from byte 5242880").size(), 1u);
    EXPECT_EQ(state.storedBytes("T1"), read(path));
    EXPECT_EQ(progress->list->items.front()->status(), FileUploadConstants::CAPTION_FINISHED_FILE);
}

TEST_F(UploadTimeOut, ThePartsOfAFileAndItsStatusQueriesShareOneConnection)
{
    std::string path = makeFile("clip.mp4", 12 * MIB);
    endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(1));
    // A refusal by status leaves the connection open: the recovery's status query and the parts that
    // follow go on it.
    state.refusePart(2, 500);

    manager->uploadFile(platform::files::File(path));
    drive([&] { return batchEnds == 1; });

    std::vector<std::string> targets;
    std::set<std::size_t> connections;
    for (const auto& request : server().requests()) {
        if (request.path != UploadRoutes::UPLOAD_PATH && request.path != UploadRoutes::STATUS_PATH)
            continue;
        targets.push_back(request.path + (request.path == UploadRoutes::UPLOAD_PATH ? " " + request.queryValue("part").value_or("") : ""));
        connections.insert(request.connection);
    }
    EXPECT_EQ(targets, (std::vector<std::string>{"/upload 1", "/upload 2", "/status", "/upload 2", "/upload 3"}));
    EXPECT_EQ(connections.size(), 1u);
    EXPECT_EQ(state.storedBytes("T1"), read(path));
}
