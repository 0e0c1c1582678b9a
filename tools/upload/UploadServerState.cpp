/*
 * Plays the server side of a ticketed upload. upload() checks a request byte for byte, writes its
 * file data to a file named after the ticket and notes the byte range in m_held and in a
 * ".received" record, from which the constructor restores the state of an earlier run. status()
 * reports those ranges, while the setters plan faults and canned answers that later requests meet.
 * State is shared under m_mutex; hold() and the methods ending in Locked expect the caller to have
 * it already.
 */
#include "upload/UploadServerState.h"

#include "upload/QueryText.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace upload {

namespace {

const std::string CRLF = "\r\n";

// Gives the first value of that name. A missing name and an empty value look the same here;
// hasKey() tells them apart.
std::string valueOf(const std::vector<std::pair<std::string, std::string>>& pairs, const std::string& name)
{
    for (const auto& [key, value] : pairs)
        if (key == name)
            return value;
    return {};
}

bool hasKey(const std::vector<std::pair<std::string, std::string>>& pairs, const std::string& name)
{
    return std::any_of(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == name; });
}

std::string lower(std::string text)
{
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which bytes above 127 can be as plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string jsonText(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

// Contains a '.', which isSafeTicket() does not allow, so a record's name cannot collide with the
// data file of another ticket.
const std::string RECEIVED_SUFFIX = ".received";

// Writes the bytes at `offset` of an open file, in one write unless the system takes fewer at a time.
// Their blocks are reserved first in one go (where the file system can), which spares reserving
// them page by page as the write fills them; the file's size is left to the write.
bool writeAt(int fd, std::size_t offset, const char* data, std::size_t size)
{
    // The result is ignored on purpose: where reserving is not possible, the write below still
    // decides about success.
    if (size > 0)
        ::fallocate(fd, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(offset), static_cast<off_t>(size));
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size, static_cast<off_t>(offset));
        // Interrupted by a signal before anything was written, so the same write is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        offset += static_cast<std::size_t>(n);
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

UploadServerState::UploadServerState(std::string folder) : m_folder(std::move(folder))
{
    // The folder has to exist before loadReceived() lists it.
    std::filesystem::create_directories(m_folder);
    loadReceived();
}

// The ticket becomes a file name inside m_folder; without '/' and '.' it cannot name a place
// outside it.
bool UploadServerState::isSafeTicket(const std::string& ticket)
{
    return !ticket.empty() && ticket.size() <= 128 && std::all_of(ticket.begin(), ticket.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_';
    });
}

// "<ticket>.received": the client's file name on the first line, then "<from> <to>" for each range
// written; a line cut short by a crash is left out.
void UploadServerState::loadReceived()
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= RECEIVED_SUFFIX.size() || !name.ends_with(RECEIVED_SUFFIX))
            continue;
        const std::string ticket = name.substr(0, name.size() - RECEIVED_SUFFIX.size());
        // A record whose data file is gone is ignored, so the ticket starts over with its next
        // part.
        if (!isSafeTicket(ticket) || !std::filesystem::is_regular_file(m_folder + "/" + ticket, error))
            continue;
        std::ifstream in(entry.path());
        std::string line;
        if (!std::getline(in, line))
            continue;
        m_fileNames[ticket] = line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::size_t from = 0;
            std::size_t to = 0;
            std::string end;
            // The closing "." shows that the line is complete. Of "0 262144 ." a crash may leave
            // "0 262", which would otherwise pass as a shorter range.
            if (fields >> from >> to >> end && end == "." && from < to)
                hold(ticket, from, to);
        }
    }
}

// Adds the range from `from` up to but not including `to`, keeping the ticket's ranges sorted,
// disjoint and not even touching. With 0-10 and 20-30 held, adding 10-20 first joins 0-10, then
// takes in 20-30 and leaves the single range 0-30.
void UploadServerState::hold(const std::string& ticket, std::size_t from, std::size_t to)
{
    auto& held = m_held[ticket];
    // Finds the first range that starts after `from`; just the one before it can contain or touch
    // `from`.
    auto it = held.upper_bound(from);
    if (it != held.begin() && std::prev(it)->second >= from) {
        --it;
        from = it->first;
        to = std::max(to, it->second);
        it = held.erase(it);
    }
    // Swallows the following ranges that the new one reaches; `to` may grow on the way and reach
    // further ones.
    while (it != held.end() && it->first <= to) {
        to = std::max(to, it->second);
        it = held.erase(it);
    }
    held[from] = to;
}

