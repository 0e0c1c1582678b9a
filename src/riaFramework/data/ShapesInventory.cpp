/*
 * Keeps one uid-keyed map that links shapes to the slides showing them; until init has created it,
 * writes are dropped and lookups give nothing.
 */
#include "riaFramework/data/ShapesInventory.h"

#include "riaFramework/data/IShape.h"

namespace riaFramework::data {

ShapesInventory& ShapesInventory::instance()
{
    static ShapesInventory inventory;
    return inventory;
}

void ShapesInventory::init()
{
    m_relations = std::make_unique<Relations>();
}

void ShapesInventory::addElement(const std::shared_ptr<IShape>& shape, const std::shared_ptr<ISlideData>& slide)
{
    if (m_relations && shape)
        (*m_relations)[shape->uid()] = slide;
}

void ShapesInventory::deleteElement(const std::shared_ptr<IShape>& shape)
{
    if (!m_relations || !shape)
        return;
    if (auto found = m_relations->find(shape->uid()); found != m_relations->end())
        m_relations->erase(found);
}

std::shared_ptr<ISlideData> ShapesInventory::slideOf(const std::shared_ptr<IShape>& shape) const
{
    if (!m_relations || !shape)
        return nullptr;
    auto found = m_relations->find(shape->uid());
    // Null comes back both when the uid has no entry and when its weak pointer has expired because
    // nothing owns the slide any more.
    return found == m_relations->end() ? nullptr : found->second.lock();
}

}  // namespace riaFramework::data
