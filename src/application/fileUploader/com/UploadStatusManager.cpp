/*
 * Sends status queries for uploads and exports and reports each end as an event. The public
 * methods build a URL and name a pair of event types; query() starts the request, keeps it in
 * m_requests while it runs, and dispatches the success type with the parsed XML or the failure
 * type with a text. Queries are independent of each other and may overlap.
 */
#include "application/fileUploader/com/UploadStatusManager.h"

#include "application/fileUploader/events/UploadStatusEvent.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/runtime/UID.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"

namespace application::fileUploader::com {

using events::UploadStatusEvent;

UploadStatusManager::UploadStatusManager(std::string serverUrl) : m_serverUrl(std::move(serverUrl)) {}

UploadStatusManager::~UploadStatusManager()
{
    // close() drops the callback, which uses this manager and, through its holder, also keeps the
    // request alive; letting go of the set alone would end neither.
    for (const auto& request : m_requests)
        request->close();
}

std::string UploadStatusManager::listParameter(const std::vector<std::string>& ids)
{
    std::string out;
    // {"a", "b", "c"} gives "c,b,a"; the separating commas are not escaped, and an empty list
    // gives no text.
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        if (it != ids.rbegin())
            out += ",";
        out += platform::core::escape(*it);
    }
    return out;
}

void UploadStatusManager::getUploadsStatus(const std::vector<std::string>& tickets)
{
    query(m_serverUrl + "/status?method=getStatuses&format=xml&tickets=" + listParameter(tickets),
        UploadStatusEvent::UPLOADS_STATUS_COMPLETE, UploadStatusEvent::UPLOADS_STATUS_FAILED);
}

void UploadStatusManager::getExportsStatus(const std::vector<std::string>& exportIds)
{
    query(m_serverUrl + "/status?method=getExportStatus&exports=" + listParameter(exportIds),
        UploadStatusEvent::EXPORTS_STATUS_COMPLETE, UploadStatusEvent::EXPORTS_STATUS_FAILED);
}

void UploadStatusManager::getExportsStatusForUser(double userId)
{
    query(m_serverUrl + "/status?method=getExportStatus&user=" + platform::core::numberToString(userId),
        UploadStatusEvent::EXPORTS_STATUS_COMPLETE, UploadStatusEvent::EXPORTS_STATUS_FAILED);
}

void UploadStatusManager::query(const std::string& url, const std::string& completeType, const std::string& failedType)
{
    // The URL must already have a query string, since this is joined with "&". A new identifier
    // for each call keeps a cached reply from being served.
    std::string full = url + "&cache-breaker=" + platform::runtime::UID::create();
    // The callback is made before the request exists, so it finds the handle in this shared slot,
    // which is filled once get() has returned.
    auto holder = std::make_shared<UploadServerRequestPtr>();
    auto request = UploadServerRequest::get(full,
        [this, holder, completeType, failedType](UploadServerRequest::Outcome outcome, const std::string& text) {
            // Removed before dispatching, so that listeners run when the query is no longer
            // listed; the holder still keeps the request alive here.
            m_requests.erase(*holder);
            if (outcome != UploadServerRequest::Outcome::COMPLETE) {
                dispatchEvent(std::make_shared<UploadStatusEvent>(failedType, text));
                return;
            }
            auto parsed = platform::xml::XMLDocument::parse(text);
            if (!parsed) {
                // A reply that is no XML document ends the query like a failure.
                dispatchEvent(std::make_shared<UploadStatusEvent>(failedType, "Malformed status reply"));
                return;
            }
            auto document = std::make_shared<platform::xml::XMLDocument>(std::move(parsed).document());
            dispatchEvent(std::make_shared<UploadStatusEvent>(completeType, platform::core::Variant::xml(document)));
        });
    *holder = request;
    m_requests.insert(request);
}

}  // namespace application::fileUploader::com
