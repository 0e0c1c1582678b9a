#pragma once

#include "kernel/dataModel/AbstractModel.h"
#include "kernel/dataModel/IStructureNode.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class BitmapData;
}

namespace kernel::contentModels {

class AbstractMediaModel;

// An item of a content structure that stands for one content model, named by uid.
class ManifestPageModel : public dataModel::AbstractModel, public virtual dataModel::IStructureNode {
    PLATFORM_CLASS_NAME("kernel.contentModels::ManifestPageModel", dataModel::AbstractModel)
public:
    static inline const std::string TYPE_NAME = "kernel.contentModels::ManifestPageModel";

    const std::string& resourceUId() const { return m_resourceUId; }
    void setResourceUId(const std::string& uid) { m_resourceUId = uid; }
    // The media model registered under the resource uid, or null.
    std::shared_ptr<AbstractMediaModel> resource() const;

    const std::string& targetObjectUId() const override { return m_resourceUId; }
    void setTargetObjectUId(const std::string& uid) override { m_resourceUId = uid; }
    // The content revision registered under the resource uid, or null.
    std::shared_ptr<dataModel::IContentRevision> targetObject() const;

    int orderNumber() const override { return getIndex() + 1; }
    const std::string& parentUId() const override { return Node::parentUId(); }
    bool isSystemNode() const override { return m_isSystemNode; }
    void setIsSystemNode(bool value) override { m_isSystemNode = value; }

    int32_t pageIndex() const { return m_pageIndex; }
    void setPageIndex(int32_t index) { m_pageIndex = index; }
    // Not owned: null once its owner has dropped it.
    std::shared_ptr<platform::display::BitmapData> previewBitmap() const { return m_previewBitmap.lock(); }
    void setPreviewBitmap(const std::shared_ptr<platform::display::BitmapData>& bitmap) { m_previewBitmap = bitmap; }

    // No child node is an item.
    bool isLeafItem() const;
    // The resources of `item` and of every item below it, depth first; each takes its item's title
    // and description.
    std::vector<std::shared_ptr<AbstractMediaModel>> getDescendantContent(const ManifestPageModel& item) const;
    // Empties the child lists along the chain of first items, from the bottom up; parent links stay.
    void simpleRemoveChildren();

    // Destroys the item with its children, then its resource model.
    void destroy() override;

protected:
    ManifestPageModel(const std::string& objectType = {}, const std::string& logicalName = {},
        const std::string& title = {}, const std::string& description = {});

private:
    std::string m_resourceUId;
    int32_t m_pageIndex = 0;
    std::weak_ptr<platform::display::BitmapData> m_previewBitmap;
    bool m_isSystemNode = false;
};

}  // namespace kernel::contentModels
