#pragma once

#include "platform/core/ClassName.h"
#include "platform/display/filters/PixelBuffer.h"

#include <memory>
#include <vector>

namespace platform::display::filters {

// A filter that changes drawn pixels. The renderer draws the content into a buffer that leaves room for
// margins() on each side, then calls apply() on the whole buffer.
class BitmapFilter {
    PLATFORM_CLASS_NAME("platform.display.filters::BitmapFilter")
public:
    // How far, in whole pixels, the filter can paint beyond the content on each side.
    struct Margins {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;

        bool isEmpty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
        bool operator==(const Margins&) const = default;
    };

    // A pixel rectangle: where content lies, or the area a filter draws into.
    struct Rect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;

        bool operator==(const Rect&) const = default;
    };

    virtual ~BitmapFilter() = default;

    virtual std::shared_ptr<BitmapFilter> clone() const = 0;

    // Filters the buffer in place; pixels outside the buffer count as transparent.
    virtual void apply(PixelBuffer& buffer) const = 0;

    virtual Margins margins() const = 0;

    // The area the filter draws into for content occupying `content` (empty content draws nothing).
    Rect filterRect(const Rect& content) const;

    // Margins of filters applied one after the other, each to the result of the one before.
    static Margins totalMargins(const std::vector<std::shared_ptr<BitmapFilter>>& filters);

    // Same kind of filter with the same parameters.
    virtual bool equals(const BitmapFilter& other) const = 0;
    bool operator==(const BitmapFilter& other) const { return equals(other); }

protected:
    BitmapFilter() = default;
    BitmapFilter(const BitmapFilter&) = default;
    BitmapFilter& operator=(const BitmapFilter&) = default;
};

}  // namespace platform::display::filters
