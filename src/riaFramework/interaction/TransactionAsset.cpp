/*
 * Holds a variable's value and title and announces real changes to them. Both setters store first
 * and then call notify, so listeners read the new state.
 */
#include "riaFramework/interaction/TransactionAsset.h"

#include "platform/core/PropertyChangeEvent.h"
#include "platform/runtime/UID.h"
#include "riaFramework/enums/AssetTypes.h"
#include "riaFramework/events/TransactionEvent.h"

#include <cmath>

namespace riaFramework::interaction {

using platform::core::PropertyChangeEvent;

TransactionAsset::TransactionAsset()
    : GUID(platform::runtime::UID::create())
    , type(enums::AssetTypes::TRANSACTION)
{
}

void TransactionAsset::setValue(double value)
{
    const double old = m_value;
    // NaN never equals itself, so without the second test writing NaN over NaN would raise events
    // each time.
    if (old == value || (std::isnan(old) && std::isnan(value)))
        return;
    m_value = value;
    notify("value", old, value);
}

void TransactionAsset::setTitle(std::string title)
{
    if (title == m_title)
        return;
    auto old = std::exchange(m_title, std::move(title));
    notify("title", old, m_title);
}

void TransactionAsset::notify(const std::string& property, platform::core::Variant oldValue,
    platform::core::Variant newValue)
{
    using platform::core::Variant;
    // This first event carries empty old and new values; listeners that need them must use the
    // second, which also names the property.
    dispatchEvent(std::make_shared<PropertyChangeEvent>(PropertyChangeEvent::PROPERTY_CHANGE, false, false,
        events::TransactionEvent::TRANSACTION_ASSET_UPDATED, std::string(), Variant(), Variant(), this));
    dispatchEvent(PropertyChangeEvent::createUpdateEvent(this, property, std::move(oldValue), std::move(newValue)));
}

}  // namespace riaFramework::interaction
