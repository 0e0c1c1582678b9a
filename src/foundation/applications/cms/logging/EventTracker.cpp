#include "foundation/applications/cms/logging/EventTracker.h"

#include "foundation/applications/cms/logging/TimeTracker.h"
#include "foundation/applications/cms/logging/TimeTrackerRegistry.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/codecs/JSON.h"
#include "platform/core/Event.h"
#include "platform/core/EventTypes.h"
#include "platform/core/Text.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "platform/net/URLRequestMethod.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/UID.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string_view>

namespace foundation::applications::cms::logging {

using platform::core::EventTypes;
using platform::core::Variant;

namespace {

std::shared_ptr<IUploadServer>& uploadServerSource()
{
    static std::shared_ptr<IUploadServer> source;
    return source;
}

// Members that would carry a credential; they never leave the device in a usage event.
bool isCredentialName(std::string_view name)
{
    static const std::array<std::string_view, 5> WORDS = {"password", "digest", "md5", "sessionkey", "session_key"};
    std::string lower = platform::core::toLowerCase(name);
    return std::any_of(WORDS.begin(), WORDS.end(), [&](std::string_view w) { return lower.find(w) != std::string::npos; });
}

void replaceFirst(std::string& text, std::string_view what, std::string_view with)
{
    auto pos = text.find(what);
    if (pos != std::string::npos)
        text.replace(pos, what.size(), with);
}

}  // namespace

EventTracker::EventTracker() : m_sessionId(platform::runtime::UID::create()) {}

EventTracker::~EventTracker()
{
    for (auto& loader : m_requests) {
        loader->removeEventListener(EventTypes::COMPLETE, this, &EventTracker::onRequestDone);
        loader->removeEventListener(EventTypes::IO_FAILURE, this, &EventTracker::onRequestDone);
        loader->removeEventListener(EventTypes::SECURITY_FAILURE, this, &EventTracker::onRequestDone);
    }
}

void EventTracker::setUploadServer(std::shared_ptr<IUploadServer> server)
{
    uploadServerSource() = std::move(server);
}

void EventTracker::track(const std::string& category, const std::string& eventType, const Variant& details)
{
    Variant data = details.isObject() ? details : Variant::object();
    data.set("instanceName", m_instanceName);
    data.set("userId", m_userID);
    data.set("category", category);
    data.set("eventType", eventType);
    data.set("clientVersion", m_version + "." + m_revision);
    data.set("sessionId", m_sessionId);
    send(data);
    echo(data);
}

void EventTracker::send(const Variant& data)
{
    auto source = uploadServerSource();
    std::string base = source ? source->uploadServer() : std::string();
    if (base.empty())
        return;
    Variant body = Variant::object();
    for (const auto& [name, value] : data.asObject())
        if (!isCredentialName(name))
            body.set(name, value);
    try {
        platform::net::URLRequest request(base + EVENTS_PATH);
        request.setMethod(platform::net::URLRequestMethod::POST);
        request.setTextData(platform::codecs::JSON::stringify(body));
        auto loader = std::make_shared<platform::net::URLLoader>();
        loader->addEventListener(EventTypes::COMPLETE, this, &EventTracker::onRequestDone);
        loader->addEventListener(EventTypes::IO_FAILURE, this, &EventTracker::onRequestDone);
        loader->addEventListener(EventTypes::SECURITY_FAILURE, this, &EventTracker::onRequestDone);
        loader->load(request);
        m_requests.push_back(std::move(loader));
    } catch (const std::exception&) {
        // A malformed upload server address loses the event like any other failure.
    }
}

void EventTracker::onRequestDone(platform::core::Event& event)
{
    auto* target = event.target();
    auto found = std::find_if(m_requests.begin(), m_requests.end(),
        [&](const auto& loader) { return static_cast<const void*>(loader.get()) == static_cast<const void*>(target); });
    if (found == m_requests.end())
        return;
    // Released after the dispatch that reports its end.
    auto loader = *found;
    m_requests.erase(found);
    loader->removeEventListener(EventTypes::COMPLETE, this, &EventTracker::onRequestDone);
    loader->removeEventListener(EventTypes::IO_FAILURE, this, &EventTracker::onRequestDone);
    loader->removeEventListener(EventTypes::SECURITY_FAILURE, this, &EventTracker::onRequestDone);
    platform::runtime::Scheduler::callLater([loader] {});
}

void EventTracker::echo(const Variant& data)
{
    try {
        Variant shown = Variant::object();
        for (const auto& [name, value] : data.asObject())
            if (!isCredentialName(name))
                shown.set(name, name == "messageBlob" ? Variant("-") : value);
        std::string text = platform::codecs::JSON::stringify(shown);
        replaceFirst(text, "\n", " ");
        replaceFirst(text, "<br/>", " ");
        if (platform::core::utf16Length(text) > static_cast<std::size_t>(ECHO_LENGTH))
            text = platform::core::utf16Slice(text, 0, ECHO_LENGTH);
        utils::logging::CustomLogger::getInstance(this).debug(text);
    } catch (const std::exception&) {
        // The echo is for developers only.
    }
}

void EventTracker::startTimeTracking(double intervalMs, platform::core::IEventDispatcher* stage)
{
    if (TimeTrackerRegistry::instance())
        return;
    auto tracker = TimeTracker::create(stage);
    TimeTrackerRegistry::setInstance(tracker);
    tracker->start(intervalMs);
}

}  // namespace foundation::applications::cms::logging
