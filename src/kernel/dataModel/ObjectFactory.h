#pragma once

#include "kernel/dataModel/BaseObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

namespace kernel::dataModel {

namespace detail {
// Reaches the protected constructors of a content object class.
template <class T>
struct Made final : T {
    template <class... A>
    explicit Made(A&&... a) : T(std::forward<A>(a)...)
    {
    }
};
}  // namespace detail

// The process-wide registry of content objects: objects by uid (it owns them) and uids by logical
// name. The last object registered under a name wins; destroying an object removes its uid only.
class ObjectFactory {
    PLATFORM_CLASS_NAME("kernel.dataModel::ObjectFactory")
public:
    using ObjectMap = std::unordered_map<std::string, std::shared_ptr<BaseObject>>;

    ObjectFactory() = delete;

    // Constructs a T and registers it: the one way to make a content object.
    template <class T, class... Args>
    static std::shared_ptr<T> create(Args&&... args)
    {
        std::shared_ptr<T> object = std::make_shared<detail::Made<T>>(std::forward<Args>(args)...);
        static_cast<BaseObject*>(object.get())->initialize();
        return object;
    }

    static const ObjectMap& objects();
    static std::shared_ptr<BaseObject> getObject(const std::string& uid);
    static std::shared_ptr<BaseObject> getObjectByLogicalName(const std::string& name);
    // Typed lookups: null when nothing is registered or the object is of another kind.
    template <class T>
    static std::shared_ptr<T> getObjectAs(const std::string& uid)
    {
        return std::dynamic_pointer_cast<T>(getObject(uid));
    }
    template <class T>
    static std::shared_ptr<T> getObjectByLogicalNameAs(const std::string& name)
    {
        return std::dynamic_pointer_cast<T>(getObjectByLogicalName(name));
    }

    static void addObject(const std::shared_ptr<BaseObject>& object);
    static void updateLogicalName(const std::string& uid, const std::string& newName, const std::string& oldName);
    static void removeObject(const std::string& uid);
    // Empties both maps; objects that nobody else holds are released.
    static void clearAllObjects();
    // Counts the changes of either map: an object found by name stays the one registered while it is unchanged.
    static uint64_t changes() { return s_changes; }

private:
    static inline uint64_t s_changes = 1;
};

}  // namespace kernel::dataModel
