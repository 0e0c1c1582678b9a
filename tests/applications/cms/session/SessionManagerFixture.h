#pragma once

#include "applications/cms/session/SessionTestSupport.h"
#include "applications/cms/support/ContentServerPages.h"
#include "support/amf/AmfEndpoint.h"
#include "support/main/ManualClock.h"
#include "support/main/UncaughtFailureRecorder.h"
#include "support/server/LoopbackServer.h"

#include "applications/cms/CMSApplication.h"
#include "applications/cms/loading/LoadingFactory.h"
#include "applications/cms/models/AbstractCMSContext.h"
#include "applications/cms/models/DashboardState.h"
#include "applications/cms/session/SessionManager.h"
#include "foundation/application/ApplicationParameters.h"
#include "foundation/applications/cms/logging/WebStatsEventTracker.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/assets/AssetObject.h"
#include "platform/codecs/MD5.h"
#include "platform/runtime/Services.h"
#include "platform/store/MemorySecureStore.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/RPCKeepAlive.h"
#include "services/rpc/RemoteObjectFactory.h"
#include "services/rpc/TokenRegistry.h"
#include "services/rpc/events/RPCEvent.h"
#include "services/rpc/models/FlexApplicationContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sessiontest {

using applications::cms::session::SessionManager;
using platform::core::Variant;
using services::rpc::RPCConnection;
using test::AmfAnswer;
using test::ContentServerPages;

inline const std::string USER = "ann";
inline const std::string PASSWORD = "s3cret!";
inline const std::string RESUME_KEY = "rk-0451";

// A manager of the CMS layer as far as the session goes: caches a value under each call's token and
// takes it back from the answer events, as the real managers recognise their own answers.
class Caller {
public:
    static inline const std::vector<std::string> ANSWER_TYPES{
        "contentXMLLoaded", "itemPropertyLoaded", "childrenOfContentItem"};

    explicit Caller(RPCConnection& connection) : m_connection(connection)
    {
        for (const auto& type : ANSWER_TYPES)
            m_listeners.push_back(connection.addEventListener(type, [this](services::rpc::events::RPCEvent& event) {
                auto value = services::rpc::TokenRegistry::instance().uncacheToken(this, event.tokent());
                if (!value.isUndefined())
                    answered.push_back(event.type() + ":" + value.toString());
            }));
    }
    ~Caller()
    {
        for (std::size_t i = 0; i < m_listeners.size(); ++i)
            m_connection.removeEventListener(ANSWER_TYPES[i], m_listeners[i]);
    }

    template <class... Arguments>
    void call(const std::string& value, const std::string& operation, Arguments&&... arguments)
    {
        auto token = m_connection.execute(operation, std::forward<Arguments>(arguments)...);
        services::rpc::TokenRegistry::instance().cacheToken(this, token, Variant(value));
    }

    std::vector<std::string> answered;

private:
    RPCConnection& m_connection;
    std::vector<platform::core::Listener> m_listeners;
};

// A session manager against the loopback content server: the "/login" pages and the AMF endpoint,
// a secure store in memory, the log and the usage events recorded.
class SessionManagerFixture : public testing::Test {
protected:
    static test::LoopbackServer& server()
    {
        static test::LoopbackServer instance;
        return instance;
    }
    static test::AmfEndpoint& endpoint()
    {
        static test::AmfEndpoint instance(server());
        return instance;
    }
    static ContentServerPages& pages()
    {
        static ContentServerPages instance(server());
        return instance;
    }

    void SetUp() override
    {
        server().setConnectionMode(test::LoopbackServer::ConnectionMode::Accept);
        endpoint().reset();
        endpoint().setConnectAnswer(AmfAnswer{});
        pages().reset();
        pages().addAccount(USER, PASSWORD);
        server().clearRequests();

        auto& parameters = foundation::application::ApplicationParameters::getInstance();
        parameters.set(services::rpc::RemoteObjectFactory::AMF_CHANNEL_ID, "my-amf");
        parameters.set(services::rpc::RemoteObjectFactory::AMF_CHANNEL_URL, endpoint().url());
        kernel::assets::AssetObject::hostName = server().baseUrl();

        using foundation::utils::logging::CustomLogger;
        CustomLogger::setInstance(nullptr);
        CustomLogger::getInstance().setLogLevel(CustomLogger::DEBUG);
        CustomLogger::getInstance().addTarget(log);
        foundation::applications::cms::logging::WebStatsEventTracker::setMobileGATracker(usage);

        captions->texts = {{"SessionFault_Resuming", "Resuming in {0}"}, {"Loading", "Loading"}};
        foundation::kernel::captions::CaptionManager::setResourceManager(captions);
        foundation::kernel::captions::CaptionManager::setResourceBundleNames({"captions"});

        RPCConnection::setInstance(nullptr);
        services::rpc::RPCKeepAlive::setInstance(nullptr);
        root->values = {{"MARKETPLACE_ID", "7"}, {"INSTANCE_NAME", "lumacut_camera_app"}};
        m_previousRoot = applications::cms::CMSApplication::setRoot(root);
        m_previousStore = platform::runtime::Services::set<platform::store::ISecureStore>(store);

        SessionManager::RECONNECT_TIME = 0;
        SessionManager::RESUME_SESSION_MAX_COUNT = 10;
        endpoint().answer("getApplicationContext", AmfAnswer::result(contextReply()));
        endpoint().answer("keepAlive", AmfAnswer::result(true));
        endpoint().answer("resumeSession", AmfAnswer::result(true));
    }

