#include "sandbox/SandboxServer.h"
#include "sandbox/SandboxValues.h"

#include "amf/AmfFraming.h"
#include "platform/codecs/JSON.h"
#include "platform/codecs/MD5.h"
#include "upload/UploadServerState.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

namespace sandbox {

using amf::AmfFraming;
using platform::core::Variant;
using V = SandboxValues;

namespace {

const std::string FOLDER = "content_folder";
// The type does not tell a project from a plain folder; itemMap goes by the extension "collspace",
// which createProject sets.
const std::string PROJECT = "content_folder";  // a folder that carries the project fields
const std::string MEDIA = "content_media";
const std::string PRODUCTION = "content_xml_structure_cinefold";
const std::string EXPORT = "content_video_h264";
const std::string SESSION_EXPIRED = "Session has expired";

void log(const std::string& line)
{
    std::cerr << "sandbox: " << line << std::endl;
}

}  // namespace

// Opens no port; that is left to start. Without reset, the users, items and files of an earlier
// run stay and only a missing movie is added. With reset, the store and the files are emptied and
// seeded again.
SandboxServer::SandboxServer(Options options) : m_options(std::move(options))
{
    std::filesystem::create_directories(filesFolder());
    m_store = std::make_unique<SandboxStore>(m_options.dataFolder / "sandbox.sqlite");
    // Parts of unfinished uploads outlive a run, as stored files do; a reset drops them.
    const auto incoming = m_options.dataFolder / "incoming";
    // This comes before UploadServerState is created for the folder, so that object never has its
    // folder removed from under it.
    if (m_options.reset)
        std::filesystem::remove_all(incoming);
    m_uploads = std::make_unique<upload::UploadServerState>(incoming.string());
    // The generated media are kept on a reset as well, because they are costly to encode and do
    // not depend on what is stored.
    m_content = std::make_unique<SandboxContent>(
        m_options.generatedFolder.empty() ? m_options.dataFolder / "generated" : m_options.generatedFolder);
    // A medium that cannot be made throws out of the constructor, before a reset has cleared any
    // stored item.
    m_content->makeThemeMedia();
    if (m_options.reset) {
        m_store->clear();
        // Removing files is best effort: a missing folder gives an empty loop, and an entry that
        // cannot be removed is passed over.
        std::error_code ignored;
        for (auto& entry : std::filesystem::directory_iterator(filesFolder(), ignored))
            std::filesystem::remove_all(entry.path(), ignored);
        seed();
        m_content->seedDeviceLibrary(deviceLibraryFolder());
        SandboxContent::writeContacts(contactsFile());
    } else {
        seedMovieIfMissing();
    }
}

// Also works when start was not called or failed: servers not yet created are skipped and there
// are no threads to join. Destroying a thread that is still joinable would end the process.
SandboxServer::~SandboxServer()
{
    stop();
}

// Usable once start has stored the bound ports. Index 0 is the content server, 1 the upload server
// and 2 the CDN, and m_options.ports is read in the same order.
std::string SandboxServer::contentUrl() const
{
    return "http://127.0.0.1:" + std::to_string(m_ports[0]);
}

std::string SandboxServer::uploadUrl() const
{
    return "http://127.0.0.1:" + std::to_string(m_ports[1]);
}

std::string SandboxServer::cdnUrl() const
{
    return "http://127.0.0.1:" + std::to_string(m_ports[2]);
}

// One line with a name=address pair for each server, separated by spaces. It needs the bound
// ports, so it is meaningful only after start returned true.
std::string SandboxServer::announcement() const
{
    return "sandbox content=" + contentUrl() + " upload=" + uploadUrl() + " cdn=" + cdnUrl();
}

// The order matters: routes are registered before any server listens, all ports are bound before
// an address is used, and the packages are built before the first request can ask for them. If one
// port cannot be bound, everything is stopped and the result is false.
bool SandboxServer::start()
{
    for (auto& server : m_servers) {
        server = std::make_unique<httplib::Server>();
        server->set_keep_alive_timeout(1);  // stopping waits for idle connections this long
    }
    routeContent();
    routeUpload();
    routeCdn();
    routeSocial();
    routeReaders();
    for (std::size_t i = 0; i < m_servers.size(); ++i) {
        // A wanted port of 0 lets the system choose a free one. Both ways end in a positive port
        // or in a value of 0 or below, which the check after this treats as failure. Binding apart
        // from listening makes the port known before a thread runs.
        const int wanted = m_options.ports[i];
        const int port = wanted ? (m_servers[i]->bind_to_port("127.0.0.1", wanted) ? wanted : -1)
                                : m_servers[i]->bind_to_any_port("127.0.0.1");
        if (port <= 0) {
            log("cannot bind 127.0.0.1:" + std::to_string(wanted));
            stop();
            return false;
        }
        m_ports[i] = port;
    }
    // The packages name their media by address on the CDN, known only now.
    m_content->buildPackages(cdnUrl());
    // The thread gets a plain pointer, so m_servers must keep the server alive until stop has
    // joined the thread.
    for (auto& server : m_servers)
        m_threads.emplace_back([s = server.get()] { s->listen_after_bind(); });
    // A stop before a server runs would be lost and leave its thread listening.
    for (auto& server : m_servers)
        while (!server->is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

// Wakes the requests held by the hangAnswers fault before it stops the servers, since a request
// that never returned would keep the join waiting forever. A second call finds no threads left to
// join.
void SandboxServer::stop()
{
    {
        // Changing the flag under the mutex means that a request about to wait either sees it
        // already or is waiting when the notification comes; without the lock it could miss both.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_released.notify_all();
    for (auto& server : m_servers)
        if (server)
            server->stop();
    for (auto& thread : m_threads)
        thread.join();
    m_threads.clear();
}

std::string SandboxServer::newToken()
{
    // Each thread has its own generator, so handlers can make tokens at the same time without a
    // lock.
    static thread_local std::mt19937_64 random{std::random_device{}()};
    std::ostringstream out;
    // Two 64-bit numbers in hexadecimal without leading zeros: mostly 32 characters, sometimes
    // fewer, so no code may count on a fixed length.
    out << std::hex << random() << random();
    return out.str();
}

// Builds a name from a random token and what is usable of the extension: letters and digits,
// lower-cased, eight at most. "JPEG" gives ".jpeg" and "tar.gz" gives ".targz", while an extension
// with nothing usable gives no dot at all. The name therefore holds no path separator, whatever
// was passed in.
std::string SandboxServer::newFileName(const std::string& extension)
{
    std::string safe;
    for (char c : extension)
        if (std::isalnum(static_cast<unsigned char>(c)) && safe.size() < 8)
            safe += char(std::tolower(static_cast<unsigned char>(c)));
    return "f" + newToken() + (safe.empty() ? "" : "." + safe);
}

// ---- state ----

std::int64_t SandboxServer::namedFolder(std::int64_t parentId, std::int64_t ownerId, const std::string& name)
{
    // Looking first makes repeated calls return the same id instead of adding a second folder. Any
    // child with this title counts, whatever its content type.
    if (auto existing = m_store->childByTitle(parentId, name))
        return existing->id;
    SandboxStore::Item folder;
    folder.parentId = parentId;
    folder.ownerId = ownerId;
    folder.contentType = FOLDER;
    folder.title = name;
    folder.created = V::millisNow();
    return m_store->addItem(folder);
}

// Stores a project as a folder item with three subfolders and its owner as the first member.
// Unlike namedFolder it does not look for an existing one, so two calls with the same name make
// two projects.
std::int64_t SandboxServer::createProject(
    std::int64_t ownerId, std::int64_t parentId, const std::string& name, const std::string& description)
{
    SandboxStore::Item project;
    project.parentId = parentId;
    project.ownerId = ownerId;
    project.contentType = PROJECT;
    project.title = name;
    project.description = description;
    project.extension = "collspace";
    project.created = V::millisNow();
    const std::int64_t id = m_store->addItem(project);
    // itemMap finds these subfolders again by title, so a renamed one must be changed there too.
    for (const char* folder : {"productions", "media", "exports"})
        namedFolder(id, ownerId, folder);
    m_store->addMember(id, ownerId);
    return id;
}

// Expects an empty store, since addUser and createProject add without looking for earlier entries;
// the constructor clears it first.
void SandboxServer::seed()
{
    auto addUser = [&](const std::string& name, const std::string& password, const std::string& first,
                       const std::string& last) {
        SandboxStore::User user;
        user.userName = name;
        // Only the digest is stored, made by the same function that login applies to a password it
        // receives.
        user.passwordDigest = platform::codecs::MD5::hashText(password);
        user.firstName = first;
        user.lastName = last;
        user.email = name + "@sandbox.invalid";
        user.id = m_store->addUser(user);
        SandboxStore::Item root;
        root.ownerId = user.id;
        root.contentType = FOLDER;
        root.title = name;
        root.created = V::millisNow();
        user.rootFolderId = m_store->addItem(root);
        // User and root folder refer to each other, so it takes three steps: the user is stored to
        // get an id, the folder is stored with that id as its owner, and then the user is given
        // the folder's id.
        m_store->setRootFolder(user.id, user.rootFolderId);
        return user;
    };
    auto demo = addUser(DEMO_USER, m_options.demoPassword, "Demo", "User");
    // The passwords of ann and bob are random and kept nowhere but as digests, so only the demo
    // user's password is known.
    auto ann = addUser("ann", newToken(), "Ann", "Archer");
    auto bob = addUser("bob", newToken(), "Bob", "Baker");

    // applicationContext looks this folder up by its title; the id is not needed here.
    const auto media = namedFolder(demo.rootFolderId, demo.id, "media");
    const auto projects = namedFolder(demo.rootFolderId, demo.id, "projects");
    namedFolder(demo.rootFolderId, demo.id, "device library");
    (void)media;
    seedMovie(demo.id, createProject(demo.id, projects, MOVIE_PROJECT, "Summer by the sea"));
    createProject(demo.id, projects, "Birthday", "");
    const auto annProjects = namedFolder(ann.rootFolderId, ann.id, "projects");
    // Gives the demo user a project owned by somebody else. createProject has already added ann,
    // so only the other two members follow.
    const auto shared = createProject(ann.id, annProjects, "Team film", "Shared with the demo user");
    m_store->addMember(shared, demo.id);
    m_store->addMember(shared, bob.id);
}

// ---- records on the wire ----

Variant SandboxServer::userMap(const SandboxStore::User& user)
{
    // AMF numbers are doubles, so ids are sent as double; whole numbers stay exact up to 2 to the
    // power of 53.
    return Variant::object({{"objectType", "user"}, {"userId", double(user.id)}, {"firstName", user.firstName},
        {"lastName", user.lastName}, {"email", user.email}, {"userName", user.userName},
        {"thumbnailURL", cdnUrl() + "/media/user" + std::to_string(user.id) + ".png"}});
}

// Builds the record in layers: the common fields for every item, addresses only for an item with a
// file, and the collspace fields only for a project. A project costs up to four more store
// lookups, three for its subfolders and one for its owner.
Variant SandboxServer::itemMap(const SandboxStore::Item& item)
{
    Variant map = Variant::object({{"contentItemId", double(item.id)}, {"contentRevisionId", double(item.revision)},
        {"contentType", item.contentType}, {"title", item.title}, {"description", item.description},
        {"logicalName", "item" + std::to_string(item.id)}, {"parentFolderId", double(item.parentId)},
        {"extension", item.extension}, {"size", double(item.size)}, {"creationDate", Variant::date(item.created)}});
    if (!item.fileName.empty()) {
        map.set("mediaURL", cdnUrl() + "/media/" + std::to_string(item.id));
        // The thumbnail address is the same as the media address.
        map.set("thumbnailURL", cdnUrl() + "/media/" + std::to_string(item.id));
    }
    if (item.extension == "collspace") {
        map.set("collspaceId", double(item.id));
        map.set("collspaceName", item.title);
        map.set("collspaceDescription", item.description);
        // Each pair is a wire key and the title of the subfolder whose id it carries. A subfolder
        // that is gone leaves its key out instead of sending 0.
        for (auto& [key, folder] : {std::pair{"collspaceProductionsFolderId", "productions"},
                 std::pair{"collspaceMediaFolderId", "media"}, std::pair{"collspaceExportFolderId", "exports"}})
            if (auto child = m_store->childByTitle(item.id, folder))
                map.set(key, double(child->id));
        // Without a stored owner the three creation user fields are left out.
        if (auto owner = m_store->user(item.ownerId)) {
            map.set("collspaceCreationUser", double(owner->id));
            map.set("collspaceCreationUserFirstName", owner->firstName);
            map.set("collspaceCreationUserLastName", owner->lastName);
        }
    }
    return map;
}

// Gathers what a client needs after sign-in: the user, the servers' addresses, the session id and
// the resume key. The addresses contain the bound ports, so start must have run.
Variant SandboxServer::applicationContext(const SandboxStore::User& user, const std::string& sessionId)
{
    const auto media = m_store->childByTitle(user.rootFolderId, "media");
    const auto projects = m_store->childByTitle(user.rootFolderId, "projects");
    // The yes and no values are the strings "true" and "false", not booleans, so a client has to
    // compare text.
    Variant context = Variant::object({{"languageId", 1.0}, {"marketplaceId", 1.0}, {"userId", double(user.id)},
        {"userFirstName", user.firstName}, {"userLastName", user.lastName}, {"userEmail", user.email},
        {"userName", user.userName}, {"userRootFolderId", double(user.rootFolderId)},
        {"servletLocation", contentUrl() + "/"}, {"contentServletURL", contentUrl() + "/content"},
        {"binaryContentURL", cdnUrl() + "/media"}, {"textContentURL", contentUrl() + "/content"},
        {"isLocalAdministrator", "false"}, {"userThumbnailURL", cdnUrl() + "/media/user" + std::to_string(user.id) + ".png"},
        {"userEmailVerified", "true"}, {"acceptsSpam", "false"}, {"FILE_UPLOAD_MODE", "local"},
        {"userEmployerName", ""}, {"cinefoldDashboardState", ""}, {"sessionId", sessionId},
        {"resumeSessionKey", user.resumeKey}, {"ssoAuthType", ""}});
    // A user without this folder gets no key at all rather than an id of 0.
    if (media)
        context.set("userMediaFolderId", double(media->id));
    if (projects)
        context.set("userProjectsFolderId", double(projects->id));
    return context;
}

// ---- sessions ----

std::string SandboxServer::openSession(std::int64_t userId)
{
    const std::string sessionId = newToken();
    // Sessions are held in memory only and end with the process. A user can have several at once,
    // as older entries are not removed here.
    std::lock_guard lock(m_mutex);
    m_sessions[sessionId] = userId;
    return sessionId;
}

// Goes through every cookie with the session's name and takes the first whose value is an open
// session. When none is, sessionId is left untouched, so callers pass in an empty string and can
// test it afterwards. It takes m_mutex itself and must not be called with the mutex held.
std::optional<std::int64_t> SandboxServer::sessionUser(const httplib::Request& request, std::string& sessionId)
{
    const std::string cookies = request.get_header_value("Cookie");
    const std::string key = SESSION_COOKIE + "=";
    for (std::size_t at = cookies.find(key); at != std::string::npos; at = cookies.find(key, at + 1)) {
        // The name must start a cookie, not end a longer one. If the cookie were called SID,
        // "OLDSID=1; SID=2" would first match at 3, after a D, and be skipped; the match at 10,
        // after a space, counts.
        if (at != 0 && cookies[at - 1] != ' ' && cookies[at - 1] != ';')
            continue;
        const std::size_t start = at + key.size();
        // Without a closing semicolon find returns npos; npos - start is still longer than the
        // rest, and substr then stops at the end of the header.
        const std::string value = cookies.substr(start, cookies.find(';', start) - start);
        std::lock_guard lock(m_mutex);
        if (auto it = m_sessions.find(value); it != m_sessions.end()) {
            sessionId = value;
            return it->second;
        }
    }
    return std::nullopt;
}

// ---- the content server ----

void SandboxServer::routeContent()
{
    auto& server = *m_servers[0];
    // Runs before every request to this server. Paths under /sandbox/ are exempt, so that the
    // fault can still be switched off and the state read while other answers hang.
    server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
        if (request.path.rfind("/sandbox/", 0) != 0) {
            std::unique_lock lock(m_mutex);
            if (m_faults.hangAnswers) {
                log("hanging the answer to " + request.path);
                // Waiting gives up the mutex, so other requests go on and the fault route can
                // change the flag. The wait ends when the fault is cleared or the server stops.
                m_released.wait(lock, [this] { return !m_faults.hangAnswers || m_stopping; });
            }
        }
        // Unhandled passes the request on to its route, so a released request is answered
        // normally.
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // Without action=authenticate this only reports that the server is ready. A refused sign-in is
    // also sent with status 200, so the client has to read the success element.
    auto login = [this](const httplib::Request& request, httplib::Response& response) {
        if (request.get_param_value("action") != "authenticate") {
            response.set_content("<login><ready>true</ready></login>", "text/xml");
            return;
        }
        bool refused = false;
        {
            std::lock_guard lock(m_mutex);
            // Reads and clears the fault in one step under the lock, so exactly one attempt uses
            // it up, even one that would have failed anyway.
            refused = std::exchange(m_faults.refuseSignIn, false);
        }
        const auto user = m_store->userByName(request.get_param_value("userName"));
        // directLogonKey already holds the digest and is compared as it is; a password is hashed
        // first.
        const std::string digest = request.has_param("directLogonKey")
            ? request.get_param_value("directLogonKey")
            : platform::codecs::MD5::hashText(request.get_param_value("password"));
        if (refused || !user || user->passwordDigest != digest) {
            // Logs the length of the name, not the name itself.
            log("sign-in refused for a user name of " + std::to_string(request.get_param_value("userName").size())
                + " characters");
            response.set_content("<login><success>false</success></login>", "text/xml");
            return;
        }
        const std::string sessionId = openSession(user->id);
        // Each sign-in replaces the stored resume key, so the user has one current key, whichever
        // session asks for it.
        m_store->setResumeKey(user->id, newToken());
        response.set_header("Set-Cookie", SESSION_COOKIE + "=" + sessionId + "; Path=/; HttpOnly");
        response.set_content("<login><success>true</success></login>", "text/xml");
    };
    server.Get("/login", login);
    server.Post("/login", login);
    auto logout = [this](const httplib::Request& request, httplib::Response& response) {
        std::string sessionId;
        // sessionUser has released the mutex when it returns, so it can be taken again here;
        // holding it around the call would deadlock. The cookie is cleared and success reported
        // even when no session was found.
        if (sessionUser(request, sessionId)) {
            std::lock_guard lock(m_mutex);
            m_sessions.erase(sessionId);
        }
        response.set_header("Set-Cookie", SESSION_COOKIE + "=; Path=/; Max-Age=0");
        response.set_content("<logout><success>true</success></logout>", "text/xml");
    };
    server.Get("/logout", logout);
    server.Post("/logout", logout);
    // Serves two purposes: with method=resumeSessionWithURL it resumes a session, otherwise it
    // shows the signed-in user's resume key in a page.
    server.Get("/cinefold/jsp/resumeSession.jsp", [this](const httplib::Request& request, httplib::Response& response) {
        if (request.get_param_value("method") == "resumeSessionWithURL") {
            resumeSessionWithUrl(request, response);
            return;
        }
        std::string sessionId;
        const auto userId = sessionUser(request, sessionId);
        // The session may name a user who is no longer stored, which is answered like having no
        // session.
        const auto user = userId ? m_store->user(*userId) : std::nullopt;
        if (!user) {
            response.status = 403;
            response.set_content("<html><body>Not signed in</body></html>", "text/html");
            return;
        }
        response.set_content("<html><body><div id=\"sessionKey\">" + V::xmlEscape(user->resumeKey) + "</div></body></html>",
            "text/html");
    });
    server.Post(AMF_PATH, [this](const httplib::Request& request, httplib::Response& response) {
        handleAmf(request, response);
    });

    routeInspection(server);
    server.Get("/sandbox/state", [this](const httplib::Request&, httplib::Response& response) {
        std::ostringstream out;
        out << "{";
        // The comma after each count is correct because "sessions" always follows.
        for (auto& [table, count] : m_store->counts())
            out << "\"" << table << "\":" << count << ",";
        // The store's counts are read before this, so the mutex covers only the server's own state
        // from here on.
        std::lock_guard lock(m_mutex);
        out << "\"sessions\":" << m_sessions.size() << ",\"unknownOperations\":[";
        for (std::size_t i = 0; i < m_unknownOperations.size(); ++i)
            out << (i ? "," : "") << "\"" << V::xmlEscape(m_unknownOperations[i]) << "\"";
        // boolalpha is needed for JSON: without it the flags would print as 1 and 0. It stays set
        // for the flags after it.
        out << "],\"faults\":{\"expireSession\":" << std::boolalpha << m_faults.expireSession
            << ",\"cutNextUpload\":" << m_faults.cutNextUpload << ",\"refuseSignIn\":" << m_faults.refuseSignIn
            << ",\"failExport\":" << m_faults.failExport << ",\"holdContext\":" << m_faults.holdContext << ",\"hangAnswers\":" << m_faults.hangAnswers << "},\"usageEvents\":"
            << platform::codecs::JSON::stringify(Variant::array(m_usageEvents)) << "}";
        response.set_content(out.str(), "application/json");
    });
    // Arms one fault by its kind. The three part faults take numbers and return early, while the
    // others are plain flags that off=true clears again.
    server.Post("/sandbox/fault", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string kind = request.get_param_value("kind");
        // Takes the fallback for a missing value, for one with trailing text and for one below 1:
        // "3" gives 3, but "3x" and "0" both give the fallback.
        const auto number = [&](const char* name, long long fallback) {
            char* end = nullptr;
            const std::string text = request.get_param_value(name);
            const long long value = std::strtoll(text.c_str(), &end, 10);
            return text.empty() || *end || value < 1 ? fallback : value;
        };
        // The next request for the part (2 unless given) is cut, or for stallPart stops being read, after
        // `after` bytes (1 MiB unless given).
        if (kind == "cutPart") {
            m_uploads->cutPart(int(number("part", 2)), std::size_t(number("after", 1 << 20)));
            response.set_content("ok\n", "text/plain");
            return;
        }
        // The next request for the part (2 unless given) is not taken and gets a 200 answer with an
        // HTML page, as from a proxy or a sign-in portal on the way.
        if (kind == "pagePart") {
            m_uploads->answerPartWithPage(int(number("part", 2)));
            response.set_content("ok\n", "text/plain");
            return;
        }
        // Kept in m_faults under the mutex, unlike cutPart and pagePart, which are handed to
        // m_uploads without holding it.
        if (kind == "stallPart") {
            std::lock_guard lock(m_mutex);
            m_faults.stallPart = int(number("part", 2));
            m_faults.stallAfter = std::size_t(number("after", 1 << 20));
            response.set_content("ok\n", "text/plain");
            return;
        }
        std::lock_guard lock(m_mutex);
        // The pointer leads into m_faults, so it may be used only while the lock above is held.
        bool* flag = kind == "expireSession" ? &m_faults.expireSession
            : kind == "cutNextUpload"        ? &m_faults.cutNextUpload
            : kind == "refuseSignIn"         ? &m_faults.refuseSignIn
            : kind == "failExport"           ? &m_faults.failExport
            : kind == "holdContext"          ? &m_faults.holdContext
            : kind == "hangAnswers"          ? &m_faults.hangAnswers
                                             : nullptr;
        if (!flag) {
            response.status = 400;
            response.set_content("unknown fault; one of expireSession, cutNextUpload, cutPart, pagePart, stallPart, refuseSignIn, failExport, "
                "holdContext, hangAnswers\n",
                "text/plain");
            return;
        }
        *flag = request.get_param_value("off") != "true";
        // Requests held by hangAnswers check their condition again and go on if it was cleared;
        // after any other change they return to waiting.
        m_released.notify_all();
        response.set_content("ok\n", "text/plain");
    });
}

// Answers all messages of one AMF packet in their order, each with a body addressed to its own
// responseURI. Only a packet that cannot be read gives status 400; an operation that fails becomes
// a fault inside a normal answer, so the packet's other messages are still served.
void SandboxServer::handleAmf(const httplib::Request& request, httplib::Response& response)
{
    std::string problem;
    const auto* data = reinterpret_cast<const std::uint8_t*>(request.body.data());
    auto messages = AmfFraming::read({data, request.body.size()}, &problem);
    if (!messages) {
        response.status = 400;
        response.set_content("malformed AMF request: " + problem + "\n", "text/plain");
        return;
    }
    std::string sessionId;
    // The result is not needed: without a session sessionId stays empty, and operate is called all
    // the same.
    sessionUser(request, sessionId);
    const std::string clientId = "SANDBOX-" + (sessionId.empty() ? std::string("ANONYMOUS") : sessionId.substr(0, 8));

    platform::remoting::AmfPacket reply;
    for (const auto& in : *messages) {
        std::string messageId;
        {
            // The lock covers only the counter and ends before operate is called, so that
            // operations can take the mutex themselves, as openSession does.
            std::lock_guard lock(m_mutex);
            messageId = "SANDBOX-" + std::to_string(m_nextMessage++);
        }
        Variant value;
        bool fault = false;
        if (in.kind == AmfFraming::Kind::CONNECT) {
            value = AmfFraming::connectAcknowledge(in.message, nullptr, clientId, messageId);
        } else if (in.kind == AmfFraming::Kind::COMMAND) {
            value = AmfFraming::acknowledge(in.message, nullptr, clientId, messageId);
        } else if (in.kind == AmfFraming::Kind::REMOTING) {
            // operate can change sessionId, for instance by opening a session. The new value then
            // holds for the following messages of the packet, while clientId stays as computed at
            // the start.
            const std::string before = sessionId;
            Reply answer = operate(in.operation, in.arguments, sessionId);
            if (sessionId != before && !sessionId.empty())
                response.set_header("Set-Cookie", SESSION_COOKIE + "=" + sessionId + "; Path=/; HttpOnly");
            fault = answer.fault;
            value = fault ? AmfFraming::error(in.message, answer.faultCode, answer.faultString, "", clientId, messageId)
                          : AmfFraming::acknowledge(in.message, answer.value, clientId, messageId);
        } else {
            // An unknown kind becomes a fault for this message alone.
            fault = true;
            value = AmfFraming::error(in.message, "Server.Processing", "Unknown message kind '" + in.className + "'",
                "", clientId, messageId);
        }
        reply.bodies.push_back(AmfFraming::replyBody(in.responseURI, fault, value));
    }
    auto bytes = AmfFraming::write(reply, &problem);
    if (!bytes) {
        response.status = 500;
        response.set_content("the answer cannot be written: " + problem + "\n", "text/plain");
        return;
    }
    // Built from iterators because AMF is binary: a string made from a plain pointer would end at
    // the first zero byte.
    response.set_content(std::string(bytes->begin(), bytes->end()), "application/x-amf");
}

}  // namespace sandbox
