#include "kernel/dataModel/BaseObject.h"

#include "kernel/dataModel/ObjectFactory.h"
#include "platform/runtime/UID.h"

namespace kernel::dataModel {

BaseObject::BaseObject(std::string objectType, std::string logicalName)
    : m_uid(platform::runtime::UID::create()), m_objectType(std::move(objectType)),
      m_logicalName(std::move(logicalName))
{
}

void BaseObject::initialize()
{
    ObjectFactory::addObject(shared_from_this());
}

void BaseObject::setLogicalName(const std::string& name)
{
    std::string oldName = m_logicalName;
    m_logicalName = name;
    ObjectFactory::updateLogicalName(m_uid, name, oldName);
}

bool BaseObject::equals(const IBaseObject* other) const
{
    return other != nullptr && dynamic_cast<const void*>(other) == dynamic_cast<const void*>(this);
}

void BaseObject::destroy()
{
    // The registry may hold the last reference.
    auto keepAlive = weak_from_this().lock();
    ObjectFactory::removeObject(m_uid);
}

}  // namespace kernel::dataModel
