#pragma once

#include "foundation/applications/cms/logging/IEventTracker.h"
#include "foundation/applications/cms/logging/IUploadServer.h"
#include "platform/core/ClassName.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::core {
class Event;
class IEventDispatcher;
}  // namespace platform::core
namespace platform::net {
class URLLoader;
}

namespace foundation::applications::cms::logging {

// Sends each usage event at once as one JSON POST to the upload server's "/events"; the answer is
// not awaited and failures are ignored.
class EventTracker : public IEventTracker {
    PLATFORM_CLASS_NAME("foundation.applications.cms.logging::EventTracker")
public:
    static inline const std::string EVENTS_PATH = "/events";
    static constexpr int ECHO_LENGTH = 200;

    EventTracker();
    ~EventTracker() override;

    // Adds the tracker's keys to the caller's details object (or a new one) and sends it.
    void track(const std::string& category, const std::string& eventType,
        const platform::core::Variant& details = {}) override;

    // Starts the usage-time reports once per process; `stage` is where clicks and taps are watched.
    void startTimeTracking(double intervalMs = 60000, platform::core::IEventDispatcher* stage = nullptr);

    const std::string& instanceName() const { return m_instanceName; }
    void setInstanceName(std::string name) { m_instanceName = std::move(name); }
    const std::string& version() const { return m_version; }
    void setVersion(std::string version) { m_version = std::move(version); }
    const std::string& revision() const { return m_revision; }
    void setRevision(std::string revision) { m_revision = std::move(revision); }
    double userID() const { return m_userID; }
    void setUserID(double id) { m_userID = id; }

    // Where events go; events sent while no upload server is known are lost.
    static void setUploadServer(std::shared_ptr<IUploadServer> server);

private:
    void send(const platform::core::Variant& data);
    void echo(const platform::core::Variant& data);
    void onRequestDone(platform::core::Event& event);

    std::string m_instanceName = "default";
    std::string m_version = "0.0";
    std::string m_revision = "0";
    double m_userID = -1;
    std::string m_sessionId;
    std::vector<std::shared_ptr<platform::net::URLLoader>> m_requests;
};

}  // namespace foundation::applications::cms::logging
