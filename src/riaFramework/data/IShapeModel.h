#pragma once

#include "platform/core/IEventDispatcher.h"

namespace riaFramework::data {

// A shape whose content model loads.
class IShapeModel : public platform::core::IEventDispatcher {
public:
    virtual bool modelLoaded() const = 0;
    virtual void setModelLoaded(bool value) = 0;
};

}  // namespace riaFramework::data
