#include "applications/mobile/uploader/UploadFixture.h"

#include "application/fileUploader/events/FileUploadEvent.h"
#include "applications/cms/managers/FileManager.h"
#include "applications/cms/managers/ProjectManager.h"
#include "applications/cms/models/ExportContext.h"
#include "applications/cms/models/ICMSContextM.h"
#include "applications/cms/models/Project.h"
#include "camera/managers/ExportManager.h"
#include "foundation/applications/cms/commands/CommandManager.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Timer.h"
#include "projects/cinefoldMobile/managers/ISaveManager.h"
#include "projects/cinefoldMobile/uploader/ShareFileUploadManager.h"

#include <gtest/gtest.h>

#include <mutex>

namespace {

std::string cap(const std::string& key)
{
    return foundation::kernel::captions::CaptionManager::getCaption(key);
}

using application::fileUploader::events::FileUploadEvent;
using applications::cinefold::controllers::ExportToken;
using applications::cms::models::Project;
using platform::core::Variant;
using projects::cinefoldMobile::models::ShareToken;
using projects::cinefoldMobile::uploader::ShareFileUploadManager;
using test::AmfAnswer;
using test::UploadRoutes;

class MobileWorkspace : public applications::cms::models::ExportContext, public applications::cms::models::ICMSContextM {
public:
    std::shared_ptr<Project> currentProject() const override { return m_project; }
    void setCurrentProject(std::shared_ptr<Project> project) override { m_project = std::move(project); }
    const std::optional<platform::files::File>& currentPreview() const override { return m_preview; }
    void setCurrentPreview(std::optional<platform::files::File> file) override { m_preview = std::move(file); }
    bool isUploading() const override { return m_uploading; }
    void setIsUploading(bool value) override { m_uploading = value; }

protected:
    std::shared_ptr<ICommandManager> createCommandManager() override
    {
        return std::make_shared<foundation::applications::cms::commands::CommandManager>();
    }

private:
    std::shared_ptr<Project> m_project;
    std::optional<platform::files::File> m_preview;
    bool m_uploading = false;
};

// Stands in for the movie-project saver: completes the token on a later turn, with or without a
// saved project.
class SaverDouble : public projects::cinefoldMobile::managers::ISaveManager {
public:
    double savedEditId = 99;
    bool fails = false;  // the store of the movie project fails
    int saves = 0;
    void saveShare(const projects::cinefoldMobile::models::ShareTokenPtr& token) override
    {
        ++saves;
        platform::runtime::Scheduler::callLater([token, id = savedEditId, failed = fails] {
            if (failed)
                token->saveFailed = true;
            else
                token->savedEditId = id;
            token->dispatchEvent(ShareToken::COMPLETE);
        });
    }
};

class ShareChain : public uploadtest::UploadFixture {
protected:
    ShareChain() { context = workspace; }

    void SetUp() override
    {
        UploadFixture::SetUp();
        endpoint().answer("keepAlive", UploadRoutes::keepAliveAnswer());
        endpoint().answer("getStoreFileStatusForEC2", AmfAnswer::result("<ok/>"));
        auto item = std::make_shared<applications::cms::models::CMSFile::ContentItem>();
        item->addMeta("collspaceId", 56.0);
        item->addMeta("collspaceName", "holiday");
        workspace->setCurrentProject(std::make_shared<Project>(item));
        projects::cinefoldMobile::managers::SaveManagers::factory() = [this] { return saver; };

        // The export status service lives beside the upload routes.
        application::fileUploader::enums::FileUploadServer::UPLOAD_SERVER = server().url("/exports");
        fileManager = std::make_shared<applications::cms::managers::FileManager>(connection(), nullptr);
        projectManager = std::make_shared<applications::cms::managers::ProjectManager>(fileManager, connection());
        exporter = std::make_shared<camera::managers::ExportManager>(workspace, &connection(), projectManager);
        application::fileUploader::enums::FileUploadServer::UPLOAD_SERVER = routes.baseUrl();
        server().handle("GET", "/exports/status", [this](const test::Request&) {
            std::lock_guard lock(m_mutex);
            ++m_exportQueries;
            test::Response response;
            response.body = m_exportStatus;
            return response;
        });

        share = std::make_shared<ShareFileUploadManager>();
        share->initialize();
        share->setFileUploadProgress(progress);
        share->setShareEnabled(true);
        share->addEventListener("fileUploadDone", [this](platform::core::Event&) { ++shareBatchEnds; });
        manager = share;
    }
    void TearDown() override
    {
        projects::cinefoldMobile::managers::SaveManagers::factory() = nullptr;
        share.reset();
        exporter.reset();
        projectManager.reset();
        fileManager.reset();
        server().removeRoute("GET", "/exports/status");
        UploadFixture::TearDown();
    }

