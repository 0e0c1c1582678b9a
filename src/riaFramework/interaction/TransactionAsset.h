#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Variant.h"

#include <memory>
#include <string>

namespace riaFramework::interaction {

// A presentation variable: a titled number with an optional picture. A write of a different value or title
// raises a change notice (a property change of kind "transactionAssetUpdated"), then the ordinary property
// change of that property.
class TransactionAsset : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("riaFramework.interaction::TransactionAsset", platform::core::EventDispatcher)
public:
    TransactionAsset();

    double value() const { return m_value; }
    void setValue(double value);
    // Stores the value without any notice.
    void setValueWithoutUpdate(double value) { m_value = value; }
    const std::string& title() const { return m_title; }
    void setTitle(std::string title);

    double initialValue = 0;
    platform::core::Variant picture = nullptr;
    std::string GUID;
    std::string type;

private:
    void notify(const std::string& property, platform::core::Variant oldValue, platform::core::Variant newValue);

    double m_value = 0;
    std::string m_title;
};

}  // namespace riaFramework::interaction
