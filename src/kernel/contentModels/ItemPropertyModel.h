#pragma once

#include "platform/core/ClassName.h"
#include "platform/core/Variant.h"
#include "platform/xml/XMLNode.h"

#include <memory>
#include <string>

namespace kernel::contentModels {

class AbstractMediaModel;

// One named item property read from its element: data type, value and, for an associated picture,
// video, sound or theme, a registered model of that item.
class ItemPropertyModel {
    PLATFORM_CLASS_NAME("kernel.contentModels::ItemPropertyModel")
public:
    static inline const std::string DATA_TYPE_ASSOCIATED_ITEM = "associated_item";
    static inline const std::string DATA_TYPE_STRING = "string";
    static inline const std::string DATA_TYPE_NUMBER = "number";
    static inline const std::string DATA_TYPE_BOOLEAN = "boolean";

    explicit ItemPropertyModel(std::string propertyName) : m_propertyName(std::move(propertyName)) {}

    // Reads a property element; its attributes are in the system's own namespace.
    void setPropertyXML(const platform::xml::XMLNode& element);

    const std::string& propertyName() const { return m_propertyName; }
    const std::string& dataType() const { return m_dataType; }
    void setDataType(const std::string& type) { m_dataType = type; }
    const platform::core::Variant& propertyValue() const { return m_propertyValue; }
    void setPropertyValue(const platform::core::Variant& value) { m_propertyValue = value; }
    const std::shared_ptr<AbstractMediaModel>& mediaModel() const { return m_mediaModel; }
    void setMediaModel(std::shared_ptr<AbstractMediaModel> model) { m_mediaModel = std::move(model); }
    bool inherit() const { return m_inherit; }

private:
    void readAssociatedItem(const platform::xml::XMLNode& element);

    std::string m_propertyName;
    std::string m_dataType;
    platform::core::Variant m_propertyValue;
    std::shared_ptr<AbstractMediaModel> m_mediaModel;
    bool m_inherit = false;
};

}  // namespace kernel::contentModels
