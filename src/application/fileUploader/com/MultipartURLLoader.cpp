/*
 * Wraps a range of a file in a multipart/form-data body, sends it, and judges from the reply
 * whether the upload server itself answered. addFile has to come before load, since it makes the
 * boundary and the body that load attaches to the request. The reply's content type is kept when
 * the response head arrives, and answeredByUploadServer weighs it together with the first bytes of
 * the reply.
 */
#include "application/fileUploader/com/MultipartURLLoader.h"

#include "application/fileUploader/enums/FileUploadServer.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/net/URLLoaderDataFormat.h"
#include "platform/net/URLRequest.h"
#include "platform/core/Text.h"
#include "platform/runtime/RandomNumbers.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace application::fileUploader::com {

namespace {

const std::string CRLF = "\r\n";

}  // namespace

MultipartURLLoader::MultipartURLLoader()
{
    setDataFormat(platform::net::URLLoaderDataFormat::BINARY);
}

std::string MultipartURLLoader::createBoundry()
{
    std::string boundary;
    // The file's content is never searched for the boundary; 32 random letters make a clash with
    // it very unlikely.
    for (int i = 0; i < 32; ++i)
        boundary += static_cast<char>('a' + platform::runtime::RandomNumbers::integer(0, 24));
    return boundary;
}

std::string MultipartURLLoader::bodySafeName(const std::string& name)
{
    std::string out;
    for (char c : name) {
        // These characters would end the quoted name or its header line, so a"b becomes a%22b. A
        // percent sign passes unchanged.
        if (c == '\r' || c == '\n' || c == '"') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

void MultipartURLLoader::addFile(const std::string& fileName, const std::string& path, std::uint64_t offset,
    std::uint64_t length, const std::string& fieldName)
{
    // Each call replaces both boundary and body, which must match because load names the boundary
    // in the header.
    m_boundary = createBoundry();
    std::string name = bodySafeName(fileName);
    std::string field = bodySafeName(fieldName);
    auto body = std::make_shared<platform::net::RequestBody>();
    body->appendText("--" + m_boundary + CRLF + "Content-Disposition: form-data; name=\"Filename\"" + CRLF + CRLF + name
        + CRLF + "--" + m_boundary + CRLF + "Content-Disposition: form-data; name=\"" + field + "\"; filename=\"" + name
        + "\"" + CRLF + "Content-Type: application/octet-stream" + CRLF + "Content-Transfer-Encoding: binary" + CRLF
        + CRLF);
    // Only length bytes from offset go in, so one file can be spread over several requests.
    body->appendFileRange(path, offset, length);
    // The leading CRLF belongs to the delimiter, not to the file, and the final two dashes close
    // the body.
    body->appendText(CRLF + "--" + m_boundary + CRLF + "Content-Disposition: form-data; name=\"Upload\"" + CRLF + CRLF
        + "Submit Query" + CRLF + "--" + m_boundary + "--");
    m_body = std::move(body);
}

void MultipartURLLoader::onResponseHead(const platform::net::HTTPResponseHead& head)
{
    // Cleared first, so a reply without a content type does not inherit the previous one.
    m_replyType.clear();
    for (const auto& [name, value] : head.headers)
        if (platform::core::toLowerCase(name) == "content-type")
            m_replyType = value;
}

void MultipartURLLoader::onReset()
{
    URLLoader::onReset();
    m_replyType.clear();
}

bool MultipartURLLoader::answeredByUploadServer() const
{
    // Parameters are cut off: "Text/HTML; charset=utf-8" is compared as "text/html".
    std::string type = platform::core::toLowerCase(m_replyType.substr(0, m_replyType.find(';')));
    type.erase(std::remove_if(type.begin(), type.end(), [](unsigned char c) { return std::isspace(c); }), type.end());
    if (type == "text/html" || type == "application/xhtml+xml")
        return false;
    const auto& reply = bytes();
    auto first = std::find_if(reply.begin(), reply.end(), [](std::uint8_t c) { return !std::isspace(c); });
    // 14 is the length of "<!doctype html"; a shorter reply is taken whole. An empty reply matches
    // neither opening and counts as the server's answer.
    std::string opening(first, first + std::min<std::ptrdiff_t>(reply.end() - first, 14));
    opening = platform::core::toLowerCase(opening);
    return !opening.starts_with("<!doctype html") && !opening.starts_with("<html");
}

void MultipartURLLoader::load(const std::shared_ptr<platform::net::URLRequest>& request)
{
    auto& logger = foundation::utils::logging::CustomLogger::getInstance(this);
    // Without a body the call ends with a log entry and no load begins.
    if (!m_body) {
        logger.error("No file loaded");
        return;
    }
    if (!request) {
        logger.error("Loading without a request is not supported");
        return;
    }
    request->addRequestHeader("Content-type", "multipart/form-data; boundary=" + m_boundary);
    request->setStreamedData(m_body);
    setIdleTimeout(enums::FileUploadServer::REQUEST_TIMEOUT);
    URLLoader::load(*request);
}

}  // namespace application::fileUploader::com
