#pragma once

#include "kernel/contentModels/AbstractManifestResourceModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kernel::contentModels {

// The root of a clipart library, which sorts the media below it by kind.
class ClipArtModel : public AbstractManifestResourceModel {
    PLATFORM_CLASS_NAME("kernel.contentModels::ClipArtModel", AbstractManifestResourceModel)
public:
    static inline const std::string TYPE_NAME = "kernel.contentModels::ClipArtModel";

    using MediaList = std::vector<std::shared_ptr<AbstractMediaModel>>;

    // Absent until updateLibraryContent has run.
    const std::optional<MediaList>& videos() const { return m_videos; }
    const std::optional<MediaList>& sounds() const { return m_sounds; }
    const std::optional<MediaList>& images() const { return m_images; }
    const std::optional<MediaList>& documents() const { return m_documents; }

    // Sorts the resources of the items below the root into the four lists by content type and marks
    // each of them library content.
    void updateLibraryContent();

protected:
    ClipArtModel(const std::string& objectType = {}, const std::string& logicalName = {},
        const std::string& title = {}, const std::string& description = {}, const std::string& contentType = {});

private:
    std::optional<MediaList> m_videos;
    std::optional<MediaList> m_sounds;
    std::optional<MediaList> m_images;
    std::optional<MediaList> m_documents;
};

}  // namespace kernel::contentModels
