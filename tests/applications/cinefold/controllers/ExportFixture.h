/*
 * Gives export tests a workspace with a current project, file and project managers on the loopback
 * connection, and a route that answers export status queries. A test installs a configuration,
 * runs the "export" command through the workspace's command manager and then reads the call that
 * reached the endpoint in decoded form. The token passed in is the object the export works on, so
 * its id can be read back after the answer. The status route shares its reply and its recorded
 * queries with the test body under one mutex.
 */
#pragma once

#include "application/fileUploader/enums/FileUploadServer.h"
#include "applications/cinefold/controllers/ExportToken.h"
#include "applications/cms/commands/Commands.h"
#include "applications/cms/managers/FileManager.h"
#include "applications/cms/managers/ManagerFixture.h"
#include "applications/cms/managers/ProjectManager.h"
#include "applications/cms/models/ExportContext.h"
#include "applications/cms/models/IProjectContext.h"
#include "applications/cms/models/ISocialConnectionContext.h"
#include "applications/cms/models/Project.h"
#include "applications/cms/models/connections/YoutubeConnection.h"
#include "foundation/applications/cms/commands/CommandManager.h"
#include "foundation/kernel/instance/InstanceConfigurator.h"
#include "foundation/kernel/instance/InstanceConfiguratorRegistry.h"
#include "platform/codecs/Base64.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace exporttest {

using applications::cinefold::controllers::ExportToken;
using applications::cms::models::Project;
using platform::core::Variant;

// The workspace as the mobile application shapes it: export jobs, a current project, social
// connections and commands.
class ExportWorkspace : public applications::cms::models::ExportContext,
                        public applications::cms::models::IProjectContext,
                        public applications::cms::models::ISocialConnectionContext {
public:
    using Connection = applications::cms::models::connections::Connection;

    // Null until setCurrentProject() is called; ExportFixture does that in SetUp.
    std::shared_ptr<Project> currentProject() const override { return m_project; }
    void setCurrentProject(std::shared_ptr<Project> project) override { m_project = std::move(project); }
    // YouTube is the one connection this workspace has; the other three are reported as null.
    std::shared_ptr<Connection> facebook() const override { return nullptr; }
    std::shared_ptr<Connection> twitter() const override { return nullptr; }
    std::shared_ptr<Connection> youtube() const override { return m_youtube; }
    std::shared_ptr<Connection> vimeo() const override { return nullptr; }

    // Public, so that a test can switch the connection on or off and see what an export does to
    // it.
    std::shared_ptr<Connection> m_youtube = std::make_shared<applications::cms::models::connections::YoutubeConnection>();

protected:
    std::shared_ptr<ICommandManager> createCommandManager() override
    {
        return std::make_shared<foundation::applications::cms::commands::CommandManager>();
    }

private:
    std::shared_ptr<Project> m_project;
};

// Turns Base64 text back into a string, for example "MjA=" into "20". The result is unwrapped
// without a check, so the input has to be valid Base64.
inline std::string decode(const Variant& value)
{
    auto bytes = platform::codecs::Base64::decode(value.toString()).value();
    return std::string(bytes.begin(), bytes.end());
}

// The real remote connection and project manager against the loopback endpoint, the upload server's
// export status route, and a workspace whose current project is space 56.
class ExportFixture : public managertest::ManagerFixture {
protected:
    // Member initializers run before the constructor body, so the workspace already exists here
    // and is in place before the base SetUp starts.
    ExportFixture() { context = workspace; }

    void SetUp() override
    {
        ManagerFixture::SetUp();
        setContext(5);
        auto item = std::make_shared<applications::cms::models::CMSFile::ContentItem>();
        // The project takes its identity from this metadata: the space id 56 and the name
        // "holiday".
        item->addMeta("collspaceId", 56.0);
        item->addMeta("collspaceName", "holiday");
        workspace->setCurrentProject(std::make_shared<Project>(item));
        // Status queries go to a path under this address, so with "/upload" as the base they reach
        // the "/upload/status" route below.
        application::fileUploader::enums::FileUploadServer::UPLOAD_SERVER = server().url("/upload");
        server().handle("GET", "/upload/status", [this](const test::Request& request) {
            std::lock_guard lock(m_mutex);
            m_statusQueries.push_back(request.query);
            test::Response response;
            response.headers = {{"Content-Type", "text/xml"}};
            response.body = m_statusReply;
            return response;
        });
        fileManager = std::make_shared<applications::cms::managers::FileManager>(connection(), nullptr);
        // Built on the file manager, so it comes second here and is released first in TearDown.
        projectManager = std::make_shared<applications::cms::managers::ProjectManager>(fileManager, connection());
    }
    void TearDown() override
    {
        foundation::kernel::instance::InstanceConfiguratorRegistry::setInstance(nullptr);
        projectManager.reset();
        fileManager.reset();
        server().removeRoute("GET", "/upload/status");
        ManagerFixture::TearDown();
    }

    void setStatusReply(std::string xml)
    {
        std::lock_guard lock(m_mutex);
        m_statusReply = std::move(xml);
    }
    std::vector<std::string> statusQueries()
    {
        std::lock_guard lock(m_mutex);
        return m_statusQueries;
    }
    // Installs an installation configuration with the given features; the fixture removes it.
    std::shared_ptr<foundation::kernel::instance::InstanceConfigurator> configure(const std::vector<std::string>& features = {})
    {
        // Each call installs a new configuration in place of the last, so configure() without
        // arguments also drops features set earlier. The result is returned so that a test can add
        // options to it.
        auto configuration = std::make_shared<foundation::kernel::instance::InstanceConfigurator>();
        configuration->addFeatures(features);
        foundation::kernel::instance::InstanceConfiguratorRegistry::setInstance(configuration);
        return configuration;
    }
    void runExport(const std::shared_ptr<ExportToken>& token)
    {
        workspace->commandManager()->execute(applications::cms::commands::Commands::EXPORT, Variant::native(token));
    }
    // Runs "export" and answers the enqueue call with `answer`.
    std::shared_ptr<ExportToken> exportWith(const std::string& answer, const std::string& name = "clip")
    {
        auto token = std::make_shared<ExportToken>(name, 20);
        // The answer is queued before the command runs, so it is there when the call arrives. The
        // function does not wait for it; the caller has to.
        endpoint().enqueue("enqueueMovieExportJob", test::AmfAnswer::result(Variant(answer)));
        runExport(token);
        return token;
    }
    std::map<std::string, std::string> lastRequest()
    {
        auto calls = callsOf("enqueueMovieExportJob");
        std::map<std::string, std::string> decoded;
        // Without a call the map is empty, so looking up a field then gives an empty string.
        if (calls.empty())
            return decoded;
        // Keys and values are both Base64 in the call, so each side is decoded.
        for (const auto& [key, value] : calls.back().arguments.asArray().at(0).asObject())
            decoded[decode(Variant(key))] = decode(value);
        return decoded;
    }
    int jobs() const { return workspace->exports()->length(); }

    std::shared_ptr<ExportWorkspace> workspace = std::make_shared<ExportWorkspace>();
    std::shared_ptr<applications::cms::managers::FileManager> fileManager;
    std::shared_ptr<applications::cms::managers::ProjectManager> projectManager;
    // ExportFlowTest takes this same mutex for the usage events it records.
    std::mutex m_mutex;
    std::vector<std::string> m_statusQueries;
    // A status with no entries, used until setStatusReply() replaces it.
    std::string m_statusReply = "<exports/>";
};

}  // namespace exporttest
