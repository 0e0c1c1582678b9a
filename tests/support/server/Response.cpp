#include "support/server/Response.h"

#include <algorithm>
#include <cstdio>

namespace test {

const char* reasonPhrase(int status)
{
    switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 413: return "Content Too Large";
    case 416: return "Range Not Satisfiable";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Unknown";
    }
}

Response Response::text(int status, std::string body, std::string contentType)
{
    Response response;
    response.status = status;
    response.headers.emplace_back("Content-Type", std::move(contentType));
    response.body = std::move(body);
    return response;
}

Response Response::notFound()
{
    return text(404, "Not Found");
}

std::string Response::head(bool keepAlive, std::size_t bodyLength) const
{
    std::string out = "HTTP/1.1 " + std::to_string(status) + " " + (reason.empty() ? reasonPhrase(status) : reason) + "\r\n";
    for (const auto& [name, value] : headers)
        out += name + ": " + value + "\r\n";
    if (statusHasBody()) {
        if (chunked) {
            if (!findHeader(headers, "Transfer-Encoding"))
                out += "Transfer-Encoding: chunked\r\n";
        } else if (!findHeader(headers, "Content-Length")) {
            out += "Content-Length: " + std::to_string(bodyLength) + "\r\n";
        }
    }
    if (!keepAlive && !findHeader(headers, "Connection"))
        out += "Connection: close\r\n";
    out += "\r\n";
    return out;
}

std::string Response::wireBody() const
{
    if (!chunked)
        return body;
    std::string out;
    std::size_t step = chunkSize == 0 ? body.size() : chunkSize;
    char size[32];
    for (std::size_t pos = 0; pos < body.size(); pos += step) {
        std::size_t length = std::min(step, body.size() - pos);
        std::snprintf(size, sizeof size, "%zx\r\n", length);
        out += size;
        out.append(body, pos, length);
        out += "\r\n";
    }
    out += "0\r\n\r\n";
    return out;
}

}  // namespace test
