#pragma once

#include "sandbox/SandboxContent.h"
#include "sandbox/SandboxStore.h"

#include "platform/core/Variant.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace upload {
class UploadServerState;
}

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace sandbox {

// The local stand-in of the service: the content server (sign-in pages and the AMF endpoint), the
// upload server and the CDN, each on its own port of 127.0.0.1, so that an address built on the wrong
// host fails. State lives under the data folder: the database and the stored files.
class SandboxServer {
public:
    static inline const std::string AMF_PATH = "/blaze/amf";
    static inline const std::string SESSION_COOKIE = "SANDBOXSESSIONID";
    static constexpr std::chrono::seconds HOLD_LIMIT{30};
    // The demo account that --reset seeds; its password is a setting.
    static inline const std::string DEMO_USER = "demo";
    static inline const std::string DEFAULT_DEMO_PASSWORD = "demo";
    // The demo user's movie: in this project's "productions" folder, its media in the project's "media".
    static inline const std::string MOVIE_PROJECT = "Holiday";
    static inline const std::string MOVIE_TITLE = "Seaside";
    static inline const std::string MOVIE_DRAWING = "seaside_drawing";
    // The effect every stored transition names in its content XML's metadata.
    static inline const std::string TRANSITION_EFFECT = "transition_cross_fade";

    struct Options {
        std::filesystem::path dataFolder;
        std::array<int, 3> ports{0, 0, 0};  // content, upload, CDN; 0 picks a free port
        bool reset = false;
        std::string demoPassword = DEFAULT_DEMO_PASSWORD;
        // Where generated media are made once and kept; empty: "generated" in the data folder.
        std::filesystem::path generatedFolder;
    };

    explicit SandboxServer(Options options);
    ~SandboxServer();  // stops
    SandboxServer(const SandboxServer&) = delete;
    SandboxServer& operator=(const SandboxServer&) = delete;

    // Binds the three ports and serves on threads of its own; false when a port cannot be bound.
    bool start();
    void stop();

    int contentPort() const { return m_ports[0]; }
    int uploadPort() const { return m_ports[1]; }
    int cdnPort() const { return m_ports[2]; }
    std::string contentUrl() const;
    std::string uploadUrl() const;
    std::string cdnUrl() const;
    // One machine-readable line: "sandbox content=<url> upload=<url> cdn=<url>".
    std::string announcement() const;

    SandboxStore& store() { return *m_store; }
    std::filesystem::path filesFolder() const { return m_options.dataFolder / "files"; }
    // The thumbnail stored with an item, if the client sent one.
    std::filesystem::path thumbnailPath(std::int64_t itemId) const
    {
        return filesFolder() / ("thumbnail_" + std::to_string(itemId));
    }
    // The waveform picture made for a seeded sound.
    std::filesystem::path waveformPath(std::int64_t itemId) const
    {
        return filesFolder() / ("waveform_" + std::to_string(itemId));
    }
    // The demo device library and address book that --reset seeds.
    std::filesystem::path deviceLibraryFolder() const { return m_options.dataFolder / "device-library"; }
    std::filesystem::path contactsFile() const { return m_options.dataFolder / "contacts.json"; }

private:
    struct Faults {
        bool expireSession = false;
        bool cutNextUpload = false;
        bool refuseSignIn = false;
        bool failExport = false;
        // Application-context replies wait while this is on (at most HOLD_LIMIT), so a demo can show
        // what the client draws while it waits.
        bool holdContext = false;
        // Every request to the content port but the test controls is read and then not answered while
        // this is on: a server that accepts and never answers.
        bool hangAnswers = false;
        // The next request for this part stops being read after stallAfter bytes, until the sandbox stops.
        int stallPart = 0;
        std::size_t stallAfter = 0;
    };
    struct Reply {
        bool fault = false;
        platform::core::Variant value;
        std::string faultCode;
        std::string faultString;
    };

    void seed();
    // The seeded movie (SandboxServerMovie.cpp): its media and the movie in the project, unless the
    // movie is there already; the movie's id, none for a project without its folders.
    struct MovieIds {
        std::int64_t firstVideo = -1, transition = -1, secondVideo = -1, picture = -1, sound = -1;
    };
    std::optional<std::int64_t> seedMovie(std::int64_t ownerId, std::int64_t projectId);
    // A data folder seeded before the movie existed gets it.
    void seedMovieIfMissing();
    static std::string movieSmil(const MovieIds& ids);
    static std::string movieSvg();
    static std::string movieStructure(const MovieIds& ids);
    void routeContent();
    void routeUpload();
    void routeCdn();
    // Test controls that show what was stored: the items, and an item's text.
    void routeInspection(httplib::Server& server);
    // The addresses the client's readers build (SandboxServerReaders.cpp).
    void routeReaders();
    std::optional<SandboxStore::Item> itemByName(const std::string& logicalName);
    // The item a request names by "contentItemId" or "logicalName".
    std::optional<SandboxStore::Item> requestedItem(const httplib::Request& request);
    std::string contentXml(const SandboxStore::Item& item, const std::string& logicalName);
    // The services' link pages (SandboxServerSocial.cpp).
    void routeSocial();
    void resumeSessionWithUrl(const httplib::Request& request, httplib::Response& response);
    platform::core::Variant socialDelegationInfo(const SandboxStore::User& user, const std::string& authType);
    void recordUsageEvent(const httplib::Request& request, httplib::Response& response);
    // The upload server's export status: one "export" element per job asked for.
    std::string exportStatusXml(const httplib::Request& request);
    void handleAmf(const httplib::Request& request, httplib::Response& response);
    Reply operate(const std::string& operation, const platform::core::Variant& arguments, std::string& sessionId);
    // Waits while the "holdContext" control is on, at most HOLD_LIMIT.
    void holdWhileAsked();
    std::optional<std::int64_t> sessionUser(const httplib::Request& request, std::string& sessionId);
    std::string openSession(std::int64_t userId);

    platform::core::Variant applicationContext(const SandboxStore::User& user, const std::string& sessionId);
    platform::core::Variant itemMap(const SandboxStore::Item& item);
    platform::core::Variant userMap(const SandboxStore::User& user);
    std::int64_t namedFolder(std::int64_t parentId, std::int64_t ownerId, const std::string& name);
    std::int64_t createProject(std::int64_t ownerId, std::int64_t parentId, const std::string& name, const std::string& description);
    std::string newFileName(const std::string& extension);
    std::string newToken();
    bool mayRead(const SandboxStore::Item& item, std::int64_t userId);
    Reply storeRevision(const platform::core::Variant& arguments, std::size_t inserted, const SandboxStore::User& user);
    Reply operateUpload(const std::string& operation, const platform::core::Variant& arguments,
        const SandboxStore::User& user, bool& handled);

    Options m_options;
    std::unique_ptr<SandboxStore> m_store;
    std::unique_ptr<SandboxContent> m_content;
    std::unique_ptr<upload::UploadServerState> m_uploads;  // parts of uploads under way, under incoming/
    std::array<std::unique_ptr<httplib::Server>, 3> m_servers;
    std::array<int, 3> m_ports{0, 0, 0};
    std::vector<std::thread> m_threads;

    std::mutex m_mutex;  // sessions, faults, counters
    std::condition_variable m_released;  // holdContext went off
    std::map<std::string, std::int64_t> m_sessions;
    Faults m_faults;
    bool m_stopping = false;
    std::size_t m_nextMessage = 1;
    std::vector<std::string> m_unknownOperations;
    std::vector<platform::core::Variant> m_usageEvents;  // the latest, oldest first
    std::map<std::int64_t, std::set<std::string>> m_socialLinks;  // user id: linked services, lower case
};

}  // namespace sandbox
