// Test controls of the content port that show what the sandbox stored.
#include "sandbox/SandboxServer.h"

#include "platform/codecs/JSON.h"

#include <httplib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace sandbox {

using platform::core::Variant;

namespace {

std::int64_t idParameter(const httplib::Request& request, const char* name, std::int64_t fallback)
{
    char* end = nullptr;
    const std::string text = request.get_param_value(name);
    const long long value = std::strtoll(text.c_str(), &end, 10);
    return text.empty() || *end ? fallback : value;
}

}  // namespace

void SandboxServer::routeInspection(httplib::Server& server)
{
    // GET /sandbox/items[?from=ID]: every item from that id on, as a JSON list.
    server.Get("/sandbox/items", [this](const httplib::Request& request, httplib::Response& response) {
        Variant::Array list;
        for (const auto& item : m_store->itemsFrom(idParameter(request, "from", 0))) {
            const auto parent = m_store->item(item.parentId);
            list.push_back(Variant::object({{"id", double(item.id)}, {"parentId", double(item.parentId)},
                {"parentTitle", parent ? parent->title : std::string()}, {"ownerId", double(item.ownerId)},
                {"contentType", item.contentType}, {"title", item.title}, {"extension", item.extension},
                {"size", double(item.size)}, {"hasFile", !item.fileName.empty()},
                {"textLength", double(item.textContent.size())},
                {"hasThumbnail", std::filesystem::exists(thumbnailPath(item.id))}}));
        }
        response.set_content(platform::codecs::JSON::stringify(Variant::array(std::move(list))), "application/json");
    });
    // GET /sandbox/text?id=ID: the text an item was stored with.
    server.Get("/sandbox/text", [this](const httplib::Request& request, httplib::Response& response) {
        const auto item = m_store->item(idParameter(request, "id", -1));
        if (!item) {
            response.status = 404;
            return;
        }
        response.set_content(item->textContent, "text/plain; charset=utf-8");
    });
    // GET /sandbox/thumbnail?id=ID: the thumbnail an item was stored with, as the client sent it.
    server.Get("/sandbox/thumbnail", [this](const httplib::Request& request, httplib::Response& response) {
        std::ifstream in(thumbnailPath(idParameter(request, "id", -1)), std::ios::binary);
        if (!in) {
            response.status = 404;
            return;
        }
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        response.set_content(bytes, "application/octet-stream");
    });
}

}  // namespace sandbox
