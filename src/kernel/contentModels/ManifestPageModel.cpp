#include "kernel/contentModels/ManifestPageModel.h"

#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/dataModel/ObjectFactory.h"

#include <set>

namespace kernel::contentModels {

using dataModel::ObjectFactory;

ManifestPageModel::ManifestPageModel(const std::string& objectType, const std::string& logicalName,
    const std::string& title, const std::string& description)
    : AbstractModel(objectType.empty() ? TYPE_NAME : objectType, logicalName, title, description)
{
}

std::shared_ptr<AbstractMediaModel> ManifestPageModel::resource() const
{
    if (m_resourceUId.empty())
        return nullptr;
    return ObjectFactory::getObjectAs<AbstractMediaModel>(m_resourceUId);
}

std::shared_ptr<dataModel::IContentRevision> ManifestPageModel::targetObject() const
{
    if (m_resourceUId.empty())
        return nullptr;
    return ObjectFactory::getObjectAs<dataModel::IContentRevision>(m_resourceUId);
}

bool ManifestPageModel::isLeafItem() const
{
    for (const auto& child : childNodes())
        if (std::dynamic_pointer_cast<ManifestPageModel>(child))
            return false;
    return true;
}

std::vector<std::shared_ptr<AbstractMediaModel>> ManifestPageModel::getDescendantContent(
    const ManifestPageModel& item) const
{
    std::vector<std::shared_ptr<AbstractMediaModel>> content;
    std::set<const ManifestPageModel*> visited;
    auto walk = [&](auto& self, const ManifestPageModel& current) -> void {
        if (!visited.insert(&current).second)
            return;  // a cycle of child links is walked once
        if (auto model = current.resource()) {
            model->setTitle(current.title());
            model->setDescription(current.description());
            content.push_back(model);
        }
        for (const auto& child : current.childNodes())
            if (auto childItem = std::dynamic_pointer_cast<ManifestPageModel>(child))
                self(self, *childItem);
    };
    walk(walk, item);
    return content;
}

void ManifestPageModel::simpleRemoveChildren()
{
    std::vector<std::shared_ptr<ManifestPageModel>> chain{
        std::static_pointer_cast<ManifestPageModel>(shared_from_this())};
    std::set<const ManifestPageModel*> visited{this};
    while (chain.back()->hasChildren()) {
        auto first = ObjectFactory::getObjectAs<ManifestPageModel>(chain.back()->Node::children().front());
        if (!first || !visited.insert(first.get()).second)
            break;
        chain.push_back(first);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->setChildren({});
}

void ManifestPageModel::destroy()
{
    auto keepAlive = weak_from_this().lock();
    AbstractModel::destroy();
    if (auto model = resource())
        model->destroy();
}

}  // namespace kernel::contentModels