std::vector<std::string> UploadServerState::issueTickets(std::size_t count)
{
    std::lock_guard lock(m_mutex);
    std::vector<std::string> tickets;
    for (std::size_t i = 0; i < count; ++i)
        tickets.push_back("T" + std::to_string(m_nextTicket++));
    return tickets;
}

std::string UploadServerState::ticketReplyXml(const std::string& url, const std::vector<std::string>& tickets)
{
    std::string xml = "<response><url>" + url + "</url><tickets>";
    for (const auto& ticket : tickets)
        xml += "<ticket>" + ticket + "</ticket>";
    return xml + "</tickets></response>";
}

// Plans that the next `times` requests for this part are cut after that many bytes; cutFor() uses
// the plans up in the order they were added.
void UploadServerState::cutPart(int part, std::size_t afterBytes, int times)
{
    std::lock_guard lock(m_mutex);
    m_cuts.push_back({part, afterBytes, times, {}});
}

// Works once, for the next upload of the part; part 0 means an upload that is not in parts. A
// second call before that replaces the status.
void UploadServerState::refusePart(int part, int status)
{
    std::lock_guard lock(m_mutex);
    m_refusals[part] = status;
}

// Appends to the messages already waiting; status() takes one per query that gets that far.
void UploadServerState::scriptStatus(const std::string& ticket, std::vector<std::string> messages)
{
    std::lock_guard lock(m_mutex);
    auto& queue = m_statusScripts[ticket];
    for (auto& message : messages)
        queue.push_back(std::move(message));
}

void UploadServerState::setSyncTickets(const std::string& userId, std::string uploadTickets)
{
    std::lock_guard lock(m_mutex);
    m_syncTickets[userId] = std::move(uploadTickets);
}

// The text is sent as it is, so it must be complete JSON. It applies to status queries with a
// cache-breaker and stays until replaced, leaving scripted messages unused.
void UploadServerState::setTicketStatus(const std::string& ticket, std::string json)
{
    std::lock_guard lock(m_mutex);
    m_ticketStatus[ticket] = std::move(json);
}

void UploadServerState::setStatusesXml(std::string xml)
{
    std::lock_guard lock(m_mutex);
    m_statusesXml = std::move(xml);
}

// Works once, and the part is still stored: the client loses the answer, not the data. The
// withheld answer below is used up in the same way.
void UploadServerState::dropAnswerOfPart(int part)
{
    std::lock_guard lock(m_mutex);
    m_dropAnswers[part] = true;
}

void UploadServerState::withholdAnswerOfPart(int part)
{
    std::lock_guard lock(m_mutex);
    m_withheldAnswers[part] = true;
}

// Works once: the part gets a sign-in page with status 200 and nothing of it is stored.
void UploadServerState::answerPartWithPage(int part)
{
    std::lock_guard lock(m_mutex);
    m_pageAnswers[part] = true;
}

// Tells after how many bytes a request is to be cut, if at all. The cache-breaker identifies the
// request: after cutPart(2, 1000, 1), part 2 with breaker "a" gives 1000 however often it is
// asked, while breaker "b" then gives nothing.
std::optional<std::size_t> UploadServerState::cutFor(const std::string& query)
{
    auto pairs = parseQuery(query);
    if (!hasKey(pairs, "part"))
        return std::nullopt;
    int part = std::atoi(valueOf(pairs, "part").c_str());
    std::string breaker = valueOf(pairs, "cache-breaker");
    std::lock_guard lock(m_mutex);
    // Known breakers are looked up first, so asking again about the same request does not use up
    // another cut.
    for (auto& cut : m_cuts) {
        if (cut.part == part && std::find(cut.breakers.begin(), cut.breakers.end(), breaker) != cut.breakers.end())
            return cut.afterBytes;
    }
    for (auto& cut : m_cuts) {
        if (cut.part != part || cut.times <= 0)
            continue;
        --cut.times;
        cut.breakers.push_back(breaker);
        return cut.afterBytes;
    }
    return std::nullopt;
}

