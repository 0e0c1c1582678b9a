#pragma once

#include "kernel/contentModels/FloatObstacleModel.h"
#include "kernel/contentModels/IModelDeserializer.h"
#include "kernel/dataModel/AbstractModel.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace services::rpc::models {
class IContentItem;
}

namespace platform::display {
class BitmapData;
}

namespace kernel::contentModels {

// The media model every typed model builds on: reads the common elements of its content XML and
// announces "dataModelParsed" each time it is marked parsed.
class AbstractMediaModel : public dataModel::AbstractModel, public IModelDeserializer {
    PLATFORM_CLASS_NAME("kernel.contentModels::AbstractMediaModel", dataModel::AbstractModel)
public:
    static inline const std::string TYPE_NAME = "kernel.contentModels::AbstractMediaModel";
    static inline const std::string DATA_MODEL_PARSED = "dataModelParsed";

    using FileResources = std::map<std::string, std::shared_ptr<AbstractMediaModel>>;

    platform::core::Variant data() const override { return AbstractModel::data(); }
    // Bytes are stored unread; any other value is read as content XML (platform::Error when it is
    // not well formed, before anything changes) and then stored.
    void setData(const platform::core::Variant& value) override;

    bool contentParsed() const override { return m_contentParsed; }
    // Stores the flag and announces "dataModelParsed", whatever the value.
    void setContentParsed(bool parsed) override;

    bool contentLoaded() const { return m_contentLoaded; }
    void setContentLoaded(bool loaded) { m_contentLoaded = loaded; }
    const std::string& mimeType() const { return m_mimeType; }
    void setMimeType(const std::string& type) { m_mimeType = type; }
    const std::string& copyRight() const { return m_copyRight; }
    void setCopyRight(const std::string& text) { m_copyRight = text; }
    int32_t languageId() const { return m_languageId; }
    void setLanguageId(int32_t id) { m_languageId = id; }
    bool isLibraryContent() const { return m_isLibraryContent; }
    void setIsLibraryContent(bool value) { m_isLibraryContent = value; }
    const std::optional<FileResources>& fileResources() const { return m_fileResources; }
    void setFileResources(std::optional<FileResources> resources) { m_fileResources = std::move(resources); }
    const std::shared_ptr<services::rpc::models::IContentItem>& contentItem() const { return m_contentItem; }
    void setContentItem(std::shared_ptr<services::rpc::models::IContentItem> item) { m_contentItem = std::move(item); }

    // The thumbnail cache's picture for the model's logical name; setting it stores the picture there
    // and dispatches "change".
    std::shared_ptr<platform::display::BitmapData> thumbnailBitmapData() const;
    void setThumbnailBitmapData(std::shared_ptr<platform::display::BitmapData> bitmap);

    // The geometry record, made on first access.
    FloatObstacleModel& floatObstacleModel() const;
    // Passes the bag to the geometry record.
    void update(const platform::core::Variant& values) { floatObstacleModel().update(values); }

    // Element-reader hooks that this class leaves abstract: both throw platform::Error.
    virtual bool handleElement(const std::string& name, const platform::xml::XMLNode& element, double number);
    virtual void endElement(const std::string& name, const platform::xml::XMLNode& element, double number);

protected:
    AbstractMediaModel(const std::string& objectType = {}, const std::string& logicalName = {},
        const std::string& title = {}, const std::string& description = {}, const std::string& contentType = {});

    // Reads copyRight, objectType, contentItemId, contentRevisionId, extension, parentFolderId and
    // fileSize where present, then stores `value` as the model's data.
    void readCommonElements(const platform::xml::XMLNode& root, const platform::core::Variant& value);
    // The media and thumbnail addresses: a direct URL registered for the logical name, else the
    // decoded URL and thumbnailURL elements.
    void readAddresses(const platform::xml::XMLNode& root);
    // Enters the media address into the asset manager under the logical name.
    void registerAsset();

private:
    bool m_contentParsed = false;
    bool m_contentLoaded = false;
    std::string m_mimeType;
    std::string m_copyRight;
    int32_t m_languageId = 0;
    bool m_isLibraryContent = false;
    std::optional<FileResources> m_fileResources;
    std::shared_ptr<services::rpc::models::IContentItem> m_contentItem;
    mutable std::unique_ptr<FloatObstacleModel> m_floatObstacleModel;
};

}  // namespace kernel::contentModels
