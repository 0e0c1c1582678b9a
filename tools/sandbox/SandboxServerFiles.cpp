// The sandbox's upload server (uploads, store, export status, usage events), the upload and store
// operations, and the CDN (stored media, the themes and clipart packages, theme media).
#include "sandbox/SandboxServer.h"
#include "sandbox/SandboxValues.h"

#include "platform/codecs/JSON.h"
#include "upload/UploadServerState.h"

#include <httplib.h>

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <set>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace sandbox {

using platform::core::Variant;
using V = SandboxValues;

namespace {

// The text after the last dot, with its case kept: "a.tar.gz" gives "gz". A name without a dot, or
// ending in one, gives an empty string.
std::string extensionOf(const std::string& fileName)
{
    const auto dot = fileName.rfind('.');
    return dot == std::string::npos ? std::string() : fileName.substr(dot + 1);
}

// The content type the server gives a stored upload, by its extension.
std::string contentTypeOf(std::string extension)
{
    // The parameter is a copy, so lowering it leaves the caller's extension as it was: "JPG" is
    // looked up as "jpg". The cast to unsigned char is needed because tolower is undefined for
    // negative char values.
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    static const std::set<std::string> pictures = {"jpg", "jpeg", "png", "gif", "bmp"};
    static const std::set<std::string> videos = {"mp4", "m4v", "mov", "3gp", "flv", "f4v", "avi", "mkv", "webm"};
    static const std::set<std::string> sounds = {"mp3", "wav", "aac", "m4a"};
    if (pictures.count(extension))
        return "content_image";
    if (videos.count(extension))
        return "content_video";
    if (sounds.count(extension))
        return "content_sound";
    // An extension in none of the sets, the empty one included, still gets a type, so a store
    // never fails for its file's name.
    return "content_media";
}

bool isFileNameHeader(const std::string& name)
{
    // The length test comes first because strncasecmp compares 11 characters at most; without it
    // "X-File-Name-Extra" would match too.
    return name.size() == 11 && strncasecmp(name.c_str(), "X-File-Name", 11) == 0;
}

// The reply of storeFileStart. The item id is written only when done is true, so callers without
// an item can pass -1.
std::string storeStartXml(bool done, std::int64_t contentItemId)
{
    return "<result><storeFileStart><done>" + std::string(done ? "true" : "false") + "</done>"
        + (done ? "<contentItemId>" + std::to_string(contentItemId) + "</contentItemId>" : std::string())
        + "</storeFileStart></result>";
}

}  // namespace

// Sets up the upload port: /upload takes the parts, /events the usage events and /status answers
// for both uploads and exports. The handlers run later on the server's threads, so they take
// m_mutex for the shared faults.
void SandboxServer::routeUpload()
{
    auto& server = *m_servers[1];
    // The upload road checks its multipart body byte for byte: the body is kept whole, unparsed.
    static const std::string ORIGINAL_TYPE = "X-Sandbox-Content-Type";
    // This runs before httplib reads the body, which is what makes it work: httplib chooses by
    // Content-Type whether to parse a body as multipart. The true type is saved in a header of its
    // own first, then overwritten.
    server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response&) {
        auto& editable = const_cast<httplib::Request&>(request);  // httplib's own request object is not const
        auto type = editable.headers.find("Content-Type");
        if (type != editable.headers.end() && type->second.rfind("multipart/", 0) == 0) {
            editable.headers.emplace(ORIGINAL_TYPE, type->second);
            type->second = "application/octet-stream";
        }
        // Unhandled lets the request go on to its route; Handled would end it here.
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server.Post("/upload", [this](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& reader) {
        // The query is taken undecoded from the target, since the upload state gets it as the
        // client wrote it.
        const auto question = request.target.find('?');
        const std::string query = question == std::string::npos ? std::string() : request.target.substr(question + 1);
        // A part armed with "cutPart" is cut once that many of its bytes arrived: the rest of the body
        // is never read, nothing is kept, and the connection ends.
        const auto cut = m_uploads->cutFor(query);
        std::size_t stall = 0;
        {
            // The lock covers only this check, not the reading below, so a slow upload does not
            // hold up other requests. Clearing stallPart makes the stall strike one request; a
            // retry of the same part goes through.
            std::lock_guard lock(m_mutex);
            if (m_faults.stallPart > 0 && request.get_param_value("part") == std::to_string(m_faults.stallPart)) {
                stall = m_faults.stallAfter;
                m_faults.stallPart = 0;
            }
        }
        std::string body;
        // Data comes in pieces and each is appended whole before the limits are checked, so the
        // body can pass a limit by part of a piece. With a cut at 1000 and pieces of 600, the
        // first leaves 600 and reading goes on, the second makes 1200 and returning false ends it.
        reader([&](const char* data, std::size_t length) {
            body.append(data, length);
            if (stall && body.size() >= stall) {
                // Reads nothing more, as a server that hangs would, until the sandbox stops.
                std::cerr << "sandbox: stalled an upload after " << body.size() << " bytes" << std::endl;
                std::unique_lock lock(m_mutex);
                // Waiting releases m_mutex, so other requests go on meanwhile. Only m_stopping
                // ends the wait: a wake-up on m_released for another reason finds it false and
                // sleeps again.
                m_released.wait(lock, [this] { return m_stopping; });
                return false;
            }
            return !cut || body.size() < *cut;
        });
        if (stall && body.size() >= stall)
            return;
        // The same size test as in the reader tells a cut body from one that ended short of the
        // limit. A body of exactly the limit's size counts as cut.
        if (cut && body.size() >= *cut) {
            std::cerr << "sandbox: cut an upload after " << body.size() << " bytes" << std::endl;
            response.status = 503;
            response.set_header("Connection", "close");
            response.set_content("the upload was cut\n", "text/plain");
            return;
        }
        const auto ticket = m_store->ticket(request.get_param_value("ticket"));
        // A ticket with an item is already stored and takes no more parts; it gets the same answer
        // as a ticket that does not exist.
        if (!ticket || ticket->contentItemId >= 0) {
            response.status = 400;
            response.set_content("unknown ticket\n", "text/plain");
            return;
        }
        {
            std::lock_guard lock(m_mutex);
            // The exchange reads and clears the flag in one step under the lock, so one upload
            // alone is cut. It comes after the ticket check, so a request with a bad ticket does
            // not use it up, and before the upload state sees the body, so nothing of it is kept.
            if (std::exchange(m_faults.cutNextUpload, false)) {
                response.status = 503;
                response.set_header("Connection", "close");
                response.set_content("the upload was cut\n", "text/plain");
                return;
            }
        }
        // The request's headers, the file name one first and the others in the order the server keeps them.
        std::vector<std::pair<std::string, std::string>> headers;
        for (auto& [name, value] : request.headers)
            if (isFileNameHeader(name))
                headers.emplace_back(name, value);
        // The second pass puts the saved multipart type back under Content-Type and leaves out the
        // helper header, so the upload state sees the headers as the client sent them.
        for (auto& [name, value] : request.headers)
            if (strcasecmp(name.c_str(), "Content-Type") == 0)
                headers.emplace_back(name, request.get_header_value(ORIGINAL_TYPE.c_str()));
            else if (!isFileNameHeader(name) && name != ORIGINAL_TYPE)
                headers.emplace_back(name, value);
        auto reply = m_uploads->upload(request.path, query, headers, body);
        if (reply.contentType.rfind("text/html", 0) == 0)
            std::cerr << "sandbox: answered an upload with an HTML page" << std::endl;
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    });
    server.Post("/events", [this](const httplib::Request& request, httplib::Response& response) {
        recordUsageEvent(request, response);
    });
    // One address serves two questions: method=getExportStatus asks about export jobs, and
    // anything else goes to the upload state with its raw query.
    server.Get("/status", [this](const httplib::Request& request, httplib::Response& response) {
        if (request.get_param_value("method") == "getExportStatus") {
            response.set_content(exportStatusXml(request), "text/xml");
            return;
        }
        const auto question = request.target.find('?');
        auto reply = m_uploads->status(question == std::string::npos ? std::string() : request.target.substr(question + 1));
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    });
}

// Keeps the event in memory if the body parses to a JSON object; an array or a bare value is
// answered with 400. Parsing is done before the lock is taken.
void SandboxServer::recordUsageEvent(const httplib::Request& request, httplib::Response& response)
{
    static constexpr std::size_t KEPT = 200;
    auto parsed = platform::codecs::JSON::parse(request.body);
    if (!parsed.ok() || !parsed.value().isObject()) {
        response.status = 400;
        response.set_content("a usage event is one JSON object\n", "text/plain");
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_usageEvents.push_back(std::move(parsed).value());
        // One event is added at a time, so dropping one is enough to keep the limit: the 201st
        // pushes out the first.
        if (m_usageEvents.size() > KEPT)
            m_usageEvents.erase(m_usageEvents.begin());
    }
    response.set_content("ok\n", "text/plain");
}

// Answers for all jobs of "user" if that parameter is there, else for the comma-separated ids in
// "exports". Asking changes the jobs' stored status, so the number of queries matters.
std::string SandboxServer::exportStatusXml(const httplib::Request& request)
{
    std::vector<std::int64_t> ids;
    if (request.has_param("user")) {
        char* end = nullptr;
        const std::string user = request.get_param_value("user");
        const long long userId = std::strtoll(user.c_str(), &end, 10);
        // The whole text must be a number: "12a" stops at the "a" and is refused. The empty text
        // needs its own test, because strtoll leaves end at its terminating zero. A refused user
        // gives an empty list of exports.
        if (!user.empty() && !*end)
            ids = m_store->jobsOf(userId);
    } else {
        std::stringstream list(request.get_param_value("exports"));
        for (std::string id; std::getline(list, id, ',');) {
            char* end = nullptr;
            const long long value = std::strtoll(id.c_str(), &end, 10);
            // Bad entries are skipped and the rest still count: "12,x,,7" gives 12 and 7.
            if (!id.empty() && !*end)
                ids.push_back(value);
        }
    }
    // Each query moves a job on by one step: queued, then half done, then complete.
    std::string xml = "<exports>";
    // The step is taken before the reply is written, so a queued job is reported as PROCESSING
    // with 50 percent at the first query and as COMPLETED with 100 at the second. Unknown ids get
    // no element. A status outside these three is left alone and shown with 0 percent.
    for (const auto id : ids) {
        const auto status = m_store->jobStatus(id);
        if (!status)
            continue;
        std::string next = *status;
        if (next == "QUEUED")
            next = "PROCESSING";
        else if (next == "PROCESSING")
            next = "COMPLETED";
        if (next != *status)
            m_store->setJobStatus(id, next);
        const int percent = next == "COMPLETED" ? 100 : next == "PROCESSING" ? 50 : 0;
        xml += "<export><jobId>" + std::to_string(id) + "</jobId><title>Sandbox export " + std::to_string(id)
            + "</title><duration>0</duration><percentDone>" + std::to_string(percent) + "</percentDone><status>" + next
            + "</status><youtubeURL></youtubeURL><vimeoURL></vimeoURL></export>";
    }
    return xml + "</exports>";
}

void SandboxServer::routeCdn()
{
    auto& server = *m_servers[2];
    // The handlers capture this lambda by value, as they outlive this method's locals. Empty bytes
    // mean there is no package to give, which becomes a 503 rather than an empty zip.
    auto package = [](const std::string& bytes, httplib::Response& response) {
        if (bytes.empty())
            response.status = 503;
        else
            response.set_content(bytes, "application/zip");
    };
    server.Get(SandboxContent::THEMES_PACKAGE_PATH, [this, package](const httplib::Request&, httplib::Response& response) {
        package(m_content->themesPackage(), response);
    });
    server.Get(SandboxContent::CLIPART_PACKAGE_PATH, [this, package](const httplib::Request&, httplib::Response& response) {
        package(m_content->clipartPackage(), response);
    });
    // The pattern allows letters, digits and underscores, one dot and two extensions, so no slash
    // reaches themeMedium. The first match is the whole file name, the second its extension, which
    // picks the content type.
    server.Get(SandboxContent::THEME_MEDIA_PATH + R"(([A-Za-z0-9_]{1,64}\.(png|mp3)))",
        [this](const httplib::Request& request, httplib::Response& response) {
            const auto path = m_content->themeMedium(request.matches[1]);
            std::ifstream in(path ? *path : std::filesystem::path(), std::ios::binary);
            if (!path || !in) {
                response.status = 404;
                return;
            }
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            response.set_content(bytes, request.matches[2] == "png" ? "image/png" : "audio/mpeg");
        });
    // At most 15 digits always fit in a long long, so stoll cannot throw here.
    server.Get(R"(/media/(\d{1,15}))", [this](const httplib::Request& request, httplib::Response& response) {
        const auto item = m_store->item(std::stoll(request.matches[1]));
        // An item without a file has no name to open; joined to the path, the empty name would
        // mean the files folder itself.
        if (!item || item->fileName.empty()) {
            response.status = 404;
            return;
        }
        const auto path = filesFolder() / item->fileName;
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            response.status = 404;
            return;
        }
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        response.set_content(bytes, V::mimeOf(item->extension));
    });
}

