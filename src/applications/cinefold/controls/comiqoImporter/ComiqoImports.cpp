/*
 * Holds imported pictures and their thumbnails in two maps keyed by logical name, which live as
 * long as the process. Adding a picture renders its thumbnail at once, so the getters are plain
 * lookups that return null for an unknown name. The maps are changed together: a thumbnail is
 * stored only beside a picture of the same name, though a picture may have no thumbnail.
 */
#include "applications/cinefold/controls/comiqoImporter/ComiqoImports.h"

#include "foundation/utils/BitmapUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/geom/Matrix.h"

#include <cmath>

namespace applications::cinefold::controls::comiqoImporter {

using platform::display::Bitmap;
using platform::display::BitmapData;

namespace {

// Built on the first call and handed out by reference, so callers share and change one map.
std::map<std::string, std::shared_ptr<Bitmap>, std::less<>>& pictures()
{
    static std::map<std::string, std::shared_ptr<Bitmap>, std::less<>> map;
    return map;
}

std::map<std::string, std::shared_ptr<BitmapData>, std::less<>>& thumbnails()
{
    static std::map<std::string, std::shared_ptr<BitmapData>, std::less<>> map;
    return map;
}

}  // namespace

void ComiqoImports::addImage(const std::string& logicalName, const std::shared_ptr<Bitmap>& bitmap)
{
    if (!bitmap)
        return;
    pictures()[logicalName] = bitmap;
    // When the new picture yields no thumbnail, the old entry has to go, or getThumbnail would
    // still return the image of the replaced picture.
    if (auto thumbnail = makeThumbnail(*bitmap))
        thumbnails()[logicalName] = std::move(thumbnail);
    else
        thumbnails().erase(logicalName);
}

void ComiqoImports::removeImage(const std::string& logicalName)
{
    pictures().erase(logicalName);
    thumbnails().erase(logicalName);
}

std::shared_ptr<Bitmap> ComiqoImports::getImage(const std::string& logicalName)
{
    auto found = pictures().find(logicalName);
    return found == pictures().end() ? nullptr : found->second;
}

std::shared_ptr<BitmapData> ComiqoImports::getThumbnail(const std::string& logicalName)
{
    auto found = thumbnails().find(logicalName);
    return found == thumbnails().end() ? nullptr : found->second;
}

bool ComiqoImports::contains(const std::string& logicalName)
{
    return pictures().find(logicalName) != pictures().end();
}

std::shared_ptr<BitmapData> ComiqoImports::makeThumbnail(const Bitmap& bitmap)
{
    const auto& data = bitmap.bitmapData();
    double width = data ? data->width() : bitmap.width();
    // The negated comparisons below turn away NaN as well as zero and negative sizes.
    double height = data ? data->height() : bitmap.height();
    // A picture without height has no thumbnail.
    if (!(height > 0) || !(width > 0))
        return nullptr;
    // The height sets the scale and the width is rounded down: 201 by 108 gives scale 0.5 and a
    // thumbnail 100 by 54.
    double scale = THUMBNAIL_HEIGHT / height;
    auto thumbnail = foundation::utils::BitmapUtils::createBitmapData(
        "applications.cinefold.controls.comiqoImporter::ComiqoImports", std::floor(width * scale), THUMBNAIL_HEIGHT,
        false, 0xFF000000);
    if (thumbnail) {
        platform::display::geom::Matrix matrix;
        // The target already has the reduced size, so without this scaling only the picture's top
        // left part would be drawn.
        matrix.scale(scale, scale);
        thumbnail->draw(bitmap, matrix, std::nullopt, "normal", std::nullopt, true);
    }
    return thumbnail;
}

}  // namespace applications::cinefold::controls::comiqoImporter