    void TearDown() override
    {
        manager.reset();
        context.reset();
        connection().removeAllEventListeners();
        connection().disconnect();
        RPCConnection::setInstance(nullptr);
        services::rpc::RPCKeepAlive::setInstance(nullptr);
        applications::cms::loading::LoadingFactory::setInstance(nullptr);
        applications::cms::CMSApplication::setRoot(m_previousRoot);
        platform::runtime::Services::set<platform::store::ISecureStore>(m_previousStore);
        foundation::applications::cms::logging::WebStatsEventTracker::setMobileGATracker(nullptr);
        foundation::kernel::captions::CaptionManager::setResourceManager(nullptr);
        foundation::kernel::captions::CaptionManager::setResourceBundleNames({});
        foundation::utils::logging::CustomLogger::setInstance(nullptr);
        auto& parameters = foundation::application::ApplicationParameters::getInstance();
        parameters.remove(services::rpc::RemoteObjectFactory::AMF_CHANNEL_ID);
        parameters.remove(services::rpc::RemoteObjectFactory::AMF_CHANNEL_URL);
        kernel::assets::AssetObject::hostName.clear();
        SessionManager::RECONNECT_TIME = 3;
        server().setConnectionMode(test::LoopbackServer::ConnectionMode::Refuse);
        clock.runUntil([] { return false; }, 20);
    }

    static Variant contextReply(const std::string& resumeKey = RESUME_KEY, const std::string& ssoAuthType = {})
    {
        auto reply = Variant::object({{"userId", 42.0}, {"userName", USER}, {"userRootFolderId", 77.0},
            {"resumeSessionKey", resumeKey}});
        if (!ssoAuthType.empty())
            reply.set("ssoAuthType", ssoAuthType);
        return reply;
    }

    RPCConnection& connection() { return RPCConnection::getInstance(); }

    void makeManager(bool autoLogin = false)
    {
        manager = std::make_unique<SessionManager>(connection(), context, exportManager, autoLogin);
        manager->setResumeCallback([this] { ++resumed; });
        manager->setCancelCallback([this] { ++cancelled; });
    }

    // Signed in through the login form with the channel open and the application context in.
    void signIn()
    {
        if (!manager)
            makeManager();
        manager->showLoginForm("", true);
        form().submit(USER, PASSWORD);
        runUntil([&] { return resumed > 0 && connection().applicationContext() != nullptr; });
    }

    void runUntil(const std::function<bool()>& done, int timeoutMs = 5000)
    {
        ASSERT_TRUE(clock.runUntil(done, timeoutMs)) << "timed out";
    }
    void settle(int ms = 300) { clock.runUntil([] { return false; }, ms); }

    std::size_t callsOf(const std::string& operation) const
    {
        std::size_t count = 0;
        for (const auto& call : endpoint().calls())
            count += call.operation == operation ? 1 : 0;
        return count;
    }
    int eventsOf(const std::string& type) const
    {
        int count = 0;
        for (const auto& event : root->events)
            count += event == type ? 1 : 0;
        return count;
    }

    TestLoginForm& form() { return *root->factory->login; }
    bool formShown() const { return root->factory->popups->isShown(root->factory->login->formComponent()); }
    std::string description() { return form().description().isUndefined() ? "<none>" : form().description().toString(); }
    std::string stored(const std::string& key) const { return store->getItem(SessionManager::AUTH_RECORD, key); }

    // Nothing the user typed as a secret, nor the address that carries it, may be written anywhere.
    void expectNoSecretsLeaked()
    {
        const std::string digest = platform::codecs::MD5::hashText(PASSWORD);
        std::vector<std::string> everything = log->lines;
        everything.insert(everything.end(), usage->events.begin(), usage->events.end());
        everything.insert(everything.end(), uncaught.texts().begin(), uncaught.texts().end());
        for (const auto& line : everything) {
            EXPECT_EQ(line.find(PASSWORD), std::string::npos) << line;
            EXPECT_EQ(line.find(digest), std::string::npos) << line;
            EXPECT_EQ(line.find("directLogonKey"), std::string::npos) << line;
            EXPECT_EQ(line.find("action=authenticate"), std::string::npos) << line;
            EXPECT_EQ(line.find(RESUME_KEY), std::string::npos) << line;
        }
    }

    test::ManualClock clock;
    test::UncaughtFailureRecorder uncaught;
    std::shared_ptr<LogCapture> log = std::make_shared<LogCapture>();
    std::shared_ptr<UsageCapture> usage = std::make_shared<UsageCapture>();
    std::shared_ptr<TestCaptions> captions = std::make_shared<TestCaptions>();
    std::shared_ptr<TestRoot> root = std::make_shared<TestRoot>();
    std::shared_ptr<platform::store::MemorySecureStore> store = std::make_shared<platform::store::MemorySecureStore>();
    std::shared_ptr<RecordingExportManager> exportManager = std::make_shared<RecordingExportManager>();
    applications::cms::ICMSContextPtr context;
    std::unique_ptr<SessionManager> manager;
    int resumed = 0;
    int cancelled = 0;

private:
    applications::cms::ICMSApplicationPtr m_previousRoot;
    std::shared_ptr<platform::store::ISecureStore> m_previousStore;
};

}  // namespace sessiontest
