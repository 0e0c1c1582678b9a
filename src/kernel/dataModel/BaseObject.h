#pragma once

#include "kernel/dataModel/IBaseObject.h"
#include "platform/core/EventDispatcher.h"

#include <memory>
#include <string>

namespace kernel::dataModel {

class ObjectFactory;

// The base of every content model: a uid made at construction, an object type, a logical name, a proxy
// flag and the address of its content XML. Objects are built through ObjectFactory::create, which
// registers them once constructed; the registry then keeps them alive until destroy().
class BaseObject : public platform::core::EventDispatcher,
                   public virtual IBaseObject,
                   public std::enable_shared_from_this<BaseObject> {
    PLATFORM_CLASS_NAME("kernel.dataModel::BaseObject", platform::core::EventDispatcher)
public:
    // The type name of the class (the className of the object types); each class has its own.
    static inline const std::string TYPE_NAME = "kernel.dataModel::BaseObject";

    const std::string& uid() const override { return m_uid; }
    const std::string& logicalName() const override { return m_logicalName; }
    // Moves the registry's name entry from the old name to the new one.
    void setLogicalName(const std::string& name) override;
    // Stores the name without touching the registry.
    void setLogicalNameWithoutUpdate(const std::string& name) { m_logicalName = name; }

    const std::string& objectType() const { return m_objectType; }
    void setObjectType(const std::string& type) { m_objectType = type; }
    bool proxy() const { return m_proxy; }
    void setProxy(bool value) { m_proxy = value; }
    const std::string& xmlUrl() const { return m_xmlUrl; }
    void setXmlUrl(const std::string& url) { m_xmlUrl = url; }

    // True only for this very object.
    bool equals(const IBaseObject* other) const;

    // Takes the object out of the registry; subclasses extend it.
    virtual void destroy();

protected:
    BaseObject(std::string objectType, std::string logicalName = {});

    // Second construction step, run by ObjectFactory::create once the object is fully built.
    // Overrides call their base first.
    virtual void initialize();

private:
    friend class ObjectFactory;

    std::string m_uid;
    std::string m_objectType;
    std::string m_logicalName;
    bool m_proxy = false;
    std::string m_xmlUrl;
};

}  // namespace kernel::dataModel
