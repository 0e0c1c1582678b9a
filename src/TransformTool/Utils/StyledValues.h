#pragma once

#include "platform/ui/StyleManager.h"

#include <cstdint>

namespace TransformTool::Utils {

// Values that `read` takes from the application's styles, kept until the styles change: one set per type.
template <class Values>
const Values& styledValues(void (*read)(Values&))
{
    static Values values;
    static const platform::ui::StyleManager* of = nullptr;
    static uint64_t generation = 0;
    auto& manager = platform::ui::StyleManager::instance();
    if (of != &manager || generation != manager.generation()) {
        values = Values();
        read(values);
        of = &manager;
        generation = manager.generation();
    }
    return values;
}

}  // namespace TransformTool::Utils
