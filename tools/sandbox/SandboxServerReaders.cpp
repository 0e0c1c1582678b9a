// The addresses the client's readers build: binary content, pictures and content XML on the content
// server, the editor's waveforms and thumbnails on the CDN. An item is found by its id or by the logical
// name the wire gives it ("item<id>", or "content_item_<id>"); a name is only ever compared, never made
// into a path, so no name reaches a file outside the sandbox's data.
#include "sandbox/SandboxServer.h"
#include "sandbox/SandboxMediaInfo.h"
#include "sandbox/SandboxValues.h"

#include "platform/core/Text.h"

#include <httplib.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace sandbox {

using V = SandboxValues;

namespace {

// A whole number of at most 15 digits and nothing else.
std::optional<std::int64_t> wholeNumber(const std::string& text)
{
    if (text.empty() || text.size() > 15)
        return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    return std::stoll(text);
}

// The client escapes the text of some elements as it stands before it parses; only their own closing
// tag could end them early.
std::string unbroken(std::string text, const std::string& element)
{
    const std::string close = "</" + element + ">";
    for (auto at = text.find(close); at != std::string::npos; at = text.find(close, at))
        text.insert(at + 1, " ");
    return text;
}

bool startsWith(const std::string& text, const std::string& head)
{
    return text.rfind(head, 0) == 0;
}

std::optional<std::string> fileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

std::optional<SandboxStore::Item> SandboxServer::itemByName(const std::string& logicalName)
{
    for (const char* head : {"item", "content_item_"})
        if (startsWith(logicalName, head))
            if (auto id = wholeNumber(logicalName.substr(std::string(head).size())))
                return m_store->item(*id);
    return std::nullopt;
}

std::optional<SandboxStore::Item> SandboxServer::requestedItem(const httplib::Request& request)
{
    if (request.has_param("contentItemId")) {
        const auto id = wholeNumber(request.get_param_value("contentItemId"));
        return id ? m_store->item(*id) : std::nullopt;
    }
    if (request.has_param("logicalName"))
        return itemByName(request.get_param_value("logicalName"));
    return std::nullopt;
}

std::string SandboxServer::contentXml(const SandboxStore::Item& item, const std::string& logicalName)
{
    std::ostringstream xml;
    xml << "<item><objectType>" << V::xmlEscape(item.contentType) << "</objectType><contentItemId>" << item.id
        << "</contentItemId><contentRevisionId>" << item.revision << "</contentRevisionId><title>"
        << unbroken(item.title, "title") << "</title><logicalTitle>" << V::xmlEscape(logicalName) << "</logicalTitle><description>"
        << V::xmlEscape(item.description) << "</description><extension>" << V::xmlEscape(item.extension)
        << "</extension><parentFolderId>" << item.parentId << "</parentFolderId><fileSize>" << item.size
        << "</fileSize>";
    if (!item.fileName.empty()) {
        xml << "<mimeType>" << V::mimeOf(item.extension) << "</mimeType><URL>"
            << platform::core::encodeURIComponent(cdnUrl() + "/media/" + std::to_string(item.id)) << "</URL><thumbnailURL>"
            << cdnUrl() << "/thumbnails/" << item.id << ".jpg</thumbnailURL>";
        if (auto info = SandboxMediaInfo::probe(filesFolder() / item.fileName)) {
            if (info->width > 0)
                xml << "<width>" << info->width << "</width><height>" << info->height << "</height>";
            if (info->durationMs > 0 && !startsWith(item.contentType, "content_image"))
                xml << "<duration>" << info->durationMs << "</duration>";
            if (info->frameRate > 0)
                xml << "<frameRate>" << platform::core::numberToString(info->frameRate) << "</frameRate>";
            if (info->samplingRate > 0)
                xml << "<samplingRate>" << info->samplingRate << "</samplingRate><channels>" << info->channels
                    << "</channels>";
        }
    }
    // A transition says which effect it plays, as the service's metadata block does.
    if (item.contentType == "content_image_transition")
        xml << "<standardMetadata><video_transition logicalName=\"" << V::xmlEscape(TRANSITION_EFFECT)
            << "\"/></standardMetadata>";
    xml << "</item>";
    return xml.str();
}

void SandboxServer::routeReaders()
{
    // The stored file of a picture; false for anything else.
    auto servePicture = [this](const std::optional<SandboxStore::Item>& item, httplib::Response& response) {
        if (!item || item->fileName.empty() || !startsWith(item->contentType, "content_image"))
            return false;
        auto bytes = fileBytes(filesFolder() / item->fileName);
        if (bytes)
            response.set_content(*bytes, V::mimeOf(item->extension));
        return bool(bytes);
    };
    auto& content = *m_servers[0];
    // GET /content?contentItemId=<id>|logicalName=<name>&getBinaryContent=1: the stored file, or the text
    // a document was stored with.
    content.Get("/content", [this](const httplib::Request& request, httplib::Response& response) {
        if (request.get_param_value("getBinaryContent") != "1") {
            response.status = 400;
            return;
        }
        const auto item = requestedItem(request);
        if (item && !item->fileName.empty()) {
            if (auto bytes = fileBytes(filesFolder() / item->fileName)) {
                response.set_content(*bytes, V::mimeOf(item->extension));
                return;
            }
        } else if (item && !item->textContent.empty()) {
            response.set_content(item->textContent, "text/xml; charset=utf-8");
            return;
        }
        response.status = 404;
    });
    // GET /file/ci/<id>/img: a stored picture.
    content.Get(R"(/file/ci/(\d{1,15})/img)", [this, servePicture](const httplib::Request& request, httplib::Response& response) {
        if (!servePicture(m_store->item(std::stoll(request.matches[1])), response))
            response.status = 404;
    });
    // GET /content/xml?contentItemId=<id>|logicalName=<name>: the item's content XML.
    content.Get("/content/xml", [this](const httplib::Request& request, httplib::Response& response) {
        if (const auto item = requestedItem(request)) {
            // Named as asked for: the client takes only the content XML of the name it asked for.
            const std::string name = request.has_param("contentItemId") ? "item" + std::to_string(item->id)
                                                                        : request.get_param_value("logicalName");
            response.set_content(contentXml(*item, name), "text/xml; charset=utf-8");
            return;
        }
        response.status = 404;
    });

    auto& cdn = *m_servers[2];
    // GET /thumbnails/<id>.jpg: the thumbnail stored with the item, else a stored picture itself.
    cdn.Get(R"(/thumbnails/(\d{1,15})\.jpg)", [this, servePicture](const httplib::Request& request, httplib::Response& response) {
        const std::int64_t id = std::stoll(request.matches[1]);
        if (auto bytes = fileBytes(thumbnailPath(id))) {
            response.set_content(*bytes, "image/jpeg");
            return;
        }
        if (!servePicture(m_store->item(id), response))
            response.status = 404;
    });
    // GET /<logical name>.svg: the waveform picture of a sound, where one was made for it.
    cdn.Get(R"(/([^/]{1,200})\.svg)", [this](const httplib::Request& request, httplib::Response& response) {
        const auto item = itemByName(request.matches[1]);
        if (item)
            if (auto bytes = fileBytes(waveformPath(item->id))) {
                response.set_content(*bytes, "image/png");
                return;
            }
        response.status = 404;
    });
}

}  // namespace sandbox
