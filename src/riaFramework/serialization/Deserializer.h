#pragma once

#include "platform/core/ClassName.h"
#include "riaFramework/serialization/DocumentEntry.h"
#include "riaFramework/serialization/LoadInfo.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kernel::contentModels {
class AbstractMediaModel;
}

namespace riaFramework::serialization {

class RiaFrameworkParser10;
class RiaFrameworkParser20;
class RiaFrameworkParser30;

// Reads a stored drawing document with the reader of its version, and makes the media models its asset
// shapes need, each with the content address it is fetched from. A document that cannot be read raises
// DocumentReadError.
class Deserializer {
    PLATFORM_CLASS_NAME("riaFramework.serialization::Deserializer")
public:
    using Models = std::vector<std::shared_ptr<kernel::contentModels::AbstractMediaModel>>;

    Deserializer();
    virtual ~Deserializer();
    Deserializer(const Deserializer&) = delete;
    Deserializer& operator=(const Deserializer&) = delete;

    // The top-level shapes, then the canvas-properties record; none for a version no reader reads
    // (any but none, "1.0", "2.0", "3.0" and "Branchet 1.1").
    std::optional<DocumentEntries> deserialize(const std::string& text);

    // The media models behind the asset shapes of the entries, at any depth, made where missing. With
    // `onlyNew`, only those made now or not parsed yet.
    Models getModelsToLoad(const DocumentEntries& entries, bool onlyNew = true);
    // The entries, at any depth, that carry an asset with a logical name; missing models are made.
    DocumentEntries getShapesToLoad(const DocumentEntries& entries);

    // A new media model for the content, registered under its logical name; none when one is already.
    virtual std::shared_ptr<kernel::contentModels::AbstractMediaModel> createNewModel(
        LoadInfo& info, const DocumentEntry& entry);
    // The address from which the content's media is fetched.
    virtual std::string createMediaUrl(const std::string& logicalName, bool isImage = false);

protected:
    // One walk for both lists: appends models in models mode and entries in entries mode.
    void getAssetsToLoad(const DocumentEntries& entries, bool modelsMode, bool entriesMode, bool onlyNew,
        Models& models, DocumentEntries& found);

private:
    std::unique_ptr<RiaFrameworkParser10> m_parser10;
    std::unique_ptr<RiaFrameworkParser20> m_parser20;
    std::unique_ptr<RiaFrameworkParser30> m_parser30;
};

}  // namespace riaFramework::serialization
