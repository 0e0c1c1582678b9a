#pragma once

#include "application/fileUploader/com/FileReferenceUploadClient.h"
#include "application/fileUploader/com/UploadServerRequest.h"
#include "applications/mobile/uploader/RecoveryKeepAlive.h"
#include "platform/core/Variant.h"
#include "platform/runtime/CallHandle.h"

#include <memory>

namespace applications::mobile::uploader {

// Sends a file larger than one chunk in numbered parts and recovers from a failed part: a keep-alive
// call, then the upload server's status of the upload, then the part after the last confirmed one.
class ResumableUploadClient : public application::fileUploader::com::FileReferenceUploadClient {
    PLATFORM_CLASS_NAME("applications.mobile.uploader::ResumableUploadClient",
        application::fileUploader::com::FileReferenceUploadClient)
public:
    static constexpr double CHUNK = 5242880;
    static inline int RESUME_SESSION_MAX_COUNT = 10;
    static inline double RESUME_DELAY = 1000;
    static inline double STATUS_DELAY = 2000;
    static inline int STATUS_REQUESTS = 5;

    explicit ResumableUploadClient(application::fileUploader::IFIleUploadProgressPtr progress);
    ~ResumableUploadClient() override;

    // Starts the status requests of a recovery.
    void resume();

    int recoveries() const { return m_recoveries; }
    int currentPart() const { return m_part; }
    int parts() const { return m_parts; }

protected:
    bool busy() const override;
    bool doUpload(const application::fileUploader::FileReferenceTicketPtr& ticket) override;
    void ioErrorHandler(bool security) override;
    void completeHandler() override;
    void doCancel(const application::fileUploader::FileReferenceTicketPtr& ticket) override;
    // The file's size: the bytes of the file are counted, not those of the request body.
    double detectBytesTotal(double reportedTotal) const override;

private:
    void uploadNextPart();
    // A part or the recovery's status requests failed.
    void partFailed(bool security);
    void sendKeepAlive();
    void statusRequest();
    void onStatus(application::fileUploader::com::UploadServerRequest::Outcome outcome, const std::string& body);
    void statusFailed(bool security);
    // Moves the resume point back to the server's first missing byte when the status reports fewer
    // bytes held than confirmed.
    void resumeFromServerBytes(const platform::core::Variant& held);
    void endRecovery();
    void stopRecovery();

    bool m_chunked = false;
    bool m_recovering = false;
    int m_part = 0;
    int m_parts = 0;
    int m_requestsLeft = 0;
    int m_recoveries = 0;
    platform::runtime::CallHandle m_statusTimer;
    platform::runtime::CallHandle m_resumeCall;
    std::unique_ptr<RecoveryKeepAlive> m_keepAlive;
    application::fileUploader::com::UploadServerRequestPtr m_statusRequest;
};

}  // namespace applications::mobile::uploader
