/*
 * Looks up a sound by logical name, hands the shape to visitors and copies it.
 */
#include "riaFramework/data/ShapeAudio.h"

#include "kernel/contentModels/SoundModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "riaFramework/data/IShapeVisitor.h"

namespace riaFramework::data {

std::shared_ptr<kernel::contentModels::SoundModel> ShapeAudio::model() const
{
    // Looked up on each call and not cached, so a changed logical name takes effect on the next
    // call.
    return kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::SoundModel>(m_logicalName);
}

void ShapeAudio::accept(IShapeVisitor& visitor)
{
    // Needs a shape already owned by a shared pointer; otherwise shared_from_this throws.
    visitor.visitAudio(std::static_pointer_cast<ShapeAudio>(shared_from_this()));
}

std::shared_ptr<IShape> ShapeAudio::clone(const std::shared_ptr<ShapeBasic>& target)
{
    // The rectangle's copy gives the stroke a clone of its own.
    auto copy = targetOr<ShapeAudio>(target, x(), y(), width(), height());
    // Written for a target passed in as well, whose box may differ.
    copy->setX(x());
    copy->setY(y());
    copy->setWidth(width());
    copy->setHeight(height());
    ShapeRectangle::clone(copy);
    // The loading flag and the callback are not carried over.
    copy->m_logicalName = m_logicalName;
    copy->m_contentItemId = m_contentItemId;
    copy->m_source = m_source;
    return copy;
}

}  // namespace riaFramework::data
