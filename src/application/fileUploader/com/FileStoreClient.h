#pragma once

#include "application/fileUploader/IFIleUploadProgress.h"
#include "application/fileUploader/com/BaseFileUploadClient.h"
#include "application/fileUploader/com/IFileStoreClient.h"
#include "platform/runtime/CallHandle.h"

#include <cmath>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace platform::xml {
class XMLDocument;
}

namespace application::fileUploader::com {

// Stores uploaded tickets through remote procedures: in mode "amazon" it polls the status of all
// pending tickets together; in every other mode it starts one store at a time and polls its status.
class FileStoreClient : public BaseFileUploadClient, public IFileStoreClient {
    PLATFORM_CLASS_NAME("application.fileUploader.com::FileStoreClient", BaseFileUploadClient)
public:
    static inline double POLL_DELAY = 5000;
    static inline int RETRY_ATTEMPTS = 2;
    // Status requests that may fail in a row before the tickets they ask for fail.
    static inline int STATUS_FAILURES_MAX = 5;

    FileStoreClient(services::rpc::RPCConnection& rpcConnection, IFIleUploadProgressPtr progress);
    ~FileStoreClient() override;

    void addFile(const FileReferenceTicketPtr& ticket) override;
    void addFiles(const std::vector<FileReferenceTicketPtr>& tickets) override;
    void setFolderId(const std::string& folderId) override { m_folderId = folderId; }

    bool working() const { return _working; }
    std::size_t pendingCount() const { return m_pending.size(); }
    int retryBudget() const { return m_budget; }

    PLATFORM_FORWARD_EVENT_DISPATCHER(BaseFileUploadClient)

protected:
    // The cloud-mode status request for the tickets, newest first.
    virtual void getEC2TicketsStatus(const std::vector<std::string>& tickets);
    // Reads a cloud-mode status reply.
    void parseTicketStatusResult(const platform::xml::XMLDocument& document);
    // A status request failed: ask again after the poll delay, and give up after too many in a row.
    void onStatusRequestFailed(const std::string& reason);
    void onCallFailed(const platform::core::Variant& value) override;
    // The ticket text of the most recently queued pending ticket of the file; empty when none.
    std::string ticketOf(const FileInfoPtr& file) const;

    bool _working = false;

private:
    void storeFile();
    void checkTicketStatus();
    void recheck();
    void refreshList();
    void finishTicket(const FileReferenceTicketPtr& ticket, const std::string& info, double proxyId = NAN);
    void failTicket(const FileReferenceTicketPtr& ticket);
    void removePending(const FileReferenceTicketPtr& ticket);
    void sendProgress(const FileReferenceTicketPtr& ticket, double percent);
    void onStoreFileStart(platform::core::Event& event);
    void onStatus(platform::core::Event& event);
    void parseStoreStatusResult(const platform::xml::XMLDocument& document);
    static bool cloudMode();

    IFIleUploadProgressPtr m_progress;
    std::deque<FileReferenceTicketPtr> m_pending;
    platform::runtime::CallHandle m_pollTimer;
    int m_budget = RETRY_ATTEMPTS;
    int m_statusFailures = 0;
    FileReferenceTicketPtr m_active;
    std::optional<std::string> m_folderId;
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);
};

}  // namespace application::fileUploader::com