// Checks query, planned faults, headers and body in that order, and touches the disk only when all
// of them pass. A request rejected with 400 leaves no trace in uploads() or in the held ranges.
UploadServerState::Reply UploadServerState::upload(const std::string& target, const std::string& query,
    const std::vector<std::pair<std::string, std::string>>& headers, const std::string& body)
{
    auto pairs = parseQuery(query);
    std::string ticket = valueOf(pairs, "ticket");
    bool chunked = hasKey(pairs, "part");
    int part = chunked ? std::atoi(valueOf(pairs, "part").c_str()) : 0;
    if (ticket.empty() || !hasKey(pairs, "cache-breaker"))
        return {400, "ticket and cache-breaker expected\n"};
    if (!isSafeTicket(ticket))
        return {400, "malformed ticket\n"};
    if (chunked && part < 1)
        return {400, "parts are numbered from 1\n"};
    {
        // Held for this block only; the checks that follow need just the arguments, and the mutex
        // is taken again before writing. A refusal wins over a planned page, which then waits for
        // the next try.
        std::lock_guard lock(m_mutex);
        auto refused = m_refusals.find(part);
        if (refused != m_refusals.end()) {
            int status = refused->second;
            m_refusals.erase(refused);
            return {status, "refused\n"};
        }
        if (m_pageAnswers.erase(part) > 0)
            return {200, "<!DOCTYPE html>\n<html><head><title>Sign in</title></head><body><p>Sign in to go on.</p></body></html>\n",
                "text/html; charset=utf-8"};
    }

    // The headers of the upload, in this order among the others.
    std::vector<std::string> order;
    std::string contentType;
    // Other headers may stand in between, but a repeated or missing one of these makes the order
    // differ and is refused.
    for (const auto& [name, value] : headers) {
        std::string key = lower(name);
        bool acceptHeader = key == "accept-charset" || key == "accept-encoding";
        if (acceptHeader && !chunked)
            continue;  // the HTTP client's own
        if (key == "x-file-name" || acceptHeader || key == "content-type")
            order.push_back(key);
        if (key == "content-type")
            contentType = value;
        if (acceptHeader && value != "*")
            return {400, name + " must be *\n"};
    }
    std::vector<std::string> expectedOrder = chunked
        ? std::vector<std::string>{"x-file-name", "accept-charset", "accept-encoding", "content-type"}
        : std::vector<std::string>{"x-file-name", "content-type"};
    if (order != expectedOrder)
        return {400, "unexpected header order\n"};
    const std::string typePrefix = "multipart/form-data; boundary=";
    if (contentType.compare(0, typePrefix.size(), typePrefix) != 0)
        return {400, "multipart content type expected\n"};
    std::string boundary = contentType.substr(typePrefix.size());

    // The body, byte for byte.
    std::string head = "--" + boundary + CRLF + "Content-Disposition: form-data; name=\"Filename\"" + CRLF + CRLF;
    if (body.compare(0, head.size(), head) != 0)
        return {400, "malformed body head\n"};
    // The name is cut out of the body first; then the whole expected prefix is built with it and
    // compared in one go.
    std::size_t nameEnd = body.find(CRLF, head.size());
    if (nameEnd == std::string::npos)
        return {400, "no file name\n"};
    std::string fileName = body.substr(head.size(), nameEnd - head.size());
    // An upload in parts names its file field "Filedata"; a whole one uses the file name as the
    // field name.
    std::string field = chunked ? "Filedata" : fileName;
    std::string prefix = head + fileName + CRLF + "--" + boundary + CRLF + "Content-Disposition: form-data; name=\"" + field
        + "\"; filename=\"" + fileName + "\"" + CRLF + "Content-Type: application/octet-stream" + CRLF
        + "Content-Transfer-Encoding: binary" + CRLF + CRLF;
    std::string suffix = CRLF + "--" + boundary + CRLF + "Content-Disposition: form-data; name=\"Upload\"" + CRLF + CRLF
        + "Submit Query" + CRLF + "--" + boundary + "--";
    // The size is checked first, so that prefix and suffix cannot overlap and the length below
    // cannot wrap around. A body of exactly both is valid and carries 0 bytes.
    if (body.size() < prefix.size() + suffix.size() || body.compare(0, prefix.size(), prefix) != 0
        || body.compare(body.size() - suffix.size(), suffix.size(), suffix) != 0)
        return {400, "malformed body\n"};
    std::size_t length = body.size() - prefix.size() - suffix.size();
    // Part 1 starts at 0 and part 3 at 2 * CHUNK, so parts may come in any order; a gap left
    // before a later part reads as zeros until it is filled.
    std::size_t offset = chunked ? static_cast<std::size_t>(part - 1) * CHUNK : 0;

    std::lock_guard lock(m_mutex);
    std::string path = m_folder + "/" + ticket;
    const std::string receivedPath = path + RECEIVED_SUFFIX;
    // A whole upload starts the file anew each time. A part does so only when the file is missing
    // or nothing is held for the ticket, otherwise it would wipe out the parts before it.
    bool fresh = !chunked || !std::filesystem::exists(path) || !m_held.count(ticket);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (fresh ? O_TRUNC : 0), 0644);
    if (fd < 0)
        return {500, "the part cannot be written\n"};
    if (fresh) {
        m_held.erase(ticket);
        // Starts the record anew together with the file, so ranges of the old content cannot come
        // back at the next start.
        std::ofstream(receivedPath, std::ios::trunc) << fileName << "\n";
    }
    const bool written = writeAt(fd, offset, body.data() + prefix.size(), length);
    // close() is checked too, because some file systems report a failed write only then.
    if (::close(fd) != 0 || !written)
        return {500, "the part cannot be written\n"};
    // The range counts as held only once its bytes are written.
    if (length > 0) {
        // The temporary stream is closed at the end of this line, so the record reaches the file
        // before the range is held in memory. A first part of 1000 bytes adds "0 1000 .".
        std::ofstream(receivedPath, std::ios::app) << offset << " " << offset + length << " .\n";
        hold(ticket, offset, offset + length);
    }
    m_fileNames[ticket] = fileName;
    m_uploads.push_back({ticket, part, fileName, length, headers, target});
    Reply reply{200, "OK\n"};
    // Planned answer faults are used up only here, after the part was stored; an upload that fails
    // earlier leaves them waiting.
    reply.closeWithoutAnswer = m_dropAnswers.erase(part) > 0;
    reply.withholdAnswer = m_withheldAnswers.erase(part) > 0;
    return reply;
}

