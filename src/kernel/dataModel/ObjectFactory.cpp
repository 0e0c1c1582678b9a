#include "kernel/dataModel/ObjectFactory.h"

namespace kernel::dataModel {

namespace {

struct Registry {
    ObjectFactory::ObjectMap objects;
    std::unordered_map<std::string, std::string> names;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

}  // namespace

const ObjectFactory::ObjectMap& ObjectFactory::objects()
{
    return registry().objects;
}

std::shared_ptr<BaseObject> ObjectFactory::getObject(const std::string& uid)
{
    auto& objects = registry().objects;
    auto it = objects.find(uid);
    return it == objects.end() ? nullptr : it->second;
}

std::shared_ptr<BaseObject> ObjectFactory::getObjectByLogicalName(const std::string& name)
{
    auto& names = registry().names;
    auto it = names.find(name);
    return it == names.end() ? nullptr : getObject(it->second);
}

void ObjectFactory::addObject(const std::shared_ptr<BaseObject>& object)
{
    if (!object)
        return;
    auto& r = registry();
    ++s_changes;
    auto previous = std::move(r.objects[object->uid()]);  // released only after the maps are consistent
    r.objects[object->uid()] = object;
    if (!object->logicalName().empty())
        r.names[object->logicalName()] = object->uid();
}

void ObjectFactory::updateLogicalName(const std::string& uid, const std::string& newName, const std::string& oldName)
{
    auto& names = registry().names;
    ++s_changes;
    if (!oldName.empty())
        names.erase(oldName);
    names[newName] = uid;
}

void ObjectFactory::removeObject(const std::string& uid)
{
    auto& objects = registry().objects;
    auto it = objects.find(uid);
    if (it == objects.end())
        return;
    ++s_changes;
    auto released = std::move(it->second);
    objects.erase(it);
}

void ObjectFactory::clearAllObjects()
{
    Registry old;
    ++s_changes;
    std::swap(old, registry());
    // `old` goes here, after the maps are empty, so destructors see a clean registry.
}

}  // namespace kernel::dataModel
