/*
 * Forwards picker, camera and progress requests to a native extension and turns its status notices
 * into events. The public requests build a Variant and hand it to one private function, which
 * creates the context on first need, sends the argument as JSON text and logs a failure of the
 * native function rather than throwing it. Notices come back along a second path: onStatus parses
 * the notice's level and dispatches an event from the shared instance.
 */
#include "android/LumacutComponents.h"

#include "android/LumacutComponentsEvent.h"
#include "platform/codecs/JSON.h"
#include "platform/core/Error.h"
#include "platform/core/StatusEvent.h"
#include "platform/device/NativeExtension.h"

#include <cctype>
#include <exception>

namespace android {

using platform::core::Variant;
using platform::device::DebugConsole;

namespace {
std::unique_ptr<LumacutComponents>& holder()
{
    static std::unique_ptr<LumacutComponents> instance;
    return instance;
}
}  // namespace

LumacutComponents& LumacutComponents::instance()
{
    auto& made = holder();
    // The constructor is private, so std::make_unique could not reach it.
    if (!made)
        made.reset(new LumacutComponents());
    return *made;
}

// References handed out by instance() dangle after this; the next instance() call builds a new
// object with an empty context type.
void LumacutComponents::resetForTests()
{
    holder().reset();
}

void LumacutComponents::ensureContext()
{
    if (m_context)
        return;
    auto context = platform::device::IExtensionHost::current().createContext(EXTENSION_ID, m_contextType);
    if (!context)
        throw platform::Error("the extension " + EXTENSION_ID + " is missing");
    context->addEventListener(platform::core::StatusEvent::STATUS, this, &LumacutComponents::onStatus);
    // Stored last: when creation fails above, m_context stays null and the next call tries again.
    m_context = std::move(context);
}

std::optional<Variant> LumacutComponents::call(const std::string& function, const Variant& argument)
{
    // Outside the try, so a missing extension throws to the caller, while a failure of the native
    // function becomes nullopt.
    ensureContext();
    const auto json = platform::codecs::JSON::stringify(argument);
    DebugConsole::write("LumacutComponents: " + function + " " + json);
    try {
        return m_context->call(function, {Variant(json)});
    } catch (const std::exception& failure) {
        DebugConsole::write("LumacutComponents: - ERROR - " + function + " " + json + " failed: " + failure.what());
        return std::nullopt;
    }
}

Variant LumacutComponents::actionList(const std::vector<ComponentAction>& actions)
{
    Variant::Array list;
    for (const auto& action : actions)
        list.push_back(Variant::object({{"action", action.action}, {"label", action.label}}));
    return Variant::array(std::move(list));
}

std::optional<std::string> LumacutComponents::getAndroidVersion()
{
    auto result = call("getAndroidVersion", Variant::null());
    if (!result || result->isNullOrUndefined())
        return std::nullopt;
    return result->toString();
}

bool LumacutComponents::openSelector(const std::vector<ComponentAction>& actions, bool multiple)
{
    auto argument = Variant::object({{"actions", actionList(actions)}});
    if (multiple)
        argument.set("select", "multiple");
    // A null answer still counts as success, since only a failed call leaves the optional empty.
    return call("openSelector", argument).has_value();
}

bool LumacutComponents::openVideoCamera(const std::vector<ComponentAction>& actions)
{
    return call("captureVideo", Variant::object({{"actions", actionList(actions)}})).has_value();
}

bool LumacutComponents::openPhotoCamera(const std::vector<ComponentAction>& actions)
{
    return call("captureImage", Variant::object({{"actions", actionList(actions)}})).has_value();
}

void LumacutComponents::notifyProgress(const std::string& uid, const std::string& name,
    const std::string& description, double progress, bool isCancelable)
{
    call("notifyProgress", Variant::object({{"uid", uid}, {"name", name}, {"description", description},
                               {"progress", progress}, {"isCancelable", isCancelable}}));
}

void LumacutComponents::dispose()
{
    if (m_context)
        m_context->dispose();
}

void LumacutComponents::onStatus(platform::core::StatusEvent& event)
{
    DebugConsole::write("LumacutComponents: status " + event.code() + " " + event.level());
    const auto& type = LumacutComponentsEvent::typeForCode(event.code());
    auto parsed = platform::codecs::JSON::parse(event.level());
    Variant result;
    // Text that parses keeps its JSON kind: a level of 50 arrives as a number, a level of abc as a
    // string.
    if (parsed.ok()) {
        result = parsed.value();
    } else {
        DebugConsole::write("- WARN - JSON not valid, fallback to String: " + event.level());
        result = Variant(event.level());
    }
    dispatchEvent(std::make_shared<LumacutComponentsEvent>(type, std::move(result)));
}

int AndroidUtil::getAndroidMainVersion()
{
    std::optional<std::string> version;
    try {
        version = LumacutComponents::instance().getAndroidVersion();
    } catch (const std::exception&) {
        // Reached when the context cannot be created; a failure of the native function gives an
        // empty optional instead.
        return 4;
    }
    if (!version)
        return 4;
    if (version->empty())
        return 0;
    // std::isdigit and std::isspace are undefined for negative values other than EOF, which a
    // plain char may hold.
    const unsigned char first = static_cast<unsigned char>((*version)[0]);
    if (std::isdigit(first))
        return first - '0';
    if (std::isspace(first))
        return 0;
    return 4;
}

}  // namespace android
