/*
 * Plays the native side of extensions from a script and records what is asked of it. The host
 * keeps the latest context for each extension id, and that context settles each call by the first
 * rule that fits: disposed, failing, handler, answer, undefined.
 */
#include "platform/device/testing/ScriptedExtensionHost.h"

#include "platform/core/Error.h"

#include <algorithm>

namespace platform::device::testing {

core::Variant ScriptedExtensionContext::call(const std::string& name, const std::vector<core::Variant>& arguments)
{
    // Recorded before any check, so calls that throw show up in calls() too.
    m_calls.push_back({name, arguments});
    if (m_disposed)
        throw Error("the extension context was disposed");
    if (std::find(m_failing.begin(), m_failing.end(), name) != m_failing.end())
        throw Error("scripted failure of " + name);
    if (auto handler = m_handlers.find(name); handler != m_handlers.end())
        return handler->second(m_calls.back());
    if (auto found = m_answers.find(name); found != m_answers.end())
        return found->second;
    return {};
}

std::shared_ptr<ExtensionContext> ScriptedExtensionHost::createContext(
    const std::string& extensionId, const std::string& contextType)
{
    // Refused attempts count as well.
    ++m_attempts;
    if (m_creation == Creation::THROW)
        throw Error("the extension " + extensionId + " cannot be created");
    if (m_creation == Creation::NONE)
        return nullptr;
    auto made = context(extensionId);
    // The first creation hands out the context that may have been scripted ahead; each later one
    // puts a blank context in its place, without the earlier script or calls.
    if (m_handedOut[extensionId])
        made = m_contexts[extensionId] = std::make_shared<ScriptedExtensionContext>();
    made->m_extensionId = extensionId;
    made->m_contextType = contextType;
    m_handedOut[extensionId] = true;
    return made;
}

std::shared_ptr<ScriptedExtensionContext> ScriptedExtensionHost::context(const std::string& extensionId)
{
    auto& slot = m_contexts[extensionId];
    if (!slot)
        slot = std::make_shared<ScriptedExtensionContext>();
    return slot;
}

bool ScriptedExtensionHost::created(const std::string& extensionId) const
{
    auto found = m_handedOut.find(extensionId);
    return found != m_handedOut.end() && found->second;
}

}  // namespace platform::device::testing
