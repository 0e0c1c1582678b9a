#pragma once

#include <memory>
#include <string>

namespace services::rpc::models {
class ContentItem;
}

namespace kernel::dataModel {
class AbstractModel;
}

namespace kernel::contentModels {

class AbstractMediaModel;

// Builds kernel models from the server's content items.
class IContentModelFactory {
public:
    virtual ~IContentModelFactory() = default;

    // A new, empty, registered model of the class the content type selects.
    virtual std::shared_ptr<AbstractMediaModel> createModelForContentType(const std::string& contentType) = 0;
    // The model for the item's content type, filled from the item.
    virtual std::shared_ptr<AbstractMediaModel> createModelFromContentItem(
        const std::shared_ptr<services::rpc::models::ContentItem>& item) = 0;
    // Fills an existing model of any class from the item; returns the same model.
    virtual std::shared_ptr<dataModel::AbstractModel> updateModelFromContentItem(
        const std::shared_ptr<dataModel::AbstractModel>& model, const services::rpc::models::ContentItem& item) = 0;
};

}  // namespace kernel::contentModels
