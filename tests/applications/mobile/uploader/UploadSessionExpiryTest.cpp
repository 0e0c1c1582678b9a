/*
 * Checks that a batch survives a session that expires in the middle: the store call of an uploaded
 * file is refused, the session is resumed without a sign-in form, and the call is made again. The
 * test signs in, scripts one refusal followed by good answers, uploads two small files and then
 * counts calls and events. It builds the upload server and the manager itself, because its fixture
 * supplies the session and not the upload parts.
 */
#include "applications/cms/session/SessionManagerFixture.h"

#include "application/fileUploader/enums/FileUploadConstants.h"
#include "application/fileUploader/enums/FileUploadServer.h"
#include "application/fileUploader/events/FileStoreClientEvent.h"
#include "applications/mobile/uploader/ResumableUploadManager.h"
#include "applications/mobile/uploader/UploadFixture.h"
#include "platform/files/File.h"
#include "platform/files/TempFolder.h"
#include "support/upload/UploadRoutes.h"
#include "support/upload/UploadServerState.h"

#include <fstream>

namespace {

using application::fileUploader::enums::FileUploadConstants;
using application::fileUploader::events::FileStoreClientEvent;

class UploadAcrossSessionExpiry : public sessiontest::SessionManagerFixture {};

TEST_F(UploadAcrossSessionExpiry, ABatchWhoseStoreCallMeetsAnExpiredSessionResumesSilentlyAndCompletes)
{
    filetest::TempFolder folder;
    filetest::TempFolder serverFolder;
    // `state` works in the server folder and `routes` on `state`, so the three locals must be
    // created in this order.
    test::UploadServerState state(serverFolder.path().string());
    test::UploadRoutes routes(server(), state);
    application::fileUploader::enums::FileUploadConstants::restoreDefaults();
    application::fileUploader::enums::FileUploadServer::UPLOAD_SERVER = routes.baseUrl();
    signIn();
    // Forgets the events of the first sign-in, so the single loggedIn expected at the end comes
    // from the resumed session.
    root->events.clear();

    endpoint().answer("resumeSession", test::AmfAnswer::result(true).after(200));
    endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(2));
    // The queued fault is used up by the first call, and later calls get the standing answer
    // below. That makes three calls: the refused one, its repeat and the one for the second file.
    endpoint().enqueue("storeFileStart", test::AmfAnswer::fault("Server.Processing", "Session has expired"));
    endpoint().answer("storeFileStart", test::UploadRoutes::storeFileStartDone(77));
    endpoint().answer("getStoreFileStatusForEC2", test::AmfAnswer::result("<ok/>"));
    std::vector<platform::files::File> files;
    for (const auto* name : {"a.jpg", "b.jpg"}) {
        // Each file holds its own letter 1000 times, small enough for one request.
        std::ofstream(folder / name, std::ios::binary) << std::string(1000, name[0]);
        files.emplace_back(folder / name);
    }

    auto progress = std::make_shared<uploadtest::ProgressRecord>();
    auto manager = std::make_shared<applications::mobile::uploader::ResumableUploadManager>();
    manager->initialize();
    manager->setFileUploadProgress(progress);
    std::vector<std::string> stored;
    bool done = false;
    manager->addEventListener(FileStoreClientEvent::FILE_STORE_FINISHED,
        [&](platform::core::Event& e) { stored.push_back(static_cast<FileStoreClientEvent&>(e).info); });
    manager->addEventListener("fileUploadDone", [&](platform::core::Event&) { done = true; });
    manager->uploadFiles(files);
    // Up to 400 rounds, each adding 100 ms of virtual time when the batch hasn't ended.
    for (int i = 0; i < 400 && !done; ++i)
        if (!clock.runUntil([&] { return done; }, 20))
            clock.advance(100);

    ASSERT_TRUE(done);
    // Both files get the same scripted answer, so 77 appears twice, once per file.
    EXPECT_EQ(stored, (std::vector<std::string>{"77", "77"}));
    for (const auto& entry : progress->list->items)
        EXPECT_EQ(entry->status(), FileUploadConstants::CAPTION_FINISHED_FILE);
    EXPECT_EQ(callsOf("resumeSession"), 1u);
    EXPECT_EQ(callsOf("storeFileStart"), 3u);
    EXPECT_EQ(eventsOf("loggedIn"), 1);
    EXPECT_FALSE(formShown());
    // The listeners refer to `stored` and `done`, which are destroyed before `manager` at the end
    // of the scope, so the manager is released here.
    manager.reset();
    application::fileUploader::enums::FileUploadServer::UPLOAD_SERVER.clear();
}

}  // namespace
