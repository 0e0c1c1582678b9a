#pragma once

#include "platform/core/ClassName.h"

#include <functional>
#include <memory>
#include <string>

namespace platform::core {
class Event;
}
namespace platform::net {
class URLLoader;
}

namespace application::fileUploader::com {

// One GET to the upload server whose end is reported once to a callback: the reply body, or the
// failure's text; no answer within FileUploadServer::REQUEST_TIMEOUT counts as an input/output failure.
// Closing it (or dropping the last handle) drops the callback.
class UploadServerRequest : public std::enable_shared_from_this<UploadServerRequest> {
    PLATFORM_CLASS_NAME("application.fileUploader.com::UploadServerRequest")
public:
    enum class Outcome { COMPLETE, IO_ERROR, SECURITY_ERROR };
    using Done = std::function<void(Outcome outcome, const std::string& bodyOrFailure)>;

    // Starts the request; a URL that cannot be sent reports an input/output failure on a later turn.
    static std::shared_ptr<UploadServerRequest> get(const std::string& url, Done done);
    ~UploadServerRequest();

    void close();
    const std::string& url() const { return m_url; }

private:
    UploadServerRequest(std::string url, Done done);
    void start();
    void onComplete(platform::core::Event& event);
    void onFailure(platform::core::Event& event);
    void finish(Outcome outcome, const std::string& text);
    void detachLoader();

    std::string m_url;
    Done m_done;
    std::shared_ptr<platform::net::URLLoader> m_loader;
};

using UploadServerRequestPtr = std::shared_ptr<UploadServerRequest>;

}  // namespace application::fileUploader::com
