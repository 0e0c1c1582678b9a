// The AMF operations of the sandbox's content server.
#include "sandbox/SandboxServer.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>

namespace sandbox {

using platform::core::Variant;

namespace {

std::int64_t idOf(const Variant& value)
{
    const double number = value.toNumber();
    return number == number ? std::int64_t(number) : -1;
}

std::string textOf(const Variant& value)
{
    return value.isString() ? value.asString() : value.isUndefined() || value.isNull() ? std::string() : value.toString();
}

}  // namespace

SandboxServer::Reply SandboxServer::operate(const std::string& operation, const Variant& arguments, std::string& sessionId)
{
    auto arg = [&](std::size_t i) { return arguments.isArray() || arguments.isList() ? arguments.at(i) : Variant(); };
    auto result = [](Variant value) { return Reply{false, std::move(value), {}, {}}; };
    auto fault = [](std::string code, std::string text) { return Reply{true, nullptr, std::move(code), std::move(text)}; };

    std::optional<std::int64_t> userId;
    {
        std::lock_guard lock(m_mutex);
        if (auto it = m_sessions.find(sessionId); it != m_sessions.end()) {
            if (std::exchange(m_faults.expireSession, false))
                m_sessions.erase(it);
            else
                userId = it->second;
        }
    }

    if (operation == "resumeSession") {
        const auto user = m_store->userByResumeKey(textOf(arg(0)));
        if (!user)
            return fault("Server.Processing", "Session has expired");
        sessionId = openSession(user->id);
        return result(true);
    }
    const auto user = userId ? m_store->user(*userId) : std::nullopt;
    if (!user)
        return fault("Server.Processing", "Session has expired");

    using Handler = std::function<Reply()>;
    const std::map<std::string, Handler> handlers = {
        {"getApplicationContext", [&] { return result(applicationContext(*user, sessionId)); }},
        {"keepAlive", [&] { return result(true); }},
        {"putSessionObject", [&] { return result(true); }},
        {"getOrCreateNamedFolder",
            [&] {
                const auto parent = m_store->item(idOf(arg(0)));
                const std::string name = textOf(arg(1));
                if (!parent || parent->ownerId != user->id || name.empty())
                    return fault("Server.Processing", "No such folder");
                return result(double(namedFolder(parent->id, user->id, name)));
            }},
        {"getCollaborationSpacesFromFolderRecursively",
            [&] {
                Variant list = Variant::list();
                for (auto id : m_store->projectsOf(user->id))
                    if (auto project = m_store->item(id))
                        list.push(itemMap(*project));
                return result(list);
            }},
        {"createNewCollaborationSpace",
            [&] {
                const auto parent = m_store->item(idOf(arg(2)));
                const std::string name = textOf(arg(0));
                if (!parent || parent->ownerId != user->id || name.empty())
                    return result(-1.0);
                return result(double(createProject(user->id, parent->id, name, textOf(arg(1)))));
            }},
        {"getLumacutProjectInfoObjectData",
            [&] {
                const auto project = m_store->item(idOf(arg(0)));
                const auto members = project ? m_store->members(project->id) : std::vector<std::int64_t>();
                if (!project || std::find(members.begin(), members.end(), user->id) == members.end())
                    return fault("Server.Processing", "No such project");
                return result(itemMap(*project));
            }},
        {"performUserSearchGetObjects",
            [&] {
                Variant list = Variant::list();
                const std::string text = textOf(arg(0));
                if (!text.empty())
                    for (auto& found : m_store->searchUsers(text))
                        if (found.id != user->id)
                            list.push(userMap(found));
                return result(list);
            }},
        {"getUserUsedSpace", [&] { return result(double(m_store->usedSpace(user->id))); }},
    };
    if (auto it = handlers.find(operation); it != handlers.end())
        return it->second();
    bool handled = false;
    Reply reply = operateUpload(operation, arguments, *user, handled);
    if (handled)
        return reply;

    {
        std::lock_guard lock(m_mutex);
        m_unknownOperations.push_back(operation);
    }
    std::cerr << "sandbox: unknown operation " << operation << std::endl;
    return fault("Server.ResourceUnavailable", "Method '" + operation + "' not found");
}

}  // namespace sandbox
