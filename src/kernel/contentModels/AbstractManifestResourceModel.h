#pragma once

#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/dataModel/IStructureRoot.h"

#include <memory>
#include <string>
#include <vector>

namespace kernel::contentModels {

class ManifestPageModel;

// The root of a content structure; its children are the uids of its top-level items.
class AbstractManifestResourceModel : public AbstractMediaModel, public virtual dataModel::IStructureRoot {
    PLATFORM_CLASS_NAME("kernel.contentModels::AbstractManifestResourceModel", AbstractMediaModel)
public:
    // Every item with a resource, depth first in child order; only items are walked.
    std::vector<std::shared_ptr<ManifestPageModel>> getAllDescendants() const;

protected:
    AbstractManifestResourceModel(const std::string& objectType = {}, const std::string& logicalName = {},
        const std::string& title = {}, const std::string& description = {}, const std::string& contentType = {});
};

}  // namespace kernel::contentModels
