/*
 * Keeps users, items, members, tickets and jobs in SQLite tables behind one connection, turning
 * rows into structs and back. A query runs as a local Statement: prepare, bind, step, read the
 * columns, finalize. Methods lock m_mutex before creating the Statement, so the statement is
 * finalized before the lock is released. Lookups of a single user or item go through the shared
 * readers users() and items(). A failing prepare or step throws std::runtime_error, while a row
 * that is not found comes back as an empty optional or list.
 */
#include "sandbox/SandboxStore.h"

#include <sqlite3.h>

#include <stdexcept>

namespace sandbox {

// One prepared statement; values are bound by position, from 1.
class SandboxStore::Statement {
public:
    // When preparing fails the constructor throws, so the destructor does not run; SQLite has then
    // left m_statement null and there is nothing to finalize.
    Statement(sqlite3* db, const std::string& sql)
    {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &m_statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement& bind(int at, std::int64_t value)
    {
        sqlite3_bind_int64(m_statement, at, value);
        return *this;
    }
    // The overloads choose the SQLite type by the C++ type. A plain int would be ambiguous between
    // this one and the 64-bit one, so callers pass std::int64_t.
    Statement& bind(int at, double value)
    {
        sqlite3_bind_double(m_statement, at, value);
        return *this;
    }
    Statement& bind(int at, const std::string& value)
    {
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so a temporary string may be
        // bound. The explicit length keeps text that contains a zero byte whole.
        sqlite3_bind_text(m_statement, at, value.data(), int(value.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // True while there is a row to read, false when the statement has finished. An INSERT or
    // UPDATE does its work in the first call and gives false. Other results throw, among them a
    // broken UNIQUE or PRIMARY KEY constraint.
    bool step()
    {
        const int rc = sqlite3_step(m_statement);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(sqlite3_db_handle(m_statement)));
        return rc == SQLITE_ROW;
    }
    std::int64_t integer(int column) { return sqlite3_column_int64(m_statement, column); }
    double real(int column) { return sqlite3_column_double(m_statement, column); }
    // SQL NULL reads as an empty string. The text is fetched before its length because the byte
    // count refers to the converted form that sqlite3_column_text leaves behind.
    std::string text(int column)
    {
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return data ? std::string(data, std::size_t(sqlite3_column_bytes(m_statement, column))) : std::string();
    }

private:
    sqlite3_stmt* m_statement = nullptr;
};

namespace {

// items() reads these columns by position, from 0 for id to 11 for created; a change of order or a
// new column has to be made there too.
const std::string ITEM_COLUMNS
    = "id, parentId, ownerId, contentType, title, description, extension, textContent, fileName, size, revision, created";
// Read by position in users(), from 0 for id to 7 for resumeKey.
const std::string USER_COLUMNS = "id, userName, passwordDigest, firstName, lastName, email, rootFolderId, resumeKey";

}  // namespace

// Opens or creates the database file and makes the tables that do not exist yet. A table already
// in the file keeps its columns, so adding one to the text below does not add it to an existing
// database.
SandboxStore::SandboxStore(const std::filesystem::path& database)
{
    if (sqlite3_open(database.string().c_str(), &m_db) != SQLITE_OK) {
        // SQLite hands out a connection even when opening fails, unless memory ran out. The
        // message belongs to that connection and is copied before the close; the close is done
        // here because a throwing constructor skips the destructor.
        std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        throw std::runtime_error("cannot open " + database.string() + ": " + message);
    }
    exec("PRAGMA journal_mode=WAL");
    exec("CREATE TABLE IF NOT EXISTS users (id INTEGER PRIMARY KEY, userName TEXT UNIQUE, passwordDigest TEXT, "
         "firstName TEXT, lastName TEXT, email TEXT, rootFolderId INTEGER, resumeKey TEXT)");
    exec("CREATE TABLE IF NOT EXISTS items (id INTEGER PRIMARY KEY, parentId INTEGER, ownerId INTEGER, "
         "contentType TEXT, title TEXT, description TEXT, extension TEXT, textContent TEXT, fileName TEXT, "
         "size INTEGER, revision INTEGER, created REAL)");
    exec("CREATE TABLE IF NOT EXISTS members (projectId INTEGER, userId INTEGER, PRIMARY KEY (projectId, userId))");
    exec("CREATE TABLE IF NOT EXISTS tickets (ticket TEXT PRIMARY KEY, userId INTEGER, fileName TEXT, size INTEGER, "
         "contentItemId INTEGER)");
    exec("CREATE TABLE IF NOT EXISTS jobs (id INTEGER PRIMARY KEY, userId INTEGER, status TEXT)");
}

SandboxStore::~SandboxStore()
{
    // Closing succeeds only when no statement is left open, which holds because Statement objects
    // do not outlive the method that made them.
    sqlite3_close(m_db);
}

// Runs SQL that needs no values and gives no rows back; several statements may be joined by
// semicolons, and the first failure ends the run.
void SandboxStore::exec(const std::string& sql)
{
    std::lock_guard lock(m_mutex);
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // The error text is allocated by SQLite, so it is copied and freed before the throw.
        std::string message = error ? error : "";
        sqlite3_free(error);
        throw std::runtime_error("sqlite: " + message);
    }
}

void SandboxStore::clear()
{
    // Empties the tables but keeps them. The id columns are without AUTOINCREMENT, so numbering
    // starts at 1 again afterwards.
    exec("DELETE FROM users; DELETE FROM items; DELETE FROM members; DELETE FROM tickets; DELETE FROM jobs;");
}

// Ignores user.id and returns the id SQLite gave the row. A userName already taken breaks the
// UNIQUE constraint and throws from step().
std::int64_t SandboxStore::addUser(const User& user)
{
    std::lock_guard lock(m_mutex);
    Statement s(m_db,
        "INSERT INTO users (userName, passwordDigest, firstName, lastName, email, rootFolderId, resumeKey) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)");
    s.bind(1, user.userName).bind(2, user.passwordDigest).bind(3, user.firstName).bind(4, user.lastName);
    s.bind(5, user.email).bind(6, user.rootFolderId).bind(7, user.resumeKey).step();
    // Read under the same lock as the insert; another thread's insert on this connection would
    // otherwise change the value.
    return sqlite3_last_insert_rowid(m_db);
}

void SandboxStore::setRootFolder(std::int64_t userId, std::int64_t folderId)
{
    std::lock_guard lock(m_mutex);
    // The temporary Statement lives until the end of this line, so it is finalized before the lock
    // is released. An unknown userId matches no row and is no error.
    Statement(m_db, "UPDATE users SET rootFolderId = ? WHERE id = ?").bind(1, folderId).bind(2, userId).step();
}

void SandboxStore::setResumeKey(std::int64_t userId, const std::string& key)
{
    std::lock_guard lock(m_mutex);
    Statement(m_db, "UPDATE users SET resumeKey = ? WHERE id = ?").bind(1, key).bind(2, userId).step();
}

// Puts `where` into the SQL as it stands, so it must be a fixed condition with one placeholder,
// such as "userName = ?"; what is searched for goes into `value`.
std::vector<SandboxStore::User> SandboxStore::users(const std::string& where, const std::string& value)
{
    std::lock_guard lock(m_mutex);
    Statement s(m_db, "SELECT " + USER_COLUMNS + " FROM users WHERE " + where + " ORDER BY id");
    s.bind(1, value);
    std::vector<User> found;
    while (s.step()) {
        User u;
        u.id = s.integer(0);
        u.userName = s.text(1);
        u.passwordDigest = s.text(2);
        u.firstName = s.text(3);
        u.lastName = s.text(4);
        u.email = s.text(5);
        u.rootFolderId = s.integer(6);
        u.resumeKey = s.text(7);
        found.push_back(std::move(u));
    }
    return found;
}

std::optional<SandboxStore::User> SandboxStore::user(std::int64_t id)
{
    // The id is bound as text because users() takes a string. SQLite converts it to a number for
    // the comparison with the INTEGER column, so "7" finds the row with id 7.
    auto found = users("id = ?", std::to_string(id));
    return found.empty() ? std::nullopt : std::optional(found.front());
}

std::optional<SandboxStore::User> SandboxStore::userByName(const std::string& userName)
{
    auto found = users("userName = ?", userName);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

std::optional<SandboxStore::User> SandboxStore::userByResumeKey(const std::string& key)
{
    // Users stored without a key have an empty one, so an empty key would find the first of them
    // instead of nobody.
    if (key.empty())
        return std::nullopt;
    auto found = users("resumeKey = ?", key);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

// Finds users with the text anywhere in the user name, first name, last name or email. LIKE
// ignores case for ASCII letters by default; an empty text gives the pattern "%%" and finds all
// users.
std::vector<SandboxStore::User> SandboxStore::searchUsers(const std::string& text)
{
    std::string pattern;
    for (char c : text) {
        // LIKE's wildcards and the escape character itself are escaped so that they match
        // literally: "a_b" becomes "%a\_b%" and does not find "axb".
        if (c == '%' || c == '_' || c == '\\')
            pattern += '\\';
        pattern += c;
    }
    pattern = "%" + pattern + "%";
    std::lock_guard lock(m_mutex);
    Statement s(m_db, "SELECT id FROM users WHERE userName LIKE ?1 ESCAPE '\\' OR firstName LIKE ?1 ESCAPE '\\' "
                      "OR lastName LIKE ?1 ESCAPE '\\' OR email LIKE ?1 ESCAPE '\\' ORDER BY id");
    s.bind(1, pattern);
    std::vector<User> found;
    // Selects ids and loads each user through user(), which locks m_mutex again on the same
    // thread; this needs the mutex to be recursive.
    while (s.step())
        if (auto u = user(s.integer(0)))
            found.push_back(*u);
    return found;
}

std::int64_t SandboxStore::addItem(const Item& item)
{
    std::lock_guard lock(m_mutex);
    Statement s(m_db,
        "INSERT INTO items (parentId, ownerId, contentType, title, description, extension, textContent, fileName, "
        "size, revision, created) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    s.bind(1, item.parentId).bind(2, item.ownerId).bind(3, item.contentType).bind(4, item.title);
    s.bind(5, item.description).bind(6, item.extension).bind(7, item.textContent).bind(8, item.fileName);
    s.bind(9, item.size).bind(10, item.revision).bind(11, item.created).step();
    return sqlite3_last_insert_rowid(m_db);
}

// Overwrites all columns of the row with item.id, so the caller passes a complete Item, normally
// one read before and changed. An unknown id changes nothing.
void SandboxStore::updateItem(const Item& item)
{
    std::lock_guard lock(m_mutex);
    Statement s(m_db,
        "UPDATE items SET parentId = ?, ownerId = ?, contentType = ?, title = ?, description = ?, extension = ?, "
        "textContent = ?, fileName = ?, size = ?, revision = ?, created = ? WHERE id = ?");
    s.bind(1, item.parentId).bind(2, item.ownerId).bind(3, item.contentType).bind(4, item.title);
    s.bind(5, item.description).bind(6, item.extension).bind(7, item.textContent).bind(8, item.fileName);
    s.bind(9, item.size).bind(10, item.revision).bind(11, item.created).bind(12, item.id).step();
}

// As users(), with a number to compare: `where` is a fixed condition with one placeholder, and
// rows come in id order.
std::vector<SandboxStore::Item> SandboxStore::items(const std::string& where, std::int64_t value)
{
    std::lock_guard lock(m_mutex);
    Statement s(m_db, "SELECT " + ITEM_COLUMNS + " FROM items WHERE " + where + " ORDER BY id");
    s.bind(1, value);
    std::vector<Item> found;
    while (s.step()) {
        Item i;
        i.id = s.integer(0);
        i.parentId = s.integer(1);
        i.ownerId = s.integer(2);
        i.contentType = s.text(3);
        i.title = s.text(4);
        i.description = s.text(5);
        i.extension = s.text(6);
        i.textContent = s.text(7);
        i.fileName = s.text(8);
        i.size = s.integer(9);
        i.revision = s.integer(10);
        i.created = s.real(11);
        found.push_back(std::move(i));
    }
    return found;
}

std::optional<SandboxStore::Item> SandboxStore::item(std::int64_t id)
{
    auto found = items("id = ?", id);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

std::vector<SandboxStore::Item> SandboxStore::children(std::int64_t parentId)
{
    return items("parentId = ?", parentId);
}

std::vector<SandboxStore::Item> SandboxStore::itemsFrom(std::int64_t firstId)
{
    return items("id >= ?", firstId);
}

// Compares titles exactly, case included. Titles are not unique within a folder; of several equal
// ones the lowest id wins.
std::optional<SandboxStore::Item> SandboxStore::childByTitle(std::int64_t parentId, const std::string& title)
{
    for (auto& child : children(parentId))
        if (child.title == title)
            return child;
    return std::nullopt;
}

// Collects what lies below the folder, without the folder itself. With 2 and 3 in folder 1 and 4
// in 2, pending grows 1, 2, 3, 4 and the result is 2, 3, 4. The parent links must form a tree,
// since a cycle would keep the loop running. The lock is taken per children() call, not for the
// whole walk.
std::vector<SandboxStore::Item> SandboxStore::descendants(std::int64_t folderId)
{
    std::vector<Item> found;
    std::vector<std::int64_t> pending{folderId};
    // Goes by index because pending grows inside the loop, which may move its storage.
    for (std::size_t i = 0; i < pending.size(); ++i)
        for (auto& child : children(pending[i])) {
            pending.push_back(child.id);
            found.push_back(std::move(child));
        }
    return found;
}

std::int64_t SandboxStore::usedSpace(std::int64_t ownerId)
{
    std::lock_guard lock(m_mutex);
    // SUM over no rows is NULL; COALESCE makes it 0 for an owner without items.
    Statement s(m_db, "SELECT COALESCE(SUM(size), 0) FROM items WHERE ownerId = ?");
    s.bind(1, ownerId);
    return s.step() ? s.integer(0) : 0;
}

void SandboxStore::addMember(std::int64_t projectId, std::int64_t userId)
{
    std::lock_guard lock(m_mutex);
    // The primary key covers both columns, so adding a member again is ignored rather than an
    // error.
    Statement(m_db, "INSERT OR IGNORE INTO members (projectId, userId) VALUES (?, ?)").bind(1, projectId).bind(2, userId).step();
}

std::vector<std::int64_t> SandboxStore::members(std::int64_t projectId)
{
    std::lock_guard lock(m_mutex);
    Statement s(m_db, "SELECT userId FROM members WHERE projectId = ? ORDER BY userId");
    s.bind(1, projectId);
    std::vector<std::int64_t> ids;
    while (s.step())
        ids.push_back(s.integer(0));
    return ids;
}

std::vector<std::int64_t> SandboxStore::projectsOf(std::int64_t userId)
{
    std::lock_guard lock(m_mutex);
    Statement s(m_db, "SELECT projectId FROM members WHERE userId = ? ORDER BY projectId");
    s.bind(1, userId);
    std::vector<std::int64_t> ids;
    while (s.step())
        ids.push_back(s.integer(0));
    return ids;
}

// The ticket text is the primary key; adding the same one twice throws.
void SandboxStore::addTicket(const Ticket& ticket)
{
    std::lock_guard lock(m_mutex);
    Statement s(m_db, "INSERT INTO tickets (ticket, userId, fileName, size, contentItemId) VALUES (?, ?, ?, ?, ?)");
    s.bind(1, ticket.ticket).bind(2, ticket.userId).bind(3, ticket.fileName).bind(4, ticket.size);
    s.bind(5, ticket.contentItemId).step();
}

void SandboxStore::updateTicket(const Ticket& ticket)
{
    std::lock_guard lock(m_mutex);
    // The ticket text itself cannot be changed here, since it selects the row. An unknown ticket
    // updates nothing.
    Statement s(m_db, "UPDATE tickets SET userId = ?, fileName = ?, size = ?, contentItemId = ? WHERE ticket = ?");
    s.bind(1, ticket.userId).bind(2, ticket.fileName).bind(3, ticket.size).bind(4, ticket.contentItemId);
    s.bind(5, ticket.ticket).step();
}

std::optional<SandboxStore::Ticket> SandboxStore::ticket(const std::string& ticket)
{
    std::lock_guard lock(m_mutex);
    Statement s(m_db, "SELECT ticket, userId, fileName, size, contentItemId FROM tickets WHERE ticket = ?");
    s.bind(1, ticket);
    if (!s.step())
        return std::nullopt;
    Ticket t;
    t.ticket = s.text(0);
    t.userId = s.integer(1);
    t.fileName = s.text(2);
    t.size = s.integer(3);
    t.contentItemId = s.integer(4);
    return t;
}

std::int64_t SandboxStore::addJob(std::int64_t userId, const std::string& status)
{
    std::lock_guard lock(m_mutex);
    Statement(m_db, "INSERT INTO jobs (userId, status) VALUES (?, ?)").bind(1, userId).bind(2, status).step();
    return sqlite3_last_insert_rowid(m_db);
}

void SandboxStore::setJobStatus(std::int64_t jobId, const std::string& status)
{
    std::lock_guard lock(m_mutex);
    Statement(m_db, "UPDATE jobs SET status = ? WHERE id = ?").bind(1, status).bind(2, jobId).step();
}

// An empty optional means that the job is unknown, which differs from a job with an empty status.
std::optional<std::string> SandboxStore::jobStatus(std::int64_t jobId)
{
    std::lock_guard lock(m_mutex);
    Statement s(m_db, "SELECT status FROM jobs WHERE id = ?");
    s.bind(1, jobId);
    return s.step() ? std::optional(s.text(0)) : std::nullopt;
}

std::vector<std::int64_t> SandboxStore::jobsOf(std::int64_t userId)
{
    std::lock_guard lock(m_mutex);
    Statement s(m_db, "SELECT id FROM jobs WHERE userId = ? ORDER BY id");
    s.bind(1, userId);
    std::vector<std::int64_t> ids;
    while (s.step())
        ids.push_back(s.integer(0));
    return ids;
}

std::map<std::string, std::int64_t> SandboxStore::counts()
{
    std::lock_guard lock(m_mutex);
    std::map<std::string, std::int64_t> out;
    // Table names cannot be bound as values, so they come from this fixed list; a new table has to
    // be added here and in clear().
    for (const char* table : {"users", "items", "members", "tickets", "jobs"}) {
        Statement s(m_db, std::string("SELECT COUNT(*) FROM ") + table);
        out[table] = s.step() ? s.integer(0) : 0;
    }
    return out;
}

}  // namespace sandbox
