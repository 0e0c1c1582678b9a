#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace sandbox {

// The sandbox's lasting state in one SQLite database under the data folder: users, the item tree
// (folders, projects, media, documents), project members, upload tickets and export jobs. Every
// statement binds its values; nothing from a request becomes SQL text. Safe to use from any thread.
class SandboxStore {
public:
    struct User {
        std::int64_t id = -1;
        std::string userName;
        std::string passwordDigest;  // MD5 hex of the password, the client's own digest form
        std::string firstName;
        std::string lastName;
        std::string email;
        std::int64_t rootFolderId = -1;
        std::string resumeKey;
    };
    struct Item {
        std::int64_t id = -1;
        std::int64_t parentId = -1;
        std::int64_t ownerId = -1;
        std::string contentType;
        std::string title;
        std::string description;
        std::string extension;
        std::string textContent;
        std::string fileName;  // the stored file's generated name under the files folder; empty for none
        std::int64_t size = 0;
        std::int64_t revision = 1;
        double created = 0;  // milliseconds since 1970
    };
    struct Ticket {
        std::string ticket;
        std::int64_t userId = -1;
        std::string fileName;  // generated
        std::int64_t size = 0;
        std::int64_t contentItemId = -1;
    };

    explicit SandboxStore(const std::filesystem::path& database);
    ~SandboxStore();
    SandboxStore(const SandboxStore&) = delete;
    SandboxStore& operator=(const SandboxStore&) = delete;

    void clear();

    std::int64_t addUser(const User& user);
    void setRootFolder(std::int64_t userId, std::int64_t folderId);
    void setResumeKey(std::int64_t userId, const std::string& key);
    std::optional<User> user(std::int64_t id);
    std::optional<User> userByName(const std::string& userName);
    std::optional<User> userByResumeKey(const std::string& key);
    std::vector<User> searchUsers(const std::string& text);

    std::int64_t addItem(const Item& item);
    void updateItem(const Item& item);
    std::optional<Item> item(std::int64_t id);
    std::vector<Item> children(std::int64_t parentId);
    std::optional<Item> childByTitle(std::int64_t parentId, const std::string& title);
    std::vector<Item> descendants(std::int64_t folderId);  // breadth first
    std::vector<Item> itemsFrom(std::int64_t firstId);  // by id, from firstId on
    std::int64_t usedSpace(std::int64_t ownerId);

    void addMember(std::int64_t projectId, std::int64_t userId);
    std::vector<std::int64_t> members(std::int64_t projectId);
    std::vector<std::int64_t> projectsOf(std::int64_t userId);

    void addTicket(const Ticket& ticket);
    void updateTicket(const Ticket& ticket);
    std::optional<Ticket> ticket(const std::string& ticket);

    std::int64_t addJob(std::int64_t userId, const std::string& status);
    void setJobStatus(std::int64_t jobId, const std::string& status);
    std::optional<std::string> jobStatus(std::int64_t jobId);
    std::vector<std::int64_t> jobsOf(std::int64_t userId);

    // Counts of what is stored, for the state page.
    std::map<std::string, std::int64_t> counts();

private:
    class Statement;
    void exec(const std::string& sql);
    std::vector<Item> items(const std::string& where, std::int64_t value);
    std::vector<User> users(const std::string& where, const std::string& value);

    std::recursive_mutex m_mutex;
    sqlite3* m_db = nullptr;
};

}  // namespace sandbox
