#pragma once

#include "platform/net/RequestBody.h"
#include "platform/net/URLLoader.h"

#include <cstdint>
#include <memory>
#include <string>

namespace application::fileUploader::com {

// An HTTP loader that posts one file part in a multipart/form-data body and reads the reply as raw
// bytes. The part's bytes are read from the file while the body goes out.
class MultipartURLLoader : public platform::net::URLLoader {
    PLATFORM_CLASS_NAME("application.fileUploader.com::MultipartURLLoader", platform::net::URLLoader)
public:
    static inline const std::string FILE_FIELD = "Filedata";

    MultipartURLLoader();

    // Builds the body with a new boundary: the file's name, `length` bytes of the file at `path` from
    // `offset` under the field `fieldName`, and the submit field.
    void addFile(const std::string& fileName, const std::string& path, std::uint64_t offset, std::uint64_t length,
        const std::string& fieldName = FILE_FIELD);
    // Sends `request` (a POST) with the body; without a body nothing is sent. A send that makes no progress
    // for FileUploadServer::REQUEST_TIMEOUT fails as an input/output failure.
    void load(const std::shared_ptr<platform::net::URLRequest>& request);

    // After the reply: false for a page (HTML by its content type or its first bytes), such as a proxy
    // or a sign-in portal on the way answers with; the upload server answers a file with plain text.
    bool answeredByUploadServer() const;

    const std::string& boundary() const { return m_boundary; }
    const platform::net::RequestBodyPtr& body() const { return m_body; }

    // 32 letters from "a" to "y".
    static std::string createBoundry();
    // The name as it may stand in a quoted multipart parameter or a body line: CR, LF and the double
    // quote percent-encoded.
    static std::string bodySafeName(const std::string& name);

protected:
    void onResponseHead(const platform::net::HTTPResponseHead& head) override;
    void onReset() override;

private:
    std::string m_boundary;
    std::string m_replyType;
    platform::net::RequestBodyPtr m_body;
};

}  // namespace application::fileUploader::com
