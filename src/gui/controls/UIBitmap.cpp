#include "gui/controls/UIBitmap.h"

#include "foundation/utils/BitmapUtils.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/Error.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>

namespace gui::controls {

using foundation::utils::BitmapUtils;
using platform::display::Bitmap;
using platform::display::BitmapData;
using platform::display::DisplayObject;

namespace {

const std::string DRAW_FAILED = "{INVALID_BITMAP_DATA} Cached image is invalid, so it can't be displayed properly.";

// A component's layout size, else the size of what the object draws.
double widthOf(const DisplayObject& object)
{
    if (auto* component = dynamic_cast<const platform::ui::UIComponent*>(&object))
        return component->width();
    return object.width();
}

double heightOf(const DisplayObject& object)
{
    if (auto* component = dynamic_cast<const platform::ui::UIComponent*>(&object))
        return component->height();
    return object.height();
}

}  // namespace

UIBitmap::UIBitmap(const std::string& pixelSnapping, bool smoothing)
    : m_bitmap(std::make_shared<Bitmap>(nullptr, pixelSnapping, smoothing))
{
    addChild(m_bitmap);
}

UIBitmap::UIBitmap(std::shared_ptr<BitmapData> source, const std::string& pixelSnapping, bool smoothing)
    : UIBitmap(pixelSnapping, smoothing)
{
    m_bitmap->setBitmapData(std::move(source));
}

UIBitmap::UIBitmap(const std::shared_ptr<DisplayObject>& source, const std::string& pixelSnapping, bool smoothing)
    : UIBitmap(pixelSnapping, smoothing)
{
    if (source && dynamic_cast<const platform::display::DisplayObjectContainer*>(source.get()))
        m_bitmap->setBitmapData(snapshot(*source));
}

void UIBitmap::setBitmapData(std::shared_ptr<BitmapData> data)
{
    m_bitmap->setBitmapData(std::move(data));
    invalidateSize();
}

void UIBitmap::measure()
{
    const auto& data = m_bitmap->bitmapData();
    const bool shown = data && data->valid();
    setMeasuredWidth(shown ? data->width() : 0);
    setMeasuredHeight(shown ? data->height() : 0);
}

std::shared_ptr<BitmapData> UIBitmap::snapshot(const DisplayObject& container)
{
    const double width = std::min<double>(widthOf(container), MAX_SNAPSHOT_WIDTH);
    auto data = BitmapUtils::createBitmapData(this, width, heightOf(container), true, 0);
    // The shared fallback of a refused size is never drawn on.
    if (data == BitmapUtils::DEFAULT_BITMAP_DATA())
        return data;
    try {
        data->draw(container);
    } catch (const platform::Error&) {
        foundation::utils::logging::CustomLogger::getInstance(this).error(DRAW_FAILED);
    }
    return data;
}

}  // namespace gui::controls