// Answers three kinds of query, tried in this order: the list of statuses, the tickets of a
// syncUserId, and the state of one ticket.
UploadServerState::Reply UploadServerState::status(const std::string& query)
{
    auto pairs = parseQuery(query);
    std::lock_guard lock(m_mutex);
    // Recorded before any check, so queries that get a 400 are listed too.
    m_statusQueries.push_back(query);
    if (valueOf(pairs, "method") == "getStatuses")
        return {200, m_statusesXml, "text/xml"};
    if (hasKey(pairs, "syncUserId")) {
        auto found = m_syncTickets.find(valueOf(pairs, "syncUserId"));
        // The tickets go in as a JSON string, not as nested JSON: a stored [{"a":1}] is sent as
        // "[{\"a\":1}]". An unknown user gets an empty object.
        std::string body = found == m_syncTickets.end() ? "{}" : "{\"uploadTickets\":" + jsonText(found->second) + "}";
        return {200, body, "application/json"};
    }
    std::string ticket = valueOf(pairs, "ticket");
    if (ticket.empty())
        return {400, "ticket expected\n"};
    if (hasKey(pairs, "cache-breaker")) {
        auto fixed = m_ticketStatus.find(ticket);
        if (fixed != m_ticketStatus.end())
            return {200, fixed->second, "application/json"};
    }
    // Sent once the script has run out: after scriptStatus with "A" and "B", three queries get
    // "A", "B" and "Upload paused".
    std::string message = "Upload paused";
    auto& script = m_statusScripts[ticket];
    if (!script.empty()) {
        message = script.front();
        script.pop_front();
    }
    // "bytesTotal" counts the bytes held without a gap from the first; "received" lists every range held.
    std::ostringstream body;
    body << "{\"message\":" << jsonText(message) << ",\"status\":2,\"fileName\":" << jsonText(m_fileNames[ticket])
         << ",\"bytesTotal\":" << heldFromStartLocked(ticket) << ",\"received\":[";
    bool first = true;
    for (const auto& range : receivedLocked(ticket)) {
        body << (first ? "" : ",") << "[" << range.from << "," << range.to << "]";
        first = false;
    }
    body << "],\"id\":" << jsonText(ticket) << "}";
    return {200, body.str(), "application/json"};
}

std::vector<UploadServerState::Range> UploadServerState::receivedLocked(const std::string& ticket) const
{
    std::vector<Range> ranges;
    auto found = m_held.find(ticket);
    if (found != m_held.end())
        for (const auto& [from, to] : found->second)
            ranges.push_back({from, to});
    return ranges;
}

