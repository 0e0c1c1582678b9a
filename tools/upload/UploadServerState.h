#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace upload {

// The upload server without its transport: tickets, the parts received for each (written into one
// file per ticket under a folder), scripted faults and status answers. Safe to use from any thread.
// The byte ranges received for a ticket are kept beside its file ("<ticket>.received"), so that a
// server started again on the same folder knows which bytes it holds.
class UploadServerState {
public:
    static constexpr std::size_t CHUNK = 5242880;

    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        bool closeWithoutAnswer = false;  // the upload was taken, but the connection ends without a reply
        bool withholdAnswer = false;      // the upload was taken, but no reply is ever sent
    };
    // Received bytes [from, to) of a ticket's file.
    struct Range {
        std::size_t from = 0;
        std::size_t to = 0;
        bool operator==(const Range&) const = default;
    };
    // One received upload request, as the route checked it.
    struct Upload {
        std::string ticket;
        int part = 0;  // 0: a one-request upload
        std::string fileName;
        std::size_t bytes = 0;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string target;
    };

    explicit UploadServerState(std::string folder);

    // New tickets, "T1", "T2"... in order.
    std::vector<std::string> issueTickets(std::size_t count);
    // The ticket reply of the content server: `url` and one `ticket` per ticket.
    static std::string ticketReplyXml(const std::string& url, const std::vector<std::string>& tickets);

    // Cuts the connection once this many request bytes of the next request for `part` arrived, `times`
    // requests in a row. A request is known by its cache-breaker: the HTTP client's own resends of a
    // cut request are cut as well.
    void cutPart(int part, std::size_t afterBytes, int times = 1);
    // The next request for `part` gets this status.
    void refusePart(int part, int status);
    // The next request for `part` is stored, then its connection closes without a reply.
    void dropAnswerOfPart(int part);
    // The next request for `part` is stored and never answered; the connection stays open.
    void withholdAnswerOfPart(int part);
    // The next request for `part` is not taken and gets a 200 answer with an HTML page, as from a proxy
    // or a sign-in portal on the way.
    void answerPartWithPage(int part);
    // The next status replies of a ticket, in order; afterwards "Upload paused" (or "Upload finished"
    // once every part is in).
    void scriptStatus(const std::string& ticket, std::vector<std::string> messages);
    // Tickets of a user for the sync route, and a ticket's sync reply fields.
    void setSyncTickets(const std::string& userId, std::string uploadTickets);
    void setTicketStatus(const std::string& ticket, std::string json);
    // The "getStatuses" reply.
    void setStatusesXml(std::string xml);

    // The routes' work: the cut for a request head (part uploads only), a POST of a part or a whole
    // file, and the GETs of "/status".
    std::optional<std::size_t> cutFor(const std::string& query);
    Reply upload(const std::string& target, const std::string& query,
        const std::vector<std::pair<std::string, std::string>>& headers, const std::string& body);
    Reply status(const std::string& query);

    // A ticket text that may name a file in the folder: letters, digits, "-" and "_", at most 128.
    static bool isSafeTicket(const std::string& ticket);
    // The ranges held for a ticket, in order and merged; the first byte missing from the start.
    std::vector<Range> received(const std::string& ticket) const;
    std::size_t heldFromStart(const std::string& ticket) const;
    // Empty when the ticket's file was received without a gap from its first byte; otherwise why not.
    std::string missingBytes(const std::string& ticket) const;
    // The client's name of a ticket's file; empty before any of it arrived.
    std::string fileName(const std::string& ticket) const;
    // Forgets the bytes of a ticket from `from` on, as a server that lost them.
    void loseBytesFrom(const std::string& ticket, std::size_t from);
    // Forgets a ticket's received bytes (its file has been moved away or is dropped).
    void discard(const std::string& ticket);

    std::vector<Upload> uploads() const;
    // The file received for a ticket: its native path, and its bytes (small files only).
    std::string storedPath(const std::string& ticket) const;
    std::string storedBytes(const std::string& ticket) const;
    std::vector<std::string> statusQueries() const;

private:
    void loadReceived();
    void hold(const std::string& ticket, std::size_t from, std::size_t to);
    std::vector<Range> receivedLocked(const std::string& ticket) const;
    std::size_t heldFromStartLocked(const std::string& ticket) const;

    struct Cut {
        int part;
        std::size_t afterBytes;
        int times;
        std::vector<std::string> breakers;  // the requests cut so far
    };

    mutable std::mutex m_mutex;
    std::string m_folder;
    std::size_t m_nextTicket = 1;
    std::vector<Cut> m_cuts;
    std::map<int, int> m_refusals;
    std::map<int, bool> m_dropAnswers;
    std::map<int, bool> m_withheldAnswers;
    std::map<int, bool> m_pageAnswers;
    std::map<std::string, std::deque<std::string>> m_statusScripts;
    std::map<std::string, std::string> m_syncTickets;
    std::map<std::string, std::string> m_ticketStatus;
    std::string m_statusesXml = "<statuses><status>undetermined</status></statuses>";
    std::map<std::string, std::string> m_fileNames;
    std::map<std::string, std::map<std::size_t, std::size_t>> m_held;  // ticket: from -> to, merged
    std::vector<Upload> m_uploads;
    std::vector<std::string> m_statusQueries;
};

}  // namespace upload
