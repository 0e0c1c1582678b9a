#pragma once

#include "platform/core/Variant.h"
#include "platform/device/NativeExtension.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::device::testing {

class ScriptedExtensionHost;

// One scripted native context: records its calls, answers from a table, throws on demand and reports
// status notices on a later turn.
class ScriptedExtensionContext : public ExtensionContext {
public:
    struct Call {
        std::string name;
        std::vector<core::Variant> arguments;
    };

    core::Variant call(const std::string& name, const std::vector<core::Variant>& arguments) override;
    void dispose() override { m_disposed = true; }

    const std::string& extensionId() const { return m_extensionId; }
    const std::string& contextType() const { return m_contextType; }
    bool disposed() const { return m_disposed; }
    const std::vector<Call>& calls() const { return m_calls; }

    // What a call of `name` returns (undefined when not set).
    void answer(const std::string& name, core::Variant result) { m_answers[name] = std::move(result); }
    // Runs for each call of `name`, after it was recorded; may report status or throw.
    void onCall(const std::string& name, std::function<core::Variant(const Call&)> handler)
    {
        m_handlers[name] = std::move(handler);
    }
    // Calls of `name` throw platform::Error.
    void failCalls(const std::string& name) { m_failing.push_back(name); }
    // Dispatches "status" with the code and the level on a later turn.
    void emitStatus(std::string code, std::string level) { reportStatusLater(std::move(code), std::move(level)); }

private:
    friend class ScriptedExtensionHost;
    std::string m_extensionId;
    std::string m_contextType;
    bool m_disposed = false;
    std::vector<Call> m_calls;
    std::map<std::string, core::Variant> m_answers;
    std::map<std::string, std::function<core::Variant(const Call&)>> m_handlers;
    std::vector<std::string> m_failing;
};

// Hands out scripted contexts; can refuse creation by throwing or by giving none.
class ScriptedExtensionHost : public IExtensionHost {
public:
    enum class Creation { GIVE, THROW, NONE };

    std::shared_ptr<ExtensionContext> createContext(
        const std::string& extensionId, const std::string& contextType) override;

    void setCreation(Creation creation) { m_creation = creation; }
    int creationAttempts() const { return m_attempts; }
    // The context made for `extensionId` (the latest), made ahead of time when none is yet so that a
    // test can script it before the first call.
    std::shared_ptr<ScriptedExtensionContext> context(const std::string& extensionId);
    // Whether a context was actually handed out for `extensionId`.
    bool created(const std::string& extensionId) const;

private:
    Creation m_creation = Creation::GIVE;
    int m_attempts = 0;
    std::map<std::string, std::shared_ptr<ScriptedExtensionContext>> m_contexts;
    std::map<std::string, bool> m_handedOut;
};

}  // namespace platform::device::testing
