#include "kernel/contentModels/ClipArtModel.h"

#include "kernel/contentModels/ManifestPageModel.h"

#include <set>

namespace kernel::contentModels {

ClipArtModel::ClipArtModel(const std::string& objectType, const std::string& logicalName, const std::string& title,
    const std::string& description, const std::string& contentType)
    : AbstractManifestResourceModel(objectType.empty() ? TYPE_NAME : objectType, logicalName, title, description,
          contentType)
{
}

void ClipArtModel::updateLibraryContent()
{
    m_videos.emplace();
    m_sounds.emplace();
    m_images.emplace();
    m_documents.emplace();
    const std::pair<const char*, MediaList*> kinds[] = {
        {"content_video", &*m_videos},
        {"content_sound", &*m_sounds},
        {"content_image", &*m_images},
        {"content_document", &*m_documents},
    };
    std::set<const ManifestPageModel*> visited;
    auto walk = [&](auto& self, const Node& parent) -> void {
        for (const auto& child : parent.childNodes()) {
            auto item = std::dynamic_pointer_cast<ManifestPageModel>(child);
            if (!item || !visited.insert(item.get()).second)
                continue;
            if (auto model = item->resource()) {
                for (const auto& [type, list] : kinds) {
                    if (model->contentType().find(type) != std::string::npos) {
                        list->push_back(model);
                        break;
                    }
                }
                model->setIsLibraryContent(true);
            }
            self(self, *item);
        }
    };
    walk(walk, *this);
}

}  // namespace kernel::contentModels
