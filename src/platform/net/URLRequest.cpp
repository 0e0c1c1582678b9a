#include "platform/net/URLRequest.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

#include <QUrl>

#include <algorithm>

namespace platform::net {

namespace {

bool isTokenChar(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return true;
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z')
        return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool isSafeValue(std::string_view value)
{
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

void checkHeader(const std::string& name, const std::string& value)
{
    if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return isTokenChar(c); }))
        throw Error("Invalid request header name: \"" + name + "\"");
    if (!isSafeValue(value))
        throw Error("Invalid value of request header " + name);
    std::string lower = core::toLowerCase(name);
    if (lower == "content-length" || lower == "transfer-encoding")
        throw Error("The request header " + name + " is set by the platform");
}

// The URL with `query` appended before any fragment.
std::string withQuery(const std::string& url, const std::string& query)
{
    auto hash = url.find('#');
    std::string base = url.substr(0, hash);
    std::string out = base + (base.find('?') == std::string::npos ? "?" : "&") + query;
    if (hash != std::string::npos)
        out += url.substr(hash);
    return out;
}

}  // namespace

URLRequest::URLRequest(std::string url) : m_url(std::move(url)) {}

void URLRequest::setMethod(const std::string& method)
{
    if (method != URLRequestMethod::GET && method != URLRequestMethod::POST)
        throw Error("Unsupported request method: " + method);
    m_method = method;
}

void URLRequest::addRequestHeader(std::string name, std::string value)
{
    m_headers.push_back({std::move(name), std::move(value)});
}

void URLRequest::setTextData(std::string text)
{
    clearData();
    m_dataKind = DataKind::TEXT;
    m_text = std::move(text);
}

void URLRequest::setBinaryData(codecs::Bytes bytes)
{
    clearData();
    m_dataKind = DataKind::BYTES;
    m_bytes = std::move(bytes);
}

void URLRequest::setVariables(URLVariables variables)
{
    clearData();
    m_dataKind = DataKind::VARIABLES;
    m_variables = std::move(variables);
}

void URLRequest::setStreamedData(RequestBodyPtr body)
{
    clearData();
    m_dataKind = DataKind::STREAMED;
    m_streamed = std::move(body);
}

void URLRequest::clearData()
{
    m_dataKind = DataKind::NONE;
    m_streamed.reset();
    m_text.clear();
    m_bytes.clear();
    m_variables = {};
}

HTTPRequestData URLRequest::toWire() const
{
    QUrl parsed(QString::fromStdString(m_url), QUrl::TolerantMode);
    if (m_url.empty() || !parsed.isValid() || parsed.isRelative())
        throw Error("Malformed URL: " + m_url);
    QString scheme = parsed.scheme().toLower();
    if (scheme != "http" && scheme != "https" && scheme != "file")
        throw Error("Unsupported URL scheme: " + m_url);
    if (scheme != "file" && parsed.host().isEmpty())
        throw Error("Malformed URL: " + m_url);
    if (scheme == "file" && m_method != URLRequestMethod::GET)
        throw Error("A local file can only be read: " + m_url);

    HTTPRequestData wire;
    wire.method = m_method;
    wire.url = m_url;
    for (const auto& header : m_headers) {
        checkHeader(header.name, header.value);
        wire.headers.emplace_back(header.name, header.value);
    }

    if (m_method == URLRequestMethod::GET) {
        if (m_dataKind == DataKind::TEXT || m_dataKind == DataKind::BYTES || m_dataKind == DataKind::STREAMED)
            throw Error("A GET request carries no body; give it variables for its query: " + m_url);
        if (m_dataKind == DataKind::VARIABLES && !m_variables.empty())
            wire.url = withQuery(m_url, m_variables.toString());
        return wire;
    }

    std::string defaultType;
    switch (m_dataKind) {
    case DataKind::NONE:
        break;
    case DataKind::TEXT:
        wire.body.assign(m_text.begin(), m_text.end());
        defaultType = TEXT_CONTENT_TYPE;
        break;
    case DataKind::BYTES:
        wire.body = m_bytes;
        defaultType = BYTES_CONTENT_TYPE;
        break;
    case DataKind::STREAMED:
        wire.streamedBody = m_streamed;
        defaultType = BYTES_CONTENT_TYPE;
        break;
    case DataKind::VARIABLES: {
        std::string form = m_variables.toString();
        wire.body.assign(form.begin(), form.end());
        defaultType = FORM_CONTENT_TYPE;
        break;
    }
    }
    bool headerNamesType = std::any_of(m_headers.begin(), m_headers.end(),
        [](const auto& h) { return core::toLowerCase(h.name) == "content-type"; });
    std::string type = m_contentType.value_or(defaultType);
    if (!headerNamesType && !type.empty()) {
        if (!isSafeValue(type))
            throw Error("Invalid content type");
        wire.headers.emplace_back("Content-Type", type);
    }
    return wire;
}

}  // namespace platform::net
