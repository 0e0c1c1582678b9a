#include "kernel/contentModels/AbstractManifestResourceModel.h"

#include "kernel/contentModels/ManifestPageModel.h"

#include <set>

namespace kernel::contentModels {

AbstractManifestResourceModel::AbstractManifestResourceModel(const std::string& objectType,
    const std::string& logicalName, const std::string& title, const std::string& description,
    const std::string& contentType)
    : AbstractMediaModel(objectType, logicalName, title, description, contentType)
{
}

std::vector<std::shared_ptr<ManifestPageModel>> AbstractManifestResourceModel::getAllDescendants() const
{
    std::vector<std::shared_ptr<ManifestPageModel>> items;
    std::set<const ManifestPageModel*> visited;
    auto walk = [&](auto& self, const Node& parent) -> void {
        for (const auto& child : parent.childNodes()) {
            auto item = std::dynamic_pointer_cast<ManifestPageModel>(child);
            if (!item || !visited.insert(item.get()).second)
                continue;
            if (item->resource())
                items.push_back(item);
            self(self, *item);
        }
    };
    walk(walk, *this);
    return items;
}

}  // namespace kernel::contentModels
