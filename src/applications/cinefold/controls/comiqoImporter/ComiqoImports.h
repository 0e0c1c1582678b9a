#pragma once

#include "platform/core/ClassName.h"

#include <map>
#include <memory>
#include <string>

namespace platform::display {
class Bitmap;
class BitmapData;
}

namespace applications::cinefold::controls::comiqoImporter {

// Pictures a host imports into the movie project, kept in memory under the logical names their clips use,
// each with a thumbnail 54 pixels high, until the project is saved.
class ComiqoImports {
    PLATFORM_CLASS_NAME("applications.cinefold.controls.comiqoImporter::ComiqoImports")
public:
    static constexpr double THUMBNAIL_HEIGHT = 54;

    ComiqoImports() = delete;

    // Replaces an earlier picture of the name; a missing picture is not stored.
    static void addImage(const std::string& logicalName, const std::shared_ptr<platform::display::Bitmap>& bitmap);
    static void removeImage(const std::string& logicalName);
    static std::shared_ptr<platform::display::Bitmap> getImage(const std::string& logicalName);
    static std::shared_ptr<platform::display::BitmapData> getThumbnail(const std::string& logicalName);
    static bool contains(const std::string& logicalName);

private:
    static std::shared_ptr<platform::display::BitmapData> makeThumbnail(const platform::display::Bitmap& bitmap);
};

}  // namespace applications::cinefold::controls::comiqoImporter
