/*
 * Sets up a complete share run for tests: upload, share with a project, save a movie project,
 * export and watch the export's status. The workspace supplies the current project, SaverDouble
 * answers the save step, and a local status route answers the export step with XML that the test
 * can swap while the run is going. A test registers a publish token for a file, starts the upload,
 * then calls follow() and waits with drive() for the status it expects. SetUp must run before any
 * of this, because it creates the managers and registers the factory and the route.
 */
#pragma once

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

#include <algorithm>
#include <mutex>

namespace sharetest {

// Looks the expected text up by key, so the tests compare with the caption table and not with a
// fixed wording.
inline std::string cap(const std::string& key)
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

// Keeps project, preview and upload flag in plain members, so a test can set them and read back
// what the chain wrote. The one object serves both interfaces, which means export code and upload
// code see the same current project.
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
    // Copied into the token on success. The value 0 stands for a save that produced no project,
    // and the chain then ends without an export.
    double savedEditId = 99;
    bool fails = false;  // the store of the movie project fails
    int saves = 0;
    void saveShare(const projects::cinefoldMobile::models::ShareTokenPtr& token) override
    {
        ++saves;
        // The id and the failure flag are captured by value when the save is requested, so
        // changing them afterwards affects the next save but not one already pending. Holding the
        // token keeps it alive until the later turn.
        platform::runtime::Scheduler::callLater([token, id = savedEditId, failed = fails] {
            if (failed)
                token->saveFailed = true;
            else
                token->savedEditId = id;
            // COMPLETE is sent after a failure too, so a listener has to look at saveFailed;
            // savedEditId is left untouched in that case.
            token->dispatchEvent(ShareToken::COMPLETE);
        });
    }
};

// The share chain against the loopback AMF endpoint and upload routes: a workspace with a current
// project, the export manager with its status route, and a saver double.
class ShareChainFixture : public uploadtest::UploadFixture {
protected:
    // Members are initialised before the constructor body runs, so workspace already exists here,
    // and the context is in place before SetUp starts.
    ShareChainFixture() { context = workspace; }

    void SetUp() override
    {
        UploadFixture::SetUp();
        endpoint().answer("keepAlive", UploadRoutes::keepAliveAnswer());
        endpoint().answer("getStoreFileStatusForEC2", AmfAnswer::result("<ok/>"));
        auto item = std::make_shared<applications::cms::models::CMSFile::ContentItem>();
        item->addMeta("collspaceId", 56.0);
        item->addMeta("collspaceName", "holiday");
        workspace->setCurrentProject(std::make_shared<Project>(item));
        // The factory returns the fixture's own saver on each call, so a test can change its
        // settings and count its saves. The lambda holds this, which is why TearDown clears the
        // factory.
        projects::cinefoldMobile::managers::SaveManagers::factory() = [this] { return saver; };

        // The export status service lives beside the upload routes.
        application::fileUploader::enums::FileUploadServer::UPLOAD_SERVER = server().url("/exports");
        // These three are built while UPLOAD_SERVER holds the /exports address and the value is
        // put back right after them. Moving a construction out of this bracket would give it the
        // upload address instead.
        fileManager = std::make_shared<applications::cms::managers::FileManager>(connection(), nullptr);
        projectManager = std::make_shared<applications::cms::managers::ProjectManager>(fileManager, connection());
        exporter = std::make_shared<camera::managers::ExportManager>(workspace, &connection(), projectManager);
        application::fileUploader::enums::FileUploadServer::UPLOAD_SERVER = routes.baseUrl();
        server().handle("GET", "/exports/status", [this](const test::Request&) {
            // The status text and the counter are shared between this handler and the test body,
            // so both sides take the same mutex.
            std::lock_guard lock(m_mutex);
            ++m_exportQueries;
            test::Response response;
            response.body = m_exportStatus;
            return response;
        });

        share = createShareManager();
        share->initialize();
        share->setFileUploadProgress(progress);
        share->setShareEnabled(true);
        share->addEventListener("fileUploadDone", [this](platform::core::Event&) { ++shareBatchEnds; });
        // The inherited pointer now names the share manager too, so fixture code that works
        // through manager acts on the chain under test.
        manager = share;
    }
    void TearDown() override
    {
        projects::cinefoldMobile::managers::SaveManagers::factory() = nullptr;
        // Released from user to used: the exporter was given the project manager, which was given
        // the file manager. The exporter also received the address of the connection, so it goes
        // before the base fixture is torn down.
        share.reset();
        exporter.reset();
        projectManager.reset();
        fileManager.reset();
        server().removeRoute("GET", "/exports/status");
        UploadFixture::TearDown();
    }

    // The manager of the chain under test.
    virtual std::shared_ptr<ShareFileUploadManager> createShareManager()
    {
        return std::make_shared<ShareFileUploadManager>();
    }

    // May be called while a run is going; the next status query gets the new XML.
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
    // Registers the token for the file, so call it before uploadFile if the share is to find it.
    // With enabled false the chain stops after sharing until the test enables the token and calls
    // clearPublish.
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
        // Null while there is no list or the list is empty, which makes status() return an empty
        // string instead of failing.
        return progress->list && !progress->list->items.empty() ? progress->list->items.front() : nullptr;
    }
    std::string status() const { return entry() ? entry()->status() : std::string(); }
    // Records every status the first entry shows, in order, without repeats.
    void follow()
    {
        // The listener needs an entry to attach to, so follow() belongs after uploadFile. Statuses
        // shown before this point are not recorded.
        drive([&] { return entry() != nullptr; });
        entry()->addEventListener(FileUploadEvent::STATUS_CHANGED, [this](platform::core::Event&) {
            // Compares with the last record only, so a status that returns after a different one
            // is recorded again.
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

}  // namespace sharetest
