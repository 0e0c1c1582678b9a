/*
 * Takes live content off its parent and shows a bitmap of it instead, and later swaps it back.
 * Both replace-to methods drop the entries of dead objects, find or make the entry of the content,
 * capture where needed and exchange the children; replaceFromBitmap undoes this, frees the pixels
 * and erases the entry, so the next swap captures afresh. updateBitmapMatrix only stretches and
 * turns pixels already held. Whether a snapshot is shown is told by its parent alone, so an entry
 * can exist while the live content is still on display.
 */
#include "riaFramework/utils/BitmapReplacement.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "riaFramework/data/ShapeBasic.h"
#include "riaFramework/utils/MatrixHelper.h"
#include "riaFramework/views/shapes/IShapeView.h"

#include <cmath>

namespace riaFramework::utils {

using platform::display::Bitmap;
using platform::display::BitmapData;
using platform::display::DisplayObject;
using platform::display::geom::Matrix;

namespace {

// Null for a view that is no shape view; a capture then falls back on the size passed in, place
// leaves the bitmap unturned, and updateBitmapMatrix does nothing.
std::shared_ptr<data::IShape> shapeOf(DisplayObject& view)
{
    auto* shapeView = dynamic_cast<views::shapes::IShapeView*>(&view);
    return shapeView ? shapeView->shape() : nullptr;
}

// A natural size of 0 (or an unknown one) counts as 1, so that nothing divides by it.
double orOne(double value)
{
    return std::isnan(value) || value <= 0 ? 1 : value;
}

}  // namespace

BitmapReplacement& BitmapReplacement::instance()
{
    static BitmapReplacement cache;
    return cache;
}

// The other side follows from the aspect ratio: 2000 x 500 gives 1000 x 250, and 500 x 2000 gives
// 250 x 1000. Smaller sizes are returned as they are.
BitmapReplacement::Rectangle BitmapReplacement::captureSize(double width, double height)
{
    double cw = width;
    double ch = height;
    if (width >= MAX_CAPTURE_WIDTH) {
        cw = MAX_CAPTURE_WIDTH;
        ch = MAX_CAPTURE_WIDTH / (width / height);
    } else if (height >= MAX_CAPTURE_HEIGHT) {
        ch = MAX_CAPTURE_HEIGHT;
        cw = MAX_CAPTURE_HEIGHT * (width / height);
    }
    return Rectangle(0, 0, cw, ch);
}

BitmapReplacement::BitmapPtr BitmapReplacement::getCorrespondingBitmap(
    const DisplayObjectPtr& content, DisplayObject& view, double width, double height, double quality) const
{
    if (!content)
        return nullptr;
    auto shape = shapeOf(view);
    const Rectangle bounds = shape ? shape->bounds() : Rectangle(0, 0, width, height);
    auto* basic = dynamic_cast<data::ShapeBasic*>(shape.get());
    const Matrix kept = content->matrix();
    const Rectangle own = content->getBounds(content.get());

    const Rectangle size = captureSize(width, height);
    // The content's own scale and rotation would distort the natural size read next, so its matrix
    // is reset for the measuring and the drawing. Every path from here on must reach the line that
    // puts the kept matrix back.
    content->setMatrix(Matrix());
    const double naturalWidth = orOne(content->width());
    const double naturalHeight = orOne(content->height());

    Matrix capture;
    // Natural content of 200 x 100 shown at 400 x 200 is scaled by 2; a quality of 2 makes that 4,
    // for twice the pixels in each direction.
    capture.scale(size.width / naturalWidth * quality, size.height / naturalHeight * quality);
    const double orgWidth = basic && basic->orgWidth() > 0 ? basic->orgWidth() : naturalWidth;
    const double orgHeight = basic && basic->orgHeight() > 0 ? basic->orgHeight() : naturalHeight;
    // Moves drawing that starts off the origin into the bitmap: with own.x at -10, a natural width
    // of 200, bounds 400 wide and quality 1, the shift is +20.
    capture.translate(-quality * own.x * bounds.width / orgWidth, -quality * own.y * bounds.height / orgHeight);

    const double pixelsWide = std::floor(size.width * quality);
    const double pixelsHigh = std::floor(size.height * quality);
    std::shared_ptr<BitmapData> pixels;
    // A side under one pixel, or NaN, fails these comparisons before the cast to int.
    if (pixelsWide >= 1 && pixelsHigh >= 1 && BitmapData::isAllowedSize(static_cast<int>(pixelsWide), static_cast<int>(pixelsHigh)))
        pixels = BitmapData::create(static_cast<int>(pixelsWide), static_cast<int>(pixelsHigh), true, 0);
    if (pixels) {
        try {
            pixels->draw(*content, capture, std::nullopt, "normal", std::nullopt, true);
        } catch (const std::exception&) {
            // Content whose pixels may not be read is not swapped.
            pixels.reset();
        }
    }
    content->setMatrix(kept);
    if (!pixels)
        return nullptr;

    auto snapshot = std::make_shared<Bitmap>(pixels, Bitmap::SNAP_AUTO, true);
    // Brings the bitmap back to the shown size, whatever the capture limit and the quality made of
    // its pixel count.
    snapshot->setWidth(width);
    snapshot->setHeight(height);
    return snapshot;
}

void BitmapReplacement::place(const Entry& entry, double x, double y, DisplayObject& view)
{
    const auto& data = entry.bitmap->bitmapData();
    if (!data || !data->valid())
        return;
    const double dataWidth = data->width();
    const double dataHeight = data->height();
    // Scales pixels to the entry's size: 1000 pixels for an entry 2000 wide give a factor of 2.
    // The centre passed on below is therefore in bitmap pixels, not in parent units.
    Matrix matrix(entry.width / dataWidth, 0, 0, entry.height / dataHeight, x, y);
    auto shape = shapeOf(view);
    if (shape)
        matrix = MatrixHelper::rotateAroundInternalPoint(matrix, dataWidth / 2, dataHeight / 2, shape->rotation(),
            shape->isHorizontalFlip(), shape->isVerticalFlip());
    entry.bitmap->setMatrix(matrix);
}

void BitmapReplacement::replaceToBitmap(const DisplayObjectPtr& content, DisplayObject& view, double x, double y,
    double width, double height, double quality)
{
    if (!content || width == 0 || height == 0)
        return;
    forgetExpired();
    // The weak key is compared by ownership, so any shared pointer that shares ownership of the
    // content finds the same entry.
    auto it = m_bitmapsMap.find(content);
    if (it == m_bitmapsMap.end()) {
        auto snapshot = getCorrespondingBitmap(content, view, width, height, quality);
        if (!snapshot)
            return;
        it = m_bitmapsMap.emplace(content, Entry{snapshot, width, height}).first;
    }
    // A snapshot found in the map keeps the size in its entry; the width and height passed in
    // count only when a new one is captured.
    const Entry& entry = it->second;
    if (entry.bitmap->parent())
        return;
    // Without a parent nothing is swapped, but the capture stays stored for a later call.
    auto* parent = content->parent();
    if (!parent)
        return;
    parent->removeChild(content.get());
    content->setFilters(view.filters());
    place(entry, x, y, view);
    parent->addChild(entry.bitmap);
}

void BitmapReplacement::replaceToBitmapRectangle(
    const DisplayObjectPtr& content, DisplayObject& view, const Rectangle& rectangle)
{
    if (!content || rectangle.width == 0 || rectangle.height == 0)
        return;
    forgetExpired();
    auto it = m_bitmapsMap.find(content);
    if (it == m_bitmapsMap.end())
        it = m_bitmapsMap.emplace(content, Entry{std::make_shared<Bitmap>(), rectangle.width, rectangle.height}).first;
    const auto& snapshot = it->second.bitmap;
    if (snapshot->parent())
        return;
    auto* parent = content->parent();
    if (!parent)
        return;
    const int wide = static_cast<int>(std::floor(rectangle.width));
    const int high = static_cast<int>(std::floor(rectangle.height));
    auto pixels = BitmapData::isAllowedSize(wide, high) ? BitmapData::create(wide, high, true, 0) : nullptr;
    if (!pixels)
        return;
    try {
        // The whole view is drawn while the content is still in it, so this must come before the
        // swap. The shift puts the rectangle's top left corner at pixel (0, 0).
        pixels->draw(view, Matrix(1, 0, 0, 1, -rectangle.x, -rectangle.y));
    } catch (const std::exception&) {
        return;
    }
    // An entry can be used again while its bitmap is not shown; the pixels of the earlier capture
    // are released before the new ones are set.
    if (const auto& old = snapshot->bitmapData(); old && old != pixels && old->valid())
        old->dispose();
    snapshot->setBitmapData(pixels);
    snapshot->setSmoothing(true);
    snapshot->setMatrix(Matrix(1, 0, 0, 1, rectangle.x, rectangle.y));
    // The index has to be read before the removal, after which the content has none.
    const int index = parent->getChildIndex(content.get());
    parent->removeChild(content.get());
    parent->addChildAt(snapshot, index);
}

void BitmapReplacement::replaceFromBitmap(const DisplayObjectPtr& content)
{
    if (!content)
        return;
    auto it = m_bitmapsMap.find(content);
    if (it == m_bitmapsMap.end())
        return;
    // A copy of the pointer, so that the bitmap outlives its removal from the parent and the
    // erasing of its entry.
    auto snapshot = it->second.bitmap;
    auto* parent = snapshot->parent();
    if (!parent)
        return;
    const int index = parent->getChildIndex(snapshot.get());
    parent->removeChild(snapshot.get());
    parent->addChildAt(content, index);
    if (const auto& pixels = snapshot->bitmapData(); pixels && pixels->valid())
        pixels->dispose();
    m_bitmapsMap.erase(it);
}

void BitmapReplacement::updateBitmapMatrix(const DisplayObjectPtr& content, DisplayObject& view)
{
    if (!content)
        return;
    auto it = m_bitmapsMap.find(content);
    if (it == m_bitmapsMap.end())
        return;
    auto shape = shapeOf(view);
    if (!shape)
        return;
    const Rectangle bounds = shape->bounds();
    // Stored so that place stretches the old pixels to the new box: 200 pixels in a shape now 300
    // wide are shown at a factor of 1.5.
    it->second.width = bounds.width;
    it->second.height = bounds.height;
    place(it->second, bounds.x, bounds.y, view);
}

BitmapReplacement::BitmapPtr BitmapReplacement::getBitmap(const DisplayObjectPtr& content) const
{
    if (!content)
        return nullptr;
    auto it = m_bitmapsMap.find(content);
    return it == m_bitmapsMap.end() ? nullptr : it->second.bitmap;
}

// Runs only at the start of a swap to a bitmap, so pixels of a destroyed object are held until
// then. Ordering by owner stays valid for expired keys, which keeps the map searchable meanwhile.
void BitmapReplacement::forgetExpired()
{
    for (auto it = m_bitmapsMap.begin(); it != m_bitmapsMap.end();) {
        if (it->first.expired()) {
            if (const auto& pixels = it->second.bitmap->bitmapData(); pixels && pixels->valid())
                pixels->dispose();
            it = m_bitmapsMap.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace riaFramework::utils
