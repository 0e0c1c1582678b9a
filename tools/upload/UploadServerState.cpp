#include "upload/UploadServerState.h"

#include "upload/QueryText.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace upload {

namespace {

const std::string CRLF = "\r\n";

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

}  // namespace

UploadServerState::UploadServerState(std::string folder) : m_folder(std::move(folder))
{
    std::filesystem::create_directories(m_folder);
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

void UploadServerState::cutPart(int part, std::size_t afterBytes, int times)
{
    std::lock_guard lock(m_mutex);
    m_cuts.push_back({part, afterBytes, times, {}});
}

void UploadServerState::refusePart(int part, int status)
{
    std::lock_guard lock(m_mutex);
    m_refusals[part] = status;
}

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

void UploadServerState::dropAnswerOfPart(int part)
{
    std::lock_guard lock(m_mutex);
    m_dropAnswers[part] = true;
}

std::optional<std::size_t> UploadServerState::cutFor(const std::string& query)
{
    auto pairs = parseQuery(query);
    if (!hasKey(pairs, "part"))
        return std::nullopt;
    int part = std::atoi(valueOf(pairs, "part").c_str());
    std::string breaker = valueOf(pairs, "cache-breaker");
    std::lock_guard lock(m_mutex);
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

UploadServerState::Reply UploadServerState::upload(const std::string& target, const std::string& query,
    const std::vector<std::pair<std::string, std::string>>& headers, const std::string& body)
{
    auto pairs = parseQuery(query);
    std::string ticket = valueOf(pairs, "ticket");
    bool chunked = hasKey(pairs, "part");
    int part = chunked ? std::atoi(valueOf(pairs, "part").c_str()) : 0;
    if (ticket.empty() || !hasKey(pairs, "cache-breaker"))
        return {400, "ticket and cache-breaker expected\n"};
    {
        std::lock_guard lock(m_mutex);
        auto refused = m_refusals.find(part);
        if (refused != m_refusals.end()) {
            int status = refused->second;
            m_refusals.erase(refused);
            return {status, "refused\n"};
        }
    }

    // The headers of the upload, in this order among the others.
    std::vector<std::string> order;
    std::string contentType;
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
    std::size_t nameEnd = body.find(CRLF, head.size());
    if (nameEnd == std::string::npos)
        return {400, "no file name\n"};
    std::string fileName = body.substr(head.size(), nameEnd - head.size());
    std::string field = chunked ? "Filedata" : fileName;
    std::string prefix = head + fileName + CRLF + "--" + boundary + CRLF + "Content-Disposition: form-data; name=\"" + field
        + "\"; filename=\"" + fileName + "\"" + CRLF + "Content-Type: application/octet-stream" + CRLF
        + "Content-Transfer-Encoding: binary" + CRLF + CRLF;
    std::string suffix = CRLF + "--" + boundary + CRLF + "Content-Disposition: form-data; name=\"Upload\"" + CRLF + CRLF
        + "Submit Query" + CRLF + "--" + boundary + "--";
    if (body.size() < prefix.size() + suffix.size() || body.compare(0, prefix.size(), prefix) != 0
        || body.compare(body.size() - suffix.size(), suffix.size(), suffix) != 0)
        return {400, "malformed body\n"};
    std::size_t length = body.size() - prefix.size() - suffix.size();
    std::size_t offset = chunked ? static_cast<std::size_t>(part - 1) * CHUNK : 0;

    std::lock_guard lock(m_mutex);
    std::string path = m_folder + "/" + ticket;
    if (!std::filesystem::exists(path))
        std::ofstream(path, std::ios::binary).close();
    std::fstream out(path, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(static_cast<std::streamoff>(offset));
    out.write(body.data() + prefix.size(), static_cast<std::streamsize>(length));
    out.close();
    if (!chunked)
        std::filesystem::resize_file(path, length);
    m_fileNames[ticket] = fileName;
    m_parts[ticket][part] = length;
    m_uploads.push_back({ticket, part, fileName, length, headers, target});
    Reply reply{200, "OK\n"};
    reply.closeWithoutAnswer = m_dropAnswers.erase(part) > 0;
    return reply;
}

UploadServerState::Reply UploadServerState::status(const std::string& query)
{
    auto pairs = parseQuery(query);
    std::lock_guard lock(m_mutex);
    m_statusQueries.push_back(query);
    if (valueOf(pairs, "method") == "getStatuses")
        return {200, m_statusesXml, "text/xml"};
    if (hasKey(pairs, "syncUserId")) {
        auto found = m_syncTickets.find(valueOf(pairs, "syncUserId"));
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
    std::string message = "Upload paused";
    auto& script = m_statusScripts[ticket];
    if (!script.empty()) {
        message = script.front();
        script.pop_front();
    }
    std::size_t total = 0;
    for (const auto& [part, bytes] : m_parts[ticket])
        total += bytes;
    std::ostringstream body;
    body << "{\"message\":" << jsonText(message) << ",\"status\":2,\"fileName\":" << jsonText(m_fileNames[ticket])
         << ",\"bytesTotal\":" << total << ",\"id\":" << jsonText(ticket) << "}";
    return {200, body.str(), "application/json"};
}

std::vector<UploadServerState::Upload> UploadServerState::uploads() const
{
    std::lock_guard lock(m_mutex);
    return m_uploads;
}

std::string UploadServerState::storedPath(const std::string& ticket) const
{
    return m_folder + "/" + ticket;
}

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