std::size_t UploadServerState::heldFromStartLocked(const std::string& ticket) const
{
    auto found = m_held.find(ticket);
    // Ranges that touch are merged by hold(), so a first range starting at 0 covers everything
    // held without a gap.
    if (found == m_held.end() || found->second.empty() || found->second.begin()->first != 0)
        return 0;
    return found->second.begin()->second;
}

std::vector<UploadServerState::Range> UploadServerState::received(const std::string& ticket) const
{
    std::lock_guard lock(m_mutex);
    return receivedLocked(ticket);
}

std::size_t UploadServerState::heldFromStart(const std::string& ticket) const
{
    std::lock_guard lock(m_mutex);
    return heldFromStartLocked(ticket);
}

// Describes the first problem found, or returns an empty text when there is none. It cannot tell
// whether more parts were still to come, since the full size is not known here.
std::string UploadServerState::missingBytes(const std::string& ticket) const
{
    std::lock_guard lock(m_mutex);
    std::vector<Range> ranges = receivedLocked(ticket);
    if (ranges.empty())
        return "nothing of it was received";
    std::size_t at = 0;
    for (const auto& range : ranges) {
        // The last missing byte is named inclusively: with 0-10 and 20-30 held, bytes 10 to 19 are
        // missing.
        if (range.from > at)
            return "bytes " + std::to_string(at) + " to " + std::to_string(range.from - 1) + " are missing";
        at = range.to;
    }
    std::error_code error;
    // Without gaps, the end of the last range has to equal the file's size; this notices a file
    // changed or removed behind the record.
    auto size = std::filesystem::file_size(m_folder + "/" + ticket, error);
    if (error || size != at)
        return "the file holds " + (error ? std::string("nothing") : std::to_string(size) + " bytes") + " where "
            + std::to_string(at) + " were received";
    return {};
}

std::string UploadServerState::fileName(const std::string& ticket) const
{
    std::lock_guard lock(m_mutex);
    auto found = m_fileNames.find(ticket);
    return found == m_fileNames.end() ? std::string() : found->second;
}

// Makes the state as if nothing from byte `from` on had arrived, in memory, record and file alike.
// With 0-10 and 20-30 held, `from` 25 leaves 0-10 and 20-25. When nothing is left, the next part
// starts the file anew.
void UploadServerState::loseBytesFrom(const std::string& ticket, std::size_t from)
{
    std::lock_guard lock(m_mutex);
    std::vector<Range> kept;
    for (const auto& range : receivedLocked(ticket))
        if (range.from < from)
            kept.push_back({range.from, std::min(range.to, from)});
    m_held.erase(ticket);
    std::ofstream record(m_folder + "/" + ticket + RECEIVED_SUFFIX, std::ios::trunc);
    record << m_fileNames[ticket] << "\n";
    for (const auto& range : kept) {
        record << range.from << " " << range.to << " .\n";
        hold(ticket, range.from, range.to);
    }
    std::error_code error;
    // file_size() gives the largest possible number on failure, so the error has to be checked as
    // well. A file that is already shorter is left alone, as resizing would lengthen it.
    if (std::filesystem::file_size(m_folder + "/" + ticket, error) > from && !error)
        std::filesystem::resize_file(m_folder + "/" + ticket, from, error);
}

// Forgets the ranges and the name but leaves the data file in place. Without a record the ticket
// is not restored at the next start, and its next part truncates the file.
void UploadServerState::discard(const std::string& ticket)
{
    std::lock_guard lock(m_mutex);
    m_held.erase(ticket);
    m_fileNames.erase(ticket);
    if (!isSafeTicket(ticket))
        return;
    std::error_code error;
    std::filesystem::remove(m_folder + "/" + ticket + RECEIVED_SUFFIX, error);
}

// Returns a copy, so the caller can go through it while further uploads arrive.
std::vector<UploadServerState::Upload> UploadServerState::uploads() const
{
    std::lock_guard lock(m_mutex);
    return m_uploads;
}

// Builds the path without a look at the disk; the file need not exist.
std::string UploadServerState::storedPath(const std::string& ticket) const
{
    return m_folder + "/" + ticket;
}

// Reads under the lock, so no upload() is writing at the same time. A missing file gives an empty
// text.
std::string UploadServerState::storedBytes(const std::string& ticket) const
{
    std::lock_guard lock(m_mutex);
    std::ifstream in(m_folder + "/" + ticket, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> UploadServerState::statusQueries() const
{
    std::lock_guard lock(m_mutex);
    return m_statusQueries;
}

}  // namespace upload
