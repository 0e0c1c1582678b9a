#include "foundation/utils/BitmapUtils.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/geom/ColorTransform.h"
#include "platform/display/geom/Matrix.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace foundation::utils {

using platform::display::Bitmap;
using platform::display::BitmapData;
using platform::display::geom::ColorTransform;
using platform::display::geom::Matrix;

namespace {

const std::string NOT_CACHED = "{INVALID_BITMAP_DATA} Could not cache image in memory, so it can't be displayed properly.";
const std::string INVALID = "{INVALID_BITMAP_DATA} Cached image is invalid, so it can't be displayed properly.";
constexpr std::string_view BITMAP_DATA_CLASS = "platform.display::BitmapData";

void logError(BitmapUtils::Owner owner, const std::string& message)
{
    auto& logger = owner.name.empty() ? logging::CustomLogger::getInstance()
                                      : logging::CustomLogger::getInstanceNamed(owner.name);
    logger.error(message);
}

// A requested side in whole pixels: fractions are dropped, and a side that leaves no whole pixel (0 or
// less, NaN, or a fraction of one pixel) becomes 1.
int wholePixels(double size)
{
    if (!(size >= 1))
        return 1;
    if (size >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();  // refused by the allocation
    return static_cast<int>(size);
}

bool isFallback(const std::shared_ptr<BitmapData>& data)
{
    return data == BitmapUtils::DEFAULT_BITMAP_DATA();
}

// Draws `source` scaled into `target` with smoothing, unless the target is the shared fallback.
void drawScaled(const BitmapData& source, const std::shared_ptr<BitmapData>& target, double sx, double sy)
{
    if (!isFallback(target))
        target->draw(source, Matrix(sx, 0, 0, sy, 0, 0), std::nullopt, "normal", std::nullopt, true);
}

void release(const std::shared_ptr<BitmapData>& data)
{
    if (!isFallback(data))
        data->dispose();
}

// The first step's factor on an axis that shrinks: doubled until at least 1, then halved once when the
// target factor is below one half.
double firstStep(double factor)
{
    if (factor >= 1)
        return factor;
    double step = factor;
    while (step < 1)
        step *= 2;
    if (factor < BitmapUtils::IDEAL_RESIZE_PERCENT)
        step *= BitmapUtils::IDEAL_RESIZE_PERCENT;
    return step;
}

}  // namespace

const std::shared_ptr<BitmapData>& BitmapUtils::DEFAULT_BITMAP_DATA()
{
    static const std::shared_ptr<BitmapData> fallback = BitmapData::create(400, 300, false, 0);
    return fallback;
}

std::shared_ptr<BitmapData> BitmapUtils::createBitmapData(
    Owner owner, double width, double height, bool transparent, uint32_t fillColor)
{
    auto data = BitmapData::create(wholePixels(width), wholePixels(height), transparent, fillColor);
    if (data)
        return data;
    logError(owner, NOT_CACHED);
    return DEFAULT_BITMAP_DATA();
}

std::shared_ptr<Bitmap> BitmapUtils::createBitmap(Owner owner, const std::shared_ptr<BitmapData>& data)
{
    if (data && data->valid())
        return std::make_shared<Bitmap>(data);
    logError(owner, INVALID);
    return std::make_shared<Bitmap>(DEFAULT_BITMAP_DATA());
}

std::shared_ptr<BitmapData> BitmapUtils::captureBitmap(Owner owner, const platform::display::DisplayObject& target,
    int width, int height, const platform::display::geom::Rectangle& viewport)
{
    const double sx = width == 0 ? 1 : viewport.width / width;
    const double sy = height == 0 ? 1 : viewport.height / height;
    auto data = createBitmapData(&target, viewport.width, viewport.height, true, 0);
    if (isFallback(data))
        return data;
    try {
        data->draw(target, Matrix(sx, 0, 0, sy, 0, 0));
    } catch (const platform::Error&) {
        logError(owner, INVALID);
    }
    return data;
}

std::shared_ptr<BitmapData> BitmapUtils::resizeImage(
    const BitmapData& source, uint32_t width, uint32_t height, bool keepRatio)
{
    const Owner owner(BITMAP_DATA_CLASS);
    // Doubling a zero factor never reaches 1: a zero side counts as one pixel.
    const double targetWidth = std::max<uint32_t>(width, 1);
    const double targetHeight = std::max<uint32_t>(height, 1);
    if (!source.valid()) {
        logError(owner, INVALID);
        return createBitmapData(owner, targetWidth, targetHeight, true, 0);
    }
    const double sourceWidth = source.width();
    const double sourceHeight = source.height();
    double fx = targetWidth / sourceWidth;
    double fy = targetHeight / sourceHeight;
    if (keepRatio)
        fx = fy = std::min(fx, fy);

    if (fx >= 1 && fy >= 1) {
        auto grown = createBitmapData(owner, std::ceil(sourceWidth * fx), std::ceil(sourceHeight * fy), true, 0);
        drawScaled(source, grown, fx, fy);
        return grown;
    }

    double rx = firstStep(fx);
    double ry = firstStep(fy);
    auto current = createBitmapData(owner, sourceWidth * rx, sourceHeight * ry, true, 0);
    drawScaled(source, current, rx, ry);
    rx *= IDEAL_RESIZE_PERCENT;
    ry *= IDEAL_RESIZE_PERCENT;
    while (rx >= fx || ry >= fy) {
        const double stepX = rx >= fx ? IDEAL_RESIZE_PERCENT : 1;
        const double stepY = ry >= fy ? IDEAL_RESIZE_PERCENT : 1;
        auto next = createBitmapData(owner, current->width() * stepX, current->height() * stepY, true, 0);
        drawScaled(*current, next, stepX, stepY);
        release(current);
        current = next;
        rx *= IDEAL_RESIZE_PERCENT;
        ry *= IDEAL_RESIZE_PERCENT;
    }
    return current;
}

std::shared_ptr<Bitmap> BitmapUtils::createWaveformBitmap(Owner owner, const BitmapData& waveform)
{
    std::shared_ptr<BitmapData> tinted;
    if (waveform.valid()) {
        tinted = BitmapData::create(waveform.width(), waveform.height(), false, 0xEEEEEE);
        if (tinted)
            tinted->draw(waveform, Matrix(), ColorTransform(1, 1, 1, 0.6), "difference");
    }
    return createBitmap(owner, tinted);
}

std::shared_ptr<BitmapData> BitmapUtils::captureArea(
    const platform::display::DisplayObject& target, const platform::display::geom::Rectangle& area)
{
    auto data = createBitmapData(&target, area.width, area.height, true, 0);
    if (isFallback(data))
        return data;
    try {
        data->draw(target, Matrix(1, 0, 0, 1, -area.x, -area.y));
    } catch (const platform::Error&) {
        logError(&target, INVALID);
    }
    return data;
}

}  // namespace foundation::utils
