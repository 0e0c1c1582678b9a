#pragma once

#include "foundation/utils/BitmapUtils.h"
#include "foundation/utils/ComponentCacheBase.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform::display {
class BitmapData;
class Sprite;
namespace filters {
class BitmapFilter;
}
}  // namespace platform::display

namespace foundation::utils {

// Puts components to rest by putting a still, greyed and blurred snapshot of each in its place.
class ComponentCache : public ComponentCacheBase {
    PLATFORM_CLASS_NAME("foundation.utils::ComponentCache")
public:
    using FilterPtr = std::shared_ptr<platform::display::filters::BitmapFilter>;

    // A blur of 6 by 6 pixels.
    static const FilterPtr& BLUR_FILTER();
    // Grey and faint: each colour channel 0.3 R + 0.59 G + 0.11 B - 10, alpha 0.4 A.
    static const FilterPtr& BW_FILTER();

    // New bitmap data of the object's size with the object drawn on it and the filters applied in order,
    // in place. A failure while drawing or filtering leaves the bitmap as far as it got.
    static std::shared_ptr<platform::display::BitmapData> captureComponent(BitmapUtils::Owner owner,
        const platform::display::DisplayObject& object, bool transparent, uint32_t fillColor = 0xFFFFFF,
        const std::vector<FilterPtr>& filters = {});

protected:
    CacheRecord cacheComponent(const std::shared_ptr<platform::display::DisplayObject>& object) override;
    void uncacheComponent(CacheRecord& record) override;
    // Puts `replacement` at `old`'s place in its parent and takes `old` out; nothing unless both and the
    // parent are there. swapElements works on a group's elements, else as swapChildren.
    virtual void swapChildren(const std::shared_ptr<platform::display::DisplayObject>& old,
        const std::shared_ptr<platform::display::DisplayObject>& replacement);
    virtual void swapElements(const std::shared_ptr<platform::display::DisplayObject>& old,
        const std::shared_ptr<platform::display::DisplayObject>& replacement);
};

}  // namespace foundation::utils
