// The AMF operations of the sandbox's content server.
#include "sandbox/SandboxServer.h"
#include "sandbox/SandboxThumbnails.h"
#include "sandbox/SandboxValues.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>

namespace sandbox {

using platform::core::Variant;
using V = SandboxValues;

bool SandboxServer::mayRead(const SandboxStore::Item& item, std::int64_t userId)
{
    // An item is readable by its owner and by the members of a project that holds it.
    if (item.ownerId == userId)
        return true;
    // Climbs from the item itself to the root, asking for the members at every level. With item 12
    // in folder 7 of project 3, the members of 12, 7 and 3 are tried in turn. A negative parent id
    // or a missing item ends the climb, so parent links must not form a cycle.
    for (std::int64_t at = item.id; at >= 0;) {
        const auto members = m_store->members(at);
        if (std::find(members.begin(), members.end(), userId) != members.end())
            return true;
        const auto current = m_store->item(at);
        at = current ? current->parentId : -1;
    }
    return false;
}

// Serves two operations whose argument lists differ by fields inserted after the item id. With
// inserted at 2, arg(1) reads position 3 and arg(7) position 9, while arg(0) stays at position 0.
SandboxServer::Reply SandboxServer::storeRevision(const Variant& arguments, std::size_t inserted, const SandboxStore::User& user)
{
    // Arguments: item id, [language, marketplace,] title, description, type, extension, parent, text, file bytes...
    auto arg = [&](std::size_t i) { return arguments.at(i == 0 ? 0 : i + inserted); };
    SandboxStore::Item item;
    // An id that finds no item is not an error: the call then creates a new item.
    const auto existing = m_store->item(V::idOf(arg(0)));
    if (existing) {
        // Writing is stricter than reading: a project member who passes mayRead still cannot
        // revise another user's item.
        if (existing->ownerId != user.id)
            return Reply{true, nullptr, "Server.Processing", "No write permission"};
        // Starting from the stored item keeps its id, parent, owner and creation time. The parent
        // argument is therefore read for new items only.
        item = *existing;
        ++item.revision;
    } else {
        const auto parent = m_store->item(V::idOf(arg(5)));
        // An unknown or unreadable parent does not fail the call; the item lands in the user's
        // root folder.
        item.parentId = parent && mayRead(*parent, user.id) ? parent->id : user.rootFolderId;
        item.ownerId = user.id;
        item.created = V::millisNow();
    }
    item.title = V::textOf(arg(1));
    item.description = V::textOf(arg(2));
    item.contentType = V::textOf(arg(3));
    item.extension = V::textOf(arg(4));
    item.textContent = V::textOf(arg(6));
    const Variant bytes = arg(7);
    // Bytes go to a file and set the size; without them the size is that of the text.
    if (bytes.isBytes()) {
        item.fileName = newFileName(item.extension);
        const auto& data = bytes.asBytes();
        std::ofstream(filesFolder() / item.fileName, std::ios::binary)
            .write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
        item.size = std::int64_t(data.size());
    } else {
        item.size = std::int64_t(item.textContent.size());
    }
    // A new item gets its id here, and the thumbnail path and the reply below both need it.
    if (existing)
        m_store->updateItem(item);
    else
        item.id = m_store->addItem(item);
    // The screenshot becomes the thumbnail of the size and kind asked for; one that cannot be scaled is
    // kept as it came.
    const Variant screenshot = arg(8);
    // Without screenshot bytes a thumbnail stored earlier stays as it is.
    if (screenshot.isBytes() && !screenshot.asBytes().empty()) {
        const auto& data = screenshot.asBytes();
        std::string thumbnail(reinterpret_cast<const char*>(data.data()), data.size());
        const std::string type = V::textOf(arg(11));
        // Arguments 9 and 10 are the size asked for and are read for JPEG only; other types are
        // written unscaled.
        if (type == "jpg" || type == "jpeg")
            if (auto scaled = SandboxThumbnails::scaledJpeg(thumbnail, int(arg(9).toNumber()), int(arg(10).toNumber())))
                thumbnail = std::move(*scaled);
        std::ofstream(thumbnailPath(item.id), std::ios::binary | std::ios::trunc)
            .write(thumbnail.data(), std::streamsize(thumbnail.size()));
    }
    // The ids travel as doubles because AMF numbers are doubles. The logical name has the form
    // that itemByName resolves.
    return Reply{false,
        Variant::object({{"contentItemId", double(item.id)}, {"contentRevisionId", double(item.revision)},
            {"logicalName", "item" + std::to_string(item.id)}, {"title", item.title}}),
        {}, {}};
}

void SandboxServer::holdWhileAsked()
{
    // The wait gives up the mutex while it sleeps, so another thread can clear holdContext. It
    // returns at once if the flag is not set and after HOLD_LIMIT in any case. The caller must not
    // hold m_mutex already.
    std::unique_lock lock(m_mutex);
    m_released.wait_for(lock, HOLD_LIMIT, [this] { return !m_faults.holdContext; });
}

// Resolves the session to a user, then looks for the operation in the handler table, then among
// the upload operations, and answers with a fault if neither knows it. sessionId is also an
// output: resumeSession replaces it with the id of the session it opens.
SandboxServer::Reply SandboxServer::operate(const std::string& operation, const Variant& arguments, std::string& sessionId)
{
    // Arguments that are neither array nor list read as empty values, so handlers need no check of
    // their own.
    auto arg = [&](std::size_t i) { return arguments.isArray() || arguments.isList() ? arguments.at(i) : Variant(); };
    auto result = [](Variant value) { return Reply{false, std::move(value), {}, {}}; };
    auto fault = [](std::string code, std::string text) { return Reply{true, nullptr, std::move(code), std::move(text)}; };

    // The user id is copied out under the lock, which is released before the handlers run; some of
    // them, such as holdWhileAsked, take m_mutex themselves.
    std::optional<std::int64_t> userId;
    {
        std::lock_guard lock(m_mutex);
        if (auto it = m_sessions.find(sessionId); it != m_sessions.end()) {
            // The exchange clears the flag as it reads it, so one request expires one session. The
            // flag is tested only for a known session, so a request with an unknown id does not
            // use it up.
            if (std::exchange(m_faults.expireSession, false))
                m_sessions.erase(it);
            else
                userId = it->second;
        }
    }

    // Handled ahead of the user check, because a client calls it when its session is gone and
    // would otherwise get the very fault it is recovering from.
    if (operation == "resumeSession") {
        const auto user = m_store->userByResumeKey(V::textOf(arg(0)));
        if (!user)
            return fault("Server.Processing", "Session has expired");
        sessionId = openSession(user->id);
        return result(true);
    }
    // Covers both an unknown session and a session whose user is no longer in the store.
    const auto user = userId ? m_store->user(*userId) : std::nullopt;
    if (!user)
        return fault("Server.Processing", "Session has expired");

    using Handler = std::function<Reply()>;
    // Built anew on each call, so the handlers can capture this call's user and arguments by
    // reference. They run before operate returns and must not be kept beyond it.
    const std::map<std::string, Handler> handlers = {
        {"getApplicationContext", [&] {
             // Waits before the context is built, so a held reply shows the state at its release
             // and not at its arrival.
             holdWhileAsked();
             return result(applicationContext(*user, sessionId));
         }},
        {"keepAlive", [&] { return result(true); }},
        {"putSessionObject", [&] { return result(true); }},
        {"getOrCreateNamedFolder",
            [&] {
                const auto parent = m_store->item(V::idOf(arg(0)));
                const std::string name = V::textOf(arg(1));
                // Only the owner may create a folder here; being able to read the parent is not
                // enough.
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
                const auto parent = m_store->item(V::idOf(arg(2)));
                const std::string name = V::textOf(arg(0));
                // Failure is reported as the ordinary result -1 and not as a fault, unlike in the
                // neighbouring handlers.
                if (!parent || parent->ownerId != user->id || name.empty())
                    return result(-1.0);
                return result(double(createProject(user->id, parent->id, name, V::textOf(arg(1)))));
            }},
        {"getLumacutProjectInfoObjectData",
            [&] {
                const auto project = m_store->item(V::idOf(arg(0)));
                const auto members = project ? m_store->members(project->id) : std::vector<std::int64_t>();
                // Tests membership of this very item, without the climb or the owner's right that
                // mayRead grants.
                if (!project || std::find(members.begin(), members.end(), user->id) == members.end())
                    return fault("Server.Processing", "No such project");
                return result(itemMap(*project));
            }},
        {"performUserSearchGetObjects",
            [&] {
                Variant list = Variant::list();
                const std::string text = V::textOf(arg(0));
                // An empty search text gives an empty list without asking the store, and the
                // caller is left out of the matches.
                if (!text.empty())
                    for (auto& found : m_store->searchUsers(text))
                        if (found.id != user->id)
                            list.push(userMap(found));
                return result(list);
            }},
        {"getUserUsedSpace", [&] { return result(double(m_store->usedSpace(user->id))); }},
        {"getChildrenOfContentItem",
            [&] {
                const auto folder = m_store->item(V::idOf(arg(0)));
                if (!folder || !mayRead(*folder, user->id))
                    return fault("Server.Processing", "No such folder");
                Variant list = Variant::list();
                for (auto& child : m_store->children(folder->id))
                    list.push(itemMap(child));
                return result(list);
            }},
        {"getCollaborationSpaceItemsBySpecificType",
            [&] {
                const auto project = m_store->item(V::idOf(arg(0)));
                if (!project || !mayRead(*project, user->id))
                    return fault("Server.Processing", "No such project");
                const std::string type = V::textOf(arg(1));
                Variant list = Variant::list();
                // "user" is no content type: it asks for the project's members. Other values must
                // equal an item's content type in full, so "content_image" does not bring in
                // "content_image_transition".
                if (type == "user") {
                    for (auto id : m_store->members(project->id))
                        if (auto member = m_store->user(id))
                            list.push(userMap(*member));
                    return result(list);
                }
                for (auto& item : m_store->descendants(project->id))
                    if (item.contentType == type)
                        list.push(itemMap(item));
                return result(list);
            }},
        {"getContentItemObjectData",
            [&] {
                const auto item = m_store->item(V::idOf(arg(0)));
                if (!item || !mayRead(*item, user->id))
                    return fault("Server.Processing", "No such item");
                return result(itemMap(*item));
            }},
        {"createCollaborationSpaceInvitationURL",
            [&] {
                const auto project = m_store->item(V::idOf(arg(0)));
                if (!project || !mayRead(*project, user->id))
                    return fault("Server.Processing", "No such project");
                return result(contentUrl() + "/invitation?project=" + std::to_string(project->id) + "&key=" + newToken());
            }},
        {"sendCollaborationSpaceInvitation",
            [&] {
                const auto project = m_store->item(V::idOf(arg(0)));
                if (!project || !mayRead(*project, user->id))
                    return fault("Server.Processing", "No such project");
                const Variant ids = arg(2);
                // Membership is granted at once, with no step of acceptance. Ids without a user
                // are skipped and the result is still true.
                for (std::size_t i = 0; i < ids.length(); ++i)
                    if (auto invited = m_store->user(V::idOf(ids.at(i))))
                        m_store->addMember(project->id, invited->id);
                return result(true);
            }},
        // A service reads as linked once its link page ran in the user's session (SandboxServerSocial.cpp).
        {"getSocialDelegationUserInfo", [&] { return result(socialDelegationInfo(*user, arg(1).toString())); }},
        {"removeSocialDelegationUserCredentials", [&] { return result(true); }},
        {"storeNewContentRevisionWithItemProperties", [&] { return storeRevision(arguments, 0, *user); }},
        {"storeBytesOrStringAsNewContentRevision", [&] { return storeRevision(arguments, 2, *user); }},
        {"enqueueMovieExportJob",
            [&] {
                // The flag is read and cleared in one step, so one request to fail affects one
                // export. The lock covers just that step.
                bool failed = false;
                {
                    std::lock_guard lock(m_mutex);
                    failed = std::exchange(m_faults.failExport, false);
                }
                if (failed)
                    return result("<result><exportRejected>The export failed</exportRejected></result>");
                // The job's id goes back in the XML, and the client passes it to
                // getMovieExportJobStatus to follow the job.
                const auto job = m_store->addJob(user->id, "QUEUED");
                return result("<result><exportEnqueued>" + std::to_string(job) + "</exportEnqueued></result>");
            }},
        {"getMovieExportJobStatus",
            [&] {
                std::string xml = "<jobs>";
                const Variant ids = arg(0);
                // Gives one job element per id, in the order asked. An id without a job is listed
                // with the status "unknown", so the answer has as many entries as the question.
                for (std::size_t i = 0; i < ids.length(); ++i) {
                    const auto id = V::idOf(ids.at(i));
                    const auto status = m_store->jobStatus(id);
                    xml += "<job><id>" + std::to_string(id) + "</id><status>" + status.value_or("unknown") + "</status></job>";
                }
                return result(xml + "</jobs>");
            }},
    };
    if (auto it = handlers.find(operation); it != handlers.end())
        return it->second();
    // The reply counts only if operateUpload sets handled; otherwise it is dropped and the
    // operation is treated as unknown.
    bool handled = false;
    Reply reply = operateUpload(operation, arguments, *user, handled);
    if (handled)
        return reply;

    {
        // Other threads may record at the same time, so the list is changed under the mutex.
        std::lock_guard lock(m_mutex);
        m_unknownOperations.push_back(operation);
    }
    std::cerr << "sandbox: unknown operation " << operation << std::endl;
    return fault("Server.ResourceUnavailable", "Method '" + operation + "' not found");
}

}  // namespace sandbox
