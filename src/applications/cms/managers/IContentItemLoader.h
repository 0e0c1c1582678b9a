#pragma once

#include "platform/core/IEventDispatcher.h"
#include "platform/core/Variant.h"

#include <optional>
#include <string>
#include <vector>

namespace applications::cms::managers {

// Loads the object data of content items for a host; also names the item properties a listing of
// given content types is to return.
class IContentItemLoader : public platform::core::IEventDispatcher {
public:
    using Texts = std::vector<std::string>;

    virtual void loadContentItemsObjectData(const platform::core::Variant& items, const std::string& text) = 0;
    // None: no property list.
    virtual std::optional<Texts> getBasicBlazePropertiesForMultipleTypes(const Texts& contentTypes) = 0;
};

}  // namespace applications::cms::managers
