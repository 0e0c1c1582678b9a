#pragma once

#include "projects/cinefoldMobile/views/CustomNavigatorContent.h"

#include <memory>

namespace projects::cinefoldMobile::factories {

// Makes the screens of the six slots and their placeholders.
class IViewFactory {
public:
    virtual ~IViewFactory() = default;
    // The real screen of a slot, a new one on every call; null for a number that is no slot.
    virtual views::CustomNavigatorContentPtr createView(int slot) = 0;
    // A new, empty screen named "dummyViewName".
    virtual views::CustomNavigatorContentPtr createDummyView() = 0;
};

using IViewFactoryPtr = std::shared_ptr<IViewFactory>;

}  // namespace projects::cinefoldMobile::factories
