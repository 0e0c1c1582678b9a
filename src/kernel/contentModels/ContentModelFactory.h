#pragma once

#include "kernel/contentModels/IContentModelFactory.h"
#include "platform/core/ClassName.h"

#include <memory>
#include <string>

namespace kernel::contentModels {

// Picks the model class from a content type and fills models from content items. Holds no state.
class ContentModelFactory : public IContentModelFactory {
    PLATFORM_CLASS_NAME("kernel.contentModels::ContentModelFactory")
public:
    ContentModelFactory() = default;
    ~ContentModelFactory() override = default;

    std::shared_ptr<AbstractMediaModel> createModelForContentType(const std::string& contentType) override;
    // Media models also keep the item itself as their contentItem, after the fill.
    std::shared_ptr<AbstractMediaModel> createModelFromContentItem(
        const std::shared_ptr<services::rpc::models::ContentItem>& item) override;
    std::shared_ptr<dataModel::AbstractModel> updateModelFromContentItem(
        const std::shared_ptr<dataModel::AbstractModel>& model, const services::rpc::models::ContentItem& item) override;

    // The content-parsed flag a filled model receives.
    virtual bool defaultContentParsedValue() const { return true; }

    // The item's media address: the server's file address for exported media, else its own URL.
    static std::string mediaURLOf(const services::rpc::models::ContentItem& item);
};

}  // namespace kernel::contentModels
