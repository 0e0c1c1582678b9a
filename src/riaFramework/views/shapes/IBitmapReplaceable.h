#pragma once

namespace riaFramework::views::shapes {

// A view that can show a bitmap snapshot in place of its live content.
class IBitmapReplaceable {
public:
    virtual ~IBitmapReplaceable() = default;

    virtual void switchToBitmap() = 0;
    virtual void switchFromBitmap() = 0;
    // Whether the snapshot is shown.
    virtual bool isBitmapUsed() const = 0;
};

}  // namespace riaFramework::views::shapes
