#pragma once

#include "platform/codecs/Bytes.h"
#include "platform/net/HTTPRequestData.h"
#include "platform/net/RequestBody.h"
#include "platform/net/URLRequestHeader.h"
#include "platform/net/URLRequestMethod.h"
#include "platform/net/URLVariables.h"

#include <optional>
#include <string>
#include <vector>

namespace platform::net {

// What to load: address, method, headers in the order they are sent, and a body of text, bytes or
// form variables. Variables of a GET go into the query instead.
class URLRequest {
public:
    enum class DataKind { NONE, TEXT, BYTES, VARIABLES, STREAMED };

    static inline const std::string FORM_CONTENT_TYPE = "application/x-www-form-urlencoded";
    static inline const std::string TEXT_CONTENT_TYPE = "text/plain;charset=UTF-8";
    static inline const std::string BYTES_CONTENT_TYPE = "application/octet-stream";

    explicit URLRequest(std::string url = {});

    const std::string& url() const { return m_url; }
    void setUrl(std::string url) { m_url = std::move(url); }

    const std::string& method() const { return m_method; }
    // URLRequestMethod::GET or POST; anything else throws platform::Error.
    void setMethod(const std::string& method);

    const std::vector<URLRequestHeader>& requestHeaders() const { return m_headers; }
    void setRequestHeaders(std::vector<URLRequestHeader> headers) { m_headers = std::move(headers); }
    void addRequestHeader(std::string name, std::string value);

    DataKind dataKind() const { return m_dataKind; }
    // A text body, sent as its UTF-8 bytes.
    void setTextData(std::string text);
    // A body sent unchanged.
    void setBinaryData(codecs::Bytes bytes);
    // Form variables: the body of a POST, the query of a GET.
    void setVariables(URLVariables variables);
    // A body read from its pieces while it is sent (file ranges are never loaded whole).
    void setStreamedData(RequestBodyPtr body);
    const RequestBodyPtr& streamedData() const { return m_streamed; }
    void clearData();
    const std::string& textData() const { return m_text; }
    const codecs::Bytes& binaryData() const { return m_bytes; }
    const URLVariables& variables() const { return m_variables; }

    // The body's content type. Without one, a body gets the default of its kind, unless a header
    // names a content type itself.
    const std::optional<std::string>& contentType() const { return m_contentType; }
    void setContentType(std::optional<std::string> contentType) { m_contentType = std::move(contentType); }

    // The request as it goes on the wire. Throws platform::Error for a malformed address, a scheme other
    // than http, https or file, a header that could break the request apart or that sets the framing
    // (Content-Length, Transfer-Encoding), or a body on a GET.
    HTTPRequestData toWire() const;

private:
    std::string m_url;
    std::string m_method = URLRequestMethod::GET;
    std::vector<URLRequestHeader> m_headers;
    DataKind m_dataKind = DataKind::NONE;
    std::string m_text;
    codecs::Bytes m_bytes;
    URLVariables m_variables;
    RequestBodyPtr m_streamed;
    std::optional<std::string> m_contentType;
};

}  // namespace platform::net