// Carries out the ticket, store and share operations for a signed-in user. Ticket and store
// failures come back as an "error" element in a normal reply; only sharing answers with a fault.
SandboxServer::Reply SandboxServer::operateUpload(
    const std::string& operation, const Variant& arguments, const SandboxStore::User& user, bool& handled)
{
    auto arg = [&](std::size_t i) { return arguments.isArray() || arguments.isList() ? arguments.at(i) : Variant(); };
    auto result = [](Variant value) { return Reply{false, std::move(value), {}, {}}; };
    // Set first so that every return below counts as handled; only falling through to the end
    // takes it back.
    handled = true;

    // Issues at most 100 tickets, so a request for 250 gets 100. Each is stored with the user's id
    // before it is handed out, since the upload route and the store operations look it up there.
    auto tickets = [&](std::size_t count) {
        std::vector<std::string> issued;
        for (std::size_t i = 0; i < std::min<std::size_t>(count, 100); ++i) {
            SandboxStore::Ticket ticket;
            ticket.ticket = "T" + newToken();
            ticket.userId = user.id;
            m_store->addTicket(ticket);
            issued.push_back(ticket.ticket);
        }
        return result(upload::UploadServerState::ticketReplyXml(uploadUrl() + "/upload?", issued));
    };
    // Clamping comes before the conversion, as a negative number has no valid size_t value: -3
    // issues none. With 0.0 as the first argument, a NaN also gives 0.
    if (operation == "getFileUploadTickets")
        return tickets(std::size_t(std::max(0.0, arg(0).toNumber())));
    // Here the argument is a list, and one ticket is issued per entry; the entries themselves are
    // not read.
    if (operation == "getFileUploadTicketsForEC2")
        return tickets(arg(0).length());

    // Turns a received upload into an item. The client may call this again: it hears done=false
    // until the file is there, and once stored, the same item id each time.
    if (operation == "storeFileStart") {
        auto ticket = m_store->ticket(V::textOf(arg(0)));
        // Another user's ticket is answered just like an unknown one.
        if (!ticket || ticket->userId != user.id)
            return result("<error>unknown ticket</error>");
        // This check must come before the file is looked for: after a store the received file is
        // gone, and the answer would fall back to done=false.
        if (ticket->contentItemId >= 0)
            return result(storeStartXml(true, ticket->contentItemId));
        const std::filesystem::path received = m_uploads->storedPath(ticket->ticket);
        std::error_code error;
        if (!std::filesystem::is_regular_file(received, error))
            return result(storeStartXml(false, -1));
        // A file with a gap is never stored: the client is told the store failed.
        if (const std::string missing = m_uploads->missingBytes(ticket->ticket); !missing.empty()) {
            std::cerr << "sandbox: refused to store the upload of ticket " << ticket->ticket << ": " << missing << std::endl;
            return result("<error>the upload is incomplete: " + missing + "</error>");
        }
        // Read now, because the ticket's upload state is discarded further down.
        const std::string clientName = m_uploads->fileName(ticket->ticket);

        std::int64_t parentId = -1;
        const Variant options = arg(1);
        // The wished folder counts only if it exists and belongs to the user; otherwise the item
        // goes to "media" under the user's root folder.
        if (options.isObject() && options.has("parentId"))
            if (auto folder = m_store->item(std::int64_t(options.get("parentId").toNumber())); folder && folder->ownerId == user.id)
                parentId = folder->id;
        if (parentId < 0)
            parentId = namedFolder(user.rootFolderId, user.id, "media");

        SandboxStore::Item item;
        item.parentId = parentId;
        item.ownerId = user.id;
        item.contentType = contentTypeOf(extensionOf(clientName));
        item.title = clientName.empty() ? "upload" : clientName;
        item.extension = extensionOf(clientName);
        // The file gets a new name on disk; the client's name lives on only as the title.
        item.fileName = newFileName(item.extension);
        // The size must be taken before the move, while the file is still at its received path.
        item.size = std::int64_t(std::filesystem::file_size(received, error));
        item.created = V::millisNow();
        std::filesystem::rename(received, filesFolder() / item.fileName, error);
        // A rename fails between two file systems, so the file is then copied and the received one
        // removed.
        if (error) {
            std::filesystem::copy_file(received, filesFolder() / item.fileName, error);
            std::filesystem::remove(received, error);
        }
        m_uploads->discard(ticket->ticket);
        // Writing the item's id into the ticket closes it: /upload refuses further parts, and the
        // status operations report it as done.
        ticket->contentItemId = m_store->addItem(item);
        ticket->fileName = item.fileName;
        ticket->size = item.size;
        m_store->updateTicket(*ticket);
        return result(storeStartXml(true, ticket->contentItemId));
    }
    if (operation == "getStoreFileStatus") {
        auto ticket = m_store->ticket(V::textOf(arg(0)));
        if (!ticket || ticket->userId != user.id)
            return result("<error>unknown ticket</error>");
        if (ticket->contentItemId < 0)
            return result("<storeFileStatus><status>undetermined</status></storeFileStatus>");
        return result("<storeFileStatus><status><done>true</done><progress>100</progress></status></storeFileStatus>");
    }
    if (operation == "getStoreFileStatusForEC2") {
        // One status entry per ticket of the user's: done with its item, or still undetermined.
        std::string xml = "<statuses>";
        const Variant list = arg(0);
        for (std::size_t i = 0; i < list.length(); ++i) {
            const auto ticket = m_store->ticket(V::textOf(list.at(i)));
            // Skipped tickets can make the reply shorter than the list asked for, so each entry
            // names its ticket and must not be matched by position.
            if (!ticket || ticket->userId != user.id)
                continue;
            xml += "<status><ticket>" + ticket->ticket + "</ticket>"
                + (ticket->contentItemId >= 0
                        ? "<done>true</done><progress>100</progress><contentItemID>" + std::to_string(ticket->contentItemId)
                            + "</contentItemID>"
                        : std::string("<done>false</done><progress>0</progress>"))
                + "</status>";
        }
        return result(xml + "</statuses>");
    }
    if (operation == "shareMediaItemWithCollaborationSpace") {
        const auto project = m_store->item(std::int64_t(arg(0).toNumber()));
        const auto item = m_store->item(std::int64_t(arg(1).toNumber()));
        // Without a project the list stays empty, since there is no id to ask with; the check
        // below then refuses.
        const auto members = project ? m_store->members(project->id) : std::vector<std::int64_t>();
        if (!project || !item || item->ownerId != user.id
            || std::find(members.begin(), members.end(), user.id) == members.end())
            return Reply{true, nullptr, "Server.Processing", "Cannot share this item"};
        // Only the record is copied, under the project's "media" folder. The copy keeps its owner
        // and fileName, so both items name the same stored file.
        auto shared = *item;
        shared.parentId = namedFolder(project->id, project->ownerId, "media");
        m_store->addItem(shared);
        return result(true);
    }
    handled = false;
    return {};
}

}  // namespace sandbox
