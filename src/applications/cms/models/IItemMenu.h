#pragma once

#include "platform/core/Variant.h"

namespace applications::cms::models {

// The context menu of content items. The container and display object are opaque handles of the GUI.
class IItemMenu {
public:
    virtual ~IItemMenu() = default;
    virtual void show(double x, double y, const platform::core::Variant& entries, void* container) = 0;
    virtual void show2(const platform::core::Variant& entries, void* container, void* owner) = 0;
};

}  // namespace applications::cms::models