    void setExportStatus(std::string xml)
    {
        std::lock_guard lock(m_mutex);
        m_exportStatus = std::move(xml);
    }
    int exportQueries()
    {
        std::lock_guard lock(m_mutex);
        return m_exportQueries;
    }
    std::shared_ptr<ShareToken> publish(const platform::files::File& file, bool enabled)
    {
        auto token = std::make_shared<ShareToken>();
        token->name = file.name();
        token->exportToken = std::make_shared<ExportToken>("Trip", 0);
        token->exportToken->addDestination("homepage");
        token->enabled = enabled;
        share->registerPublish(file, token);
        return token;
    }
    application::fileUploader::FileReferenceTicketPtr entry() const
    {
        return progress->list && !progress->list->items.empty() ? progress->list->items.front() : nullptr;
    }
    std::string status() const { return entry() ? entry()->status() : std::string(); }
    // Records every status the first entry shows, in order, without repeats.
    void follow()
    {
        drive([&] { return entry() != nullptr; });
        entry()->addEventListener(FileUploadEvent::STATUS_CHANGED, [this](platform::core::Event&) {
            if (statuses.empty() || statuses.back() != entry()->status())
                statuses.push_back(entry()->status());
        });
    }

    std::shared_ptr<MobileWorkspace> workspace = std::make_shared<MobileWorkspace>();
    std::shared_ptr<SaverDouble> saver = std::make_shared<SaverDouble>();
    std::shared_ptr<applications::cms::managers::FileManager> fileManager;
    std::shared_ptr<applications::cms::managers::ProjectManager> projectManager;
    std::shared_ptr<camera::managers::ExportManager> exporter;
    std::shared_ptr<ShareFileUploadManager> share;
    std::vector<std::string> statuses;
    int shareBatchEnds = 0;
    std::mutex m_mutex;
    int m_exportQueries = 0;
    std::string m_exportStatus = "<exports/>";
};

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

    drive([&] { return status() == cap("Publishing"); });
    auto shared = callsOf("shareMediaItemWithCollaborationSpace");
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].arguments.at(0).toNumber(), 56);
    EXPECT_EQ(shared[0].arguments.at(1).toNumber(), 7);
    EXPECT_EQ(callsOf("getContentItemObjectData").at(0).arguments.at(0).toNumber(), 7);
    EXPECT_EQ(saver->saves, 1);
    EXPECT_EQ(token->exportToken->contentItemId(), 99);
    drive([&] { return token->exportToken->id() == "job-1"; });

    int completes = 0;
    token->exportToken->addEventListener(ExportToken::COMPLETE, [&](platform::core::Event&) { ++completes; });
    setExportStatus("<exports><export><jobId>job-1</jobId><percentDone>100</percentDone><status>COMPLETED</status></export></exports>");
    clock.advance(5000);
    drive([&] { return status() == cap("Published"); });
    EXPECT_EQ(completes, 1);
    EXPECT_GE(exportQueries(), 1);
    const std::vector<std::string> chain(std::find(statuses.begin(), statuses.end(), cap("Sharing")), statuses.end());
    EXPECT_EQ(chain, (std::vector<std::string>{cap("Sharing"), cap("Shared"), cap("Saving"), cap("Publishing"), cap("Published")}));
    drive([&] { return shareBatchEnds >= 2; });  // at the store, and again after the export
}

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
    EXPECT_EQ(share->entryOf(token), entry());
    token->enabled = true;
    share->clearPublish(token);
    drive([&] { return saver->saves == 1 && status() == cap("Shared") && !share->entryOf(token); });
    EXPECT_TRUE(callsOf("enqueueMovieExportJob").empty());
}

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

    drive([&] { return saver->saves == 1 && !share->entryOf(token); });
    EXPECT_EQ(status(), cap("Error"));
    EXPECT_EQ(statuses.back(), cap("Error"));
    EXPECT_TRUE(callsOf("enqueueMovieExportJob").empty());
}

TEST_F(ShareChain, FailedShareEndsWithAnErrorAndDropsThePublish)
{
    endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(1));
    endpoint().answer("storeFileStart", UploadRoutes::storeFileStartDone(7));
    endpoint().enqueue("shareMediaItemWithCollaborationSpace", AmfAnswer::fault("Server.Error", "no such project"));
    platform::files::File file(makeFile("clip.mp4", 300));
    auto token = publish(file, true);
    share->uploadFile(file);
    follow();

    drive([&] { return status() != cap("Sharing") && std::find(statuses.begin(), statuses.end(), cap("Sharing")) != statuses.end(); });
    EXPECT_NE(status(), cap("Shared"));
    EXPECT_FALSE(share->publishFor(file));
    EXPECT_EQ(saver->saves, 0);
}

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

    drive([&] { return std::find(statuses.begin(), statuses.end(), cap("Publishing")) != statuses.end() && status() != cap("Publishing"); });
    EXPECT_NE(status(), cap("Published"));
    EXPECT_FALSE(share->entryOfExport(token->exportToken.get()));
    EXPECT_FALSE(exporter->exportTimer().running());
}

}  // namespace
