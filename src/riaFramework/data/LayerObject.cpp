/*
 * Files shape views into two lists by lock state and joins them again on request. Nothing here
 * moves a view when its shape is locked or unlocked later.
 */
#include "riaFramework/data/LayerObject.h"

#include "riaFramework/data/IShape.h"
#include "riaFramework/views/shapes/IShapeView.h"

#include <algorithm>

namespace riaFramework::data {

void LayerObject::addShape(const std::shared_ptr<views::shapes::IShapeView>& view)
{
    if (!view)
        return;
    // A view without a shape counts as unlocked.
    auto shape = view->shape();
    (shape && shape->isLocked() ? m_lockedShapes : m_unlockedShapes).push_back(view);
}

bool LayerObject::removeShape(const std::shared_ptr<views::shapes::IShapeView>& view)
{
    // Searches both lists, because the lock state may have changed since filing; only the first
    // match goes, so a view added twice stays once.
    for (auto* list : {&m_unlockedShapes, &m_lockedShapes}) {
        if (auto found = std::find(list->begin(), list->end(), view); found != list->end()) {
            list->erase(found);
            return true;
        }
    }
    return false;
}

LayerObject::Views LayerObject::shapes() const
{
    Views all = m_lockedShapes;
    all.insert(all.end(), m_unlockedShapes.begin(), m_unlockedShapes.end());
    return all;
}

void LayerObject::setShapes(Views views)
{
    m_lockedShapes.clear();
    m_unlockedShapes.clear();
    for (const auto& view : views)
        addShape(view);
}

}  // namespace riaFramework::data
